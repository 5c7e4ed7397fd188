# Compiles one include with a library's include folders: -DINCLUDES holds the
# folders (separated by |), -DHEADER the header, -DEXPECT "found" or "refused".
# A refused include must fail on that header alone, not on anything else, so
# that the test cannot pass through a broken command.
string(REPLACE "|" ";" folders "${INCLUDES}")
set(flags "")
foreach(folder IN LISTS folders)
  list(APPEND flags "-I${folder}")
endforeach()
set(source "${WORK}/include_${NAME}.cpp")
file(WRITE "${source}" "#include \"${HEADER}\"\n")
execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${source}"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(EXPECT STREQUAL "found")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${HEADER} should compile with these folders, and did not:\n${errors}")
  endif()
else()
  if(status EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiled with these folders, against the layout's arrows: ${INCLUDES}")
  endif()
  if(NOT errors MATCHES "${HEADER}" OR NOT errors MATCHES "(No such file|file not found)")
    message(FATAL_ERROR "${HEADER} failed for another reason than a folder it may not see:\n${errors}")
  endif()
endif()

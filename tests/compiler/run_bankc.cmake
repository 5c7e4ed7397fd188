# Runs marvolin_bankc the way the build does and checks its exit code, its
# messages and what it leaves behind.
#   BANKC     the compiler        BANK    the bank folder, as given to it
#   PROGRAM   the program to write into, OUTPUT the written copy
#   RC        the exit code expected
#   MESSAGES  regular expressions, '@@'-separated, each to be found in stderr
#   ARGS      when set, the whole argument list instead of BANK and OUTPUT
#   DEPFILE   when set, the dependency list asked for, and DEPENDS its
#             expected entries as '@@'-separated regular expressions
if(NOT DEFINED ARGS)
  set(ARGS "${BANK}" "${PROGRAM}" "${OUTPUT}")
  if(DEFINED DEPFILE)
    list(APPEND ARGS --depfile "${DEPFILE}")
  endif()
endif()
# Every '@@'-separated regular expression of patterns must match text.
function(expect_all text patterns what)
  string(REPLACE "@@" ";" patterns "${patterns}")
  foreach(pattern IN LISTS patterns)
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "${what} lacks '${pattern}':\n${text}")
    endif()
  endforeach()
endfunction()

if(DEFINED OUTPUT AND NOT RC EQUAL 0)
  # A stale output from an earlier good run must not survive a failed one.
  file(WRITE "${OUTPUT}" "stale\n")
endif()
execute_process(COMMAND "${BANKC}" ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}; stderr:\n${err}")
endif()
expect_all("${err}" "${MESSAGES}" "stderr")
if(DEFINED OUTPUT)
  if(RC EQUAL 0 AND NOT EXISTS "${OUTPUT}")
    message(FATAL_ERROR "no output written to ${OUTPUT}")
  endif()
  # The written copy runs, and takes its bank for whole.
  if(RC EQUAL 0)
    execute_process(COMMAND "${OUTPUT}" RESULT_VARIABLE probe_rc OUTPUT_VARIABLE probe_out)
    if(NOT probe_rc EQUAL 0)
      message(FATAL_ERROR "the written program says its bank is not whole (exit ${probe_rc}): ${probe_out}")
    endif()
  endif()
  if(NOT RC EQUAL 0 AND EXISTS "${OUTPUT}")
    message(FATAL_ERROR "a failed run left ${OUTPUT} behind")
  endif()
  if(EXISTS "${OUTPUT}.tmp")
    message(FATAL_ERROR "the temporary ${OUTPUT}.tmp was left behind")
  endif()
endif()
if(DEFINED DEPFILE)
  file(READ "${DEPFILE}" dependencies)
  expect_all("${dependencies}" "${DEPENDS}" "the dependency list")
endif()

# Runs marvolin-bank as a teacher would and checks its exit code, what it
# prints and what it leaves behind.
#   TOOL     the program          ARGS     its arguments, '@@'-separated
#   RC       the exit code expected
#   OUT, ERR regular expressions, '@@'-separated, each to be found in stdout or stderr
#   WORK     a folder emptied before the run
#   PREPARE  a file written before the run
#   EXISTS, ABSENT  files, '@@'-separated, that must or must not be there after it; EXISTS
#            takes wildcards, since picture names carry a digest of their bytes
#   SAME     a file written and the file it must equal, byte for byte, '@@' between
if(DEFINED WORK)
  file(REMOVE_RECURSE "${WORK}")
endif()
if(DEFINED PREPARE)
  file(WRITE "${PREPARE}" "a teacher's own file\n")
endif()
string(REPLACE "@@" ";" args "${ARGS}")
execute_process(COMMAND "${TOOL}" ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}; stdout:\n${out}\nstderr:\n${err}")
endif()
foreach(stream IN ITEMS OUT ERR)
  string(REPLACE "@@" ";" patterns "${${stream}}")
  string(TOLOWER "${stream}" name)
  foreach(pattern IN LISTS patterns)
    if(NOT ${name} MATCHES "${pattern}")
      message(FATAL_ERROR "std${name} lacks '${pattern}':\n${${name}}")
    endif()
  endforeach()
endforeach()
string(REPLACE "@@" ";" exists "${EXISTS}")
foreach(path IN LISTS exists)
  file(GLOB found LIST_DIRECTORIES true "${path}")
  if(NOT found)
    message(FATAL_ERROR "${path} is missing")
  endif()
endforeach()
string(REPLACE "@@" ";" absent "${ABSENT}")
foreach(path IN LISTS absent)
  if(EXISTS "${path}")
    message(FATAL_ERROR "${path} should not be there")
  endif()
endforeach()
if(DEFINED SAME)
  string(REPLACE "@@" ";" pair "${SAME}")
  list(GET pair 0 written)
  list(GET pair 1 expected)
  file(READ "${written}" written_hex HEX)
  file(READ "${expected}" expected_hex HEX)
  if(NOT written_hex STREQUAL expected_hex)
    file(READ "${written}" shown)
    message(FATAL_ERROR "${written} differs from ${expected}:\n${shown}")
  endif()
endif()

# The test window's words stand in window_model/window_texts.h alone, where a
# translator finds them: no other file of the window's rooms under -DSOURCE
# keeps a string literal that is not plain ASCII. Each line is read as its
# literals, comments and character literals in turn, so that the words of a
# comment do not count.
cmake_minimum_required(VERSION 3.25)
set(rooms window_model test_window test_results shell window)
# Data of the design that no pupil reads: the run's state-list headers.
set(exempt test_window/run_state.cpp window_model/window_texts.h)
set(token "\"([^\"\\\\]|\\\\.)*\"|//.*|'([^'\\\\]|\\\\.)*'")
set(found "")
set(read 0)
foreach(room IN LISTS rooms)
  file(GLOB sources RELATIVE "${SOURCE}" "${SOURCE}/${room}/*.cpp" "${SOURCE}/${room}/*.h")
  foreach(source IN LISTS sources)
    if(source IN_LIST exempt)
      continue()
    endif()
    math(EXPR read "${read} + 1")
    # One list item a line: the signs a list would take for its own become
    # others that neither open nor close a literal.
    file(READ "${SOURCE}/${source}" text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      string(REGEX MATCHALL "${token}" pieces "${line}")
      foreach(piece IN LISTS pieces)
        if(piece MATCHES "^\"" AND piece MATCHES "[^ -~]")
          string(APPEND found "\n  ${source}:${number}: ${piece}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(read LESS 10)
  message(FATAL_ERROR "read only ${read} files under ${SOURCE}: the rooms were not found")
endif()
if(found)
  message(FATAL_ERROR "texts outside window_model/window_texts.h:${found}")
endif()

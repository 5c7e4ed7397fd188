# The reserved bank area of the test programs: a source file that defines it
# with its header's first fields, and the library that reads it
# (marvolin_bank_area). The rest of the area is zeros in the file, which the
# bank tool overwrites in a copy of the program.
include_guard(GLOBAL)

# 1 MiB: the largest bank the checks accept (kMaxBankBytes in
# compiler/bank_reader.h) with the header, at a cost of 1 MiB in the
# program's file. The C++ code takes the size from marvolin_bank_core.
set(MARVOLIN_BANK_AREA_BYTES 1048576)

function(marvolin_write_bank_area_source output)
  set(bytes "")
  foreach(char IN ITEMS M A R V O L I N - B A N K - A R)
    string(HEX "${char}" hex)
    list(APPEND bytes "0x${hex}")
  endforeach()
  list(APPEND bytes 2 0 0 0)  # the area's layout: kLayout of bank/written_bank.h
  math(EXPR size "${MARVOLIN_BANK_AREA_BYTES}")
  foreach(shift 0 8 16 24)
    math(EXPR byte "(${size} >> ${shift}) & 255")
    list(APPEND bytes ${byte})
  endforeach()
  string(LENGTH "${PROJECT_VERSION}" length)
  if(length GREATER 31)
    message(FATAL_ERROR "the project's version \"${PROJECT_VERSION}\" is longer than 31 characters")
  endif()
  string(HEX "${PROJECT_VERSION}" hex)
  string(REGEX MATCHALL ".." pairs "${hex}")
  foreach(pair IN LISTS pairs)
    list(APPEND bytes "0x${pair}")
  endforeach()
  list(JOIN bytes ", " initializer)
  file(CONFIGURE OUTPUT "${output}" @ONLY NEWLINE_STYLE UNIX CONTENT
"// Written by cmake/bank_area.cmake.
#include \"bank/bank_area_storage.h\"

namespace marvolin {

extern const std::size_t kBankAreaBytes = @MARVOLIN_BANK_AREA_BYTES@;
extern const unsigned char kBankArea[@MARVOLIN_BANK_AREA_BYTES@] = {@initializer@};

}  // namespace marvolin
")
endfunction()

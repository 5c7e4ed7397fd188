# marvolin_add_bank_data(<target> <bank folder> [DEPENDS <file> ...])
# Compiles a bank folder into a static library of C++ data that defines
# BuiltInBank(). Every program, sample test and test bank goes through here,
# so a second bank never needs a second build tree. DEPENDS names the files of
# a folder that the build itself writes (an imported bank), which CMake cannot
# find when it runs.
function(marvolin_add_bank_data target bank_dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS")
  get_filename_component(bank_dir "${bank_dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
  # The compiler lists bank.json and every picture it read, links resolved, so
  # the build notices a change to any of them; bank.json is named here too for
  # the first build, before there is a list. A folder without it is left to
  # the compiler, whose message says what is missing.
  set(inputs ${arg_DEPENDS})
  if(NOT inputs AND EXISTS "${bank_dir}/bank.json")
    set(inputs "${bank_dir}/bank.json")
  endif()
  add_custom_command(
    OUTPUT "${output}"
    COMMAND marvolin_bankc "${bank_dir}" "${output}" --depfile "${output}.d"
    DEPENDS marvolin_bankc ${inputs}
    DEPFILE "${output}.d"
    COMMENT "Compiling the question bank in ${bank_dir}"
    VERBATIM)
  add_library(${target} STATIC "${output}")
  target_link_libraries(${target} PUBLIC marvolin_bank_core PRIVATE marvolin_warnings)
endfunction()

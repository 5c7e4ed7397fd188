# marvolin_write_bank(<target> <bank folder> [NAME <name>] [DEPENDS <file> ...])
# Gives an executable of the tree (a test, a benchmark) a bank the way the
# bank tool gives one to a test program: it links the bank area, and after
# every link the bank compiler checks the folder and writes it into the
# executable, as BuiltInBank() then reads it. A change to any file of the
# folder links it again. DEPENDS names the files of a folder that the build
# itself writes (an imported bank), which CMake cannot find when it runs.
include_guard(GLOBAL)

function(marvolin_write_bank target bank_dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "NAME" "DEPENDS")
  get_filename_component(bank_dir "${bank_dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT arg_NAME)
    set(arg_NAME marvolin)
  endif()
  target_link_libraries(${target} PRIVATE marvolin_bank_area)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND marvolin_bankc "${bank_dir}" "$<TARGET_FILE:${target}>" "$<TARGET_FILE:${target}>" --name "${arg_NAME}"
    COMMENT "Writing the question bank in ${bank_dir} into ${target}"
    VERBATIM)
  set(inputs ${arg_DEPENDS})
  if(IS_DIRECTORY "${bank_dir}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${bank_dir}/*")
    list(APPEND inputs ${files})
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${inputs})
  if(arg_DEPENDS)
    # A rule for files that the build writes exists only where a target asks for them.
    add_custom_target(${target}_bank_files DEPENDS ${arg_DEPENDS})
    add_dependencies(${target} ${target}_bank_files)
  endif()
  if(TARGET marvolin_bankc AND NOT CMAKE_CROSSCOMPILING)
    add_dependencies(${target} marvolin_bankc)
  endif()
endfunction()

# marvolin_package_program(<target>)
# Sets up CPack to write the Debian package of one program made by
# marvolin_add_program: its install component and nothing else, so that the
# authors' tools (component authoring) never reach the pupils' computers.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/program_docs.cmake")

function(marvolin_package_program target)
  get_target_property(package ${target} MARVOLIN_PACKAGE)
  get_target_property(title ${target} MARVOLIN_TITLE)
  get_target_property(version ${target} MARVOLIN_VERSION)
  get_target_property(question_count ${target} MARVOLIN_QUESTION_COUNT)
  marvolin_test_synopsis(synopsis "${title}")
  marvolin_test_description(description "${package}" "${title}" "${question_count}")

  set(CPACK_VERBATIM_VARIABLES ON)  # titles may hold quotes and backslashes
  set(CPACK_GENERATOR DEB)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};${package};/")
  set(CPACK_PACKAGE_NAME "${package}")
  set(CPACK_PACKAGE_VERSION "${version}")
  set(CPACK_PACKAGE_VENDOR "Marvolin")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${synopsis}")
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")  # CPack puts the summary before it
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_PACKAGE_NAME "${package}")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MARVOLIN_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MARVOLIN_HOMEPAGE}")
  # The window is laid out for Times New Roman, whose metrics Liberation Serif
  # shares; the libraries' own dependencies are added to this list.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  include(CPack)
endfunction()

# marvolin_add_program(<target> BANK <folder> [PACKAGE <name>] [TITLE <title>] [VERSION <version>]
#                      [BANK_DATA <library>] [EXCLUDE_FROM_ALL])
# Makes a program from a bank folder: the window with that bank compiled in,
# and the install rules of a desktop program. Every installed file is named
# after the package (marvolin-<name>: binary, desktop entry, icons; the
# metainfo after its id bg.marvolin.<name>) and goes into the install component
# marvolin-<name>, so that several tests install side by side and two packages
# hold no file in common. Without PACKAGE all of them are named marvolin.
# The name in menus is TITLE, or else the bank's title (its 4th settings row).
# BANK_DATA takes the bank's data library when the tree has already compiled
# that folder; EXCLUDE_FROM_ALL keeps the program out of a plain install (a
# test's program), though its component can still be installed by name.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(MARVOLIN_PACKAGE_NAME "" CACHE STRING
    "Debian package name of the program; its files are named marvolin-<name> (empty: marvolin)")
set(MARVOLIN_PACKAGE_VERSION "${PROJECT_VERSION}" CACHE STRING "Version of the program's package")

set(MARVOLIN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(MARVOLIN_LICENSE "LicenseRef-proprietary")

# Package names go into file names and paths: Debian's rules, nothing more.
function(marvolin_check_package_name name)
  if(NOT name MATCHES "^[a-z0-9][a-z0-9+.-]+$")
    message(FATAL_ERROR "package name \"${name}\": use at least 2 characters of lower-case Latin letters, "
                        "digits and + - . starting with a letter or digit")
  endif()
endfunction()

function(marvolin_check_package_version version)
  if(NOT version MATCHES "^[0-9][A-Za-z0-9.+~]*$")
    message(FATAL_ERROR "package version \"${version}\": start with a digit and use letters, digits and . + ~")
  endif()
endfunction()

# The bank's title, read as the build reads it; a bank that cannot be read yet
# gives an empty title here and its faults at build time.
function(marvolin_bank_title out bank_dir)
  set(title "")
  set(file "${bank_dir}/bank.json")
  if(EXISTS "${file}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(READ "${file}" mark LIMIT 3 HEX)
    if(mark STREQUAL "efbbbf")
      file(READ "${file}" json OFFSET 3)
    else()
      file(READ "${file}" json)
    endif()
    string(JSON title ERROR_VARIABLE fault GET "${json}" settings 3)
    if(fault)
      set(title "")
    endif()
  endif()
  set(${out} "${title}" PARENT_SCOPE)
endfunction()

# The Windows program's resources: icon, manifest and version information,
# with the test's title (UTF-8; the .rc says so to the resource compiler).
function(marvolin_add_windows_resources target stem title version)
  string(REPLACE "\"" "\"\"" rc_title "${title}")
  string(REPLACE "\\" "\\\\" rc_title "${rc_title}")
  string(REGEX MATCHALL "[0-9]+" numbers "${version}")
  list(APPEND numbers 0 0 0 0)
  list(SUBLIST numbers 0 4 numbers)
  string(JOIN "," rc_version_numbers ${numbers})
  set(rc_version "${version}")
  set(rc_stem "${stem}")
  set(rc_maker "${MARVOLIN_MAKER_ADDRESS}")
  set(rc_icon "${PROJECT_SOURCE_DIR}/window/icons/marvolin.ico")
  set(rc_manifest "${PROJECT_SOURCE_DIR}/window/program.manifest")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_install/${stem}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/window/program.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}")
  set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS "${rc_icon}" "${rc_manifest}")
  # One file that runs from a USB stick: the C and C++ runtimes linked in, no
  # console window beside the test's. Qt's WinMain is left out: it would hand
  # the command line to main, which takes none; MinGW's start-up calls main.
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)
  target_link_options(${target} PRIVATE -static $<$<NOT:$<CONFIG:Debug>>:-s>)
  marvolin_add_windows_installer(${target} "${stem}" "${title}" "${version}" "${rc_version_numbers}")
endfunction()

# <target>_installer writes <stem>-setup.exe beside the program: the NSIS
# setup program of window/installer.nsi.in, with Bulgarian texts.
function(marvolin_add_windows_installer target stem title version version_numbers)
  find_program(MARVOLIN_MAKENSIS makensis)
  if(NOT MARVOLIN_MAKENSIS)
    return()
  endif()
  # In NSIS strings $ starts a variable and $\" is a quote.
  string(REPLACE "$" "$$" nsis_title "${title}")
  string(REPLACE "\"" "$\\\"" nsis_title "${nsis_title}")
  # A file name takes none of \ / : * ? " < > |, nor a dot or a blank at its end.
  string(REGEX REPLACE "[/\\\\:*?\"<>|]+" "-" nsis_shortcut "${title}")
  string(REGEX REPLACE "[. ]+$" "" nsis_shortcut "${nsis_shortcut}")
  string(REPLACE "$" "$$" nsis_shortcut "${nsis_shortcut}")
  set(nsis_stem "${stem}")
  set(nsis_version "${version}")
  string(REPLACE "," "." nsis_version_numbers "${version_numbers}")
  set(nsis_maker "${MARVOLIN_MAKER_ADDRESS}")
  file(TO_NATIVE_PATH "${PROJECT_SOURCE_DIR}/window/icons/marvolin.ico" nsis_icon)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_install/${stem}-setup.nsi")
  configure_file("${PROJECT_SOURCE_DIR}/window/installer.nsi.in" "${script}" @ONLY)
  set(setup "$<TARGET_FILE_DIR:${target}>/${stem}-setup.exe")
  add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${stem}-setup.stamp"
    COMMAND "${MARVOLIN_MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DEXE=$<TARGET_FILE:${target}>" "-DOUTFILE=${setup}"
            "${script}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_CURRENT_BINARY_DIR}/${stem}-setup.stamp"
    DEPENDS ${target} "${script}" "${PROJECT_SOURCE_DIR}/window/icons/marvolin.ico"
    COMMENT "Writing the setup program ${stem}-setup.exe"
    VERBATIM)
  add_custom_target(${target}_installer DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${stem}-setup.stamp")
endfunction()

function(marvolin_add_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUDE_FROM_ALL" "BANK;PACKAGE;TITLE;VERSION;BANK_DATA" "")
  if(NOT arg_BANK)
    message(FATAL_ERROR "marvolin_add_program(${target}): BANK <folder> is missing")
  endif()
  get_filename_component(bank_dir "${arg_BANK}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(arg_PACKAGE)
    marvolin_check_package_name("${arg_PACKAGE}")
    set(stem "marvolin-${arg_PACKAGE}")
    string(REGEX REPLACE "[^a-z0-9]" "_" id_part "${arg_PACKAGE}")
  else()
    set(stem "marvolin")
    set(id_part "marvolin")
  endif()
  if(NOT arg_VERSION)
    set(arg_VERSION "${PROJECT_VERSION}")
  endif()
  marvolin_check_package_version("${arg_VERSION}")

  set(bank_data "${arg_BANK_DATA}")
  if(NOT bank_data)
    set(bank_data ${target}_bank)
    marvolin_add_bank_data(${bank_data} "${bank_dir}")
  endif()
  add_executable(${target} "${PROJECT_SOURCE_DIR}/window/main.cpp" "${PROJECT_SOURCE_DIR}/window/icons.qrc")
  set_target_properties(${target} PROPERTIES AUTORCC ON OUTPUT_NAME "${stem}")
  target_link_libraries(${target} PRIVATE marvolin_window ${bank_data} marvolin_warnings)

  set(title "${arg_TITLE}")
  if(title STREQUAL "")
    marvolin_bank_title(title "${bank_dir}")
  endif()
  # A menu shows one line.
  string(REGEX REPLACE "[\r\n\t]+" " " title "${title}")
  string(STRIP "${title}" title)
  if(title STREQUAL "")
    set(title "Marvolin")
  endif()

  set_property(TARGET ${target} PROPERTY MARVOLIN_PACKAGE "${stem}")
  set_property(TARGET ${target} PROPERTY MARVOLIN_TITLE "${title}")
  set_property(TARGET ${target} PROPERTY MARVOLIN_VERSION "${arg_VERSION}")
  if(WIN32)
    marvolin_add_windows_resources(${target} "${stem}" "${title}" "${arg_VERSION}")
    return()
  endif()

  set(app_id "bg.marvolin.${id_part}")
  string(REPLACE "\\" "\\\\" desktop_name "${title}")
  string(REPLACE "&" "&amp;" xml_name "${title}")
  string(REPLACE "<" "&lt;" xml_name "${xml_name}")
  string(REPLACE ">" "&gt;" xml_name "${xml_name}")
  string(TIMESTAMP release_date "%Y-%m-%d" UTC)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_install")
  configure_file("${PROJECT_SOURCE_DIR}/window/program.desktop.in" "${out}/${stem}.desktop" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/window/program.metainfo.xml.in" "${out}/${app_id}.metainfo.xml" @ONLY)

  set(icons "${PROJECT_SOURCE_DIR}/window/icons/hicolor")
  set(component COMPONENT "${stem}")
  if(arg_EXCLUDE_FROM_ALL)
    list(APPEND component EXCLUDE_FROM_ALL)
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" ${component})
  install(FILES "${out}/${stem}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications" ${component})
  install(FILES "${out}/${app_id}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
          ${component})
  foreach(size IN LISTS MARVOLIN_ICON_SIZES)
    install(FILES "${icons}/marvolin-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${stem}.png" ${component})
  endforeach()
  install(FILES "${icons}/marvolin.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
          RENAME "${stem}.svg" ${component})
endfunction()

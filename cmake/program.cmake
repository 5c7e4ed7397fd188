# marvolin_add_prebuilt_program()
# The test program, built once and holding no test: marvolin-prebuilt, with
# the reserved bank area. Every test program is a copy of it with a bank
# written in, by marvolin_add_program in this tree and by the bank tool's make
# on a teacher's computer.
#
# marvolin_add_program(<target> BANK <folder> [PACKAGE <name>] [TITLE <title>] [VERSION <version>]
#                      [DEPENDS <file> ...] [EXCLUDE_FROM_ALL])
# Makes a program from a bank folder: a copy of marvolin-prebuilt with that
# bank written in, and the install rules of a desktop program. Every
# installed file is named after the package (marvolin-<name>: binary, desktop
# entry, icons, manual page, the copyright file and changelog in its doc
# folder; the metainfo after its AppStream id, see marvolin_app_id) and goes
# into the install component marvolin-<name>, so that several tests install
# side by side and two packages hold no file in common. Without PACKAGE all of
# them are named marvolin. The name in menus is TITLE, or else the bank's
# title (its 4th settings row). EXCLUDE_FROM_ALL keeps the program out of a
# plain install (a test's program), though its component can still be
# installed by name. DEPENDS names bank files that the build itself writes.
# The written file is the target's MARVOLIN_PROGRAM_FILE.
include_guard(GLOBAL)
include(GNUInstallDirs)
include("${CMAKE_CURRENT_LIST_DIR}/program_docs.cmake")

set(MARVOLIN_PACKAGE_NAME "" CACHE STRING
    "Debian package name of the program; its files are named marvolin-<name> (empty: marvolin)")
set(MARVOLIN_PACKAGE_VERSION "${PROJECT_VERSION}" CACHE STRING "Version of the program's package")
# Who answers for the package: the one who made the test, or else the maker,
# with an address at the maker's web site (www.marvolin.bg: info@marvolin.bg).
string(REGEX REPLACE "^[a-zA-Z]+://" "" maker_domain "${MARVOLIN_MAKER_ADDRESS}")
string(REGEX REPLACE "[/?#].*$" "" maker_domain "${maker_domain}")
string(REGEX REPLACE "^www\\." "" maker_domain "${maker_domain}")
if(NOT maker_domain MATCHES "^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$")
  set(maker_domain "marvolin.bg")
endif()
set(MARVOLIN_MAINTAINER "Marvolin <info@${maker_domain}>" CACHE STRING
    "The package's Maintainer: a name and an e-mail address in angle brackets")
if(NOT MARVOLIN_MAINTAINER MATCHES "^[^<>@\n]*[^<>@\n ] <[^<>@ \n]+@[^<>@ \n]+>$")
  message(FATAL_ERROR "MARVOLIN_MAINTAINER \"${MARVOLIN_MAINTAINER}\": give a name and an e-mail address, "
                      "e.g. \"Maria Ivanova <m.ivanova@school.bg>\"")
endif()
# The maker's web site as a link: the packages' Homepage.
if(MARVOLIN_MAKER_ADDRESS MATCHES "^[a-zA-Z]+://")
  set(MARVOLIN_HOMEPAGE "${MARVOLIN_MAKER_ADDRESS}")
else()
  set(MARVOLIN_HOMEPAGE "https://${MARVOLIN_MAKER_ADDRESS}")
endif()

set(MARVOLIN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(MARVOLIN_LICENSE "GPL-3.0-or-later")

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

# The AppStream id of a package name, one to one: Latin letters, digits and
# hyphens stay, and the two characters an id cannot hold become an
# underscore and a letter (. as _d, + as _p). Package names hold no
# underscore, so every id has exactly one name: algebra-7, algebra.7 and
# algebra+7 are bg.marvolin.algebra-7, bg.marvolin.algebra_d7 and
# bg.marvolin.algebra_p7.
function(marvolin_app_id out name)
  string(REPLACE "." "_d" part "${name}")
  string(REPLACE "+" "_p" part "${part}")
  set(${out} "bg.marvolin.${part}" PARENT_SCOPE)
endfunction()

# The bank's title and number of questions, read as the build reads them; a
# bank that cannot be read yet gives them empty here and its faults at build
# time.
function(marvolin_bank_facts title_out count_out bank_dir)
  set(title "")
  set(count "")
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
    string(JSON count ERROR_VARIABLE fault LENGTH "${json}" questions)
    if(fault)
      set(count "")
    endif()
  endif()
  set(${title_out} "${title}" PARENT_SCOPE)
  set(${count_out} "${count}" PARENT_SCOPE)
endfunction()

# The four numbers of a Windows version, 16 bits each, as the bank tool's
# WindowsVersionNumbers gives them: major, minor * 256 + patch, and the
# seconds from 2020 to the date and time a version carries
# (1.0.0+20261218.201341) in the last two, so that every later edition's
# numbers are greater, also two of one day. The full version is in the texts.
function(marvolin_windows_version_numbers out version)
  set(numbers 0 0 0)
  if(version MATCHES "^([0-9]+)(\\.([0-9]+)(\\.([0-9]+))?)?")
    set(numbers ${CMAKE_MATCH_1} 0${CMAKE_MATCH_3} 0${CMAKE_MATCH_5})
  endif()
  set(bounded "")
  set(limits 65535 255 255)
  foreach(number limit IN ZIP_LISTS numbers limits)
    # Leading zeros off (a REGEX REPLACE anchored with ^ would go on matching after each match).
    string(REGEX REPLACE "^0+" "" number "${number}")
    if(number STREQUAL "")
      set(number 0)
    endif()
    if(number GREATER limit)
      set(number ${limit})
    endif()
    list(APPEND bounded ${number})
  endforeach()
  list(GET bounded 0 major)
  list(GET bounded 1 minor)
  list(GET bounded 2 patch)
  set(seconds 0)
  if(version MATCHES "\\+([0-9][0-9][0-9][0-9])([0-9][0-9])([0-9][0-9])(\\.([0-9][0-9])([0-9][0-9])([0-9][0-9]))?")
    # Taken before string(REGEX) sets the matches anew.
    set(matched "")
    foreach(i 1 2 3 5 6 7)
      list(APPEND matched "0${CMAKE_MATCH_${i}}")
    endforeach()
    set(parts "")
    foreach(part IN LISTS matched)
      string(REGEX REPLACE "^0+" "" part "${part}")
      if(part STREQUAL "")
        set(part 0)
      endif()
      list(APPEND parts ${part})
    endforeach()
    list(GET parts 0 y)
    list(GET parts 1 m)
    list(GET parts 2 d)
    # Days from 2020-01-01 by the civil-from-days arithmetic (March-based years).
    if(m LESS_EQUAL 2)
      math(EXPR y "${y} - 1")
      math(EXPR m "${m} + 9")
    else()
      math(EXPR m "${m} - 3")
    endif()
    math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${d} - 1 - 737730")
    list(GET parts 3 hh)
    list(GET parts 4 mm)
    list(GET parts 5 ss)
    math(EXPR seconds "${days} * 86400 + ${hh} * 3600 + ${mm} * 60 + ${ss}")
    if(days LESS 0)
      set(seconds 0)
    elseif(seconds GREATER 4294967295)
      set(seconds 4294967295)
    endif()
  endif()
  math(EXPR second "(${minor} << 8) | ${patch}")
  math(EXPR third "${seconds} >> 16")
  math(EXPR fourth "${seconds} & 65535")
  set(${out} "${major},${second},${third},${fourth}" PARENT_SCOPE)
endfunction()

# Room in a version resource for the test's title and names, which the bank
# tool writes over the prebuilt program's (in a comment that it drops).
string(REPEAT " " 1000 MARVOLIN_VERSION_ROOM)

# The Windows program's resources: icon, manifest and version information,
# with the test's title (UTF-8; the .rc says so to the resource compiler).
function(marvolin_add_windows_resources target stem title version)
  string(REPLACE "\"" "\"\"" rc_title "${title}")
  string(REPLACE "\\" "\\\\" rc_title "${rc_title}")
  marvolin_windows_version_numbers(rc_version_numbers "${version}")
  set(rc_version "${version}")
  set(rc_stem "${stem}")
  set(rc_maker "${MARVOLIN_MAKER_ADDRESS}")
  set(rc_room "${MARVOLIN_VERSION_ROOM}")
  set(rc_icon "${PROJECT_SOURCE_DIR}/window/icons/marvolin.ico")
  set(rc_manifest "${PROJECT_SOURCE_DIR}/window/program.manifest")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_install/${stem}.rc")
  configure_file("${PROJECT_SOURCE_DIR}/window/program.rc.in" "${rc}" @ONLY)
  target_sources(${target} PRIVATE "${rc}" "${PROJECT_SOURCE_DIR}/window/load_config.cpp")
  set_property(SOURCE "${rc}" APPEND PROPERTY OBJECT_DEPENDS "${rc_icon}" "${rc_manifest}")
  # One file that runs from a USB stick: the C and C++ runtimes linked in, no
  # console window beside the test's. Qt's WinMain is left out: it would hand
  # the command line to main, which takes none; MinGW's start-up calls main.
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)
  target_link_options(${target} PRIVATE -static $<$<NOT:$<CONFIG:Debug>>:-s>)
  # The imported DLLs from System32 only (window/load_config.cpp), kept
  # through the linker's garbage collection though nothing refers to it.
  target_link_options(${target} PRIVATE -Wl,--undefined=_load_config_used)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND marvolin_load_config "$<TARGET_FILE:${target}>" VERBATIM)
  marvolin_add_windows_installer(${target} "${stem}" "${rc_version_numbers}")
endfunction()

# <target>_installer writes <stem>-setup.exe beside the program: the NSIS
# setup program of packaging/installer.nsi.in, with Bulgarian texts, carrying
# the program. It installs nothing as it is: the bank tool appends to a copy
# the test's texts and what its program differs in (WriteWindowsSetup).
function(marvolin_add_windows_installer target stem version_numbers)
  find_program(MARVOLIN_MAKENSIS makensis)
  if(NOT MARVOLIN_MAKENSIS)
    return()
  endif()
  string(REPLACE "," "." nsis_version_numbers "${version_numbers}")
  set(nsis_room "${MARVOLIN_VERSION_ROOM}")
  file(TO_NATIVE_PATH "${PROJECT_SOURCE_DIR}/window/icons/marvolin.ico" nsis_icon)
  set(nsis_license "${PROJECT_SOURCE_DIR}/LICENSE")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_install/${stem}-setup.nsi")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/installer.nsi.in" "${script}" @ONLY)
  set(setup "$<TARGET_FILE_DIR:${target}>/${stem}-setup.exe")
  add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${stem}-setup.stamp"
    COMMAND "${MARVOLIN_MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-X!addincludedir ${PROJECT_SOURCE_DIR}/packaging"
            "-DEXE=$<TARGET_FILE:${target}>" "-DOUTFILE=${setup}" "${script}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${CMAKE_CURRENT_BINARY_DIR}/${stem}-setup.stamp"
    DEPENDS ${target} "${script}" "${PROJECT_SOURCE_DIR}/packaging/uninstaller.nsh"
            "${PROJECT_SOURCE_DIR}/window/icons/marvolin.ico" "${PROJECT_SOURCE_DIR}/LICENSE"
    COMMENT "Writing the setup program ${stem}-setup.exe"
    VERBATIM)
  add_custom_target(${target}_installer DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${stem}-setup.stamp")
endfunction()

function(marvolin_add_prebuilt_program)
  add_executable(marvolin_prebuilt "${PROJECT_SOURCE_DIR}/window/main.cpp" "${PROJECT_SOURCE_DIR}/window/icons.qrc")
  set_target_properties(marvolin_prebuilt PROPERTIES AUTORCC ON OUTPUT_NAME marvolin-prebuilt)
  target_link_libraries(marvolin_prebuilt PRIVATE marvolin_window marvolin_bank_area marvolin_warnings)
  if(WIN32)
    marvolin_add_windows_resources(marvolin_prebuilt marvolin-prebuilt "Марволин" "${PROJECT_VERSION}")
  endif()
endfunction()

function(marvolin_add_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUDE_FROM_ALL" "BANK;PACKAGE;TITLE;VERSION" "DEPENDS")
  if(NOT arg_BANK)
    message(FATAL_ERROR "marvolin_add_program(${target}): BANK <folder> is missing")
  endif()
  get_filename_component(bank_dir "${arg_BANK}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(arg_PACKAGE)
    marvolin_check_package_name("${arg_PACKAGE}")
    set(stem "marvolin-${arg_PACKAGE}")
    marvolin_app_id(app_id "${arg_PACKAGE}")
  else()
    set(stem "marvolin")
    set(app_id "bg.marvolin.marvolin")
  endif()
  if(NOT arg_VERSION)
    set(arg_VERSION "${PROJECT_VERSION}")
  endif()
  marvolin_check_package_version("${arg_VERSION}")

  # The compiler lists bank.json and every picture it read, links resolved, so
  # the build notices a change to any of them; bank.json is named here too for
  # the first build, before there is a list.
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${stem}${CMAKE_EXECUTABLE_SUFFIX}")
  set(inputs ${arg_DEPENDS})
  if(NOT inputs AND EXISTS "${bank_dir}/bank.json")
    set(inputs "${bank_dir}/bank.json")
  endif()
  add_custom_command(
    OUTPUT "${file}"
    COMMAND marvolin_bankc "${bank_dir}" "$<TARGET_FILE:marvolin_prebuilt>" "${file}" --name "${stem}"
            --depfile "${file}.d"
    DEPENDS marvolin_bankc marvolin_prebuilt ${inputs}
    DEPFILE "${file}.d"
    COMMENT "Writing the question bank in ${bank_dir} into ${stem}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${file}")
  set_property(TARGET ${target} PROPERTY MARVOLIN_PROGRAM_FILE "${file}")

  marvolin_bank_facts(bank_title question_count "${bank_dir}")
  set(title "${arg_TITLE}")
  if(title STREQUAL "")
    set(title "${bank_title}")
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
  set_property(TARGET ${target} PROPERTY MARVOLIN_QUESTION_COUNT "${question_count}")
  if(WIN32)
    # Its setup program is the prebuilt one with this test's trailer, written by the bank tool's make.
    return()
  endif()

  string(REPLACE "\\" "\\\\" desktop_name "${title}")
  string(REPLACE "&" "&amp;" xml_name "${title}")
  string(REPLACE "<" "&lt;" xml_name "${xml_name}")
  string(REPLACE ">" "&gt;" xml_name "${xml_name}")
  string(TIMESTAMP release_date "%Y-%m-%d" UTC)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_install")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/program.desktop.in" "${out}/${stem}.desktop" @ONLY)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/program.metainfo.xml.in" "${out}/${app_id}.metainfo.xml" @ONLY)

  set(icons "${PROJECT_SOURCE_DIR}/window/icons/hicolor")
  set(component COMPONENT "${stem}")
  if(arg_EXCLUDE_FROM_ALL)
    list(APPEND component EXCLUDE_FROM_ALL)
  endif()
  install(PROGRAMS "${file}" DESTINATION "${CMAKE_INSTALL_BINDIR}" ${component})
  # What a stripped install leaves of the compiler's notes, as Debian's own
  # packages strip them.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${stem}\" COMMAND_ERROR_IS_FATAL ANY)
endif()" ${component})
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
  marvolin_add_program_docs("${stem}" "${title}" "${arg_VERSION}" "${question_count}" "${out}" ${component})
endfunction()

# marvolin_add_program_docs(<stem> <title> <version> <question count> <folder> COMPONENT <component>
#                           [EXCLUDE_FROM_ALL])
# The documents a Debian package of a test carries beside its program: the
# copyright file (machine-readable), the changelog and a short manual page,
# written into <folder> and installed with the program's component. Their
# dates come from SOURCE_DATE_EPOCH when it is set, so that the same bank
# gives the same bytes.
include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/plain_text.cmake")

find_program(MARVOLIN_GZIP gzip REQUIRED)

# The line a reader sees first: the test's title, with what it is when the
# title alone is a single word (a file's name, say), at most 80 characters.
function(marvolin_test_synopsis out title)
  string(REGEX REPLACE "[.]+$" "" synopsis "${title}")
  if(NOT synopsis MATCHES " ")
    set(synopsis "${synopsis} - тест с избор на един отговор")
  endif()
  marvolin_shorten(synopsis "${synopsis}" 80)
  set(${out} "${synopsis}" PARENT_SCOPE)
endfunction()

# The long description of a test: paragraphs of lines of at most 79
# characters, an empty line between two paragraphs. Its first line starts
# with the program's name: lintian compares it with the synopsis by their
# Latin letters and digits alone, which a Cyrillic title and line lack.
function(marvolin_test_description out stem title question_count)
  set(count "")
  if(NOT question_count STREQUAL "")
    set(count " ${question_count} въпроса,")
  endif()
  set(text "")
  foreach(paragraph IN ITEMS
      "Програмата ${stem} дава теста „${title}“:${count} с избор само на един отговор на всеки въпрос."
      "При всяко стартиране редът на въпросите и на отговорите им се сменя. Ученикът отбелязва по един отговор на всеки въпрос и може да го промени; след оценяването програмата показва резултата, избраните и верните отговори. Тя не чете и не пише файлове."
      "Тестът се стартира от менюто на работния плот, в раздел „Образование“.")
    marvolin_wrap(lines "${paragraph}" 79)
    string(APPEND text "${lines}\n\n")
  endforeach()
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` made safe for roff: a backslash is \e, a hyphen \-, and no line starts
# with a control character.
function(marvolin_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(marvolin_add_program_docs stem title version question_count folder)
  set(install_options ${ARGN})
  string(TIMESTAMP year "%Y" UTC)
  string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  string(TIMESTAMP manual_date "%Y-%m-%d" UTC)
  set(doc "${folder}/doc")
  file(MAKE_DIRECTORY "${doc}")

  set(questions "")
  if(NOT question_count STREQUAL "")
    set(questions " with ${question_count} questions")
  endif()
  file(CONFIGURE OUTPUT "${doc}/copyright" @ONLY NEWLINE_STYLE UNIX CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: @stem@
Upstream-Contact: @MARVOLIN_MAINTAINER@
Source: @MARVOLIN_HOMEPAGE@
Comment: The test's questions, built into the program, are the work of the
 test's author, who made this package (@MARVOLIN_MAINTAINER@).

Files: *
Copyright: @year@ Marvolin (@MARVOLIN_MAKER_ADDRESS@)
License: GPL-3.0-or-later

License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.
")

  # Debian calls a package native when its version has no revision: its
  # changelog is then changelog.gz.
  marvolin_wrap(entry "The test \"${title}\"${questions}, built from its question bank." 76)
  string(REPLACE "\n" "\n    " entry "${entry}")
  file(CONFIGURE OUTPUT "${doc}/changelog" @ONLY NEWLINE_STYLE UNIX CONTENT
"@stem@ (@version@) unstable; urgency=medium

  * @entry@

 -- @MARVOLIN_MAINTAINER@  @changelog_date@
")

  marvolin_roff(roff_stem "${stem}")
  marvolin_roff(roff_title "${title}")
  marvolin_roff(roff_version "${version}")
  file(CONFIGURE OUTPUT "${doc}/${stem}.1" @ONLY NEWLINE_STYLE UNIX CONTENT
".TH @roff_stem@ 1 @manual_date@ \"@roff_version@\" \"Marvolin\"
.SH NAME
@roff_stem@ \\- the test \"@roff_title@\"
.SH SYNOPSIS
.B @roff_stem@
.SH DESCRIPTION
.B @roff_stem@
gives one pupil a closed, single-answer, multiple-choice test@questions@:
\"@roff_title@\".
Its texts are in Bulgarian.
At every start the order of the questions and of each question's options
changes.
The pupil pages through the questions, marks one option of each and may
change it; the evaluation scores the test and shows the chosen and the
correct options.
.PP
Start it from the desktop's menu, under Education.
.SH OPTIONS
None: the program takes no command line and ignores every argument.
It reads and writes no file, and keeps nothing between runs.
.SH AUTHOR
The program is made by Marvolin (@MARVOLIN_MAKER_ADDRESS@); the questions
are the work of the test's author.
")

  # gzip -n: no file name and no time stamp in the archive.
  foreach(file IN ITEMS changelog "${stem}.1")
    execute_process(COMMAND "${MARVOLIN_GZIP}" -9nkf "${doc}/${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  install(FILES "${doc}/copyright" "${doc}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${stem}"
          ${install_options})
  install(FILES "${doc}/${stem}.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" ${install_options})
endfunction()

# cmake -DPROGRAM=<file> -DOUTPUT=<file> -P prebuilt_depends.cmake
# Writes the Depends line of the libraries PROGRAM links, as dpkg-shlibdeps
# finds them, for the bank tool to put into every test's package.
find_program(shlibdeps dpkg-shlibdeps REQUIRED)
string(RANDOM LENGTH 12 suffix)
set(work "${OUTPUT}.work-${suffix}")
file(MAKE_DIRECTORY "${work}/debian")
# dpkg-shlibdeps reads the source package's control file, which needs no more.
file(WRITE "${work}/debian/control" "Source: marvolin\n\nPackage: marvolin\nArchitecture: any\n")
execute_process(COMMAND "${shlibdeps}" -O "-e${PROGRAM}" WORKING_DIRECTORY "${work}" OUTPUT_VARIABLE found
                RESULT_VARIABLE rc ERROR_VARIABLE messages)
file(REMOVE_RECURSE "${work}")
if(NOT rc EQUAL 0 OR NOT found MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps found no libraries of ${PROGRAM}: ${messages}")
endif()
file(WRITE "${OUTPUT}" "${CMAKE_MATCH_1}\n")

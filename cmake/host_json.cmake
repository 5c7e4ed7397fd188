# nlohmann_json for a cross build: the library is headers only, so the host's
# copy serves any target system. Only its own folder is copied into the build,
# so that the host's other headers stay out of the target's include path.
include_guard(GLOBAL)
find_path(MARVOLIN_HOST_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT MARVOLIN_HOST_JSON_INCLUDE)
  message(FATAL_ERROR "a cross build needs nlohmann_json's headers on this machine (Debian: nlohmann-json3-dev)")
endif()
# 3.11 keeps its version in a header of its own, 3.10 in json.hpp.
set(json_version_file "${MARVOLIN_HOST_JSON_INCLUDE}/nlohmann/detail/abi_macros.hpp")
if(NOT EXISTS "${json_version_file}")
  set(json_version_file "${MARVOLIN_HOST_JSON_INCLUDE}/nlohmann/json.hpp")
endif()
file(STRINGS "${json_version_file}" json_version REGEX "^#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR) +[0-9]+")
string(REGEX REPLACE ".*MAJOR +([0-9]+).*MINOR +([0-9]+).*" "\\1.\\2" json_version "${json_version}")
if(json_version VERSION_LESS 3.10)
  message(FATAL_ERROR "nlohmann_json ${json_version} is on this machine; the bank reader needs 3.10 or later")
endif()
set(json_copy "${PROJECT_BINARY_DIR}/host-json")
file(COPY "${MARVOLIN_HOST_JSON_INCLUDE}/nlohmann" DESTINATION "${json_copy}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${json_copy}"
                                                              INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${json_copy}")

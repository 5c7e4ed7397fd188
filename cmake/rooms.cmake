# marvolin_room(<target> <folder>)
# Gives <target>, and whatever links it, the headers of one room of the tree
# (a folder such as bank or tool/formats), included as "<folder>/<file>.h".
# No target sees the top folder itself: a room's headers reach only the
# targets that link its library, so an include against the arrows of the
# layout does not compile. Each room is a link of its own under rooms/ in the
# build folder.
include_guard(GLOBAL)

function(marvolin_room target folder)
  string(REPLACE "/" "_" name "${folder}")
  set(root "${PROJECT_BINARY_DIR}/rooms/${name}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

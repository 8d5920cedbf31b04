# A library exports only its own folder. Headers are included as
# "folder/name.h" from a directory that holds nothing but a link to that
# folder, so a target sees another folder's headers only when it links that
# folder's library: an include that crosses the layers fails to build.
# Each such library is also known as zvarne::NAME (zvarne_engine as
# zvarne::engine), the name every link uses: a misspelt one is no target,
# and CMake stops at configure time instead of linking a missing library.
function(zvarne_export_folder target)
  string(REGEX REPLACE "^zvarne_" "zvarne::" alias "${target}")
  add_library(${alias} ALIAS ${target})
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

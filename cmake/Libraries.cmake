# SPDX-License-Identifier: GPL-3.0-or-later
# quillmere_library(target source...): the library of the source folder it is
# called from. Its headers are included as "folder/name.h", from an include
# root of its own in the build that holds that one folder and nothing else, so
# a library sees only the headers of what it links: an include against the
# direction of the dependencies (the sheet reaching for the window, say) fails
# to build instead of relying on convention.
function(quillmere_library target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PRIVATE quillmere_warnings)
endfunction()

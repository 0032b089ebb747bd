# The program's libraries. Each declares itself in the CMakeLists.txt of its folder:
#   caelix_library(<name> [FOLDERS <folder>...] [PUBLIC <library>...] [PRIVATE <library>...]
#                  [LINKS <library>...])
# PUBLIC names the libraries its public headers (those other libraries read) include, PRIVATE
# those only its sources and private headers include, LINKS those it calls without an include. A library sees its own headers and those of what it
# declares (further through their PUBLIC uses), each through a fence of its own under
# fences/<name>/, and links what it declares. tools/check-floors.py checks the declarations
# against the includes and against the floors of tools/floors.txt.

# The folders whose CMakeLists.txt declare libraries; each adds the library folders inside it.
set(CAELIX_LIBRARY_TOPS toolbox plugins foundation ephemeris location render scene stars solarsystem layers
    horizon panels planner app)

# caelix_library(<name> ...): records the declaration; caelix_make_libraries makes the targets,
# in the top folder, where the unity batches and precompiled headers mark their sources.
function(caelix_library name)
  cmake_parse_arguments(PARSE_ARGV 1 _lib "" "" "FOLDERS;PUBLIC;PRIVATE;LINKS")
  if(NOT _lib_FOLDERS)
    file(RELATIVE_PATH _lib_FOLDERS ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY CAELIX_LIBRARIES ${name})
  foreach(_part FOLDERS PUBLIC PRIVATE LINKS)
    set_property(GLOBAL PROPERTY CAELIX_LIBRARY_${_part}_${name} ${_lib_${_part}})
  endforeach()
endfunction()

# caelix_library_property(<out> <library> <FOLDERS|PUBLIC|PRIVATE|LINKS>)
function(caelix_library_property out library part)
  get_property(_value GLOBAL PROPERTY CAELIX_LIBRARY_${part}_${library})
  set(${out} ${_value} PARENT_SCOPE)
endfunction()

# caelix_fence_folder(<fence> <folder>): the folder's files and subfolders in the fence, less the
# library folders nested in it. A folder with none is one link; one with some is a folder of
# links, which the tree configures again for when a file comes or goes there.
function(caelix_fence_folder fence folder)
  caelix_nested_folders(_nested ${folder})
  set(_source ${CMAKE_SOURCE_DIR}/${folder})
  if(NOT _nested)
    get_filename_component(_parent ${fence}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    file(CREATE_LINK ${_source} ${fence}/${folder} SYMBOLIC)
    return()
  endif()
  if(IS_SYMLINK ${fence}/${folder})
    file(REMOVE ${fence}/${folder})
  endif()
  file(MAKE_DIRECTORY ${fence}/${folder})
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_source})
  file(GLOB _entries RELATIVE ${_source} LIST_DIRECTORIES true ${_source}/*)
  foreach(_entry ${_entries})
    set(_path ${folder}/${_entry})
    set(_holds FALSE)
    foreach(_other ${_nested})
      string(FIND "${_other}/" "${_path}/" _at)
      if(_at EQUAL 0)
        set(_holds TRUE)
      endif()
    endforeach()
    if(NOT _holds)
      file(CREATE_LINK ${_source}/${_entry} ${fence}/${_path} SYMBOLIC)
    elseif(NOT _path IN_LIST _nested)
      caelix_fence_folder(${fence} ${_path})
    elseif(IS_SYMLINK ${fence}/${_path})
      file(REMOVE ${fence}/${_path})
    endif()
  endforeach()
endfunction()

# caelix_make_libraries(): one static library per declaration (an interface library where this
# tree builds none of its files), linking what it declares.
function(caelix_make_libraries)
  get_property(_libraries GLOBAL PROPERTY CAELIX_LIBRARIES)
  set(_unity_sources)
  set(_partial)
  foreach(_library ${_libraries})
    caelix_library_property(_folders ${_library} FOLDERS)
    caelix_library_property(_public ${_library} PUBLIC)
    caelix_library_property(_private ${_library} PRIVATE)
    caelix_library_property(_links ${_library} LINKS)
    set(_fence ${CMAKE_BINARY_DIR}/fences/${_library})
    set(_sources)
    foreach(_folder ${_folders})
      caelix_fence_folder(${_fence} ${_folder})
      set(CAELIX_PARTIAL_SOURCES)
      caelix_floor_sources(_found ${_folder})
      list(APPEND _sources ${_found})
      list(APPEND _partial ${CAELIX_PARTIAL_SOURCES})
    endforeach()
    if(_sources)
      add_library(${_library} STATIC ${_sources})
      list(APPEND _unity_sources ${_sources})
      target_include_directories(${_library} PUBLIC ${_fence})
      target_link_libraries(${_library} PUBLIC ${_public} ${CAELIX_FLOOR_SYSTEM_LIBS} PRIVATE ${_private} ${_links})
      caelix_apply_settings(${_library})
    else()
      add_library(${_library} INTERFACE)
      target_include_directories(${_library} INTERFACE ${_fence})
      target_link_libraries(${_library} INTERFACE ${_public} ${_private} ${_links})
    endif()
  endforeach()
  set(CAELIX_FLOOR_LIBRARIES ${_libraries} PARENT_SCOPE)
  set(CAELIX_LIBRARY_SOURCES ${_unity_sources} PARENT_SCOPE)
  set(CAELIX_PARTIAL_SOURCES ${_partial} PARENT_SCOPE)
endfunction()

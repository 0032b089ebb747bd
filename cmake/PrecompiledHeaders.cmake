# Precompiled headers of the floor libraries. On two cores most of a library batch's compile
# time went into reading the standard headers and <windows.h> again. Every library takes one
# shared precompiled header of the standard headers; in the win tree the files that include
# <windows.h> (cmake/unity_batches.py marks them CAELIX_WINDOWS_SOURCE) take a second one that
# adds <windows.h>. Its macros (near, far, the A/W names) must not reach the portable files,
# so a library holding both kinds compiles its <windows.h> files as an object library of
# their own, whose objects go into the same archive.
# The stream and path headers are in it too: nearly half the batches read them through the
# foundation's file and text headers, and <filesystem> alone took half a second of each.
set(CAELIX_STANDARD_PCH <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <iomanip> <map> <memory> <numbers> <optional> <span> <sstream> <string> <string_view> <vector>)

# caelix_floor_windows_part(<library> <out>): moves the library's <windows.h> files into the
# object library <library>_windows (named in <out>; empty when the library has none), or
# names the library itself when every file is one.
function(caelix_floor_windows_part library out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(_sources ${library} SOURCES)
  set(_windows)
  set(_portable)
  foreach(_source ${_sources})
    get_source_file_property(_marked ${_source} CAELIX_WINDOWS_SOURCE)
    if(_marked)
      list(APPEND _windows ${_source})
    else()
      list(APPEND _portable ${_source})
    endif()
  endforeach()
  if(NOT _windows)
    return()
  endif()
  if(NOT _portable)
    set(${out} ${library} PARENT_SCOPE)
    return()
  endif()
  set(_part ${library}_windows)
  add_library(${_part} OBJECT ${_windows})
  get_target_property(_includes ${library} INCLUDE_DIRECTORIES)
  get_target_property(_links ${library} LINK_LIBRARIES)
  target_include_directories(${_part} PRIVATE ${_includes})
  target_link_libraries(${_part} PRIVATE ${_links})
  get_target_property(_depends ${library} MANUALLY_ADDED_DEPENDENCIES)
  if(_depends)
    add_dependencies(${_part} ${_depends})
  endif()
  get_target_property(_unity ${library} UNITY_BUILD)
  if(_unity)
    set_target_properties(${_part} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
  caelix_apply_settings(${_part})
  set_property(TARGET ${library} PROPERTY SOURCES ${_portable} $<TARGET_OBJECTS:${_part}>)
  set(${out} ${_part} PARENT_SCOPE)
endfunction()

# caelix_shared_pch(<target> <property> <headers...>): the first target of a kind compiles the
# header (its name kept in the global <property>), the others reuse it: their compile options
# are the same.
function(caelix_shared_pch target property)
  get_property(_donor GLOBAL PROPERTY ${property})
  if(_donor)
    target_precompile_headers(${target} REUSE_FROM ${_donor})
  else()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    set_property(GLOBAL PROPERTY ${property} ${target})
  endif()
endfunction()

# caelix_floor_precompiled_headers(<libraries...>)
function(caelix_floor_precompiled_headers)
  foreach(_library ${ARGN})
    get_target_property(_type ${_library} TYPE)
    if(NOT _type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    set(_windows_part)
    if(WIN32)
      caelix_floor_windows_part(${_library} _windows_part)
    endif()
    if(_windows_part)
      caelix_shared_pch(${_windows_part} CAELIX_WINDOWS_PCH_DONOR <windows.h> ${CAELIX_STANDARD_PCH})
    endif()
    if(NOT _windows_part STREQUAL _library)
      caelix_shared_pch(${_library} CAELIX_STANDARD_PCH_DONOR ${CAELIX_STANDARD_PCH})
    endif()
  endforeach()
endfunction()

# caelix_reuse_standard_pch(<folders...>): the targets made in these folders (the build-time
# tools, whose compile options are the libraries') reuse the libraries' standard header.
function(caelix_reuse_standard_pch)
  foreach(_folder ${ARGN})
    get_property(_targets DIRECTORY ${_folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target ${_targets})
      get_target_property(_type ${_target} TYPE)
      if(_type STREQUAL "EXECUTABLE" OR _type STREQUAL "STATIC_LIBRARY")
        caelix_shared_pch(${_target} CAELIX_STANDARD_PCH_DONOR ${CAELIX_STANDARD_PCH})
      endif()
    endforeach()
  endforeach()
endfunction()

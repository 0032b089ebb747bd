# caelix_unity_batches(<prefix> <batch size> <mode> <sources...>): puts the sources into unity
# batches named <prefix>_<n> (cmake/unity_batches.py says which files may share one); a file
# it cannot place compiles alone. In the win tree it marks the files that include <windows.h>
# (source property CAELIX_WINDOWS_SOURCE). <mode> is ANY, or LIBRARIES: a batch holds files of one floor
# library only (the longest of CAELIX_FLOOR_FOLDERS that holds the file).
# The targets that compile these sources need UNITY_BUILD ON and UNITY_BUILD_MODE GROUP.
# The interpreter the build's scripts run with, looked for once: find_package(Python3) runs it
# several times to learn its version and layout (a second and a half of each configure).
find_program(Python3_EXECUTABLE NAMES python3 REQUIRED)
function(caelix_unity_batches prefix size mode)
  set(_flags)
  if(WIN32)
    list(APPEND _flags --windows)
  endif()
  if(mode STREQUAL "LIBRARIES")
    list(JOIN CAELIX_FLOOR_FOLDERS "," _folders)
    list(APPEND _flags --libraries=${_folders})
  endif()
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/unity_batches.py ${_flags} ${CMAKE_SOURCE_DIR}
                          ${size} ${ARGN}
                  OUTPUT_VARIABLE _batches RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "cmake/unity_batches.py failed: ${_status}")
  endif()
  # The batches are made again whenever a source changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN} ${CMAKE_SOURCE_DIR}/cmake/unity_batches.py)
  string(REPLACE "\n" ";" _batches "${_batches}")
  foreach(_line ${_batches})
    if(_line MATCHES "^([0-9]+) (.+)$")
      set_source_files_properties(${CMAKE_MATCH_2} PROPERTIES UNITY_GROUP ${prefix}_${CMAKE_MATCH_1})
    elseif(_line MATCHES "^windows (.+)$")
      set_source_files_properties(${CMAKE_MATCH_1} PROPERTIES CAELIX_WINDOWS_SOURCE ON)
    endif()
  endforeach()
endfunction()

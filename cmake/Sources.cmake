# caelix_collect_sources(OUT dir...): every .cpp below the folders, where a file inside a
# win32/ folder belongs to the win build only and a file inside a posix/ folder to the
# host and fuzz builds only.
function(caelix_collect_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach(f ${found})
      if(f MATCHES "/win32/" AND NOT WIN32)
        continue()
      endif()
      if(f MATCHES "/posix/" AND WIN32)
        continue()
      endif()
      list(APPEND result ${f})
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

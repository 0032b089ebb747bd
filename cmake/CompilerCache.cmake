# Compiles go through ccache where it is there; C++ compiles through cmake/ccache_launcher.sh,
# so that another clone of the tree takes the first one's objects.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER bash ${CMAKE_CURRENT_LIST_DIR}/ccache_launcher.sh ${CCACHE_PROGRAM})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang stamps a precompiled header with its inputs' times, so a tree configured afresh
    # (new header times) missed on it and on every compile over it; and it names its inputs by
    # full path, so one taken from another clone's cache would fail once that clone's header
    # went. Without the times and with the inputs inside, the header is the same in each clone.
    list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp -Xclang -fmodules-embed-all-files)
  endif()
endif()

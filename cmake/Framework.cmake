# The windowing framework (Win32 only) and the program executable.
if(NOT WIN32)
  return()
endif()

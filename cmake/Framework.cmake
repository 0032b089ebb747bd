# The windowing framework (Win32 only) and the program executable.
if(NOT WIN32)
  return()
endif()

# caelix_framework: every folder under framework/ but os/ (portable, in caelix_portable),
# plus the win-only starts of the subsystems the framework calls (drawing port, test main
# body, plug-in manager) wherever they live. Files already in caelix_portable stay there;
# app/main is the program's entry and goes into the executable.
set(_caelix_framework_folders)
foreach(_top framework render scene plugins panels app)
  file(GLOB _dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${_top}/*)
  foreach(_dir ${_dirs})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${_dir} AND NOT _dir STREQUAL "framework/os"
       AND NOT _dir STREQUAL "app/main")
      list(APPEND _caelix_framework_folders ${_dir})
    endif()
  endforeach()
endforeach()
caelix_collect_sources(CAELIX_FRAMEWORK_SOURCES ${_caelix_framework_folders})
list(REMOVE_ITEM CAELIX_FRAMEWORK_SOURCES ${CAELIX_PORTABLE_SOURCES})

set(CAELIX_FRAMEWORK_SYSTEM_LIBS caelix_portable msimg32 comctl32 comdlg32 winmm advapi32 windowscodecs ole32 oleaut32 uuid
    msvfw32 avifil32)
if(CAELIX_FRAMEWORK_SOURCES)
  add_library(caelix_framework STATIC ${CAELIX_FRAMEWORK_SOURCES})
  target_link_libraries(caelix_framework PUBLIC ${CAELIX_FRAMEWORK_SYSTEM_LIBS})
  caelix_apply_settings(caelix_framework)
else()
  add_library(caelix_framework INTERFACE)
  target_link_libraries(caelix_framework INTERFACE ${CAELIX_FRAMEWORK_SYSTEM_LIBS})
endif()
target_link_libraries(caelix_tests PRIVATE caelix_framework)

# The program: a GUI executable with the resource file beside it. Its own Win32 resources
# (the start-up texts) go into the tests too, which run the start in-process.
enable_language(RC)
set(CAELIX_PROGRAM_RC ${CMAKE_SOURCE_DIR}/app/main/caelix.rc)
caelix_collect_sources(CAELIX_PROGRAM_SOURCES app/main)
if(CAELIX_PROGRAM_SOURCES)
  target_sources(caelix_tests PRIVATE ${CAELIX_PROGRAM_RC})
  add_executable(Caelix WIN32 ${CAELIX_PROGRAM_SOURCES} ${CAELIX_PROGRAM_RC})
  target_link_libraries(Caelix PRIVATE caelix_framework)
  caelix_apply_settings(Caelix)
  set_target_properties(Caelix PROPERTIES OUTPUT_NAME Caelix RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
  add_dependencies(Caelix caelix_resource_file)
  add_custom_command(TARGET Caelix POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_RESOURCE_FILE} $<TARGET_FILE_DIR:Caelix>/Win32Data.qtr
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:Caelix>/Data)
  # The instance tests start the program as a second process.
  add_dependencies(caelix_tests Caelix)
endif()

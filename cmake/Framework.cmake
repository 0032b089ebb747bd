# The program executable (Win32 only): app/main with the libraries it declares (app/main/CMakeLists.txt).
if(NOT WIN32)
  return()
endif()

# The program: a GUI executable with the resource file beside it. Its own Win32 resources
# (the start-up texts) go into the tests too, which run the start in-process.
enable_language(RC)
set(CAELIX_PROGRAM_RC ${CMAKE_SOURCE_DIR}/app/main/caelix.rc)
# The button bar's strips come from the host build's data folder.
set(CAELIX_BUTTON_STRIPS_DIR ${CAELIX_DATA_DIR}/button-strips)
set(_button_bar_rc ${CMAKE_BINARY_DIR}/generated/app/button_bar.rc)
configure_file(${CMAKE_SOURCE_DIR}/app/main/button_bar.rc.in ${_button_bar_rc} @ONLY)
set_source_files_properties(${_button_bar_rc} PROPERTIES OBJECT_DEPENDS
  "${CAELIX_BUTTON_STRIPS_DIR}/button-strip-200.bmp;${CAELIX_BUTTON_STRIPS_DIR}/button-strip-201.bmp")
list(APPEND CAELIX_PROGRAM_RC ${_button_bar_rc})
# The editions' menu bars and accelerators, made from one table keyed by the code's command names
# (cmake/UnityBatches.cmake found Python).
# Its numbers come from the libraries' commands headers, a folder or two below the root.
file(GLOB _command_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/*_commands.h ${CMAKE_SOURCE_DIR}/*/*/*_commands.h)
list(FILTER _command_headers EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/(build|tests)/")
set(_menu_bars_rc ${CMAKE_BINARY_DIR}/generated/app/menu_bars.rc)
add_custom_command(OUTPUT ${_menu_bars_rc}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/menu_bars.py ${CMAKE_SOURCE_DIR}
          ${CMAKE_SOURCE_DIR}/app/main/menu_bars.txt ${_menu_bars_rc}
  DEPENDS ${CMAKE_SOURCE_DIR}/app/main/menu_bars.txt ${CMAKE_SOURCE_DIR}/tools/menu_bars.py
          ${CMAKE_SOURCE_DIR}/tools/check-numbers.py ${CMAKE_SOURCE_DIR}/tools/floors.txt ${_command_headers}
  COMMENT "Making the menu bars" VERBATIM)
add_custom_target(caelix_menu_bars DEPENDS ${_menu_bars_rc})
list(APPEND CAELIX_PROGRAM_RC ${_menu_bars_rc})
caelix_collect_sources(CAELIX_PROGRAM_SOURCES app/main)
if(CAELIX_PROGRAM_SOURCES)
  target_sources(caelix_tests PRIVATE ${CAELIX_PROGRAM_RC})
  add_dependencies(caelix_tests caelix_menu_bars)
  add_executable(Caelix WIN32 ${CAELIX_PROGRAM_SOURCES} ${CAELIX_PROGRAM_RC})
  target_link_libraries(Caelix PRIVATE caelix_app_main)
  add_dependencies(Caelix caelix_menu_bars)
  # The import library of the program's exports (libCaelix.dll.a in the build folder) is
  # what plug-in modules link against.
  caelix_apply_settings(Caelix)
  set_target_properties(Caelix PROPERTIES OUTPUT_NAME Caelix RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
  # The resource file beside the program follows every change of the resources, also when the
  # program itself needs no new link.
  set(_program_resources ${CMAKE_BINARY_DIR}/app/Win32Data.qtr)
  add_custom_command(OUTPUT ${_program_resources}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/app
    COMMAND ${CMAKE_COMMAND} -E copy ${CAELIX_RESOURCE_FILE} ${_program_resources}
    DEPENDS ${CAELIX_RESOURCE_FILE} caelix_resource_file
    COMMENT "Putting the resource file beside the program")
  add_custom_target(caelix_program_resources ALL DEPENDS ${_program_resources})
  add_dependencies(Caelix caelix_program_resources)
  add_custom_command(TARGET Caelix POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:Caelix>/Data)
  # The plug-ins folder, and beside the header and guide (cmake/DataSetList.cmake) the import
  # library that plug-ins link against, which each link of the program makes anew.
  add_custom_command(TARGET Caelix POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:Caelix>/Plug-ins $<TARGET_FILE_DIR:Caelix>/SDK
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/libCaelix.dll.a $<TARGET_FILE_DIR:Caelix>/SDK)
  # The instance tests start the program as a second process.
  add_dependencies(caelix_test_data Caelix)
endif()

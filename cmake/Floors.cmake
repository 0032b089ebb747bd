# The program's libraries (cmake/Libraries.cmake): each declares itself and what it uses in
# its folder's CMakeLists.txt, links what it declares and sees only the headers of that.
#
# The host tree builds the portable folders of CAELIX_HOST_FOLDERS only; the win tree
# builds every folder. app/main is the program's entry and goes into the executable.
set(CAELIX_HOST_FOLDERS toolbox foundation ephemeris location framework/layout framework/commander/commander.cpp
    render/colour render/pixels render/textures render/render_services.cpp scene/data_files scene/situation scene/layers scene/options scene/selection scene/view
    scene/pane/scene_frame_parts.cpp scene/scene_services.cpp
    app/product app/preferences app/startup app/mouse)
list(APPEND CAELIX_HOST_FOLDERS scene/labels framework/app/command_line.cpp framework/app/dde_command.cpp)
list(APPEND CAELIX_HOST_FOLDERS scene/find)
list(APPEND CAELIX_HOST_FOLDERS scene/menus/go_menu_names.cpp app/printing/print_geometry.cpp)
list(APPEND CAELIX_HOST_FOLDERS plugins/links plugins/bridge plugins/online)
list(APPEND CAELIX_HOST_FOLDERS plugins/hud/chooser_list.cpp plugins/hud/hud_settings.cpp plugins/hrdiagram)
list(APPEND CAELIX_HOST_FOLDERS panels/find/common_names.cpp panels/time/date_field_rules.cpp panels/widgets/number_text.cpp)
list(APPEND CAELIX_HOST_FOLDERS stars/chunks stars/catalogues stars/search stars/options stars/layer)
list(APPEND CAELIX_HOST_FOLDERS stars/selections stars/converters)
list(APPEND CAELIX_HOST_FOLDERS solarsystem/orbits)
list(APPEND CAELIX_HOST_FOLDERS ephemeris/drawing/screen)
list(APPEND CAELIX_HOST_FOLDERS solarsystem/data solarsystem/options solarsystem/surface panels/rows)
list(APPEND CAELIX_HOST_FOLDERS solarsystem/planet_comparators.cpp solarsystem/solar_system_preferences.cpp solarsystem/planet_option_sets.cpp
    solarsystem/planet_handler.cpp)
list(APPEND CAELIX_HOST_FOLDERS layers/constellations layers/background)
list(APPEND CAELIX_HOST_FOLDERS layers/guides layers/images layers/custom)
list(APPEND CAELIX_HOST_FOLDERS layers/info layers/rim layers/asterisms)
list(APPEND CAELIX_HOST_FOLDERS layers/finder layers/overlay_pictures panels/finder/field_calculator.cpp)
list(APPEND CAELIX_HOST_FOLDERS layers/attributes/nembra_attribute.cpp layers/attributes/attribute_lists.cpp
    layers/universe3d/object_record.cpp layers/universe3d/data_interface.cpp layers/galaxies
    layers/universe3d/object_filter.cpp layers/universe3d/universe_options.cpp layers/universe3d/universe_handler.cpp
    layers/universe3d/universe_selection.cpp layers/universe3d/universe_search.cpp layers/universe3d/universe_layer.cpp
    layers/universe3d/universe_drawing.cpp layers/universe3d/posix
    layers/universe3d/universe_overlays.cpp)
list(APPEND CAELIX_HOST_FOLDERS horizon)
list(APPEND CAELIX_HOST_FOLDERS solarsystem/planet_layer.cpp solarsystem/planet_layer_queries.cpp
    solarsystem/planet_layer_settings.cpp solarsystem/planet_draw_list.cpp solarsystem/planet_frame_painter.cpp
    solarsystem/posix solarsystem/selection solarsystem/editors/elements_window_access.cpp
    solarsystem/editors/new_bodies.cpp solarsystem/editors/body_controls.cpp solarsystem/editors/element_edits.cpp
    solarsystem/editors/body_edit_session.cpp solarsystem/hooks)
list(APPEND CAELIX_HOST_FOLDERS planner/planner/planner_calculations.cpp planner/planner/planner_settings.cpp
    planner/planner/planner_report.cpp planner/events)
list(APPEND CAELIX_HOST_FOLDERS planner/graphs panels/widgets/auto_repeat.cpp panels/calendar/calendar_grid.cpp)
list(APPEND CAELIX_HOST_FOLDERS panels/tools/tool_rules.cpp panels/tools/field_presets.cpp)
list(APPEND CAELIX_HOST_FOLDERS app/server/server_exchange.cpp app/server/server_pages.cpp
    app/server/server_view_values.cpp app/server/server_cache.cpp)
list(APPEND CAELIX_HOST_FOLDERS app/media panels/movies/movie_texts.cpp panels/movies/movie_cache.cpp)
list(APPEND CAELIX_HOST_FOLDERS panels/toolbar/toolbar_rules.cpp panels/status/status_angles.cpp panels/tabs/reveal_steps.cpp
     panels/calendar/moon_phase_picture.cpp)
# The records of the hooks a library asks the program for.
list(APPEND CAELIX_HOST_FOLDERS layers/layers_services.cpp planner/planner_services.cpp solarsystem/solarsystem_services.cpp
    plugins/plugins_services.cpp stars/stars_services.cpp)
# The fuzz tree builds only the folders its fuzzers link (tests/fuzz): add a folder here
# when a new fuzzer does not link.
set(CAELIX_FUZZ_FOLDERS toolbox foundation ephemeris framework/layout app/product app/preferences
    app/server/server_exchange.cpp app/server/server_pages.cpp plugins/links plugins/online)
# The document, custom catalogue and star data set targets.
list(APPEND CAELIX_FUZZ_FOLDERS location scene stars layers/custom framework/commander/commander.cpp plugins/bridge
    panels/rows render/colour render/pixels)
# The element file target.
list(APPEND CAELIX_FUZZ_FOLDERS solarsystem/data solarsystem/planet_comparators.cpp)
# The image server's request target.
list(APPEND CAELIX_FUZZ_FOLDERS app/server/server_view_values.cpp)
# The scenery text target.
list(APPEND CAELIX_FUZZ_FOLDERS horizon)
# The command line target.
list(APPEND CAELIX_FUZZ_FOLDERS framework/app/command_line.cpp framework/app/dde_command.cpp)
# The view-option files target: every option set of the program.
list(APPEND CAELIX_FUZZ_FOLDERS app/startup/handler_registry.cpp layers solarsystem
    render/textures/image_file_names.cpp)
# The figure set target.
list(APPEND CAELIX_FUZZ_FOLDERS layers/asterisms layers/constellations)
# The finder indicators target.
list(APPEND CAELIX_FUZZ_FOLDERS layers/finder)
# The image list target.
list(APPEND CAELIX_FUZZ_FOLDERS layers/images/image_object.cpp layers/images/image_value_list.cpp
    layers/images/image_placement.cpp layers/images/posix/image_textures.cpp)
# The galaxy parameters target.
list(APPEND CAELIX_FUZZ_FOLDERS layers/galaxies)
# The universe catalogue target.
list(APPEND CAELIX_FUZZ_FOLDERS layers/universe3d/object_record.cpp layers/attributes/attribute_lists.cpp
    layers/attributes/nembra_attribute.cpp)

# caelix_nested_folders(<out> <folder>): the library folders inside the folder.
function(caelix_nested_folders out folder)
  set(_nested ${CAELIX_FLOOR_FOLDERS})
  list(FILTER _nested INCLUDE REGEX "^${folder}/")
  set(${out} ${_nested} PARENT_SCOPE)
endfunction()

# The sources of a library folder: below it, but not below a library folder inside it,
# nor in app/main; on the host, only what lies in the host folders (the fuzz folders in the
# fuzz tree).
function(caelix_floor_sources out folder)
  caelix_collect_sources(_found ${folder})
  caelix_nested_folders(_nested ${folder})
  foreach(_other ${_nested})
    list(FILTER _found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${_other}/")
  endforeach()
  list(FILTER _found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/app/main/")
  if(NOT CMAKE_CROSSCOMPILING)
    caelix_sources_within(_found "${CAELIX_HOST_FOLDERS}" ${_found})
    if(CAELIX_FUZZ)
      caelix_sources_within(_fuzzed "${CAELIX_FUZZ_FOLDERS}" ${_found})
      if(NOT _fuzzed STREQUAL _found)
        set(CAELIX_PARTIAL_SOURCES ${CAELIX_PARTIAL_SOURCES} ${_fuzzed} PARENT_SCOPE)
      endif()
      set(_found ${_fuzzed})
    endif()
  endif()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# caelix_sources_within(<out> <folders> <sources...>): the sources in one of the folders (or
# that are one of the files).
function(caelix_sources_within out folders)
  set(_kept)
  foreach(_f ${ARGN})
    foreach(_folder ${folders})
      string(FIND "${_f}/" "${CMAKE_SOURCE_DIR}/${_folder}/" _at)
      if(_at EQUAL 0)
        list(APPEND _kept ${_f})
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} ${_kept} PARENT_SCOPE)
endfunction()

set(CAELIX_FLOOR_SYSTEM_LIBS)
if(WIN32)
  set(CAELIX_FLOOR_SYSTEM_LIBS user32 gdi32 kernel32 ole32 oleaut32 uuid shell32 msimg32 comctl32 comdlg32 winmm advapi32
      windowscodecs msvfw32 avifil32 mfplat mfreadwrite mfuuid wininet ws2_32
      opengl32 glu32)
endif()

include(cmake/Libraries.cmake)
foreach(_top ${CAELIX_LIBRARY_TOPS})
  add_subdirectory(${_top} ${CMAKE_BINARY_DIR}/libraries/${_top})
endforeach()
get_property(_libraries GLOBAL PROPERTY CAELIX_LIBRARIES)
set(CAELIX_FLOOR_FOLDERS)
foreach(_library ${_libraries})
  caelix_library_property(_folders ${_library} FOLDERS)
  list(APPEND CAELIX_FLOOR_FOLDERS ${_folders})
endforeach()
# tools/floors.txt, the reviewed order of the libraries (tools/check-floors.py checks their
# uses against it), names each one that a folder declares.
file(STRINGS ${CMAKE_SOURCE_DIR}/tools/floors.txt _floor_lines REGEX "^[a-z]")
string(REPLACE " " ";" _floor_entries "${_floor_lines}")
set(_floor_libraries)
foreach(_entry ${_floor_entries})
  string(REGEX REPLACE "[/+]" "_" _name "${_entry}")
  list(APPEND _floor_libraries caelix_${_name})
endforeach()
set(_unplaced ${_libraries})
list(REMOVE_ITEM _unplaced ${_floor_libraries})
set(_undeclared ${_floor_libraries})
list(REMOVE_ITEM _undeclared ${_libraries})
if(_unplaced OR _undeclared)
  message(FATAL_ERROR "tools/floors.txt does not place ${_unplaced}; no folder declares ${_undeclared}")
endif()
caelix_make_libraries()
set(_unity_sources ${CAELIX_LIBRARY_SOURCES})

# The libraries compile in unity batches: on a machine of two cores a cold build spends most of
# its time reading the same headers again for each file. A batch holds one library's files only,
# so a file added to another library leaves the batch (and its cached object) as it was.
# The fuzz tree builds only parts of some folders, and its fuzzers link only the objects they
# call: a batch there would bring its neighbours' calls into what that tree does not build, so
# the files of those folders compile alone. Batches of 32 rather than 16 took a fourteenth less
# time over the win tree's libraries on two cores: each header and each inline function and
# template that a batch's files share is compiled once for the batch.
set(CAELIX_LIBRARY_UNITY_BATCH 32 CACHE STRING "Library files compiled together in one batch (0: each file alone)")
if(CAELIX_PARTIAL_SOURCES)
  list(REMOVE_ITEM _unity_sources ${CAELIX_PARTIAL_SOURCES})
endif()
# The batching script also marks the win tree's <windows.h> files for the precompiled headers.
if(_unity_sources AND (CAELIX_LIBRARY_UNITY_BATCH GREATER 1 OR WIN32))
  caelix_unity_batches(lib ${CAELIX_LIBRARY_UNITY_BATCH} LIBRARIES ${_unity_sources})
endif()
if(CAELIX_LIBRARY_UNITY_BATCH GREATER 1 AND _unity_sources)
  foreach(_library ${CAELIX_FLOOR_LIBRARIES})
    get_target_property(_type ${_library} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY")
      set_target_properties(${_library} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    endif()
  endforeach()
endif()

# The generated tables belong to the foundations (nutation), the ephemerides and the
# drawing (the colour-matching table).
target_include_directories(caelix_foundation PUBLIC ${CMAKE_BINARY_DIR}/generated)
add_dependencies(caelix_foundation caelix_nutation_table)
add_dependencies(caelix_ephemeris caelix_solar_data_inputs)
if(TARGET caelix_render_framework)
  add_dependencies(caelix_render_framework caelix_cie_table)
endif()

# Everything, for the tests, tools, fuzzers and benchmarks, which may include any floor.
add_library(caelix_portable INTERFACE)
target_link_libraries(caelix_portable INTERFACE ${CAELIX_FLOOR_LIBRARIES})
target_include_directories(caelix_portable INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

include(cmake/PrecompiledHeaders.cmake)
caelix_floor_precompiled_headers(${CAELIX_FLOOR_LIBRARIES})

# The side panels, browsers and dialogs run when a person works them, not in the sky's frame:
# at -O1 their batches compile in about a quarter less time on the win tree's cold path. The
# sky frame, the ephemerides, the stars and the planner keep -O2, and the tools tree (whose
# benchmarks count the hot paths) builds them as before.
if(WIN32)
  foreach(_library caelix_panels caelix_panels_finder caelix_location_dialog caelix_solarsystem_editors_win32)
    foreach(_target ${_library} ${_library}_windows)
      if(TARGET ${_target})
        target_compile_options(${_target} PRIVATE -O1)
      endif()
    endforeach()
  endforeach()
endif()

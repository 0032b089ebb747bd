# Window benchmarks: programs of their own, run under wine on Xvfb by hand (bench/win32; not
# part of the host benchmarks).
function(caelix_window_bench name source)
  add_executable(${name} EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/win32/${source}
                 ${CMAKE_SOURCE_DIR}/tests/framework/win32/pane_test_support.cpp)
  target_link_libraries(${name} PRIVATE caelix_portable GTest::gtest)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  caelix_apply_settings(${name})
endfunction()
if(CMAKE_CROSSCOMPILING)
  # The frame time of batched star sprites under OpenGL.
  caelix_window_bench(caelix_gl_bench star_sprites_bench.cpp)
  # The whole star catalogue drawn by a scene, through GDI and through OpenGL.
  caelix_window_bench(caelix_star_frame_bench star_frame_bench.cpp)
  # Quick redraws while the zoom slider is dragged, against normal frames.
  caelix_window_bench(caelix_zoom_drag_bench zoom_drag_bench.cpp)
  # The five labelled coordinate grids drawn by a scene, through GDI and through OpenGL.
  caelix_window_bench(caelix_guides_frame_bench guides_frame_bench.cpp)
  # The constellations (boundaries, figures, names, art) drawn by a scene, on and off.
  caelix_window_bench(caelix_constellation_frame_bench constellation_frame_bench.cpp)
  # The Milky Way layer drawn by a scene through OpenGL, on and off.
  caelix_window_bench(caelix_milky_way_frame_bench milky_way_frame_bench.cpp)
  # Lists of 100,000 rows in a data browser: filling and painting.
  caelix_window_bench(caelix_browser_bench browser_bench.cpp)
  # The Moon's and Jupiter's textured globes filling the view, in software and through OpenGL.
  caelix_window_bench(caelix_globe_frame_bench globe_frame_bench.cpp)
  # The graph pane of twelve planets over two days and a thousand years, through GDI and OpenGL.
  caelix_window_bench(caelix_graph_frame_bench graph_frame_bench.cpp)
  # The Messier pictures drawn by a scene, on and off, with the layer's own draw time.
  caelix_window_bench(caelix_image_frame_bench image_frame_bench.cpp)
  # A 320 x 240 movie playing in a scene through OpenGL, against the frame without it.
  caelix_window_bench(caelix_movie_frame_bench movie_frame_bench.cpp)
  # The NGC/IC catalogue drawn beside the stars: the cost of a drawn object against a star's.
  caelix_window_bench(caelix_custom_frame_bench custom_frame_bench.cpp)
  # The Earth's panorama against the flat ground, through GDI and OpenGL.
  caelix_window_bench(caelix_ground_frame_bench ground_frame_bench.cpp)
  # The H-R diagram gathering and drawn after full frames of the catalogue, shown and hidden.
  caelix_window_bench(caelix_hr_diagram_frame_bench hr_diagram_frame_bench.cpp)
  # The galaxy catalogue drawn in space from three places, and one spiral filling the view.
  caelix_window_bench(caelix_universe_frame_bench universe_frame_bench.cpp)
  # A 20 MB loopback download: the background worker, the foreground and the progress dialog.
  caelix_window_bench(caelix_transfer_bench transfer_bench.cpp)
endif()

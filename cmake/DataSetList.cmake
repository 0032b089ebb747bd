# The data files of the program and of the tests: one caelix_data_set (cmake/DataSets.cmake)
# each, in the order the sets build on one another. Blocks of a shape of their own are spelled
# out. The tests' data files go to _test_dir, beside caelix_tests.
set(_test_dir ${CMAKE_BINARY_DIR}/tests)

# ---- Solar-system data file -------------------------------------------------------------
# The tools tree runs the builder over the converted series to make "Planets"; the win build
# takes the tools tree's file. Every test build finds it next to caelix_tests, since the data
# folder defaults to the program folder.
set(CAELIX_PLANETS_FILE ${CAELIX_DATA_DIR}/Planets)
caelix_data_set(TARGET caelix_planets_file
  OUTPUT ${CAELIX_PLANETS_FILE}
  BUILD COMMAND caelix_planets_builder --index ${CAELIX_VSOP87_INDEX} --terms ${CAELIX_VSOP87_TERMS}
          --resources ${CAELIX_RESOURCE_FILE} --output ${CAELIX_PLANETS_FILE}
  DEPENDS caelix_planets_builder ${CAELIX_VSOP87_INDEX} ${CAELIX_VSOP87_TERMS} ${CAELIX_RESOURCE_FILE}
  COMMENT "Building the solar-system data file Planets"
  MADE_BY_HOST ${CAELIX_PLANETS_FILE}
  # The builder's inputs travel with the tests too, so that both builds can rebuild the file.
  COPIES caelix_test_planets "Putting Planets and the series files next to caelix_tests" TESTS .
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_PLANETS_FILE} <place>/Planets
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_VSOP87_INDEX} <place>/vsop87d-series-index.bin
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_VSOP87_TERMS} <place>/vsop87d-terms.bin
  MARKS Planets vsop87d-series-index.bin vsop87d-terms.bin
  COPY_DEPENDS ${CAELIX_PLANETS_FILE} ${CAELIX_VSOP87_INDEX} ${CAELIX_VSOP87_TERMS})
if(NOT CMAKE_CROSSCOMPILING)
  target_link_libraries(caelix_tests PRIVATE caelix_vsop87_core)
  target_compile_definitions(caelix_tests PRIVATE
    CAELIX_ASTRONOMIA_DIR="${CAELIX_ASTRONOMIA_DIR}"
    CAELIX_VSOP87_CONVERT="$<TARGET_FILE:caelix_vsop87_convert>"
    CAELIX_VSOP87_INDEX="${CAELIX_VSOP87_INDEX}"
    CAELIX_VSOP87_TERMS="${CAELIX_VSOP87_TERMS}"
    CAELIX_TABLES_DIR="${CAELIX_TABLES_DIR}"
    CAELIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    CAELIX_CMAKE_COMMAND="${CMAKE_COMMAND}"
    CAELIX_NUTATION_SCRIPT="${CMAKE_SOURCE_DIR}/cmake/NutationTable.cmake")
endif()
add_dependencies(caelix_tests caelix_solar_data_inputs)
# The program finds its data files in its own folder too.
if(TARGET Caelix)
  set(_program_planets ${CMAKE_BINARY_DIR}/app/Planets)
  add_custom_command(OUTPUT ${_program_planets}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_PLANETS_FILE} ${_program_planets}
    DEPENDS ${CAELIX_PLANETS_FILE} caelix_planets_file
    COMMENT "Putting Planets next to Caelix.exe" VERBATIM)
  add_custom_target(caelix_program_data ALL DEPENDS ${_program_planets})
  # The start script's test runs from tools/test.sh, right after the program's own build.
endif()
# The start reads its data files from the data folder beside the program.
caelix_data_set(COPIES caelix_program_data_folder "Putting Planets.dat into the program's data folder"
  COPY_AS ${CAELIX_PLANETS_FILE} PROGRAM Data/Planets.dat COPY_DEPENDS ${CAELIX_PLANETS_FILE} caelix_planets_file)
# ---- end of solar-system data file ----------------------------------------------------------

# ---- Interesting-event files ------------------------------------------------------------
# The tools tree computes them from "Planets" with the program's own ephemerides; the win
# build takes the tools tree's files. The program reads them from its "Events" folder.
set(CAELIX_EVENTS_DIR ${CAELIX_DATA_DIR}/Events)
set(CAELIX_EVENT_FILES ${CAELIX_EVENTS_DIR}/Seasons.txt ${CAELIX_EVENTS_DIR}/Moon.txt
    ${CAELIX_EVENTS_DIR}/Eclipses.txt ${CAELIX_EVENTS_DIR}/Planets.txt)
caelix_data_set(TARGET caelix_event_files
  OUTPUT ${CAELIX_EVENT_FILES}
  BUILD COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:caelix_events_builder> --planets ${CAELIX_PLANETS_FILE} --output ${CAELIX_EVENTS_DIR}
  DEPENDS caelix_events_builder ${CAELIX_PLANETS_FILE} caelix_planets_file
  COMMENT "Computing the interesting-event files of 1900-2100 (about a minute)" USES_TERMINAL
  COPIES caelix_program_events "Putting the event files into the program's Events folder"
  COPY ${CAELIX_EVENT_FILES} MARKS Seasons.txt PROGRAM Events
  TEST_DATA)
target_compile_definitions(caelix_tests PRIVATE CAELIX_EVENTS_DIR="${CAELIX_EVENTS_DIR}")
# ---- end of interesting-event files ---------------------------------------------------------

# ---- Star catalogue -------------------------------------------------------------------------
# The tools tree fetches the star sources (pinned, checked, cached) and runs the builder to make
# "Stars.dat" with its region table and Hipparcos index; the win build takes the tools tree's
# files. The tests and the program find them next to their executables.
set(CAELIX_STAR_FILES ${CAELIX_DATA_DIR}/Stars.dat "${CAELIX_DATA_DIR}/Star Regions.tbl"
    "${CAELIX_DATA_DIR}/Hipparcos Index.tbl")
caelix_data_set(TARGET caelix_star_files
  FETCH star-sources "Fetching the star catalogue sources"
  OUTPUT ${CAELIX_STAR_FILES} ${CAELIX_DATA_DIR}/hipparcos-records.bin
  BUILD COMMAND caelix_stars_builder --sources ${CAELIX_DATA_DIR}/star-sources --catalogue ${CAELIX_DATA_DIR}/Stars.dat
          --regions "${CAELIX_DATA_DIR}/Star Regions.tbl" --index "${CAELIX_DATA_DIR}/Hipparcos Index.tbl"
          --records ${CAELIX_DATA_DIR}/hipparcos-records.bin
  DEPENDS caelix_stars_builder ${CAELIX_DATA_DIR}/star-sources.fetched
  COMMENT "Building the star catalogue Stars.dat (about a minute)" USES_TERMINAL
  FILES ${CAELIX_STAR_FILES}
  MADE_BY_HOST ${CAELIX_DATA_DIR}/Stars.dat
  COPIES caelix_test_stars "Putting the star catalogue next to caelix_tests" TESTS .
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_STAR_FILES} <place>
  MARKS Stars.dat "Star Regions.tbl" "Hipparcos Index.tbl" COPY_DEPENDS ${CAELIX_STAR_FILES})
if(NOT CMAKE_CROSSCOMPILING)
  target_compile_definitions(caelix_tests PRIVATE CAELIX_STAR_SOURCES="${CAELIX_DATA_DIR}/star-sources")
endif()
# The start scans the program's data folder for catalogues. The list of stars with planets
# ships empty.
caelix_data_set(COPIES caelix_program_stars "Putting the star catalogue into the program's data folder"
  PROGRAM Data COPY ${CAELIX_STAR_FILES}
  PROGRAM_ALSO COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_SOURCE_DIR}/data/Planet Hosts.txt"
    ${CMAKE_BINARY_DIR}/app/Data
  MARKS Stars.dat "Star Regions.tbl" "Hipparcos Index.tbl" "Planet Hosts.txt"
  COPY_DEPENDS ${CAELIX_STAR_FILES} caelix_star_files "${CMAKE_SOURCE_DIR}/data/Planet Hosts.txt")
# ---- end of star catalogue ------------------------------------------------------------------

# ---- Option set descriptions -----------------------------------------------------------------
# The options panel's rows unfold the text named after them from the data folder's
# "Descriptions" folder.
file(GLOB CAELIX_OPTION_DESCRIPTIONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/Descriptions/*.txt)
if(CAELIX_OPTION_DESCRIPTIONS)
  caelix_data_set(COPIES caelix_option_descriptions "Putting the option set descriptions into the program's data folder"
    COPY ${CAELIX_OPTION_DESCRIPTIONS} PROGRAM Data/Descriptions)
endif()

# ---- Shipped fonts ----------------------------------------------------------------------------
# The faces the layouts and the window frames ask for (Tahoma, Marlett), from Debian's
# fonts-wine, go into a "Fonts" folder beside the program and the tests; the program adds
# them for itself where the system lacks them.
set(CAELIX_WINE_FONTS /usr/share/wine/fonts)
if(EXISTS ${CAELIX_WINE_FONTS}/marlett.ttf AND CMAKE_CROSSCOMPILING)
  set(_font_files ${CAELIX_WINE_FONTS}/marlett.ttf ${CAELIX_WINE_FONTS}/tahoma.ttf ${CAELIX_WINE_FONTS}/tahomabd.ttf)
  set(_font_dirs ${_test_dir}/Fonts)
  if(TARGET Caelix)
    list(APPEND _font_dirs ${CMAKE_BINARY_DIR}/app/Fonts)
  endif()
  set(_font_outputs)
  foreach(_dir ${_font_dirs})
    add_custom_command(OUTPUT ${_dir}/marlett.ttf
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_font_files} ${_dir}
      DEPENDS ${_font_files}
      COMMENT "Putting the shipped fonts into ${_dir}" VERBATIM)
    list(APPEND _font_outputs ${_dir}/marlett.ttf)
  endforeach()
  add_custom_target(caelix_shipped_fonts ALL DEPENDS ${_font_outputs})
  add_dependencies(caelix_test_data caelix_shipped_fonts)
  if(TARGET caelix_program_data)
    add_dependencies(caelix_program_data caelix_shipped_fonts)
  endif()
elseif(CMAKE_CROSSCOMPILING)
  message(WARNING "fonts-wine is not installed: the program ships no fonts")
endif()

# ---- Figure sets ------------------------------------------------------------------------------
# The tools tree writes the figure-set files from the western sky culture's line files and the
# built catalogue's records; the win build takes the tools tree's. The program and the tests
# read them from the "Figures" folder of their data folder.
set(_figure_names "Stick Figures.txt" "Zodiac.txt" "Rey Figures.txt" "Asterisms.txt")
set(CAELIX_FIGURE_SETS ${CAELIX_DATA_DIR}/figures)
list(TRANSFORM _figure_names PREPEND "${CAELIX_FIGURE_SETS}/" OUTPUT_VARIABLE _figure_files)
caelix_data_set(TARGET caelix_figure_set_files
  OUTPUT ${_figure_files}
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_FIGURE_SETS}
    COMMAND caelix_figure_sets --records ${CAELIX_DATA_DIR}/hipparcos-records.bin
            --sources ${CAELIX_DATA_DIR}/constellation-sources --out ${CAELIX_FIGURE_SETS}
  DEPENDS caelix_figure_sets ${CAELIX_DATA_DIR}/hipparcos-records.bin ${CAELIX_DATA_DIR}/constellation-sources.fetched
  COMMENT "Writing the figure-set files"
  AFTER caelix_star_files caelix_constellation_resources
  MADE_BY_HOST "${CAELIX_FIGURE_SETS}/Stick Figures.txt"
  COPIES caelix_figure_sets_copied "Putting the figure sets into the Figures folders"
  COPY ${_figure_files} MARKS "Stick Figures.txt" TESTS Figures PROGRAM Data/Figures)

# ---- Constellation artwork ---------------------------------------------------------------------
# The tools tree places the western sky culture's pictures by their anchor stars and writes the
# artwork file; the win build takes the tools tree's. The data folder holds the file, its
# "Artwork" folder the pictures under their constellations' Latin names.
set(CAELIX_ARTWORK ${CAELIX_DATA_DIR}/artwork)
caelix_data_set(TARGET caelix_artwork_files
  OUTPUT "${CAELIX_ARTWORK}/Constellation Verrow.dat" ${CAELIX_ARTWORK}/pictures.stamp
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_ARTWORK}/Artwork
    COMMAND caelix_artwork --records ${CAELIX_DATA_DIR}/hipparcos-records.bin
            --sources ${CAELIX_DATA_DIR}/constellation-sources --out-file "${CAELIX_ARTWORK}/Constellation Verrow.dat"
            --out-pictures ${CAELIX_ARTWORK}/Artwork
    COMMAND ${CMAKE_COMMAND} -E touch ${CAELIX_ARTWORK}/pictures.stamp
  DEPENDS caelix_artwork ${CAELIX_DATA_DIR}/hipparcos-records.bin ${CAELIX_DATA_DIR}/constellation-sources.fetched
  COMMENT "Writing the constellation artwork"
  FILES "${CAELIX_ARTWORK}/Constellation Verrow.dat"
  AFTER caelix_star_files caelix_constellation_resources
  MADE_BY_HOST "${CAELIX_ARTWORK}/Constellation Verrow.dat"
  COPIES caelix_artwork_copied "Putting the constellation artwork into the data folders" TESTS . PROGRAM Data
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CAELIX_ARTWORK}/Constellation Verrow.dat" <place>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_ARTWORK}/Artwork <place>/Artwork
  MARKS "Constellation Verrow.dat" COPY_DEPENDS "${CAELIX_ARTWORK}/Constellation Verrow.dat")

# ---- The Earth's places file ----------------------------------------------------------------
# The tools tree fetches city-timezones and iso-codes (pinned and checked) and runs the places
# builder over them; the win build takes the tools tree's file. The program and the tests
# find it in the "Places" folder of their data folder.
set(CAELIX_PLACES_SOURCES ${CAELIX_DATA_DIR}/places-sources)
set(CAELIX_EARTH_PLACES ${CAELIX_DATA_DIR}/EarthLocations.txt)
caelix_data_set(
  FETCH places-sources "Fetching city-timezones 1.3.4 and iso-codes 4.15.0-1"
  OUTPUT ${CAELIX_EARTH_PLACES}
  BUILD COMMAND caelix_places_builder --cities ${CAELIX_PLACES_SOURCES}/cityMap.json
          --countries ${CAELIX_PLACES_SOURCES}/iso_3166-1.json --provinces ${CAELIX_PLACES_SOURCES}/iso_3166-2.json
          --output ${CAELIX_EARTH_PLACES}
  DEPENDS caelix_places_builder ${CAELIX_DATA_DIR}/places-sources.fetched
  COMMENT "Building the Earth's places file EarthLocations.txt"
  MADE_BY_HOST ${CAELIX_EARTH_PLACES}
  COPIES caelix_earth_places "Putting EarthLocations.txt into the Places folders"
  COPY_AS ${CAELIX_EARTH_PLACES} TESTS Places/EarthLocations.txt PROGRAM Data/Places/EarthLocations.txt
  TESTS_LINK caelix_places_core
  # Only the test of the real file needs to know where the sources and the tool are.
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/places_builder_tool_test.cpp
  TEST_DEFINES "CAELIX_PLACES_SOURCES=\"${CAELIX_PLACES_SOURCES}\""
               "CAELIX_PLACES_BUILDER=\"$<TARGET_FILE:caelix_places_builder>\"")

# ---- The places of the other bodies ----------------------------------------------------------
# The tools tree fetches the IAU feature table from stellarium-data (pinned and checked) and
# writes one places file per body; the win build takes the tools tree's files.
set(CAELIX_BODY_PLACES ${CAELIX_DATA_DIR}/body-places)
caelix_data_set(
  FETCH nomenclature-source "Fetching the IAU feature table (stellarium-data 0.22.2-1)"
  OUTPUT ${CAELIX_BODY_PLACES}/MarsLocations.txt
  BUILD COMMAND caelix_nomenclature_places --table ${CAELIX_DATA_DIR}/nomenclature-source/nomenclature.txt
          --output ${CAELIX_BODY_PLACES}
  DEPENDS caelix_nomenclature_places ${CAELIX_DATA_DIR}/nomenclature-source.fetched
  COMMENT "Building the places files of the other bodies"
  MADE_BY_HOST ${CAELIX_BODY_PLACES}/MarsLocations.txt
  COPIES caelix_body_places "Putting the other bodies' places files into the Places folders"
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_BODY_PLACES} <place>
  MARKS MarsLocations.txt COPY_DEPENDS ${CAELIX_BODY_PLACES}/MarsLocations.txt TESTS Places PROGRAM Data/Places
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/nomenclature_places_test.cpp
  TEST_DEFINES "CAELIX_NOMENCLATURE_TABLE=\"${CAELIX_DATA_DIR}/nomenclature-source/nomenclature.txt\"")

# ---- The element files of comets, asteroids and Earth satellites -----------------------------
# The tools tree fetches kstars-data and gpredict (pinned and checked) and converts their
# tables; the win build takes the tools tree's files. The program's data folder and the tests'
# folder hold them under the names the planet handler recognises.
set(_element_names Comets.txt Asteroids.txt Satellites.txt)
set(CAELIX_ELEMENT_SOURCES ${CAELIX_DATA_DIR}/element-sources)
set(CAELIX_ELEMENT_DIR ${CAELIX_DATA_DIR}/elements)
list(TRANSFORM _element_names PREPEND ${CAELIX_ELEMENT_DIR}/ OUTPUT_VARIABLE CAELIX_ELEMENT_FILES)
caelix_data_set(
  FETCH element-sources "Fetching kstars-data 3.6.2-2 and gpredict 2.3-72"
  OUTPUT ${CAELIX_ELEMENT_FILES}
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_ELEMENT_DIR}
    COMMAND caelix_elements_builder --comets ${CAELIX_ELEMENT_SOURCES}/comets.dat
            --asteroids ${CAELIX_ELEMENT_SOURCES}/asteroids.dat --satellites ${CAELIX_ELEMENT_SOURCES}/satellites.dat
            --visual ${CAELIX_ELEMENT_SOURCES}/visual.cat --out ${CAELIX_ELEMENT_DIR}
  DEPENDS caelix_elements_builder ${CAELIX_DATA_DIR}/element-sources.fetched
  COMMENT "Building the element files of comets, asteroids and satellites"
  MADE_BY_HOST ${CAELIX_ELEMENT_DIR}/Comets.txt
  COPIES caelix_element_files "Putting the element files into the data folders"
  COPY ${CAELIX_ELEMENT_FILES} TESTS elements PROGRAM Data
  TESTS_LINK caelix_elements_core
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/elements_builder_tool_test.cpp
  TEST_DEFINES "CAELIX_ELEMENT_SOURCES=\"${CAELIX_ELEMENT_SOURCES}\""
               "CAELIX_ELEMENTS_BUILDER=\"$<TARGET_FILE:caelix_elements_builder>\"")

# ---- The constellation resources (made with the resource file, resources/CMakeLists.txt) ----
# The test of the builder reads the fetched sources of the tools tree.
if(NOT CMAKE_CROSSCOMPILING)
  target_link_libraries(caelix_tests PRIVATE caelix_constellations_core caelix_figure_sets_core caelix_artwork_core)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/tools/posix/constellation_builder_tool_test.cpp
    DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTIES COMPILE_DEFINITIONS
    "CAELIX_CONSTELLATION_SOURCES=\"${CAELIX_DATA_DIR}/constellation-sources\"")
endif()

# ---- The theme's texture pictures -------------------------------------------------------------
# The tools tree draws them under the names of the texture-name list; the win build puts the
# tools tree's pictures into the "Textures" folder of the program's data folder.
set(_texture_names ${CMAKE_SOURCE_DIR}/resources/strings/10174-texture-names.txt)
set(CAELIX_THEME_TEXTURES ${CAELIX_DATA_DIR}/Textures)
caelix_data_set(TARGET caelix_theme_texture_files HOST_ONLY_TARGET
  OUTPUT ${CAELIX_THEME_TEXTURES}.made
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_THEME_TEXTURES}
    COMMAND caelix_theme_textures --names ${_texture_names} --out ${CAELIX_THEME_TEXTURES}
    COMMAND ${CMAKE_COMMAND} -E touch ${CAELIX_THEME_TEXTURES}.made
  DEPENDS caelix_theme_textures ${_texture_names}
  COMMENT "Drawing the theme's texture pictures"
  COPIES caelix_program_textures "Putting the theme's texture pictures into the program's data folder"
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_THEME_TEXTURES} <place>/Textures
  STAMP Textures.copied COPY_DEPENDS ${CAELIX_THEME_TEXTURES}.made PROGRAM Data)

# ---- The bodies' surface maps and the flare pictures ---------------------------------------
# The tools tree fetches the pictures (pinned and checked) and cuts each map into its
# resolution levels; the win build takes the tools tree's folders. The program's data folder
# and the tests' folder hold them as "Maps" and "Flares".
caelix_data_set(
  FETCH surface-sources "Fetching the surface and flare pictures (stellarium-data, openuniverse-common)"
  OUTPUT ${CAELIX_DATA_DIR}/surfaces.made
  BUILD COMMAND caelix_surface_maps --sources ${CAELIX_DATA_DIR}/surface-sources
            --maps ${CAELIX_DATA_DIR}/Maps --flares ${CAELIX_DATA_DIR}/Flares
    COMMAND caelix_moon_phases --map ${CAELIX_DATA_DIR}/surface-sources/moon_4k.jpg
            --out ${CAELIX_DATA_DIR}/MoonPhases
    COMMAND ${CMAKE_COMMAND} -E touch ${CAELIX_DATA_DIR}/surfaces.made
  DEPENDS caelix_surface_maps caelix_moon_phases ${CAELIX_DATA_DIR}/surface-sources.fetched
  COMMENT "Cutting the bodies' surface maps into levels and tiles"
  MADE_BY_HOST ${CAELIX_DATA_DIR}/surfaces.made
  TESTS_LINK caelix_surface_pictures_core
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/body_pictures_test.cpp
  TEST_DEFINES "CAELIX_SURFACE_SOURCES=\"${CAELIX_DATA_DIR}/surface-sources\"")
# The win tree copies again whenever the tools tree cuts the pictures anew.
if(NOT CAELIX_HOST_TOOLS OR EXISTS ${CAELIX_DATA_DIR}/surfaces.made)
  set(_surface_depends ${CAELIX_DATA_DIR}/surfaces.made)
else()
  set(_surface_depends)
endif()
# Three folders a data folder, each copy stamped inside its Maps folder.
caelix_data_set(COPIES caelix_surface_files "Putting the surface maps and flare pictures into the data folders"
  TESTS . PROGRAM Data
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_DATA_DIR}/Maps <place>/Maps
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_DATA_DIR}/Flares <place>/Flares
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_DATA_DIR}/MoonPhases <place>/MoonPhases
    COMMAND ${CMAKE_COMMAND} -E touch <place>/Maps.copied
  MARKS Maps.copied COPY_DEPENDS ${_surface_depends})

# ---- The star sprite ----------------------------------------------------------------------------
# The tools tree draws "StarImageFULL.pct"; the tests and the program find it in their data
# folders (the program's OpenGL stars are sprites of it).
set(CAELIX_STAR_SPRITE ${CAELIX_DATA_DIR}/StarImageFULL.pct)
caelix_data_set(TARGET caelix_star_sprite_file
  OUTPUT ${CAELIX_STAR_SPRITE}
  BUILD COMMAND caelix_star_sprite --out ${CAELIX_STAR_SPRITE}
  DEPENDS caelix_star_sprite
  COMMENT "Drawing the star sprite StarImageFULL.pct"
  MADE_BY_HOST ${CAELIX_STAR_SPRITE}
  COPIES caelix_star_sprite_copies "Putting StarImageFULL.pct into the data folders"
  COPY_AS ${CAELIX_STAR_SPRITE} TESTS StarImageFULL.pct PROGRAM Data/StarImageFULL.pct)

# ---- The sound set --------------------------------------------------------------------------
# The resource file of the recorded sound set that ships (resources/CMakeLists.txt); the start
# lists the Sound Sets folder of the data folder in the sound-set menu.
caelix_data_set(COPIES caelix_sound_set_copies "Putting the sound set into the data folders"
  COPY_AS ${CAELIX_SOUND_SET_FILE} TESTS "Sound Sets/Borealis.sss" PROGRAM "Data/Sound Sets/Borealis.sss"
  COPY_DEPENDS ${CAELIX_SOUND_SET_FILE} caelix_sound_set_file)

# ---- The user's guide beside the program (Help > User's Guide) ----
# The feature list by task, with the keys and menus that do it, as rich text for the system's
# word processor.
caelix_data_set(COPIES caelix_users_guide "Writing the user's guide beside the program"
  PROGRAM . MARKS "User's Guide.rtf"
  EACH_PLACE COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/users_guide_rtf.py
    ${CMAKE_SOURCE_DIR}/docs/features.md "<place>/User's Guide.rtf"
  COPY_DEPENDS ${CMAKE_SOURCE_DIR}/docs/features.md ${CMAKE_SOURCE_DIR}/tools/users_guide_rtf.py)

# ---- Pictures of the project's own, copied as they are ----
# The stamp logo of captured pictures and movies.
caelix_data_set(COPIES caelix_stamp_logo "Putting the stamp logo into the data folder"
  COPY_AS ${CMAKE_SOURCE_DIR}/data/stamp-logo.png PROGRAM "Data/Factory Settings/Stamp Logo.png")
# The spaceship's instrument pictures, beside the edition's files.
file(GLOB _ship_pictures ${CMAKE_SOURCE_DIR}/data/spaceship/*.png)
caelix_data_set(COPIES caelix_ship_pictures "Putting the spaceship's pictures into the data folder"
  COPY ${_ship_pictures} PROGRAM Data/Editions)
# The planet-host mark picture of OpenGL frames.
caelix_data_set(COPIES caelix_host_mark_picture "Putting the planet-host mark picture into the data folders"
  COPY_AS ${CMAKE_SOURCE_DIR}/data/planet-host-mark.png
  TESTS planet-host-mark.png PROGRAM "Data/Editions/Planet Host Mark.png")

# ---- The NGC/IC objects as a custom catalogue source, for the converter's tests ----
# Only the tests read it: the tools tree writes it when the host tree is built, not with the
# program's data.
set(CAELIX_NGC_SOURCE ${CAELIX_DATA_DIR}/ngc-ic-custom.txt)
caelix_data_set(TARGET caelix_ngc_custom_source HOST_ONLY_TARGET
  OUTPUT ${CAELIX_NGC_SOURCE}
  BUILD COMMAND bash ${CMAKE_SOURCE_DIR}/tools/data/make_ngc_custom_source.sh ${CAELIX_NGC_SOURCE}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/data/make_ngc_custom_source.sh
  COMMENT "Writing the NGC/IC objects of kstars-data 3.6.2-2 as a custom catalogue source"
  TESTS_ONLY
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/stars/posix/ngc_conversion_test.cpp
  TEST_DEFINES "CAELIX_NGC_SOURCE=\"${CAELIX_NGC_SOURCE}\"")

# ---- The NGC/IC catalogue: a custom catalogue of its own, with a fixed layer kind ----
# The tools tree writes the catalogue's source from kstars-data and converts it with the
# program's converter; the win build takes the tools tree's file. The program and the tests
# find it in their data folders, where the start-up scan makes it a layer.
set(CAELIX_NGC_CATALOGUE "${CAELIX_DATA_DIR}/NGC and IC Objects.dat")
set(CAELIX_NGC_LAYER_KIND 8224)
if(NOT CAELIX_HOST_TOOLS)
  add_custom_command(OUTPUT ${CAELIX_DATA_DIR}/ngc-ic-catalogue.txt
    COMMAND bash ${CMAKE_SOURCE_DIR}/tools/data/make_ngc_custom_source.sh ${CAELIX_DATA_DIR}/ngc-ic-catalogue.txt catalogue
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/data/make_ngc_custom_source.sh
    COMMENT "Writing the NGC/IC catalogue's source from kstars-data 3.6.2-2" VERBATIM)
endif()
caelix_data_set(TARGET caelix_ngc_catalogue
  OUTPUT ${CAELIX_NGC_CATALOGUE}
  BUILD COMMAND caelix_custom_builder --source ${CAELIX_DATA_DIR}/ngc-ic-catalogue.txt --output ${CAELIX_NGC_CATALOGUE}
          --resources ${CAELIX_RESOURCE_FILE} --kind ${CAELIX_NGC_LAYER_KIND}
  DEPENDS caelix_custom_builder ${CAELIX_DATA_DIR}/ngc-ic-catalogue.txt ${CAELIX_RESOURCE_FILE}
  COMMENT "Building the NGC/IC catalogue"
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/layers/custom/posix/ngc_catalogue_test.cpp
  TEST_DEFINES "CAELIX_NGC_CATALOGUE_SOURCE=\"${CAELIX_DATA_DIR}/ngc-ic-catalogue.txt\""
  MADE_BY_HOST ${CAELIX_NGC_CATALOGUE}
  COPIES caelix_ngc_catalogue_copies "Putting the NGC/IC catalogue into the data folders"
  COPY_AS ${CAELIX_NGC_CATALOGUE} TESTS "NGC and IC Objects.dat" PROGRAM "Data/NGC and IC Objects.dat")

# ---- The three-dimensional galaxy catalogue ------------------------------------------------
# The tools tree fetches the deep-sky catalogue of stellarium-data (pinned and checked) and
# converts its galaxies into the fixed-column catalogue with its names file; the tests read
# the tools tree's files.
set(CAELIX_GALAXY_DIR ${CAELIX_DATA_DIR}/galaxies)
if(NOT CAELIX_HOST_TOOLS)
  add_custom_command(OUTPUT ${CAELIX_GALAXY_DIR}/Galaxies_3D/Galaxies_3D_Galaxies.txt
    COMMAND caelix_galaxy_textures --sources ${CAELIX_DATA_DIR}/galaxy-sources --resources ${CAELIX_RESOURCE_FILE}
            --name Galaxies_3D --output ${CAELIX_GALAXY_DIR}
    DEPENDS caelix_galaxy_textures ${CAELIX_DATA_DIR}/galaxy-sources.fetched ${CAELIX_RESOURCE_FILE}
    COMMENT "Making the galaxy textures" VERBATIM)
endif()
caelix_data_set(TARGET caelix_galaxy_catalogue HOST_ONLY_TARGET
  FETCH galaxy-sources "Fetching the galaxy sources (stellarium-data 0.22.2-1)"
  OUTPUT ${CAELIX_GALAXY_DIR}/Galaxies_3D.txt ${CAELIX_GALAXY_DIR}/Galaxies_3D_Names.txt
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_GALAXY_DIR}
    COMMAND caelix_galaxies_builder --catalogue ${CAELIX_DATA_DIR}/galaxy-sources/catalog.bin
            --names ${CAELIX_DATA_DIR}/galaxy-sources/names.dat --resources ${CAELIX_RESOURCE_FILE}
            --output ${CAELIX_GALAXY_DIR}
  DEPENDS caelix_galaxies_builder ${CAELIX_DATA_DIR}/galaxy-sources.fetched ${CAELIX_RESOURCE_FILE}
  COMMENT "Building the three-dimensional galaxy catalogue"
  FILES ${CAELIX_GALAXY_DIR}/Galaxies_3D.txt ${CAELIX_GALAXY_DIR}/Galaxies_3D/Galaxies_3D_Galaxies.txt
  MADE_BY_HOST ${CAELIX_GALAXY_DIR}/Galaxies_3D.txt
  # The program's data folder holds the catalogue; the tests' copy sits in a folder of its own
  # so that their scans of the tests' folder do not load it. The galaxy textures and their
  # parameter file go with the program only.
  COPIES caelix_galaxy_copies "Putting the galaxy catalogue into the data folders" TESTS galaxies PROGRAM Data
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E make_directory <place>
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_GALAXY_DIR}/Galaxies_3D.txt
            ${CAELIX_GALAXY_DIR}/Galaxies_3D_Names.txt <place>/
  PROGRAM_ALSO COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_GALAXY_DIR}/Galaxies_3D
       ${CMAKE_BINARY_DIR}/app/Data/Galaxies_3D
  MARKS Galaxies_3D.txt COPY_DEPENDS ${CAELIX_GALAXY_DIR}/Galaxies_3D.txt
  PROGRAM_DEPENDS ${CAELIX_GALAXY_DIR}/Galaxies_3D/Galaxies_3D_Galaxies.txt
  TEST_DATA TESTS_LINK caelix_galaxies_core caelix_galaxy_textures_core
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/galaxy_sources_test.cpp
  TEST_DEFINES "CAELIX_GALAXY_SOURCES=\"${CAELIX_DATA_DIR}/galaxy-sources\""
               "CAELIX_GALAXY_CATALOGUE=\"${CAELIX_GALAXY_DIR}\"")
if(NOT CMAKE_CROSSCOMPILING)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/tools/posix/galaxy_textures_test.cpp
    DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTIES COMPILE_DEFINITIONS
    "CAELIX_GALAXY_SOURCES=\"${CAELIX_DATA_DIR}/galaxy-sources\"")
endif()

# ---- The Messier picture list -------------------------------------------------------------------
# The tools tree fetches the deep-sky photographs of stellarium-data and the OpenNGC rows of
# kstars-data (pinned and checked) and builds the Messier image list with its pictures; the
# program's data folder gets a copy.
set(CAELIX_MESSIER_DIR ${CAELIX_DATA_DIR}/messier)
set(CAELIX_MESSIER_SOURCES ${CAELIX_DATA_DIR}/messier-sources)
caelix_data_set(TARGET caelix_messier_list HOST_ONLY_TARGET
  FETCH messier-sources "Fetching the Messier picture sources (stellarium-data 0.22.2-1, kstars-data 3.6.2-2)"
  OUTPUT ${CAELIX_MESSIER_DIR}/Messier.dat
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_MESSIER_DIR}
    COMMAND caelix_messier_builder --photographs ${CAELIX_MESSIER_SOURCES}/textures.json
            --pictures ${CAELIX_MESSIER_SOURCES}/pictures --catalogue ${CAELIX_MESSIER_SOURCES}/messier.tsv
            --deep-sky ${CAELIX_MESSIER_SOURCES}/catalog.bin --resources ${CAELIX_RESOURCE_FILE}
            --output ${CAELIX_MESSIER_DIR}
  DEPENDS caelix_messier_builder ${CAELIX_DATA_DIR}/messier-sources.fetched ${CAELIX_RESOURCE_FILE}
  COMMENT "Building the Messier picture list"
  # The window tests read a copy in a folder of its own, out of the way of the folder scans
  # other tests run over the test folder.
  COPIES caelix_messier_test_copy "Putting the Messier picture list beside the tests" TESTS messier
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_MESSIER_DIR} <place>
  MARKS Messier.dat COPY_DEPENDS ${CAELIX_MESSIER_DIR}/Messier.dat
  TEST_DATA TESTS_LINK caelix_messier_core
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/messier_list_test.cpp
               ${CMAKE_SOURCE_DIR}/tests/app/media/messier_table_test.cpp
  TEST_DEFINES "CAELIX_MESSIER_SOURCES=\"${CAELIX_MESSIER_SOURCES}\"" "CAELIX_MESSIER_LIST=\"${CAELIX_MESSIER_DIR}\"")
caelix_data_set(COPIES caelix_messier_copy "Putting the Messier picture list into the program's data folder"
  PROGRAM Data
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E make_directory <place>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_MESSIER_DIR} <place>
  MARKS Messier.dat COPY_DEPENDS ${CAELIX_MESSIER_DIR}/Messier.dat)

# ---- The planner's candidate lists ----------------------------------------------------------------
# The tools tree names the bright stars of the built catalogue, the Messier list's objects and
# the bright asteroids of the element file in the layers' object-list files; the win build takes
# the tools tree's. The program reads them from the "Object Lists" folder of its data folder;
# the window tests copy theirs from a folder of its own.
set(CAELIX_OBJECT_LISTS_DIR "${CAELIX_DATA_DIR}/Object Lists")
set(_object_list_names "Stars List.txt" "Messier List.txt" "Solar System List.txt")
list(TRANSFORM _object_list_names PREPEND "${CAELIX_OBJECT_LISTS_DIR}/" OUTPUT_VARIABLE CAELIX_OBJECT_LIST_FILES)
caelix_data_set(TARGET caelix_object_lists
  OUTPUT ${CAELIX_OBJECT_LIST_FILES}
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_OBJECT_LISTS_DIR}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:caelix_object_lists_builder> --stars ${CAELIX_DATA_DIR}/Stars.dat
            --messier ${CAELIX_MESSIER_DIR}/Messier.dat --asteroids ${CAELIX_ELEMENT_DIR}/Asteroids.txt
            --resources ${CAELIX_RESOURCE_FILE} --output ${CAELIX_OBJECT_LISTS_DIR}
  DEPENDS caelix_object_lists_builder ${CAELIX_DATA_DIR}/Stars.dat caelix_star_files
          ${CAELIX_MESSIER_DIR}/Messier.dat caelix_messier_list ${CAELIX_ELEMENT_DIR}/Asteroids.txt
          ${CAELIX_RESOURCE_FILE}
  COMMENT "Writing the planner's candidate lists"
  COPIES caelix_object_list_copies "Putting the planner's candidate lists into the data folders"
  COPY ${CAELIX_OBJECT_LIST_FILES} MARKS "Stars List.txt"
  TESTS "objectlists/Object Lists" PROGRAM "Data/Object Lists"
  TESTS_LINK caelix_object_lists_core
  TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/posix/object_lists_tool_test.cpp
  TEST_DEFINES "CAELIX_MESSIER_LIST=\"${CAELIX_MESSIER_DIR}\"" "CAELIX_OBJECT_LISTS_DIR=\"${CAELIX_OBJECT_LISTS_DIR}\"")
# The planner report's fixtures go beside the tests of both trees, so that the window tests' run
# compares the report under wine too.
set(_report_fixtures ${CMAKE_SOURCE_DIR}/data/planner-report-plain.txt ${CMAKE_SOURCE_DIR}/data/planner-report-tabs.txt)
add_custom_command(OUTPUT ${_test_dir}/planner/planner-report-plain.txt ${_test_dir}/planner/planner-report-tabs.txt
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_test_dir}/planner
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_report_fixtures} ${_test_dir}/planner
  DEPENDS ${_report_fixtures}
  COMMENT "Putting the planner report's fixtures beside the tests" VERBATIM)
add_custom_target(caelix_report_fixtures ${CAELIX_TEST_DATA_ALL} DEPENDS ${_test_dir}/planner/planner-report-plain.txt)
add_dependencies(caelix_test_data caelix_report_fixtures)
# The QuickTime movie the movie tests and the tour read (tools/data/make_test_movie.sh made it),
# in a folder of its own: one named like the data folder's movie folder would list it in every test's Movies panel.
add_custom_command(OUTPUT ${_test_dir}/test-movies/colour-bars.mov
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_test_dir}/test-movies
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/data/colour-bars.mov ${_test_dir}/test-movies
  DEPENDS ${CMAKE_SOURCE_DIR}/data/colour-bars.mov
  COMMENT "Putting the test movie beside the tests" VERBATIM)
add_custom_target(caelix_movie_fixture ${CAELIX_TEST_DATA_ALL} DEPENDS ${_test_dir}/test-movies/colour-bars.mov)
add_dependencies(caelix_test_data caelix_movie_fixture)

# ---- The shipped sceneries ----------------------------------------------------------------------
# The tools tree fetches Geneva's skyline (stellarium-data, pinned and checked) and writes the
# default scenery (far horizon only) and "Geneva" (one profile at 2 km); the win build takes the
# tools tree's files. The tests and the program find them in the "Scenery" folder of their data
# folders.
set(CAELIX_SCENERY_DIR ${CAELIX_DATA_DIR}/Scenery)
set(CAELIX_SCENERY_FILES "${CAELIX_SCENERY_DIR}/Default Scenery.txt" ${CAELIX_SCENERY_DIR}/Geneva.txt)
caelix_data_set(TARGET caelix_scenery_files
  FETCH scenery-sources "Fetching the horizon sources"
  OUTPUT ${CAELIX_SCENERY_FILES}
  BUILD COMMAND ${CMAKE_COMMAND} -E make_directory ${CAELIX_SCENERY_DIR}
    COMMAND caelix_scenery_builder --out "${CAELIX_SCENERY_DIR}/Default Scenery.txt"
    COMMAND caelix_scenery_builder --out ${CAELIX_SCENERY_DIR}/Geneva.txt
            --skyline ${CAELIX_DATA_DIR}/scenery-sources/horizon_Geneve.txt --distance 2000
  DEPENDS caelix_scenery_builder ${CAELIX_DATA_DIR}/scenery-sources.fetched
  COMMENT "Writing the shipped sceneries"
  MADE_BY_HOST ${CAELIX_SCENERY_DIR}/Geneva.txt
  # The program's folder also gets the default scenery among its factory settings.
  COPIES caelix_scenery_copies "Putting the sceneries into the data folders" TESTS . PROGRAM Data
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_SCENERY_DIR} <place>/Scenery
  PROGRAM_ALSO COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/app/Data/Factory Settings"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CAELIX_SCENERY_DIR}/Default Scenery.txt"
       "${CMAKE_BINARY_DIR}/app/Data/Factory Settings/"
  STAMP Scenery.copied COPY_DEPENDS ${CAELIX_SCENERY_FILES})
target_compile_definitions(caelix_tests PRIVATE CAELIX_SCENERY_SOURCES="${CAELIX_DATA_DIR}/scenery-sources")

# ---- The ground panoramas ------------------------------------------------------------------------
# The tools tree turns the landscapes of the horizon sources (spherical, multi-side and fisheye)
# into panorama descriptions with their pictures; the win build takes the tools tree's folder.
# The program and the tests find them in the "Panoramas" folder beside them; the descriptions
# are numbered in this list's order, so Grossmugl sorts first (the Earth's).
set(CAELIX_PANORAMA_DIR ${CAELIX_DATA_DIR}/Panoramas)
set(CAELIX_LANDSCAPES grossmugl moon mars jupiter saturn uranus neptune sun garching guereins hurricane ocean trees)
set(CAELIX_PANORAMA_STAMP ${CAELIX_DATA_DIR}/Panoramas.built)
set(_panorama_commands)
set(_panorama_order 10)
foreach(_landscape ${CAELIX_LANDSCAPES})
  list(APPEND _panorama_commands COMMAND caelix_panorama_builder
       --ini ${CAELIX_DATA_DIR}/scenery-sources/landscapes/${_landscape}/landscape.ini --out-folder ${CAELIX_PANORAMA_DIR}
       --order ${_panorama_order})
  math(EXPR _panorama_order "${_panorama_order} + 1")
endforeach()
caelix_data_set(TARGET caelix_panorama_files
  OUTPUT ${CAELIX_PANORAMA_STAMP}
  BUILD COMMAND ${CMAKE_COMMAND} -E rm -rf ${CAELIX_PANORAMA_DIR}
    ${_panorama_commands}
    COMMAND ${CMAKE_COMMAND} -E touch ${CAELIX_PANORAMA_STAMP}
  DEPENDS caelix_panorama_builder ${CAELIX_DATA_DIR}/scenery-sources.fetched
  COMMENT "Writing the ground panoramas"
  MADE_BY_HOST ${CAELIX_PANORAMA_STAMP}
  COPIES caelix_panorama_copies "Putting the ground panoramas beside the program and the tests"
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_PANORAMA_DIR} <place>/Panoramas
  STAMP Panoramas.copied COPY_DEPENDS ${CAELIX_PANORAMA_STAMP} TESTS . PROGRAM .
  TESTS_LINK caelix_panorama_core)

# ---- The Milky Way layer ------------------------------------------------------------------------
# Its layer description goes into the data folders, its panorama folder (description and the
# picture the tools tree fetched with the horizon sources) beside the program and the tests.
set(CAELIX_MILKY_WAY_PICTURE ${CAELIX_DATA_DIR}/scenery-sources/milkyway.png)
set(_milky_way_texts "${CMAKE_SOURCE_DIR}/data/milky-way/Milky Way.txt" "${CMAKE_SOURCE_DIR}/data/milky-way/Milky Way Layer.txt")
caelix_data_set(COPIES caelix_milky_way_copies "Putting the Milky Way layer beside the program and the tests"
  TESTS . PROGRAM .
  EACH_PLACE COMMAND ${CMAKE_COMMAND} -E make_directory "<place>/Milky Way"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CAELIX_MILKY_WAY_PICTURE} ${_milky_way_texts} "<place>/Milky Way/"
  # The tests' own data folder stays without the layer: their scans must not grow one.
  PROGRAM_ALSO COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "${CMAKE_SOURCE_DIR}/data/milky-way/Milky Way Layer.txt" ${CMAKE_BINARY_DIR}/app/Data/
  STAMP MilkyWay.copied COPY_DEPENDS ${CAELIX_SCENERY_FILES} caelix_scenery_files ${_milky_way_texts})

# ---- The common-name index ------------------------------------------------------------------
# The tools tree fetches d3-celestial's name lists (pinned, checked, cached) and runs the names
# builder over them with the resource file's prefix and delimiter; the win build takes the tools
# tree's file. The tests and the program find it in a "Names" folder of their data folders: the
# start takes every file of the data folder itself for a catalogue.
set(CAELIX_NAMES_FILE "${CAELIX_DATA_DIR}/Common Names EN.txt")
caelix_data_set(TARGET caelix_names_file
  FETCH name-sources "Fetching the common-name sources"
  OUTPUT ${CAELIX_NAMES_FILE}
  BUILD COMMAND caelix_names_builder --stars ${CAELIX_DATA_DIR}/name-sources/starnames.json
          --deep-sky ${CAELIX_DATA_DIR}/name-sources/dsonames.json --resources ${CAELIX_RESOURCE_FILE}
          --output ${CAELIX_NAMES_FILE}
  DEPENDS caelix_names_builder ${CAELIX_DATA_DIR}/name-sources.fetched ${CAELIX_RESOURCE_FILE}
  COMMENT "Building the common-name index"
  MADE_BY_HOST ${CAELIX_NAMES_FILE}
  COPIES caelix_names_copies "Putting the common-name index into the data folders"
  COPY ${CAELIX_NAMES_FILE} TESTS Names PROGRAM Data/Names
  TESTS_LINK caelix_names_core)

# The option sets' golden test keeps its expected output in the source tree.
if(TARGET caelix_tests)
  target_compile_definitions(caelix_tests PRIVATE CAELIX_OPTION_GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/app/option_golden")
endif()

# ---- The shipped view-option files: the White Sky print options and the Go folder's samples ----
# The tools tree writes them with the program's own option writers from the recipe in
# tools/viewfiles; the win build puts the tools tree's files into the program's data folder.
set(CAELIX_VIEW_FILES_DIR ${CAELIX_DATA_DIR}/view-files)
set(_view_files_stamp ${CAELIX_VIEW_FILES_DIR}/view-files.written)
if(NOT CAELIX_HOST_TOOLS)
  set(_view_recipe ${CMAKE_SOURCE_DIR}/tools/viewfiles/shipped_views.txt)
  add_custom_command(OUTPUT ${_view_files_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CAELIX_VIEW_FILES_DIR}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:caelix_view_files>
            --resources ${CAELIX_RESOURCE_FILE} --recipe ${_view_recipe} --out ${CAELIX_VIEW_FILES_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${_view_files_stamp}
    DEPENDS caelix_view_files ${CAELIX_RESOURCE_FILE} ${_view_recipe}
    COMMENT "Writing the shipped view-option files" VERBATIM)
  add_custom_target(caelix_shipped_view_files ALL DEPENDS ${_view_files_stamp})
  # The option sets' golden test loads them from where they are written.
  if(TARGET caelix_tests)
    target_compile_definitions(caelix_tests PRIVATE CAELIX_VIEW_FILES_DIR="${CAELIX_VIEW_FILES_DIR}")
    add_dependencies(caelix_test_data caelix_shipped_view_files)
  endif()
else()
  if(NOT EXISTS ${_view_files_stamp})
    message(FATAL_ERROR "${_view_files_stamp} is missing: the tools tree makes it (bash tools/build.sh builds it first)")
  endif()
  # The tests get them in a folder of their own; the program in its data folder.
  set(_view_files_copied "${_test_dir}/Shipped Views.copied")
  set(_view_files_copies COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_VIEW_FILES_DIR} "${_test_dir}/Shipped Views"
      COMMAND ${CMAKE_COMMAND} -E rm -f "${_test_dir}/Shipped Views/view-files.written")
  if(TARGET Caelix)
    list(APPEND _view_files_copied ${CMAKE_BINARY_DIR}/app/Data/view-files.copied)
    list(APPEND _view_files_copies COMMAND ${CMAKE_COMMAND} -E copy_directory ${CAELIX_VIEW_FILES_DIR} ${CMAKE_BINARY_DIR}/app/Data
         COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/app/Data/view-files.written)
  endif()
  add_custom_command(OUTPUT ${_view_files_copied} ${_view_files_copies}
    COMMAND ${CMAKE_COMMAND} -E touch ${_view_files_copied}
    DEPENDS ${_view_files_stamp}
    COMMENT "Putting the shipped view-option files into the data folders" VERBATIM)
  add_custom_target(caelix_shipped_view_files ALL DEPENDS ${_view_files_copied})
  if(TARGET caelix_tests)
    add_dependencies(caelix_test_data caelix_shipped_view_files)
  endif()
  if(TARGET caelix_program_data)
    add_dependencies(caelix_program_data caelix_shipped_view_files)
  endif()
endif()

# The image server's page templates (its "Server" folder; the server itself stays off until
# the user turns it on).
caelix_data_set(COPIES caelix_server_templates "Putting the image server's page templates into the data folder"
  COPY_AS ${CMAKE_SOURCE_DIR}/data/server/index.htm PROGRAM Data/Server/index.htm)

# What a plug-in's author needs beside the program: the header, the guide and the sample with
# its build file (the import library comes with the program's link, cmake/Framework.cmake).
caelix_data_set(COPIES caelix_sdk_files "Putting the plug-in header and guide into the SDK folder"
  COPY ${CMAKE_SOURCE_DIR}/plugins/sdk/caelix_plugin.h ${CMAKE_SOURCE_DIR}/docs/plugins.md PROGRAM SDK)
caelix_data_set(COPIES caelix_sdk_sample "Putting the sample plug-in into the SDK folder"
  COPY ${CMAKE_SOURCE_DIR}/examples/sample_plugin/sample_plugin.c ${CMAKE_SOURCE_DIR}/examples/sample_plugin/CMakeLists.txt
  PROGRAM SDK/sample_plugin)

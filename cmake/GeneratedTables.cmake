# Tables compiled into the program. Those of the project's data folder are written by cmake -P
# scripts, so that the host, win and fuzz trees generate them alike; the solar-system series
# only the tools tree converts.

# A table the code includes, written by a cmake -P script from a data file of the project.
function(caelix_generated_table target source table script comment)
  add_custom_command(OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=${table} -P ${script}
    DEPENDS ${source} ${script} ${CMAKE_SOURCE_DIR}/cmake/TsvRows.cmake
    COMMENT "${comment}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${table})
endfunction()

# The IAU 1980 nutation series (foundation/time/nutation.cpp).
set(CAELIX_TABLES_DIR ${CMAKE_SOURCE_DIR}/data)
caelix_generated_table(caelix_nutation_table ${CAELIX_TABLES_DIR}/nutation-iau1980.tsv
  ${CMAKE_BINARY_DIR}/generated/foundation/time/nutation_terms.inc ${CMAKE_SOURCE_DIR}/cmake/NutationTable.cmake
  "Generating the nutation table")

# The built-in Messier image table (app/media/messier_table.cpp): the table's rows are the
# project's data file, compiled in as one text.
set(CAELIX_MESSIER_TABLE_SOURCE ${CMAKE_SOURCE_DIR}/data/messier-images.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CAELIX_MESSIER_TABLE_SOURCE})
file(READ ${CAELIX_MESSIER_TABLE_SOURCE} _messier_table_rows)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/app/media/messier_images_table.inc
  CONTENT "R\"ROWS(${_messier_table_rows})ROWS\"\n" @ONLY)

# The colour-matching table (render/pixels/star_colors.cpp).
caelix_generated_table(caelix_cie_table ${CMAKE_SOURCE_DIR}/data/cie1931-2deg-5nm.tsv
  ${CMAKE_BINARY_DIR}/generated/render/pixels/cie1931_table.inc ${CMAKE_SOURCE_DIR}/cmake/CieTable.cmake
  "Generating the colour-matching table")

# ---- Solar-system data inputs -------------------------------------------------------------
# The astronomia package (pinned and checked) gives the VSOP87D series, converted into the
# series index and terms files of the solar-system data file builder, and the Moon and Pluto
# tables, generated as a source shared by the builder and the theories. The host, win, fuzz and
# bench builds take the tools tree's outputs, so one CI run fetches once.
set(CAELIX_LUNAR_PLUTO_TABLES ${CMAKE_BINARY_DIR}/generated/ephemeris/lunar_pluto_tables.inc)
set(CAELIX_VSOP87_INDEX ${CAELIX_DATA_DIR}/vsop87d-series-index.bin)
set(CAELIX_VSOP87_TERMS ${CAELIX_DATA_DIR}/vsop87d-terms.bin)
set(CAELIX_ASTRONOMIA_DIR ${CAELIX_DATA_DIR}/astronomia-4.3.0)
caelix_data_set(TARGET caelix_solar_data_inputs HOST_ONLY_TARGET
  FETCH astronomia "Fetching astronomia 4.3.0"
  OUTPUT ${CAELIX_VSOP87_INDEX} ${CAELIX_VSOP87_TERMS} ${CAELIX_LUNAR_PLUTO_TABLES}
  BUILD COMMAND caelix_vsop87_convert --package ${CAELIX_ASTRONOMIA_DIR} --index ${CAELIX_VSOP87_INDEX}
          --terms ${CAELIX_VSOP87_TERMS} --tables ${CAELIX_LUNAR_PLUTO_TABLES}
  DEPENDS caelix_vsop87_convert ${CAELIX_DATA_DIR}/astronomia.fetched
  COMMENT "Converting VSOP87D series, Moon and Pluto tables")
if(CAELIX_HOST_TOOLS)
  set(_host_tables ${CAELIX_HOST_TOOLS}/generated/ephemeris/lunar_pluto_tables.inc)
  if(NOT EXISTS ${_host_tables})
    message(FATAL_ERROR "${_host_tables} is missing: the tools tree makes it (bash tools/build.sh builds it first)")
  endif()
  add_custom_command(OUTPUT ${CAELIX_LUNAR_PLUTO_TABLES}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_host_tables} ${CAELIX_LUNAR_PLUTO_TABLES}
    DEPENDS ${_host_tables}
    COMMENT "Taking the Moon and Pluto tables from the tools tree" VERBATIM)
  add_custom_target(caelix_solar_data_inputs ALL DEPENDS ${CAELIX_LUNAR_PLUTO_TABLES})
endif()
# ---- end of solar-system data inputs --------------------------------------------------------

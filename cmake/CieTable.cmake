# cmake -DINPUT=<cie1931-2deg-5nm.tsv> -DOUTPUT=<cie1931_table.inc> -P CieTable.cmake
#
# Writes the colour-matching table that render/pixels/star_colors.cpp includes: 81 rows
# {xbar, ybar, zbar} for 380 to 780 nm in 5 nm steps, the four-decimal values copied as
# they stand. Any row out of order, a missing wavelength or a malformed value fails the build.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TsvRows.cmake)
caelix_table_arguments(CieTable.cmake "Colour-matching table")

caelix_read_tsv_rows(data_rows "${INPUT}" "^nm\txbar\tybar\tzbar$" 4)
set(rows "")
set(expected 380)
foreach(row IN LISTS data_rows)
  caelix_tsv_row(line_number fields "${row}")
  list(GET fields 0 nm)
  if(NOT nm EQUAL expected)
    message(FATAL_ERROR "${INPUT}:${line_number}: wavelength ${nm}, expected ${expected}")
  endif()
  set(values "")
  foreach(i 1 2 3)
    list(GET fields ${i} value)
    if(NOT value MATCHES "^[0-9]+\\.[0-9][0-9][0-9][0-9]$")
      message(FATAL_ERROR "${INPUT}:${line_number}: '${value}' is not a four-decimal value")
    endif()
    list(APPEND values "${value}")
  endforeach()
  list(JOIN values ", " joined)
  string(APPEND rows "    {${joined}},\n")
  math(EXPR expected "${expected} + 5")
endforeach()

if(NOT expected EQUAL 785)
  message(FATAL_ERROR "${INPUT}: the table must run from 380 to 780 nm, stopped before ${expected}")
endif()

get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated from ${input_name} by cmake/CieTable.cmake. Do not edit.\n${rows}")

# cmake -DINPUT=<nutation-iau1980.tsv> -DOUTPUT=<nutation_terms.inc> -P NutationTable.cmake
#
# Writes the nutation series table that foundation/time/nutation.cpp includes: rows 2-106 of
# the IAU 1980 series (row 1, the Omega term, is computed with full coefficients in code),
# one row of nine 16-bit integers each: the multipliers of l, l', F, D, Omega; the dpsi
# coefficient in 0.0001" and its rate in 0.00001" per century; the same two for deps.
# The input gives rates in 0.0001" per century, so they are multiplied by 10 here, exactly
# (by their decimal digits, not in floating point). Any row that does not fit fails the build.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TsvRows.cmake)
caelix_table_arguments(NutationTable.cmake "Nutation series")

# _nutation_decimal(<out> <text> <scale 1|10> <where>): the decimal text times scale as a
# whole number; fails when the product is not whole.
function(_nutation_decimal out text scale where)
  if(NOT text MATCHES "^(-?)([0-9]+)(\\.([0-9]+))?$")
    message(FATAL_ERROR "${where}: '${text}' is not a decimal number")
  endif()
  set(sign "${CMAKE_MATCH_1}")
  set(whole "${CMAKE_MATCH_2}")
  set(fraction "${CMAKE_MATCH_4}")
  string(REGEX REPLACE "0+$" "" fraction "${fraction}")
  string(LENGTH "${fraction}" digits)
  if(scale EQUAL 1 AND digits GREATER 0)
    message(FATAL_ERROR "${where}: '${text}' is not a whole number of units")
  endif()
  if(scale EQUAL 10 AND digits GREATER 1)
    message(FATAL_ERROR "${where}: '${text}' has more than one decimal")
  endif()
  if(digits EQUAL 0)
    set(fraction 0)
  endif()
  string(REGEX REPLACE "^0+([0-9])" "\\1" whole "${whole}")
  # cmake's integers wrap at 64 bits: the text's own length decides first, so that no
  # product or sum below is taken of a number that could not fit anyway.
  string(LENGTH "${whole}" whole_digits)
  if(whole_digits GREATER 5)
    message(FATAL_ERROR "${where}: '${text}' does not fit a 16-bit table entry")
  endif()
  if(scale EQUAL 10)
    math(EXPR value "${whole} * 10 + ${fraction}")
  else()
    set(value "${whole}")
  endif()
  if(sign STREQUAL "-" AND NOT value EQUAL 0)
    set(value "-${value}")
  endif()
  if(value LESS -32768 OR value GREATER 32767)
    message(FATAL_ERROR "${where}: '${text}' does not fit a 16-bit table entry")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

caelix_read_tsv_rows(data_rows "${INPUT}" "^l\tlp\tF\tD\tOm\tdpsi\tdpsi_rate\tdeps\tdeps_rate$" 9)
set(rows "")
set(count 0)
foreach(row IN LISTS data_rows)
  caelix_tsv_row(line_number fields "${row}")
  math(EXPR count "${count} + 1")
  list(SUBLIST fields 0 5 multipliers)
  if(count EQUAL 1)
    # The Omega term: kept out of the table.
    if(NOT multipliers STREQUAL "0;0;0;0;1")
      message(FATAL_ERROR "${INPUT}:${line_number}: the first term must be the Omega term")
    endif()
    continue()
  endif()
  set(values "")
  foreach(i RANGE 0 4)
    list(GET fields ${i} m)
    if(NOT m MATCHES "^-?[0-9]+$")
      message(FATAL_ERROR "${INPUT}:${line_number}: multiplier '${m}' is not an integer")
    endif()
    _nutation_decimal(m "${m}" 1 "${INPUT}:${line_number}")
    list(APPEND values "${m}")
  endforeach()
  # Coefficients stay in 0.0001"; rates go from 0.0001" to 0.00001" per century.
  foreach(i 5 6 7 8)
    list(GET fields ${i} text)
    if(i EQUAL 5 OR i EQUAL 7)
      set(scale 1)
    else()
      set(scale 10)
    endif()
    _nutation_decimal(value "${text}" ${scale} "${INPUT}:${line_number}")
    list(APPEND values "${value}")
  endforeach()
  list(JOIN values ", " joined)
  string(APPEND rows "    {${joined}},\n")
endforeach()

if(NOT count EQUAL 106)
  message(FATAL_ERROR "${INPUT}: expected 106 terms, found ${count}")
endif()

get_filename_component(input_name "${INPUT}" NAME)
set(content "// Generated from ${input_name} by cmake/NutationTable.cmake. Do not edit.\n${rows}")
file(WRITE "${OUTPUT}" "${content}")

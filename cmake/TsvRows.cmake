# Shared by the cmake -P table generators: argument checks and the tab-separated reader.

# caelix_table_arguments(<script name> <what the input holds>): fails unless -DINPUT and
# -DOUTPUT were given and the input exists.
function(caelix_table_arguments script what)
  if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
    message(FATAL_ERROR "${script} needs -DINPUT=<tsv> and -DOUTPUT=<inc>")
  endif()
  if(NOT EXISTS "${INPUT}")
    message(FATAL_ERROR "${what} not found: ${INPUT}")
  endif()
endfunction()

# caelix_read_tsv_rows(<out> <input> <header regex> <columns>): the data rows of a table
# whose first non-blank, non-comment line matches the header. Each row comes back as
# "<line number>|<field>,<field>,...", read with caelix_tsv_row. A wrong header or column
# count fails the build, naming the line.
function(caelix_read_tsv_rows out input header columns)
  file(STRINGS "${input}" lines)
  set(rows)
  set(line_number 0)
  set(seen_header FALSE)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "" OR stripped MATCHES "^#")
      continue()
    endif()
    if(NOT seen_header)
      if(NOT stripped MATCHES "${header}")
        message(FATAL_ERROR "${input}:${line_number}: unexpected column header '${stripped}'")
      endif()
      set(seen_header TRUE)
      continue()
    endif()
    if(stripped MATCHES "[,|]")
      message(FATAL_ERROR "${input}:${line_number}: unexpected ',' or '|' in '${stripped}'")
    endif()
    string(REPLACE "\t" ";" fields "${stripped}")
    list(LENGTH fields n)
    if(NOT n EQUAL columns)
      message(FATAL_ERROR "${input}:${line_number}: expected ${columns} columns, found ${n}")
    endif()
    list(JOIN fields "," joined)
    list(APPEND rows "${line_number}|${joined}")
  endforeach()
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# caelix_tsv_row(<line number out> <fields out> <row>): takes a row of caelix_read_tsv_rows apart.
function(caelix_tsv_row line_out fields_out row)
  string(FIND "${row}" "|" bar)
  string(SUBSTRING "${row}" 0 ${bar} number)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${row}" ${start} -1 joined)
  string(REPLACE "," ";" fields "${joined}")
  set(${line_out} "${number}" PARENT_SCOPE)
  set(${fields_out} "${fields}" PARENT_SCOPE)
endfunction()

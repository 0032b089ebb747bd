# The shape the program's data sets share. The tools tree fetches a set's sources (pinned,
# checked, cached) and runs its builder into CAELIX_DATA_DIR; the host, win and bench trees take
# the tools tree's files from the same place. Then every tree puts copies beside the tests and, where
# the program is built, into its folder.
#
# caelix_data_set(
#   [TARGET <name> [HOST_ONLY_TARGET]]
#       The build's target: in the tools tree it builds FILES with everything; elsewhere it is an
#       empty stand-in that copies and other targets can wait for (none with HOST_ONLY_TARGET).
#   [FETCH <sources> <comment>]
#       Tools tree: tools/data/fetch_<sources>.sh fills <data>/<sources> and stamps
#       <data>/<sources>.fetched, which the build step names in its DEPENDS.
#   [OUTPUT <files>... BUILD COMMAND ... [COMMAND ...] DEPENDS <inputs>... COMMENT <text> [USES_TERMINAL]]
#       Tools tree: the build step.
#   [FILES <files>...]        what TARGET stands for (by default the build step's OUTPUT)
#   [AFTER <targets>...]      tools tree: targets TARGET waits for besides its inputs
#   [MADE_BY_HOST <file>]     win tree: configuring stops if the tools tree has not made <file>
#   [TEST_DATA]               the tests' data waits for TARGET wherever the tree has it
#   [TESTS_ONLY]              only the tests read FILES: the tools tree makes them on request
#                             (target caelix_tools_test_data), not in its default build
#   [TESTS_LINK <libraries>...]
#                             native trees: caelix_tests links the builder's core to test it
#   [TEST_SOURCES <files>... TEST_DEFINES <definitions>...]
#                             native trees: these tests learn where the sources and builds are
#   [COPIES <target> <comment> [TESTS <place>] [PROGRAM <place>]
#    COPY <files>... | COPY_AS <file> | EACH_PLACE COMMAND ... [PROGRAM_ALSO COMMAND ...]
#    [MARKS <names>... | STAMP <name>] [COPY_DEPENDS <inputs>...] [PROGRAM_DEPENDS <inputs>...]]
#       The copies go to the places below the tests' folder and the program's (app/; "." for
#       the folder itself), in one step the test data and the program data wait for. COPY puts
#       the files into each place; COPY_AS copies the one file to each place as its path;
#       EACH_PLACE runs its commands once for each place, "<place>" standing for it, and
#       PROGRAM_ALSO after the program's. The step's outputs in each place are MARKS (by
#       default the files COPY names), or a STAMP touched once everything is copied. It reads
#       COPY_DEPENDS (by default the files copied), TARGET wherever the tree has it and, where
#       the program is built, PROGRAM_DEPENDS.
# )
function(caelix_data_set)
  cmake_parse_arguments(PARSE_ARGV 0 SET "HOST_ONLY_TARGET;USES_TERMINAL;TEST_DATA;TESTS_ONLY"
    "TARGET;COMMENT;MADE_BY_HOST;COPY_AS;TESTS;PROGRAM;STAMP"
    "FETCH;OUTPUT;BUILD;DEPENDS;FILES;AFTER;TESTS_LINK;TEST_SOURCES;TEST_DEFINES;COPIES;COPY;EACH_PLACE;PROGRAM_ALSO;MARKS;COPY_DEPENDS;PROGRAM_DEPENDS")
  if(SET_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "caelix_data_set: unknown arguments ${SET_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT SET_FILES)
    set(SET_FILES ${SET_OUTPUT})
  endif()

  if(NOT CAELIX_HOST_TOOLS)
    if(SET_FETCH)
      list(GET SET_FETCH 0 _sources)
      list(GET SET_FETCH 1 _comment)
      string(REPLACE "-" "_" _script ${_sources})
      set(_script ${CMAKE_SOURCE_DIR}/tools/data/fetch_${_script}.sh)
      add_custom_command(OUTPUT ${CAELIX_DATA_DIR}/${_sources}.fetched
        COMMAND bash ${_script} ${CAELIX_DATA_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${CAELIX_DATA_DIR}/${_sources}.fetched
        DEPENDS ${_script}
        COMMENT "${_comment}" VERBATIM)
    endif()
    if(SET_OUTPUT)
      set(_terminal)
      if(SET_USES_TERMINAL)
        set(_terminal USES_TERMINAL)
      endif()
      add_custom_command(OUTPUT ${SET_OUTPUT} ${SET_BUILD} DEPENDS ${SET_DEPENDS}
        COMMENT "${SET_COMMENT}" ${_terminal} VERBATIM)
    endif()
    if(SET_TARGET AND SET_TESTS_ONLY)
      add_custom_target(${SET_TARGET} DEPENDS ${SET_FILES})
      add_dependencies(caelix_tools_test_data ${SET_TARGET})
    elseif(SET_TARGET)
      add_custom_target(${SET_TARGET} ALL DEPENDS ${SET_FILES})
      if(SET_AFTER)
        add_dependencies(${SET_TARGET} ${SET_AFTER})
      endif()
    elseif(SET_OUTPUT)
      # A set with no target of its own is made with everything else all the same: the tools
      # tree has no copies that would ask for it.
      list(GET SET_FILES 0 _first)
      file(RELATIVE_PATH _name ${CAELIX_DATA_DIR} ${_first})
      string(MAKE_C_IDENTIFIER "caelix_data_${_name}" _name)
      add_custom_target(${_name} ALL DEPENDS ${SET_FILES})
    endif()
  else()
    if(SET_MADE_BY_HOST AND CMAKE_CROSSCOMPILING AND NOT EXISTS "${SET_MADE_BY_HOST}")
      message(FATAL_ERROR "${SET_MADE_BY_HOST} is missing: the tools tree makes it (bash tools/build.sh builds it first)")
    endif()
    if(SET_TARGET AND NOT SET_HOST_ONLY_TARGET)
      add_custom_target(${SET_TARGET})
    endif()
  endif()

  # The builders' tests run in the native trees, the tools tree's sources beside them.
  if(NOT CMAKE_CROSSCOMPILING AND TARGET caelix_tests)
    if(SET_TESTS_LINK)
      target_link_libraries(caelix_tests PRIVATE ${SET_TESTS_LINK})
    endif()
    if(SET_TEST_SOURCES)
      set_source_files_properties(${SET_TEST_SOURCES} DIRECTORY ${CMAKE_SOURCE_DIR}/tests
        PROPERTIES COMPILE_DEFINITIONS "${SET_TEST_DEFINES}")
    endif()
  endif()
  if(SET_TEST_DATA AND TARGET ${SET_TARGET})
    add_dependencies(caelix_test_data ${SET_TARGET})
  endif()
  if(SET_COPIES)
    _caelix_data_copies()
  endif()
endfunction()

# The copy step of caelix_data_set, in its scope.
macro(_caelix_data_copies)
  list(GET SET_COPIES 0 _copies_target)
  list(GET SET_COPIES 1 _copies_comment)
  set(_places)
  foreach(_where TESTS PROGRAM)
    if(NOT DEFINED SET_${_where} OR (_where STREQUAL "PROGRAM" AND NOT TARGET Caelix)
       OR (_where STREQUAL "TESTS" AND NOT CAELIX_TEST_DATA_ALL))
      continue()
    endif()
    if(_where STREQUAL "TESTS")
      set(_root ${CMAKE_BINARY_DIR}/tests)
    else()
      set(_root ${CMAKE_BINARY_DIR}/app)
    endif()
    if(SET_${_where} STREQUAL ".")
      list(APPEND _places "${_root}")
    else()
      list(APPEND _places "${_root}/${SET_${_where}}")
    endif()
  endforeach()
  if(_places)
    if(NOT DEFINED SET_COPY_DEPENDS)
      set(SET_COPY_DEPENDS ${SET_COPY} ${SET_COPY_AS})
    endif()
    set(_copy_depends ${SET_COPY_DEPENDS})
    if(SET_TARGET AND TARGET ${SET_TARGET})
      list(APPEND _copy_depends ${SET_TARGET})
    endif()
    if(SET_COPY AND NOT SET_MARKS)
      foreach(_file ${SET_COPY})
        get_filename_component(_name "${_file}" NAME)
        list(APPEND SET_MARKS "${_name}")
      endforeach()
    endif()
    set(_outputs)
    set(_commands)
    foreach(_place ${_places})
      if(SET_COPY_AS)
        get_filename_component(_folder "${_place}" DIRECTORY)
        list(APPEND _commands COMMAND ${CMAKE_COMMAND} -E make_directory "${_folder}"
             COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SET_COPY_AS} "${_place}")
        list(APPEND _outputs "${_place}")
      elseif(SET_COPY)
        list(APPEND _commands COMMAND ${CMAKE_COMMAND} -E make_directory "${_place}"
             COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SET_COPY} "${_place}")
      else()
        list(TRANSFORM SET_EACH_PLACE REPLACE "<place>" "${_place}" OUTPUT_VARIABLE _here)
        list(APPEND _commands ${_here})
      endif()
      if(SET_MARKS)
        list(TRANSFORM SET_MARKS PREPEND "${_place}/" OUTPUT_VARIABLE _marks)
        list(APPEND _outputs ${_marks})
      elseif(SET_STAMP)
        list(APPEND _outputs "${_place}/${SET_STAMP}")
      endif()
    endforeach()
    if(TARGET Caelix AND DEFINED SET_PROGRAM)
      list(APPEND _commands ${SET_PROGRAM_ALSO})
      list(APPEND _copy_depends ${SET_PROGRAM_DEPENDS})
    endif()
    if(SET_STAMP)
      list(APPEND _commands COMMAND ${CMAKE_COMMAND} -E touch ${_outputs})
    endif()
    add_custom_command(OUTPUT ${_outputs} ${_commands} DEPENDS ${_copy_depends}
      COMMENT "${_copies_comment}" VERBATIM)
    add_custom_target(${_copies_target} ALL DEPENDS ${_outputs})
    if(DEFINED SET_TESTS)
      add_dependencies(caelix_test_data ${_copies_target})
    endif()
    if(DEFINED SET_PROGRAM AND TARGET caelix_program_data)
      add_dependencies(caelix_program_data ${_copies_target})
    endif()
  endif()
endmacro()

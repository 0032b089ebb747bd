# Settings that keep the host and win builds bit-identical in their arithmetic and number text.
add_compile_options(-ffp-contract=off -fno-fast-math -fno-strict-aliasing)
# Line tables only in RelWithDebInfo builds: sanitizer reports, fuzzer crashes and backtraces
# keep their files and lines, while compiling and linking take much less than with full -g.
set(CAELIX_DEBUG_INFO -g1 CACHE STRING "Debug information of RelWithDebInfo builds (-g1 line tables, -g full)")
foreach(_lang C CXX)
  string(REGEX REPLACE "(^| )-g( |$)" "\\1${CAELIX_DEBUG_INFO}\\2" CMAKE_${_lang}_FLAGS_RELWITHDEBINFO
         "${CMAKE_${_lang}_FLAGS_RELWITHDEBINFO}")
endforeach()
# GCC collects its heap's garbage from 128 MB up, a twentieth of the time of a large batch on
# the win tree's cold path; below 1 GB it keeps it. The code is the same (the objects differ only
# in the options their debug information records); a batch takes about a fifth more memory.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:--param=ggc-min-heapsize=1048576>)
endif()
if(WIN32)
  # UCRT-independent, C99-conforming printf/scanf so number text matches the host build.
  add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

function(caelix_apply_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # Class ids, resource types, pane ids and message codes are four-character constants ('PlLo')
  # by design, in headers that nearly every file reads; GCC warns of each one (clang does not),
  # and a per-file option would take a file out of its unity batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-multichar>)
  endif()
  if(NOT CMAKE_CROSSCOMPILING AND CAELIX_SANITIZE AND NOT CAELIX_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-sanitize-recover=undefined
                           -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(CAELIX_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined
                           -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

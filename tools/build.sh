#!/usr/bin/env bash
# Configures and builds the tools tree (optimised build tools and the data they make), the host
# tree (sanitized tests) and the win tree; the others take the tools tree's data.
# Usage: tools/build.sh [host|win|fuzz|bench|program|all]   (default: all = host + win)
# program: only what Caelix.exe needs to run (the program, its resource file and data files,
# and the tools tree that makes them), no test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CAELIX_BUILD_DIR:-$root/build}
jobs=${CAELIX_JOBS:-$(nproc)}
# One compiler cache for every script and every clone: paths below the root are hashed
# relative to it, so a second clone of the tree reuses the first one's objects.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/caelix-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# On a miss ccache runs the preprocessor once more to hash its output; in depend mode it takes
# the compiler's own dependency file instead (about a second off a large batch's cold compile).
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
what=${1:-all}
# The compilers' heaps in huge pages where the kernel gives them on request: clang spends
# about a tenth less time (fewer page faults and TLB misses); GCC keeps its own heap.
export GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1

# Each step says what it does before it starts and how long it took once the next one starts (or
# the build ends), so that the slow ones show.
step_started=
step_done() {
  [ -n "$step_started" ] || return 0
  echo "build: (took $((SECONDS - step_started)) s)"
  step_started=
}
say() { step_done; echo "build: $*"; step_started=$SECONDS; }
trap step_done EXIT

# A tree is configured once; after that ninja runs cmake again by itself whenever a CMake file
# changes, so a warm build with nothing changed does not configure at all. A tree that takes
# its tools and data from another is configured again when it names another (or none).
configured() {   # <tree> [compiler the tree must have] [tree it takes the tools and data from]
  [ -f "$1/build.ninja" ] && [ -f "$1/CMakeCache.txt" ] || return 1
  [ -z "${2:-}" ] || grep -q "^CMAKE_CXX_COMPILER:.*$2\$" "$1/CMakeCache.txt" || return 1
  [ "$(sed -n 's/^CAELIX_HOST_TOOLS:PATH=//p' "$1/CMakeCache.txt")" = "${3:-}" ]
}

# The native trees compile with clang: with the sanitizers it compiles them in half the time
# g++ takes, and the fuzz tree needs it anyway.
# A tree configured with another compiler starts afresh: cmake would drop the options given
# here when it changes the compiler of a kept cache.
native_cmake() {   # <tree> <what it is> <tree it takes the tools and data from, or ""> <cmake options>
  local tree=$1 what=$2 tools=$3; shift 3
  configured "$tree" 'clang++' "$tools" && return 0
  rm -rf "$tree/CMakeCache.txt" "$tree/CMakeFiles"
  say "configuring $what in $tree (about 10 s the first time)"
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCAELIX_HOST_TOOLS="$tools" "$@" >/dev/null
}
# The tools tree: the build tools, optimised and without sanitizers (the data they make take
# a fraction of the time sanitized tools take), and its default target, every data file the
# program and the other trees read. The benchmarks build in it too (build_bench).
tool_outputs() {   # [targets besides the default one]
  native_cmake "$out/tools" "the tools tree (optimised build tools and the data they make)" "" \
        -DCAELIX_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release
  say "building the build tools and the program's data in $out/tools: fetches the pinned" \
      "catalogues, builds the star catalogue and computes the event files (minutes the first time)"
  cmake --build "$out/tools" -j "$jobs" --target all "$@"
}
# The host tree: the sanitized tests, with sanitized copies of the tools for their tests; it
# takes the tools tree's data.
build_host() {
  tool_outputs caelix_tools_test_data   # with what only the tests read
  native_cmake "$out/host" "the host tree (sanitized tests)" "$out/tools" -DCAELIX_SANITIZE=ON
  say "building the host tree's tools and test data"
  cmake --build "$out/host" -j "$jobs"
  say "building the host tests"
  cmake --build "$out/host" -j "$jobs" --target caelix_tests
}
# The win and fuzz trees take the tools tree's tools and generated data (fetched once).
configure_win() {
  tool_outputs
  configured "$out/win" "" "$out/tools" && return 0
  say "configuring the win tree in $out/win (about 10 s the first time)"
  cmake -S "$root" -B "$out/win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64-toolchain.cmake" \
        -DCAELIX_HOST_TOOLS="$out/tools" >/dev/null
}
build_win() {
  configure_win
  say "building the program and its tests in $out/win"
  cmake --build "$out/win" -j "$jobs"
}
build_program() {
  configure_win
  say "building Caelix.exe, its resource file and its data folder in $out/win/app"
  cmake --build "$out/win" -j "$jobs" --target Caelix caelix_program_data
}
build_fuzz() {
  tool_outputs
  native_cmake "$out/fuzz" "the fuzz tree" "$out/tools" -DCAELIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  say "building the fuzz targets"
  cmake --build "$out/fuzz" -j "$jobs"
}
# The benchmarks belong to the tools tree, whose optimised libraries they time: asked for once,
# they stay in its configuration (Google Benchmark is not among the program's packages).
build_bench() {
  tool_outputs
  if ! grep -q '^CAELIX_BENCH:BOOL=ON$' "$out/tools/CMakeCache.txt"; then
    say "adding the benchmarks to the tools tree"
    cmake -S "$root" -B "$out/tools" -DCAELIX_BENCH=ON >/dev/null
  fi
  say "building the benchmarks in $out/tools"
  cmake --build "$out/tools" -j "$jobs" --target caelix_bench
}
case "$what" in
  host) build_host ;;
  win) build_win ;;
  fuzz) build_fuzz ;;
  bench) build_bench ;;
  program) build_program ;;
  all) build_host; build_win ;;
  *) echo "usage: $0 [host|win|fuzz|bench|program|all]" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Configures and builds the host tree (tools, sanitized tests) and the win tree.
# Usage: tools/build.sh [host|win|fuzz|bench|program|all]   (default: all = host + win)
# program: only what Caelix.exe needs to run (the program, its resource file and data files,
# and the host tools that make them), no test suite.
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

# The native trees compile with clang: with the sanitizers it compiles them in half the time
# g++ takes, and the fuzz tree needs it anyway.
# A tree configured with another compiler starts afresh: cmake would drop the options given
# here when it changes the compiler of a kept cache.
native_cmake() {   # <tree> <cmake options>
  local tree=$1; shift
  if [ -f "$tree/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$tree/CMakeCache.txt"; then
    rm -rf "$tree/CMakeCache.txt" "$tree/CMakeFiles"
  fi
  cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "$@" >/dev/null
}
configure_host() {
  native_cmake "$out/host" -DCAELIX_SANITIZE=ON
}
build_host() {
  configure_host
  cmake --build "$out/host" -j "$jobs"
}
# The win, fuzz and bench trees take the host tree's tools and generated data (fetched once);
# only those targets are built, not the host tests.
host_outputs() {
  [ -f "$out/host/CaelixHostTools.cmake" ] || configure_host
  cmake --build "$out/host" -j "$jobs" --target caelix_rescomp caelix_solar_data_inputs caelix_planets_file caelix_star_files caelix_earth_places \
    caelix_constellation_resources caelix_scenery_files caelix_panorama_files caelix_event_files
  cmake --build "$out/host" -j "$jobs" --target caelix_theme_texture_files
  cmake --build "$out/host" -j "$jobs" --target caelix_star_sprite_file caelix_galaxy_catalogue caelix_messier_list \
    caelix_ngc_catalogue caelix_object_lists caelix_button_strip_files caelix_shipped_view_files
  cmake --build "$out/host" -j "$jobs" --target caelix_surface_files
}
configure_win() {
  host_outputs
  cmake -S "$root" -B "$out/win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64-toolchain.cmake" \
        -DCAELIX_HOST_TOOLS="$out/host" >/dev/null
}
build_win() {
  configure_win
  cmake --build "$out/win" -j "$jobs"
}
build_program() {
  configure_win
  cmake --build "$out/win" -j "$jobs" --target Caelix caelix_program_data
}
build_fuzz() {
  host_outputs
  native_cmake "$out/fuzz" -DCAELIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCAELIX_HOST_TOOLS="$out/host"
  cmake --build "$out/fuzz" -j "$jobs"
}
build_bench() {
  host_outputs
  native_cmake "$out/bench" -DCAELIX_SANITIZE=OFF -DCAELIX_BENCH=ON -DCMAKE_BUILD_TYPE=Release \
        -DCAELIX_HOST_TOOLS="$out/host"
  # Only the benchmarks: the tests belong to the host tree, which has the tools they run.
  cmake --build "$out/bench" -j "$jobs" --target caelix_bench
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

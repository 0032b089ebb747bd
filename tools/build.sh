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
what=${1:-all}

configure_host() {
  cmake -S "$root" -B "$out/host" -G Ninja -DCAELIX_SANITIZE=ON >/dev/null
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
  CC=clang CXX=clang++ cmake -S "$root" -B "$out/fuzz" -G Ninja -DCAELIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCAELIX_HOST_TOOLS="$out/host" >/dev/null
  cmake --build "$out/fuzz" -j "$jobs"
}
build_bench() {
  host_outputs
  cmake -S "$root" -B "$out/bench" -G Ninja -DCAELIX_SANITIZE=OFF -DCAELIX_BENCH=ON -DCMAKE_BUILD_TYPE=Release \
        -DCAELIX_HOST_TOOLS="$out/host" >/dev/null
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

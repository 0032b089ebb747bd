#!/usr/bin/env bash
# The compiler cache across clones: a small tree built the way the program's trees are (unity
# batches over a precompiled header, the build's ccache settings) is built in one clone, then
# afresh in the same place and in a second clone: every compile of the later builds is a hit,
# and one compiled anew over a header taken from the cache builds once the first clone is gone,
# and depends on the second clone's files only.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v ccache >/dev/null || { echo "no ccache"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR=$work/cache CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1

make_clone() {   # <folder>
  mkdir -p "$1"
  cat >"$1/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(cached CXX)
set(CMAKE_CXX_STANDARD 20)
include($root/cmake/CompilerCache.cmake)
add_library(cached STATIC first.cpp second.cpp third.cpp)
set_target_properties(cached PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 2)
target_precompile_headers(cached PRIVATE <map> <string> <vector>)
CMAKE
  printf 'int first() { std::vector<int> v{1, 2}; return int(v.size()); }\n' >"$1/first.cpp"
  printf 'int second() { std::map<int, std::string> m{{1, "a"}}; return int(m.size()); }\n' >"$1/second.cpp"
  printf 'int third() { return int(std::string("abc").size()); }\n' >"$1/third.cpp"
}
failures=0
# <what> <clone> <expected hits> <expected misses>: configures the clone's tree afresh with the
# compiler's options and builds it.
build() {
  local what="$compiler: $1" clone=$2 hits=$3 misses=$4
  rm -rf "$clone/build"
  ccache -z >/dev/null
  if ! CCACHE_BASEDIR=$clone cmake -S "$clone" -B "$clone/build" -G Ninja "${options[@]}" >"$work/log" 2>&1 ||
     ! CCACHE_BASEDIR=$clone ninja -C "$clone/build" >>"$work/log" 2>&1; then
    echo "FAIL $what: the build failed"; cat "$work/log"; failures=$((failures + 1)); return
  fi
  local stats got_hits got_misses
  stats=$(ccache --print-stats)
  got_hits=$(awk '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { n += $2 } END { print n + 0 }' <<<"$stats")
  got_misses=$(awk '$1 == "cache_miss" { print $2 }' <<<"$stats")
  if [ "$got_hits" != "$hits" ] || [ "$got_misses" != "$misses" ]; then
    echo "FAIL $what: $got_hits hits and $got_misses misses, expected $hits and $misses"
    failures=$((failures + 1))
  fi
}
# <compiler> <cmake options...>: the cases with a compiler of the native trees or the win tree.
cases() {
  compiler=$1; shift
  options=("$@")
  command -v "$compiler" >/dev/null || { echo "no $compiler"; return; }
  rm -rf "$work/one" "$work/two" "$CCACHE_DIR"
  make_clone "$work/one"
  make_clone "$work/two"
  # The header and two batches.
  build "the first build" "$work/one" 0 3
  sleep 1   # the header made again has a later time
  build "the same clone configured afresh" "$work/one" 3 0
  build "a second clone" "$work/two" 3 0
  # A changed file compiles anew over the header the cache gave the second clone.
  rm -rf "$work/one"
  printf '// changed\n' >>"$work/two/third.cpp"
  build "a change in the second clone, the first one gone" "$work/two" 2 1
  # The new object's dependencies are the second clone's own, though the header it was compiled
  # over names the first one's files (ninja would compile it again in every build).
  if ! CCACHE_BASEDIR=$work/two ninja -C "$work/two/build" -n 2>&1 | grep -q "no work to do"; then
    echo "FAIL $compiler: the second clone builds again and again once the first one is gone:"
    CCACHE_BASEDIR=$work/two ninja -C "$work/two/build" -n -d explain 2>&1 | head -5
    failures=$((failures + 1))
  fi
}
cases clang++ -DCMAKE_CXX_COMPILER=clang++
cases x86_64-w64-mingw32-g++-posix -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw64-toolchain.cmake"
[ "$failures" -eq 0 ] && echo "compiler cache: every case passed"
exit "$((failures > 0))"

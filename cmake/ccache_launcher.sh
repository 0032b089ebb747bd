#!/usr/bin/env bash
# Runs a C++ compile through ccache: ccache_launcher.sh <ccache> <compiler> <arguments...>.
# Another clone of the tree takes the first one's objects only where a compile reads the same
# text with the same arguments: ccache makes the paths it knows relative to the build folder,
# and this does so for two it leaves as they are.
# ccache caches compiles that use a precompiled header only with these sloppiness settings
# (nothing in the tree uses the time macros).
export CCACHE_SLOPPINESS=pch_defines,time_macros
ccache=$1
shift

# A unity batch names its files by full path: it compiles from a copy beside it that names them
# relative to it (written when the batch changes, so the copy's time stays behind the compile's).
relocated_batch() {   # <batch>: prints the copy's path
  local batch=$1 copy=${1%.cxx}.relocated.cxx lines=() places=() paths=() relative=() i
  mapfile -t lines < "$batch"
  for i in "${!lines[@]}"; do
    if [[ ${lines[i]} =~ ^#include\ \"(/[^\"]+)\"$ ]]; then
      places+=("$i")
      paths+=("${BASH_REMATCH[1]}")
    fi
  done
  # One realpath for the batch: a process for each of its files took longer than the launcher.
  if [ ${#paths[@]} -gt 0 ]; then
    mapfile -t relative < <(realpath -m --relative-to="$(dirname "$batch")" "${paths[@]}") || return 1
    [ ${#relative[@]} -eq ${#paths[@]} ] || return 1
  fi
  for i in "${!places[@]}"; do
    lines[places[i]]="#include \"${relative[i]}\""
  done
  printf '%s\n' "${lines[@]}" > "$copy.new" || return 1
  if cmp -s "$copy.new" "$copy"; then
    rm -f "$copy.new"
  else
    mv "$copy.new" "$copy"
  fi
  echo "$copy"
}

# A precompiled header taken from another clone's cache names that clone's header files (clang
# records them inside the header, and lists them in each object's dependency file): ninja would
# find them missing and compile everything over the header again in every build, relinking the
# tools and making their data anew. They are named relative to the build folder instead.
own_header_paths() {   # <dependency file>
  [ -f "$1" ] || return 0
  sed -i -E ':a
s#(^|[[:space:]])/[^[:space:]]*/(CMakeFiles/[^/[:space:]]+\.dir/cmake_pch\.hxx(\.cxx)?)([[:space:]]|$)#\1\2\4#
ta' "$1"
}

args=()
depfile=
for arg in "$@"; do
  n=${#args[@]}
  [ "$n" -ge 1 ] && [ "${args[n-1]}" = -MF ] && depfile=$arg
  # clang takes the precompiled header's own header behind -Xclang (-Xclang -include -Xclang
  # <path>), where ccache leaves a path as it is: one below the build folder (where the compile
  # runs) is given relative to it.
  if [ "$n" -ge 2 ] && [ "${args[n-1]}" = -Xclang ] && [ "${args[n-2]}" = -include ] &&
     [[ $arg == "$PWD"/* ]]; then
    arg=${arg#"$PWD"/}
  elif [ "$n" -ge 1 ] && [ "${args[n-1]}" = -c ] && [[ $arg == */Unity/unity_*.cxx ]]; then
    arg=$(relocated_batch "$arg") || exit 1
  fi
  args+=("$arg")
done
[ -n "$depfile" ] || exec "$ccache" "${args[@]}"
"$ccache" "${args[@]}" || exit
own_header_paths "$depfile"

#!/usr/bin/env bash
# Writes the NGC/IC objects of Debian's kstars-data (OpenNGC.kscat, an SQLite file; pinned and
# checked, from the fetch cache) as a custom catalogue source: header lines, then one
# tab-separated line per object (number, kind, magnitude, group 0 NGC / 1 IC / 2 other, right
# ascension and declination in degrees, name, major and minor axis in arc minutes, position
# angle in degrees). The converter's tests build their catalogue from it.
# Usage: make_ngc_custom_source.sh <dest file>
set -euo pipefail

kstars_version=5:3.6.2-2
kstars_sha256=f48e4a101ddab20f1cf35879c821f9fa2ca1b459c5ea78eef99555fe22cf35aa

[ $# -eq 1 ] || { echo "usage: $0 <dest file>" >&2; exit 2; }
dest=$1
command -v sqlite3 >/dev/null 2>&1 || { echo "make_ngc_custom_source: sqlite3 is needed" >&2; exit 1; }

fetcher=make_ngc_custom_source
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$(dirname "$dest")"
work=$(mktemp -d "$(dirname "$dest")/.ngc.XXXXXX")
trap 'rm -rf "$work"' EXIT

take_debian_package kstars-data "$kstars_version" "$kstars_sha256" kstars.deb
mkdir -p "$work/kstars"
dpkg-deb -x "$work/kstars.deb" "$work/kstars"
catalogue="$work/kstars/usr/share/kstars/OpenNGC.kscat"
count=$(sqlite3 "$catalogue" "select count(*) from cat;")

{
  printf '#Custom\tName\tNGC and IC Objects\n'
  printf '#Custom\tDescription\tOpenNGC objects from kstars-data 3.6.2 (CC-BY-SA-4.0)\n'
  printf '#Custom\tCount\t%s\n' "$count"
  printf '#Custom\tEpoch\t2000.0\n'
  printf '#Custom\tMagnitudeLimit\t16\n'
  printf '#Custom\tGroupLabel\t0\tNGC\n#Custom\tGroupLabel\t1\tIC\n#Custom\tGroupLabel\t2\tOther\n'
  printf '#Custom\tKind\t1\tOpen cluster\n#Custom\tKind\t2\tGlobular cluster\n#Custom\tKind\t3\tNebula\n'
  printf '#Custom\tKind\t4\tPlanetary nebula\n#Custom\tKind\t5\tSupernova remnant\n#Custom\tKind\t6\tGalaxy\n'
  printf '#Custom\tKind\t7\tStar or asterism\n#Custom\tKind\t8\tOther\n'
  printf '#Custom\tColumn\t1\tMajor Axis\n#Custom\tColumn\t2\tMinor Axis\n#Custom\tColumn\t3\tPosition Angle\n'
  # Text that holds a tab or a line end would break the line: both become blanks.
  sqlite3 -separator $'\t' -newline $'\r\n' "$catalogue" "
    select rowid,
           case type when 3 then 1 when 4 then 2 when 5 then 3 when 6 then 4 when 7 then 5 when 8 then 6
                     when 0 then 7 when 13 then 7 else 8 end,
           ifnull(magnitude, ''),
           case when catalog_identifier like 'NGC%' then 0 when catalog_identifier like 'IC%' then 1 else 2 end,
           printf('%.7f', ra), printf('%.7f', dec),
           replace(replace(replace(name, char(9), ' '), char(10), ' '), char(13), ' '),
           ifnull(major_axis, ''), ifnull(minor_axis, ''), ifnull(position_angle, '')
    from cat order by rowid;"
} > "$work/source.txt"
mv "$work/source.txt" "$dest"

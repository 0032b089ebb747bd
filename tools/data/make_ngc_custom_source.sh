#!/usr/bin/env bash
# Writes the NGC/IC objects of Debian's kstars-data (OpenNGC.kscat, an SQLite file; pinned and
# checked, from the fetch cache) as a custom catalogue source: header lines, then one
# tab-separated line per object (number, kind, magnitude, group 0 NGC / 1 IC / 2 other, right
# ascension and declination in degrees, name, major and minor axis in arc minutes, position
# angle in degrees). The converter's tests build their catalogue from it.
# With "catalogue" it writes the source of the shipped catalogue instead: the catalogue's own
# numbers under the prefixes NGC, IC and M, object types whose symbols suit them (stars 41),
# and the objects' common names in the name column.
# Usage: make_ngc_custom_source.sh <dest file> [catalogue]
set -euo pipefail

kstars_version=5:3.6.2-2
kstars_sha256=f48e4a101ddab20f1cf35879c821f9fa2ca1b459c5ea78eef99555fe22cf35aa

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 <dest file> [catalogue]" >&2; exit 2; }
dest=$1
form=${2:-tests}
command -v sqlite3 >/dev/null 2>&1 || { echo "make_ngc_custom_source: sqlite3 is needed" >&2; exit 1; }

fetcher=make_ngc_custom_source
source "$(dirname "$0")/fetch_common.sh"
mkdir -p "$(dirname "$dest")"
work=$(mktemp -d "$(dirname "$dest")/.ngc.XXXXXX")
trap 'rm -rf "$work"' EXIT

unpack_debian_package "$(dirname "$dest")" kstars-data "$kstars_version" "$kstars_sha256"
kstars=$unpacked_package
catalogue="$kstars/usr/share/kstars/OpenNGC.kscat"
count=$(sqlite3 "$catalogue" "select count(*) from cat;")

if [ "$form" = catalogue ]; then
{
  printf '#Custom\tName\tNGC and IC Objects\n'
  printf '#Custom\tDescription\tNGC and IC objects of OpenNGC (CC-BY-SA-4.0), from kstars-data 3.6.2\n'
  printf '#Custom\tCount\t%s\n' "$count"
  printf '#Custom\tEpoch\t2000.0\n'
  printf '#Custom\tMagnitudeLimit\t16\n'
  printf '#Custom\tKind\t1\tNGC\n#Custom\tKind\t2\tIC\n#Custom\tKind\t3\tM\n'
  printf '#Custom\tGroupLabel\t0\tOpen cluster\n#Custom\tGroupLabel\t1\tGlobular cluster\n'
  printf '#Custom\tGroupLabel\t2\tPlanetary nebula\n#Custom\tGroupLabel\t3\tBright nebula\n'
  printf '#Custom\tGroupLabel\t4\tGalaxy cluster\n#Custom\tGroupLabel\t5\tGalaxy\n'
  printf '#Custom\tGroupLabel\t6\tSupernova remnant\n#Custom\tGroupLabel\t7\tAsterism\n'
  printf '#Custom\tGroupLabel\t8\tOther\n#Custom\tGroupLabel\t41\tStar\n'
  printf '#Custom\tGroupColour\t0\t1.0\t0.9\t0.3\n#Custom\tGroupColour\t1\t1.0\t0.7\t0.3\n'
  printf '#Custom\tGroupColour\t2\t0.4\t1.0\t0.6\n#Custom\tGroupColour\t3\t0.5\t0.9\t0.5\n'
  printf '#Custom\tGroupColour\t4\t0.8\t0.5\t1.0\n#Custom\tGroupColour\t5\t1.0\t0.45\t0.45\n'
  printf '#Custom\tGroupColour\t6\t0.5\t0.8\t1.0\n#Custom\tGroupColour\t7\t0.9\t0.9\t0.6\n'
  printf '#Custom\tGroupColour\t8\t0.7\t0.7\t0.7\n'
  printf '#Custom\tColumn\t1\tName\n#Custom\tColumn\t2\tMajor Axis\n#Custom\tColumn\t3\tMinor Axis\n'
  printf '#Custom\tColumn\t4\tPosition Angle\n#Custom\tColumn\t5\tAlso Known As\n'
  # The number is the identifier's first four digits (NGC0224A is 224); the name column takes
  # the common name before its first comma, the last column every other name.
  sqlite3 -separator $'\t' -newline $'\r\n' "$catalogue" "
    select cast(substr(ltrim(catalog_identifier, 'NGCIM '), 1, 4) as integer),
           case when catalog_identifier like 'NGC%' then 1 when catalog_identifier like 'IC%' then 2 else 3 end,
           ifnull(magnitude, ''),
           case type when 3 then 0 when 4 then 1 when 6 then 2 when 5 then 3 when 14 then 4 when 8 then 5
                     when 7 then 6 when 13 then 7 when 0 then 41 when 17 then 41 else 8 end,
           printf('%.7f', ra), printf('%.7f', dec),
           replace(replace(replace(name, char(9), ' '), char(10), ' '), char(13), ' '),
           replace(replace(replace(
             case when instr(ifnull(long_name, ''), ',') > 0 then substr(long_name, 1, instr(long_name, ',') - 1)
                  else ifnull(long_name, '') end, char(9), ' '), char(10), ' '), char(13), ' '),
           ifnull(major_axis, ''), ifnull(minor_axis, ''), ifnull(position_angle, ''),
           replace(replace(replace(
             case when instr(ifnull(long_name, ''), ',') > 0 then ltrim(substr(long_name, instr(long_name, ',') + 1))
                  else '' end, char(9), ' '), char(10), ' '), char(13), ' ')
    from cat order by rowid;"
} > "$work/source.txt"
mv "$work/source.txt" "$dest"
exit 0
fi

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

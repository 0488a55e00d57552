#!/usr/bin/env bash
# Fails when a folder of the program includes a header of a folder above it
# or beside it.  Dependence runs one way, lowest first:
#   desktop -> sheetlib -> nad -> record -> store, basedata -> building
#   -> snow, structures -> zonedb -> frame
# (store and basedata are one level, as are snow and structures: neither
# includes the other).  tests/, bench/ and tools/ may include anything.
# Usage: check_includes.sh [ROOT]   (ROOT: the top of the tree, default: this
# script's tree).  Every offending line is named: file, line, from, to.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

levels="desktop=0 sheetlib=1 nad=2 record=3 store=4 basedata=4 building=5 snow=6 structures=6 zonedb=7 frame=8"
folders=$(for l in $levels; do if [ -d "${l%=*}" ]; then echo "${l%=*}"; fi; done)

# awk is handed every header there is, so that a header named without its
# folder is told apart: the including folder's own, else the desktop layer's.
bad=0
# shellcheck disable=SC2086
find $folders -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 awk -v levels="$levels" -v headers="$(find $folders -type f -name '*.h' | tr '\n' ' ')" '
    BEGIN {
      n = split(levels, l, " "); for (i = 1; i <= n; i++) { split(l[i], kv, "="); level[kv[1]] = kv[2] }
      n = split(headers, h, " "); for (i = 1; i <= n; i++) known[h[i]] = 1
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
      from = FILENAME; sub(/\/.*/, "", from)
      dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
      if (index(header, "/")) { to = header; sub(/\/.*/, "", to) }
      else if ((dir "/" header) in known) to = from
      else if (("desktop/" header) in known) to = "desktop"
      else to = from
      if (to != from && (to in level) && level[to] >= level[from]) {
        printf "%s:%d: %s includes %s (\"%s\"), which is not below it\n", FILENAME, FNR, from, to, header
        bad = 1
      }
    }
    END { exit bad }' || bad=1

if [ "$bad" -ne 0 ]; then
  echo "includes against the order desktop -> sheetlib -> nad -> record -> store, basedata -> building -> snow, structures -> zonedb -> frame"
  exit 1
fi
echo "every folder includes only folders below it"

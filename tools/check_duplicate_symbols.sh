#!/usr/bin/env bash
# Fails when one function or global is defined in two of the subsystem
# libraries: the programs link them as one group, where a stand-in could
# silently win over the real definition.
set -euo pipefail
build=${1:?usage: check_duplicate_symbols.sh BUILD-FOLDER}
dups=$(for a in "$build"/*/lib*.a; do
         nm -C --defined-only -g "$a" 2>/dev/null |
           awk -v lib="$(basename "$a")" '$2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; print lib "\t" substr($0, 3) }'
       done | sort -t$'\t' -k2 |
       awk -F'\t' '$2 == prev { print prevlib " and " $1 ": " $2 } { prev = $2; prevlib = $1 }')
if [ -n "$dups" ]; then
  echo "defined twice:"
  echo "$dups"
  exit 1
fi
echo "no symbol is defined in two libraries"

#!/usr/bin/env bash
# The include check on small planted trees: a downward include passes; an
# upward one, one between the folders of one level and one into frame/ fail,
# each named by file, line and folders.
set -uo pipefail
check=${1:?usage: check_includes_test.sh CHECK-SCRIPT}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

plant() {   # a fresh tree whose folders each have one header
  rm -rf "$tmp/tree"
  for d in desktop sheetlib nad record store basedata building snow structures zonedb frame; do
    mkdir -p "$tmp/tree/$d"
    echo "#pragma once" > "$tmp/tree/$d/$d.h"
  done
  echo "#pragma once" > "$tmp/tree/desktop/quibwin.h"
  printf '#include "quibwin.h"\n#include "nad/nad.h"\n#include "record/record.h"\n' > "$tmp/tree/store/store.cpp"
  printf '#include "building/building.h"\n#include "zonedb/zonedb.h"\n' > "$tmp/tree/frame/frame.cpp"
}

plant
out=$("$check" "$tmp/tree" 2>&1) || fail "a tree that includes only downward fails: $out"

cases=(
  "record/record.cpp|#include \"store/store.h\"|record/record.cpp:2: record includes store"
  "store/store.cpp|#include \"basedata/basedata.h\"|store/store.cpp:5: store includes basedata"
  "structures/s.h|#include \"snow/snow.h\"|structures/s.h:2: structures includes snow"
  "zonedb/zonedb.cpp|#include \"frame/frame.h\"|zonedb/zonedb.cpp:2: zonedb includes frame"
  "desktop/d.cpp|#include \"sheetlib/sheetlib.h\"|desktop/d.cpp:2: desktop includes sheetlib"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line expected <<< "$c"
  plant
  printf '// planted\n%s\n' "$line" >> "$tmp/tree/$file"
  if out=$("$check" "$tmp/tree" 2>&1); then fail "$file: '$line' passes the check"; fi
  grep -qF "$expected" <<< "$out" || fail "$file: expected '$expected' in: $out"
done
echo "the include check passes the downward tree and fails each planted include"

#!/usr/bin/env bash
# The code-page check on small planted trees: converted literals, comments,
# wide literals and concatenations with one suffix pass; a bare literal, a
# raw one and one of a concatenation without any suffix fail, each named by
# file and line.
set -uo pipefail
check=${1:?usage: check_cp437_literals_test.sh CHECK-SCRIPT}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

plant() {   # a fresh tree whose literals all pass
  rm -rf "$tmp/tree"
  mkdir -p "$tmp/tree/frame" "$tmp/tree/desktop"
  cat > "$tmp/tree/frame/good.cpp" <<'CPP'
// Höhe über NN: a comment may say anything, "läuft" too.
/* ein "Bläschen" im Kommentar */
const char* a = "Höhe über NN"_cp;
const char* b = "Die hier in Höhe der Dachkante "
                "gelten für Dachflächen\n"_cp;
const char* c = "Die Ermittlung erfolgt " NOT_IN_TEXT " nach Abs. 7.8 für"_cp;
const char32_t d = U'Φ';
const char* e = u8"Größe";
const wchar_t* f = L"Länge";
const char g = '\'';
const int h = 1'000'000;
const char* i = "plain ASCII \"quoted\" and 'apostrophes'";
const char* j = R"(raw ASCII)";
CPP
}

plant
out=$("$check" "$tmp/tree" 2>&1) || fail "a tree of converted literals fails: $out"

cases=(
  'frame/bad.cpp|const char* x = "kopiert, läuft nicht.";|frame/bad.cpp:2: "kopiert, läuft nicht."'
  'desktop/bad.h|const char* x = "Höhe " "über NN";|desktop/bad.h:2: "Höhe "'
  'frame/raw.cpp|const char* x = R"(Fläche)";|frame/raw.cpp:2: R"(Fläche)"'
  'frame/after.cpp|const char* x = "a"_cp; const char* y = "Größe";|frame/after.cpp:2: "Größe"'
)
for c in "${cases[@]}"; do
  IFS='|' read -r file line expected <<< "$c"
  plant
  printf '// planted\n%s\n' "$line" >> "$tmp/tree/$file"
  if out=$("$check" "$tmp/tree" 2>&1); then fail "$file: '$line' passes the check"; fi
  grep -qF "$expected" <<< "$out" || fail "$file: expected '$expected' in: $out"
done
echo "the code-page check passes converted literals and fails each planted bare one"

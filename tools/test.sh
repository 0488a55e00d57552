#!/usr/bin/env bash
# Sets everything up and runs every test; under CI also a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets
# coverage-guided (clang's libFuzzer) for a while each.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

# The real window is tested under a virtual X server with a window manager.
export ZOLT_EXTRA_PACKAGES="xvfb openbox xdotool imagemagick x11-utils"
# Under CI the fuzz targets run coverage-guided: clang brings libFuzzer.
if [ "${CI:-}" = "true" ] || [ "${ZOLT_FUZZ:-}" = "1" ]; then ZOLT_EXTRA_PACKAGES+=" clang"; fi

# The tests of number formats in a German locale need one; a fresh machine
# has none, so it is generated here (Debian's locales package, localedef).
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'install ok installed'; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq locales
  fi
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "de_DE.UTF-8 could not be made; the locale tests skip"
fi

# Each folder includes only the folders below it (before anything is built).
bash "$top/tools/check_includes.sh" "$top"
# Every text literal outside ASCII goes through the code-page conversion.
bash "$top/tools/check_cp437_literals.sh" "$top"

"$top/tools/setup.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$jobs")

if [ "${CI:-}" = "true" ] || [ "${ZOLT_SANITIZE:-}" = "1" ]; then
  "$top/tools/setup.sh" "$top/build-asan" -DZOLT_SANITIZE=ON -DZOLT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # The layout sweeps (every page, sketch and print page for a table of
  # buildings) and the field-leaving sweep check what is drawn where, the
  # second half of the record-field sweep (the zone values typed) what is
  # printed; the release suite runs them, the sanitizer suite skips them for
  # time.  Under CI the fuzz targets run coverage-guided below, so not here.
  skip='Layout_(Table|Wind1_Building|Wind1_Notes|Topography|Pages|Lists|Load_Areas|Snow_Page|Base_Page|Zone_Database)\.'
  skip+='|Field_Leaving_Sweep\.|Record_Field_Sweep\.[A-Za-z]+/([89]|1[0-5])$'
  if [ "${CI:-}" = "true" ] || [ "${ZOLT_FUZZ:-}" = "1" ]; then skip+='|^Fuzz\.'; fi
  (cd "$top/build-asan" && ctest --output-on-failure -j "$jobs" -E "$skip")
fi

if [ "${CI:-}" = "true" ] || [ "${ZOLT_FUZZ:-}" = "1" ]; then
  # Only the libraries and the fuzz targets are built with clang.
  CC=clang CXX=clang++ ZOLT_BUILD_TARGET=fuzz_targets "$top/tools/setup.sh" "$top/build-fuzz" \
    -DZOLT_FUZZ=ON -DZOLT_BENCH=OFF -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g1" "-DCMAKE_C_FLAGS=-O1 -g1"
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd "$top/build-fuzz" && ctest --output-on-failure -j "$jobs" -R '^Fuzz\.')
fi

#!/usr/bin/env bash
# Sets everything up and runs every test; under CI also a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

# The real window is tested under a virtual X server with a window manager.
export ZOLT_EXTRA_PACKAGES="xvfb openbox xdotool imagemagick x11-utils"
"$top/tools/setup.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$jobs")

if [ "${CI:-}" = "true" ] || [ "${ZOLT_SANITIZE:-}" = "1" ]; then
  "$top/tools/setup.sh" "$top/build-asan" -DZOLT_SANITIZE=ON -DZOLT_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd "$top/build-asan" && ctest --output-on-failure -j "$jobs")
fi

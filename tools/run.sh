#!/usr/bin/env bash
# Sets everything up and starts Q7-ZOLT on the bundled installation tree.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh" "$top/build"
source "$top/tools/folders.sh"
exec "$top/build/install/Q7-ZOLT/Q7-ZOLT" "$@"

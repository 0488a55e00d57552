#!/usr/bin/env bash
# Sets everything up and starts Q7-ZOLT on the bundled installation tree,
# with the desktop host that files print lists into the project folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/setup.sh" "$top/build"
source "$top/tools/folders.sh"
"$top/build/install/vkd-host" &
host=$!
trap 'kill "$host" 2>/dev/null || true' EXIT
"$top/build/install/Q7-ZOLT/Q7-ZOLT" "$@"

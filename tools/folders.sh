# Sourced by the run scripts: the desktop variables of the bundled
# installation and the user's private folders.
top=${top:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export EXEC="$top/install"
export DATA="$top/install/DATA"
export DRAM="${XDG_DATA_HOME:-$HOME/.local/share}/q7-zolt"
runtime="${XDG_RUNTIME_DIR:-/tmp}"
export TEMP="$runtime/q7-zolt-$(id -u)"
mkdir -p "$DRAM"
mkdir -p -m 0700 "$TEMP"
chmod 0700 "$TEMP"

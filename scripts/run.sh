#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in its own folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${ALEATORIUM_BUILD_DIR:-$root/build}/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Aleatorium under a virtual display (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x900x24" ./aleatorium "$@"
fi
exec ./aleatorium "$@"

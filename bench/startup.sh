#!/usr/bin/env bash
# Start-up time of Aleatorium against a bare Qt window of the same size: launch to the
# first map of the window on a virtual X display (Xvfb, no window manager), medians of
# alternating runs (7 unless RUNS says otherwise). The program runs as a portable copy
# with fresh data files in a temporary folder, so the build's own files stay untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ALEATORIUM_BUILD_DIR:-$root/build}"
runs="${RUNS:-7}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake "$build" -DALEATORIUM_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target aleatorium aleatorium-data aleatorium_bare_window

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/aleatorium" "$build/bin/aleatorium_bare_window" "$work/"
"$build/bin/aleatorium-data" init "$work" >/dev/null
# Data and runtime folders of this run only, should the program look there.
export XDG_DATA_HOME="$work/data" HOME="$work"
unset XDG_RUNTIME_DIR
# The update check after the first show answers at once instead of waiting for a server.
export ALEATORIUM_UPDATE_URL=https://127.0.0.1:9/aleatorium.inf

exec xvfb-run -a -s "-screen 0 1366x768x24" \
    /usr/bin/python3 "$root/bench/startup_time.py" "$runs" "$work/aleatorium" "$work/aleatorium_bare_window"

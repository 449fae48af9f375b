#!/usr/bin/env bash
# Configures once, then builds incrementally into build/ (data files land in build/bin).
# Arguments are cache settings for the configure step (-DNAME=VALUE); with any, it configures again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ALEATORIUM_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ] || [ $# -gt 0 ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "$(nproc)"

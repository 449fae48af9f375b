#!/usr/bin/env bash
# The draw simulator against a vectorized NumPy simulation of the same game, side by side.
# Usage: bench/simulate.sh [TICKETS]   (default 10^7; builds the benchmark when missing)
# Debian's NumPy is for the system Python, so the yardstick runs under /usr/bin/python3.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ALEATORIUM_BUILD_DIR:-$root/build}"
tickets="${1:-10000000}"
"$root/scripts/install-deps.sh"
if [ ! -x "$build/bin/aleatorium_bench" ]; then
    cmake -S "$root" -B "$build" -DALEATORIUM_BENCH=ON >/dev/null
    cmake --build "$build" --parallel "$(nproc)" --target aleatorium_bench
fi
ours=$("$build/bin/aleatorium_bench" simulate "$tickets" | tee /dev/stderr | awk '/^ours-1-thread/ {print $2}')
numpy=$(/usr/bin/python3 "$root/bench/simulate_numpy.py" "$tickets" | tee /dev/stderr | awk '/^numpy/ {print $2}')
awk -v o="$ours" -v n="$numpy" 'BEGIN { printf "one core: ours %.0f tickets/s, NumPy %.0f tickets/s, ratio %.0fx (goal 100x)\n", o, n, o / n }'

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${ALEATORIUM_BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"

# --- fuzzing: bounded libFuzzer runs (fuzz/README.md); CI=true or ALEATORIUM_FUZZ_SECONDS asks for them ---
if [[ "${CI:-}" == "true" || -n "${ALEATORIUM_FUZZ_SECONDS:-}" ]]; then
    "$root/fuzz/run.sh"
fi
# --- end of fuzzing ---

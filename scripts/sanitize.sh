#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer and runs it.
# Arguments go to ctest. scripts/test.sh calls it in CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
asan="${ALEATORIUM_ASAN_BUILD_DIR:-$root/build-asan}"
# The tools run while building (data files, translation tables), so the options hold from here on.
# Leak reports stay off: Qt, fontconfig and the platform plugins keep process-long allocations that
# are not ours; every invalid access and undefined behaviour still stops the run. Strict string checks
# stay off too: they take libxkbcommon's strndup of a counted, unterminated buffer (read when the
# installed program opens the X display) for an overflow. Warnings are the normal build's business:
# the sanitizers make GCC warn where it cannot see through them.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ALEATORIUM_BUILD_DIR="$asan" "$root/scripts/build.sh" -DALEATORIUM_SANITIZE=ON -DALEATORIUM_WERROR=OFF
cd "$asan"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Arguments go to ctest.
# In CI (CI=true) warnings are errors, and a second build with AddressSanitizer and
# UndefinedBehaviorSanitizer runs the whole suite again in build-asan/; ALEATORIUM_SANITIZE_TESTS=1
# asks for that run outside CI too, ALEATORIUM_SANITIZE_TESTS=0 leaves it out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ci=false
[ "${CI:-}" = true ] && ci=true
werror=OFF
$ci && werror=ON
sanitize=${ALEATORIUM_SANITIZE_TESTS:-$($ci && echo 1 || echo 0)}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DALEATORIUM_WERROR=$werror
cd "${ALEATORIUM_BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"

if [ "$sanitize" = 1 ]; then
    asan="${ALEATORIUM_ASAN_BUILD_DIR:-$root/build-asan}"
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build in $asan"
    start=$SECONDS
    # The tools run while building (data files, translation tables), so the options hold from here on.
    # Leak reports stay off: Qt, fontconfig and the platform plugins keep process-long allocations that
    # are not ours; every invalid access and undefined behaviour still stops the run.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ALEATORIUM_BUILD_DIR="$asan" "$root/scripts/build.sh" -DALEATORIUM_SANITIZE=ON -DALEATORIUM_WERROR=$werror
    cd "$asan"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
    echo "== sanitizer build and tests took $((SECONDS - start)) s"
fi

# --- fuzzing: bounded libFuzzer runs (fuzz/README.md); CI=true or ALEATORIUM_FUZZ_SECONDS asks for them ---
if [[ "${CI:-}" == "true" || -n "${ALEATORIUM_FUZZ_SECONDS:-}" ]]; then
    "$root/fuzz/run.sh"
fi
# --- end of fuzzing ---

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
# The benchmarks build too, so a change that breaks them shows here rather than on the day they are run.
"$root/scripts/build.sh" -DALEATORIUM_WERROR=$werror -DALEATORIUM_BENCH=ON
cd "${ALEATORIUM_BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"

# Each stage has a time cap, so a stage that hangs cannot hold the whole run; a finding, a failed
# build or a stage over its cap fails the command.
status=0
if [ "$sanitize" = 1 ]; then
    echo "== AddressSanitizer and UndefinedBehaviorSanitizer build and tests"
    start=$SECONDS
    timeout --kill-after=60 "${ALEATORIUM_SANITIZE_CAP:-2100}" "$root/scripts/sanitize.sh" "$@" || status=1
    echo "== sanitizer build and tests took $((SECONDS - start)) s"
fi

# --- fuzzing: bounded libFuzzer runs (fuzz/README.md); CI=true or ALEATORIUM_FUZZ_SECONDS asks for them ---
if [[ "${CI:-}" == "true" || -n "${ALEATORIUM_FUZZ_SECONDS:-}" ]]; then
    start=$SECONDS
    timeout --kill-after=60 "${ALEATORIUM_FUZZ_CAP:-900}" "$root/fuzz/run.sh" || status=1
    echo "== fuzzing took $((SECONDS - start)) s"
fi
# --- end of fuzzing ---
exit $status

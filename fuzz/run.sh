#!/usr/bin/env bash
# Builds the fuzzers with clang in their own build folder and runs each for a
# bounded time on its committed seed corpus. New inputs go to a scratch folder,
# so the committed corpus only changes by hand. A crash, a sanitizer report, a
# leak or an input slower than the time cap fails the run.
#
#   fuzz/run.sh                      every fuzzer, ALEATORIUM_FUZZ_SECONDS (25) each
#   fuzz/run.sh qrp settings         only these
#   ALEATORIUM_FUZZ_SECONDS=3600 fuzz/run.sh qrp
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ALEATORIUM_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${ALEATORIUM_FUZZ_SECONDS:-25}
timeout_per_input=${ALEATORIUM_FUZZ_TIMEOUT:-10}
names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
    names=(qrp translationtable updateinfo settings biginteger)
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DALEATORIUM_FUZZ=ON > /dev/null
targets=()
for name in "${names[@]}"; do targets+=("fuzz_$name"); done
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

# Longest input each harness is given: reports need room for pictures.
max_len() {
    case "$1" in
        qrp) echo 65536 ;;
        translationtable) echo 16384 ;;
        *) echo 4096 ;;
    esac
}

failed=0
for name in "${names[@]}"; do
    scratch=$(mktemp -d)
    echo "== fuzz_$name: ${seconds} s, at most ${timeout_per_input} s an input"
    if ! QT_QPA_PLATFORM=offscreen \
         ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1} \
         LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp} \
         UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
         "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="$timeout_per_input" \
             -rss_limit_mb=2048 -max_len="$(max_len "$name")" -print_final_stats=1 \
             -artifact_prefix="$build/fuzz/$name-" "$scratch" "$root/fuzz/corpus/$name" \
             > "$build/fuzz/$name.log" 2>&1; then
        echo "fuzz_$name FAILED; the input that failed is in $build/fuzz/$name-*; log: $build/fuzz/$name.log"
        tail -n 40 "$build/fuzz/$name.log"
        failed=1
    else
        grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz/$name.log" | tr '\n' ' '
        echo
    fi
    rm -rf "$scratch"
done
exit "$failed"

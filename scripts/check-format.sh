#!/usr/bin/env bash
# Fails when a C++ file strays from .clang-format, naming the file; run
# `clang-format -i FILE` (or `git clang-format` on staged changes) to mend it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format || true)
if [ -z "$format" ]; then
    echo "clang-format is not installed (scripts/packages.txt lists it)" >&2
    exit 1
fi
mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
status=0
for f in "${files[@]}"; do
    if ! "$format" --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f" >&2
        status=1
    fi
done
exit $status

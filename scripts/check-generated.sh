#!/usr/bin/env bash
# Runs every generator of resources/tools on a copy of resources/ and fails if what it writes differs
# from the committed texts and pictures: nobody edits a generated file by hand, and nobody forgets to
# commit a generator's output. The generators write beside themselves, so a copy keeps the tree untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/resources" "$work/resources"
rm -rf "$work/resources/tools/__pycache__"
export PYTHONDONTWRITEBYTECODE=1
status=0
# A generator is a tool with a start line; the other modules only hold its data.
for tool in "$work"/resources/tools/*.py; do
    head -n 1 "$tool" | grep -q '^#!' || continue
    if ! (cd "$work/resources/tools" && python3 "$tool" >/dev/null); then
        echo "generator failed: resources/tools/$(basename "$tool")" >&2
        status=1
    fi
done
rm -rf "$work/resources/tools/__pycache__"
if ! diff -r -q "$root/resources" "$work/resources" -x __pycache__; then
    echo "The files above differ from what resources/tools writes; run the generators and commit their output." >&2
    status=1
fi
exit $status

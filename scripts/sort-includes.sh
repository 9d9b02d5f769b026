#!/usr/bin/env bash
# Puts the include lines of the given files (every C++ file git tracks, when none is given) in the order
# .clang-format states, and touches no other line: the runs of include lines, with the blank lines between
# them, are the only lines clang-format is let at.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

ensure_packages clang-format

sort_file() {
    local file="$1"
    local ranges
    # Each run from an include line to the last include line before anything else, as --lines=FIRST:LAST.
    mapfile -t ranges < <(awk '
        /^#include / { if (!first) first = NR; last = NR; next }
        /^[[:space:]]*$/ { next }
        { if (first) print "--lines=" first ":" last; first = 0 }
        END { if (first) print "--lines=" first ":" last }' "$file")
    if ((${#ranges[@]} > 0)); then
        clang-format -i --style=file "${ranges[@]}" "$file"
    fi
}
export -f sort_file

if (($# == 0)); then
    git ls-files -z '*.cpp' '*.h'
else
    printf '%s\0' "$@"
fi | xargs -0 -n 16 -P "$(jobs)" bash -c 'for file; do sort_file "$file"; done' sort_file

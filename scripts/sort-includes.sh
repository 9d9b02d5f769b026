#!/usr/bin/env bash
# Puts the include lines of the given files (every C++ file git tracks, .inl files among them, when none
# is given) in the order .clang-format states, and touches no other line: the runs of include lines, with
# the blank lines between them, are the only lines clang-format is let at.
#
#   scripts/sort-includes.sh [FILE...]
#   scripts/sort-includes.sh --check [FILE...]
#
# With --check it changes nothing: it names each file whose includes it would put otherwise and ends
# with the status 1 when there is one (the layering test runs it so). It installs nothing then either.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

check=0
if (($# > 0)) && [ "$1" = "--check" ]; then
    check=1
    shift
fi
export check

if ((check)); then
    if ! command -v clang-format >/dev/null; then
        echo "sort-includes.sh: clang-format is not installed" >&2
        exit 2
    fi
else
    ensure_packages clang-format
fi

# Each run from an include line to the last include line before anything else, as --lines=FIRST:LAST.
include_ranges() {
    awk '
        /^#include / { if (!first) first = NR; last = NR; next }
        /^[[:space:]]*$/ { next }
        { if (first) print "--lines=" first ":" last; first = 0 }
        END { if (first) print "--lines=" first ":" last }' "$1"
}
export -f include_ranges

# Sorts the file's includes; in a check, names the file when that would change it, and fails.
sort_file() {
    local file="$1"
    local ranges
    mapfile -t ranges < <(include_ranges "$file")
    if ((${#ranges[@]} == 0)); then
        return 0
    fi
    if ((check)); then
        if ! clang-format --style=file "${ranges[@]}" "$file" | cmp -s - "$file"; then
            echo "$file"
            return 1
        fi
    else
        clang-format -i --style=file "${ranges[@]}" "$file"
    fi
}
export -f sort_file

files() {
    if (($# == 0)); then
        git ls-files -z '*.cpp' '*.h' '*.inl'
    else
        printf '%s\0' "$@"
    fi
}
if ! files "$@" | xargs -0 -n 16 -P "$(jobs)" bash -c 'status=0; for file; do sort_file "$file" || status=1; done; exit $status' sort_file; then
    exit 1
fi

#!/usr/bin/env bash
# The path run.sh plays a session from, once it has changed to the clone's root: a relative path is the
# caller's, and a path inside the clone is told relative to the clone's root.
#
#   tests/zexhost/SessionPathTest.sh SOURCE
set -euo pipefail
cd "$1"
source scripts/lib.sh

root="$PWD"
outside="$(mktemp -d "${TMPDIR:-/tmp}/session-path-XXXXXX")"
trap 'rm -rf "$outside"' EXIT

failures=0
check() {
    local caller="$1" session="$2" expected="$3"
    local found
    found="$(session_path "$caller" "$session")"
    if [ "$found" != "$expected" ]; then
        echo "session_path $caller $session: $found, expected $expected" >&2
        failures=$((failures + 1))
    fi
}

check "$root" examples/first.session examples/first.session
check "$root/examples" first.session examples/first.session
check "$root/examples" ../examples/./first.session examples/first.session
check "$root/tests/zexhost" ../../examples/first.session examples/first.session
check "$outside" my.session "$outside/my.session"
check "$outside" "$root/examples/first.session" examples/first.session
check "$root" "$outside/my.session" "$outside/my.session"
check "$outside/a" "../my session.session" "$outside/my session.session"

exit "$failures"

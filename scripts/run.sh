#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and runs the main job.
set -euo pipefail
caller="$PWD"
cd "$(dirname "$0")/.."
source scripts/lib.sh
session=examples/sample.session
if [ $# -ge 1 ]; then
    session="$(session_path "$caller" "$1")"
fi

# The standard output is the transcript alone: what the installs and the build print goes to the standard
# error.
exec 3>&1 1>&2

ensure_packages "${BUILD_PACKAGES[@]}"

# Every file on its own, without precompiled headers: a batch or a precompiled header of the test build
# can hide an include a file lacks, and this build shows it.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEX_TESTS=OFF -DZEX_BENCH=OFF \
    -DZEX_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
cmake --build build/release -j "$(jobs)"

# A fresh root for the session, so that no earlier run's script, catalogue or project changes it, unless
# ZEXHOST_ROOT names one; the Annotator is installed there as its installer would.
if [ -z "${ZEXHOST_ROOT:-}" ]; then
    ZEXHOST_ROOT="$(mktemp -d "${TMPDIR:-/tmp}/zexhost-run-XXXXXX")"
    export ZEXHOST_ROOT
    trap 'rm -rf "$ZEXHOST_ROOT"' EXIT
fi
scripts/install-annotator.sh "$ZEXHOST_ROOT" build/release/standin/annotator/zexannotator
status=0
build/release/standin/zexhost/zexhost "$session" >&3 || status=$?
exit "$status"

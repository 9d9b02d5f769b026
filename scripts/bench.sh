#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEX_TESTS=OFF -DZEX_BENCH=ON
cmake --build build/bench -j "$(jobs)"

found=0
for program in build/bench/bench/*_bench; do
    [ -x "$program" ] || continue
    found=1
    "$program" "$@"
done
[ $found = 1 ] || echo "No benchmarks are built yet."

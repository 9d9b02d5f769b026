#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs every benchmark program the same
# way: pinned to one core, each benchmark repeated five times, with the medians printed and compared
# (processor time, so that the rest of the machine counts for less).
# Flags given to this script reach every program after those (`--benchmark_filter=Read`), so they can
# override them (`--benchmark_repetitions=1`). BENCH_CPU names the core; the last one this process may
# use otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" util-linux

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEX_TESTS=OFF -DZEX_BENCH=ON
cmake --build build/bench -j "$(jobs)"

# The last core of the affinity list ("0-3,6" gives 6).
cpu="${BENCH_CPU:-$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr ',' '\n' | tail -n 1 | sed 's/.*-//')}"

found=0
for program in build/bench/bench/*_bench; do
    [ -x "$program" ] || continue
    found=1
    echo "== $(basename "$program") (core $cpu)"
    taskset -c "$cpu" "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
    echo
done
[ $found = 1 ] || echo "No benchmarks are built yet."

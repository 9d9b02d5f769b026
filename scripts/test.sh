#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (undefined behaviour fails the test) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

# The layering test checks the include order with clang-format, as scripts/sort-includes.sh puts it.
ensure_packages "${BUILD_PACKAGES[@]}" clang-format

# The framework, the product and the stand-in are compiled at -O1, where UBSan's object-size check works;
# the tests' own code at -O0 (ZEX_TEST_OPTIMIZATION), since compiling it is most of the build.
cmake -S . -B build/asan -G Ninja \
    -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="-O1 -g1" \
    -DZEX_SANITIZE=ON -DZEX_TESTS=ON -DZEX_BENCH=OFF
cmake --build build/asan -j "$(jobs)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build/asan
ctest -j "$(jobs)" --output-on-failure "$@"

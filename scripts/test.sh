#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A package name that can never count as installed would otherwise pass unnoticed.
bash scripts/install-deps.sh --check
build=build/asan
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUENDRIX_SANITIZE=ON -DQUENDRIX_TESTS=ON -DQUENDRIX_BENCH=ON
cmake --build "$build" --parallel "$(nproc)"
# The optimised program that run.sh starts must build as well: the optimiser warns where a debug build does not.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDRIX_TESTS=OFF
cmake --build build/release --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

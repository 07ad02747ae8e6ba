#!/usr/bin/env bash
# Runs every fuzz target (or those named) with libFuzzer for a number of minutes each, under
# AddressSanitizer and UndefinedBehaviorSanitizer. Not part of CI: a developer's tool.
#   scripts/fuzz.sh [-m minutes] [target...]      (default 5 minutes, every target)
# New inputs that reach new code stay in build/fuzz/work/<target>; an input that crashes,
# hangs or breaks a promise is written into tests/fuzz/corpus/<target>/ for review: mend the
# fault and keep the file as a reproducer, which the replay in CI then runs.
# Needs clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=5
if [ "${1:-}" = "-m" ]; then
  minutes=$2
  shift 2
fi
if ! [[ "$minutes" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: minutes must be a whole number above 0" >&2
  exit 2
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fluid_file mixture_file routines_pure routines_blend rtf texts bitmap pdf_calls wmf selection)
fi

for tool in clang clang++; do
  command -v "$tool" >/dev/null || { echo "fuzz.sh: $tool is missing (Debian: clang)" >&2; exit 1; }
done
if ! clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a | grep -q /; then
  echo "fuzz.sh: libFuzzer is missing (Debian: libclang-rt-14-dev)" >&2
  exit 1
fi

root=$PWD
build=build/fuzz
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER+set}" ] && command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
# Optimised so that the numeric code runs at a useful rate under the sanitizers; a Debug build
# all the same, so that assertions stay on.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O2 -g" \
  -DQUENDRIX_SANITIZE=ON -DQUENDRIX_FUZZ=ON -DQUENDRIX_TESTS=ON -DQUENDRIX_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${FUZZ_JOBS:-4}" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export QUENDRIX_SOURCE_DIR=$PWD
export QUENDRIX_PROGRAM_DIR=$PWD/$build/bin
export QUENDRIX_FIXTURES_DIR=$PWD/$build/fixtures
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
for target in "${targets[@]}"; do
  corpus=$PWD/tests/fuzz/corpus/$target
  work=$PWD/$build/work/$target
  mkdir -p "$work"
  echo "fuzz.sh: $target for $minutes minutes"
  # the program folder as working folder: the catalogue names its fluid files relative to it
  if ! (cd "$QUENDRIX_PROGRAM_DIR" && "$root/$build/fuzz/fuzz_$target" -max_total_time=$((minutes * 60)) -timeout=30 -report_slow_units=30 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$corpus/" "$work" "$corpus"); then
    echo "fuzz.sh: $target found something: see the new files in $corpus" >&2
    status=1
  fi
done
exit $status

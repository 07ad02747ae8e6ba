#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on the bundled sample catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDRIX_TESTS=OFF
cmake --build "$build" --parallel "$(nproc)"
# The fluid files are found through the relative folder "Fluids/": run from the program folder.
cd "$build/bin"
exec ./quendrix "$@"

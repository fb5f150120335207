#!/usr/bin/env bash
# Installs what building and running the programs needs, builds them into build/ (no tests, no
# benchmarks), and starts the window. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh --run
BUILD_DIR=build bash tools/build.sh -DTESSARO_BUILD_TESTS=OFF -DTESSARO_BUILD_BENCH=OFF
exec build/ui/tessaro "$@"

#!/usr/bin/env bash
# Builds an optimised tree and runs every benchmark program; each prints its ratios at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
BUILD_DIR=build-release BUILD_TYPE=Release bash tools/build.sh -DTESSARO_BUILD_TESTS=OFF
for b in build-release/bench/*_bench; do
  echo "== $(basename "$b")"
  "$b"
done
echo "== leak_check"
build-release/bench/leak_check
if [ -x tools/ui-bench.sh ]; then bash tools/ui-bench.sh build-release; fi

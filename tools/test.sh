#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test: first under AddressSanitizer and
# UndefinedBehaviorSanitizer (all but the end-to-end runs of the real program, which only get
# slower there), then the whole suite, the end-to-end tests under Xvfb included, in an ordinary
# build. Warnings are errors in both. Last, each libFuzzer target runs briefly over its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

BUILD_DIR=build-sanitize bash tools/build.sh -DTESSARO_WERROR=ON -DTESSARO_SANITIZE=ON \
  -DTESSARO_BUILD_UI=ON -DTESSARO_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^e2e_'

BUILD_DIR=build bash tools/build.sh -DTESSARO_WERROR=ON -DTESSARO_SANITIZE=OFF
ctest --test-dir build --output-on-failure -j "$(nproc)"

# Every fuzz target for a short, fixed number of runs over its seed corpus.
bash tools/fuzz.sh --runs 500

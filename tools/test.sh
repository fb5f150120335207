#!/usr/bin/env bash
# Installs what the build needs, then builds and runs every test: first the engine's tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite (window tests and the
# end-to-end test under Xvfb included) in an ordinary build with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

BUILD_DIR=build-sanitize bash tools/build.sh -DTESSARO_WERROR=ON -DTESSARO_SANITIZE=ON \
  -DTESSARO_BUILD_UI=OFF -DTESSARO_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

BUILD_DIR=build bash tools/build.sh -DTESSARO_WERROR=ON -DTESSARO_SANITIZE=OFF
ctest --test-dir build --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs everything the build, the tests and the package need, then:
#  1. checks the C++ formatting against .clang-format;
#  2. builds and runs every test under AddressSanitizer and UndefinedBehaviorSanitizer (all but the
#     end-to-end runs of the real program, which only get slower there);
#  3. runs each libFuzzer target briefly over its seed corpus;
#  4. builds the Debian package, checks it with lintian, and installs it into a clean Debian 12
#     root (made once with debootstrap and cached) to run the programs there;
#  5. runs the whole suite, the end-to-end tests under Xvfb and Wayland included, in an ordinary
#     build, and the AES, seal and mount tests again on the constant-time AES code;
#  6. cross-builds the engine and tessaro-cli for arm64 and runs their tests under QEMU, with and
#     without the AES instructions, and checks that both builds agree (docs/ARM64.md);
#  7. cross-builds the engine, tessaro-cli.exe and their tests for Windows and runs them under
#     Wine, checks that the Windows and Linux builds agree, and installs, runs and uninstalls the
#     zip and the installer (tools/test-windows.sh, docs/WINDOWS.md).
# Warnings are errors. A formatting drift fails the run, after the tests have run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

format_status=0
bash tools/check-format.sh || format_status=$?

BUILD_DIR=build-sanitize bash tools/build.sh -DTESSARO_WERROR=ON -DTESSARO_SANITIZE=ON \
  -DTESSARO_BUILD_TESTS=ON -DTESSARO_BUILD_UI=ON -DTESSARO_BUILD_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "${JOBS:-$(nproc)}" -E '^e2e_'

BUILD_DIR=build bash tools/build.sh -DTESSARO_WERROR=ON -DTESSARO_SANITIZE=OFF -DTESSARO_BUILD_TESTS=ON

# Every fuzz target for a short, fixed number of runs over its seed corpus.
bash tools/fuzz.sh --runs 500

deb=$(bash tools/package.sh build)
package_status=0
bash tests/packaging/package_test.sh "$deb" build/cli/tessaro-cli || package_status=$?
if [ "$package_status" -eq 77 ]; then
  echo "NOTE: the clean-root install test of the package was skipped (see above)."
elif [ "$package_status" -ne 0 ]; then
  exit "$package_status"
fi

ctest --test-dir build --output-on-failure -j "${JOBS:-$(nproc)}"
# The constant-time AES is the default only where the processor has no AES instructions.
TESSARO_AES_IMPL=ct build/tests/crypto/crypto_tests --gtest_brief=1
TESSARO_AES_IMPL=ct build/tests/sealed/sealed_tests --gtest_brief=1

bash tools/build-arm64.sh -DTESSARO_WERROR=ON
bash tools/test-arm64.sh build-arm64 build

bash tools/test-windows.sh build

if [ "$format_status" -ne 0 ]; then
  echo "FAILED: C++ files drift from .clang-format (listed above); run clang-format-14 -i on them." >&2
  exit 1
fi

#!/usr/bin/env bash
# Builds the Windows programs and tests (tools/build-windows.sh) and runs them under Wine, in one
# Wine session (tools/wine-session.sh):
#  1. the engine's and the CLI's tests through ctest, then the AES and seal tests again on the
#     constant-time AES code;
#  2. the cross-check against the Linux build (tools/windows-cross-check.sh);
#  3. the window (tessaro.exe) driven under Wine on Xvfb (tests/e2e/win32_window_e2e.sh);
#  4. the zip and the installer (tools/package.sh --windows), installed, run and uninstalled
#     (tests/packaging/windows_package_test.sh).
#   tools/test-windows.sh [LINUX_BUILD_DIR]
# LINUX_BUILD_DIR (default build/) holds the Linux tessaro-cli the Windows one is held to. Any
# failure fails the run. TESSARO_TEST_FULL_DIR names a folder on a small, nearly full volume for
# the tests of a seal that runs out of space (made here when run as root). docs/WINDOWS.md says what only a real Windows machine can check.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=${1:-build}
# A full disk, for the tests of a seal that runs out of space: a small file system of this run's
# own, mounted in a mount namespace (as root, where that is allowed) around the whole Wine session,
# whose server opens the files. Elsewhere those tests skip.
if [ -z "${TESSARO_TEST_FULL_DIR:-}" ] && [ "$(id -u)" -eq 0 ] &&
  unshare -m --propagation private true 2>/dev/null; then
  full=$(mktemp -d /tmp/tessaro-full-XXXXXX)
  trap 'rmdir "$full"' EXIT
  unshare -m --propagation private bash -c 'mount -t tmpfs -o size=1m tessaro-full "$1" &&
    TESSARO_TEST_FULL_DIR="Z:${1//\//\\}" exec bash "$2" "${@:3}"' _ "$full" "$0" "$@"
  exit $?
fi
if [ -z "${TESSARO_WINE_SESSION:-}" ]; then
  exec bash tools/wine-session.sh bash "$0" "$@"
fi
windows=${WINDOWS_BUILD_DIR:-build-windows}
jobs=${JOBS:-$(nproc)}
[ -x "$linux/cli/tessaro-cli" ] || { echo "no Linux build in $linux/ (tools/build.sh)" >&2; exit 1; }

BUILD_DIR=$windows TESSARO_BUILD_TESTS=ON TARGETS="tessaro-cli tessaro win32_tests crypto_tests core_tests sealed_tests cli_tests" \
  bash tools/build-windows.sh -DTESSARO_WERROR=ON

echo "-- Windows tests under Wine"
# Now and then Wine's loader ends a program at once, before it has run a line of it (exit status 1
# in about 0.01 s, nothing printed); tools/wine-run.sh starts such a program once more, and ctest
# repeats a failed test once besides. A test that fails by itself fails again and fails the run.
ctest --test-dir "$windows" --output-on-failure -j "$jobs" --repeat until-pass:2
echo "-- Windows AES and seal tests on the constant-time AES code"
TESSARO_AES_IMPL=ct tools/wine-run.sh "$windows/tests/crypto/crypto_tests.exe" --gtest_brief=1
TESSARO_AES_IMPL=ct tools/wine-run.sh "$windows/tests/sealed/sealed_tests.exe" --gtest_brief=1

echo "-- Windows cross-check"
bash tools/windows-cross-check.sh "$linux/cli/tessaro-cli" "$windows/cli/tessaro-cli.exe"

echo "-- Windows window under Wine on Xvfb"
bash tests/e2e/win32_window_e2e.sh "$windows/win32/tessaro.exe" "$linux/cli/tessaro-cli" \
  "$windows/e2e-artefacts"

echo "-- Windows packages"
mapfile -t packages < <(bash tools/package.sh --windows)
bash tests/packaging/windows_package_test.sh "${packages[0]}" "${packages[1]}" "$linux/cli/tessaro-cli"

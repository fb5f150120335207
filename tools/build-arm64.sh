#!/usr/bin/env bash
# Cross-builds the engine, tessaro-cli, tessaro-clip and their tests for arm64 into build-arm64/
# (or $BUILD_DIR), with Debian's cross compiler and arm64 libraries (tools/install-deps.sh
# installs both). tools/test-arm64.sh runs the result under QEMU. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-arm64}
# The arm64 libraries' pkg-config files, not the build machine's.
export PKG_CONFIG_LIBDIR=/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/arm64-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DTESSARO_BUILD_UI=OFF -DTESSARO_BUILD_BENCH=OFF -DTESSARO_BUILD_TESTS=ON "$@" >/dev/null
# Only what runs on arm64: the programs and the engine's tests.
cmake --build "$BUILD_DIR" -j "$(nproc)" --target tessaro-cli tessaro-clip crypto_tests \
  core_tests sealed_tests cli_tests

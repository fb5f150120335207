#!/usr/bin/env bash
# Cross-builds the engine and tessaro-cli.exe for Windows x86-64 into build-windows/ (or
# $BUILD_DIR) with Debian's MinGW-w64 compiler (tools/install-deps.sh installs it). The Linux
# front ends (the Qt window, the clipboard helper) are not built. Extra arguments go to CMake;
# TARGETS names what to build (default: tessaro-cli and tessaro).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-windows}
# Nothing of the build machine's libraries may be found for the target.
export PKG_CONFIG_LIBDIR=/nonexistent
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} \
  -DTESSARO_BUILD_UI=OFF -DTESSARO_BUILD_CLIP=OFF -DTESSARO_BUILD_BENCH=OFF \
  -DTESSARO_BUILD_TESTS=${TESSARO_BUILD_TESTS:-OFF} "$@" >/dev/null
read -r -a targets <<<"${TARGETS:-tessaro-cli tessaro}"
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

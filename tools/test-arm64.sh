#!/usr/bin/env bash
# Runs the arm64 build (tools/build-arm64.sh) under QEMU's user-mode emulator: the engine's tests
# and an in-process part of the CLI's, then the cross-check against the native build.
#   tools/test-arm64.sh [ARM64_BUILD_DIR [NATIVE_BUILD_DIR]]
# Twice: once on QEMU's "max" processor, whose AES instructions the program must pick (armv8), and
# once on the constant-time code (ct). No processor model of QEMU 10 lacks the AES instructions,
# and they cannot be switched off alone (turning off Advanced SIMD takes the floating-point unit
# with it, which every arm64 Linux program needs), so the second run names ct itself.
#
# Left out under the emulator: tests that start another program (QEMU's user mode does not follow
# exec without binfmt_misc, which a container lacks), trace one, or inject faults through
# LD_PRELOAD; they run natively in tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
arm=${1:-build-arm64}
native=${2:-build}
export QEMU_LD_PREFIX=/usr/aarch64-linux-gnu
run() {  # run PROGRAM FILTER
  echo "-- $1 (QEMU_CPU=$QEMU_CPU, AES ${TESSARO_AES_IMPL:-default})"
  qemu-aarch64 "$arm/tests/$1" --gtest_brief=1 --gtest_filter="$2"
}
cross_check() {
  bash tools/arm64-cross-check.sh "$native/cli/tessaro-cli" "$arm/cli/tessaro-cli"
}

# The AES instructions: the armv8 path must be the one taken, and its tests must not skip.
(
  export QEMU_CPU=max TESSARO_TEST_EXPECT_AES_DEFAULT=armv8 TESSARO_TEST_REQUIRE_AES_IMPL=armv8
  run crypto/crypto_tests '*'
  run core/core_tests '-LoadKeyfile.UnreadableFileIsReportedAndKeepsThePool'
  run sealed/sealed_tests 'SealedHeader.*:SealKeyfile.*:MountSealedKeyfile.*:CryptKeyfile.*:SealPassword.*'
  run cli/cli_tests 'CliTest.*'
  cross_check
)
# The constant-time code, on a small in-order core: the vectors, and seal and mount both ways.
# (Its seal and mount tests over 10 MiB keyfiles take minutes under the emulator; they run
# natively with TESSARO_AES_IMPL=ct in tools/test.sh.)
(
  export QEMU_CPU=cortex-a53 TESSARO_AES_IMPL=ct
  run crypto/crypto_tests '*'
  run cli/cli_tests 'CliTest.*'
  cross_check
)

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each from its seed corpus in fuzz/corpus/.
#
#   bash tools/fuzz.sh                  # every target for 60 seconds
#   bash tools/fuzz.sh --seconds 600    # every target for ten minutes
#   bash tools/fuzz.sh --runs 2000      # a fixed number of runs each (what tools/test.sh does)
#   bash tools/fuzz.sh --seconds 600 fuzz_mount   # one target
#
# New inputs the fuzzer finds go to build-fuzz/corpus/<target>/, never into the tree; a crash
# leaves its input in build-fuzz/ and ends the script with the fuzzer's status.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time=60)
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ "${#targets[@]}" -gt 0 ] || targets=(fuzz_mount fuzz_decrypt_cts fuzz_tabula fuzz_text)

BUILD_DIR=${BUILD_DIR:-build-fuzz}
CC=clang-14 CXX=clang++-14 BUILD_DIR="$BUILD_DIR" BUILD_TYPE=RelWithDebInfo bash tools/build.sh \
  -DTESSARO_FUZZ=ON -DTESSARO_BUILD_UI=OFF -DTESSARO_BUILD_TESTS=OFF -DTESSARO_BUILD_BENCH=OFF \
  -DTESSARO_BUILD_CLI=OFF

for t in "${targets[@]}"; do
  work="$BUILD_DIR/corpus/$t"
  mkdir -p "$work"
  # The mount target needs files past the smallest keyfile size.
  max_len=4096
  [ "$t" = fuzz_mount ] && max_len=65536
  echo "== $t"
  (cd "$BUILD_DIR" && nice "./fuzz/$t" "${limit[@]}" -timeout=30 -max_len=$max_len -print_final_stats=1 \
    "corpus/$t" "$OLDPWD/fuzz/corpus/$t")
done

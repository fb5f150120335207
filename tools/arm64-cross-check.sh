#!/usr/bin/env bash
# The arm64 tessaro-cli (under QEMU) and the native one must give the same derived passwords,
# tables and fingerprints from the same keyfile, and a keyfile sealed by either must mount on the
# other and give the same passwords there.
#   tools/arm64-cross-check.sh NATIVE_CLI ARM64_CLI
# QEMU_CPU picks the emulated processor (and with it the AES path the arm64 program takes).
set -euo pipefail
native=$1
arm=$2
qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# A keyfile of 200,000 fixed pseudo-random bytes and one of 51,200 bytes of text.
python3 -c 'import random, sys; r = random.Random(21); sys.stdout.buffer.write(bytes(r.getrandbits(8) for _ in range(200000)))' >"$dir/k1"
python3 -c 'import sys; sys.stdout.write(("the quick brown fox jumps over the lazy dog 0123456789 " * 1000)[:51200])' >"$dir/k2"

failures=0
same() {  # same WHAT STDIN ARGS...: runs both programs, compares their output and status
  local what=$1 input=$2
  shift 2
  local a b sa=0 sb=0
  a=$(printf '%s' "$input" | "$native" "$@" 2>&1) || sa=$?
  b=$(printf '%s' "$input" | "${qemu[@]}" "$arm" "$@" 2>&1) || sb=$?
  if [ "$a" != "$b" ] || [ "$sa" != "$sb" ]; then
    echo "DIFFERS: $what (native status $sa, arm64 status $sb)" >&2
    diff <(echo "$a") <(echo "$b") | head -5 >&2 || true
    failures=$((failures + 1))
  fi
}

for k in k1 k2; do
  same "tabula $k" "" tabula --keyfile "$dir/$k"
  same "tabula --alnum $k" "" tabula --keyfile "$dir/$k" --alnum
  same "fingerprint $k" $'master password\n' fingerprint --keyfile "$dir/$k" --master
  for site in example.org "Bücher & Café" a; do
    same "derive $k $site" "" derive --keyfile "$dir/$k" --site "$site"
    same "derive $k $site user master" $'Müller secret\n' derive --keyfile "$dir/$k" --site "$site" \
      --username alice --master --length 40
    same "derive $k $site alnum" "" derive --keyfile "$dir/$k" --site "$site" --no-symbols --length 6
  done
done

# Sealed on one, mounted on the other: both must give the passwords of the plain keyfile.
printf 'seal password\nseal password\n' | "$native" seal --keyfile "$dir/k1" --host "$dir/by-native" >/dev/null
printf 'seal password\nseal password\n' | "${qemu[@]}" "$arm" seal --keyfile "$dir/k1" --host "$dir/by-arm64" >/dev/null
expected=$("$native" derive --keyfile "$dir/k1" --site example.org)
[ -n "$expected" ] || { echo "the native program derived nothing" >&2; exit 1; }
for host in by-native by-arm64; do
  for run in native arm64; do
    if [ "$run" = native ]; then cli=("$native"); else cli=("${qemu[@]}" "$arm"); fi
    got=$(printf 'seal password\n' | "${cli[@]}" derive --sealed "$dir/$host" --site example.org 2>&1) || true
    if [ "$got" != "$expected" ]; then
      echo "DIFFERS: keyfile sealed $host, mounted $run: '$got' instead of '$expected'" >&2
      failures=$((failures + 1))
    fi
  done
done
same "tabula of the keyfile sealed by arm64" $'seal password\n' tabula --sealed "$dir/by-arm64"
same "tabula of the keyfile sealed natively" $'seal password\n' tabula --sealed "$dir/by-native"

if [ "$failures" -ne 0 ]; then
  echo "arm64 cross-check: $failures differences (QEMU_CPU=${QEMU_CPU:-default})" >&2
  exit 1
fi
echo "arm64 cross-check: the two builds agree (QEMU_CPU=${QEMU_CPU:-default})"

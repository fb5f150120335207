#!/usr/bin/env bash
# The real tessaro-cli refuses to seal a keyfile onto itself reached through another mount of its
# folder (a bind mount, made in a user and mount namespace of this test's own), before any
# password is read, and the keyfile's bytes are unchanged.
# usage: seal_onto_itself_test.sh TESSARO_CLI
set -euo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/photos" "$work/mounted"
head -c 60000 /dev/urandom >"$work/photos/key.jpg"
cp "$work/photos/key.jpg" "$work/before"
unshare -rm true 2>/dev/null || { echo "no user namespaces here: skipped"; exit 77; }
status=0
# No password on standard input: a refusal that came after the prompt would say the input ended.
unshare -rm sh -c 'mount --bind "$1/photos" "$1/mounted" && exec "$2" seal -k "$1/photos/key.jpg" --host "$1/mounted/key.jpg"' \
  sh "$work" "$cli" </dev/null 2>"$work/err" || status=$?
[ "$status" = 1 ] || { echo "exit status $status, expected 1"; cat "$work/err"; exit 1; }
grep -q "is the keyfile itself" "$work/err" || { echo "no refusal:"; cat "$work/err"; exit 1; }
cmp -s "$work/photos/key.jpg" "$work/before" || { echo "the keyfile was changed"; exit 1; }
echo "seal onto the keyfile through a bind mount: refused, keyfile unchanged"

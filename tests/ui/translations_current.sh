#!/usr/bin/env bash
# The Linguist files are up to date with the program's sources (ui/ and app/):
# tools/update-translations.sh, run on copies of them, finds no text to add or drop in any.
# usage: translations_current.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/*.ts "$work/"
LUPDATE=$lupdate bash "$src/tools/update-translations.sh" "$work"/*.ts
status=0
for ts in "$src"/translations/*.ts; do
  copy="$work/$(basename "$ts")"
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $(basename "$ts") is out of date with ui/ and app/; run: bash tools/update-translations.sh" >&2
    diff -u "$ts" "$copy" | head -40 >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "PASS: every Linguist file holds the sources' texts"
exit "$status"

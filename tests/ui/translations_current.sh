#!/usr/bin/env bash
# The Linguist files are up to date with the program's sources (ui/ and app/): lupdate, run as
# tools/update-translations.sh runs it, finds no text to add or drop in any of them.
# usage: translations_current.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$src"/translations/*.ts; do
  cp "$ts" "$work/"
  copy="$work/$(basename "$ts")"
  "$lupdate" -silent -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=CATALOGUE_TEXT,QT_TRANSLATE_NOOP3+=CATALOGUE_TEXT3,QT_TRANSLATE_N_NOOP+=CATALOGUE_TEXT_N \
    "$src"/ui/*.cpp "$src"/app/*.cpp -ts "$copy" >/dev/null
  if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $(basename "$ts") is out of date with ui/ and app/; run: bash tools/update-translations.sh" >&2
    diff -u "$ts" "$copy" | head -40 >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "PASS: every Linguist file holds the sources' texts"
exit "$status"

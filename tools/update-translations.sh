#!/usr/bin/env bash
# Brings the Linguist files (every one in translations/, or those named) up to date with the
# program's texts: the window's in ui/ and app/, the catalogue's CATALOGUE_TEXT marks among them.
# New texts are added unfinished for a translator, texts gone from the sources are dropped, and no
# line numbers are written (they would churn on every edit). The test ui_translations_current runs
# this on copies and fails while a file is behind.
#   tools/update-translations.sh [FILE.ts...]     LUPDATE names the lupdate to run
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
if [ "$#" -eq 0 ]; then set -- "$root"/translations/*.ts; fi
for ts in "$@"; do
  "$lupdate" -silent -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=CATALOGUE_TEXT,QT_TRANSLATE_NOOP3+=CATALOGUE_TEXT3,QT_TRANSLATE_N_NOOP+=CATALOGUE_TEXT_N \
    "$root"/ui/*.cpp "$root"/app/*.cpp -ts "$ts" >/dev/null
done

#!/usr/bin/env bash
# Brings every Linguist file in translations/ up to date with the program's texts: the window's in
# ui/ and the catalogue's in app/ (its CATALOGUE_TEXT marks). New texts are added unfinished for a
# translator, texts gone from the sources are dropped. The test ui_translations_current runs the
# same lupdate command and fails while a file is behind.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for ts in translations/*.ts; do
  "$lupdate" -silent -no-obsolete -locations none \
    -tr-function-alias QT_TRANSLATE_NOOP+=CATALOGUE_TEXT,QT_TRANSLATE_NOOP3+=CATALOGUE_TEXT3,QT_TRANSLATE_N_NOOP+=CATALOGUE_TEXT_N \
    ui/*.cpp app/*.cpp -ts "$ts"
done

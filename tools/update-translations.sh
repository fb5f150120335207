#!/usr/bin/env bash
# Brings every Linguist file in translations/ up to date with the window's texts in ui/ and app/: new
# texts are added unfinished for a translator, texts gone from the sources are dropped. The test
# ui_translations_current runs the same lupdate command and fails while a file is behind.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for ts in translations/*.ts; do
  "$lupdate" -silent -no-obsolete -locations none ui/*.cpp app/*.cpp -ts "$ts"
done

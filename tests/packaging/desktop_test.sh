#!/usr/bin/env bash
# The desktop entry and the AppStream data pass their validators, name each other, and speak each
# of the window's languages.
# usage: desktop_test.sh DESKTOP_FILE METAINFO_FILE "LANGUAGE..."
set -euo pipefail
desktop=$1 metainfo=$2 languages=$3
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
desktop-file-validate "$desktop"
# --no-net: the screenshot and home page addresses are checked for form, not fetched.
appstreamcli validate --pedantic --no-net --explain "$metainfo"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "$(basename "$desktop")" = "$id.desktop" ] || { echo "desktop entry is not named $id.desktop"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "metainfo does not launch $id.desktop"; exit 1; }
for language in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$desktop" || { echo "desktop entry lacks $key[$language]"; exit 1; }
  done
  [ "$(grep -c "xml:lang=\"$language\"" "$metainfo")" -ge 3 ] ||
    { echo "metainfo lacks the $language summary or description"; exit 1; }
done
echo "desktop entry and metainfo: valid, in $languages"

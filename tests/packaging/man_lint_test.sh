#!/usr/bin/env bash
# The built manual pages pass mandoc's checks with no warning, and name this version.
# usage: man_lint_test.sh MAN_BUILD_DIR
set -euo pipefail
dir=$1
command -v mandoc >/dev/null || { echo "mandoc is not installed: skipped"; exit 77; }
pages=("$dir"/*.1)
[ -e "${pages[0]}" ] || { echo "no manual pages in $dir"; exit 1; }
for page in "${pages[@]}"; do
  # -W warning: warnings, errors and unsupported input fail; style hints do not.
  mandoc -Tlint -W warning "$page"
  grep -q '^\.Os Tessaro Generator [0-9]' "$page" || { echo "$page: no version"; exit 1; }
  mandoc -Tutf8 "$page" >/dev/null
  # Every section a reader looks for is there.
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES EXAMPLES CAVEATS; do
    grep -qx "\.Sh $section" "$page" || { echo "$page: no $section section"; exit 1; }
  done
done
echo "manual pages: ${#pages[@]} checked"

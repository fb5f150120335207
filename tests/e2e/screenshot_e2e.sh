#!/usr/bin/env bash
# The screenshot the README and the AppStream data show must be the window as it is: renders it
# again with tools/screenshot.sh and fails when the committed picture, or the size the AppStream
# data gives for it, no longer matches the window's size.
#
# usage: screenshot_e2e.sh TESSARO ARTEFACT_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tessaro=$1
artefacts=$2
mkdir -p "$artefacts"
command -v identify >/dev/null || { echo "SKIP: identify is not installed (tools/install-deps.sh installs it)"; exit 77; }
status=0
bash "$root/tools/screenshot.sh" "$tessaro" "$artefacts/main-window.png" || status=$?
[ "$status" -eq 0 ] || exit "$status"
rendered=$(identify -format '%wx%h' "$artefacts/main-window.png")
committed=$(identify -format '%wx%h' "$root/res/screenshots/main-window.png")
[ "$rendered" = "$committed" ] || {
  echo "FAIL: res/screenshots/main-window.png is $committed, the window is $rendered: run tools/screenshot.sh" >&2
  exit 1
}
# The AppStream data names the screenshot only when a packager gives a web page for it; its size
# is written where that entry is made.
entry="$root/res/CMakeLists.txt"
stated=$(sed -n 's/.*<image type=\\"source\\" width=\\"\([0-9]*\)\\" height=\\"\([0-9]*\)\\".*/\1x\2/p' "$entry")
[ "$stated" = "$rendered" ] || {
  echo "FAIL: the AppStream data gives the screenshot as $stated, it is $rendered" >&2
  exit 1
}
echo "PASS: the committed screenshot is the window's size, $rendered"

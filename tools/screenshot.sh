#!/usr/bin/env bash
# Renders the real window in a private Xvfb server and writes the screenshot that the README and
# the AppStream data show: a demo keyfile made on the spot (the same bytes every time), a site, a
# username and a master password typed in, and Copy pressed, so that the fingerprints and the
# clipboard's countdown show. Run it again whenever the window changes; the test e2e_screenshot
# fails while the committed picture's size differs from the window's.
#
# usage: tools/screenshot.sh [TESSARO [OUTPUT]]
#   TESSARO defaults to build/ui/tessaro, OUTPUT to res/screenshots/main-window.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tessaro=$(realpath "${1:-$root/build/ui/tessaro}")
output=$(realpath -m "${2:-$root/res/screenshots/main-window.png}")
artefacts=$(dirname "$output")
failure_shot=screenshot-failure.png
[ -x "$tessaro" ] || { echo "no program at $tessaro (build it first)" >&2; exit 1; }
# shellcheck source=../tests/e2e/x_session.sh
source "$root/tests/e2e/x_session.sh"

# A plain name in a plain folder, not a scratch folder's random one, so that the picture stays
# the same from run to run; one run at a time uses it.
demo="${TMPDIR:-/tmp}/tessaro-demo"
mkdir -p "$demo"
exec 9>"$demo/.lock"
flock 9
keyfile="$demo/holiday.jpg"
python3 - "$keyfile" <<'PY'
import hashlib, sys
block, out = b"Tessaro Generator demo keyfile", bytearray()
while len(out) < 60000:
    block = hashlib.sha512(block).digest()
    out += block
open(sys.argv[1], "wb").write(out[:60000])
PY

# Started with the file, as "Open With" starts it.
"$tessaro" "$keyfile" >"$work/tessaro.log" 2>&1 &
app_pid=$!
main=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) || fail "no window"
wait_for_focus "$main"
wait_for_windows 1
type_site_name "example.org"
tab_to editUsername
xdotool type --delay 30 "alice"
tab_to editMasterPassword
xdotool type --delay 30 "correct horse"
press_button buttonCopy
sleep 0.3
settle_geometry "$main"
screenshot "$(basename "$output")"
rm -f "$keyfile"
echo "$output: ${WIDTH}x${HEIGHT}"

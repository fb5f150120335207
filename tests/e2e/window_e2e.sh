#!/usr/bin/env bash
# The real program in a real X server: load a keyfile through Browse, type a site name, press
# Copy, and check that the desktop clipboard holds what `tessaro-cli derive` prints for the same
# inputs; then the same for a non-ASCII site name pasted from the desktop clipboard. Exit must then
# end the program. A screenshot of the window is kept in the artefact directory.
#
# usage: window_e2e.sh TESSARO TESSARO_CLI ARTEFACT_DIR
set -euo pipefail

tessaro=$1
cli=$2
artefacts=$3
failure_shot=failure.png
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

keyfile="$work/key file.bin"
head -c 60000 /dev/urandom >"$keyfile"
site="example.org"
# Typed text with characters off the keyboard layout is not reliable under xdotool on a busy
# machine (it remaps a key for a moment), so the non-ASCII name goes in through Paste.
pasted_site="café.example"

"$tessaro" >"$work/tessaro.log" 2>&1 &
app_pid=$!
main=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) || fail "no window"
wait_for_focus "$main"

browse_keyfile "$keyfile"
type_site_name "$site"
copied=$(copy_password)
expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null)
[ -n "$expected" ] || fail "tessaro-cli printed nothing"
[ "$copied" = "$expected" ] || fail "clipboard '$copied' differs from tessaro-cli's '$expected'"

# A non-ASCII site name through the desktop clipboard and the site name's Paste button.
printf '%s' "$pasted_site" | xclip -selection clipboard -i
main_click 402 53
sleep 0.3
screenshot tessaro-window.png
copied=$(copy_password)
expected=$("$cli" derive --keyfile "$keyfile" --site "$pasted_site" </dev/null)
[ "$copied" = "$expected" ] || fail "after Paste, clipboard '$copied' differs from tessaro-cli's '$expected'"

expect_exit_ends_program
echo "PASS: the clipboard equals tessaro-cli derive; screenshot in $artefacts/tessaro-window.png"

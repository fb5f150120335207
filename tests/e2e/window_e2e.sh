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
window=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"

# Clicks the point at (x, y) dialog units of the 457 x 180 window: the layout scales with the
# font, so its points keep their place relative to the window's size.
click_at() {
  xdotool mousemove --sync $((X + WIDTH * $1 / 457)) $((Y + HEIGHT * $2 / 180)) click 1
  sleep 0.3
}
# Waits until the program shows exactly $1 windows.
wait_for_windows() {
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -eq "$1" ] && return 0
    sleep 0.1
  done
  fail "expected $1 visible windows"
}

# Browse..., then type the keyfile's path into the file dialog. A second Enter closes the dialog
# when the first only closed the path completer; the main window ignores Enter.
click_at 402 37
wait_for_windows 2
sleep 0.3
xdotool type --delay 20 "$keyfile"
xdotool key Return
sleep 0.5
xdotool key Return
wait_for_windows 1
sleep 0.3

# The site name field: the first click selects its text, so typing replaces it.
click_at 257 53
xdotool type --delay 30 "$site"
sleep 0.2

# Puts a marker on the desktop clipboard, presses Copy and waits until the program has replaced
# the marker, so an old clipboard can never pass for the new password.
copy_password() {
  printf 'e2e-marker' | xclip -selection clipboard -i
  click_at 402 101
  for _ in $(seq 50); do
    copied=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || copied=""
    [ -n "$copied" ] && [ "$copied" != "e2e-marker" ] && return 0
    sleep 0.1
  done
  fail "Copy put nothing on the clipboard"
}

copy_password
expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null)
[ -n "$expected" ] || fail "tessaro-cli printed nothing"
[ "$copied" = "$expected" ] || fail "clipboard '$copied' differs from tessaro-cli's '$expected'"

# A non-ASCII site name through the desktop clipboard and the site name's Paste button.
printf '%s' "$pasted_site" | xclip -selection clipboard -i
click_at 402 53
sleep 0.3
import -window root "$work/root.png"
convert "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artefacts/tessaro-window.png"
copy_password
expected=$("$cli" derive --keyfile "$keyfile" --site "$pasted_site" </dev/null)
[ "$copied" = "$expected" ] || fail "after Paste, clipboard '$copied' differs from tessaro-cli's '$expected'"

# Exit ends the program.
click_at 410 165
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "Exit did not end the program"; fi
wait "$app_pid" || fail "the program ended with status $?"
app_pid=""
echo "PASS: the clipboard equals tessaro-cli derive; screenshot in $artefacts/tessaro-window.png"

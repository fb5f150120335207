#!/usr/bin/env bash
# The real program, natively on Wayland, in a headless sway: the window starts with no X11 display
# to fall back on, a keyfile is chosen with Browse (Alt+B) and typed into the file picker, the
# site name is typed, Copy is pressed, and the clipboard read back with wl-paste must hold what
# `tessaro-cli derive` prints, offered with the hint that keeps it out of clipboard managers'
# history and never on the primary selection. The copy must leave the clipboard by itself after
# its time (a few seconds through TESSARO_CLIP_SECONDS), while another program's later copy must
# stay. Empty Clipboard must then empty it, and Exit take a copy still there with it and end the
# program. Everything is driven from the keyboard (wtype), by mnemonics and the tab order; a
# screenshot is kept.
#
# usage: wayland_e2e.sh TESSARO TESSARO_CLI ARTEFACT_DIR APP_ID
# (APP_ID: the Wayland application ID the window must show, the desktop entry's name)
set -euo pipefail

tessaro=$1
cli=$2
artefacts=$3
app_id=$4
failure_shot=wayland-failure.png
# shellcheck source=sway_session.sh
source "$(dirname "$0")/sway_session.sh"
send_tab() { send_keys -k Tab; }
send_mnemonic() { send_keys -M alt -k "$1" -m alt; }
# shellcheck source=window_keys.sh
source "$(dirname "$0")/window_keys.sh"

# The session's user may not be able to reach the build tree.
cp "$tessaro" "$work/tessaro"
chmod 755 "$work/tessaro"
keyfile="$work/key file.bin"
head -c 60000 /dev/urandom >"$keyfile"
chmod 644 "$keyfile"
site="wayland.example"
app_log="$work/tessaro.log"

clip_seconds=4
start_as_user "$work/tessaro.pid" env TESSARO_CLIP_SECONDS=$clip_seconds "$work/tessaro" >"$app_log" 2>&1
wait_for_windows "$app_id" 1
as_user swaymsg -t get_tree | grep -q '"shell": "xdg_shell"' || fail "the window is not a native Wayland window"
# The window is mapped a moment before it takes the keyboard.
sleep 1

# Browse..., then the path typed into the file picker.
send_mnemonic b
wait_for_windows "$app_id" 2
sleep 1
send_text "$keyfile"
send_keys -k Return
for _ in $(seq 20); do [ "$(app_windows "$app_id")" -le 1 ] && break; sleep 0.1; done
# Enter may first only close the path completer.
[ "$(app_windows "$app_id")" -le 1 ] || send_keys -k Return
wait_for_windows "$app_id" 1
sleep 0.5

# Paste (Alt+P) takes a first site name from the clipboard; then the site name is typed over it,
# reached with Tab (which selects the field's text) from the keyfile field, which has had the
# focus since the window opened.
echo "first.example" | as_user wl-copy
send_mnemonic p
tab_to editSiteName
send_text "$site"
screenshot wayland-window.png

expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null)
[ -n "$expected" ] || fail "tessaro-cli printed nothing"
# Copy and Empty Clipboard share their mnemonic: Alt+C moves the focus between the two, Space
# presses the one that has it. Copy has been pressed once the clipboard holds the password.
clipboard() { as_user timeout 5 wl-paste --no-newline 2>/dev/null || true; }
copied=""
for _ in 1 2 3; do
  echo "not copied yet" | as_user wl-copy
  send_mnemonic c
  send_keys -k space
  for _ in $(seq 20); do
    copied=$(clipboard)
    [ "$copied" = "$expected" ] && break
    sleep 0.1
  done
  [ "$copied" = "$expected" ] && break
done
[ "$copied" = "$expected" ] || fail "the clipboard holds '$copied', tessaro-cli prints '$expected'"
copied_at=$(date +%s%N)
types=$(as_user timeout 5 wl-paste --list-types) || fail "wl-paste could not list the clipboard's types"
grep -qx 'x-kde-passwordManagerHint' <<<"$types" || fail "Copy offers no secret hint: $types"
grep -qx 'text/plain;charset=utf-8' <<<"$types" || fail "Copy offers no plain text: $types"
hint=$(as_user timeout 5 wl-paste --no-newline --type x-kde-passwordManagerHint) || hint=""
[ "$hint" = secret ] || fail "the hint is '$hint', not 'secret'"
# Tab passed through the result field on the way, selecting its text: the selection is not offered.
primary=$(as_user timeout 5 wl-paste --primary --no-newline 2>/dev/null) || primary=""
[ "$primary" != "$expected" ] || fail "the password is on the primary selection"

# The copy leaves the clipboard after its time, not before.
for _ in $(seq 100); do
  [ -z "$(clipboard)" ] && break
  sleep 0.1
done
held_ms=$((($(date +%s%N) - copied_at) / 1000000))
[ -z "$(clipboard)" ] || fail "the password is still on the clipboard ${held_ms} ms after Copy"
[ "$held_ms" -ge $(((clip_seconds - 1) * 1000)) ] ||
  fail "the clipboard was cleared after ${held_ms} ms, before its $clip_seconds s"

# Copy again (it still has the focus); another program's copy made meanwhile stays.
copy_again() {
  send_keys -k space
  for _ in $(seq 20); do
    [ "$(clipboard)" = "$expected" ] && return 0
    sleep 0.1
  done
  fail "Copy did not put the password on the clipboard again"
}
copy_again
as_user wl-copy -- "copied elsewhere" >/dev/null 2>&1
sleep $((clip_seconds + 2))
[ "$(clipboard)" = "copied elsewhere" ] || fail "the window cleared another program's copy: '$(clipboard)'"

# Now Empty Clipboard, the other button with that mnemonic.
send_mnemonic c
send_keys -k space
emptied=no
for _ in $(seq 20); do
  left=$(clipboard)
  [ -z "$left" ] && { emptied=yes; break; }
  sleep 0.1
done
[ "$emptied" = yes ] || fail "Empty Clipboard left '$left' on the clipboard"

# Back to Copy; Exit then takes the copy with it.
send_mnemonic c
copy_again
send_mnemonic x
pid=$(cat "$work/tessaro.pid")
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "Exit did not end the program"; fi
[ -z "$(clipboard)" ] || fail "Exit left '$(clipboard)' on the clipboard"
rm -f "$work/tessaro.pid"
echo "PASS: native Wayland window, keys, Copy with its hint, cleared after its time or at Exit but not over another program's copy, Empty Clipboard; screenshot in $artefacts/wayland-window.png"

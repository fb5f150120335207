#!/usr/bin/env bash
# The real program in a real X server: load a keyfile through Browse, type a site name, press
# Copy, and check that the desktop clipboard holds what `tessaro-cli derive` prints for the same
# inputs; then the same for a non-ASCII site name pasted from the desktop clipboard. The password
# must never reach the primary selection (clicking into the result field, Ctrl+A there, Copy), Copy
# must offer it with the hint that keeps it out of clipboard managers' history, and Empty
# Clipboard must empty the clipboard and the selection the program made. A copy must leave the
# clipboard by itself after its time (shortened to a few seconds through TESSARO_CLIP_SECONDS),
# unless another program has copied something meanwhile, which must stay; Exit must take a copy
# still on the clipboard with it, and end the program. Started as `tessaro FILE` (as "Open With" starts it), with a path relative to its
# working folder, the window must open with FILE loaded. A screenshot of the window is kept in the
# artefact directory.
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

clip_seconds=4
TESSARO_CLIP_SECONDS=$clip_seconds "$tessaro" >"$work/tessaro.log" 2>&1 &
app_pid=$!
main=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) || fail "no window"
wait_for_focus "$main"

primary() {
  timeout 5 xclip -selection primary -o 2>/dev/null || true
}
expect_not_on_primary() {
  [ "$(primary)" != "$1" ] || fail "the password is on the primary selection after $2"
}

browse_keyfile "$keyfile"
type_site_name "$site"
expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null)
[ -n "$expected" ] || fail "tessaro-cli printed nothing"
# The pool alone takes 28 kB of locked memory; the strings that hold the password shown and the
# master password are locked on pages of their own.
locked_kb=$(awk '/^VmLck:/ {print $2}' "/proc/$app_pid/status")
[ "${locked_kb:-0}" -gt 28 ] || fail "VmLck of the window is ${locked_kb:-?} kB: only the pool is locked"

# A click selects a field's text: an ordinary field offers it on the primary selection (which
# shows the check below can see the selection), the result field never does.
click_control editSiteName
[ "$(primary)" = "$site" ] || fail "a click into the site name did not select it onto the primary selection"
click_control editResult
expect_not_on_primary "$expected" "a click into the result field"
xdotool key ctrl+a
sleep 0.2
expect_not_on_primary "$expected" "Ctrl+A in the result field"

copy_password
[ "$copied" = "$expected" ] || fail "clipboard '$copied' differs from tessaro-cli's '$expected'"
expect_not_on_primary "$expected" "Copy"
targets=$(timeout 5 xclip -selection clipboard -t TARGETS -o) || fail "no targets on the clipboard"
copied_at=$(date +%s%N)
grep -qx 'x-kde-passwordManagerHint' <<<"$targets" || fail "Copy offers no secret hint: $targets"
grep -qx 'UTF8_STRING' <<<"$targets" || fail "Copy offers no plain text: $targets"
[ "$(timeout 5 xclip -selection clipboard -t x-kde-passwordManagerHint -o)" = secret ] ||
  fail "the hint is not 'secret'"

# The copy leaves the clipboard after its time, not before.
clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null || true; }
for _ in $(seq 100); do
  [ -z "$(clipboard)" ] && break
  sleep 0.1
done
held_ms=$((($(date +%s%N) - copied_at) / 1000000))
[ -z "$(clipboard)" ] || fail "the password is still on the clipboard ${held_ms} ms after Copy"
[ "$held_ms" -ge $(((clip_seconds - 1) * 1000)) ] ||
  fail "the clipboard was cleared after ${held_ms} ms, before its $clip_seconds s"

# A non-ASCII site name through the desktop clipboard and the site name's Paste button.
printf '%s' "$pasted_site" | xclip -selection clipboard -i
press_mnemonic p
sleep 0.3
screenshot tessaro-window.png
copy_password
expected=$("$cli" derive --keyfile "$keyfile" --site "$pasted_site" </dev/null)
[ "$copied" = "$expected" ] || fail "after Paste, clipboard '$copied' differs from tessaro-cli's '$expected'"

# Another program copies before the time is up: its text stays, then and after.
printf '%s' "copied elsewhere" | xclip -selection clipboard -i
sleep $((clip_seconds + 2))
[ "$(clipboard)" = "copied elsewhere" ] || fail "the window cleared another program's copy: '$(clipboard)'"

# Empty Clipboard takes away the clipboard and the selection the program made.
click_control editSiteName
[ "$(primary)" = "$pasted_site" ] || fail "the site name is not on the primary selection"
press_button buttonEmptyClipboard
[ -z "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" ] || fail "Empty Clipboard left the clipboard"
[ -z "$(primary)" ] || fail "Empty Clipboard left the primary selection: $(primary)"
# The password on the primary selection from another program (xclip owns it): it goes too.
printf '%s' "$expected" | xclip -selection primary -i
[ "$(primary)" = "$expected" ] || fail "xclip did not put the password on the primary selection"
press_button buttonEmptyClipboard
[ -z "$(primary)" ] || fail "Empty Clipboard left the password on another program's primary selection"

expect_exit_ends_program

# `tessaro FILE`: the keyfile is loaded at start, with no message box.
(cd "$work" && exec "$tessaro" "$(basename "$keyfile")") >"$work/tessaro.log" 2>&1 &
app_pid=$!
main=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) || fail "no window for tessaro FILE"
wait_for_focus "$main"
focus=${main_tab_order[0]}
sleep 0.3
wait_for_windows 1
type_site_name "$site"
copy_password
expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null)
[ "$copied" = "$expected" ] || fail "tessaro FILE: clipboard '$copied' differs from tessaro-cli's '$expected'"

# Copy with one key: Ctrl+Shift+C from a field, Ctrl+C in the result field, Enter on Copy.
tab_to editUsername
copy_password xdotool key ctrl+shift+c
[ "$copied" = "$expected" ] || fail "Ctrl+Shift+C put '$copied' on the clipboard, not '$expected'"
tab_to editResult
copy_password xdotool key ctrl+c
[ "$copied" = "$expected" ] || fail "Ctrl+C in the result field put '$copied' on the clipboard"
tab_to buttonCopy
copy_password xdotool key Return
[ "$copied" = "$expected" ] || fail "Enter on Copy put '$copied' on the clipboard"
expect_exit_ends_program
[ -z "$(clipboard)" ] || fail "Exit left the password on the clipboard"
echo "PASS: the clipboard equals tessaro-cli derive (Copy, Ctrl+Shift+C, Ctrl+C in the result, Enter on Copy), the password never reached the primary selection, a copy is cleared after its time or at Exit but another program's copy stays, tessaro FILE starts with FILE loaded; screenshot in $artefacts/tessaro-window.png"

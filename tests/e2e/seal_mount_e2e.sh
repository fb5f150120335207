#!/usr/bin/env bash
# The real program in a real X server, through its Encrypt and Mount dialogs: load a keyfile with
# Browse and copy its password; seal the keyfile onto a host file through the Encrypt dialog and
# its save file picker; mount the host through the Mount dialog and copy again. The host must keep
# its own bytes in front of exactly one trailer, the mounted pool must give the keyfile's password
# (and what `tessaro-cli derive --sealed` gives); a wrong password must ask before the whole file
# is read as a standalone sealed keyfile, No keeping the pool, Yes giving another password. The program's home must be as it was after all this (Browse, Copy, the
# pickers and a seal). After the seal a box must show (the fingerprint to write down). A screenshot
# of each dialog and of that box is kept in the artefact directory.
#
# usage: seal_mount_e2e.sh TESSARO TESSARO_CLI ARTEFACT_DIR
set -euo pipefail

tessaro=$1
cli=$2
artefacts=$3
failure_shot=seal-mount-failure.png
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

keyfile="$work/key file.bin"
head -c 60000 /dev/urandom >"$keyfile"
keyfile_size=$(stat -c %s "$keyfile")
# The host holds bytes of its own that sealing must leave alone; a copy keeps them for comparison.
host="$work/host file.dat"
head -c 7777 /dev/urandom >"$host"
cp "$host" "$work/host.orig"
host_size=$(stat -c %s "$host")
# Typed texts keep to keys of the server's keymap: xdotool types any other character by remapping a
# key for a moment, and a busy program can read that key under the restored map.
site="seal.example"
seal_password="Seal pass-7"
wrong_password="Seal pass-8"

# The program stores nothing: its home is watched from start to end, with Qt's own settings file
# (which the file pickers would write) in mind.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
home_listing() { (cd "$HOME" && find . -printf '%p %s %T@\n' | sort); }
home_before=$(home_listing)
"$tessaro" >"$work/tessaro.log" 2>&1 &
app_pid=$!
main=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) || fail "no window"

# Mounts $1 with password $2 through the Mount dialog (Alt+M); $3 names its screenshot (empty:
# none). The dialog opens at its password field, typed over as a whole after Ctrl+A; Tab then
# selects the file name, which is typed over as a whole too; Enter presses OK. $4 is how many windows are then shown (1: the mount is done;
# 3: it asks a question over the dialog).
mount_host() {
  press_mnemonic m
  wait_for_windows 2
  local dialog
  dialog=$(find_dialog "Mount the keyfile")
  wait_for_focus "$dialog"
  settle_geometry "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 30 "$2"
  xdotool key Tab
  xdotool type --delay 20 "$1"
  sleep 0.2
  if [ -n "$3" ]; then screenshot "$3"; fi
  xdotool key Return
  wait_for_windows "${4:-1}"
  [ "${4:-1}" -ne 1 ] || wait_for_focus "$main"
}

wait_for_focus "$main"

browse_keyfile "$keyfile"
type_site_name "$site"
copy_password
first=$copied
expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null) ||
  fail "tessaro-cli could not load the keyfile"
[ -n "$expected" ] || fail "tessaro-cli printed nothing"
[ "$first" = "$expected" ] || fail "the keyfile's password differs from tessaro-cli's"

# Encrypt Keyfile... (Alt+E): the dialog opens at the source field, which already holds the
# keyfile's path; Tab leads to the password and its retyping.
press_mnemonic e
wait_for_windows 2
encrypt=$(find_dialog "Create an encrypted keyfile")
wait_for_focus "$encrypt"
settle_geometry "$encrypt"
xdotool key Tab
xdotool type --delay 30 "$seal_password"
xdotool key Tab
xdotool type --delay 30 "$seal_password"
sleep 0.2
screenshot "encrypt-dialog.png"

# OK (Enter) asks for the host in a save file picker.
xdotool key Return
wait_for_windows 3
picker=$(wait_for_picker "$encrypt")
xdotool type --delay 20 "$host"
sleep 0.3
settle_geometry "$picker"
screenshot "encrypt-save-picker.png"
# The picker goes, and a box over the Encrypt dialog gives the fingerprint to write down; Enter
# closes it, and the dialog with it.
confirm_picker 3
box=$(visible_windows | grep -vx -e "$main" -e "$encrypt" | head -n1)
[ -n "$box" ] || fail "no box after the seal"
wait_for_focus "$box"
settle_geometry "$box"
screenshot "sealed-box.png"
xdotool key Return
wait_for_windows 1
wait_for_focus "$main"

# The host keeps its own bytes in front, followed by the sealed keyfile (16 bytes longer than the
# keyfile), the sealed header (66 bytes) and the length byte.
sealed_size=$(stat -c %s "$host")
[ "$sealed_size" -eq $((host_size + keyfile_size + 16 + 67)) ] ||
  fail "the host has $sealed_size bytes, expected $host_size + $keyfile_size + 83"
cmp -n "$host_size" "$host" "$work/host.orig" || fail "sealing changed the host's own bytes"
[ "$(tail -c 1 "$host" | od -An -tu1 | tr -d ' ')" = 66 ] || fail "the last byte is not 66"

# Mount the host with the right password: the keyfile's password again, as tessaro-cli mounts it.
mount_host "$host" "$seal_password" "mount-dialog.png"
copy_password
mounted=$copied
[ "$mounted" = "$first" ] || fail "the mounted host gives another password than the keyfile"
from_cli=$(printf '%s\n' "$seal_password" | "$cli" derive --sealed "$host" --site "$site") ||
  fail "tessaro-cli could not mount the host"
[ "$from_cli" = "$first" ] || fail "tessaro-cli mounts the host to another password"

# A wrong password finds no trailer: the window asks before it reads the whole file as a
# standalone sealed keyfile. Enter answers No, the default: the dialog stays (Escape closes it)
# and the pool is the one mounted before.
mount_host "$host" "$wrong_password" "" 3
screenshot standalone-question.png
xdotool key Return
wait_for_windows 2
xdotool key Escape
wait_for_windows 1
wait_for_focus "$main"
copy_password
[ "$copied" = "$first" ] || fail "No to the standalone question changed the pool"
# Yes reads it, and gives another password, the same one tessaro-cli gives when --standalone
# allows that reading. (The dialog keeps the password it was left with: mount_host types over it.)
mount_host "$host" "$wrong_password" "" 3
# The box has the program's name as its title, as the main window has: wait for it to take the
# keyboard (the focused window is neither the main window nor the dialog).
for _ in $(seq 50); do
  focused=$(xdotool getwindowfocus 2>/dev/null || true)
  [ -n "$focused" ] && [ "$focused" != "$main" ] && [ "$focused" != "$(find_dialog "Mount the keyfile")" ] && break
  sleep 0.1
done
xdotool key alt+y
wait_for_windows 1
wait_for_focus "$main"
copy_password
wrong=$copied
[ "$wrong" != "$first" ] || fail "a wrong password gives the right password"
wrong_cli=$(printf '%s\n' "$wrong_password" | "$cli" derive --sealed "$host" --standalone --site "$site") ||
  fail "tessaro-cli refused the wrong password"
[ "$wrong" = "$wrong_cli" ] || fail "a wrong password gives another password than in tessaro-cli"

# The right password again: the pool comes from the mount, not from what was there before it.
mount_host "$host" "$seal_password" ""
copy_password
again=$copied
[ "$again" = "$first" ] || fail "mounting again with the right password did not restore it"
[ "$(stat -c %s "$host")" -eq "$sealed_size" ] || fail "mounting changed the host"

expect_exit_ends_program
[ "$(home_listing)" = "$home_before" ] ||
  fail "the program changed its home: $(diff <(echo "$home_before") <(home_listing) | tail -n +2)"
echo "PASS: sealed onto the host and mounted it, home untouched; screenshots in $artefacts"

#!/usr/bin/env bash
# The Windows window for real: tessaro.exe under Wine on a private Xvfb server, started with a
# keyfile, a site typed into it, the password copied with the keyboard (Ctrl+Shift+C) and read back
# from the X side of the clipboard, where it must be what the Linux tessaro-cli derives for the same
# input, and gone again after TESSARO_CLIP_SECONDS; then the Encrypt dialog seals the keyfile onto a
# host through the host picker, and the Linux tessaro-cli mounts it to the keyfile's fingerprint.
# Screenshots in English, German and Japanese go
# into the artefacts.
# First the driver tests (win32_tests.exe beside the program's build folder: the real dialogs by
# control ID, and every text of every dialog measured against its control in every language).
#   tests/e2e/win32_window_e2e.sh TESSARO_EXE LINUX_TESSARO_CLI [ARTEFACTS_DIR]
# It makes a Wine prefix of its own once the display is up: a prefix booted without a display (as
# tools/wine-session.sh boots its own) runs windows nowhere.
set -euo pipefail
exe=$(realpath "$1")
cli=$(realpath "$2")
artefacts=${3:-$(dirname "$exe")/e2e-artefacts}
failure_shot=win32-window-failure.png
source "$(dirname "$0")/x_session.sh"

tools="$(dirname "$0")/../../tools"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { wineserver -k >/dev/null 2>&1 || true; wineserver -w >/dev/null 2>&1 || true; }
trap 'stop_wine; cleanup' EXIT
LANG=C.UTF-8 bash "$tools/wine-boot.sh" || fail "wineboot could not make a prefix"
# This prefix is the session the programs run in (tools/wine-run.sh), not the caller's.
export TESSARO_WINE_SESSION=$WINEPREFIX
wine_run() { bash "$tools/wine-run.sh" "$@"; }
keyfile="$work/key file.bin"
head -c 60000 /dev/urandom >"$keyfile"
site="tessaro-site"

# Starts the window on the keyfile in the language `lang`; sets $app_pid and $main.
start_window() {
  local lang=$1
  LANG=$lang LC_ALL=$lang TESSARO_CLIP_SECONDS=3 wine_run "$exe" "$(winepath -w "$keyfile")" \
    >"$work/tessaro.log" 2>&1 &
  app_pid=$!
  main=""
  for _ in $(seq 120); do
    main=$(xdotool search --name "^Tessaro Generator$" 2>/dev/null | head -n1 || true)
    [ -n "$main" ] && break
    sleep 0.25
  done
  [ -n "$main" ] || fail "the window did not appear ($lang)"
  # No window manager here: the window gets the keyboard when it is clicked.
  xdotool windowfocus "$main" 2>/dev/null || true
  sleep 1
}

# Closes the window from the keyboard, as a user can (the English Exit button's mnemonic, else
# Alt+F4 after a click on the dialog's face); the program must end.
stop_window() {
  if [ "${1:-}" = exit ]; then
    xdotool key alt+x
  else
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 20)) $((Y + 20)) click 1
    sleep 0.3
    xdotool key alt+F4
  fi
  for _ in $(seq 40); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.25
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill -9 "$app_pid" 2>/dev/null || true
    fail "the window did not close from the keyboard"
  fi
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# The site field, clicked (which selects its text, so typing replaces it).
site_field() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  # 141 + 232/2 dialog units across, 46 + 7 down, at MS Shell Dlg 8 (1.5 px per unit across, 1.625
  # down, at 96 dpi).
  xdotool mousemove $((X + 385)) $((Y + 86)) click 1
  sleep 0.3
}

# A window program (GUI subsystem) that needs nothing but Windows' own DLLs: no Qt, no runtime DLL.
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q "Subsystem.*(Windows GUI)" <<<"$headers" || fail "tessaro.exe is not a GUI-subsystem program"
while read -r dll; do
  case ${dll,,} in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | shell32.dll | ole32.dll | \
      oleacc.dll | bcrypt.dll | msvcrt.dll | advapi32.dll) ;;
    *) fail "tessaro.exe imports $dll, which is not one of Windows' own DLLs" ;;
  esac
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")

driver="$(dirname "$exe")/../tests/win32/win32_tests.exe"
if [ -x "$driver" ]; then
  LANG=C.UTF-8 wine_run "$driver" --gtest_brief=1 </dev/null || fail "the driver tests failed"
else
  fail "no driver tests at $driver (build the target win32_tests)"
fi

expected=$("$cli" derive -k "$keyfile" -s "$site")

start_window C.UTF-8
site_field
xdotool type --delay 40 "$site"
sleep 0.5
xdotool key ctrl+shift+c
copied=""
for _ in $(seq 20); do
  copied=$(clipboard)
  [ -n "$copied" ] && break
  sleep 0.2
done
[ "$copied" = "$expected" ] || fail "the clipboard holds '$copied', tessaro-cli derives '$expected'"
import -window root "$artefacts/win32-window-en.png"
sleep 5
[ -z "$(clipboard)" ] || fail "the copy was still on the clipboard 5 s after a 3 s expiry"

# Encrypt Keyfile (Alt+E): the source field holds the loaded keyfile; the password twice, OK, then
# the host picker takes the host's path.
host="$work/host.bin"
head -c 3000 /dev/urandom >"$host"
cp "$host" "$work/host.orig"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 20)) $((Y + 20)) click 1
sleep 0.3
xdotool key alt+e
sleep 1.5
xdotool key Tab
xdotool type --delay 30 "seal-secret"
xdotool key Tab
xdotool type --delay 30 "seal-secret"
xdotool key Return
sleep 2
xdotool type --delay 20 "$(winepath -w "$host")"
xdotool key Return
sealed=""
for _ in $(seq 40); do
  [ "$(stat -c %s "$host")" -gt 3000 ] && { sealed=yes; break; }
  sleep 0.25
done
[ -n "$sealed" ] || fail "the Encrypt dialog wrote nothing onto the host"
sleep 1
import -window root "$artefacts/win32-sealed-en.png"
xdotool key Return  # the report
sleep 0.5
cmp -n 3000 "$host" "$work/host.orig" || fail "the seal changed the host's own bytes"
want=$("$cli" fingerprint -k "$keyfile")
got=$("$cli" fingerprint --sealed "$host" <<<"seal-secret") || fail "tessaro-cli could not mount the host"
[ "$got" = "$want" ] || fail "mounted '$got', the keyfile is '$want'"
stop_window exit

for lang in de_DE.UTF-8 ja_JP.UTF-8; do
  start_window "$lang"
  import -window root "$artefacts/win32-window-${lang%%_*}.png"
  stop_window
done
echo "win32 window: the copied password is tessaro-cli's and is cleared after its time; a seal through Encrypt mounts with tessaro-cli"

#!/usr/bin/env bash
# The Windows downloads under Wine: the zip holds the program, the licence and the README and its
# program runs; the installer installs silently for the user alone, puts its folder on the user's
# PATH and in the list of programs, the installed tessaro-cli.exe derives what the Linux build
# derives; the uninstaller removes every file and entry it made and leaves the user's PATH as it
# was.
#   tests/packaging/windows_package_test.sh ZIP INSTALLER LINUX_CLI
# Runs in a Wine session of its own unless already inside one (tools/wine-session.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TESSARO_WINE_SESSION:-}" ]; then
  exec bash "$here/../../tools/wine-session.sh" bash "$0" "$@"
fi
zip=$(realpath "$1")
installer=$(realpath "$2")
linux=$(realpath "$3")
wine="$here/../../tools/wine-run.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
reg_value() {  # reg_value KEY NAME: the value's type and data, or nothing
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)$/\1 \2/p"
}

python3 -c 'import random, sys; sys.stdout.buffer.write(random.Random(7).randbytes(70000))' >"$work/key.bin"
expected=$("$linux" derive --keyfile "$work/key.bin" --site example.org --username "Zoë")

# The zip: exactly these four files in one folder, and its program runs from there.
listing=$(unzip -Z1 "$zip" | sort)
top=$(basename "$zip" .zip)
want=$(printf '%s/\n%s/LICENSE.txt\n%s/README.txt\n%s/tessaro-cli.exe\n%s/tessaro.exe\n' "$top" "$top" "$top" "$top" "$top")
[ "$listing" = "$want" ] || fail "the zip holds $(echo $listing) instead of $(echo $want)"
unzip -q "$zip" -d "$work/zip"
got=$("$wine" "$work/zip/$top/tessaro-cli.exe" derive --keyfile "$work/key.bin" --site example.org --username "Zoë") || true
[ "$got" = "$expected" ] || fail "the zip's tessaro-cli.exe derived '$got' instead of '$expected'"
grep -q $'\r$' "$work/zip/$top/README.txt" || fail "the README in the zip has no Windows line ends"

# A user PATH of their own before the install, which the uninstall must give back as it was.
user_path='C:\Tools;%USERPROFILE%\bin'
"$wine" reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f >/dev/null 2>&1
before=$(cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort)

"$wine" "$installer" /S || fail "the silent install ended with status $?"
local_appdata=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local | grep -v /Public/ | head -1)
dir="$local_appdata/Programs/Tessaro Generator"
for f in tessaro.exe tessaro-cli.exe LICENSE.txt README.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "the install left no $f in $dir"
done
# The window in the user's own Start menu.
shortcut=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Tessaro Generator.lnk' | head -1)
[ -n "$shortcut" ] || fail "the install made no Start-menu shortcut"
win_dir=$("$wine" winepath -w "$dir" 2>/dev/null | tr -d '\r')
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TessaroGenerator'
[ "$(reg_value "$key" DisplayName)" = "REG_SZ Tessaro Generator" ] || fail "no entry in the list of programs"
[ "$(reg_value "$key" UninstallString)" = "REG_SZ \"$win_dir\\uninstall.exe\"" ] ||
  fail "the list of programs names '$(reg_value "$key" UninstallString)' as the uninstaller"
path_after=$(reg_value 'HKCU\Environment' Path)
[ "$path_after" = "REG_EXPAND_SZ $user_path;$win_dir" ] ||
  fail "the user's PATH is '$path_after' after the install"
# Nothing for every user: no machine-wide entry, nothing under Program Files.
"$wine" reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TessaroGenerator" >/dev/null 2>&1 &&
  fail "the install wrote a machine-wide entry"
ls "$WINEPREFIX/drive_c/Program Files" | grep -qi tessaro && fail "the install wrote under Program Files"

got=$("$wine" "$dir/tessaro-cli.exe" derive --keyfile "$work/key.bin" --site example.org --username "Zoë") || true
[ "$got" = "$expected" ] || fail "the installed tessaro-cli.exe derived '$got' instead of '$expected'"
# Found on the PATH by a new command prompt, by its bare name.
version=$("$wine" cmd /c "tessaro-cli --version" 2>&1 | tr -d '\r') || true
[ "$version" = "$("$linux" --version)" ] || fail "tessaro-cli from the PATH printed '$version'"

# A silent uninstall copies itself to the temporary folder, starts that copy and returns at once;
# the copy's work ends a little later.
"$wine" "$dir/uninstall.exe" /S || fail "the silent uninstall ended with status $?"
for _ in $(seq 1 150); do
  [ -e "$dir" ] || "$wine" reg query "$key" >/dev/null 2>&1 ||
    [ "$(reg_value 'HKCU\Environment' Path)" != "REG_EXPAND_SZ $user_path" ] || break
  sleep 0.2
done
[ -e "$dir" ] && fail "the uninstall left $(ls -A "$dir" | tr '\n' ' ') in $dir"
[ -e "$shortcut" ] && fail "the uninstall left the Start-menu shortcut"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstall left its entry in the list of programs"
path_after=$(reg_value 'HKCU\Environment' Path)
[ "$path_after" = "REG_EXPAND_SZ $user_path" ] ||
  fail "the user's PATH is '$path_after' after the uninstall instead of '$user_path'"
# No file of the program anywhere in the prefix, but for the uninstaller's running copy, which
# cannot delete itself: it must be named for deletion at the next start of Windows.
after=$(cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | sort)
pending=$("$wine" reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
  /v PendingFileRenameOperations 2>/dev/null | tr -d '\r' || true)
while IFS= read -r left; do
  [ -n "$left" ] || continue
  case $left in
    ./users/*/Temp/~nsu*)
      name=$(basename "$left")
      grep -qF "$name" <<<"$pending" || fail "the uninstaller's copy $left is not deleted at the next start"
      ;;
    *) fail "the install and uninstall left $left" ;;
  esac
done < <(comm -13 <(echo "$before") <(echo "$after"))

if [ "$failures" -ne 0 ]; then
  echo "Windows package test: $failures failures" >&2
  exit 1
fi
echo "Windows package test: the zip runs; the installer installs, derives and uninstalls cleanly"

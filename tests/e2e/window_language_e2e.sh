#!/usr/bin/env bash
# The real program in a real X server under a German and a Japanese desktop (LANG, as a session
# sets it): the window opens with the keyfile named on the command line, the translated mnemonics
# copy the password (the one tessaro-cli derives) and open the Encrypt dialog under its translated
# title, and the translated Exit ends the program. A screenshot of each window is kept in the
# artefact directory.
#
# usage: window_language_e2e.sh TESSARO TESSARO_CLI ARTEFACT_DIR
set -euo pipefail

tessaro=$1
cli=$2
artefacts=$3
failure_shot=failure-language.png
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

keyfile="$work/key.bin"
head -c 60000 /dev/urandom >"$keyfile"
site="example.org"
expected=$("$cli" derive --keyfile "$keyfile" --site "$site" </dev/null)

# LANG | Copy's mnemonic | Encrypt's mnemonic | the Encrypt dialog's title | Exit's mnemonic
cases=(
  "de_DE.UTF-8|k|s|Verschlüsselte Schlüsseldatei erstellen|b|de"
  "ja_JP.UTF-8|c|e|暗号化キーファイルの作成|x|ja"
)
for case in "${cases[@]}"; do
  IFS='|' read -r lang copy encrypt encrypt_title exit_key short <<<"$case"
  env LC_ALL= LANGUAGE= LANG="$lang" "$tessaro" "$keyfile" >"$work/tessaro.log" 2>&1 &
  app_pid=$!
  main=$(timeout 20 xdotool search --sync --name '^Tessaro Generator$' | head -n1) ||
    fail "$lang: no window"
  wait_for_focus "$main"
  focus=${main_tab_order[0]}
  sleep 0.3
  wait_for_windows 1
  type_site_name "$site"

  printf '%s' "not copied yet" | xclip -selection clipboard -i >/dev/null 2>&1
  sleep 0.2
  press_mnemonic "$copy"
  copied=""
  for _ in $(seq 50); do
    copied=$(timeout 5 xclip -selection clipboard -o 2>/dev/null) || copied=""
    [ -n "$copied" ] && [ "$copied" != "not copied yet" ] && break
    sleep 0.1
  done
  [ "$copied" = "$expected" ] || fail "$lang: Alt+$copy copied '$copied', tessaro-cli derives '$expected'"

  settle_geometry "$main"
  screenshot "tessaro-window-$short.png"

  press_mnemonic "$encrypt"
  dialog=$(find_dialog "$encrypt_title")
  wait_for_focus "$dialog"
  xdotool key Escape
  wait_for_windows 1
  wait_for_focus "$main"

  press_mnemonic "$exit_key"
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then fail "$lang: Alt+$exit_key did not end the program"; fi
  wait "$app_pid" || fail "$lang: the program ended with status $?"
  app_pid=""
done
echo "PASS: the window in German and Japanese copies, opens Encrypt and exits by its translated mnemonics; screenshots in $artefacts/tessaro-window-de.png and tessaro-window-ja.png"

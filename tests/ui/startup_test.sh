#!/usr/bin/env bash
# The real program before its window: --help and --version answer without any display, --help in
# the desktop's language, and a start without a display that can be opened ends with one clear
# line and status 1, never with Qt's abort.
#
# usage: startup_test.sh TESSARO VERSION
set -uo pipefail
tessaro=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# No display of any kind, no platform chosen for the program, and English unless a run says
# otherwise.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C LANGUAGE= "$@" >"$out/stdout" 2>"$out/stderr"
}

for option in --help -h; do
  run "$tessaro" "$option"; status=$?
  [ "$status" -eq 0 ] || fail "$option: status $status"
  head -n1 "$out/stdout" | grep -q '^Usage: tessaro' || fail "$option: $(cat "$out/stdout")"
  grep -q -- '--version' "$out/stdout" || fail "$option does not name --version"
  grep -q "FILE" "$out/stdout" || fail "$option does not name FILE"
  [ ! -s "$out/stderr" ] || fail "$option wrote to standard error: $(cat "$out/stderr")"
done

# The desktop's language: LANG, and LANGUAGE before it; a language without a translation
# (Portugal's Portuguese) stays English.
for case in "de_DE.UTF-8||^Aufruf: tessaro" "de_DE.UTF-8|ja|^使い方: tessaro" \
  "fr_FR.UTF-8||^Utilisation : tessaro" "pt_PT.UTF-8||^Usage: tessaro"; do
  IFS='|' read -r lang language expected <<<"$case"
  run env LC_ALL= LANG="$lang" LANGUAGE="$language" "$tessaro" --help; status=$?
  [ "$status" -eq 0 ] || fail "--help under LANG=$lang LANGUAGE=$language: status $status"
  head -n1 "$out/stdout" | grep -q "$expected" ||
    fail "--help under LANG=$lang LANGUAGE=$language: $(head -n1 "$out/stdout")"
  grep -q -- '--version' "$out/stdout" || fail "--help under LANG=$lang does not name --version"
done

run "$tessaro" --version; status=$?
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$(cat "$out/stdout")" = "$version" ] || fail "--version printed '$(cat "$out/stdout")', not $version"

# --version wins wherever it stands, and a full standard output is an error.
run "$tessaro" -style fusion --version; status=$?
[ "$status" -eq 0 ] && [ "$(cat "$out/stdout")" = "$version" ] || fail "--version after other arguments"
if [ -w /dev/full ]; then
  env -u DISPLAY "$tessaro" --version >/dev/full 2>/dev/null && fail "--version into a full device reported success"
fi

# Nothing to connect to, then a display that is not there.
for display in "" ":4711"; do
  if [ -n "$display" ]; then
    run env DISPLAY="$display" XDG_RUNTIME_DIR="$out" timeout 20 "$tessaro"; status=$?
  else
    run env XDG_RUNTIME_DIR="$out" timeout 20 "$tessaro"; status=$?
  fi
  [ "$status" -eq 1 ] || fail "no display '$display': status $status, stderr: $(cat "$out/stderr")"
  [ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "no display '$display': not one line: $(cat "$out/stderr")"
  grep -q '^tessaro: cannot open a display' "$out/stderr" || fail "no display '$display': $(cat "$out/stderr")"
done

# A platform plugin that cannot be found or loaded is named as such, not blamed on the display.
run env QT_QPA_PLATFORM=no-such-plugin XDG_RUNTIME_DIR="$out" timeout 20 "$tessaro"; status=$?
[ "$status" -eq 1 ] || fail "missing plugin: status $status, stderr: $(cat "$out/stderr")"
[ "$(wc -l <"$out/stderr")" -eq 1 ] || fail "missing plugin: not one line: $(cat "$out/stderr")"
grep -q '^tessaro: the Qt platform plugin could not be loaded (.*no-such-plugin' "$out/stderr" ||
  fail "missing plugin: $(cat "$out/stderr")"

# An option that neither the program nor Qt knows is a clear error with the usage, status 2.
run env QT_QPA_PLATFORM=offscreen timeout 20 "$tessaro" -no-such-option; status=$?
[ "$status" -eq 2 ] || fail "unknown option: status $status, stderr: $(cat "$out/stderr")"
grep -q "^tessaro: unknown option '-no-such-option'" "$out/stderr" || fail "unknown option: $(cat "$out/stderr")"
grep -q '^Usage: tessaro' "$out/stderr" || fail "unknown option without the usage: $(cat "$out/stderr")"
echo "PASS: --help (in English, German, Japanese and French), --version, the missing display and plugin, an unknown option"

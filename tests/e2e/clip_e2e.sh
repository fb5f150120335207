#!/usr/bin/env bash
# `tessaro-cli derive --clip` on a real desktop clipboard: X11 in a private Xvfb server, or Wayland
# in a private headless sway, read back with the desktop's own clipboard tools. The clipboard must
# hold the password with the hint that keeps it out of clipboard managers' history, the CLI must
# return at once with nothing on standard output, the password must be gone after the timeout,
# and a clipboard that another program has changed meanwhile must be left alone (its helper then
# ends at once).
#
# usage: clip_e2e.sh x11|wayland TESSARO_CLI ARTEFACT_DIR
#        (tessaro-clip must lie beside TESSARO_CLI, as it does in the build tree)
set -euo pipefail

desktop=$1
cli=$2
artefacts=$3
helper="$(dirname "$cli")/tessaro-clip"
[ -x "$helper" ] || { echo "FAIL: no tessaro-clip beside $cli" >&2; exit 1; }

case "$desktop" in
  x11)
    failure_shot=clip-x11-failure.png
    # shellcheck source=x_session.sh
    source "$(dirname "$0")/x_session.sh"
    hand_over() { :; }
    as_session() { "$@"; }
    paste() { timeout 5 xclip -selection clipboard -o 2>/dev/null; }
    paste_as() { timeout 5 xclip -selection clipboard -t "$1" -o 2>/dev/null; }
    paste_types() { timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null || true; }
    # xclip stays in the background as the clipboard's owner; it ends with the X server.
    copy_other() { printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1; }
    ;;
  wayland)
    failure_shot=clip-wayland-failure.png
    session_needs_qt=no
    # shellcheck source=sway_session.sh
    source "$(dirname "$0")/sway_session.sh"
    as_session() { as_user "$@"; }
    # Files added to $work after the session started belong to the session's user too.
    hand_over() {
      if [ "$session_user" != "$(id -un)" ]; then chown -R "$session_user" "$bin" "$keyfile"; fi
    }
    paste() { as_session timeout 5 wl-paste --no-newline 2>/dev/null; }
    paste_as() { as_session timeout 5 wl-paste --no-newline --type "$1" 2>/dev/null; }
    paste_types() { as_session timeout 5 wl-paste --list-types 2>/dev/null || true; }
    # wl-copy stays in the background as the clipboard's owner; it ends with the compositor.
    copy_other() { as_session wl-copy -- "$1" >/dev/null 2>&1; }
    ;;
  *)
    echo "usage: clip_e2e.sh x11|wayland TESSARO_CLI ARTEFACT_DIR" >&2
    exit 2
    ;;
esac

# Private copies, which the session user can run wherever the build tree lies; tessaro-cli finds
# the helper beside itself. Their path (as the kernel names it) also tells this run's helpers from
# any other's.
bin="$(realpath "$work")/bin"
mkdir -p "$bin"
cp "$cli" "$helper" "$bin/"
keyfile="$work/key.bin"
head -c 60000 /dev/urandom >"$keyfile"
hand_over

running_helpers() { pgrep -f -- "^$bin/tessaro-clip " | wc -l; }
wait_for_helpers() {
  for _ in $(seq 50); do
    [ "$(running_helpers)" -eq "$1" ] && return 0
    sleep 0.1
  done
  fail "expected $1 running clipboard helpers, there are $(running_helpers)"
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Runs tessaro-cli in the session with $@; its standard output goes to $out, standard error to
# $work/err, and $elapsed_ms is how long it took. The command substitution also proves that the
# helper left in the background holds none of the caller's pipes.
run_clip() {
  local start status=0
  start=$(now_ms)
  out=$(as_session timeout 20 "$bin/tessaro-cli" "$@" </dev/null 2>"$work/err") || status=$?
  elapsed_ms=$(($(now_ms) - start))
  [ "$status" -eq 0 ] || fail "tessaro-cli $* ended with status $status: $(cat "$work/err")"
  [ -z "$out" ] || fail "tessaro-cli $* printed on standard output"
}
expect_cleared() {
  local text
  if text=$(paste); then fail "the clipboard still holds '$text'"; fi
  [ -z "$(paste_types)" ] || fail "the clipboard still offers: $(paste_types | tr '\n' ' ')"
}

# Short options, the default timeout: the password with the hint, and the text types programs ask for.
run_clip derive -k "$keyfile" -s clip.example -u alice -l 20 -c
grep -qx "tessaro-cli: the password is on the clipboard and will be cleared in 45 seconds." "$work/err" ||
  fail "unexpected message: $(cat "$work/err")"
expected=$(as_session "$bin/tessaro-cli" derive --keyfile "$keyfile" --site clip.example --username alice \
  --length 20 </dev/null)
[ "${#expected}" -eq 20 ] || fail "tessaro-cli printed '$expected'"
[ "$(paste)" = "$expected" ] || fail "the clipboard holds '$(paste)', not the password"
types=$(paste_types)
for type in x-kde-passwordManagerHint "text/plain;charset=utf-8" UTF8_STRING text/plain; do
  grep -qxF "$type" <<<"$types" || fail "the clipboard does not offer $type (it offers: $(tr '\n' ' ' <<<"$types"))"
done
[ "$(paste_as x-kde-passwordManagerHint)" = "secret" ] || fail "the password hint is not 'secret'"
[ "$(paste_as UTF8_STRING)" = "$expected" ] || fail "UTF8_STRING is not the password"
wait_for_helpers 1
# The helper that waits in the background holds the password in locked memory: locks are not
# inherited across its fork, so it locks its copy again.
helper_pid=$(pgrep -f -- "^$bin/tessaro-clip " | head -n1)
locked_kb=$(awk '/^VmLck:/ {print $2}' "/proc/$helper_pid/status")
[ "${locked_kb:-0}" -gt 0 ] || fail "the waiting clipboard helper has VmLck ${locked_kb:-?} kB"

# A short timeout: the CLI returns long before it, and the clipboard is empty after it. The
# password of the first run is replaced, and its helper ends then rather than after 45 seconds.
second=$(as_session "$bin/tessaro-cli" derive --keyfile "$keyfile" --site clip.example </dev/null)
run_clip derive --keyfile "$keyfile" --site clip.example --clip 3
cleared_at=$(($(now_ms) - elapsed_ms + 3000))
returned_ms=$elapsed_ms
[ "$elapsed_ms" -lt 2000 ] || fail "tessaro-cli took $elapsed_ms ms to return"
grep -qx "tessaro-cli: the password is on the clipboard and will be cleared in 3 seconds." "$work/err" ||
  fail "unexpected message: $(cat "$work/err")"
[ "$(paste)" = "$second" ] || fail "the clipboard holds '$(paste)', not the second password"
wait_for_helpers 1
while [ "$(now_ms)" -lt $((cleared_at + 500)) ]; do sleep 0.1; done
expect_cleared
wait_for_helpers 0

# Another program's text put on the clipboard before the timeout is left alone.
run_clip derive --keyfile "$keyfile" --site clip.example --clip=2
cleared_at=$(($(now_ms) - elapsed_ms + 2000))
[ "$(paste)" = "$second" ] || fail "the clipboard holds '$(paste)', not the password"
copy_other "someone else's text"
[ "$(paste)" = "someone else's text" ] || fail "the other program's text did not reach the clipboard"
wait_for_helpers 0
while [ "$(now_ms)" -lt $((cleared_at + 1000)) ]; do sleep 0.1; done
[ "$(paste)" = "someone else's text" ] || fail "the other program's text was changed to '$(paste)'"

# The helper on its own with its largest timeout and a password that is not ASCII: programs that
# ask for Latin-1 (STRING, TEXT) would read other characters, so only the UTF-8 types offer it.
answer=$(printf '%s' 'pässwörd' | as_session "$bin/tessaro-clip" 86400 2>&1) ||
  fail "tessaro-clip 86400 refused: $answer"
[ "$answer" = ok ] || fail "tessaro-clip 86400 answered '$answer'"
[ "$(paste)" = 'pässwörd' ] || fail "the clipboard holds '$(paste)', not the non-ASCII password"
types=$(paste_types)
if grep -qxE 'STRING|TEXT' <<<"$types"; then
  fail "a non-ASCII password is offered as Latin-1 (the clipboard offers: $(tr '\n' ' ' <<<"$types"))"
fi
if text=$(paste_as STRING); then fail "STRING gave '$text' for a non-ASCII password"; fi
copy_other "after the helper"
wait_for_helpers 0

echo "PASS: --clip on $desktop (tessaro-cli returned after $returned_ms ms)"

#!/usr/bin/env bash
# The real program in a real X server while another process holds its keyfile locked: `tessaro K`
# paints its window at once and, within about two seconds, a small box with Cancel over it;
# Cancel ends the wait with no message; a wait that reaches its bound ends in the error box; and
# once the lock is gone the same start loads the keyfile without any box.
#
# usage: file_wait_e2e.sh TESSARO ARTEFACT_DIR
set -euo pipefail

tessaro=$1
artefacts=$2
failure_shot=file-wait-failure.png
command -v flock >/dev/null || { echo "SKIP: flock is not installed"; exit 77; }
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"

keyfile="$work/key"
head -c 60000 /dev/urandom >"$keyfile"
flock --no-fork -x "$keyfile" sleep 120 &
holder=$!
trap 'kill $holder 2>/dev/null || true; cleanup' EXIT
sleep 0.2

start() {
  "$tessaro" "$keyfile" >"$work/tessaro.log" 2>&1 &
  app_pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n1) ||
    fail "no window while the keyfile is locked"
}
ends_program() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

# The program's own times: the box within about two seconds of the start.
started=$(date +%s%N)
start
for _ in $(seq 60); do
  [ "$(visible_windows | wc -l)" -eq 2 ] && break
  sleep 0.05
done
[ "$(visible_windows | wc -l)" -eq 2 ] || fail "no wait box while the keyfile is locked"
waited=$((($(date +%s%N) - started) / 1000000))
[ "$waited" -le 2500 ] || fail "the wait box took $waited ms"
box=$(visible_windows | grep -vx "$main" | head -n1)
settle_geometry "$box"
screenshot file-wait-box.png
# Cancel: the box goes and no message follows.
wait_for_focus "$box"
xdotool key Escape
wait_for_windows 1
sleep 0.5
wait_for_windows 1
ends_program

# A short bound: the box, then the error box once it passes.
export TESSARO_TEST_LOCK_WAIT=300,1500
start
find_dialog Error >/dev/null
[ "$(visible_windows | wc -l)" -eq 2 ] || fail "expected the error box alone over the window"
ends_program

# Once the lock is gone, no box and no message.
kill "$holder"
wait "$holder" 2>/dev/null || true
start
sleep 1
wait_for_windows 1
ends_program
echo "PASS: tessaro K paints while K is locked, the wait box comes within ${waited} ms, Cancel ends it without a message, the bound ends in the error box; screenshot in $artefacts/file-wait-box.png"

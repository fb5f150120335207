#!/usr/bin/env bash
# Where secrets cannot be locked in memory (a locked-memory limit of 0, and as root without the
# capability that ignores it), `tessaro-cli derive --clip` says so once: the clipboard helper it
# hands the password to refuses the same lock, but the user hears it from one program only. The
# copy itself still works. The real programs on a private Xvfb server, read back with xclip.
# usage: clip_lock_refusal_test.sh TESSARO_CLI
set -euo pipefail
cli=$1
for tool in Xvfb xclip prlimit; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

# Root may lock past any limit (CAP_IPC_LOCK): the capability goes too, for this run and its
# children.
unlocked=(prlimit --memlock=0)
if [ "$(id -u)" -eq 0 ]; then
  unlocked+=(setpriv --bounding-set=-ipc_lock --inh-caps=-ipc_lock)
  "${unlocked[@]}" true 2>/dev/null || { echo "cannot give up CAP_IPC_LOCK here: skipped"; exit 77; }
fi

head -c 60000 /dev/urandom >"$work/key"
expected=$("$cli" derive -k "$work/key" -s example.org)
"${unlocked[@]}" "$cli" derive -k "$work/key" -s example.org --clip 30 \
  >"$work/out" 2>"$work/err" || { echo "derive --clip failed:"; cat "$work/err"; exit 1; }
said=$(grep -c "warning: .*locked-memory limit" "$work/err" || true)
[ "$said" -eq 1 ] || { echo "the refused lock was said $said times:"; cat "$work/err"; exit 1; }
[ ! -s "$work/out" ] || { echo "--clip printed on standard output"; exit 1; }
copied=""
for _ in $(seq 50); do
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ -n "$copied" ] && break
  sleep 0.1
done
[ "$copied" = "$expected" ] || { echo "the clipboard holds something else"; exit 1; }
echo "derive --clip without lockable memory: said once, the copy made"

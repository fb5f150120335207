#!/usr/bin/env bash
# Makes a fresh Wine prefix in the empty folder $WINEPREFIX and leaves a persistent Wine server
# running for it; the caller has set WINEPREFIX, WINEARCH and the rest of Wine's environment.
#   tools/wine-boot.sh
# The server and wineboot have their output sent to a file, never a pipe: a Wine server started
# by a command whose output is a pipe keeps that pipe open, and the reader never sees its end.
# wineboot now and then fails on a new prefix without saying why (seen once in a CI run, never
# again in dozens of tries), so a failed boot is tried once more on an emptied prefix; its output
# is shown when the second try fails too.
set -euo pipefail
wine64=/usr/lib/wine/wine64
: "${WINEPREFIX:?WINEPREFIX names the folder for the new prefix}"
log=$(mktemp /tmp/tessaro-wineboot-XXXXXX.log)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  mkdir -p "$WINEPREFIX"
  wineserver -p >/dev/null 2>&1 </dev/null
  "$wine64" wineboot -i >"$log" 2>&1 </dev/null && exit 0
  status=$?
  if [ "$attempt" -eq 2 ]; then
    echo "wine-boot: wineboot could not make the prefix $WINEPREFIX (exit status $status), twice; it printed:" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
  echo "wine-boot: wineboot failed on $WINEPREFIX (exit status $status); trying once more" >&2
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
done

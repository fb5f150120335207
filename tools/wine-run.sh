#!/usr/bin/env bash
# Runs one Windows program under Wine, in the session tools/wine-session.sh made; CMake's
# cross-compiling emulator for the Windows build, so ctest runs the test programs through it, and
# the way every script here starts a Windows program.
#   tools/wine-run.sh PROGRAM.exe [ARGS...]
# Now and then Wine's loader ends a program at once, before a line of it has run: exit status 1
# within a few hundredths of a second, nothing printed, nothing read. No program of ours ends that
# soon (the quickest, a usage error, takes over 60 ms here), so such a start is made once more; a
# program that really fails fails the same way again. The program's own output stays its own (the
# cross-check compares it byte for byte): the restart is noted in the session, which counts them
# at its end.
set -euo pipefail
if [ -z "${TESSARO_WINE_SESSION:-}" ]; then
  echo "wine-run: no Wine session; run this inside tools/wine-session.sh" \
    "(for example: tools/wine-session.sh ctest --test-dir build-windows)" >&2
  exit 1
fi
wine64=/usr/lib/wine/wine64
started=$(date +%s%N)
status=0
"$wine64" "$@" || status=$?
if [ "$status" -eq 1 ] && [ $((($(date +%s%N) - started) / 1000000)) -lt 40 ]; then
  echo "$1" >>"$TESSARO_WINE_SESSION/.restarted" 2>/dev/null || true
  exec "$wine64" "$@"
fi
exit "$status"

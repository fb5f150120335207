#!/usr/bin/env bash
# Runs one Windows program under Wine, in the session tools/wine-session.sh made; CMake's
# cross-compiling emulator for the Windows build, so ctest runs the test programs through it.
#   tools/wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
if [ -z "${TESSARO_WINE_SESSION:-}" ]; then
  echo "wine-run: no Wine session; run this inside tools/wine-session.sh" \
    "(for example: tools/wine-session.sh ctest --test-dir build-windows)" >&2
  exit 1
fi
exec /usr/lib/wine/wine64 "$@"

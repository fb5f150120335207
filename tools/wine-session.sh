#!/usr/bin/env bash
# Runs a command inside a Wine session of its own: a fresh 64-bit prefix under /tmp, a persistent
# Wine server and a booted prefix, then the command, then the server stopped and the prefix gone.
#   tools/wine-session.sh COMMAND [ARGS...]
# Inside, WINEPREFIX names the prefix and tools/wine-run.sh runs a Windows program in it. Nested
# sessions share the outer one.
#
# Why this way: a prefix takes 3-16 s and about 700 MB to make, so one per run, never one per
# test; with the server kept up a program starts in about 0.3 s instead of 3 s (tools/wine-boot.sh
# makes the prefix and starts the server). Wine's ANSI code page follows LANG, so LANG is pinned
# (C.UTF-8: code page 1252) unless the caller set TESSARO_WINE_LANG.
set -euo pipefail
if [ "$#" -eq 0 ]; then
  echo "usage: tools/wine-session.sh COMMAND [ARGS...]" >&2
  exit 2
fi
if [ -n "${TESSARO_WINE_SESSION:-}" ]; then
  exec "$@"
fi
wine64=/usr/lib/wine/wine64
for tool in "$wine64" wineserver; do
  command -v "$tool" >/dev/null || { echo "wine-session: $tool is missing (tools/install-deps.sh installs it)" >&2; exit 1; }
done

prefix=$(mktemp -d /tmp/tessaro-wine-XXXXXX)
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=${TESSARO_WINE_LANG:-C.UTF-8} LC_ALL=
export TESSARO_WINE_SESSION=$prefix
# No display: Wine's programs here are console programs, and a stray window must not hang a test.
unset DISPLAY WAYLAND_DISPLAY
finish() {
  if [ -s "$prefix/.restarted" ]; then
    echo "wine-session: $(wc -l <"$prefix/.restarted") program start(s) that Wine ended before they ran were made once more (tools/wine-run.sh)" >&2
  fi
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "$prefix"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$(date +%s%N)
bash "$(dirname "$0")/wine-boot.sh"
ms=$((($(date +%s%N) - started) / 1000000))
printf 'wine-session: prefix ready in %d.%d s (%s)\n' $((ms / 1000)) $((ms % 1000 / 100)) "$prefix" >&2

status=0
"$@" || status=$?
exit "$status"

#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (the repository's
# .clang-format, with Debian 12's clang-format 14 so that every machine agrees). Lists the files.
# Fix with: clang-format-14 -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter is not installed (tools/install-deps.sh installs it)" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
# One run over all files; each drifting line is reported as "FILE:LINE:COL: error: ...".
mapfile -t drift < <("$formatter" --dry-run -Werror "${files[@]}" 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ "${#drift[@]}" -gt 0 ]; then
  echo "check-format: ${#drift[@]} of ${#files[@]} files differ from .clang-format:" >&2
  printf '  %s\n' "${drift[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files match .clang-format"

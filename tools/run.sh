#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
if [ -x build/ui/tessaro ]; then
  exec build/ui/tessaro "$@"
fi
exec build/cli/tessaro-cli --help

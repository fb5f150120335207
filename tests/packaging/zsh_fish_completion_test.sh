#!/usr/bin/env bash
# The zsh completions parse, and fish offers the subcommands and options.
# usage: zsh_fish_completion_test.sh COMPLETIONS_DIR
set -euo pipefail
dir=$1
command -v zsh >/dev/null && command -v fish >/dev/null || { echo "zsh or fish is not installed: skipped"; exit 77; }
for f in "$dir"/_*.zsh; do zsh -n "$f"; done
for f in "$dir"/*.fish; do fish --no-execute "$f"; done

offered() {
  fish --no-config -c "source $dir/tessaro-cli.fish; complete -C '$1'" | cut -f1 | sort | tr '\n' ' '
}
check() {
  local got
  got=$(offered "$1")
  [ "${got% }" = "$2" ] || { echo "fish: '$1' offered '${got% }', expected '$2'"; exit 1; }
}
check "tessaro-cli " "derive fingerprint help seal tabula"
check "tessaro-cli help " "derive fingerprint seal tabula"
check "tessaro-cli -" "--help --version -V"
check "tessaro-cli tabula --" "--accept-weak-keyfile --alnum --expect --help --keyfile --sealed --standalone"
check "tessaro-cli seal --h" "--help --host"
echo "zsh and fish completions: parse; fish offers the expected words"

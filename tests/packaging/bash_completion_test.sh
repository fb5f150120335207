#!/usr/bin/env bash
# Runs the bash completion functions on partial command lines and checks the words they offer.
# usage: bash_completion_test.sh COMPLETIONS_DIR
set -uo pipefail
dir=$1
source "$dir/tessaro-cli.bash"
source "$dir/tessaro.bash"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/photo.jpg" "$work/song.ogg"
mkdir "$work/photos"

failures=0
# expect "WORDS OFFERED" FUNCTION WORD...: the last word is the one being completed.
expect() {
    local want=$1 fn=$2
    shift 2
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$fn"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ')
    got=${got% }
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$*' offered '$got', expected '$want'"
        failures=$((failures + 1))
    fi
}

expect "derive fingerprint help seal tabula" _tessaro_cli tessaro-cli ""
expect "fingerprint" _tessaro_cli tessaro-cli f
expect "--help --version -V" _tessaro_cli tessaro-cli -
expect "derive fingerprint seal tabula" _tessaro_cli tessaro-cli help ""
expect "seal" _tessaro_cli tessaro-cli help s
expect "" _tessaro_cli tessaro-cli help seal ""
expect "--sealed --site --standalone" _tessaro_cli tessaro-cli derive --s
expect "--accept-weak-keyfile --alnum --expect --help --keyfile --sealed --standalone" _tessaro_cli tessaro-cli tabula --
expect "--accept-weak-keyfile --help --host --keyfile" _tessaro_cli tessaro-cli seal --
expect "--accept-weak-keyfile --expect --help --keyfile --master --sealed --standalone" _tessaro_cli tessaro-cli fingerprint --
expect "--accept-weak-keyfile --clip --expect --help --keyfile --length --master --no-symbols --sealed --site --standalone --username -c -k -l -m -s -u" \
    _tessaro_cli tessaro-cli derive -k x -s y -
# File names after the options that take a file, in both spellings.
expect "$work/photo.jpg $work/photos" _tessaro_cli tessaro-cli derive --keyfile "$work/ph"
expect "$work/photo.jpg $work/photos" _tessaro_cli tessaro-cli tabula --sealed = "$work/ph"
expect "$work/song.ogg" _tessaro_cli tessaro-cli seal --keyfile x --host "$work/s"
expect "$work/photo.jpg $work/photos" _tessaro_cli tessaro-cli derive -k "$work/ph"
# Free-text values get nothing, not subcommands or file names.
expect "" _tessaro_cli tessaro-cli derive --site ""
expect "" _tessaro_cli tessaro-cli derive --length ""
expect "" _tessaro_cli tessaro-cli derive --clip = ""
# --clip takes its seconds only after "=": the next word is an option again.
expect "--no-symbols" _tessaro_cli tessaro-cli derive --clip --n

expect "--help --version" _tessaro tessaro --
expect "$work/song.ogg" _tessaro tessaro "$work/so"

if ((failures > 0)); then exit 1; fi
echo "bash completion: all cases offered the expected words"

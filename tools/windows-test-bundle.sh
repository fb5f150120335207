#!/usr/bin/env bash
# Packs the Windows test programs (built by tools/test-windows.sh) with the data they read into a
# zip for a real Windows machine, and prints its path. Unpacked at the root of a drive, its
# run-tests.cmd runs every test ctest runs under Wine, the same way, and says which failed.
#   tools/windows-test-bundle.sh [WINDOWS_BUILD_DIR]
# The programs name their data by the absolute paths of this machine (the checkout, the NIST
# vectors); Windows reads "/work/..." as "\work\..." on the current drive, so the zip keeps those
# paths below its root. docs/WINDOWS.md says what only a real Windows machine can check.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
[ -f "$build/CTestTestfile.cmake" ] || { echo "no Windows test build in $build (tools/test-windows.sh)" >&2; exit 1; }
out=$build/tessaro-windows-tests.zip
stage=$(mktemp -d)
list=$(mktemp)
trap 'rm -rf "$stage" "$list"' EXIT
# ctest reads the test lists by running each program; under Wine here.
bash tools/wine-session.sh ctest --test-dir "$build" --show-only=json-v1 >"$list" 2>/dev/null
# Where the build found the NIST vectors (tests/crypto/CMakeLists.txt asks the same way).
vectors=$(python3 -c 'import cryptography_vectors, os; print(os.path.dirname(cryptography_vectors.__file__))' 2>/dev/null ||
  echo /usr/lib/python3/dist-packages/cryptography_vectors)
export TESTS_JSON=$list BUILD=$build STAGE=$stage SOURCE=$PWD VECTORS=$vectors
python3 - <<'EOF'
import json, os, shutil

with open(os.environ["TESTS_JSON"]) as f:
    tests = json.load(f)["tests"]
stage, source, vectors = os.environ["STAGE"], os.environ["SOURCE"], os.environ["VECTORS"]


def keep(path):  # copies a file or folder of this machine to the same path below the stage
    target = os.path.join(stage, path.lstrip("/"))
    if os.path.isdir(path):
        shutil.copytree(path, target, dirs_exist_ok=True)
    else:
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy2(path, target)


def windows(path):
    return path.replace("/", "\\")


programs = set()
lines = ["@echo off", "rem Every Windows test, one at a time, as ctest runs them under Wine.",
         "setlocal", "cd /d %~d0\\", "set failed=0"]
for test in tests:
    program, *args = test["command"][1:]  # without tools/wine-run.sh
    programs.add(program)
    props = {p["name"]: p["value"] for p in test.get("properties", [])}
    workdir = props.get("WORKING_DIRECTORY", os.path.dirname(program))
    quoted = " ".join(f'"{a}"' for a in args)
    # The name without the parameter's description, whose "<" and ">" the shell would take.
    name = test["name"].split("  #")[0]
    lines += [f'pushd "{windows(workdir)}"', f'"{windows(program)}" {quoted} >nul 2>&1',
              f'if %errorlevel% neq 0 (echo FAILED: {name}& set /a failed+=1)', "popd"]
lines += ["if %failed% neq 0 (echo %failed% of " + str(len(tests)) + " tests failed & exit /b 1)",
          "echo all " + str(len(tests)) + " tests passed"]
for program in programs:
    keep(program)
keep(os.path.join(os.environ["BUILD"], "cli", "tessaro-cli.exe"))  # the tests that run it
for data in ("tests/crypto/data", "tests/core/data"):
    keep(os.path.join(source, data))
for sub in ("hashes/SHA2", "ciphers/AES"):
    keep(os.path.join(vectors, sub))
with open(os.path.join(stage, "run-tests.cmd"), "w", newline="\r\n") as f:
    f.write("\n".join(lines) + "\n")
EOF
rm -f "$out"
(cd "$stage" && zip -q -r -X "$out" .)
echo "$out"

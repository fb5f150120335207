#!/usr/bin/env bash
# The Windows tessaro-cli.exe (under Wine) and the Linux tessaro-cli must print the same derived
# passwords, tables and fingerprints from the same keyfiles and texts, and a keyfile sealed by
# either must mount on the other.
#   tools/windows-cross-check.sh LINUX_CLI WINDOWS_CLI [DERIVATIONS]
# DERIVATIONS (default 200) random cases: keyfiles of random sizes, sites and usernames with
# accented, best-fit, unmappable and astral characters, every length, with and without symbols,
# with and without a master password; a part of them again under another ANSI code page (932),
# which must change nothing. Keyfiles in a folder named with "é ★ 鍵" and at a path longer than 260
# characters must load, seal and mount too. TESSARO_CROSS_SEED repeats a run (its seed is printed).
# Runs in a Wine session of its own unless already inside one (tools/wine-session.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${TESSARO_WINE_SESSION:-}" ]; then
  exec bash "$here/wine-session.sh" bash "$0" "$@"
fi
linux=$(realpath "$1")
windows=$(realpath "$2")
count=${3:-200}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
export LINUX_CLI=$linux WINDOWS_CLI=$windows COUNT=$count WINE_RUN=$here/wine-run.sh
export SEED=${TESSARO_CROSS_SEED:-$RANDOM$RANDOM}
python3 - <<'EOF'
import os, random, subprocess, sys

linux = os.environ["LINUX_CLI"]
windows = os.environ["WINDOWS_CLI"]
count = int(os.environ["COUNT"])
seed = int(os.environ["SEED"])
rng = random.Random(seed)
wine = ["bash", os.environ["WINE_RUN"]]
# Wine takes the ANSI code page from LANG; the session pins 1252. 932 (Japanese) must give the same
# results, because texts go through the program's own Windows-1252 conversion.
other_code_page = dict(os.environ, LANG="ja_JP.UTF-8")
failures = []


def run(which, args, stdin=b"", env=None):
    cmd = [linux] + args if which == "linux" else wine + [windows] + args
    p = subprocess.run(cmd, input=stdin, capture_output=True, env=env, timeout=120)
    # tessaro-cli says why whenever it fails; a silent exit 1 is Wine's loader ending the program
    # before it ran, however long that took (tools/wine-run.sh catches the quick ones).
    if which == "windows" and (p.returncode, p.stdout, p.stderr) == (1, b"", b""):
        p = subprocess.run(cmd, input=stdin, capture_output=True, env=env, timeout=120)
    return p.returncode, p.stdout, p.stderr


def same(what, args, stdin=b"", env=None):
    a = run("linux", args, stdin)
    b = run("windows", args, stdin, env)
    if a != b:
        failures.append(what)
        print(f"DIFFERS: {what}\n  args: {args!r}\n  Linux:   {a!r}\n  Windows: {b!r}"[:2000],
              file=sys.stderr)
    elif a[0] != 0 and "refused" not in what:
        failures.append(what)
        print(f"FAILED on both: {what}: {a!r}"[:2000], file=sys.stderr)
    return a


# Keyfiles: a few of random sizes (the smallest allowed up to a few MiB) and one of plain text.
keyfiles = []
for i in range(6):
    size = 51200 if i == 0 else rng.randint(51200, 3 << 20)
    name = f"key{i}.bin"
    with open(name, "wb") as f:
        f.write(rng.randbytes(size))
    keyfiles.append(name)
with open("text.txt", "w") as f:
    f.write(("the quick brown fox jumps over the lazy dog 0123456789 " * 1000)[:51200])
keyfiles.append("text.txt")

# Characters a site or name may hold: ASCII, Windows-1252's own (é, ü, €, the curly quotes),
# characters the conversion fits to a near one (ā, ł), none (★, 鍵, the emoji beyond the BMP),
# and the ones a command line must carry through (space, quotes, backslash, &, %).
alphabet = (list("abcdefghijklmnopqrstuvwxyzABCXYZ0123456789.-_@") * 3
            + list("éüßÅñç€‘’“”•–—") + list("āłőŷ") + list("★鍵日本") + ["😀", "𝄞"]
            + list(" &%'\"\\"))


def text(max_len):
    return "".join(rng.choice(alphabet) for _ in range(rng.randint(1, max_len)))


# Master passwords stay inside Windows-1252: one the conversion would change is refused.
master_alphabet = [c for c in alphabet if c.encode("cp1252", "ignore") and c not in "\"\\"]


def password():
    return "".join(rng.choice(master_alphabet) for _ in range(rng.randint(1, 30)))


for i in range(count):
    length = 6 + i % 59  # every length from 6 to 64, three times over
    symbols = (i // 59) % 2 == 0 if i < 118 else rng.random() < 0.5
    key = rng.choice(keyfiles)
    args = ["derive", "--keyfile", key, "--site", text(40), "--length", str(length)]
    if not symbols:
        args.append("--no-symbols")
    if rng.random() < 0.6:
        args += ["--username", text(30)]
    stdin = b""
    if rng.random() < 0.5:
        args.append("--master")
        stdin = (password() + "\n").encode()
    out = same(f"derivation {i}", args, stdin)
    if out[0] == 0 and len(out[1].rstrip(b"\n").decode()) != length:
        failures.append(f"derivation {i}")
        print(f"WRONG LENGTH: derivation {i}: {out[1]!r} for --length {length}", file=sys.stderr)
    if i % 10 == 0:
        same(f"derivation {i}, code page 932", args, stdin, other_code_page)

for key in keyfiles:
    same(f"tabula {key}", ["tabula", "--keyfile", key])
    same(f"tabula --alnum {key}", ["tabula", "--keyfile", key, "--alnum"])
    same(f"fingerprint {key}", ["fingerprint", "--keyfile", key])
    same(f"fingerprint {key} with a master password", ["fingerprint", "--keyfile", key, "--master"],
         "Mäster € pass\n".encode())

# Folders a Windows path treats specially: a name outside every ANSI code page, and a path longer
# than MAX_PATH (260), which only works through the program's own long-path handling.
special = os.path.join("é ★ 鍵", "keyfile é ★ 鍵.bin")
os.makedirs(os.path.dirname(special))
deep = os.path.join(*(f"{c}" * 90 for c in "abc"), "keyfile-" + "d" * 40 + ".bin")
assert len(os.path.abspath(deep)) > 260 and len(deep) > 260
os.makedirs(os.path.dirname(deep))
for path in (special, deep):
    with open(keyfiles[1], "rb") as src, open(path, "wb") as dst:
        dst.write(src.read())
reference = run("linux", ["derive", "--keyfile", keyfiles[1], "--site", "example.org"])
for path, what in ((special, "é ★ 鍵"), (deep, "long")):
    got = run("windows", ["derive", "--keyfile", path, "--site", "example.org"])
    if got != reference:
        failures.append(f"{what} path")
        print(f"DIFFERS: keyfile at the {what} path: {got!r} instead of {reference!r}",
              file=sys.stderr)
    # The absolute form too (a drive letter, and for the long one the \\?\ form the program needs).
    absolute = "Z:" + os.path.abspath(path).replace("/", "\\")
    got = run("windows", ["derive", "--keyfile", absolute, "--site", "example.org"])
    if got != reference:
        failures.append(f"{what} path, absolute")
        print(f"DIFFERS: keyfile at the {what} path given as {absolute[:40]}...: {got!r}",
              file=sys.stderr)

# Sealed on one side, mounted on the other, with hosts at plain, non-ASCII and long paths and a
# host that already has bytes of its own. A mount must give exactly the plain keyfile's results.
seal_pw = "Séal ü Password-1\n".encode()
with open("host-with-bytes", "wb") as f:
    f.write(rng.randbytes(12345))
hosts = {"linux": ["by-linux", "host-with-bytes"],
         "windows": ["by-windows", os.path.join("é ★ 鍵", "host é ★ 鍵"),
                     os.path.join(os.path.dirname(deep), "host-" + "e" * 40)]}
plain = {what: run("linux", args + ["--keyfile", keyfiles[2]])
         for what, args in (("derive", ["derive", "--site", "Bücher ★"]),
                            ("tabula", ["tabula"]), ("fingerprint", ["fingerprint"]))}
for sealer, paths in hosts.items():
    for host in paths:
        status, out, err = run(sealer, ["seal", "--keyfile", keyfiles[2], "--host", host],
                               seal_pw + seal_pw)
        if status != 0:
            failures.append(f"seal by {sealer} onto {host}")
            print(f"FAILED: seal by {sealer} onto {host}: {err!r}", file=sys.stderr)
            continue
        for mounter in ("linux", "windows"):
            for what, args in (("derive", ["derive", "--site", "Bücher ★"]),
                               ("tabula", ["tabula"]), ("fingerprint", ["fingerprint"])):
                got = run(mounter, args + ["--sealed", host], seal_pw)
                if got[0] != 0 or got[1] != plain[what][1]:
                    failures.append(f"sealed by {sealer}, mounted by {mounter}")
                    print(f"DIFFERS: {what} of {host[:60]} sealed by {sealer}, mounted by "
                          f"{mounter}: {got!r}"[:600], file=sys.stderr)

if failures:
    print(f"Windows cross-check: {len(failures)} differences (TESSARO_CROSS_SEED={seed})",
          file=sys.stderr)
    sys.exit(1)
print(f"Windows cross-check: the two builds agree ({count} derivations, "
      f"TESSARO_CROSS_SEED={seed})")
EOF

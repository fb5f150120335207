#!/usr/bin/env python3
"""tessaro-cli with ordinary files whose tables are degenerate (make_degenerate_files.py): refused
with exit 1 and a message that states what was measured and names --accept-weak-keyfile, on derive,
tabula, fingerprint and seal, plain and sealed; with the option they work, with a warning that
states the figures, and a sealed copy mounts to the same password as the file itself.

usage: degenerate_keyfile_test.py TESSARO_CLI
"""
import os
import re
import subprocess
import sys
import tempfile

cli = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
OPTION = "--accept-weak-keyfile"
FIGURES = re.compile(r"They measure (\d\.\d\d) bits per character .* the most frequent character, "
                     r"'(.)', fills (\d+) percent of them")
failures = []


def run(args, stdin=""):
    return subprocess.run([cli] + args, input=stdin.encode(), capture_output=True, timeout=60)


def check(what, condition, result=None):
    if not condition:
        detail = f" (exit {result.returncode}, stderr {result.stderr.decode()!r})" if result else ""
        failures.append(what + detail)


with tempfile.TemporaryDirectory() as folder:
    names = subprocess.run([sys.executable, os.path.join(here, "make_degenerate_files.py"), folder],
                           check=True, capture_output=True, text=True).stdout.split()
    check("six files", len(names) == 6)
    for name in names:
        path = os.path.join(folder, name)
        host = os.path.join(folder, name + ".host")
        with open(host, "wb") as f:
            f.write(b"host bytes of its own\n" * 100)
        host_before = open(host, "rb").read()
        for args in (["derive", "-k", path, "-s", "x"], ["tabula", "-k", path],
                     ["fingerprint", "-k", path], ["seal", "-k", path, "--host", host]):
            r = run(args, "secret-1\n")
            err = r.stderr.decode()
            check(f"{name} {args[0]}: refused", r.returncode == 1 and r.stdout == b"", r)
            check(f"{name} {args[0]}: names the option", OPTION in err, r)
            m = FIGURES.search(err)
            check(f"{name} {args[0]}: states the figures", m is not None and float(m.group(1)) < 2.5, r)
        check(f"{name}: the host is as it was", open(host, "rb").read() == host_before)

        plain = run(["derive", "-k", path, "-s", "x", OPTION])
        check(f"{name} derive {OPTION}", plain.returncode == 0 and len(plain.stdout) == 16, plain)
        check(f"{name} derive {OPTION}: warns with the figures",
              FIGURES.search(plain.stderr.decode()) is not None
              and "warning: Degenerate keyfile, used as you asked" in plain.stderr.decode(), plain)
        for args in (["tabula", "-k", path, OPTION], ["fingerprint", "-k", path, OPTION]):
            r = run(args)
            check(f"{name} {args[0]} {OPTION}", r.returncode == 0 and r.stdout, r)

        sealed = run(["seal", "-k", path, "--host", host, OPTION], "secret-1\n")
        check(f"{name} seal {OPTION}", sealed.returncode == 0, sealed)
        check(f"{name} seal: warns with the figures", FIGURES.search(sealed.stderr.decode()) is not None,
              sealed)
        mounted = run(["derive", "--sealed", host, "-s", "x"], "secret-1\n")
        check(f"{name} mount without {OPTION}: refused",
              mounted.returncode == 1 and OPTION in mounted.stderr.decode()
              and FIGURES.search(mounted.stderr.decode()) is not None, mounted)
        mounted = run(["derive", "--sealed", host, "-s", "x", OPTION], "secret-1\n")
        check(f"{name} mount {OPTION}: the file's own password",
              mounted.returncode == 0 and mounted.stdout == plain.stdout, mounted)

if failures:
    print("FAIL:\n  " + "\n  ".join(failures))
    sys.exit(1)
print(f"PASS: {len(names)} degenerate files refused without {OPTION} and used with it, plain and sealed")

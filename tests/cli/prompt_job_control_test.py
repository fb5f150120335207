#!/usr/bin/env python3
"""Ctrl-Z at a hidden prompt, then `fg`, in a real interactive shell on a real pseudo-terminal:
while stopped the shell's terminal has its echo back, after `fg` the prompt is shown again and
what is typed is not echoed; with standard error sent to a file the prompt is still on the
terminal. Each prompt: the mount password, the master password, the seal password and its retype.

usage: prompt_job_control_test.py TESSARO_CLI
"""
import os
import pty
import select
import shutil
import sys
import tempfile
import time

CLI = os.path.abspath(sys.argv[1])
SECRET = b"Tz9-secret-Qx"
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


class Shell:
    def __init__(self, cwd):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(cwd)
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "dumb", "PS1": "$ ",
                   "HOME": cwd}
            os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.seen = b""

    def read_until(self, text, timeout=10.0):
        end = time.monotonic() + timeout
        while text not in self.seen and time.monotonic() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if ready:
                try:
                    chunk = os.read(self.fd, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                self.seen += chunk
        return text in self.seen

    def send(self, data):
        os.write(self.fd, data)

    def mark(self):
        self.seen = b""

    def close(self):
        self.send(b"exit\r")
        time.sleep(0.2)
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)


def stop_and_resume(shell, prompt, what):
    """At `prompt`: Ctrl-Z, a check that the shell echoes again, `fg`, the prompt again."""
    check(shell.read_until(prompt), f"{what}: no prompt {prompt!r}: {shell.seen!r}")
    shell.mark()
    shell.send(b"\x1a")
    check(shell.read_until(b"Stopped"), f"{what}: Ctrl-Z did not stop it: {shell.seen!r}")
    check(shell.read_until(b"$ "), f"{what}: no shell prompt after the stop")
    shell.mark()
    shell.send(b"echo back-in-shell\r")
    check(shell.read_until(b"back-in-shell\r\nback-in-shell"),
          f"{what}: the shell's own typing is not echoed while stopped: {shell.seen!r}")
    shell.mark()
    shell.send(b"fg\r")
    check(shell.read_until(prompt), f"{what}: the prompt is not shown again after fg: {shell.seen!r}")
    time.sleep(0.2)
    shell.mark()
    shell.send(SECRET + b"\r")


folder = tempfile.mkdtemp()
try:
    with open(os.path.join(folder, "key"), "wb") as f:
        f.write(os.urandom(60000))
    shell = Shell(folder)
    shell.read_until(b"$ ")

    # The master password, then the seal password and its retype, then a mount.
    cases = [
        (f"{CLI} derive -k key -s x -m\r".encode(), [b"Master password: "], "derive -m"),
        (f"{CLI} seal -k key --host host\r".encode(),
         [b"Password for sealed keyfile 'key': ", b"Retype password for sealed keyfile 'key': "],
         "seal"),
        (f"{CLI} derive --sealed host -s x\r".encode(),
         [b"Password for sealed keyfile 'host': "], "mount"),
        (f"{CLI} derive -k key -s x -m 2>err.txt\r".encode(), [b"Master password: "],
         "derive -m 2>file"),
    ]
    for command, prompts, what in cases:
        shell.mark()
        shell.send(command)
        for prompt in prompts:
            stop_and_resume(shell, prompt, what)
            # After Enter: nothing of the secret on the screen.
            shell.read_until(b"\n", 3)
        check(shell.read_until(b"$ "), f"{what}: the command did not end: {shell.seen!r}")
        check(SECRET not in shell.seen, f"{what}: the secret was echoed: {shell.seen!r}")
    err = open(os.path.join(folder, "err.txt"), "rb").read()
    check(b"Master password" not in err, f"2>file: the prompt went to the file: {err!r}")
    shell.close()
finally:
    shutil.rmtree(folder)

if failures:
    sys.exit(1)
print("PASS: Ctrl-Z and fg at every prompt echo nothing; with 2>file the prompt is on the terminal")

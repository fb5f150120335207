#!/usr/bin/env python3
"""The hidden prompt of the real tessaro-cli on a real pseudo-terminal: the secret is not echoed,
and the terminal comes back as it was, after Enter, Ctrl-C and SIGTERM alike; a signal ends the
program as that signal."""
import os
import select
import signal
import sys
import tempfile
import termios
import time

CLI = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def spawn(args):
    """Starts the program with a new pseudo-terminal as its controlling terminal."""
    master, slave = os.openpty()
    pid = os.fork()
    if pid == 0:
        try:
            os.setsid()
            import fcntl
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            os.close(master)
            os.close(slave)
            signal.alarm(20)
            os.execv(CLI, [CLI] + args)
        finally:
            os._exit(127)
    return pid, master, slave


def read_until(master, text, timeout=10.0):
    seen = b""
    end = time.monotonic() + timeout
    while text not in seen and time.monotonic() < end:
        ready, _, _ = select.select([master], [], [], 0.1)
        if ready:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            seen += chunk
    return seen


def read_rest(master, timeout=5.0):
    seen = b""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        ready, _, _ = select.select([master], [], [], 0.1)
        if not ready:
            continue
        try:
            chunk = os.read(master, 4096)
        except OSError:  # EIO once the program has closed the terminal
            break
        if not chunk:
            break
        seen += chunk
    return seen


def wait(pid):
    _, status = os.waitpid(pid, 0)
    return status


def echo_on(slave):
    return bool(termios.tcgetattr(slave)[3] & termios.ECHO)


with tempfile.TemporaryDirectory() as tmp:
    keyfile = os.path.join(tmp, "key")
    with open(keyfile, "wb") as f:
        f.write(bytes((i * 7919) % 251 for i in range(60000)))
    args = ["derive", "--keyfile", keyfile, "--site", "example.org", "--master"]

    # Typed and entered: never echoed, and the terminal restored.
    pid, master, slave = spawn(args)
    before = termios.tcgetattr(slave)
    shown = read_until(master, b"Master password: ")
    check(b"Master password: " in shown, "the prompt is shown")
    time.sleep(0.2)
    check(not echo_on(slave), "echo is off at the prompt")
    os.write(master, b"pty-typed-secret\n")
    rest = read_rest(master)
    status = wait(pid)
    check(os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0, "the program ends normally: %r" % status)
    check(b"pty-typed-secret" not in shown + rest, "the secret is not echoed: %r" % rest)
    lines = [l for l in rest.replace(b"\r", b"").split(b"\n") if l]
    # Standard error is the terminal too, so the fingerprints come first.
    check(len(lines) == 3 and lines[0].startswith(b"keyfile fingerprint: ")
          and lines[1].startswith(b"master password fingerprint: ") and len(lines[2]) == 15,
          "the two fingerprints, then one 15-character password: %r" % rest)
    check(termios.tcgetattr(slave)[3] == before[3], "the terminal's modes are as before")
    os.close(master)
    os.close(slave)

    # Ctrl-C and SIGTERM at the prompt: the terminal is restored, and the program ends by the signal.
    for name, interrupt, expected in (
        ("Ctrl-C", lambda pid, master: os.write(master, b"\x03"), signal.SIGINT),
        ("SIGTERM", lambda pid, master: os.kill(pid, signal.SIGTERM), signal.SIGTERM),
        ("SIGHUP", lambda pid, master: os.kill(pid, signal.SIGHUP), signal.SIGHUP),
    ):
        pid, master, slave = spawn(args)
        before = termios.tcgetattr(slave)
        read_until(master, b"Master password: ")
        time.sleep(0.2)
        check(not echo_on(slave), name + ": echo is off at the prompt")
        os.write(master, b"half-typ")
        interrupt(pid, master)
        status = wait(pid)
        check(os.WIFSIGNALED(status) and os.WTERMSIG(status) == expected,
              name + ": ends by the signal (status %r)" % status)
        check(echo_on(slave), name + ": echo is back on")
        check(termios.tcgetattr(slave)[3] == before[3], name + ": the terminal's modes are as before")
        os.close(master)
        os.close(slave)

    # Files, options and the display are checked before anything is asked: no prompt appears.
    os.environ.pop("DISPLAY", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    missing = os.path.join(tmp, "missing")
    for name, bad, said in (
        ("a missing keyfile", ["derive", "-k", missing, "-s", "x", "-m"], b"The file does not exist."),
        ("a missing sealed file", ["derive", "--sealed", missing, "-s", "x", "-m"],
         b"The file does not exist."),
        ("--clip without a display", args + ["--clip"], b"no desktop session"),
        ("seal onto the keyfile itself", ["seal", "-k", keyfile, "--host", keyfile],
         b"is the keyfile itself"),
    ):
        pid, master, slave = spawn(bad)
        rest = read_rest(master)
        status = wait(pid)
        check(os.WIFEXITED(status) and os.WEXITSTATUS(status) == 1, name + ": exit status 1 (%r)" % status)
        check(said in rest, name + ": says why: %r" % rest)
        check(b"Master password: " not in rest and b"Password for" not in rest,
              name + ": nothing is asked for: %r" % rest)
        os.close(master)
        os.close(slave)

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)

#!/usr/bin/env python3
"""The clipboard helper keeps the password in locked memory in the process that stays behind.

tessaro-clip takes the clipboard, then forks: the parent answers and ends, and the child holds
the password until it is cleared. Memory locks are not inherited across fork, so the child must
lock its pages again. This runs the real helper on a private Xvfb server and reads the VmLck of
the child that holds the clipboard. Usage: clip_lock_test.py TESSARO_CLIP
"""
import os
import subprocess
import sys
import tempfile
import time

SKIP = 77


def vm_locked_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmLck:"):
                return int(line.split()[1])
    return -1


def helpers_of(path):
    """The running processes whose program is `path`, by pid."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.readlink(f"/proc/{entry}/exe") == path:
                found.append(int(entry))
        except OSError:
            pass
    return found


def main():
    helper = os.path.realpath(sys.argv[1])
    if subprocess.run(["sh", "-c", "command -v Xvfb"], capture_output=True).returncode != 0:
        print("Xvfb is not installed: skipped")
        return SKIP
    import resource
    soft, _ = resource.getrlimit(resource.RLIMIT_MEMLOCK)
    if soft != resource.RLIM_INFINITY and soft < 64 * 1024:
        print("the locked-memory limit leaves no room: skipped")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        display_file = os.path.join(work, "display")
        with open(display_file, "w") as out:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-nolisten", "tcp"],
                                    pass_fds=(out.fileno(),), stderr=subprocess.DEVNULL)
        child = None
        try:
            for _ in range(100):
                with open(display_file) as f:
                    number = f.read().strip()
                if number:
                    break
                time.sleep(0.05)
            else:
                print("Xvfb did not start")
                return 1
            env = dict(os.environ, DISPLAY=":" + number)
            env.pop("WAYLAND_DISPLAY", None)
            before = set(helpers_of(helper))
            run = subprocess.run([helper, "30"], input=b"correct-horse-battery\n", env=env,
                                 capture_output=True, timeout=30)
            if run.returncode != 0:
                print("tessaro-clip failed:", run.stdout, run.stderr)
                return 1
            for _ in range(100):
                stayed = [pid for pid in helpers_of(helper) if pid not in before]
                if stayed:
                    child = stayed[0]
                    break
                time.sleep(0.02)
            if child is None:
                print("no helper stayed behind to hold the clipboard")
                return 1
            locked = vm_locked_kib(child)
            print(f"VmLck of the helper holding the clipboard: {locked} kB")
            if locked < 4:
                print("the password is not in locked memory in the process that holds it")
                return 1
            return 0
        finally:
            if child is not None:
                try:
                    os.kill(child, 15)
                except ProcessLookupError:
                    pass
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())

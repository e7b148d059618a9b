#!/usr/bin/env python3
"""Hints and popup menus in a real window on a virtual X server.

    tests/xwindow/hints_and_menus.py --window PATH [--out FOLDER]

Rests the pointer over the check box: a tooltip window opens beside it with
the hint's short part. Right-clicks the check box: a menu window opens, and
choosing its first item prints the item's click. Screenshots go to FOLDER.

Needs xvfb, x11-utils, xdotool and imagemagick.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import start_server, wait_for_window  # noqa: E402

TITLE = "Hints and menus"


def fail(message):
    print("hints_and_menus: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def windows(env):
    """The ids of the mapped top-level windows."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "."], env=env, capture_output=True,
                         text=True)
    return set(out.stdout.split())


def shot(env, path):
    subprocess.run(["import", "-window", "root", path], env=env, check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--window", required=True)
    parser.add_argument("--out", default=".")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    server, display = start_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    env.pop("QT_SCALE_FACTOR", None)
    program = subprocess.Popen([args.window], env=env, stdout=subprocess.PIPE, text=True)
    try:
        found = wait_for_window(env, TITLE)
        if not found:
            fail("the window did not appear")
        window = str(int(found[0], 16))
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=env, capture_output=True,
                                  text=True, check=True).stdout
        place = dict(line.split("=") for line in geometry.split())
        x, y = int(place["X"]) + 60, int(place["Y"]) + 32  # over the check box's caption
        before = windows(env)

        subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=env, check=True)
        subprocess.run(["xdotool", "mousemove", str(x + 2), str(y)], env=env, check=True)
        deadline = time.time() + 5
        while time.time() < deadline and not (windows(env) - before):
            time.sleep(0.2)
        shot(env, os.path.join(args.out, "hint.png"))
        if not windows(env) - before:
            fail("no tooltip window opened over the check box")

        subprocess.run(["xdotool", "mousemove", str(x), str(y + 40)], env=env, check=True)
        time.sleep(0.5)
        before = windows(env)
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], env=env, check=True)
        subprocess.run(["xdotool", "click", "3"], env=env, check=True)
        deadline = time.time() + 5
        while time.time() < deadline and not (windows(env) - before):
            time.sleep(0.2)
        time.sleep(0.3)
        shot(env, os.path.join(args.out, "menu.png"))
        if not windows(env) - before:
            fail("no menu window opened on a right click")
        subprocess.run(["xdotool", "key", "Down", "Return"], env=env, check=True)
        deadline = time.time() + 5
        line = ""
        os.set_blocking(program.stdout.fileno(), False)
        while time.time() < deadline and "clicked" not in line:
            # The descriptor itself: a text stream over a descriptor that has
            # nothing yet fails in its decoder rather than giving nothing.
            try:
                line += os.read(program.stdout.fileno(), 4096).decode(errors="replace")
            except BlockingIOError:
                pass
            time.sleep(0.2)
        if "clicked Open" not in line:
            fail("choosing the menu's first item printed %r" % line)
        print("hints_and_menus: ok")
    finally:
        program.kill()
        server.kill()


if __name__ == "__main__":
    main()

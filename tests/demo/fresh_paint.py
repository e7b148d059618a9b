#!/usr/bin/env python3
"""The demonstration window, clicked through by a person, shows what a fresh paint shows.

    tests/demo/fresh_paint.py --demo PATH [--out FOLDER]

Starts the demo on its own virtual X server (Xvfb), then hovers over and clicks
every check box, radio button, push button and radio group item, and the check
box that right-aligns them all (twice). After each step it reads the window
back from the screen, makes the program paint the whole window afresh (a
resize gives it a new backing store) and reads it again: the two must not
differ by a single pixel. A control that paints over its own old pixels
without erasing them (smoothed text drawn twice comes out darker) or that
inverts its focus rectangle twice fails here, while grab() would hide it.
Screenshots of the steps that differ are left in FOLDER.

Needs xvfb, x11-utils, xdotool and imagemagick.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import (placed_controls, rgb_pixels, stand_in_opener, start_server,  # noqa: E402
                      wait_for_window, window_environment)

TITLE = "Orlix HTML Button Controls"
DESCRIPTION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "demo", "MainForm.txt")
# Item rows of the radio group: below its caption, evenly over its height.
GROUP_ITEMS = 5
GROUP_CAPTION = 16
# Long enough for a click's paints to reach the screen.
SETTLE = 0.4


def fail(message):
    print("fresh_paint: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def steps(controls):
    """What a person does, in order: (description, action, x, y) in the window's client pixels."""
    result = []
    switch = None
    for name, kind, left, top, width, height in controls:
        if kind in ("THTMLCheckBox", "THTMLRadioButton"):
            spots = [(name, left + 10, top + height // 2)]
        elif kind == "THTMLButton":
            spots = [(name, left + width // 2, top + height // 2)]
        elif kind == "THTMLRadioGroup":
            row = (height - GROUP_CAPTION) / GROUP_ITEMS
            spots = [("%s item %d" % (name, i), left + 30, top + GROUP_CAPTION + int(row * (i + 0.5)))
                     for i in range(GROUP_ITEMS)]
        elif kind == "TCheckBox":
            switch = (name, left + 8, top + height // 2)
            continue
        else:
            continue
        for label, x, y in spots:
            result.append(("hover " + label, "move", x, y))
            result.append(("click " + label, "click", x, y))
    if switch:
        # Right-aligned, every control again, and back.
        label, x, y = switch
        result.append(("click " + label, "click", x, y))
        result.extend(s for s in list(result[:-1]) if s[1] == "click")
        result.append(("click " + label + " again", "click", x, y))
    return result


def shot(env, window, path):
    subprocess.run(["import", "-window", window, path], env=env, check=True)
    return rgb_pixels(path)


def differing(a, b):
    if len(a) != len(b):
        return max(len(a), len(b)) // 3
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def run(demo, out):
    scratch = tempfile.mkdtemp()
    _, opener = stand_in_opener(scratch)
    server, display = start_server()
    env = window_environment(display, scratch, opener)
    program = None
    results = []
    try:
        program = subprocess.Popen([demo], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = wait_for_window(env, TITLE)
        if not found:
            fail("the window did not appear")
        window, width, height = found
        time.sleep(1.5)

        def xdo(*args):
            subprocess.run(["xdotool"] + [str(a) for a in args], env=env, check=True)

        for number, (label, action, x, y) in enumerate(steps(placed_controls(DESCRIPTION))):
            xdo("mousemove", "--window", window, x, y)
            if action == "click":
                xdo("click", 1)
            time.sleep(SETTLE)
            shown_path = os.path.join(out, "step%02d-shown.png" % number)
            shown = shot(env, window, shown_path)
            # A new size means a new backing store: the whole window is painted afresh.
            xdo("windowsize", window, width + 1, height)
            time.sleep(SETTLE)
            xdo("windowsize", window, width, height)
            time.sleep(SETTLE)
            fresh_path = os.path.join(out, "step%02d-fresh.png" % number)
            fresh = shot(env, window, fresh_path)
            count = differing(shown, fresh)
            results.append((label, count))
            if count == 0:
                os.remove(shown_path)
                os.remove(fresh_path)
            print("%-40s %6d" % (label, count))
    finally:
        if program:
            program.kill()
            program.wait()
        server.terminate()
        server.wait()
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--demo", required=True)
    parser.add_argument("--out", default=tempfile.mkdtemp())
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    results = run(args.demo, args.out)
    if len(results) < 20:
        fail("only %d steps ran" % len(results))
    faults = [(label, count) for label, count in results if count]
    total = sum(count for _, count in faults)
    if faults:
        fail("%d of %d steps differ from a fresh paint, %d pixels in all (screenshots in %s)"
             % (len(faults), len(results), total, args.out))
    print("fresh_paint: %d steps, each shown as a fresh paint shows it" % len(results))


if __name__ == "__main__":
    main()

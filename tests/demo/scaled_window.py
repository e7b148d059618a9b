#!/usr/bin/env python3
"""The demonstration window at several screen densities, as the X server shows it.

    tests/demo/scaled_window.py --demo PATH [--out FOLDER] [--scales 1,1.5,2]

Starts the demo on its own virtual X server (Xvfb) once per scale with
QT_SCALE_FACTOR set, reads the window back from the screen, and finds the ink
of every control that the window's description places (labels, check boxes,
radio buttons, push buttons, the radio group): the pixels that differ from the
window's own colour. Each control's ink, in the window's own pixels (the
screen's divided by the scale), must reach as far as at scale 1 on every side
within a pixel or two: a caption that lost a word, a picture drawn at a
quarter of its size or a glyph out of place moves an edge by far more. The
screenshots are left in FOLDER for a person to look at.

Needs xvfb, x11-utils and imagemagick.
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
# How far an edge may move, in the window's pixels: text is hinted for each
# density on its own, and a glyph's last column of smoothing may come or go.
TOLERANCE = 2
# How far inside a control its ink is looked for: past a button's frame.
INSET = 3


def fail(message):
    print("scaled_window: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def screenshot(demo, scale, path):
    scratch = tempfile.mkdtemp()
    _, opener = stand_in_opener(scratch)
    server, display = start_server("2000x2200x24")
    env = window_environment(display, scratch, opener, QT_SCALE_FACTOR=str(scale))
    program = None
    try:
        program = subprocess.Popen([demo], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = wait_for_window(env, TITLE)
        if not found:
            fail("the window did not appear at scale %g" % scale)
        time.sleep(1.5)  # the first paint follows the mapping
        subprocess.run(["import", "-window", found[0], path], env=env, check=True)
    finally:
        if program:
            program.kill()
            program.wait()
        server.terminate()
        server.wait()


def pixels(path):
    """(width, height, bytes of RGB rows)."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    return width, height, rgb_pixels(path)


def ink_extents(path, scale, controls):
    """Each control's ink as (left, top, right, bottom) in the window's pixels, or None.
    Ink is what differs from the control's own colour on its row, read near its
    right edge (a button's face is shaded from top to bottom), inside its frame."""
    width, height, raw = pixels(path)
    inset = round(INSET * scale)
    extents = {}
    for name, (left, top, w, h) in controls.items():
        x0, y0 = round(left * scale) + inset, round(top * scale) + inset
        x1, y1 = min(width, round((left + w) * scale)) - inset, min(height, round((top + h) * scale)) - inset
        ink = None
        for y in range(y0, y1):
            row = raw[3 * (y * width + x0):3 * (y * width + x1)]
            own = row[-3:]
            columns = [i for i in range(0, len(row), 3) if row[i:i + 3] != own]
            if columns:
                xs = (x0 + columns[0] // 3, x0 + columns[-1] // 3)
                ink = (min(ink[0], xs[0]), ink[1], max(ink[2], xs[1]), y) if ink else (xs[0], y, xs[1], y)
        extents[name] = None if ink is None else (
            ink[0] / scale, ink[1] / scale, (ink[2] + 1) / scale, (ink[3] + 1) / scale)
    return extents


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--demo", required=True)
    parser.add_argument("--out", default=tempfile.mkdtemp())
    parser.add_argument("--scales", default="1,1.5,2")
    args = parser.parse_args()
    controls = {c[0]: c[2:] for c in placed_controls(DESCRIPTION)}
    if len(controls) < 15:
        fail("read only %d controls from %s" % (len(controls), DESCRIPTION))
    os.makedirs(args.out, exist_ok=True)
    scales = [float(s) for s in args.scales.split(",")]
    found = {}
    for scale in scales:
        path = os.path.join(args.out, "demo-at-%g.png" % scale)
        screenshot(args.demo, scale, path)
        found[scale] = ink_extents(path, scale, controls)
        print("scale %g: %s" % (scale, path))
    base = found[scales[0]]
    faults = []
    for name, ink in sorted(base.items()):
        if ink is None:
            faults.append("%s shows nothing at scale %g" % (name, scales[0]))
            continue
        for scale in scales[1:]:
            other = found[scale][name]
            if other is None or any(abs(a - b) > TOLERANCE for a, b in zip(ink, other)):
                faults.append("%s: ink %s at scale %g, %s at %g" % (
                    name, tuple(round(v, 1) for v in ink), scales[0],
                    other and tuple(round(v, 1) for v in other), scale))
    for fault in faults:
        print("  " + fault, file=sys.stderr)
    if faults:
        fail("%d controls differ between scales" % len(faults))
    print("scaled_window: %d controls drawn alike at scales %s" % (len(base), args.scales))


if __name__ == "__main__":
    main()

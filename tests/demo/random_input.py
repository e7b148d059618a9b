#!/usr/bin/env python3
"""Sends the demonstration window thousands of random mouse and key events.

    tests/demo/random_input.py [--count N] [--seed S] [--demo PATH] [--timeout SECONDS]

Starts the demo on its own virtual X server (Xvfb), then sends N random events
inside the window with xdotool: mouse moves, clicks, double clicks, right
clicks, drags and key presses (Tab, Shift+Tab, arrows, space, Enter, Esc,
letters with and without Alt). The same seed gives the same events. The run
fails when the program ends or stops answering, when its resident memory keeps
growing after the warm-up, when a key press (Esc among them) closes the
window, or when the run takes longer than the time allowed. At the end it
closes the window as a window manager would and expects the program to exit
with status 0, so that an AddressSanitizer build reports leaks and errors
through its exit status.

Needs xvfb, xdotool, x11-utils and imagemagick (the caller installs them:
scripts/random-input.sh). The link label's address goes to a stand-in for
xdg-open that only notes it, so no browser starts.
"""
import argparse
import ctypes
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import stand_in_opener, start_server  # noqa: E402

TITLE = "Orlix HTML Button Controls"
CLIENT = (393, 489)
EVENTS_PER_BATCH = 40
KEYS = ["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "space", "Return", "Escape"]
LETTERS = "abcdefghijklmnopqrstuvwxyz"


def fail(message):
    print("random_input: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=30)
    if check and result.returncode != 0:
        raise RuntimeError("xdotool %s: %s" % (" ".join(map(str, args)), result.stderr.strip()))
    return result.stdout.strip()


def find_window():
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE],
                            capture_output=True, text=True, timeout=30)
    ids = result.stdout.split()
    return ids[0] if ids else None


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def random_batch(rng, count):
    """xdotool's chained commands for count random events inside the client area."""
    w, h = CLIENT
    args = []
    for _ in range(count):
        kind = rng.random()
        x, y = rng.randrange(w), rng.randrange(h)
        if kind < 0.35:
            args += ["mousemove", "--window", "%WIN%", x, y]
        elif kind < 0.55:
            args += ["mousemove", "--window", "%WIN%", x, y, "click", 1]
        elif kind < 0.62:
            args += ["mousemove", "--window", "%WIN%", x, y, "click", "--repeat", 2, "--delay", 30, 1]
        elif kind < 0.65:
            args += ["mousemove", "--window", "%WIN%", x, y, "click", 3]
        elif kind < 0.70:  # press, move, release elsewhere
            args += ["mousemove", "--window", "%WIN%", x, y, "mousedown", 1,
                     "mousemove", "--window", "%WIN%", rng.randrange(w), rng.randrange(h), "mouseup", 1]
        elif kind < 0.88:
            args += ["key", rng.choice(KEYS)]
        elif kind < 0.95:
            args += ["key", rng.choice(LETTERS)]
        else:
            args += ["key", "alt+" + rng.choice(LETTERS)]
    return args


def send_close(window):
    """WM_DELETE_WINDOW to the window, as a window manager's close button sends it."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the display to close the window")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = int(window)
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, int(window), 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def wait_for(what, test, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def run(args, scratch):
    deadline = time.monotonic() + args.timeout
    # The server picks its own display: no race with a server that is still going.
    server, os.environ["DISPLAY"] = start_server("1024x768x24")
    os.environ["XDG_RUNTIME_DIR"] = scratch
    # The link label opens its address with xdg-open: a stand-in notes it instead.
    opened, opener_folder = stand_in_opener(scratch)
    env = dict(os.environ, PATH=opener_folder + ":" + os.environ["PATH"])
    env.pop("QT_QPA_PLATFORM", None)

    demo = None
    try:
        wait_for("the X server", lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0)
        demo = subprocess.Popen([args.demo], env=env)
        window = wait_for("the window", find_window, 60)
        # No window manager runs: the keyboard focus is given to the window itself.
        xdotool("mousemove", "--window", window, 10, 10)
        xdotool("windowfocus", "--sync", window)
        if xdotool("getwindowfocus") != window:
            fail("the window did not take the keyboard focus")
        time.sleep(0.5)

        # Esc on its own must leave the window open.
        xdotool("key", "Escape")
        time.sleep(0.3)
        if demo.poll() is not None or not find_window():
            fail("Esc closed the window")

        rng = random.Random(args.seed)
        samples = []  # (events sent, resident kB)
        sent = 0
        while sent < args.count:
            n = min(EVENTS_PER_BATCH, args.count - sent)
            batch = [window if a == "%WIN%" else a for a in random_batch(rng, n)]
            xdotool(*batch, check=False)  # keys and clicks that reach no window are no fault of the program
            sent += n
            if demo.poll() is not None:
                fail("the program ended (status %d) after %d events" % (demo.returncode, sent))
            if find_window() != window:
                fail("the window is gone after %d events" % sent)
            samples.append((sent, resident_kb(demo.pid)))
            if time.monotonic() > deadline:
                fail("took longer than %d seconds (%d of %d events sent)" % (args.timeout, sent, args.count))

        # Still answering: a screenshot of the window shows more than one colour.
        shot = os.path.join(scratch, "shot.png")
        subprocess.run(["import", "-window", window, shot], check=True, timeout=30)
        colours = subprocess.run(["identify", "-format", "%k", shot], capture_output=True, text=True, timeout=30)
        if int(colours.stdout or 0) < 2:
            fail("the window's screenshot is blank")
        if args.screenshot:
            shutil.copy(shot, args.screenshot)

        if args.margin_kb >= 0:
            check_memory(samples, args.margin_kb)

        send_close(window)
        try:
            status = demo.wait(timeout=max(10, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            fail("the window did not close when asked")
        if status != 0:
            fail("the program exited with status %d" % status)
        links = sum(1 for _ in open(opened)) if os.path.exists(opened) else 0
        print("random_input: %d events, seed %d: the window answered throughout; resident memory %s kB; "
              "link opened %d times; closed with status 0"
              % (sent, args.seed, " ".join(str(kb) for _, kb in samples[:: max(1, len(samples) // 8)]), links))
    finally:
        for p in (demo, server):
            if p and p.poll() is None:
                p.kill()
                p.wait()


def check_memory(samples, margin_kb):
    """The resident size at the end against the size after the warm-up (the first fifth)."""
    if len(samples) < 5:
        return
    warm = samples[len(samples) // 5][1]
    tail = [kb for _, kb in samples[-max(2, len(samples) // 5):]]
    allowed = warm + max(margin_kb, warm // 10)
    if min(tail) > allowed:
        fail("resident memory keeps growing: %d kB after the warm-up, %d kB at the end (allowed %d)"
             % (warm, min(tail), allowed))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=3000, help="number of random events")
    parser.add_argument("--seed", type=int, default=1, help="seed of the random events")
    parser.add_argument("--demo", default="build/demo/htmlbtns-demo", help="the demonstration program")
    parser.add_argument("--timeout", type=int, default=600, help="seconds the whole run may take")
    parser.add_argument("--margin-kb", type=int, default=8192,
                        help="growth of resident memory after the warm-up that is still no leak; "
                             "-1 leaves memory unchecked")
    parser.add_argument("--screenshot", help="where to keep the last screenshot")
    args = parser.parse_args()
    if not os.access(args.demo, os.X_OK):
        fail("no program at " + args.demo)
    scratch = tempfile.mkdtemp(prefix="random-input-")
    os.chmod(scratch, 0o700)
    try:
        run(args, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

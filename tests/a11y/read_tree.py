#!/usr/bin/python3
"""Reads the demonstration window as a screen reader does, through AT-SPI.

    tests/a11y/read_tree.py [--demo PATH] [--timeout SECONDS] [--print-only]

Runs itself again inside its own D-Bus session (dbus-run-session), starts a
virtual X server, the accessibility bus (at-spi-bus-launcher) and the demo with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, waits for the application on the bus, prints
its whole tree (role, name, states, actions), then checks roles, names and
states, runs the controls' actions and reads the states again. The link label's
address goes to a stand-in for xdg-open that notes it, so no browser starts.

Runs under Debian's /usr/bin/python3, which holds pyatspi. Needs python3-pyatspi, at-spi2-core, dbus-daemon, xvfb and x11-utils (the
caller installs them: scripts/a11y.sh). Every process it starts is ended when
it finishes, and the whole run is bounded by --timeout.
"""
import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "Orlix HTML Button Controls"
LINK = "https://example.org/docs"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
INNER = "HTMLBTNS_A11Y_INNER"

failures = []


def fail(message):
    print("read_tree: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        failures.append(message)


def free_display():
    n = 99
    while os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
        n += 1
    return ":%d" % n


def wait_for(what, test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


# --- reading the tree --------------------------------------------------------

def describe(node):
    """(role, name, states, actions) of one accessible object."""
    import pyatspi
    role = node.getRoleName()
    name = node.name or ""
    states = sorted(pyatspi.stateToString(s) for s in node.getState().getStates())
    try:
        action = node.queryAction()
        actions = [action.getName(i).lower() for i in range(action.nActions)]
    except NotImplementedError:
        actions = []
    return role, name, states, actions


def walk(node, depth=0, out=None):
    """Every object under node, depth first, as (depth, node, description)."""
    out = [] if out is None else out
    out.append((depth, node, describe(node)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def print_tree(rows):
    for depth, _, (role, name, states, actions) in rows:
        wanted = [s for s in states if s in ("checked", "focusable", "focused", "enabled", "sensitive")]
        print("%s%s %r [%s]%s" % ("  " * depth, role, name, " ".join(wanted),
                                  " actions: " + ", ".join(actions) if actions else ""))


def find_application(name):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


def by_name(rows, role, name):
    for _, node, (r, n, _, _) in rows:
        if r == role and n == name:
            return node
    return None


def states_of(node):
    return describe(node)[2]


def do_action(node, wanted):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == wanted:
            return action.doAction(i)
    failures.append("%r has no %s action" % (node.name, wanted))
    return False


# --- the checks --------------------------------------------------------------

CHECK_BOXES = 5
RADIO_BUTTONS = 5


def check_tree(rows):
    roles = [r for _, _, (r, _, _, _) in rows]
    frame = by_name(rows, "frame", TITLE)
    check(frame is not None, "no frame named %r" % TITLE)
    link = by_name(rows, "link", LINK)
    check(link is not None, "no link named %r" % LINK)
    if link is not None:
        check("press" in describe(link)[3], "the link has no press action")
    check(by_name(rows, "check box", "CheckBox1") is not None or roles.count("check box") >= CHECK_BOXES + 1,
          "the plain check box is missing")
    check(roles.count("check box") >= CHECK_BOXES + 1,
          "%d check boxes, expected %d" % (roles.count("check box"), CHECK_BOXES + 1))
    check(roles.count("radio button") >= RADIO_BUTTONS,
          "%d radio buttons, expected %d" % (roles.count("radio button"), RADIO_BUTTONS))
    for _, node, (role, name, states, actions) in rows:
        if role in ("check box", "radio button", "push button"):
            check(name.strip() != "", "a %s without a name" % role)
            check("<" not in name and "&" not in name, "%r still holds markup" % name)
            check("focusable" in states, "%r is not focusable" % name)
            check("enabled" in states or "sensitive" in states, "%r is not enabled" % name)
            check(actions != [], "%r has no action" % name)
        if role == "filler" and node.childCount == 0:
            failures.append("an empty filler %r: a control without its role" % name)
    check(sum("focused" in d[2] for _, _, d in rows) == 1, "not exactly one object is focused")


class EventLog:
    """The events the application announces: (type, source name, detail)."""

    TYPES = ("object:state-changed:checked", "object:state-changed:focused")

    def __init__(self):
        import pyatspi
        self.events = []
        for t in self.TYPES:
            pyatspi.Registry.registerEventListener(self.note, t)

    def note(self, event):
        self.events.append((event.type, event.source.name if event.source else "", event.detail1))

    def wait(self, wanted, seconds=5):
        """Dispatches events until one equals wanted; true when it came."""
        from gi.repository import GLib
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while GLib.MainContext.default().iteration(False):
                pass
            if wanted in self.events:
                return True
            time.sleep(0.05)
        return False


def check_actions(app):
    """The actions change what the keyboard would, the tree says so, and the
    application announces it."""
    events = EventLog()
    rows = walk(app)
    boxes = [node for _, node, (r, _, _, _) in rows if r == "check box"]
    radios = [node for _, node, (r, _, _, _) in rows if r == "radio button"]
    for box in boxes:
        before = "checked" in states_of(box)
        do_action(box, "toggle")
        after = wait_for("%r to change its checked state" % box.name,
                         lambda: ("checked" in states_of(box)) != before, 5)
        check(after, "toggle did not change %r" % box.name)
        check(events.wait(("object:state-changed:checked", box.name, int(not before))),
              "toggling %r announced no change of its checked state" % box.name)
    for radio in radios:
        was_checked = "checked" in states_of(radio)
        do_action(radio, "toggle")
        wait_for("%r to be checked" % radio.name, lambda: "checked" in states_of(radio), 5)
        # It alone of its group (the radio buttons of its parent) is checked.
        parent = radio.parent
        siblings = [parent.getChildAtIndex(i) for i in range(parent.childCount)]
        checked = [s.name for s in siblings
                   if s is not None and s.getRoleName() == "radio button" and "checked" in states_of(s)]
        check(checked == [radio.name], "after toggling %r the checked radio buttons are %r" % (radio.name, checked))
        # A checked one stays checked, as with the space key: nothing to announce.
        check(was_checked or events.wait(("object:state-changed:checked", radio.name, 1)),
              "toggling %r announced no change of its checked state" % radio.name)
    # The focus moves to the checked radio button, and the reader is told.
    if radios:
        do_action(radios[-1], "setfocus")
        check(events.wait(("object:state-changed:focused", radios[-1].name, 1)),
              "the focus move to %r was not announced" % radios[-1].name)


def check_link(app, opened):
    link = by_name(walk(app), "link", LINK)
    if link is None:
        return
    do_action(link, "press")
    wait_for("the link's address to be opened", lambda: os.path.exists(opened), 5)
    with open(opened) as f:
        check(f.read().strip() == LINK, "the link opened something else than %s" % LINK)


# --- the run ------------------------------------------------------------------

def run(args, scratch):
    deadline = time.monotonic() + args.timeout
    os.environ["DISPLAY"] = free_display()
    os.environ["XDG_RUNTIME_DIR"] = scratch
    opened = os.path.join(scratch, "opened.txt")
    fake = os.path.join(scratch, "bin", "xdg-open")
    os.makedirs(os.path.dirname(fake))
    with open(fake, "w") as f:
        f.write('#!/bin/sh\necho "$@" >> "%s"\n' % opened)
    os.chmod(fake, 0o755)
    env = dict(os.environ, PATH=os.path.dirname(fake) + ":" + os.environ["PATH"],
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)

    started = []
    try:
        started.append(subprocess.Popen(["Xvfb", os.environ["DISPLAY"], "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the X server", lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0, 10)
        started.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, 10)
        demo = subprocess.Popen([args.demo], env=env)
        started.append(demo)

        import pyatspi  # after the bus is there: the module connects when imported
        app = wait_for("the application on the accessibility bus",
                       lambda: find_application("htmlbtns") or find_application("htmlbtns-demo"), 20)
        # The window's controls are in the tree once its first object holds children.
        wait_for("the window's controls in the tree", lambda: app.getChildAtIndex(0).childCount > 0, 10)
        rows = walk(app)
        print_tree(rows)
        if args.print_only:
            return
        check_tree(rows)
        check_actions(app)
        check_link(app, opened)
        print("--- after the actions")
        print_tree(walk(app))
        if demo.poll() is not None:
            failures.append("the program ended (status %d)" % demo.returncode)
        if time.monotonic() > deadline:
            failures.append("took longer than %d seconds" % args.timeout)
    finally:
        for p in reversed(started):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--demo", default="build/demo/htmlbtns-demo", help="the demonstration program")
    parser.add_argument("--timeout", type=int, default=45, help="seconds the whole run may take")
    parser.add_argument("--print-only", action="store_true", help="print the tree without checking it")
    args = parser.parse_args()
    if not os.access(args.demo, os.X_OK):
        fail("no program at " + args.demo)

    if not os.environ.get(INNER):
        # Its own session bus, so that nothing of the caller's desktop answers.
        env = dict(os.environ, **{INNER: "1"})
        inner = subprocess.Popen(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), *sys.argv[1:]],
                                 env=env, start_new_session=True)
        try:
            return inner.wait(timeout=args.timeout + 15)
        except subprocess.TimeoutExpired:
            os.killpg(inner.pid, signal.SIGKILL)
            inner.wait()
            fail("took longer than %d seconds" % args.timeout)

    # A hung D-Bus call ends the run; the finally blocks still end what was started.
    signal.signal(signal.SIGALRM, lambda *_: fail("no answer within %d seconds" % args.timeout))
    signal.alarm(args.timeout)
    scratch = tempfile.mkdtemp(prefix="read-tree-")
    os.chmod(scratch, 0o700)
    try:
        run(args, scratch)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failures:
        for f in failures:
            print("read_tree: FAIL: " + f, file=sys.stderr)
        return 1
    print("read_tree: the window read through AT-SPI as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())

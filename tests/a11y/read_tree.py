#!/usr/bin/python3
"""Reads the demonstration window as a screen reader does, through AT-SPI.

    tests/a11y/read_tree.py [--demo PATH] [--anchors PATH] [--settings PATH] [--timeout SECONDS] [--print-only]

Runs itself again inside its own D-Bus session (dbus-run-session), starts a
virtual X server, the accessibility bus (at-spi-bus-launcher) and the demo with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, waits for the application on the bus, prints
its whole tree (role, name, states, actions), then checks roles, names and
states, runs the controls' actions and reads the states again. The link label's
address goes to a stand-in for xdg-open that notes it, so no browser starts.

With --anchors it reads a second window beside the demo (tests/a11y/
anchor_window.cpp): the anchors inside a check box's and a push button's
captions as links under them, with their targets, places and press actions;
the window prints the events that the presses fire.

With --settings it reads the example dialog of the Qt widget classes
(examples/settings-dialog): its MarkupCheckBox with the anchor "licence" as a
link under it, with its target and place.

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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import stand_in_opener, start_server  # noqa: E402

TITLE = "Orlix HTML Button Controls"
LINK = "https://example.org/docs"
ANCHORS_TITLE = "Anchors in captions"
SETTINGS_TITLE = "Export settings"
SETTINGS_BOX = "I have read and accept the licence of the report's fonts"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
INNER = "HTMLBTNS_A11Y_INNER"

failures = []


def fail(message):
    print("read_tree: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def check(condition, message):
    if not condition:
        failures.append(message)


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
    for depth, node, (role, name, states, actions) in rows:
        wanted = [s for s in states if s in ("checked", "focusable", "focused", "enabled", "sensitive")]
        target = " -> %s" % node.description if role == "link" and node.description else ""
        print("%s%s %r%s [%s]%s" % ("  " * depth, role, name, target, " ".join(wanted),
                                    " actions: " + ", ".join(actions) if actions else ""))


def find_application(title):
    """The application whose window bears title."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.childCount == 0:
            continue
        window = app.getChildAtIndex(0)
        if window is not None and window.name == title:
            return app
    return None


def eventually(test, seconds=5):
    """Whether test() comes true within seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if test():
            return True
        time.sleep(0.05)
    return test()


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
    check(by_name(rows, "check box", "Right aligned controls") is not None,
          "the plain check box 'Right aligned controls' is missing")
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

    def __init__(self, types=TYPES):
        import pyatspi
        self.events = []
        for t in types:
            pyatspi.Registry.registerEventListener(self.note, t)

    def note(self, event):
        self.events.append((event.type, event.source.name if event.source else "", event.detail1))

    def wait(self, wanted, seconds=5):
        """Dispatches events until one equals wanted (or wanted(event) holds);
        true when it came."""
        from gi.repository import GLib
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while GLib.MainContext.default().iteration(False):
                pass
            if any(wanted(e) if callable(wanted) else e == wanted for e in self.events):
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


def check_focus(app):
    """The focus goes where the reader asks, also to controls that are no tab
    stops (a click focuses them too); an unchecked radio button gets checked."""
    rows = walk(app)
    for role, name in (("check box", "Standard style checkbox"), ("radio button", "Borland style radiobutton")):
        node = by_name(rows, role, name)
        if node is None:
            failures.append("no %s %r" % (role, name))
            continue
        check("focused" not in states_of(node), "%r is focused before it is asked to be" % name)
        node.queryComponent().grabFocus()
        check(eventually(lambda: "focused" in states_of(node)), "grabFocus did not focus %r" % name)
        if role == "radio button":
            check("checked" in states_of(node), "%r took the focus without being checked" % name)


def links_under(node):
    children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    return [c for c in children if c is not None and c.getRoleName() == "link"]


def check_link_places(control, role, links):
    """Each link lies inside its control, its middle finds it, and it can be pressed."""
    import pyatspi
    outer = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for link in links:
        x, y, w, h = link.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        check(w > 0 and h > 0 and outer.x <= x and x + w <= outer.x + outer.width
              and outer.y <= y and y + h <= outer.y + outer.height,
              "%r lies at %r, outside its %s at %r" % (link.name, (x, y, w, h), role, tuple(outer)))
        hit = control.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        check(hit is not None and hit.name == link.name, "the middle of %r finds %r" % (
            link.name, hit.name if hit is not None else None))
        check("press" in describe(link)[3], "%r has no press action" % link.name)


def check_settings(app):
    """The widget class's check box keeps Qt's role, name and actions, and its
    anchor is a link under it. The link is not pressed: it opens a modal box."""
    rows = walk(app)
    box = by_name(rows, "check box", SETTINGS_BOX)
    if box is None:
        failures.append("the settings dialog has no check box %r" % SETTINGS_BOX)
        return
    role, name, states, actions = describe(box)
    check("focusable" in states and "toggle" in actions, "the check box reads as %r" % ((role, states, actions),))
    found = links_under(box)
    check([(l.name, l.description) for l in found] == [("licence", "licence")],
          "the check box's links are %r" % [(l.name, l.description) for l in found])
    check_link_places(box, role, found)


def check_anchors(app, printed, opened):
    """The anchors of the captions are links under their controls, with their
    targets and places; pressing one does what a click on it does."""
    events = EventLog(("object:children-changed:add",))
    rows = walk(app)
    box = by_name(rows, "check box", "I accept the terms and privacy")
    button = by_name(rows, "push button", "Send to the inbox or archive")
    expected = ((box, "check box", [("the terms", "https://example.org/terms"), ("privacy", "privacy")]),
                (button, "push button", [("the inbox", "https://example.org/inbox"), ("archive", "archive")]))
    for control, role, links in expected:
        if control is None:
            failures.append("the anchor window has no such %s" % role)
            return
        found = links_under(control)
        check([(l.name, l.description) for l in found] == links,
              "the %s's links are %r" % (role, [(l.name, l.description) for l in found]))
        check_link_places(control, role, found)

    def said(line):
        with open(printed) as f:
            return line in f.read().splitlines()

    by_link = {l.name: l for l in links_under(box) + links_under(button)}
    if "privacy" in by_link:
        do_action(by_link["privacy"], "press")
        check(eventually(lambda: said("anchor check box privacy")), "pressing 'privacy' fired no OnAnchorClick")
    if "the terms" in by_link:
        do_action(by_link["the terms"], "press")
        check(eventually(lambda: os.path.exists(opened) and "https://example.org/terms" in open(opened).read()),
              "pressing 'the terms' did not open https://example.org/terms")
    check(not said("click check box") and "checked" not in states_of(box),
          "pressing the check box's links toggled it")
    # The push button's click gives the check box a third anchor: the client
    # is told, and reads it under the box.
    if "archive" in by_link:
        do_action(by_link["archive"], "press")
        check(eventually(lambda: said("click push button")), "pressing 'archive' did not click the push button")
        check(events.wait(lambda e: e[0] == "object:children-changed:add" and "cookies" in e[1]),
              "the check box's new link was not announced")
        names = [l.name for l in links_under(box)]
        check(names == ["the terms", "privacy", "cookies"], "after the caption changed the links are %r" % names)


def check_link(app, opened):
    link = by_name(walk(app), "link", LINK)
    if link is None:
        return
    do_action(link, "press")
    # The stand-in creates the file before it writes the address.
    check(eventually(lambda: os.path.exists(opened) and open(opened).read().strip() == LINK),
          "the link did not open %s alone: %r" % (LINK, open(opened).read() if os.path.exists(opened) else None))


# --- the run ------------------------------------------------------------------

def run(args, scratch):
    deadline = time.monotonic() + args.timeout
    # The server picks its own display: no race with a server that is still going.
    server, os.environ["DISPLAY"] = start_server("1024x768x24")
    os.environ["XDG_RUNTIME_DIR"] = scratch
    opened, opener_folder = stand_in_opener(scratch)
    env = dict(os.environ, PATH=opener_folder + ":" + os.environ["PATH"],
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)

    started = [server]
    try:
        wait_for("the X server", lambda: subprocess.run(["xdpyinfo"], capture_output=True).returncode == 0, 10)
        started.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the accessibility bus", lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, 10)
        demo = subprocess.Popen([args.demo], env=env)
        started.append(demo)
        programs = [demo]

        import pyatspi  # after the bus is there: the module connects when imported
        app = wait_for("the application on the accessibility bus", lambda: find_application(TITLE), 20)
        # The window's controls are in the tree once its first object holds children.
        wait_for("the window's controls in the tree", lambda: app.getChildAtIndex(0).childCount > 0, 10)
        print_tree(walk(app))
        if not args.print_only:
            check_tree(walk(app))
            check_actions(app)
            check_focus(app)
            check_link(app, opened)
            print("--- after the actions")
            print_tree(walk(app))

        # The anchor window once the demo is done with: a window shown later
        # takes the activation, and with it the focus the demo's checks follow.
        if args.anchors:
            printed = os.path.join(scratch, "anchor-window.txt")
            with open(printed, "w") as out:
                programs.append(subprocess.Popen([args.anchors], env=env, stdout=out))
            started.append(programs[-1])
            anchors = wait_for("the anchor window on the accessibility bus",
                               lambda: find_application(ANCHORS_TITLE), 20)
            wait_for("the anchor window's controls", lambda: anchors.getChildAtIndex(0).childCount > 0, 10)
            print_tree(walk(anchors))
            if not args.print_only:
                check_anchors(anchors, printed, opened)
                print("--- after the actions")
                print_tree(walk(anchors))
        if args.settings:
            programs.append(subprocess.Popen([args.settings], env=env, stdout=subprocess.DEVNULL))
            started.append(programs[-1])
            settings = wait_for("the settings dialog on the accessibility bus",
                                lambda: find_application(SETTINGS_TITLE), 20)
            wait_for("the settings dialog's controls", lambda: settings.getChildAtIndex(0).childCount > 0, 10)
            print_tree(walk(settings))
            if not args.print_only:
                check_settings(settings)
        if args.print_only:
            return
        for program in programs:
            if program.poll() is not None:
                failures.append("%s ended (status %d)" % (program.args[0], program.returncode))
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
    parser.add_argument("--anchors", help="the window with anchors in its captions (htmlbtns-anchor-window)")
    parser.add_argument("--settings", help="the example dialog of the Qt widget classes (settings-dialog)")
    parser.add_argument("--timeout", type=int, default=60, help="seconds the whole run may take")
    parser.add_argument("--print-only", action="store_true", help="print the tree without checking it")
    args = parser.parse_args()
    for program in (args.demo, args.anchors, args.settings):
        if program and not os.access(program, os.X_OK):
            fail("no program at " + program)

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

"""What the scripts that drive a window on a virtual X server share: the
server on a display it picks itself, and a stand-in for the desktop opener that
notes the addresses handed to it instead of starting a browser."""

import os


def stand_in_opener(scratch):
    """Writes an xdg-open under scratch that appends its arguments to a file.
    Returns (the file it writes, the folder to put first on PATH)."""
    opened = os.path.join(scratch, "opened.txt")
    folder = os.path.join(scratch, "bin")
    fake = os.path.join(folder, "xdg-open")
    os.makedirs(folder)
    with open(fake, "w") as f:
        f.write('#!/bin/sh\necho "$@" >> "%s"\n' % opened)
    os.chmod(fake, 0o755)
    return opened, folder


def window_environment(display, scratch, opener_folder, **extra):
    """The environment of a program shown on display: a runtime folder in
    scratch, the stand-in opener first on PATH, no off-screen platform and no
    scale factor but those in extra."""
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=scratch,
               PATH=opener_folder + os.pathsep + os.environ.get("PATH", ""))
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_SCALE_FACTOR", None)
    env.update(extra)
    return env


def start_server(screen="1280x1024x24"):
    """A virtual X server on a display that it picks itself: (process, display)."""
    import subprocess
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return server, ":" + server.stdout.readline().strip()


def wait_for_window(env, title):
    """(window id, width, height) once a window of that title is viewable; None after 30 s."""
    import re
    import subprocess
    import time
    for _ in range(300):
        info = subprocess.run(["xwininfo", "-name", title], env=env, capture_output=True, text=True)
        if "IsViewable" in info.stdout:
            size = re.search(r"Width: (\d+)\s+Height: (\d+)", info.stdout.replace("\n", " "))
            return re.search(r"Window id: (0x[0-9a-f]+)", info.stdout).group(1), int(size.group(1)), int(size.group(2))
        time.sleep(0.1)
    return None


def rgb_pixels(path):
    """The picture file's pixels as bytes of RGB rows."""
    import subprocess
    return subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def placed_controls(description):
    """The top-level controls of a window's description, in its order:
    (name, class, left, top, width, height)."""
    import re
    controls = []
    name = kind = None
    values = {}
    for line in open(description, encoding="latin-1"):
        start = re.match(r"^  object (\w+): (\w+)", line)
        if start:
            name, kind, values = start.group(1), start.group(2), {}
            continue
        if name and re.match(r"^  end", line):
            if all(k in values for k in ("Left", "Top", "Width", "Height")):
                controls.append((name, kind) + tuple(values[k] for k in ("Left", "Top", "Width", "Height")))
            name = None
            continue
        field = re.match(r"^    (Left|Top|Width|Height) = (-?\d+)", line)
        if name and field:
            values[field.group(1)] = int(field.group(2))
    return controls

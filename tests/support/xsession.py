"""What the scripts that drive a window on a virtual X server share: a free
display number, and a stand-in for the desktop opener that notes the addresses
handed to it instead of starting a browser."""

import os


def free_display():
    n = 99
    while os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
        n += 1
    return ":%d" % n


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

"""The Python settings dialog runs and draws its buttons' captions."""

import os
import pathlib
import subprocess
import sys

from PyQt6.QtGui import QImage

EXAMPLE = pathlib.Path(__file__).parents[2] / "examples" / "settings-dialog" / "settings_dialog.py"


def test_the_settings_dialog_saves_its_picture(app, tmp_path):
    shot = tmp_path / "settings-dialog.png"
    environment = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    subprocess.run([sys.executable, str(EXAMPLE), "--screenshot", str(shot)],
                   env=environment, check=True, timeout=60)
    image = QImage(str(shot))
    assert not image.isNull()
    # Three formats, a check box and the buttons under one another.
    assert image.width() > 200 and image.height() > 150
    # Something besides the window's background colour: the captions and glyphs.
    background = image.pixel(image.width() - 1, image.height() // 2)
    others = sum(1 for y in range(0, image.height(), 2) for x in range(0, image.width(), 2)
                 if image.pixel(x, y) != background)
    assert others > 500

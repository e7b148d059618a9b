"""The Python settings dialog runs and draws its buttons' captions."""

import os
import pathlib
import re
import subprocess
import sys

from PyQt6.QtGui import QImage

ROOT = pathlib.Path(__file__).parents[2]
EXAMPLE = ROOT / "examples" / "settings-dialog" / "settings_dialog.py"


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


def readme_python_example():
    """The first Python block of the README's section on Python."""
    readme = (ROOT / "README.md").read_text(encoding="utf-8")
    section = readme[readme.index("## Using htmlbtns from Python"):]
    return re.search(r"```python\n(.*?)```", section, re.DOTALL).group(1)


def test_the_readme_example_runs_as_written(tmp_path):
    example = readme_python_example()
    assert example.rstrip().endswith("dialog.exec()")
    # In place of the dialog's event loop: what the reader is promised.
    checks = """
from PyQt6.QtGui import QKeySequence
assert go.plainText() == "Continue", go.plainText()
assert go.shortcut() == QKeySequence("Alt+C"), go.shortcut().toString()
assert "licence & the terms" in agree.plainText(), agree.plainText()
assert not go.isEnabled()
agree.setChecked(True)
assert go.isEnabled()
print("ran")
"""
    script = tmp_path / "readme_example.py"
    script.write_text(example.rstrip()[:-len("dialog.exec()")] + checks, encoding="utf-8")
    environment = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    result = subprocess.run([sys.executable, str(script)], env=environment, capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    assert result.stdout.strip() == "ran"

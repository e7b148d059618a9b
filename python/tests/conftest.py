"""One QApplication for every test, off-screen unless the caller chose a platform."""

import os

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

import pytest
from PyQt6.QtGui import QColor, QImage
from PyQt6.QtWidgets import QApplication


@pytest.fixture(scope="session")
def app():
    return QApplication.instance() or QApplication([])


def grab(widget):
    """The widget at its size hint, as it paints itself."""
    widget.resize(widget.sizeHint())
    return widget.grab().toImage().convertToFormat(QImage.Format.Format_RGB32)


def points_of(image, colour):
    """Every pixel of that exact colour."""
    rgb = QColor(colour).rgb() & 0xFFFFFF
    return [(x, y) for y in range(image.height()) for x in range(image.width())
            if image.pixel(x, y) & 0xFFFFFF == rgb]

"""The program's picture budget, and the module's version against the library's."""

import importlib.metadata
import pathlib
import re

from PyQt6.QtGui import QColor, QImage

import htmlbtns

Pictures = htmlbtns.MarkupPictures


def test_the_picture_budget_is_set_and_read_and_named_pictures_count(app):
    before = Pictures.pictureBudget()
    try:
        # (set, read back): past 32 bits, and a negative budget is none.
        for given, read in [(5 << 30, 5 << 30), (1234567, 1234567), (0, 0), (-1, 0)]:
            Pictures.setPictureBudget(given)
            assert Pictures.pictureBudget() == read, given
        # A picture the program sets is counted even past a budget of 0, and
        # given back when it is removed.
        held = Pictures.picturesHeld()
        pictures = Pictures()
        image = QImage(64, 64, QImage.Format.Format_ARGB32)
        image.fill(QColor("#FF00FF"))
        assert pictures.setPicture("square", image)
        assert Pictures.picturesHeld() >= held + 64 * 64 * 4
        pictures.removePicture("square")
        assert Pictures.picturesHeld() == held
    finally:
        Pictures.setPictureBudget(before)
    assert Pictures.pictureBudget() == before


def test_the_module_has_the_version_of_the_library():
    cmake = pathlib.Path(__file__).resolve().parents[2] / "CMakeLists.txt"
    library = re.search(r"^project\(htmlbtns VERSION ([0-9.]+)", cmake.read_text(), re.M)[1]
    assert importlib.metadata.version("htmlbtns") == library

"""Parents own their children as PyQt6's own widgets do, and Python owns the rest."""

import gc

from PyQt6 import sip
from PyQt6.QtWidgets import QCheckBox, QGroupBox, QPushButton, QRadioButton, QWidget

import htmlbtns

WIDGET_CLASSES = [
    (htmlbtns.MarkupCheckBox, QCheckBox),
    (htmlbtns.MarkupRadioButton, QRadioButton),
    (htmlbtns.MarkupPushButton, QPushButton),
    (htmlbtns.MarkupLabel, QWidget),
    (htmlbtns.MarkupRadioGroup, QGroupBox),
]


def test_every_widget_class_is_its_qt_class_to_pyqt(app):
    for cls, qt_class in WIDGET_CLASSES:
        widget = cls("<B>caption</B>")
        assert isinstance(widget, qt_class), cls
        assert widget.caption() == "<B>caption</B>"
        assert widget.plainText() == "caption"
        assert cls().caption() == ""


def test_a_parent_deletes_its_children_once(app):
    for cls, _ in WIDGET_CLASSES:
        parent = QWidget()
        child = cls("child", parent)
        destroyed = []
        child.destroyed.connect(lambda: destroyed.append(True))
        sip.delete(parent)
        assert destroyed == [True], cls
        assert sip.isdeleted(child)
        del child
        gc.collect()  # the wrapper goes without freeing the widget again


def test_a_widget_outlives_its_wrapper_while_its_parent_keeps_it(app):
    parent = QWidget()
    htmlbtns.MarkupCheckBox("<I>kept</I>", parent)
    gc.collect()
    found = parent.findChild(QCheckBox)
    # The widget comes back as its own class, not as a bare QCheckBox.
    assert type(found) is htmlbtns.MarkupCheckBox
    assert found.caption() == "<I>kept</I>"


def test_python_owns_a_widget_without_parent(app):
    destroyed = []
    widget = htmlbtns.MarkupPushButton("alone")
    widget.destroyed.connect(lambda: destroyed.append(True))
    del widget
    gc.collect()
    assert destroyed == [True]


def test_a_widget_keeps_its_pictures_alive(app):
    box = htmlbtns.MarkupCheckBox()
    pictures = htmlbtns.MarkupPictures()
    pictures.setPicture("dot", _image(4))
    box.setPictures(pictures)
    del pictures
    gc.collect()
    assert box.pictures() is not None
    assert box.pictures().names() == ["dot"]


def test_pictures_deleted_elsewhere_are_forgotten(app):
    box = htmlbtns.MarkupLabel()
    pictures = htmlbtns.MarkupPictures()
    box.setPictures(pictures)
    sip.delete(pictures)
    assert box.pictures() is None


def test_a_radio_group_lends_its_buttons(app):
    group = htmlbtns.MarkupRadioGroup("Size")
    group.setItems(["S", "M", "L"])
    assert group.count() == 3
    assert group.button(3) is None
    middle = group.button(1)
    assert type(middle) is htmlbtns.MarkupRadioButton
    assert group.buttonGroup().button(1) is middle
    # Fewer items remove the buttons that go; the group frees them and the
    # borrowed wrapper knows it.
    group.setItems(["S"])
    assert sip.isdeleted(middle)
    assert group.count() == 1
    assert group.button(0).caption() == "S"


def _image(size):
    from PyQt6.QtGui import QColor, QImage
    image = QImage(size, size, QImage.Format.Format_ARGB32)
    image.fill(QColor("magenta"))
    return image

"""The widgets' signals reach Python callables and PyQt6 slots."""

from PyQt6.QtCore import QPoint, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtTest import QTest

import htmlbtns
from conftest import grab, points_of

ANCHOR = "#FF0000"


def anchor_point(widget):
    """A point on the caption's anchor, found where its colour is drawn."""
    widget.setAnchorColor(QColor(ANCHOR))
    points = points_of(grab(widget), ANCHOR)
    assert points, "the anchor is drawn in its colour"
    x, y = points[len(points) // 2]
    return QPoint(x, y)


def test_toggled_and_clicked_reach_python_and_pyqt_slots(app):
    box = htmlbtns.MarkupCheckBox("<B>&amp;Enable</B> the button")
    button = htmlbtns.MarkupPushButton("<I>Go</I>")
    button.setEnabled(False)
    toggled, clicked = [], []
    box.toggled.connect(toggled.append)
    box.toggled.connect(button.setEnabled)
    button.clicked.connect(lambda checked: clicked.append(checked))
    box.show()
    box.resize(box.sizeHint())
    QTest.mouseClick(box, Qt.MouseButton.LeftButton, pos=QPoint(box.width() // 2, box.height() // 2))
    assert toggled == [True]
    assert button.isEnabled()
    button.show()
    button.resize(button.sizeHint())
    QTest.mouseClick(button, Qt.MouseButton.LeftButton, pos=button.rect().center())
    assert clicked == [False]


def test_anchor_clicked_carries_the_target_and_does_not_toggle(app):
    for cls in (htmlbtns.MarkupCheckBox, htmlbtns.MarkupRadioButton,
                htmlbtns.MarkupPushButton, htmlbtns.MarkupLabel):
        widget = cls('I accept the <A href="licence.html">licence</A>')
        widget.setOpenWebAddresses(False)
        anchors, hovered = [], []
        widget.anchorClicked.connect(anchors.append)
        widget.anchorHovered.connect(hovered.append)
        widget.show()
        point = anchor_point(widget)
        QTest.mouseMove(widget, point)
        QTest.mouseClick(widget, Qt.MouseButton.LeftButton, pos=point)
        assert anchors == ["licence.html"], cls
        assert "licence.html" in hovered, cls
        if cls is not htmlbtns.MarkupLabel:
            assert not widget.isChecked(), cls


def test_links_are_reported_as_qlabel_reports_them(app):
    for cls in (htmlbtns.MarkupCheckBox, htmlbtns.MarkupRadioButton,
                htmlbtns.MarkupPushButton, htmlbtns.MarkupLabel):
        widget = cls('I accept the <A href="licence.html">licence</A>')
        activated, hovered = [], []
        widget.linkActivated.connect(activated.append)
        widget.linkHovered.connect(hovered.append)
        widget.show()
        point = anchor_point(widget)
        QTest.mouseMove(widget, point)
        QTest.mouseClick(widget, Qt.MouseButton.LeftButton, pos=point)
        assert activated == ["licence.html"], cls
        assert "licence.html" in hovered, cls


def test_a_labels_buddy_takes_its_mnemonic(app):
    from PyQt6.QtWidgets import QApplication, QLineEdit, QVBoxLayout, QWidget
    window = QWidget()
    layout = QVBoxLayout(window)
    first, field = QLineEdit(), QLineEdit()
    label = htmlbtns.MarkupLabel("<B>&amp;Your</B> &name")
    for widget in (first, label, field):
        layout.addWidget(widget)
    label.setBuddy(field)
    assert label.buddy() is field
    window.show()
    QApplication.setActiveWindow(window)
    QTest.qWaitForWindowActive(window)
    first.setFocus()
    QTest.keyClick(first, Qt.Key.Key_N, Qt.KeyboardModifier.AltModifier)
    assert field.hasFocus()


def test_current_index_changed_by_code_and_by_mouse(app):
    group = htmlbtns.MarkupRadioGroup("<B>Size</B>")
    group.setItems(["Small", "Medium", "Large"])
    changes = []
    group.currentIndexChanged.connect(changes.append)
    group.setCurrentIndex(1)
    group.setCurrentIndex(1)
    group.show()
    group.resize(group.sizeHint())
    last = group.button(2)
    QTest.mouseClick(last, Qt.MouseButton.LeftButton, pos=QPoint(5, last.height() // 2))
    assert changes == [1, 2]
    assert group.currentIndex() == 2


def test_a_radio_groups_items_forward_their_anchors(app):
    group = htmlbtns.MarkupRadioGroup()
    group.setItems(['Plain', 'With <A href="more">more</A>'])
    group.setOpenWebAddresses(False)
    anchors = []
    group.anchorClicked.connect(anchors.append)
    group.show()
    group.resize(group.sizeHint())
    item = group.button(1)
    point = anchor_point(item)
    QTest.mouseClick(item, Qt.MouseButton.LeftButton, pos=point)
    assert anchors == ["more"]


def test_pictures_announce_their_changes(app):
    from PyQt6.QtGui import QImage
    pictures = htmlbtns.MarkupPictures()
    changes = []
    pictures.changed.connect(lambda: changes.append(True))
    image = QImage(2, 2, QImage.Format.Format_ARGB32)
    assert pictures.setPicture("a", image)
    assert not pictures.setPictureData("b", b"not a picture")
    pictures.removePicture("a")
    assert len(changes) == 2
    assert pictures.names() == []

"""What the widgets draw: the caption, Unicode text and named pictures."""

from PyQt6.QtGui import QColor, QImage, QPalette

import htmlbtns
from conftest import grab, points_of

TEXT = "#0000FF"
CLASSES = [htmlbtns.MarkupCheckBox, htmlbtns.MarkupRadioButton,
           htmlbtns.MarkupPushButton, htmlbtns.MarkupLabel]


def with_text_colour(widget):
    palette = widget.palette()
    for role in (QPalette.ColorRole.WindowText, QPalette.ColorRole.ButtonText):
        palette.setColor(role, QColor(TEXT))
    widget.setPalette(palette)
    return widget


def test_the_caption_is_drawn_in_the_text_colour(app):
    for cls in CLASSES:
        empty = points_of(grab(with_text_colour(cls(""))), TEXT)
        drawn = points_of(grab(with_text_colour(cls("<B>Caption</B> text"))), TEXT)
        assert len(drawn) > 50 + len(empty), cls


def test_unicode_caption_with_a_named_picture(app):
    pictures = htmlbtns.MarkupPictures()
    dot = QImage(12, 12, QImage.Format.Format_ARGB32)
    dot.fill(QColor("#FF00FF"))
    assert pictures.setPicture("Dot", dot)
    box = with_text_colour(htmlbtns.MarkupCheckBox('<IMG src="dot"> Grüße, 日本語 ✓'))
    assert box.plainText().endswith("Grüße, 日本語 ✓")
    without = grab(box)
    assert points_of(without, "#FF00FF") == [], "no picture before the widget has them"
    box.setPictures(pictures)
    shown = grab(box)
    magenta = points_of(shown, "#FF00FF")
    assert len(magenta) == 12 * 12
    # The text follows the picture.
    text_x = [x for x, _ in points_of(shown, TEXT)]
    assert text_x and min(text_x) > max(x for x, _ in magenta)
    # Longer Unicode text needs more room than its first word.
    assert box.sizeHint().width() > htmlbtns.MarkupCheckBox("Grüße").sizeHint().width()

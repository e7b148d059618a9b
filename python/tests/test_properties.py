"""Every Qt property of every widget class, written and read back from Python."""

from PyQt6.QtCore import Qt
from PyQt6.QtGui import QColor

import htmlbtns

Glyph = htmlbtns.MarkupGlyph
Source = htmlbtns.MarkupPictureSource.Source
PICTURES = None  # made under the QApplication


def new_values():
    """A value unlike the default for each property, in an order that works
    (items before the index that picks one of them)."""
    return {
        "caption": "<B>Grüße</B> &amp; 日本語 ✓",
        "items": ["<I>one</I>", "two", "three"],
        "currentIndex": 2,
        "columns": 2,
        "glyphStyle": Glyph.GlyphStyle.Borland,
        "glyphSide": Glyph.GlyphSide.Right,
        "glyphPlace": Glyph.GlyphPlace.Bottom,
        "ellipsis": True,
        "anchorColor": QColor("#123456"),
        "shadowColor": QColor("#654321"),
        "shadowOffset": 3,
        "pictures": htmlbtns.MarkupPictures(),
        "pictureSources": Source.NamedPictures | Source.PictureFiles,
        "openExternalLinks": True,
        "alignment": Qt.AlignmentFlag.AlignRight | Qt.AlignmentFlag.AlignTop,
        "wordWrap": False,
        "textInteractionFlags": Qt.TextInteractionFlag.LinksAccessibleByMouse
                                | Qt.TextInteractionFlag.LinksAccessibleByKeyboard,
    }


def own_properties(widget):
    """The names of the properties the class declares beyond its Qt base."""
    meta = widget.metaObject()
    return [meta.property(i).name()
            for i in range(meta.superClass().propertyCount(), meta.propertyCount())]


# Former names of properties, the same settings (tested with the new name).
ALIASES = {"openWebAddresses": "openExternalLinks"}

CLASSES = [htmlbtns.MarkupCheckBox, htmlbtns.MarkupRadioButton, htmlbtns.MarkupPushButton,
           htmlbtns.MarkupLabel, htmlbtns.MarkupRadioGroup]


def test_every_property_is_written_and_read_through_its_methods(app):
    for cls in CLASSES:
        widget = cls()
        values = new_values()
        names = own_properties(widget)
        assert set(names) <= set(values) | set(ALIASES), f"{cls.__name__}: a property without a test value"
        for name in (n for n in values if n in names):
            value = values[name]
            assert getattr(widget, name)() != value, f"{cls.__name__}.{name} starts as the test value"
            getattr(widget, "set" + name[0].upper() + name[1:])(value)
            assert getattr(widget, name)() == value, f"{cls.__name__}.{name}"
            assert widget.property(name) == value, f"{cls.__name__}.{name} through the meta-object"


def test_every_property_is_written_through_the_meta_object(app):
    for cls in CLASSES:
        widget = cls()
        values = new_values()
        for name in (n for n in values if n in own_properties(widget)):
            assert widget.setProperty(name, values[name]), f"{cls.__name__}.{name}"
            assert getattr(widget, name)() == values[name], f"{cls.__name__}.{name}"


def test_every_property_change_reaches_a_python_slot_once(app):
    for cls in CLASSES:
        widget = cls()
        values = new_values()
        for name in (n for n in values if n in own_properties(widget)):
            heard = []
            signal = getattr(widget, name + "Changed")
            signal.connect(heard.append)
            getattr(widget, "set" + name[0].upper() + name[1:])(values[name])
            getattr(widget, "set" + name[0].upper() + name[1:])(values[name])
            assert heard == [values[name]], f"{cls.__name__}.{name}Changed"
            signal.disconnect()


def test_the_radio_group_hands_its_look_to_its_items(app):
    group = htmlbtns.MarkupRadioGroup()
    group.setItems(["a", "b"])
    group.setGlyphStyle(Glyph.GlyphStyle.Orlix)
    group.setShadowOffset(2)
    for i in range(group.count()):
        assert group.button(i).glyphStyle() == Glyph.GlyphStyle.Orlix
        assert group.button(i).shadowOffset() == 2


def test_enumerations_are_inherited_and_flags_combine(app):
    assert htmlbtns.MarkupCheckBox.GlyphStyle.Flat == Glyph.GlyphStyle.Flat
    assert htmlbtns.MarkupRadioGroup.GlyphPlace.Top == Glyph.GlyphPlace.Top
    every = Source.NamedPictures | Source.DesktopIcons | Source.ProgramResources | Source.PictureFiles
    assert Source.PictureFiles in every
    assert htmlbtns.MarkupLabel().pictureSources() == every & ~Source.PictureFiles


def test_open_web_addresses_is_open_external_links_by_its_former_name(app):
    for cls in CLASSES:
        widget = cls()
        assert not widget.openExternalLinks(), cls
        widget.setOpenWebAddresses(True)
        assert widget.openExternalLinks() and widget.property("openExternalLinks"), cls
        widget.setOpenExternalLinks(False)
        assert not widget.openWebAddresses(), cls

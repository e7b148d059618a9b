#!/usr/bin/python3
"""Draws the Designer widget box icons of the five widget classes.

Run from anywhere: /usr/bin/python3 designer/icons/make_icons.py (needs python3-pil).
Writes NAME.png (22 x 22) and NAME@2x.png (44 x 44) beside itself, and a contact
sheet of them enlarged to build/designer-icons-sheet.png when build/ exists. The
build never runs it: its output is committed.

Each icon is the widget's shape (a glyph, a button face, a group frame) with a
caption in a bold and a link-blue stroke, the two looks that markup adds to
Qt's widgets. Drawn at a large size from simple shapes, then scaled down.
"""
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BIG = 352  # drawing size; every shape below is in 1/100 of it

FRAME = (88, 96, 110, 255)
FACE = (250, 250, 252, 255)
BUTTON = (226, 230, 236, 255)
CHECK = (38, 110, 60, 255)
DOT = (40, 80, 160, 255)
TEXT = (40, 40, 48, 255)
LINK = (30, 100, 220, 255)


def s(v):
    return round(v * BIG / 100)


def rect(x0, y0, x1, y1):
    return [s(x0), s(y0), s(x1), s(y1)]


def caption(draw, x0, y, x1, bold=True):
    """A caption: a thick (bold) stroke, then a thin underlined link stroke."""
    middle = x0 + (x1 - x0) * 0.5
    draw.rounded_rectangle(rect(x0, y - 5, middle - 3, y + 5), radius=s(2), fill=TEXT if bold else FRAME)
    draw.rounded_rectangle(rect(middle + 3, y - 3, x1, y + 3), radius=s(2), fill=LINK)
    draw.line([(s(middle + 3), s(y + 8)), (s(x1), s(y + 8))], fill=LINK, width=s(3))


def check_box(draw):
    draw.rounded_rectangle(rect(6, 30, 42, 66), radius=s(5), fill=FACE, outline=FRAME, width=s(5))
    draw.line([(s(14), s(48)), (s(22), s(58)), (s(36), s(36))], fill=CHECK, width=s(8), joint="curve")
    caption(draw, 50, 48, 96)


def radio_button(draw):
    draw.ellipse(rect(6, 30, 42, 66), fill=FACE, outline=FRAME, width=s(5))
    draw.ellipse(rect(16, 40, 32, 56), fill=DOT)
    caption(draw, 50, 48, 96)


def push_button(draw):
    draw.rounded_rectangle(rect(4, 22, 96, 78), radius=s(12), fill=BUTTON, outline=FRAME, width=s(5))
    caption(draw, 18, 48, 82)


def radio_group(draw):
    draw.rounded_rectangle(rect(4, 12, 96, 94), radius=s(8), outline=FRAME, width=s(5))
    # The title in the frame's top edge.
    draw.rectangle(rect(14, 6, 58, 18), fill=(0, 0, 0, 0))
    draw.rounded_rectangle(rect(16, 8, 56, 16), radius=s(2), fill=TEXT)
    for row, checked in ((38, True), (70, False)):
        draw.ellipse(rect(14, row - 11, 36, row + 11), fill=FACE, outline=FRAME, width=s(4))
        if checked:
            draw.ellipse(rect(20, row - 5, 30, row + 5), fill=DOT)
        caption(draw, 44, row, 88)


def label(draw):
    caption(draw, 6, 32, 94)
    draw.rounded_rectangle(rect(6, 58, 60, 66), radius=s(2), fill=FRAME)


ICONS = {
    "MarkupCheckBox": check_box,
    "MarkupRadioButton": radio_button,
    "MarkupPushButton": push_button,
    "MarkupRadioGroup": radio_group,
    "MarkupLabel": label,
}


def main():
    drawn = {}
    for name, draw_icon in ICONS.items():
        image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
        draw_icon(ImageDraw.Draw(image))
        drawn[name] = image
        for suffix, size in (("", 22), ("@2x", 44)):
            image.resize((size, size), Image.LANCZOS).save(os.path.join(HERE, f"{name}{suffix}.png"), optimize=True)
    build = os.path.join(ROOT, "build")
    if os.path.isdir(build):
        sheet = Image.new("RGBA", (len(drawn) * 200 + 20, 320), (255, 255, 255, 255))
        for i, name in enumerate(drawn):
            small = Image.open(os.path.join(HERE, f"{name}.png")).resize((88, 88), Image.NEAREST)
            large = Image.open(os.path.join(HERE, f"{name}@2x.png")).resize((176, 176), Image.NEAREST)
            sheet.alpha_composite(small, (20 + i * 200, 10))
            sheet.alpha_composite(large, (20 + i * 200, 120))
        sheet.save(os.path.join(build, "designer-icons-sheet.png"))


if __name__ == "__main__":
    main()

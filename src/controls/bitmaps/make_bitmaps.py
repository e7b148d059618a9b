#!/usr/bin/env python3
"""Writes the glyph bitmaps: the check box's CHK01.bmp to CHK04.bmp (20 x 20
pixels) and the radio button's RAD01.bmp to RAD04.bmp (16 x 16 pixels), 4 bits a
pixel with the standard 16-colour palette, magenta where nothing is drawn.

Run it from any folder; it writes beside itself. The pictures are committed, so
the build does not need Python.
"""
import os
import struct

# The standard 16-colour palette as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
# Letters of the drawings: black, white, silver, grey, olive, and "." for magenta.
INDEX = {"K": 0, "W": 15, "S": 7, "G": 8, "O": 3, ".": 13}


class Glyphs:
    """Drawings of one size: each a block of rows and columns, its top-left
    at (first_column, first_row) of the bitmap."""

    def __init__(self, size, first_row, first_column, rows, columns, drawings):
        self.size = size
        self.first_row = first_row
        self.first_column = first_column
        self.rows = rows
        self.columns = columns
        self.drawings = drawings


# Rows 4 to 15, columns 4 to 16 of each check box glyph.
CHECK_BOX = {
    "CHK01": """
        KKKKKKKKKKKK.
        KWWWWWWWWWSKK
        KWSSSSSSSSKKG
        KWSSSSSSSKKK.
        KWSSSSSGKKGK.
        KWKKSSSKKGGK.
        KWSKKSKKGSGK.
        KWSSKKKGSSGK.
        KWSSSKGSSSGK.
        KWSSSGSSSSGK.
        KSGGGGGGGGGK.
        KKKKKKKKKKKK.
    """,
    "CHK02": """
        KKKKKKKKKKKK.
        KWWWWWWWWWSK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KWSSSSSSSSGK.
        KSGGGGGGGGGK.
        KKKKKKKKKKKK.
    """,
    "CHK03": """
        GGGGGGGGGGGG.
        GWWWWWWWWWSGG
        GWGSGSGSGSGGG
        GWSGSGSGSGGG.
        GWSSGSGSGGGG.
        GWGGSGSGGGGG.
        GWSGGSGGGSGG.
        GWSSGGGGSSGG.
        GWGSSGGSSGGG.
        GWSGSGSSGSGG.
        GSGGGGGGGGGG.
        GGGGGGGGGGGG.
    """,
    "CHK04": """
        GGGGGGGGGGGG.
        GWWWWWWWWWSG.
        GWGSGSGSGSGG.
        GWSGSGSGSGGG.
        GWGSGSGSGSGG.
        GWSGSGSGSGGG.
        GWGSGSGSGSGG.
        GWSGSGSGSGGG.
        GWGSGSGSGSGG.
        GWSGSGSGSGGG.
        GSGGGGGGGGGG.
        GGGGGGGGGGGG.
    """,
}

# Rows 2 to 12, columns 2 to 13 of each radio button glyph.
RADIO_BUTTON = {
    "RAD01": """
        ....KKKK....
        ..KKWWWSKK..
        .KWWSSSSSSK.
        .KWSSGGSSSK.
        KWSSGKKGSSSK
        KWSSKKKKSSSK
        KWSSGKKGSSSK
        .KSSSGGSSSK.
        .KSSSSSSSSK.
        ..KKSSSSKK..
        ....KKKK....
    """,
    "RAD02": """
        ....KKKK....
        ..KKWWWSKK..
        .KWWSSSSSSK.
        .KWSSSSSSSK.
        KWSSSSSSSSSK
        KWSSSSSSSSSK
        KWSSSSSSSSSK
        .KSSSSSSSSK.
        .KSSSSSSSSK.
        ..KKSSSSKK..
        ....KKKK....
    """,
    "RAD03": """
        ....GGGG....
        ..GGWWWSGG..
        .GWWSSSSSSG.
        .GWSSGGSSSG.
        GWSSOOOOSSSG
        GWSSOOOOSSSG
        GWSSOOOOSSSG
        .GSSSGGSSSG.
        .GSSSSSSSSG.
        ..GGSSSSGG..
        ....GGGG....
    """,
    "RAD04": """
        ....GGGG....
        ..GGWWWSGG..
        .GWWGSGSGSG.
        .GWGSGSGSSG.
        GWGSGSGSGSSG
        GWSGSGSGSGSG
        GWGSGSGSGSSG
        .GSGSGSGSSG.
        .GSSGSGSGSG.
        ..GGSGSSGG..
        ....GGGG....
    """,
}

SETS = [
    Glyphs(20, 4, 4, 12, 13, CHECK_BOX),
    Glyphs(16, 2, 2, 11, 12, RADIO_BUTTON),
]


def pixels(glyphs, drawing):
    """The palette indexes of a drawing, top row first."""
    size = glyphs.size
    grid = [[INDEX["."]] * size for _ in range(size)]
    lines = drawing.split()
    assert len(lines) == glyphs.rows and all(len(line) == glyphs.columns for line in lines), "the block's size"
    for r, line in enumerate(lines):
        for c, letter in enumerate(line):
            grid[glyphs.first_row + r][glyphs.first_column + c] = INDEX[letter]
    return grid


def bmp(grid):
    """A 4-bit BMP file of a square grid: rows bottom-up, each padded to 4 bytes."""
    size = len(grid)
    row_bytes = (size * 4 + 31) // 32 * 4
    data = bytearray()
    for row in reversed(grid):
        packed = bytearray((row[i] << 4) | row[i + 1] for i in range(0, size, 2))
        data += packed + bytes(row_bytes - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 4, 0, len(data), 3780, 3780, 16, 0)
    return header + info + palette + bytes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for glyphs in SETS:
        for name, drawing in glyphs.drawings.items():
            with open(os.path.join(here, name + ".bmp"), "wb") as f:
                f.write(bmp(pixels(glyphs, drawing)))


if __name__ == "__main__":
    main()

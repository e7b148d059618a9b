#!/usr/bin/env python3
"""Writes the check box glyphs CHK01.bmp to CHK04.bmp: 20 x 20 pixels, 4 bits a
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
# Letters of the drawings: black, white, silver, grey, and "." for magenta.
INDEX = {"K": 0, "W": 15, "S": 7, "G": 8, ".": 13}

SIZE = 20
FIRST_ROW = 4
FIRST_COLUMN = 4

# Rows 4 to 15, columns 4 to 16 of each glyph.
GLYPHS = {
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


def pixels(drawing):
    """The 20 x 20 palette indexes of a drawing, top row first."""
    grid = [[INDEX["."]] * SIZE for _ in range(SIZE)]
    lines = drawing.split()
    assert len(lines) == 12 and all(len(line) == 13 for line in lines), "rows 4-15, columns 4-16"
    for r, line in enumerate(lines):
        for c, letter in enumerate(line):
            grid[FIRST_ROW + r][FIRST_COLUMN + c] = INDEX[letter]
    return grid


def bmp(grid):
    """A 4-bit BMP file of the grid: rows bottom-up, each padded to 4 bytes."""
    row_bytes = (SIZE * 4 + 31) // 32 * 4
    data = bytearray()
    for row in reversed(grid):
        packed = bytearray((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
        data += packed + bytes(row_bytes - len(packed))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(data), 3780, 3780, 16, 0)
    return header + info + palette + bytes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, drawing in GLYPHS.items():
        with open(os.path.join(here, name + ".bmp"), "wb") as f:
            f.write(bmp(pixels(drawing)))


if __name__ == "__main__":
    main()

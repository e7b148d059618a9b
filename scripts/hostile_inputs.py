#!/usr/bin/env python3
"""Writes the inputs of scripts/hostile.sh into a folder: captions and stored
windows as an attacker would write them, and the pictures they name. Short
files that cost much when read naively: pictures whose headers declare large
images, paths that repeat "..", many pictures on one line.

Usage: hostile_inputs.py FOLDER"""

import os
import random
import string
import struct
import sys
import zlib


def png(width, height, colour=(200, 30, 30)):
    """A PNG of one colour: a few kilobytes that decode to width x height."""
    row = b"\0" + bytes(colour) * width
    raw = zlib.compress(row * height, 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", raw) + chunk(b"IEND", b"")


def bmp(width, height):
    """An uncompressed 24-bit BMP: its file is as large as its image."""
    stride = (width * 3 + 3) & ~3
    pixels = bytes([90, 160, 220]) * width + b"\0" * (stride - width * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + stride * height, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, stride * height, 2835, 2835, 0, 0)
    return header + info + pixels * height


def tall_rle_bmp(height):
    """A run-length BMP 1 pixel wide and height tall in a few hundred
    kilobytes: one pixel, then jumps of 255 rows."""
    palette = bytes([0, 0, 255, 0]) + bytes([0, 255, 0, 0])
    data = bytearray([1, 1])
    data += bytes([0, 2, 0, 255]) * (height // 255)
    data += bytes([0, 1])
    header_size = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", header_size + len(data), 0, 0, header_size)
    info = struct.pack("<IiiHHIIiiII", 40, 1, height, 1, 8, 1, len(data), 2835, 2835, 2, 0)
    return header + info + palette + bytes(data)


def grey_jpeg(width, height):
    """A baseline JPEG of one grey, a few tens of kilobytes for any size: every
    8 x 8 block is two bits, a DC difference of 0 and the end of the block, in
    Huffman tables of one code each."""
    def segment(marker, data):
        return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data

    quantisation = segment(0xDB, b"\0" + b"\1" * 64)
    frame = segment(0xC0, struct.pack(">BHHB", 8, height, width, 1) + bytes([1, 0x11, 0]))
    one_code = bytes([1] + [0] * 15) + b"\0"  # one code of one bit, for the value 0
    tables = segment(0xC4, b"\x00" + one_code + b"\x10" + one_code)
    scan = segment(0xDA, bytes([1, 1, 0x00, 0, 63, 0]))
    blocks = ((width + 7) // 8) * ((height + 7) // 8)
    data = b"\0" * (blocks * 2 // 8) + (bytes([0xFF >> (blocks * 2 % 8)]) if blocks * 2 % 8 else b"")
    return b"\xff\xd8" + quantisation + frame + tables + scan + data + b"\xff\xd9"


def tiny_gif(width, height, colour):
    """A GIF of 35 bytes whose screen is width x height and whose one image is a
    single pixel."""
    screen = struct.pack("<6sHHBBB", b"GIF89a", width, height, 0x80, 0, 0) + bytes(colour) + b"\0\0\0"
    image = struct.pack("<BHHHHB", 0x2C, 0, 0, 1, 1, 0) + b"\x02\x02\x44\x01\x00"
    return screen + image + b"\x3b"


def icon(images):
    """An icon file whose directory gives each image the size (width, height,
    0 meaning 256) that it claims, whatever the image's own header says."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for (width, height), data in images:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def write(folder, name, data):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)
    return path


def hex_lines(data, indent):
    text = data.hex().upper()
    return "\n".join(indent + text[i:i + 64] for i in range(0, len(text), 64))


def long_texts(folder):
    """Ordinary text, only long: paragraphs without a tag, words too long
    for any line, text without spaces, marks and bidi controls by the
    thousand. Cost must grow with the text, not faster."""
    rng = random.Random(1)
    write(folder, "text/distinct-words.txt", " ".join("w%05d" % n for n in range(16000)))
    write(folder, "text/dates.txt", "Backups kept: " + " ".join("w%05d" % n for n in range(2000)))
    vocabulary = ["lorem", "ipsum", "dolor", "sit", "amet", "elit", "sed", "do"] + ["word%d" % n for n in range(122)]
    write(folder, "text/vocabulary.txt", " ".join(rng.choice(vocabulary) for _ in range(64000)))
    words = [write(folder, "text/word%03d.txt" % n, "".join(rng.choice(string.ascii_lowercase) for _ in range(100_000)))
             for n in range(200)]
    write(folder, "text/words.list", "\n".join(words))
    thai = "".join(chr(0x0E01 + rng.randrange(40)) for _ in range(340_000))
    write(folder, "text/thai-1mb.txt", thai)
    write(folder, "text/thai-328kb.txt", thai[:110_000])
    write(folder, "text/cjk.txt", "".join(chr(0x4E00 + rng.randrange(2000)) for _ in range(25000)))
    write(folder, "text/marks.txt", "a" + "\u0301" * 100_000)
    write(folder, "text/lrm-rlm.txt", "\u200e\u200f" * 32000)
    write(folder, "text/isolates.txt", "\u2067a\u2069b" * 30000)
    write(folder, "text/hebrew-pairs.txt", "a\u05d0" * 32000)


def main(folder):
    folder = os.path.abspath(folder)
    os.makedirs(folder, exist_ok=True)

    # 200 spellings of one 7 MB file.
    big = write(folder, "pictures/big.bmp", bmp(1600, 1540))
    head, tail = os.path.split(big)
    write(folder, "spellings.txt", "".join(
        '<IMG src="FILE://%s/%s%s">' % (head, "./" * n, tail) for n in range(200)))

    # 150 captions of one picture each, 7 MB decoded, a few KB on disk.
    for n in range(150):
        picture = write(folder, "many/p%03d.png" % n, png(1500, 1200, (n, 255 - n, 100)))
        write(folder, "many/caption%03d.txt" % n, '<IMG src="FILE://%s"> caption %d' % (picture, n))

    # A path that climbs in and out of a folder of 1,336 entries whose names
    # differ from the path's in case only.
    crowd = os.path.join(folder, "crowd")
    os.makedirs(os.path.join(crowd, "qt6"), exist_ok=True)
    for n in range(1335):
        open(os.path.join(crowd, "entry%04d" % n), "w").close()
    write(folder, "climbing.txt", '<IMG src="FILE://%s/%sx.png">' % (crowd, "QT6/../" * 14000))

    # Background tiles of one column and very many rows.
    tall = write(folder, "pictures/tall-rle.bmp", tall_rle_bmp(15_000_000))
    write(folder, "tall-rle.txt", '<BODY background="FILE://%s">x' % tall)
    tall_png = write(folder, "pictures/tall.png", png(1, 1_000_000))
    write(folder, "tall-png.txt", '<BODY background="FILE://%s">x' % tall_png)

    # A stored window of twenty 4000 x 4000 pictures.
    items = "".join("      item\n        Picture.Data = {\n%s}\n      end\n" % hex_lines(png(4000, 4000, (n, 9, 9)), "          ")
                    for n in range(20))
    write(folder, "pictures-form.txt",
          "object Form1: TForm\n  object Pictures: TPictureContainer\n    Items = <\n%s>\n  end\nend\n" % items)

    # A stored radio group of 40,000 items.
    lines = "\n".join("      'item %d'" % n for n in range(40000))
    write(folder, "radio-form.txt", "object Form1: TForm\n  Width = 400\n  Height = 300\n"
          "  object Group: THTMLRadioGroup\n    Width = 300\n    Height = 200\n    Items = (\n%s)\n  end\nend\n" % lines)

    # Stored windows of labels at one place: as many as a window may hold, and
    # more than Qt's paint recursion over overlapping siblings can take.
    for count, name in ((10000, "labels-form.txt"), (32000, "too-many-labels-form.txt")):
        labels = "".join("  object Label%d: TLabel\n    Left = 8\n    Top = 8\n    Caption = 'label'\n  end\n" % n
                         for n in range(count))
        write(folder, name, "object Form1: TForm\n  Width = 400\n  Height = 300\n%send\n" % labels)

    # A stored popup menu of 40,000 items.
    menu_items = "".join("    object Item%d: TMenuItem\n      Caption = 'Item %d'\n    end\n" % (n, n) for n in range(40000))
    write(folder, "menu-form.txt", "object Form1: TForm\n  object Menu: TPopupMenu\n%s  end\nend\n" % menu_items)

    # 215,000 pictures 10,000 pixels wide: on one line, and one per line.
    write(folder, "wide/W.png", png(10000, 1))
    write(folder, "wide-line.txt", '<IMG src="W">' * 215000)
    write(folder, "wide-lines.txt", '<IMG src="W"><BR>' * 215000)

    # 32,000 resource pictures under the mouse.
    write(folder, "resources.txt", "".join('<A href="a"><IMG src="RES://P%d"></A>' % n for n in range(32000)))

    # A check box caption of six 4000 x 4000 PNGs (64 MB decoded each): past the
    # budget they are refused, not decoded again on every mouse move.
    six = [write(folder, "large/p%d.png" % n, png(4000, 4000, (n * 40, 90, 90))) for n in range(6)]
    write(folder, "six-large.txt", "".join('<IMG src="FILE://%s">' % p for p in six))
    # Eight GIFs of 35 bytes whose screens are 4096 x 4096.
    gifs = [write(folder, "large/screen%d.gif" % n, tiny_gif(4096, 4096, (n * 30, 0, 0))) for n in range(8)]
    write(folder, "eight-screens.txt", "".join('<IMG src="FILE://%s">' % p for p in gifs))
    # Two photographs of 4000 x 3000 shown at 400 x 300.
    photos = [write(folder, "large/photo%d.jpg" % n, grey_jpeg(4000, 3000)) for n in range(2)]
    write(folder, "two-photos.txt", "".join(
        '<IMG src="FILE://%s" width="400" height="300">' % p for p in photos))
    # A stored window of 20 check boxes whose captions name one 4000 x 4000 PNG.
    boxes = "".join("  object Box%d: THTMLCheckBox\n    Top = %d\n    Width = 300\n    Height = 20\n"
                    "    Caption = '<IMG src=\"FILE://%s\"> box %d'\n  end\n" % (n, n * 20, six[0], n)
                    for n in range(20))
    write(folder, "file-pictures-form.txt", "object Form1: TForm\n  Width = 400\n  Height = 440\n%send\n" % boxes)
    # Icons whose directories claim small images of what are 5000 x 5000 PNGs:
    # one alone, and five larger than the 32 x 32 image shown, which a screen
    # of twice the density reads.
    huge = png(5000, 5000)
    one = write(folder, "large/one.ico", icon([((0, 0), huge)]))
    write(folder, "one-icon.txt", '<IMG src="FILE://%s">' % one)
    several = write(folder, "large/six.ico", icon([((32, 32), png(32, 32))] + [((n, n), huge) for n in (48, 64, 96, 128, 256)]))
    write(folder, "six-icons.txt", '<IMG src="FILE://%s">' % several)

    # What held before and must hold: pipes, devices and /proc through files and
    # desktop icons, and markup that nests or repeats a tag a great many times.
    pipe = os.path.join(folder, "pipe")
    if not os.path.exists(pipe):
        os.mkfifo(pipe)
    link = os.path.join(folder, "to-proc")
    if not os.path.lexists(link):
        os.symlink("/proc/self/mem", link)
    write(folder, "devices.txt", "".join('<IMG src="FILE://%s"><IMG src="SSYS:%s">' % (p, p)
                                          for p in (pipe, link, "/dev/zero", "/dev/stdin", "/proc/self/environ")))
    long_texts(folder)
    write(folder, "nested-lists.txt", "<UL><LI>" * 1_000_000)
    write(folder, "rules.txt", "<HR>" * 200_000)
    write(folder, "indents.txt", '<IND x="5">x' * 200_000)

    # 3,000 spellings of one path, which hostile.sh swaps between a file and a
    # FIFO while they load.
    swap = os.path.join(folder, "swap")
    os.makedirs(swap, exist_ok=True)
    write(folder, "swapped.txt", "".join('<IMG src="FILE://%s/%s%sx">' % (swap, "./" * (n % 60), "../swap/" * (n // 60))
                                         for n in range(3000)))

    # Missing pictures: every folder on their paths is listed to match the
    # upper-cased names without case.
    system = max((d for d in ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/share/doc", "/usr/lib")
                  if os.path.isdir(d)), key=lambda d: len(os.listdir(d)))
    write(folder, "missing-system.txt", "".join('<IMG src="FILE://%s/missing%d.png">' % (system, n) for n in range(1000)))
    crowd = os.path.join(folder, "crowd100k")
    os.makedirs(crowd, exist_ok=True)
    if not os.path.exists(os.path.join(crowd, "entry99999")):
        for n in range(100_000):
            os.close(os.open(os.path.join(crowd, "entry%05d" % n), os.O_CREAT | os.O_WRONLY, 0o644))
    write(folder, "missing-crowd.txt", "".join('<IMG src="FILE://%s/missing%d.png">' % (crowd, n) for n in range(100)))

    # A link to "." in that folder, followed 1 to 40 times (fewer when the
    # folder lies so deep that the path would pass the 48 parts a path may have).
    dot = os.path.join(crowd, "l")
    if not os.path.lexists(dot):
        os.symlink(".", dot)
    most = min(40, 47 - len(crowd.strip("/").split("/")))
    write(folder, "linked-dots.txt", "".join('<IMG src="FILE://%s/%sx.png">' % (crowd, "l/" * k) for k in range(1, most + 1)))


if __name__ == "__main__":
    main(sys.argv[1])

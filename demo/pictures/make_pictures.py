#!/usr/bin/python3
"""Draws the demonstration window's eight pictures and stores them in its description.

Run from anywhere: /usr/bin/python3 demo/pictures/make_pictures.py (needs python3-pil).
It writes five icon files and three GIF files beside itself, a contact sheet of
every image enlarged to build/pictures-sheet.png (when build/ exists), and
replaces the PictureContainer1 block at the end of demo/MainForm.txt with one
that holds the files' bytes. The build never runs it: its output is committed.

Every drawing is made at a large size from simple shapes, then scaled down.
Icons hold uncompressed Windows bitmaps with an AND mask (24 bits per pixel,
or 8 bits with a 256-colour palette); GIF files hold one 20 x 20 frame with a
256-colour global palette and one transparent colour.
"""
import os
import struct
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
BIG = 384  # drawing size of the icons; every shape below is in 1/100 of it
FACE = (240, 240, 240)  # what half-transparent edges are blended with


# ---- drawing ---------------------------------------------------------------

def canvas(size=BIG):
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def box(x0, y0, x1, y1, size=BIG):
    s = size / 100
    return [round(x0 * s), round(y0 * s), round(x1 * s), round(y1 * s)]


def width(w, size=BIG):
    return max(1, round(w * size / 100))


def draw_cpu():
    image, d = canvas()
    pin, gold = (165, 165, 172), (205, 160, 40)
    for i in range(6):  # pins on all four sides
        p = 22 + i * 11.2
        d.rectangle(box(p, 6, p + 5, 20), fill=pin, outline=(70, 70, 75), width=width(1.2))
        d.rectangle(box(p, 80, p + 5, 94), fill=pin, outline=(70, 70, 75), width=width(1.2))
        d.rectangle(box(6, p, 20, p + 5), fill=pin, outline=(70, 70, 75), width=width(1.2))
        d.rectangle(box(80, p, 94, p + 5), fill=pin, outline=(70, 70, 75), width=width(1.2))
    d.rounded_rectangle(box(16, 16, 84, 84), radius=width(5), fill=(55, 60, 70), outline=(20, 20, 25),
                        width=width(2.5))
    d.rounded_rectangle(box(31, 31, 69, 69), radius=width(3), fill=gold, outline=(120, 90, 20), width=width(2))
    d.rectangle(box(40, 40, 60, 60), fill=(235, 200, 90))
    d.ellipse(box(21, 21, 27, 27), fill=(235, 235, 235))  # pin-one mark
    return image


def draw_printer():
    image, d = canvas()
    d.polygon([tuple(box(28, 6, 72, 6)[:2]), tuple(box(72, 6, 0, 0)[:2]), tuple(box(76, 40, 0, 0)[:2]),
               tuple(box(24, 40, 0, 0)[:2])], fill=(255, 255, 255), outline=(110, 110, 110))
    for y in (14, 20, 26):  # lines printed on the sheet
        d.line(box(34, y, 64, y), fill=(70, 90, 160), width=width(2))
    d.rounded_rectangle(box(6, 36, 94, 76), radius=width(6), fill=(175, 180, 190), outline=(60, 60, 70),
                        width=width(2.5))
    d.rectangle(box(6, 36, 94, 46), fill=(140, 145, 155), outline=(60, 60, 70), width=width(2.5))
    d.ellipse(box(78, 52, 86, 60), fill=(40, 200, 60), outline=(20, 90, 30), width=width(1))
    d.rectangle(box(20, 66, 80, 94), fill=(255, 255, 255), outline=(110, 110, 110), width=width(1.5))
    for y in (74, 80, 86):
        d.line(box(26, y, 72, y), fill=(40, 40, 40), width=width(2))
    d.rectangle(box(14, 62, 86, 68), fill=(80, 85, 95))
    return image


def draw_screen():
    image, d = canvas()
    d.polygon([tuple(box(40, 80, 0, 0)[:2]), tuple(box(60, 80, 0, 0)[:2]), tuple(box(66, 90, 0, 0)[:2]),
               tuple(box(34, 90, 0, 0)[:2])], fill=(150, 150, 155))
    d.rounded_rectangle(box(22, 88, 78, 96), radius=width(2), fill=(110, 110, 115), outline=(60, 60, 60),
                        width=width(1))
    d.rounded_rectangle(box(4, 8, 96, 80), radius=width(5), fill=(200, 200, 205), outline=(70, 70, 75),
                        width=width(2.5))
    d.rectangle(box(11, 15, 89, 72), fill=(0, 128, 128))
    for x0, y0, x1, y1, title in ((16, 20, 60, 52, (0, 0, 160)), (42, 36, 84, 67, (160, 0, 0))):
        d.rectangle(box(x0, y0, x1, y1), fill=(255, 255, 255), outline=(0, 0, 0), width=width(1.5))
        d.rectangle(box(x0, y0, x1, y0 + 8), fill=title)
    return image


def draw_cabinet():
    image, d = canvas()
    d.rectangle(box(18, 4, 82, 96), fill=(150, 155, 165), outline=(60, 60, 70), width=width(2.5))
    for top in (10, 39):  # two closed drawers
        d.rectangle(box(24, top, 76, top + 24), fill=(185, 190, 200), outline=(70, 70, 80), width=width(1.5))
        d.rectangle(box(42, top + 9, 58, top + 14), fill=(90, 90, 95))
    # the open drawer comes forward, folders standing in it
    d.polygon([tuple(box(24, 68, 0, 0)[:2]), tuple(box(76, 68, 0, 0)[:2]), tuple(box(90, 76, 0, 0)[:2]),
               tuple(box(10, 76, 0, 0)[:2])], fill=(110, 110, 120))
    for x, colour in ((18, (240, 200, 80)), (30, (230, 120, 60)), (44, (240, 200, 80)), (58, (120, 170, 230))):
        d.rectangle(box(x, 62, x + 18, 76), fill=colour, outline=(90, 70, 30), width=width(1))
    d.rectangle(box(10, 76, 90, 96), fill=(195, 200, 210), outline=(60, 60, 70), width=width(2))
    d.rectangle(box(40, 83, 60, 88), fill=(90, 90, 95))
    return image


def draw_cd():
    image, d = canvas()
    d.ellipse(box(3, 3, 97, 97), fill=(200, 205, 215), outline=(90, 95, 110), width=width(2))
    sheen = [(250, 140, 140), (250, 230, 120), (150, 230, 150), (130, 190, 250), (200, 150, 240)]
    for i, colour in enumerate(sheen):  # a rainbow wedge of light
        d.pieslice(box(8, 8, 92, 92), 290 + i * 8, 298 + i * 8, fill=colour)
        d.pieslice(box(8, 8, 92, 92), 110 + i * 8, 118 + i * 8, fill=colour)
    d.ellipse(box(34, 34, 66, 66), fill=(230, 232, 238), outline=(120, 125, 140), width=width(1.5))
    d.ellipse(box(43, 43, 57, 57), fill=(0, 0, 0, 0), outline=(90, 95, 110), width=width(1.5))
    return image


def draw_tick(size):
    image, d = canvas(size)
    d.line([tuple(box(16, 52, 0, 0, size)[:2]), tuple(box(40, 78, 0, 0, size)[:2]),
            tuple(box(86, 20, 0, 0, size)[:2])], fill=(0, 150, 0), width=width(18, size), joint="curve")
    return image


def draw_cross(size):
    image, d = canvas(size)
    d.line(box(18, 18, 82, 82, size), fill=(210, 0, 0), width=width(18, size))
    d.line(box(18, 82, 82, 18, size), fill=(210, 0, 0), width=width(18, size))
    return image


def draw_landscape(size):
    image, d = canvas(size)
    d.rectangle(box(2, 2, 98, 98, size), fill=(130, 80, 30))  # the frame
    d.rectangle(box(14, 14, 86, 86, size), fill=(90, 160, 240))  # sky
    d.ellipse(box(56, 20, 76, 40, size), fill=(255, 220, 0))  # sun
    d.ellipse(box(-10, 54, 60, 110, size), fill=(40, 150, 40))  # hills
    d.ellipse(box(36, 60, 120, 120, size), fill=(70, 180, 60))
    d.rectangle(box(0, 86, 100, 100, size), fill=(130, 80, 30))  # the frame over the hills' feet
    d.rectangle(box(86, 0, 100, 100, size), fill=(130, 80, 30))
    d.rectangle(box(0, 0, 14, 100, size), fill=(130, 80, 30))
    return image


# ---- icon files --------------------------------------------------------------

def flatten(image):
    """RGB pixels with partly transparent edges blended onto FACE, and the mask."""
    rgb = Image.new("RGB", image.size, FACE)
    rgb.paste(image, mask=image.getchannel("A"))
    opaque = image.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    black = Image.new("RGB", image.size, (0, 0, 0))
    return Image.composite(rgb, black, opaque), opaque  # transparent pixels black: the XOR leaves the screen


def and_mask(opaque):
    w, h = opaque.size
    row_bytes = (w + 31) // 32 * 4
    out = bytearray()
    for y in reversed(range(h)):
        row = bytearray(row_bytes)
        for x in range(w):
            if not opaque.getpixel((x, y)):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def dib(image, bits):
    rgb, opaque = flatten(image)
    w, h = rgb.size
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bits, 0, 0, 0, 0, 0, 0)
    if bits == 24:
        row_bytes = (w * 3 + 3) // 4 * 4
        pixels = bytearray()
        for y in reversed(range(h)):
            row = bytearray()
            for x in range(w):
                r, g, b = rgb.getpixel((x, y))
                row += bytes((b, g, r))
            pixels += row + bytes(row_bytes - len(row))
        return header + bytes(pixels) + and_mask(opaque)
    # 8 bits: a palette of the image's own colours, 256 entries in all.
    indexed = rgb.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[:768]
    palette += [0] * (768 - len(palette))
    table = b"".join(bytes((palette[i + 2], palette[i + 1], palette[i], 0)) for i in range(0, 768, 3))
    row_bytes = (w + 3) // 4 * 4
    pixels = bytearray()
    for y in reversed(range(h)):
        row = bytes(indexed.getpixel((x, y)) for x in range(w))
        pixels += row + bytes(row_bytes - len(row))
    return header + table + bytes(pixels) + and_mask(opaque)


def ico(drawing, images):
    """An icon file of (size, bits) images, in the order given."""
    entries, blobs = b"", b""
    offset = 6 + 16 * len(images)
    for size, bits in images:
        blob = dib(drawing.resize((size, size), Image.Resampling.LANCZOS), bits)
        colours = 0 if bits >= 8 else 1 << bits
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + blobs


# ---- GIF files -----------------------------------------------------------------

def gif20(draw):
    """A 20 x 20 GIF89a: 256-colour global palette, one frame, one transparent colour."""
    image = draw(160).resize((20, 20), Image.Resampling.LANCZOS)
    rgb, opaque = flatten(image)
    indexed = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[:765]
    palette += [0] * (768 - len(palette))  # index 255 is the transparent colour
    out = Image.new("P", (20, 20), 255)
    out.putpalette(palette)
    out.paste(indexed, mask=opaque)
    path = os.path.join(HERE, "tmp.gif")
    out.save(path, "GIF", transparency=255, optimize=False, version="GIF89a")
    with open(path, "rb") as f:
        data = f.read()
    os.remove(path)
    assert data[:6] == b"GIF89a" and data[10] & 0x87 == 0x87, "want a 256-colour global palette"
    assert data.count(b"\x21\xF9\x04") == 1 and data.count(b"\x2C\x00\x00\x00\x00\x14\x00\x14\x00") == 1
    return data


# ---- the files, the contact sheet and the description ------------------------------

ICONS = [  # name, drawing, (size, bits) in the file's order
    ("CPU", draw_cpu, [(16, 8), (32, 8), (48, 8), (16, 24), (32, 24), (48, 24)]),
    ("PRINTER", draw_printer, [(16, 24), (32, 24), (48, 24)]),
    ("SCREEN", draw_screen, [(16, 8), (32, 24), (48, 24)]),
    ("NETWORK", draw_cabinet, [(16, 8), (32, 8), (48, 8), (48, 24)]),
    ("CD", draw_cd, [(16, 8), (32, 8), (16, 24), (32, 24), (48, 24)]),
]
GIFS = [("CONN", draw_tick), ("DISCONN", draw_cross), ("IMAGE", draw_landscape)]
STORED_ORDER = ["CPU", "PRINTER", "SCREEN", "NETWORK", "CD", "CONN", "DISCONN", "IMAGE"]


def file_name(name):
    return name.lower() + (".gif" if name in dict(GIFS) else ".ico")


def container_block(files):
    lines = ["  object PictureContainer1: TPictureContainer", "    Items = <"]
    for i, name in enumerate(STORED_ORDER):
        hexed = files[name].hex().upper()
        lines += ["      item", "        Picture.Stretch = False", "        Picture.Frame = 1",
                  "        Picture.Data = {"]
        chunks = [hexed[j:j + 64] for j in range(0, len(hexed), 64)]
        lines += ["          " + c for c in chunks[:-1]] + ["          " + chunks[-1] + "}"]
        lines += ["        Name = '%s'" % name, "        Tag = 0", "      end" + (">" if i == 7 else "")]
    return lines + ["  end"]


def store_in_description(files):
    """Replaces (or appends, before the form's last line) the container's object block."""
    path = os.path.join(ROOT, "demo", "MainForm.txt")
    with open(path, encoding="latin-1") as f:
        lines = f.read().split("\n")
    start = lines.index("  object PictureContainer1: TPictureContainer") \
        if "  object PictureContainer1: TPictureContainer" in lines else None
    if start is None:
        last = max(i for i, line in enumerate(lines) if line == "end")
        lines[last:last] = container_block(files)
    else:
        end = lines.index("  end", start)
        lines[start:end + 1] = container_block(files)
    with open(path, "w", encoding="latin-1", newline="\n") as f:
        f.write("\n".join(lines))


def contact_sheet(files):
    """Every image of every file, 8 times enlarged, on the window's face colour."""
    from io import BytesIO
    rows = []
    for name in STORED_ORDER:
        data = files[name]
        if data[:3] == b"GIF":
            rows.append([Image.open(BytesIO(data)).convert("RGBA")])
        else:
            count = struct.unpack_from("<H", data, 4)[0]
            row = []
            for i in range(count):  # each entry as a one-image icon file of its own
                entry = data[6 + 16 * i:22 + 16 * i]
                size, off = struct.unpack_from("<I", entry, 8)[0], struct.unpack_from("<I", entry, 12)[0]
                one = struct.pack("<HHH", 0, 1, 1) + entry[:12] + struct.pack("<I", 22) + data[off:off + size]
                row.append(Image.open(BytesIO(one)).convert("RGBA"))
            rows.append(row)
    scale, gap = 4, 8
    w = max(sum(img.width * scale + gap for img in row) for row in rows) + gap
    h = sum(max(img.height for img in row) * scale + gap for row in rows) + gap
    sheet = Image.new("RGB", (w, h), FACE)
    y = gap
    for row in rows:
        x = gap
        for img in row:
            big = img.resize((img.width * scale, img.height * scale), Image.Resampling.NEAREST)
            sheet.paste(big, (x, y), big)
            x += big.width + gap
        y += max(img.height for img in row) * scale + gap
    return sheet


def main():
    files = {}
    for name, draw, images in ICONS:
        files[name] = ico(draw(), images)
    for name, draw in GIFS:
        files[name] = gif20(draw)
    for name, data in files.items():
        with open(os.path.join(HERE, file_name(name)), "wb") as f:
            f.write(data)
        print("%-8s %-12s %6d bytes" % (name, file_name(name), len(data)))
    store_in_description(files)
    if os.path.isdir(os.path.join(ROOT, "build")):
        contact_sheet(files).save(os.path.join(ROOT, "build", "pictures-sheet.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())

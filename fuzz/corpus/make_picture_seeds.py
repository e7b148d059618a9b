#!/usr/bin/env python3
"""Writes the hostile seeds of picture_bytes: tiny files that declare huge
sizes, endless or truncated GIF blocks and many frames. Run from this folder."""
import struct
import zlib

def gif(w, h, body):
    return b"GIF89a" + struct.pack("<HH", w, h) + b"\x80\x00\x00" + b"\x00\x00\x00\xff\xff\xff" + body + b"\x3b"

def frame(left=0, top=0, w=1, h=1):
    # control extension, image descriptor, one pixel of LZW (clear, 0, end)
    return (b"\x21\xf9\x04\x00\x01\x00\x00\x00\x2c" + struct.pack("<HHHH", left, top, w, h)
            + b"\x00\x02\x02\x44\x01\x00")

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

seeds = {
    "gif-huge-screen.gif": gif(65535, 65535, frame(0, 0, 65535, 65535)),
    "gif-endless-subblocks.gif": gif(4, 4, frame(0, 0, 4, 4)[:-4] + (b"\xff" + b"\x55" * 255) * 200),
    "gif-2000-frames.gif": gif(4, 4, b"".join(frame(i % 4, i % 3) for i in range(2000))),
    "gif-truncated.gif": gif(4, 4, frame() + frame(1, 1, 2, 2))[:40],
    "png-huge-ihdr.png": b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0))
        + png_chunk(b"IDAT", zlib.compress(b"\x00" * 64)) + png_chunk(b"IEND", b""),
    "bmp-huge.bmp": b"BM" + struct.pack("<IHHI", 1000, 0, 0, 54)
        + struct.pack("<IiiHHIIiiII", 40, 30000, 30000, 1, 24, 0, 0, 2835, 2835, 0, 0) + b"\x00" * 16,
    "ico-entry-past-end.ico": struct.pack("<HHH", 0, 1, 1)
        + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 32, 4096, 100000),
}
for name, data in seeds.items():
    with open("picture_bytes/" + name, "wb") as f:
        f.write(data)

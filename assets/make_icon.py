#!/usr/bin/env python3
"""Writes the game's icon: assets/icon/velloran.png for the desktop's icon
theme and assets/icon/velloran.bmp for the window (SDL reads BMP on its own).
A closed door with a lit keyhole on a night-blue tile.

Run from anywhere: python3 assets/make_icon.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 128

BACKGROUND = (22, 34, 72)
FRAME = (92, 58, 30)
DOOR = (150, 96, 50)
PANEL = (126, 80, 40)
KEYHOLE = (255, 214, 90)


def inside_rect(x, y, left, top, right, bottom):
    return left <= x < right and top <= y < bottom


def colour_at(x, y):
    # The keyhole: a round head over a tapering foot.
    dx, dy = x - 84, y - 70
    if dx * dx + dy * dy <= 36 or (70 <= y < 84 and abs(dx) <= 2 + (y - 70) // 5):
        return KEYHOLE
    if inside_rect(x, y, 40, 26, 88, 112):
        for top, bottom in ((34, 62), (76, 104)):
            if inside_rect(x, y, 48, top, 74, bottom):
                return PANEL
        return DOOR
    if inside_rect(x, y, 32, 18, 96, 112):
        return FRAME
    return BACKGROUND


def rows():
    return [[colour_at(x, y) for x in range(SIZE)] for y in range(SIZE)]


def write_png(path, pixels):
    raw = b"".join(b"\0" + bytes(c for rgb in row for c in rgb) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_bmp(path, pixels):
    # 24 bits, bottom row first, blue-green-red; 128 * 3 needs no row padding.
    image = b"".join(bytes(c for r, g, b in row for c in (b, g, r)) for row in reversed(pixels))
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(image), 0, 0, 14 + len(info))
    with open(path, "wb") as out:
        out.write(header + info + image)


def main():
    pixels = rows()
    folder = os.path.join(HERE, "icon")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "velloran.png"), pixels)
    write_bmp(os.path.join(folder, "velloran.bmp"), pixels)


if __name__ == "__main__":
    main()

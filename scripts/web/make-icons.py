#!/usr/bin/env python3
"""Draws the installed game's icons into a folder: icon-192.png, icon-512.png and
icon-512-maskable.png (the picture kept inside the middle 80 %, for launchers that cut it
round). A factory with a smokestack and its smoke on the game's evening sky.
    scripts/web/make-icons.py OUTPUT_DIR"""
import math
import struct
import sys
import zlib
from pathlib import Path

SKY_TOP, SKY_BOTTOM = (39, 49, 61), (86, 112, 138)
BRICK, BRICK_DARK, WINDOW, SMOKE, GROUND = (176, 84, 58), (128, 58, 42), (255, 214, 110), (226, 231, 236), (52, 62, 74)


def inside_factory(x, y):
    """The picture in a unit square (y down): the colour at (x, y), or None for the sky."""
    if y > 0.86:
        return GROUND
    # Smoke: three puffs drifting up and away from the stack.
    for cx, cy, r in ((0.70, 0.21, 0.065), (0.79, 0.13, 0.05), (0.87, 0.07, 0.036)):
        if (x - cx) ** 2 + (y - cy) ** 2 < r * r:
            return SMOKE
    # The stack, with a dark band at its top.
    if 0.64 <= x <= 0.74 and 0.28 <= y <= 0.86:
        return BRICK_DARK if y < 0.33 else BRICK
    # The hall with a saw-tooth roof.
    if 0.18 <= x <= 0.64 and y <= 0.86:
        tooth = ((x - 0.18) / 0.46 * 3) % 1.0
        if y >= 0.50 - 0.12 * (1 - tooth):
            # Two rows of lit windows.
            for row in (0.60, 0.72):
                for col in (0.24, 0.36, 0.48):
                    if col <= x <= col + 0.08 and row <= y <= row + 0.07:
                        return WINDOW
            return BRICK
    return None


def pixel(u, v, margin):
    """Colour at (u, v) of the whole icon, the picture shrunk by `margin` on every side."""
    scale = 1 - 2 * margin
    colour = inside_factory((u - margin) / scale, (v - margin) / scale)
    if colour is None:
        t = v
        colour = tuple(round(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_BOTTOM))
    return colour


def draw(size, margin, samples=2):
    rows = bytearray()
    for py in range(size):
        rows.append(0)
        for px in range(size):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = pixel((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size, margin)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            n = samples * samples
            rows += bytes((acc[0] // n, acc[1] // n, acc[2] // n))
    return bytes(rows)


def png(size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, size, margin in (("icon-192.png", 192, 0.04), ("icon-512.png", 512, 0.04),
                               ("icon-512-maskable.png", 512, 0.14)):
        (out / name).write_bytes(png(size, draw(size, margin)))


if __name__ == "__main__":
    main()

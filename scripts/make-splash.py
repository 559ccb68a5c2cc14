#!/usr/bin/env python3
"""Draws the splash picture, a bar window on a blue ground under the product's name, and writes it
as a 16-colour bitmap (241 x 215). Run from the repository root:
    python3 scripts/make-splash.py
"""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "bitmaps", "splash.bmp")
W, H = 241, 215

# The standard 16 colours, so the picture looks the same on a 16-colour display.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER, GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(16)

# A 5 x 7 pixel font for the few texts of the picture.
FONT = {
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "v": ["00000", "00000", "10001", "10001", "10001", "01010", "00100"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "c": ["00000", "00000", "01110", "10000", "10000", "10001", "01110"],
    "h": ["10000", "10000", "10110", "11001", "10001", "10001", "10001"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "t": ["01000", "01000", "11100", "01000", "01000", "01001", "00110"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "g": ["00000", "01111", "10001", "10001", "01111", "00001", "01110"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    " ": ["00000"] * 7,
}

px = [[NAVY] * W for _ in range(H)]


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        px[y][x] = c


def rect(x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(x, y, c)


def bevel(x0, y0, x1, y1, fill, raised=True):
    rect(x0, y0, x1, y1, fill)
    light, dark = (WHITE, GREY) if raised else (GREY, WHITE)
    for x in range(x0, x1 + 1):
        put(x, y0, light)
        put(x, y1, dark)
    for y in range(y0, y1 + 1):
        put(x0, y, light)
        put(x1, y, dark)


def text(s, x, y, c, scale=1, shadow=None):
    if shadow is not None:
        text(s, x + scale, y + scale, shadow, scale)
    for ch in s:
        rows = FONT[ch]
        for r, row in enumerate(rows):
            for k, bit in enumerate(row):
                if bit == "1":
                    rect(x + k * scale, y + r * scale, x + k * scale + scale - 1, y + r * scale + scale - 1, c)
        x += 6 * scale


def text_width(s, scale):
    return len(s) * 6 * scale - scale


def centred(s, y, c, scale=1, shadow=None):
    text(s, (W - text_width(s, scale)) // 2, y, c, scale, shadow)


# Ground: navy to blue, ordered dither so 16 colours make a smooth fall.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
for y in range(H):
    level = y * 16 // H
    for x in range(W):
        px[y][x] = BLUE if BAYER[y % 4][x % 4] < level else NAVY

centred("KovDOK", 14, WHITE, 4, shadow=BLACK)
centred("Launcher Bar", 52, AQUA, 2, shadow=BLACK)

# The bar: frame, half-height caption with its box, two folder tabs and two rows of buttons.
bx0, by0, bx1, by1 = 38, 90, 202, 172
rect(bx0 + 3, by0 + 3, bx1 + 3, by1 + 3, BLACK)  # shadow
bevel(bx0, by0, bx1, by1, SILVER)
rect(bx0 + 2, by0 + 2, bx1 - 2, by0 + 8, NAVY)
bevel(bx0 + 3, by0 + 3, bx0 + 8, by0 + 7, SILVER)
tx1 = bx0 + 3
for i, label in enumerate(["Main", "1", "2"]):
    tx0 = tx1 + 1
    tx1 = tx0 + (36 if label == "Main" else 16)
    front = i == 0
    ty0 = by0 + 11 if front else by0 + 13
    rect(tx0, ty0, tx1, by0 + 22, SILVER)
    for x in range(tx0 + 1, tx1):
        put(x, ty0, WHITE)
    for y in range(ty0 + 1, by0 + 22):
        put(tx0, y, WHITE)
        put(tx1, y, GREY)
    text(label, tx0 + 5, ty0 + (3 if front else 1), BLACK if front else NAVY)
for x in range(bx0 + 2, bx1 - 1):
    if not (bx0 + 5 <= x <= bx0 + 39):
        put(x, by0 + 22, WHITE)

cell = 24
gx0, gy0 = bx0 + 8, by0 + 28


def button(col, row):
    x0, y0 = gx0 + col * (cell + 2), gy0 + row * (cell + 2)
    bevel(x0, y0, x0 + cell - 1, y0 + cell - 1, SILVER)
    return x0 + 4, y0 + 4  # the picture's corner, 16 x 16


def clock(x, y):
    for yy in range(16):
        for xx in range(16):
            if (xx - 7.5) ** 2 + (yy - 7.5) ** 2 <= 56:
                put(x + xx, y + yy, WHITE)
            elif (xx - 7.5) ** 2 + (yy - 7.5) ** 2 <= 72:
                put(x + xx, y + yy, BLACK)
    rect(x + 7, y + 3, x + 8, y + 8, BLACK)
    rect(x + 8, y + 7, x + 12, y + 8, RED)


def gauge(x, y):
    rect(x, y, x + 15, y + 15, GREY)
    rect(x + 1, y + 1, x + 14, y + 6, RED)
    rect(x + 1, y + 9, x + 9, y + 14, BLUE)
    rect(x + 10, y + 9, x + 14, y + 14, RED)


def note(x, y):
    rect(x + 1, y, x + 14, y + 15, YELLOW)
    for yy in (4, 7, 10):
        rect(x + 3, y + yy, x + 12, y + yy, GREY)
    rect(x + 1, y, x + 14, y + 1, OLIVE)


def run(x, y):
    rect(x, y + 2, x + 15, y + 13, WHITE)
    rect(x, y + 2, x + 15, y + 4, NAVY)
    rect(x + 2, y + 7, x + 8, y + 9, BLACK)
    rect(x + 10, y + 7, x + 11, y + 11, RED)


def folder(x, y):
    rect(x, y + 3, x + 6, y + 5, OLIVE)
    rect(x, y + 5, x + 15, y + 14, YELLOW)
    for xx in range(x, x + 16):
        put(xx, y + 14, OLIVE)


def drive(x, y):
    rect(x, y + 4, x + 15, y + 12, SILVER)
    rect(x, y + 4, x + 15, y + 5, WHITE)
    rect(x + 2, y + 8, x + 9, y + 10, BLUE)
    rect(x + 10, y + 8, x + 13, y + 10, RED)
    put(x + 13, y + 6, LIME)


def program(x, y):
    rect(x, y + 1, x + 15, y + 14, WHITE)
    rect(x, y + 1, x + 15, y + 3, NAVY)
    rect(x + 2, y + 6, x + 6, y + 10, TEAL)
    rect(x + 8, y + 6, x + 13, y + 7, GREY)
    rect(x + 8, y + 9, x + 13, y + 10, GREY)


def exit_door(x, y):
    rect(x + 3, y, x + 12, y + 15, MAROON)
    rect(x + 5, y + 2, x + 10, y + 15, BLACK)
    put(x + 9, y + 9, YELLOW)


pictures = [clock, gauge, note, run, folder, drive, program, exit_door, program, folder, run, note]
for i, draw in enumerate(pictures):
    col, row = i % 6, i // 6
    draw(*button(col, row))

centred("Starting...", 190, WHITE, 1)


def write_bmp(path):
    stride = ((W + 1) // 2 + 3) & ~3
    rows = []
    for y in range(H - 1, -1, -1):
        line = bytearray()
        for x in range(0, W, 2):
            hi = px[y][x]
            lo = px[y][x + 1] if x + 1 < W else 0
            line.append((hi << 4) | lo)
        line += b"\0" * (stride - len(line))
        rows.append(bytes(line))
    data = b"".join(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 4, 0, len(data), 2835, 2835, 16, 16)
    offset = 14 + len(info) + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(head + info + palette + data)


write_bmp(OUT)

#!/usr/bin/env python3
"""Draws the program's icons and writes them as .ico files (32x32 and 16x16, 8 bits a pixel
with a transparency mask, which every Windows from NT 4 on shows). Run from the repository root:
    python3 scripts/make-icons.py
"""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "icons")
N = 32

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (192, 192, 192)
DARK = (96, 96, 96)
NAVY = (0, 0, 128)
BLUE = (40, 90, 200)
SKY = (120, 170, 240)
RED = (200, 30, 30)
GREEN = (30, 150, 60)
YELLOW = (250, 230, 90)
ORANGE = (240, 150, 40)
TAN = (230, 190, 90)
BROWN = (170, 120, 40)


class Canvas:
    def __init__(self):
        self.px = [[None] * N for _ in range(N)]

    def put(self, x, y, c):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def box(self, x0, y0, x1, y1, fill, edge=BLACK):
        self.rect(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, edge)

    def bevel(self, x0, y0, x1, y1, fill):
        self.rect(x0, y0, x1, y1, fill)
        for x in range(x0, x1 + 1):
            self.put(x, y0, WHITE)
            self.put(x, y1, DARK)
        for y in range(y0, y1 + 1):
            self.put(x0, y, WHITE)
            self.put(x1, y, DARK)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.put(x + dx, y + dy, c)

    def disc(self, cx, cy, r, c):
        for y in range(N):
            for x in range(N):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def ring(self, cx, cy, r, c, width=2, gap=None):
        for y in range(N):
            for x in range(N):
                d = math.hypot(x - cx, y - cy)
                if r - width < d <= r:
                    if gap and gap(x, y):
                        continue
                    self.put(x, y, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if ya == yb:
                    continue
                if min(ya, yb) <= y + 0.5 < max(ya, yb):
                    xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(math.ceil(a - 0.5), math.floor(b - 0.5) + 1):
                    self.put(x, y, c)


def program():
    c = Canvas()
    # A launcher bar: a raised strip with a folder tab and three buttons.
    c.box(4, 5, 14, 10, TAN)
    c.box(1, 9, 30, 27, GREY)
    c.bevel(2, 10, 29, 26, GREY)
    for i, col in enumerate((RED, GREEN, BLUE)):
        x = 4 + i * 9
        c.bevel(x, 13, x + 7, 23, GREY)
        c.rect(x + 2, 15, x + 5, 20, col)
    c.rect(5, 6, 13, 8, YELLOW)
    return c


def default_item():
    c = Canvas()
    # A plain program window.
    c.box(2, 4, 29, 27, WHITE)
    c.rect(3, 5, 28, 9, NAVY)
    c.rect(25, 6, 27, 8, GREY)
    for y in (13, 17, 21):
        c.line(6, y, 24, y, SKY)
    return c


def run_tool():
    c = Canvas()
    # A run box: a command line with a prompt and an arrow.
    c.box(2, 6, 29, 25, WHITE)
    c.rect(3, 7, 28, 10, NAVY)
    c.box(5, 15, 26, 21, WHITE, DARK)
    c.line(7, 17, 9, 18, BLACK)
    c.line(7, 19, 9, 18, BLACK)
    c.poly([(14, 16), (20, 16), (20, 14), (25, 18), (20, 22), (20, 20), (14, 20)], GREEN)
    return c


def note_tool():
    c = Canvas()
    # A pad of sticky notes.
    c.box(8, 3, 29, 24, YELLOW, BROWN)
    c.box(3, 8, 24, 29, YELLOW, BROWN)
    c.rect(4, 9, 23, 12, ORANGE)
    for y in (16, 20, 24):
        c.line(6, y, 21, y, BROWN)
    return c


def note_window():
    c = Canvas()
    # One note with a folded corner.
    c.poly([(4, 3), (27, 3), (27, 22), (21, 28), (4, 28)], YELLOW)
    c.frame(4, 3, 27, 28, BROWN)
    c.poly([(21, 28), (21, 22), (27, 22)], TAN)
    for x in range(22, 28):
        c.put(x, 28, None)
        c.put(27, 28 - (x - 21), None)
    c.line(21, 28, 27, 22, BROWN)
    for y in (9, 13, 17):
        c.line(7, y, 24, y, BROWN)
    return c


def exit_tool():
    c = Canvas()
    # A power symbol.
    c.disc(16, 17, 13, RED)
    c.ring(16, 17, 9, WHITE, 3, gap=lambda x, y: y < 12 and abs(x - 16) < 5)
    c.rect(15, 4, 17, 16, WHITE)
    c.ring(16, 17, 13, (120, 0, 0), 1)
    return c


def group_tool():
    c = Canvas()
    # A folder.
    c.box(2, 6, 13, 11, TAN, BROWN)
    c.box(2, 9, 29, 27, TAN, BROWN)
    c.rect(3, 10, 28, 12, YELLOW)
    c.line(3, 27, 29, 27, BROWN)
    return c


def print_tool():
    c = Canvas()
    # A printer with a sheet coming out.
    c.box(9, 3, 23, 13, WHITE)
    c.box(3, 12, 28, 23, GREY)
    c.bevel(4, 13, 27, 22, GREY)
    c.rect(23, 15, 25, 16, GREEN)
    c.box(8, 20, 24, 29, WHITE)
    for y in (23, 26):
        c.line(10, y, 21, y, DARK)
    return c


def config_tool():
    c = Canvas()
    # A cog.
    for a in range(8):
        ang = a * math.pi / 4
        cx, cy = 16 + 11 * math.cos(ang), 16 + 11 * math.sin(ang)
        c.disc(round(cx), round(cy), 3, DARK)
    c.disc(16, 16, 10, DARK)
    c.disc(16, 16, 8, GREY)
    c.disc(16, 16, 4, WHITE)
    c.ring(16, 16, 4, BLACK, 1)
    return c


def tools_icon():
    c = Canvas()
    # A small window with gauges: the bar's monitor tools.
    c.box(2, 4, 29, 27, GREY)
    c.bevel(3, 5, 28, 26, GREY)
    c.rect(6, 9, 9, 23, BLUE)
    c.rect(6, 9, 9, 14, RED)
    c.rect(13, 9, 16, 23, BLUE)
    c.rect(13, 9, 16, 19, RED)
    c.rect(20, 9, 23, 23, BLUE)
    c.rect(20, 9, 23, 11, RED)
    return c


def downscale(c):
    small = [[None] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            cells = [c.px[2 * y + dy][2 * x + dx] for dy in (0, 1) for dx in (0, 1)]
            solid = [p for p in cells if p is not None]
            if len(solid) >= 2:
                small[y][x] = tuple(sum(p[i] for p in solid) // len(solid) for i in range(3))
    return small


def quantize(col):
    return tuple(min(255, (v + 8) // 17 * 17) for v in col)


def image_bytes(px, size):
    colours = sorted({quantize(p) for row in px for p in row if p is not None})
    if len(colours) > 255:
        raise SystemExit("too many colours")
    palette = [(0, 0, 0)] + colours
    index = {col: i for i, col in enumerate(palette)}
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in palette)
    pal += b"\0\0\0\0" * (256 - len(palette))
    xor = b""
    for y in reversed(range(size)):
        xor += bytes(0 if px[y][x] is None else index[quantize(px[y][x])] for x in range(size))
    stride = ((size + 31) // 32) * 4
    andm = b""
    for y in reversed(range(size)):
        bits = 0
        row = bytearray(stride)
        for x in range(size):
            if px[y][x] is None:
                row[x // 8] |= 0x80 >> (x % 8)
        andm += bytes(row)
    return header + pal + xor + andm


def write_ico(name, c):
    images = [(32, image_bytes(c.px, 32)), (16, image_bytes(downscale(c), 16))]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    with open(os.path.join(OUT, name + ".ico"), "wb") as f:
        f.write(out)


ICONS = {
    "program": program, "default": default_item, "run": run_tool, "note": note_tool,
    "notewindow": note_window, "exit": exit_tool, "group": group_tool, "print": print_tool,
    "config": config_tool, "tools": tools_icon,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        write_ico(name, draw())

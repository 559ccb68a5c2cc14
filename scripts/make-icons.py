#!/usr/bin/env python3
"""Draws the program's icons and writes them as .ico files: 16, 24, 32, 48 and 256 pixels, 32 bits
a pixel with alpha (the 256-pixel image PNG-compressed, as Windows Vista and later read it). Each icon
is drawn once on a grid of 32 units; the 32-pixel image is that grid pixel for pixel and the 16-pixel
one its 2:1 reduction, as they always were; the other sizes are drawn from the same shapes, smoothed.
Run from the repository root:
    python3 scripts/make-icons.py
"""
import math
import os
import struct
import zlib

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
    """Shapes on the 32-unit grid, in drawing order; the later shape wins. Unit square (x, y) is the
    pixel (x, y) of the 32-pixel image."""

    def __init__(self):
        self.ops = []  # (covers(u, v, stroke), colour or None for a hole)

    @property
    def px(self):
        """The 32-pixel image: each pixel takes the shape under its centre."""
        return [[self.colour_at(x + 0.5, y + 0.5, 1.0, True) for x in range(N)] for y in range(N)]

    def colour_at(self, u, v, stroke, exact):
        for covers, c in reversed(self.ops):
            if covers(u, v, stroke, exact):
                return c
        return None

    def add(self, covers, c):
        self.ops.append((covers, c))

    def put(self, x, y, c):
        self.add(lambda u, v, s, e: x <= u < x + 1 and y <= v < y + 1, c)

    def rect(self, x0, y0, x1, y1, c):
        self.add(lambda u, v, s, e: x0 <= u < x1 + 1 and y0 <= v < y1 + 1, c)

    # Outlines are one unit wide at 32 pixels and below; above, they stay thinner than a unit.
    def band(self, x0, y0, x1, y1, side, c):
        def covers(u, v, s, e):
            if not (x0 <= u < x1 + 1 and y0 <= v < y1 + 1):
                return False
            return {"top": v < y0 + s, "bottom": v >= y1 + 1 - s,
                    "left": u < x0 + s, "right": u >= x1 + 1 - s}[side]
        self.add(covers, c)

    def frame(self, x0, y0, x1, y1, c):
        for side in ("top", "bottom", "left", "right"):
            self.band(x0, y0, x1, y1, side, c)

    def box(self, x0, y0, x1, y1, fill, edge=BLACK):
        self.rect(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, edge)

    def bevel(self, x0, y0, x1, y1, fill):
        self.rect(x0, y0, x1, y1, fill)
        self.band(x0, y0, x1, y1, "top", WHITE)
        self.band(x0, y0, x1, y1, "bottom", DARK)
        self.band(x0, y0, x1, y1, "left", WHITE)
        self.band(x0, y0, x1, y1, "right", DARK)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        cells = set()
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    cells.add((x + dx, y + dy))
        ax, ay = x0 + width / 2, y0 + width / 2
        bx, by = x1 + width / 2, y1 + width / 2
        length2 = (bx - ax) ** 2 + (by - ay) ** 2 or 1e-9

        def covers(u, v, s, e):
            if e:
                return (math.floor(u), math.floor(v)) in cells
            t = max(0.0, min(1.0, ((u - ax) * (bx - ax) + (v - ay) * (by - ay)) / length2))
            return math.hypot(u - ax - t * (bx - ax), v - ay - t * (by - ay)) <= width * s / 2
        self.add(covers, c)

    def disc(self, cx, cy, r, c):
        self.add(lambda u, v, s, e: (u - 0.5 - cx) ** 2 + (v - 0.5 - cy) ** 2 <= r * r, c)

    def ring(self, cx, cy, r, c, width=2, gap=None):
        def covers(u, v, s, e):
            w = width if width > 1 else s
            d = math.hypot(u - 0.5 - cx, v - 0.5 - cy)
            return r - w < d <= r and not (gap and gap(u - 0.5, v - 0.5))
        self.add(covers, c)

    def poly(self, pts, c):
        def covers(u, v, s, e):
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if ya == yb:
                    continue
                if min(ya, yb) <= v < max(ya, yb):
                    xs.append(xa + (v - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            return any(a <= u <= b for a, b in zip(xs[::2], xs[1::2]))
        self.add(covers, c)

    def render(self, size, samples):
        """The image at `size` pixels, `samples` x `samples` points a pixel: rows of (r, g, b, a)."""
        unit = N / size
        stroke = 1.0 if size <= N else max(unit, 0.5)
        rows = []
        for y in range(size):
            row = []
            for x in range(size):
                total = [0, 0, 0]
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        u = (x + (sx + 0.5) / samples) * unit
                        v = (y + (sy + 0.5) / samples) * unit
                        c = self.colour_at(u, v, stroke, False)
                        if c is not None:
                            hits += 1
                            for i in range(3):
                                total[i] += c[i]
                if hits == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(t // hits for t in total) + (255 * hits // (samples * samples),))
            rows.append(row)
        return rows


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


def downscale(px):
    small = [[None] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            cells = [px[2 * y + dy][2 * x + dx] for dy in (0, 1) for dx in (0, 1)]
            solid = [p for p in cells if p is not None]
            if len(solid) >= 2:
                small[y][x] = tuple(sum(p[i] for p in solid) // len(solid) for i in range(3))
    return small


def opaque(px):
    """Rows of colours or None as rows of (r, g, b, a)."""
    return [[(0, 0, 0, 0) if p is None else tuple(p) + (255,) for p in row] for row in px]


def bmp_image(rows):
    """A 32-bit image with alpha and the transparency mask older code paths use."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    xor = b"".join(bytes(v for (r, g, b, a) in rows[y] for v in (b, g, r, a)) for y in reversed(range(size)))
    stride = ((size + 31) // 32) * 4
    andm = b""
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if rows[y][x][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        andm += bytes(row)
    return header + xor + andm


def png_image(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# Sizes drawn from the shapes, and their sample points a pixel (per side).
SMOOTH = {24: 4, 48: 4, 256: 2}
LARGE = ("program", "group")  # the icons Explorer shows large: the program's and the groups'


def write_ico(name, c):
    grid = c.px
    images = {32: bmp_image(opaque(grid)), 16: bmp_image(opaque(downscale(grid)))}
    for size, samples in SMOOTH.items():
        if size > 48 and name not in LARGE:
            continue
        rows = c.render(size, samples)
        images[size] = png_image(rows) if size == 256 else bmp_image(rows)
    order = sorted(images, reverse=True)
    out = struct.pack("<HHH", 0, 1, len(order))
    offset = 6 + 16 * len(order)
    for size in order:
        data = images[size]
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for size in order:
        out += images[size]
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

#!/usr/bin/env python3
"""Draws the cursors of the button move drag and writes them as monochrome 32x32 .cur files.
Run from the repository root:
    python3 scripts/make-cursors.py
"""
import math
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "cursors")
N = 32
CLEAR, BLACK, WHITE = 0, 1, 2


class Canvas:
    def __init__(self):
        self.px = [[CLEAR] * N for _ in range(N)]

    def put(self, x, y, c):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = c

    def outlined(self, inside):
        """Fills every pixel for which inside(x, y) holds white, with a black edge around it."""
        mask = [[inside(x, y) for x in range(N)] for y in range(N)]
        for y in range(N):
            for x in range(N):
                if not mask[y][x]:
                    continue
                edge = any(not (0 <= x + dx < N and 0 <= y + dy < N and mask[y + dy][x + dx])
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                self.put(x, y, BLACK if edge else WHITE)


def arrow(x, y):
    # The usual pointer: a wedge 16 rows tall, then a short tail.
    if y < 16:
        return 0 <= x <= y * 0.62
    if y < 22:
        return 4 + (y - 16) * 0.5 <= x <= 7 + (y - 16) * 0.5
    return False


def drop_allowed():
    c = Canvas()
    c.outlined(lambda x, y: arrow(x, y) or (14 <= x <= 27 and 18 <= y <= 29))
    # A button under the pointer: its bevel in black lines inside the white box.
    for x in range(16, 26):
        c.put(x, 27, BLACK)
    for y in range(20, 28):
        c.put(25, y, BLACK)
    return c, (0, 0)


def no_drop():
    c = Canvas()
    cx, cy, r = 15.5, 15.5, 13

    def ring(x, y):
        d = math.hypot(x - cx, y - cy)
        return r - 4 <= d <= r

    def bar(x, y):
        # The slash from top left to bottom right, four pixels wide.
        return abs((x - cx) - (y - cy)) <= 2.5 and math.hypot(x - cx, y - cy) <= r - 1

    c.outlined(lambda x, y: ring(x, y) or bar(x, y))
    return c, (16, 16)


def rows(canvas, bit_of):
    data = b""
    for y in range(N - 1, -1, -1):  # bottom-up
        bits = 0
        for x in range(N):
            bits = (bits << 1) | bit_of(canvas.px[y][x])
        data += struct.pack(">I", bits)
    return data


def write_cur(path, canvas, hotspot):
    xor = rows(canvas, lambda c: 1 if c == WHITE else 0)
    and_ = rows(canvas, lambda c: 1 if c == CLEAR else 0)
    header = struct.pack("<IiiHHIIiiII", 40, N, N * 2, 1, 1, 0, len(xor) + len(and_), 0, 0, 2, 0)
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = header + palette + xor + and_
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", N, N, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in (("drop.cur", drop_allowed), ("nodrop.cur", no_drop)):
        canvas, hotspot = draw()
        write_cur(os.path.join(OUT, name), canvas, hotspot)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws Pelmira's two icons and writes them beside this script.

mainicon.ico      the program icon: a yellow-to-orange crescent, horns up and to the left,
                  crossed by a thin dark line from the upper-left to the lower-right corner
window_icon.ico   the main window's icon: a light-grey crescent, hollow side to the left,
                  with a face along its inner edge
window_icon.png   the main window's icon again, as the program itself reads it
pelmira-NN.png    the program icon for the desktop's icon theme, drawn again at NN pixels;
                  the program reads pelmira-32.png as its own icon

Both .ico files hold one 32 x 32 image at 8 bits per pixel with a 256-entry palette and a
1-bit transparency mask, for the Windows build; the 32-pixel PNGs hold the same pixels. The
drawing is geometry in a 32-unit square, so every size is drawn anew rather than scaled up. --output DIR writes them elsewhere; --preview DIR also writes
enlarged PNGs on a checkerboard for a look.
Standard library only.
"""

import math
import pathlib
import struct
import sys
import zlib

DESIGN = 32.0
HERE = pathlib.Path(__file__).resolve().parent

BLACK = (0, 0, 0)
LINE_COLOR = (72, 36, 8)
YELLOW = (255, 240, 64)
ORANGE = (240, 120, 0)
LIGHT_GREY = (224, 224, 224)
SHADE_GREY = (176, 176, 176)
GRADIENT_STEPS = 8


def inside_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def distance_to_segment(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def bezier_points(p0, p1, p2, count=64):
    def at(t):
        u = 1 - t
        return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])
    return [at(i / count) for i in range(count + 1)]


def distance_to_polyline(x, y, points):
    return min(distance_to_segment(x, y, a, b) for a, b in zip(points, points[1:]))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def stepped(t):
    """A gradient position cut to a few steps, so the palette stays small and the bands even."""
    t = max(0.0, min(1.0, t))
    return min(GRADIENT_STEPS - 1, int(t * GRADIENT_STEPS)) / (GRADIENT_STEPS - 1)


class MainIcon:
    """The crescent's hollow faces the upper-left; its horns point up and to the left."""
    OUTER = (17.5, 17.5, 13.5)
    HOLLOW = (9.5, 9.5, 11.0)
    LINE = bezier_points((0.0, 0.0), (18.5, 13.5), (32.0, 32.0))
    LINE_HALF_WIDTH = 0.5

    def body(self, x, y):
        return inside_circle(x, y, *self.OUTER) and not inside_circle(x, y, *self.HOLLOW)

    def fill(self, x, y):
        return mix(YELLOW, ORANGE, stepped((x + y - 14.0) / 40.0))

    def mark(self, x, y, scale):
        if distance_to_polyline(x, y, self.LINE) <= self.LINE_HALF_WIDTH + 0.02 * scale:
            return LINE_COLOR
        return None


class WindowIcon:
    """The crescent's hollow faces left; its inner edge is a face looking left."""
    OUTER = (17.5, 16.0, 14.0)
    HOLLOW = (8.5, 14.5, 12.0)
    NOSE = ((21.0, 13.6), (16.3, 19.0), (20.6, 19.6))
    NOSE_TIP = (17.0, 18.8, 0.9)
    EYE = (24.0, 12.0, 1.0)
    MOUTH = bezier_points((16.8, 22.2), (19.0, 23.6), (21.4, 22.6), 16)
    MOUTH_HALF_WIDTH = 0.55

    def body(self, x, y):
        crescent = inside_circle(x, y, *self.OUTER) and not inside_circle(x, y, *self.HOLLOW)
        nose = inside_triangle(x, y, *self.NOSE) or inside_circle(x, y, *self.NOSE_TIP)
        return crescent or nose

    def fill(self, x, y):
        cx, cy, r = self.OUTER
        towards_rim = math.hypot(x - cx, y - cy) / r
        return SHADE_GREY if towards_rim > 0.82 and x > cx else LIGHT_GREY

    def mark(self, x, y, scale):
        if inside_circle(x, y, *self.EYE):
            return BLACK
        if distance_to_polyline(x, y, self.MOUTH) <= self.MOUTH_HALF_WIDTH:
            return BLACK
        return None


def without_stray_pixels(body):
    """Drops the lone pixels that the sharp tips of a shape leave behind."""
    size = len(body)

    def neighbours(i, j):
        return sum(body[j + dj][i + di] for dj in (-1, 0, 1) for di in (-1, 0, 1)
                   if (di or dj) and 0 <= i + di < size and 0 <= j + dj < size)

    return [[body[j][i] and neighbours(i, j) >= 2 for i in range(size)] for j in range(size)]


def render(drawing, size):
    """Rows of pixels, each an (r, g, b) colour or None for transparent."""
    scale = size / DESIGN

    def design(i):
        return (i + 0.5) / scale

    body = [[drawing.body(design(i), design(j)) for i in range(size)] for j in range(size)]
    body = without_stray_pixels(body)
    outline_width = max(1, round(scale))
    reach = [(di, dj) for dj in range(-outline_width, outline_width + 1)
             for di in range(-outline_width, outline_width + 1)
             if (di, dj) != (0, 0) and di * di + dj * dj <= outline_width * outline_width + 1]

    def on_edge(i, j):
        for di, dj in reach:
            ni, nj = i + di, j + dj
            if not (0 <= ni < size and 0 <= nj < size) or not body[nj][ni]:
                return True
        return False

    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            x, y = design(i), design(j)
            color = None
            if body[j][i]:
                color = BLACK if on_edge(i, j) else drawing.fill(x, y)
            row.append(drawing.mark(x, y, scale) or color)
        rows.append(row)
    return rows


def ico_bytes(rows):
    """One 32 x 32 image, 8 bits per pixel, 256-entry palette, 1-bit AND mask (1 = transparent)."""
    size = len(rows)
    palette = [BLACK]
    for row in rows:
        for color in row:
            if color is not None and color not in palette:
                palette.append(color)
    assert len(palette) <= 256, "too many colours for one palette"
    index = {color: n for n, color in enumerate(palette)}
    palette += [BLACK] * (256 - len(palette))

    pixels = b"".join(bytes(index[c] if c is not None else 0 for c in row) for row in reversed(rows))
    mask_row_bytes = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = 0
        for color in row:
            bits = (bits << 1) | (color is None)
        bits <<= mask_row_bytes * 8 - size
        mask += bits.to_bytes(mask_row_bytes, "big")

    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, len(pixels) + len(mask), 0, 0, 256, 0)
    colors = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    image = header + colors + pixels + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def png_bytes(rows, background=None, zoom=1):
    """RGBA, transparent where the drawing is; with a background, the transparency shows it."""
    height, width = len(rows) * zoom, len(rows[0]) * zoom
    raw = bytearray()
    for j in range(height):
        raw += b"\0"
        for i in range(width):
            color = rows[j // zoom][i // zoom]
            if color is not None:
                raw += bytes(color) + b"\xff"
            elif background:
                raw += bytes(background(i // zoom, j // zoom)) + b"\xff"
            else:
                raw += b"\0\0\0\0"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def checkerboard(i, j):
    return (200, 200, 255) if (i // 4 + j // 4) % 2 else (255, 255, 255)


def option(arguments, name):
    return pathlib.Path(arguments[arguments.index(name) + 1]) if name in arguments else None


def main(arguments):
    output = option(arguments, "--output") or HERE
    output.mkdir(parents=True, exist_ok=True)
    (output / "mainicon.ico").write_bytes(ico_bytes(render(MainIcon(), 32)))
    (output / "window_icon.ico").write_bytes(ico_bytes(render(WindowIcon(), 32)))
    (output / "window_icon.png").write_bytes(png_bytes(render(WindowIcon(), 32)))
    for size in (32, 48, 64, 128):
        (output / f"pelmira-{size}.png").write_bytes(png_bytes(render(MainIcon(), size)))
    preview = option(arguments, "--preview")
    if preview:
        preview.mkdir(parents=True, exist_ok=True)
        for name, drawing in (("mainicon", MainIcon()), ("window_icon", WindowIcon())):
            for size in (32, 48, 128):
                zoom = 512 // size
                (preview / f"{name}-{size}.png").write_bytes(png_bytes(render(drawing, size), checkerboard, zoom))


if __name__ == "__main__":
    main(sys.argv[1:])

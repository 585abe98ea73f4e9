#!/usr/bin/env python3
"""Draws the currency, entity, level and task icons as one RGBA sprite sheet (standard library only).

Usage: scripts/generate-economy-icons.py [content folder]   (default: content)
Writes sprites/economy_icons.png (48 x 48 cells, 8 per row) and sprites/economy_icons_sheet.json, which
names the cells in order; the sheet index of each icon is the key the sprite database uses.
"""
import json
import math
import os
import struct
import sys
import zlib

CELL = 48
COLUMNS = 8


def png(path, w, h, pixels):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        rows.extend(pixels[y * w * 4:(y + 1) * w * 4])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


# Shapes are signed distances (positive inside, in pixels); a layer is (distance, colour).
def circle(x, y, cx, cy, r):
    return r - math.hypot(x - cx, y - cy)


def box(x, y, cx, cy, hw, hh, radius=0.0):
    qx = abs(x - cx) - hw + radius
    qy = abs(y - cy) - hh + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return radius - (outside + inside)


def segment(x, y, ax, ay, bx, by, r):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    length = dx * dx + dy * dy
    t = max(0.0, min(1.0, (px * dx + py * dy) / length)) if length > 0 else 0.0
    return r - math.hypot(px - dx * t, py - dy * t)


def polygon(x, y, points):
    inside = False
    best = 1e9
    n = len(points)
    for i in range(n):
        ax, ay = points[i]
        bx, by = points[(i + 1) % n]
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
        best = min(best, -segment(x, y, ax, ay, bx, by, 0.0))
    return best if inside else -best


def star(x, y, cx, cy, outer, inner, spikes=5, turn=-math.pi / 2):
    points = []
    for i in range(spikes * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / spikes
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(x, y, points)


def ellipse(x, y, cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)
    dx, dy = x - cx, y - cy
    u, v = dx * c + dy * s, -dx * s + dy * c
    k = math.hypot(u / rx, v / ry)
    return (1.0 - k) * min(rx, ry)


OUTLINE = (30, 24, 20)


def coin(x, y):
    return [(circle(x, y, 24, 24, 20), OUTLINE), (circle(x, y, 24, 24, 18), (236, 180, 40)),
            (circle(x, y, 24, 24, 13), (250, 206, 70)), (box(x, y, 24, 24, 3, 8, 1.5), (200, 140, 20))]


def xp_star(x, y):
    return [(star(x, y, 24, 25, 22, 10) + 1.5, OUTLINE), (star(x, y, 24, 25, 22, 10), (70, 150, 255)),
            (star(x, y, 22, 23, 10, 5), (170, 215, 255))]


def helix(x, y):
    layers = []
    for i in range(9):
        t = 6 + i * 4.5
        a = (t - 6) / 36 * 2 * math.pi
        ax, bx = 24 + 12 * math.sin(a), 24 - 12 * math.sin(a)
        layers.append((segment(x, y, ax, t, bx, t, 1.2), (200, 200, 220)))
    for phase, colour in ((0.0, (230, 60, 150)), (math.pi, (130, 70, 230))):
        d = -1e9
        for i in range(40):
            t0, t1 = 6 + i * 0.9, 6 + (i + 1) * 0.9
            a0, a1 = (t0 - 6) / 36 * 2 * math.pi + phase, (t1 - 6) / 36 * 2 * math.pi + phase
            d = max(d, segment(x, y, 24 + 12 * math.sin(a0), t0, 24 + 12 * math.sin(a1), t1, 2.8))
        layers.append((d, colour))
    return layers


def log(x, y):
    return [(box(x, y, 22, 24, 18, 10, 9) + 1.5, OUTLINE), (box(x, y, 22, 24, 18, 10, 9), (140, 85, 40)),
            (segment(x, y, 10, 20, 28, 20, 1.0), (110, 65, 30)), (segment(x, y, 12, 28, 30, 28, 1.0), (110, 65, 30)),
            (ellipse(x, y, 38, 24, 6, 10) + 1.5, OUTLINE), (ellipse(x, y, 38, 24, 6, 10), (225, 180, 120)),
            (ellipse(x, y, 38, 24, 3, 5), (190, 140, 80))]


def wheat(x, y):
    layers = [(segment(x, y, 24, 44, 24, 14, 1.6), (170, 140, 40))]
    for i in range(5):
        cy = 30 - i * 5
        for side in (-1, 1):
            layers.append((ellipse(x, y, 24 + side * 5, cy, 5, 2.8, side * 0.7) + 1.0, OUTLINE))
            layers.append((ellipse(x, y, 24 + side * 5, cy, 5, 2.8, side * 0.7), (240, 200, 70)))
    layers.append((ellipse(x, y, 24, 8, 2.8, 5) + 1.0, OUTLINE))
    layers.append((ellipse(x, y, 24, 8, 2.8, 5), (240, 200, 70)))
    return layers


def steel(x, y):
    bar = [(6, 34), (42, 34), (36, 18), (12, 18)]
    return [(polygon(x, y, bar) + 1.5, OUTLINE), (polygon(x, y, bar), (150, 165, 185)),
            (polygon(x, y, [(12, 18), (36, 18), (33, 23), (15, 23)]), (215, 225, 240))]


def stone(x, y):
    rock = [(8, 36), (12, 20), (22, 12), (34, 14), (42, 26), (38, 38), (20, 40)]
    return [(polygon(x, y, rock) + 1.5, OUTLINE), (polygon(x, y, rock), (128, 124, 118)),
            (polygon(x, y, [(14, 22), (22, 15), (30, 17), (20, 24)]), (170, 166, 160))]


def carrot(x, y):
    body = [(16, 16), (32, 16), (24, 44)]
    layers = [(polygon(x, y, body) + 1.5, OUTLINE), (polygon(x, y, body), (245, 130, 30))]
    for ax in (18, 24, 30):
        layers.append((segment(x, y, 24, 16, ax, 4, 2.2), (60, 170, 60)))
    return layers


def sunflower(x, y):
    layers = []
    for i in range(10):
        a = i * math.pi / 5
        layers.append((ellipse(x, y, 24 + 13 * math.cos(a), 24 + 13 * math.sin(a), 7, 3.5, a) + 1.0, OUTLINE))
        layers.append((ellipse(x, y, 24 + 13 * math.cos(a), 24 + 13 * math.sin(a), 7, 3.5, a), (255, 210, 30)))
    layers += [(circle(x, y, 24, 24, 9), (110, 60, 20)), (circle(x, y, 24, 24, 4), (70, 35, 10))]
    return layers


def corn(x, y):
    layers = [(ellipse(x, y, 24, 22, 8, 17) + 1.5, OUTLINE), (ellipse(x, y, 24, 22, 8, 17), (250, 215, 60))]
    for i in range(6):
        layers.append((segment(x, y, 17, 10 + i * 4.5, 31, 10 + i * 4.5, 0.6), (215, 170, 30)))
    layers.append((polygon(x, y, [(24, 44), (12, 22), (20, 30)]), (80, 170, 60)))
    layers.append((polygon(x, y, [(24, 44), (36, 22), (28, 30)]), (80, 170, 60)))
    return layers


def gear(x, y):
    a = math.atan2(y - 24, x - 24)
    teeth = 17 + 4 * (1 if math.cos(a * 8) > 0.2 else 0)
    d = teeth - math.hypot(x - 24, y - 24)
    return [(d + 1.5, OUTLINE), (d, (120, 130, 145)), (circle(x, y, 24, 24, 12), (165, 175, 190)),
            (circle(x, y, 24, 24, 5) + 1.5, OUTLINE), (circle(x, y, 24, 24, 5), (60, 60, 70))]


def bomb(x, y):
    spark = star(x, y, 37, 8, 7, 3, 6)
    return [(circle(x, y, 21, 28, 15), (35, 35, 45)), (circle(x, y, 16, 23, 4), (110, 110, 125)),
            (box(x, y, 31, 15, 4, 3, 1), (90, 90, 100)), (segment(x, y, 32, 13, 36, 8, 1.3), (160, 120, 70)),
            (spark, (255, 170, 30)), (star(x, y, 37, 8, 3.5, 1.5, 6), (255, 240, 150))]


def cow(x, y):
    return [(ellipse(x, y, 22, 26, 16, 11) + 1.5, OUTLINE), (ellipse(x, y, 22, 26, 16, 11), (250, 250, 250)),
            (circle(x, y, 16, 24, 4), (30, 30, 30)), (circle(x, y, 27, 29, 3.5), (30, 30, 30)),
            (ellipse(x, y, 39, 19, 6, 5) + 1.5, OUTLINE), (ellipse(x, y, 39, 19, 6, 5), (250, 250, 250)),
            (ellipse(x, y, 42, 22, 4, 3), (245, 170, 180)),
            (box(x, y, 13, 40, 2, 4), OUTLINE), (box(x, y, 30, 40, 2, 4), OUTLINE)]


def hay(x, y):
    layers = [(box(x, y, 24, 26, 17, 13, 4) + 1.5, OUTLINE), (box(x, y, 24, 26, 17, 13, 4), (230, 195, 90))]
    for i in range(4):
        layers.append((segment(x, y, 10, 18 + i * 5, 38, 18 + i * 5, 0.7), (190, 150, 60)))
    layers.append((box(x, y, 17, 26, 1.5, 13), (150, 90, 40)))
    layers.append((box(x, y, 31, 26, 1.5, 13), (150, 90, 40)))
    return layers


def tree(x, y):
    return [(box(x, y, 24, 37, 4, 9) + 1.5, OUTLINE), (box(x, y, 24, 37, 4, 9), (120, 75, 35)),
            (circle(x, y, 24, 19, 15) + 1.5, OUTLINE), (circle(x, y, 24, 19, 15), (50, 150, 60)),
            (circle(x, y, 19, 14, 5), (90, 190, 90))]


def chicken(x, y):
    return [(circle(x, y, 22, 29, 13) + 1.5, OUTLINE), (circle(x, y, 22, 29, 13), (255, 250, 240)),
            (circle(x, y, 30, 16, 7) + 1.5, OUTLINE), (circle(x, y, 30, 16, 7), (255, 250, 240)),
            (star(x, y, 30, 8, 5, 2.5, 3), (220, 40, 40)), (polygon(x, y, [(36, 15), (43, 17), (36, 19)]), (245, 170, 30)),
            (circle(x, y, 31, 15, 1.3), OUTLINE)]


def car(x, y):
    return [(box(x, y, 24, 28, 19, 7, 3) + 1.5, OUTLINE), (box(x, y, 24, 28, 19, 7, 3), (220, 50, 50)),
            (box(x, y, 22, 18, 10, 6, 3) + 1.5, OUTLINE), (box(x, y, 22, 18, 10, 6, 3), (220, 50, 50)),
            (box(x, y, 22, 18, 7, 3.5, 1), (170, 220, 250)),
            (circle(x, y, 13, 36, 5), OUTLINE), (circle(x, y, 35, 36, 5), OUTLINE),
            (circle(x, y, 13, 36, 2), (180, 180, 180)), (circle(x, y, 35, 36, 2), (180, 180, 180))]


def rocket(x, y):
    body = [(24, 3), (32, 16), (32, 34), (16, 34), (16, 16)]
    return [(polygon(x, y, [(16, 26), (8, 40), (16, 36)]), (200, 40, 40)),
            (polygon(x, y, [(32, 26), (40, 40), (32, 36)]), (200, 40, 40)),
            (polygon(x, y, body) + 1.5, OUTLINE), (polygon(x, y, body), (235, 235, 240)),
            (circle(x, y, 24, 20, 4) + 1.2, OUTLINE), (circle(x, y, 24, 20, 4), (90, 170, 240)),
            (polygon(x, y, [(19, 34), (29, 34), (24, 45)]), (255, 150, 30))]


def building(x, y):
    return [(polygon(x, y, [(6, 22), (24, 6), (42, 22)]) + 1.5, OUTLINE), (polygon(x, y, [(6, 22), (24, 6), (42, 22)]), (170, 60, 40)),
            (box(x, y, 24, 32, 14, 11) + 1.5, OUTLINE), (box(x, y, 24, 32, 14, 11), (235, 215, 170)),
            (box(x, y, 24, 36, 4, 7), (120, 75, 35)), (box(x, y, 15, 29, 3, 3), (90, 170, 240)),
            (box(x, y, 33, 29, 3, 3), (90, 170, 240))]


def level(pips, colour):
    def draw(x, y):
        layers = [(star(x, y, 24, 24, 21, 17, 12, 0) + 1.5, OUTLINE), (star(x, y, 24, 24, 21, 17, 12, 0), colour)]
        for i in range(pips):
            cx = 24 + (i - (pips - 1) / 2) * 9
            layers.append((circle(x, y, cx, 24, 3.5), (255, 255, 255)))
        return layers
    return draw


def placeholder(x, y):
    # A magenta tile crossed out: plainly "no sprite here".
    return [(box(x, y, 24, 24, 19, 19, 4) + 1.5, OUTLINE), (box(x, y, 24, 24, 19, 19, 4), (230, 40, 200)),
            (segment(x, y, 13, 13, 35, 35, 2.5), (255, 255, 255)), (segment(x, y, 35, 13, 13, 35, 2.5), (255, 255, 255))]


ICONS = [
    ("placeholder", placeholder), ("money", coin), ("xp", xp_star), ("dna", helix), ("wood", log),
    ("wheat", wheat), ("steel", steel), ("stone", stone), ("vegetables", carrot), ("sunflower", sunflower),
    ("corn", corn), ("gear", gear), ("bomb", bomb), ("cow", cow), ("hay_bale", hay), ("tree", tree),
    ("chicken", chicken), ("car", car), ("rocket", rocket), ("building", building),
    ("level_1", level(1, (70, 180, 90))), ("level_2", level(2, (60, 140, 230))), ("level_3", level(3, (230, 120, 40))),
]


def render(draw):
    pixels = bytearray(CELL * CELL * 4)
    offsets = [(0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)]
    for py in range(CELL):
        for px in range(CELL):
            r = g = b = a = 0.0
            for ox, oy in offsets:
                sample = None
                for distance, colour in draw(px + ox, py + oy):
                    if distance > 0:
                        sample = colour
                if sample:
                    r, g, b, a = r + sample[0], g + sample[1], b + sample[2], a + 1
            i = (py * CELL + px) * 4
            if a:
                pixels[i:i + 4] = bytes((int(r / a), int(g / a), int(b / a), int(255 * a / len(offsets))))
    return pixels


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else "content"
    rows = (len(ICONS) + COLUMNS - 1) // COLUMNS
    w, h = COLUMNS * CELL, rows * CELL
    sheet = bytearray(w * h * 4)
    for index, (_, draw) in enumerate(ICONS):
        cell = render(draw)
        ox, oy = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        for y in range(CELL):
            start = ((oy + y) * w + ox) * 4
            sheet[start:start + CELL * 4] = cell[y * CELL * 4:(y + 1) * CELL * 4]
    png(os.path.join(content, "sprites", "economy_icons.png"), w, h, sheet)
    document = {"$kind": "spritesheet", "image": "sprites/economy_icons",
                "grid": {"cellSize": [CELL, CELL], "count": len(ICONS), "names": [name for name, _ in ICONS]}}
    with open(os.path.join(content, "sprites", "economy_icons_sheet.json"), "w") as f:
        f.write(json.dumps(document, indent=4) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the icons of level 1's prop kinds as one RGBA sprite sheet (standard library only).

Usage: scripts/generate-prop-icons.py [content folder]   (default: content)
Writes sprites/prop_icons.png (48 x 48 cells, 8 per row) and sprites/prop_icons_sheet.json with the shapes,
the renderer and the PNG writer of generate-economy-icons.py; the cell order is the sheet index the
sprite database uses (keys 23 to 35 of configs/sprite_database).
"""
import importlib.util
import json
import os
import sys

_here = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("economy_icons", os.path.join(_here, "generate-economy-icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)
circle, box, segment, polygon, ellipse, OUTLINE = (icons.circle, icons.box, icons.segment, icons.polygon,
                                                   icons.ellipse, icons.OUTLINE)


def outlined(distance, colour):
    return [(distance + 1.5, OUTLINE), (distance, colour)]


def pumpkin(x, y):
    layers = outlined(ellipse(x, y, 24, 28, 17, 13), (240, 130, 30))
    layers += [(segment(x, y, 18, 17, 18, 39, 0.8), (200, 95, 20)), (segment(x, y, 30, 17, 30, 39, 0.8), (200, 95, 20))]
    return layers + outlined(box(x, y, 24, 13, 2.5, 4, 1), (90, 130, 40))


def cabbage(x, y):
    return (outlined(circle(x, y, 24, 27, 17), (60, 130, 60)) + [(circle(x, y, 24, 25, 11), (170, 220, 140)),
            (segment(x, y, 24, 16, 24, 34, 0.8), (110, 170, 100))])


def crate(x, y):
    return (outlined(box(x, y, 24, 25, 16, 16, 1), (190, 140, 80)) + [(box(x, y, 24, 25, 13, 13), (170, 120, 65)),
            (segment(x, y, 12, 13, 36, 37, 1.5), (200, 150, 90)), (segment(x, y, 36, 13, 12, 37, 1.5), (200, 150, 90))])


def barrel(x, y):
    layers = outlined(ellipse(x, y, 24, 25, 13, 18), (150, 90, 45))
    return layers + [(box(x, y, 24, 14, 12, 1.3), (90, 90, 100)), (box(x, y, 24, 36, 12, 1.3), (90, 90, 100))]


def rocks(x, y):
    return (outlined(ellipse(x, y, 18, 30, 12, 9), (140, 140, 140)) + outlined(ellipse(x, y, 31, 27, 11, 12), (170, 170, 165))
            + [(circle(x, y, 28, 22, 3), (205, 205, 200))])


def fence(x, y):
    layers = []
    for px in (12, 24, 36):
        layers += outlined(box(x, y, px, 26, 2.5, 14, 1), (245, 245, 240))
    return layers + outlined(box(x, y, 24, 20, 16, 2), (245, 245, 240)) + outlined(box(x, y, 24, 31, 16, 2), (245, 245, 240))


def bush(x, y):
    layers = (outlined(circle(x, y, 15, 29, 10), (60, 140, 60)) + outlined(circle(x, y, 33, 29, 10), (60, 140, 60))
              + outlined(circle(x, y, 24, 21, 11), (70, 155, 70)))
    return layers + [(circle(x, y, 20, 18, 2.5), (245, 160, 200)), (circle(x, y, 31, 26, 2.5), (245, 160, 200))]


def tractor(x, y):
    return (outlined(box(x, y, 26, 27, 15, 8, 2), (60, 150, 60)) + outlined(box(x, y, 19, 16, 6, 7, 1), (40, 60, 50))
            + outlined(circle(x, y, 15, 35, 8), (40, 40, 40)) + [(circle(x, y, 15, 35, 3), (240, 200, 40))]
            + outlined(circle(x, y, 36, 38, 5), (40, 40, 40)) + [(circle(x, y, 36, 38, 2), (240, 200, 40))])


def wheelbarrow(x, y):
    tray = [(8, 18), (40, 18), (33, 30), (14, 30)]
    return (outlined(polygon(x, y, tray), (210, 50, 50)) + [(segment(x, y, 14, 30, 6, 40, 1.5), (80, 80, 80))]
            + outlined(circle(x, y, 34, 36, 5), (40, 40, 40)))


def milk_can(x, y):
    return (outlined(box(x, y, 24, 29, 11, 14, 3), (205, 210, 215)) + outlined(box(x, y, 24, 13, 6, 3, 1), (205, 210, 215))
            + [(box(x, y, 24, 29, 11, 2), (60, 110, 200))])


def water_trough(x, y):
    return outlined(box(x, y, 24, 30, 19, 9, 2), (130, 130, 135)) + [(box(x, y, 24, 25, 16, 3), (80, 150, 230))]


def mailbox(x, y):
    return (outlined(box(x, y, 24, 36, 2, 10), (120, 80, 40)) + outlined(box(x, y, 22, 19, 12, 8, 4), (60, 100, 200))
            + outlined(box(x, y, 36, 14, 1.5, 6), (220, 40, 40)))


def scarecrow(x, y):
    return (outlined(box(x, y, 24, 32, 2, 14), (120, 80, 40)) + outlined(box(x, y, 24, 25, 15, 6, 2), (210, 50, 50))
            + outlined(circle(x, y, 24, 14, 6), (235, 200, 140)) + outlined(box(x, y, 24, 8, 11, 2, 1), (220, 185, 90)))


ICONS = [
    ("pumpkin", pumpkin), ("cabbage", cabbage), ("crate", crate), ("barrel", barrel), ("rocks", rocks),
    ("fence", fence), ("bush", bush), ("tractor", tractor), ("wheelbarrow", wheelbarrow), ("milk_can", milk_can),
    ("water_trough", water_trough), ("mailbox", mailbox), ("scarecrow", scarecrow),
]


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else "content"
    cell, columns = icons.CELL, icons.COLUMNS
    rows = (len(ICONS) + columns - 1) // columns
    w, h = columns * cell, rows * cell
    sheet = bytearray(w * h * 4)
    for index, (_, draw) in enumerate(ICONS):
        pixels = icons.render(draw)
        ox, oy = (index % columns) * cell, (index // columns) * cell
        for y in range(cell):
            start = ((oy + y) * w + ox) * 4
            sheet[start:start + cell * 4] = pixels[y * cell * 4:(y + 1) * cell * 4]
    icons.png(os.path.join(content, "sprites", "prop_icons.png"), w, h, sheet)
    document = {"$kind": "spritesheet", "image": "sprites/prop_icons",
                "grid": {"cellSize": [cell, cell], "count": len(ICONS), "names": [name for name, _ in ICONS]}}
    with open(os.path.join(content, "sprites", "prop_icons_sheet.json"), "w") as f:
        f.write(json.dumps(document, indent=4) + "\n")


if __name__ == "__main__":
    main()

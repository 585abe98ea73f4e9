#!/usr/bin/env python3
"""Draws the icons of the levels' prop kinds as one RGBA sprite sheet (standard library only).

Usage: scripts/generate-prop-icons.py [content folder]   (default: content)
Writes sprites/prop_icons.png (48 x 48 cells, 8 per row) and sprites/prop_icons_sheet.json with the shapes,
the renderer and the PNG writer of generate-economy-icons.py; the cell order is the sheet index the
sprite database uses (keys 23 to 47 of configs/sprite_database).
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


def bench(x, y):
    return (outlined(box(x, y, 24, 19, 18, 3, 1), (176, 122, 69)) + outlined(box(x, y, 24, 27, 18, 3, 1), (176, 122, 69))
            + outlined(box(x, y, 9, 34, 2, 8), (42, 42, 46)) + outlined(box(x, y, 39, 34, 2, 8), (42, 42, 46)))


def lamppost(x, y):
    return (outlined(box(x, y, 24, 29, 2.5, 15), (46, 90, 72)) + outlined(box(x, y, 24, 42, 6, 2, 1), (36, 70, 58))
            + outlined(box(x, y, 24, 11, 6, 6, 1), (255, 224, 138)) + outlined(polygon(x, y, [(15, 5), (33, 5), (24, 1)]), (30, 30, 34)))


def litter_bin(x, y):
    return (outlined(box(x, y, 24, 27, 11, 14, 2), (59, 122, 74)) + outlined(box(x, y, 24, 12, 13, 2.5, 1), (42, 90, 54))
            + [(box(x, y, 24, 22, 11, 1.5), (216, 211, 196))])


def hydrant(x, y):
    return (outlined(box(x, y, 24, 28, 8, 13, 2), (210, 58, 46)) + outlined(circle(x, y, 24, 14, 8), (210, 58, 46))
            + outlined(box(x, y, 24, 26, 14, 3, 1), (184, 48, 42)) + [(box(x, y, 24, 20, 8, 1.5), (244, 241, 234))])


def market_stall(x, y):
    layers = outlined(box(x, y, 24, 33, 16, 8, 1), (160, 112, 63))
    layers += [(circle(x, y, 15, 25, 4), (216, 52, 44)), (circle(x, y, 24, 25, 4), (240, 138, 30)), (circle(x, y, 33, 25, 4), (109, 179, 63))]
    layers += outlined(polygon(x, y, [(5, 16), (43, 16), (38, 6), (10, 6)]), (210, 58, 46))
    return layers + [(box(x, y, 18, 11, 3, 5), (244, 241, 234)), (box(x, y, 30, 11, 3, 5), (244, 241, 234))]


def street_sign(x, y):
    return (outlined(box(x, y, 24, 32, 2, 14), (138, 138, 144)) + outlined(box(x, y, 24, 10, 15, 5, 1), (47, 98, 176))
            + [(box(x, y, 24, 10, 11, 1.2), (244, 241, 234))] + outlined(circle(x, y, 24, 27, 7), (210, 58, 46))
            + [(circle(x, y, 24, 27, 4.5), (244, 241, 234))])


def bicycle(x, y):
    layers = []
    for cx in (13, 35):
        layers += [(min(circle(x, y, cx, 32, 9.5), -circle(x, y, cx, 32, 6.5)), OUTLINE)]
    return layers + [(segment(x, y, 13, 32, 22, 20, 1.5), (210, 58, 46)), (segment(x, y, 22, 20, 33, 20, 1.5), (210, 58, 46)),
                     (segment(x, y, 33, 20, 35, 32, 1.5), (210, 58, 46)), (segment(x, y, 22, 20, 24, 32, 1.5), (210, 58, 46)),
                     (segment(x, y, 13, 32, 24, 32, 1.5), (210, 58, 46)), (box(x, y, 21, 16, 4, 1.5), (30, 30, 34)),
                     (segment(x, y, 33, 20, 32, 12, 1.3), (176, 176, 181))]


def planter(x, y):
    return (outlined(box(x, y, 24, 33, 17, 8, 1), (189, 182, 168)) + outlined(ellipse(x, y, 24, 23, 15, 6), (76, 138, 52))
            + [(circle(x, y, 15, 19, 4), (224, 58, 74)), (circle(x, y, 24, 17, 4), (242, 194, 48)), (circle(x, y, 33, 19, 4), (229, 138, 192))])


def post_box(x, y):
    return (outlined(box(x, y, 24, 28, 10, 15, 2), (200, 32, 30)) + outlined(ellipse(x, y, 24, 12, 11, 5), (200, 32, 30))
            + [(box(x, y, 24, 19, 5, 1.2), (30, 30, 34)), (box(x, y, 24, 28, 3.5, 3), (244, 241, 234))])


def fruit_crate(x, y):
    layers = outlined(box(x, y, 24, 31, 17, 9, 1), (210, 168, 106)) + [(box(x, y, 24, 31, 17, 1.2), (184, 135, 78))]
    for cx, colour in ((13, (240, 138, 30)), (24, (216, 52, 44)), (35, (240, 138, 30))):
        layers += outlined(circle(x, y, cx, 20, 5.5), colour)
    return layers


def corn(x, y):
    return (outlined(ellipse(x, y, 24, 25, 8, 15), (242, 208, 58)) + [(segment(x, y, 24, 12, 24, 38, 0.8), (220, 180, 40))]
            + outlined(polygon(x, y, [(16, 44), (22, 28), (24, 44)]), (109, 170, 68))
            + outlined(polygon(x, y, [(32, 44), (26, 28), (24, 44)]), (109, 170, 68)))


def sunflower(x, y):
    layers = [(segment(x, y, 24, 30, 24, 45, 1.5), (76, 138, 52))]
    layers += outlined(circle(x, y, 24, 20, 15), (245, 197, 24))
    return layers + [(circle(x, y, 24, 20, 7), (107, 66, 38))]


ICONS = [
    ("pumpkin", pumpkin), ("cabbage", cabbage), ("crate", crate), ("barrel", barrel), ("rocks", rocks),
    ("fence", fence), ("bush", bush), ("tractor", tractor), ("wheelbarrow", wheelbarrow), ("milk_can", milk_can),
    ("water_trough", water_trough), ("mailbox", mailbox), ("scarecrow", scarecrow),
    # the town's and the fields' kinds (sprite keys 36 to 47)
    ("bench", bench), ("lamppost", lamppost), ("litter_bin", litter_bin), ("hydrant", hydrant),
    ("market_stall", market_stall), ("street_sign", street_sign), ("bicycle", bicycle), ("planter", planter),
    ("post_box", post_box), ("fruit_crate", fruit_crate), ("corn", corn), ("sunflower", sunflower),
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

#!/usr/bin/env python3
"""Lays out the first expedition's field and writes it into content/levels/expedition_1.json (standard
library only).

Usage: scripts/generate-expedition1-field.py [--seed N] [--output FILE] [--check]

A short meadow south to north: a track up the middle, rows of corn and sunflowers, a cabbage and
pumpkin patch, scarecrows, a hay meadow with round and square bales, and a barn at the far end. The
level's own objects (installer components, Controllers, PlayerSpawn, Sun) are kept; the objects in
GENERATED are replaced on every run. Props are built as level 1's (scripts/levelgen.py). --check prints
the counts and writes nothing.
"""
import sys

from levelgen import decoration, Layout, renderer, run_generator, scatter, solid, transform

SEED = 3101


def kind(model, size, entity_id, weight=1, xp=1, cost=1):
    return {"model": model, "collider_size": size, "entity_group": "DestroyableObjects", "entity_id": entity_id,
            "weight": weight, "xp": xp, "cost": cost}


# Ids 2 (hay), 6 (pumpkin), 7 (cabbage), 11 (fence) and 18 (scarecrow) are level 1's; 29 (corn) and 30
# (sunflower) the field's own (configs/entities_database).
PROP_KINDS = {
    "corn":       kind("models/corn",       [0.7, 2.2, 0.5], 29, cost=1),
    "sunflower":  kind("models/sunflower",  [0.8, 2.2, 0.5], 30, cost=1),
    "hay_round":  kind("models/hay_round",  [1.1, 1.2, 1.2], 2, xp=2, cost=3),
    "hay_square": kind("models/hay_square", [1.1, 0.6, 0.6], 2, cost=2),
    "pumpkin":    kind("models/pumpkin",    [0.65, 0.6, 0.65], 6, cost=1),
    "cabbage":    kind("models/cabbage",    [0.75, 0.42, 0.75], 7, cost=1),
    "scarecrow":  kind("models/scarecrow",  [1.6, 2.2, 0.4], 18, xp=3, cost=3),
    "fence":      kind("models/fence",      [2.0, 0.9, 0.2], 11, cost=1),
}

GROUND_SIZE = 60
GENERATED = ["Ground", "Tracks", "Fields", "Buildings", "Sinkables"]
CONTAINER_IDS = {
    "CornRows": 301, "Sunflowers": 302, "HayMeadow": 303, "VegetablePatch": 304, "Scarecrows": 305,
    "TrackFences": 306,
}
BUILDING_SIZES = {"models/barn": [3.0, 3.0, 4.0], "models/silo": [1.8, 6.0, 1.8]}


def build_static():
    ground = {"name": "Ground", "transform": transform(scale=[GROUND_SIZE, 1, GROUND_SIZE]),
              "components": [renderer("meshes/plane", "materials/grass"),
                             {"$type": "BoxCollider", "m_size": [1, 0.2, 1], "m_center": [0, -0.1, 0]}]}
    tracks = {"name": "Tracks", "children": [
        decoration("Track", "meshes/plane", [0, 0.02, 0], scale=[2.5, 1, GROUND_SIZE], material="materials/dirt"),
        decoration("BarnYard", "meshes/plane", [0, 0.021, 19.0], scale=[10.0, 1, 6.0], material="materials/dirt"),
    ]}
    fields = {"name": "Fields", "children": [
        decoration("CornField", "models/field_rows", [-7.0, 0, 2.0], scale=[1.1, 1, 1.4]),
        decoration("SunflowerField", "models/field_rows", [7.0, 0, 2.0], scale=[1.1, 1, 1.4]),
        decoration("VegetableRows", "models/field_rows", [-7.5, 0, -10.5], scale=[1.0, 1, 0.8]),
        decoration("WheatWest", "models/field_crops", [-17.0, 0, 8.0], scale=[1.0, 1, 2.0]),
        decoration("WheatEast", "models/field_crops", [17.0, 0, 8.0], scale=[1.0, 1, 2.0]),
        decoration("WheatNorth", "models/field_crops", [-11.0, 0, 19.0], scale=[1.2, 1, 0.8]),
    ]}
    buildings = {"name": "Buildings", "children": [
        solid("Barn", "models/barn", BUILDING_SIZES["models/barn"], [4.5, 0, 20.5], scale=1.3),
        solid("Silo", "models/silo", BUILDING_SIZES["models/silo"], [8.4, 0, 21.5]),
    ]}
    return [ground, tracks, fields, buildings]


def build_props(rng):
    L = Layout(rng, CONTAINER_IDS)

    # Corn west of the track, sunflowers east of it: six rows of eight, facing the camera.
    corn = L.group("CornRows", "corn")
    for col in range(6):
        for row in range(8):
            L.place(corn, "corn", -7.0 + (col - 2.5) * 1.35 + L.jitter(0.1), 2.0 + (row - 3.5) * 1.3 + L.jitter(0.12),
                    yaw=L.jitter(25), scale=round(rng.uniform(0.9, 1.15), 2))
    flowers = L.group("Sunflowers", "sunflower")
    for col in range(6):
        for row in range(8):
            L.place(flowers, "sunflower", 7.0 + (col - 2.5) * 1.35 + L.jitter(0.1), 2.0 + (row - 3.5) * 1.3 + L.jitter(0.12),
                    yaw=L.jitter(10), scale=round(rng.uniform(0.9, 1.15), 2))

    # A patch of cabbages and pumpkins south-west of the crops, beside the start.
    patch = L.group("VegetablePatch", "cabbage")
    for col in range(6):
        for row in range(4):
            k = "cabbage" if col < 3 else "pumpkin"
            L.place(patch, k, -7.5 + (col - 2.5) * 1.25 + L.jitter(0.08), -10.5 + (row - 1.5) * 1.4 + L.jitter(0.1),
                    scale=round(rng.uniform(0.9, 1.15), 2) if k == "pumpkin" else None)

    # The hay meadow south-east of the start: rows of round bales and a few square ones.
    hay = L.group("HayMeadow", "hay_round")
    for col in range(4):
        for row in range(3):
            L.place(hay, "hay_round", 5.0 + col * 1.9 + L.jitter(0.12), -13.0 + row * 2.0 + L.jitter(0.12),
                    yaw=L.jitter(15))
    for x, z in scatter(rng, 7.5, -5.0, 3.0, 1.1, 8, 1.3):
        L.place(hay, "hay_square", x, z)
    for x, z in [(3.0, -3.2), (3.0, -1.6), (-3.0, -6.0), (3.0, 8.2)]:
        L.place(hay, "hay_square", x, z, yaw=90 + L.jitter(8))

    # Scarecrows watching over the crops.
    crows = L.group("Scarecrows", "scarecrow")
    for x, z, yaw in [(-7.0, 2.0, -10), (7.0, 2.0, 8), (-7.5, -10.5, 4), (-12.5, 14.0, 20), (13.0, 13.5, -15)]:
        L.place(crows, "scarecrow", x, z, yaw=yaw)

    # Fences along both sides of the track from the start to the barn yard, a gap at each field.
    fences = L.group("TrackFences", "fence")
    for sx in (-1.9, 1.9):
        for i in range(8):
            if i in (3, 4):
                continue
            L.place(fences, "fence", sx, -17.0 + i * 2.0 + 1.0, yaw=90)
        for i in range(4):
            L.place(fences, "fence", sx, 8.0 + i * 2.0 + 1.0, yaw=90)
    return L.groups


def main():
    return run_generator(__doc__, "expedition_1.json", SEED, build_props, build_static, PROP_KINDS, GENERATED)


if __name__ == "__main__":
    sys.exit(main())

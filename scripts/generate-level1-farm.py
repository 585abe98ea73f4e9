#!/usr/bin/env python3
"""Lays out the level-1 farm and writes it into content/levels/level_1.json (standard library only).

Usage: scripts/generate-level1-farm.py [--with-sink-components] [--seed N] [--output FILE] [--check]

The level's own objects (its installer components, Controllers, Sun, ExpeditionPortal and anything
else not made here) are kept as they stand; the objects this script makes (the names in GENERATED)
are replaced on every run. The same seed gives the same file byte for byte.

Sinkable props live under `Sinkables/<Group>/<Prop>`: each prop has a MeshRenderer (its kind's model
with the shared white material, so every prop of a kind draws in one instanced batch) and a trigger
BoxCollider sized to its model. With --with-sink-components (or EMIT_SINK_COMPONENTS = True) each prop
also gets a `DefaultDestroyObject` and each group a `DestroyableObjectsContainer`; those component
types must be registered before a level that names them loads (content naming an unknown type is
refused). --check prints the counts and writes nothing.

The groups stand under one root per zone (`Sinkables/<Zone>/<Group>/<Prop>`, ZONES), with the zone's
sites, crates, gate and rocket; the zone walls follow in `ZoneWalls`. The level's own templates (the
sites with their configs, the crates, the alien, the rocket) are written to content/templates/level1/
from the bundled ones on every run (SITE_TEMPLATES).
"""
import argparse
import json
import math
import os
import random
import sys

from levelgen import (Layout, build_sinkables, decoration, dump, group_centre, list_saves_controller, r3,
                      renderer, scatter, solid, transform)

# Turns on the sinking components (per prop and per group).
EMIT_SINK_COMPONENTS = True
SEED = 1101

# Every kind of sinkable prop. Fields:
#   model          the mesh address of its `.model` (drawn with WHITE_MATERIAL)
#   collider_size  [x, y, z] of its trigger box in the model's own units; the box stands on y = 0
#                  (its centre is [0, y / 2, 0] unless collider_center says otherwise)
#   entity_group   EntityGroup name of what sinking it yields ("DestroyableObjects")
#   entity_id      the entity id in configs/entities_database (the kinds past 5 still need entries)
#   weight         the amount of the saucer's Collect task signal
#   xp             experience added to the saucer
#   cost           amount of the currency the entity pays
PROP_KINDS = {
    "hay_round":    {"model": "models/hay_round",    "collider_size": [1.1, 1.2, 1.2], "entity_group": "DestroyableObjects", "entity_id": 2,  "weight": 1, "xp": 2, "cost": 3},
    "hay_square":   {"model": "models/hay_square",   "collider_size": [1.1, 0.6, 0.6], "entity_group": "DestroyableObjects", "entity_id": 2,  "weight": 1, "xp": 1, "cost": 2},
    "tree_round":   {"model": "models/tree_round",   "collider_size": [2.0, 3.3, 2.0], "entity_group": "DestroyableObjects", "entity_id": 3,  "weight": 1, "xp": 4, "cost": 4},
    "tree_pine":    {"model": "models/tree_pine",    "collider_size": [1.9, 3.7, 1.9], "entity_group": "DestroyableObjects", "entity_id": 3,  "weight": 1, "xp": 4, "cost": 4},
    "pumpkin":      {"model": "models/pumpkin",      "collider_size": [0.65, 0.6, 0.65], "entity_group": "DestroyableObjects", "entity_id": 6, "weight": 1, "xp": 1, "cost": 1},
    "cabbage":      {"model": "models/cabbage",      "collider_size": [0.75, 0.42, 0.75], "entity_group": "DestroyableObjects", "entity_id": 7, "weight": 1, "xp": 1, "cost": 1},
    "crate":        {"model": "models/crate",        "collider_size": [0.84, 0.8, 0.84], "entity_group": "DestroyableObjects", "entity_id": 8, "weight": 1, "xp": 1, "cost": 2},
    "barrel":       {"model": "models/barrel",       "collider_size": [0.7, 0.92, 0.7], "entity_group": "DestroyableObjects", "entity_id": 9,  "weight": 1, "xp": 1, "cost": 2},
    "rocks":        {"model": "models/rocks",        "collider_size": [1.3, 0.45, 1.0], "entity_group": "DestroyableObjects", "entity_id": 10, "weight": 1, "xp": 1, "cost": 2},
    "fence":        {"model": "models/fence",        "collider_size": [2.0, 0.9, 0.2], "entity_group": "DestroyableObjects", "entity_id": 11, "weight": 1, "xp": 1, "cost": 1},
    "bush":         {"model": "models/bush",         "collider_size": [1.3, 0.9, 1.1], "entity_group": "DestroyableObjects", "entity_id": 12, "weight": 1, "xp": 1, "cost": 1},
    "tractor":      {"model": "models/tractor",      "collider_size": [1.6, 2.1, 2.3], "entity_group": "DestroyableObjects", "entity_id": 13, "weight": 3, "xp": 10, "cost": 12},
    "wheelbarrow":  {"model": "models/wheelbarrow",  "collider_size": [0.75, 0.8, 1.6], "entity_group": "DestroyableObjects", "entity_id": 14, "weight": 1, "xp": 2, "cost": 3},
    "milk_can":     {"model": "models/milk_can",     "collider_size": [0.42, 0.8, 0.42], "entity_group": "DestroyableObjects", "entity_id": 15, "weight": 1, "xp": 1, "cost": 2},
    "water_trough": {"model": "models/water_trough", "collider_size": [1.8, 0.7, 0.7], "entity_group": "DestroyableObjects", "entity_id": 16, "weight": 1, "xp": 2, "cost": 3},
    "mailbox":      {"model": "models/mailbox",      "collider_size": [0.4, 1.5, 0.6], "entity_group": "DestroyableObjects", "entity_id": 17, "weight": 1, "xp": 1, "cost": 1},
    "scarecrow":    {"model": "models/scarecrow",    "collider_size": [1.6, 2.2, 0.4], "entity_group": "DestroyableObjects", "entity_id": 18, "weight": 1, "xp": 3, "cost": 3},
}

GROUND_SIZE = 80
# The objects this script makes; they are removed from the level before it writes its own.
GENERATED = ["Ground", "Paths", "Fields", "Buildings", "Sinkables", "ZoneWalls", "TaskPlaces", "RocketCutscene"]


# Each group's own identity in task signals (the container's context): the saucer's signals name a
# prop's kind, the group's name the group, so a task on a kind never hears a group's shares.
CONTAINER_IDS = {
    "CabbageField": 101, "PumpkinPatch": 102, "HayYard": 103, "Orchard": 104, "PineBelt": 105,
    "CrateStack": 106, "HouseBarrels": 107, "BarnBarrels": 108, "Rocks": 109, "Bushes": 110,
    "FenceLines": 111, "RoadsideHay": 112, "FarmYard": 113, "OldFences": 114,
}


# The big buildings are solid boxes, so that the saucer's hover probe touches them and the saucer flies
# over their roofs. Sizes in each model's own units, standing on y = 0 (the building's scale scales them).
BUILDING_COLLIDERS = {
    "models/farmhouse": [4.4, 4.2, 3.6],
    "models/barn": [3.0, 3.0, 4.0],
    "models/silo": [1.8, 6.0, 1.8],
    "models/windmill": [1.4, 6.2, 1.4],
    "models/well": [1.4, 2.5, 1.4],
}


def building(name, mesh, position, yaw=0.0, scale=None):
    return solid(name, mesh, BUILDING_COLLIDERS[mesh], position, yaw, scale)


# ---- the farm -----------------------------------------------------------------------------------

# Kept clear: the expedition portal's pad and its spawn point.
PORTAL = (8.0, 8.0, 3.5)


def fence_line(layout, group, x0, z0, x1, z1, skip=()):
    """Segments two units long from (x0, z0) towards (x1, z1), post to post; `skip` leaves gaps."""
    length = math.hypot(x1 - x0, z1 - z0)
    count = int(round(length / 2.0))
    yaw = -math.degrees(math.atan2(z1 - z0, x1 - x0))
    for i in range(count):
        if i in skip:
            continue
        t = (i + 0.5) / count
        layout.place(group, "fence", x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, yaw=yaw)


def build_props(rng):
    L = Layout(rng, CONTAINER_IDS)

    # Cabbages on the eight furrows of the ploughed field west of the main path, a scarecrow among them.
    cabbages = L.group("CabbageField", "cabbage")
    for col in range(8):
        for row in range(10):
            L.place(cabbages, "cabbage", -10 + (col - 3.5) * 1.3 + L.jitter(0.08), -2 + (row - 4.5) * 1.0 + L.jitter(0.1))
    L.place(cabbages, "scarecrow", -10.65, -2.0, yaw=-8)

    # Pumpkins on the furrows of the patch east of the path: four places left empty.
    pumpkins = L.group("PumpkinPatch", "pumpkin")
    empty = {(1, 2), (4, 6), (6, 1), (7, 5)}
    for col in range(8):
        for row in range(8):
            if (col, row) in empty:
                continue
            L.place(pumpkins, "pumpkin", 12 + (col - 3.5) * 1.25 + L.jitter(0.1), -3 + (row - 3.5) * 1.2 + L.jitter(0.12),
                    scale=round(rng.uniform(0.85, 1.2), 2))
    L.place(pumpkins, "scarecrow", 12.6, -3.0, yaw=6)

    # The hay yard east of the barn: rows of round bales and a stacked block of square ones.
    hay = L.group("HayYard", "hay_round")
    for col in range(6):
        for row in range(4):
            L.place(hay, "hay_round", 15 + col * 1.9 + L.jitter(0.1), 11.5 + row * 1.9 + L.jitter(0.1), yaw=L.jitter(12))
    for layer in range(2):
        for col in range(4 - layer):
            for row in range(2):
                L.place(hay, "hay_square", 15.6 + (col + layer * 0.5) * 1.15, 20.0 + row * 0.65, yaw=0, y=layer * 0.6)
    while len(hay["props"]) < 40:  # loose bales around the stack
        L.place(hay, "hay_square", 21.6 + L.jitter(1.0), 20.3 + L.jitter(0.6))

    # The orchard north-west of the house: six rows of five apple trees.
    orchard = L.group("Orchard", "tree_round")
    for col in range(6):
        for row in range(5):
            L.place(orchard, "tree_round", -33 + col * 3.1 + L.jitter(0.35), 15 + row * 3.2 + L.jitter(0.35),
                    scale=round(rng.uniform(0.85, 1.1), 2))

    # A belt of pines along the north edge.
    pines = L.group("PineBelt", "tree_pine")
    for i in range(20):
        x = -31 + i * 3.3 + L.jitter(0.8)
        L.place(pines, "tree_pine", x, 36.2 + L.jitter(1.0), scale=round(rng.uniform(0.9, 1.3), 2))

    # A stack of crates in the yard between the house and the barn: 12, then 6, then 2.
    crates = L.group("CrateStack", "crate")
    for layer, (cols, rows) in enumerate([(4, 3), (3, 2), (2, 1)]):
        for col in range(cols):
            for row in range(rows):
                L.place(crates, "crate", -1.3 + (col + layer * 0.5) * 0.86, 22.0 + (row + layer * 0.5) * 0.86,
                        yaw=L.jitter(4), y=layer * 0.8)

    # Barrels: a cluster beside the house and a row along the barn's side.
    barrels_house = L.group("HouseBarrels", "barrel")
    for x, z in scatter(rng, -11.2, 14.2, 1.5, 1.2, 10, 0.72):
        L.place(barrels_house, "barrel", x, z)
    barrels_barn = L.group("BarnBarrels", "barrel")
    for i in range(6):
        L.place(barrels_barn, "barrel", 10.3, 15.6 + i * 0.74 + L.jitter(0.04))

    # Rocks in the two southern meadows.
    rocks = L.group("Rocks", "rocks")
    fields = [(-10, -26, 7.6), (10, -16, 5.8)]  # the ploughed patches stay clear
    for x, z in scatter(rng, -20, -22, 10, 7, 14, 2.2, fields) + scatter(rng, 21, -24, 9, 7, 10, 2.2, fields):
        L.place(rocks, "rocks", x, z, scale=round(rng.uniform(0.8, 1.4), 2))

    # Bushes around the house and along the south path.
    bushes = L.group("Bushes", "bush")
    for x, z in [(-9.6, 21.8), (-4.4, 21.9), (-10.1, 17.6), (-3.2, 16.2), (-12.5, 20.0)]:
        L.place(bushes, "bush", x + L.jitter(0.2), z + L.jitter(0.2), scale=round(rng.uniform(0.85, 1.15), 2))
    for i in range(15):
        side = -1 if i % 2 == 0 else 1
        L.place(bushes, "bush", side * (3.6 + L.jitter(0.4)), -36 + i * 2.4 + L.jitter(0.4),
                scale=round(rng.uniform(0.7, 1.0), 2))

    # Fence lines: both sides of the south path, round the cabbage field (gate to the path), the
    # pumpkin patch's east side and the orchard's south edge.
    fences = L.group("FenceLines", "fence")
    fence_line(L, fences, -2.3, -38, -2.3, -8)
    fence_line(L, fences, 2.3, -38, 2.3, -8)
    fence_line(L, fences, -15.6, -7.6, -4.4, -7.6)
    fence_line(L, fences, -15.6, 3.4, -4.4, 3.4)
    fence_line(L, fences, -15.6, -7.6, -15.6, 3.4)
    fence_line(L, fences, 17.6, -8.6, 17.6, 2.6)
    fence_line(L, fences, -35, 13, -17, 13, skip={4})

    # A few square bales on the verge by the crossroads, the first thing in sight.
    roadside = L.group("RoadsideHay", "hay_square")
    for x, z in scatter(rng, 5.2, -2.8, 1.0, 3.4, 8, 1.4, [(3.6, -4.8, 1.3)]):
        L.place(roadside, "hay_square", x, z)

    # The farmyard's odds and ends.
    yard = L.group("FarmYard", "tractor")
    L.place(yard, "tractor", 3.2, 13.2, yaw=-28)
    L.place(yard, "wheelbarrow", -1.5, 15.3, yaw=70)
    L.place(yard, "wheelbarrow", 6.2, 14.7, yaw=-20)
    L.place(yard, "wheelbarrow", 13.6, 10.2, yaw=110)
    for x, z in scatter(rng, 5.4, 15.2, 0.9, 0.5, 6, 0.46):
        L.place(yard, "milk_can", x, z)
    L.place(yard, "water_trough", -5.2, 12.0, yaw=0)
    L.place(yard, "water_trough", 14.0, 19.9, yaw=90)
    L.place(yard, "water_trough", -14.5, 8.5, yaw=15)
    L.place(yard, "mailbox", 2.1, 5.8, yaw=0)
    L.place(yard, "scarecrow", -22.15, 23.0, yaw=20)
    return L.groups


def build_static():
    """Ground, paths, fields and buildings: drawn, not sinkable; the ground and the buildings are solid."""
    ground = {"name": "Ground", "transform": transform(scale=[GROUND_SIZE, 1, GROUND_SIZE]),
              "components": [renderer("meshes/plane", "materials/grass"),
                             {"$type": "BoxCollider", "m_size": [1, 0.2, 1], "m_center": [0, -0.1, 0]}]}
    half = GROUND_SIZE / 2
    paths = {"name": "Paths", "children": [
        decoration("SouthNorth", "meshes/plane", [0, 0.02, 0], scale=[3.0, 1, GROUND_SIZE], material="materials/dirt"),
        decoration("WestEast", "meshes/plane", [0, 0.021, 4.0], scale=[GROUND_SIZE, 1, 2.5], material="materials/dirt"),
        decoration("Yard", "meshes/plane", [0, 0.022, 17.0], scale=[24.0, 1, 14.0], material="materials/dirt"),
        decoration("HayYard", "meshes/plane", [19.5, 0.022, 16.0], scale=[12.0, 1, 11.0], material="materials/dirt"),
        decoration("PortalPad", "meshes/plane", [8.0, 0.023, 7.0], scale=[5.0, 1, 5.0], material="materials/dirt"),
    ]}
    fields = {"name": "Fields", "children": [
        decoration("CabbageRows", "models/field_rows", [-10, 0, -2], scale=[1.3, 1, 1.3]),
        decoration("PumpkinRows", "models/field_rows", [12, 0, -3], scale=[1.25, 1, 1.25]),
        decoration("WheatNorth", "models/field_crops", [21, 0, 29.5], scale=[1.6, 1, 1.0]),
        decoration("WheatEast", "models/field_crops", [31, 0, 15], scale=[1.1, 1, 1.1]),
        decoration("WheatSouthWest", "models/field_crops", [-30, 0, -4], scale=[1.1, 1, 1.6]),
        decoration("PloughedSouth", "models/field_rows", [-10, 0, -26], yaw=90, scale=[1.3, 1, 1.3]),
        decoration("PloughedSouthEast", "models/field_rows", [10, 0, -16], scale=[1.0, 1, 0.9]),
    ]}
    buildings = {"name": "Buildings", "children": [
        building("Farmhouse", "models/farmhouse", [-7, 0, 19]),
        building("Barn", "models/barn", [7, 0, 19], scale=1.5),
        building("Silo", "models/silo", [11.6, 0, 24.0]),
        building("SiloSmall", "models/silo", [13.6, 0, 24.4], scale=[0.8, 0.8, 0.8]),
        building("Windmill", "models/windmill", [-14, 0, 27], yaw=15),
        building("Well", "models/well", [-2.6, 0, 13.4]),
    ]}
    assert half > 0
    return [ground, paths, fields, buildings]


# ---- zones, sites and the rocket ----------------------------------------------------------------

# The level's zones (content/levels/configs/level_1_zones.json lists the same IDs and their tasks). Each
# zone's groups and places stand under one root, `Sinkables/<Zone>`, which carries its ZoneInstaller, so a
# locked zone hides all of them; the start area is open from the beginning.
ZONES = [
    {"name": "ZoneStart", "zone_id": 1,
     "groups": ["CabbageField", "PumpkinPatch", "RoadsideHay", "Rocks", "Bushes", "FenceLines"]},
    {"name": "ZoneFarmyard", "zone_id": 2,
     "groups": ["HayYard", "CrateStack", "HouseBarrels", "BarnBarrels", "FarmYard"]},
    {"name": "ZoneOrchard", "zone_id": 3, "groups": ["Orchard"]},
    {"name": "ZoneNorth", "zone_id": 4, "groups": ["PineBelt"]},
]

# The places of the sites and the rocket (x, z), inside their zones.
COOP_SITE = (0.5, 18.5)      # the farmyard, between the house and the barn
SHED_SITE = (-30.0, 9.5)     # south of the orchard: clear the junk, then build
OLD_FENCES = (-21.0, 9.5)    # south of the orchard, by the shed
ROCKET = (0.0, 32.0)         # the end of the farm road, before the pines

# Walls of the locked zones: (zone id, listener name, trigger box centre and size (x, z), wall segments
# ((x0, z0), (x1, z1))). The walls fade when their zone opens; the trigger over the locked area opens
# the zone's task list when the saucer flies in.
WALL_HEIGHT = 3.5
WALL_POST_EVERY = 6.0
ZONE_WALLS = [
    (2, "Farmyard", (12.0, 19.5), (56.0, 19.0), [((-16.0, 10.0), (40.0, 10.0))]),
    (3, "Orchard", (-28.0, 17.5), (24.0, 23.0), [((-40.0, 6.0), (-16.0, 6.0)), ((-16.0, 6.0), (-16.0, 29.0))]),
    (4, "North", (0.0, 34.5), (80.0, 11.0), [((-40.0, 29.0), (40.0, 29.0))]),
]

# Per-site templates written next to the level (content/templates/level1/), each a copy of a bundled
# template with its own construction config: {name: (bundled template, edits)}.
SITE_TEMPLATES_DIR = os.path.join("content", "templates", "level1")


def spawner(name, template, position, yaw=0.0):
    """An object that places `template` under itself when the level's container injects it."""
    return {"name": name, "transform": transform([position[0], 0, position[1]], yaw),
            "components": [{"$type": "TemplateSpawner", "m_template": template}]}


# Loot crates standing in the zones: (zone root, name, (x, z), what it holds).
CRATES = [
    ("ZoneStart", "Crate_01", (-6.0, -11.0), [("Money", 15), ("Wood", 10)]),
    ("ZoneFarmyard", "Crate_02", (20.0, 23.5), [("Money", 20), ("Steel", 5)]),
    ("ZoneOrchard", "Crate_03", (-36.0, 10.0), [("Money", 25), ("Stone", 10)]),
    ("ZoneNorth", "Crate_04", (8.0, 33.0), [("Money", 30), ("Steel", 5)]),
]
# The crate the chicken coop raises once it is built (saved: taken once, it is not raised again).
COOP_CRATE = [("Money", 30), ("Wheat", 10)]
# The upgrading alien near the crossroads, in the start view; its pad (4 east) on the open path.
ALIEN = (-4.6, 7.4)
# The saucer level the orchard's gate asks for.
ORCHARD_GATE_LEVEL = 2


def orchard_gate(groups):
    """The level gate over the orchard: its trees sink only for a saucer of ORCHARD_GATE_LEVEL."""
    orchard = next(g for g in groups if g["name"] == "Orchard")
    xs = [p["pos"][0] for p in orchard["props"]]
    zs = [p["pos"][2] for p in orchard["props"]]
    centre = group_centre(orchard)
    size = [max(xs) - min(xs) + 4, 10, max(zs) - min(zs) + 4]
    return {"name": "OrchardGate", "transform": transform(centre),
            "components": [{"$type": "BoxCollider", "m_isTrigger": True, "m_size": r3(size), "m_center": [0, 5, 0]},
                           {"$type": "MatchLevelObject", "requiredLevel": ORCHARD_GATE_LEVEL,
                            "destroyObjectsParent": "Sinkables/ZoneOrchard/Orchard"},
                           # The saucer's hover probe ignores the gate's tall trigger.
                           {"$type": "MonoOverrideObstacleProber"}],
            "children": [decoration("Ring", "meshes/cylinder", [0, 0.05, 0], scale=[size[0], 0.1, size[2]],
                                    material="materials/trigger_zone")]}


def zone_places(groups):
    """The sites, the rocket, the crates, the gate and the alien, by zone root name."""
    places = {
        "ZoneStart": [spawner("UpgradingAlien", "templates/level1/upgrading_alien", ALIEN)],
        "ZoneFarmyard": [spawner("CoopSite", "templates/level1/coop_site", COOP_SITE)],
        "ZoneOrchard": [orchard_gate(groups),
                        spawner("ShedSite", "templates/level1/shed_site", SHED_SITE),
                        spawner("OldFences", "templates/level1/old_fences", OLD_FENCES)],
        "ZoneNorth": [spawner("Rocket", "templates/level1/rocket_zone", ROCKET),
                      {"name": "RocketStrip", "transform": transform([ROCKET[0], 0, ROCKET[1]]),
                       "components": [{"$type": "ConstructionTaskListener",
                                       "m_construction": "Controllers/Construction"}]}],
    }
    for zone, name, at, _ in CRATES:
        places[zone].append(spawner(name, "templates/level1/%s" % name.lower(), at))
    return places


# The chain's tasks on groups and kinds, by group: (task id, the objective's entity id). Each gets its
# arrow and sign at the group (written here rather than matched at load: a group holds the first task
# that names its kind, so the hay yard would point for the first task, hidden in its locked zone, and
# never for clearing it).
GROUP_NAVIGATIONS = {
    "RoadsideHay": [(1, 2), (2, 112)], "PumpkinPatch": [(3, 6)], "CabbageField": [(4, 7)],
    "HayYard": [(5, 103)], "CrateStack": [(7, 106)], "Orchard": [(11, 3)],
}


def build_zones(groups):
    for group in groups:
        group["navigations"] = GROUP_NAVIGATIONS.get(group["name"], [])
    places = zone_places(groups)
    zones = []
    for zone in ZONES:
        z = dict(zone)
        z["children"] = places.get(zone["name"], [])
        zones.append(z)
    return zones


def build_walls():
    """`ZoneWalls/<Zone>`: each locked zone's ZoneEventListener, its trigger over the zone and its walls."""
    children = []
    for zone_id, name, centre, size, segments in ZONE_WALLS:
        walls = []
        for i, ((x0, z0), (x1, z1)) in enumerate(segments):
            length = math.hypot(x1 - x0, z1 - z0)
            yaw = -math.degrees(math.atan2(z1 - z0, x1 - x0))
            walls.append({"name": "Wall_%02d" % (i + 1),
                          "transform": transform([(x0 + x1) / 2, WALL_HEIGHT / 2, (z0 + z1) / 2], yaw,
                                                 [length, WALL_HEIGHT, 0.15]),
                          "components": [renderer("meshes/box", "materials/zone_wall")]})
        # Posts along the walls, so that the see-through walls read as a fence of the locked land; they
        # go with the listener's object once the walls have faded.
        posts = []
        for (x0, z0), (x1, z1) in segments:
            length = math.hypot(x1 - x0, z1 - z0)
            count = int(length // WALL_POST_EVERY)
            for i in range(count + 1):
                t = i / count if count else 0.0
                posts.append(decoration("Post_%02d" % (len(posts) + 1), "meshes/box",
                                        [x0 + (x1 - x0) * t, WALL_HEIGHT / 2 + 0.1, z0 + (z1 - z0) * t],
                                        scale=[0.3, WALL_HEIGHT + 0.2, 0.3], material="materials/saucer_hull"))
        walls = walls + posts
        base = "ZoneWalls/%s" % name
        children.append({
            "name": name,
            "components": [
                {"$type": "ZoneEventListener", "m_zoneID": zone_id,
                 "m_walls": ["%s/%s" % (base, w["name"]) for w in walls if w["name"].startswith("Wall_")]},
                {"$type": "BoxCollider", "m_isTrigger": True, "m_size": r3([size[0], 4, size[1]]),
                 "m_center": r3([centre[0], 2, centre[1]])},
                # The saucer's hover probe ignores the zone's trigger (it would lift the saucer over it).
                {"$type": "MonoOverrideObstacleProber"},
            ],
            "children": walls})
    return {"name": "ZoneWalls", "children": children}


# Where the camera flies when the HUD task's navigation button is pressed: task id -> (x, z).
def task_places(groups):
    centre = {g["name"]: group_centre(g) for g in groups}
    places = {
        1: centre["RoadsideHay"], 2: centre["RoadsideHay"], 3: centre["PumpkinPatch"],
        4: centre["CabbageField"], 5: centre["HayYard"], 6: (COOP_SITE[0], 0, COOP_SITE[1]),
        7: centre["CrateStack"], 9: (SHED_SITE[0], 0, SHED_SITE[1]), 10: (OLD_FENCES[0], 0, OLD_FENCES[1]),
        11: centre["Orchard"], 12: (ROCKET[0], 0, ROCKET[1]),
    }
    children = []
    for task_id in sorted(places):
        x, _, z = places[task_id]
        name = "Task%dPlace" % task_id
        children.append({"name": name, "transform": transform([x, 0, z]),
                         "components": [{"$type": "TaskNavigation", "m_taskID": task_id,
                                         "m_target": "TaskPlaces/%s" % name,
                                         "m_cameraNavigation": "Controllers/CameraNavigation"}]})
    return {"name": "TaskPlaces", "children": children}


# The level's controllers the zones, sites and navigation need (Controllers/<name>, rewritten on every
# run), and the order of the GameInstaller's list (others keep their place after these).
CONTROLLERS = {
    "Zones": {"name": "Zones", "components": [{"$type": "ZoneController"}]},
    "Construction": {"name": "Construction", "components": [{"$type": "ConstructionTaskController"}]},
    "Navigation": {"name": "Navigation", "components": [
        {"$type": "NavigationController", "m_notificationPrefab": "templates/task_attention_sign",
         "m_notificationOffset": [0, 3, 0]}]},
    "NavigationResolver": {"name": "NavigationResolver", "components": [
        {"$type": "TaskObjectivesNavigationResolver", "m_prefab": "templates/task_destroyables_navigation",
         "m_autoResolve": False}]},
    "CameraNavigation": {"name": "CameraNavigation", "components": [
        {"$type": "CameraNavigationController", "m_camera": "Controllers/CameraNavigation/Rig", "m_flyTime": 5}],
        "children": [{"name": "Rig", "components": [
            {"$type": "CameraRig", "m_priority": 20, "m_cameraDistance": 18, "m_positionDamping": 0.6,
             "m_rotationDamping": 0.4}]}]},
}
CONTROLLER_ORDER = ["Controllers/TaskController", "Controllers/Zones", "Controllers/Construction",
                    "Controllers/Tasks", "Controllers/Upgrades", "Controllers/Navigation",
                    "Controllers/NavigationResolver", "Controllers/CameraNavigation"]
CONFIGS = ["levels/configs/level_1_rocket"]


def ensure_controllers(level):
    controllers = next((c for c in level.get("children", []) if c.get("name") == "Controllers"), None)
    if controllers is None:
        controllers = {"name": "Controllers", "children": []}
        level.setdefault("children", []).insert(0, controllers)
    children = controllers.setdefault("children", [])
    for name, block in CONTROLLERS.items():
        at = next((i for i, c in enumerate(children) if c.get("name") == name), None)
        if at is None:
            children.append(json.loads(json.dumps(block)))
        else:
            children[at] = json.loads(json.dumps(block))
    for component in level.get("components", []):
        if component.get("$type") != "GameInstaller":
            continue
        listed = component.get("m_controllersList", [])
        ordered = [c for c in CONTROLLER_ORDER] + [c for c in listed if c not in CONTROLLER_ORDER]
        component["m_controllersList"] = ordered
        configs = component.get("m_configsList", [])
        component["m_configsList"] = configs + [c for c in CONFIGS if c not in configs]


# ---- the per-site templates ---------------------------------------------------------------------

def load_template(root, address):
    with open(os.path.join(root, "content", address + ".json"), encoding="utf-8") as f:
        return json.load(f)


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def components_of(node, type_name):
    return [c for node_ in walk(node) for c in node_.get("components", []) if c.get("$type") == type_name]


def coop_site(root):
    t = load_template(root, "templates/construction_site")
    t["name"] = "CoopSite"
    area = components_of(t, "BuildingArea")[0]
    area["m_config"] = "levels/configs/level_1_construction_coop"
    area["buildingPrefab"] = "templates/level1/chicken_coop"
    t["components"].append({"$type": "ConstructionTaskListener", "m_construction": ""})
    return without_probe_lift(t)


DEBRIS_KINDS = {"models/rocks": "rocks", "models/hay_round": "hay_round", "models/barrel": "barrel"}


def shed_site(root):
    t = load_template(root, "templates/cleaning_site")
    t["name"] = "ShedSite"
    area = components_of(t, "BuildingArea")[0]
    area["m_config"] = "levels/configs/level_1_construction_shed"
    area["buildingPrefab"] = "templates/level1/tool_shed"
    # The junk yields what it is made of.
    for node in walk(t):
        sink = next((c for c in node.get("components", []) if c.get("$type") == "DefaultDestroyObject"), None)
        mesh = next((c["m_mesh"] for c in node.get("components", []) if c.get("$type") == "MeshRenderer"), None)
        if sink and mesh in DEBRIS_KINDS:
            k = PROP_KINDS[DEBRIS_KINDS[mesh]]
            sink["m_context"] = {"EntityGroup": k["entity_group"], "EntityID": k["entity_id"], "Weight": k["weight"],
                                 "XP": k["xp"], "Cost": k["cost"]}
    t["components"].append({"$type": "ConstructionTaskListener", "m_construction": "Building"})
    return without_probe_lift(t)


def old_fences(root):
    t = load_template(root, "templates/wrecking_area")
    t["name"] = "OldFences"
    fence = PROP_KINDS["fence"]
    context = {"EntityGroup": fence["entity_group"], "EntityID": fence["entity_id"], "Weight": fence["weight"],
               "XP": fence["xp"], "Cost": fence["cost"]}
    for container in components_of(t, "DestroyableObjectsContainer"):
        container["m_destroyableEditorContext"] = {"Context": dict(context),
                                                   "ContainerContext": dict(context, EntityID=CONTAINER_IDS["OldFences"])}
    for sink in components_of(t, "DefaultDestroyObject"):
        sink["m_context"] = dict(context)
    # The wrecking task's arrow and sign, at the area.
    t["children"].append({"name": "Navigation", "components": [{
        "$type": "TaskDestroyablesNavigation", "m_container": "Fences", "m_target": "",
        "m_context": {"Type": "DestroyableContainer", "TaskID": WRECKING_TASK, "EntityID": CONTAINER_IDS["OldFences"]},
        "m_progressThreshold": 0.9, "m_initializeOnStart": True, "m_notificationAdditionalOffset": [0, 0, 0],
        "m_updateNotificationPosition": False, "m_notificationRange": 6}]})
    return without_probe_lift(t)


WRECKING_TASK = 10


def rocket_zone(root):
    return without_probe_lift(load_template(root, "templates/rocket_zone"))


def building_template(name, parts, extra=()):
    return {"$kind": "template", "name": name,
            "children": [{"name": n, "transform": transform(pos, yaw, scale), "components": [renderer(mesh, material)]}
                         for n, mesh, pos, yaw, scale, material in parts] + list(extra)}


def without_probe_lift(template):
    """The saucer's hover probe ignores the template's areas: every object whose trigger belongs to a
    world area (the saucer would otherwise climb over the tall box and never fly into it)."""
    for node in walk(template):
        types = {c.get("$type") for c in node.get("components", [])}
        if types & AREA_TYPES and "MonoOverrideObstacleProber" not in types:
            node["components"].append({"$type": "MonoOverrideObstacleProber"})
    return template


AREA_TYPES = {"BuildingArea", "CleaningArea", "WreckingArea", "MonoTaskZone", "LootCrate", "UpgradingAlien"}


def loot_crate(root, name, loot, saved):
    t = load_template(root, "templates/loot_crate")
    t["name"] = name
    crate = components_of(t, "LootCrate")[0]
    crate["lootList"] = [{"Type": kind, "Amount": amount} for kind, amount in loot]
    crate["m_needToSave"] = saved
    return without_probe_lift(t)


def upgrading_alien(root):
    return without_probe_lift(load_template(root, "templates/upgrading_alien"))


def chicken_coop():
    return building_template("ChickenCoop", [
        ("House", "models/barn", [0, 0, 0], 0, [0.9, 0.7, 0.8], WHITE),
        ("Run_01", "models/fence", [-1.6, 0, -1.9], 0, None, WHITE),
        ("Run_02", "models/fence", [0.4, 0, -1.9], 0, None, WHITE),
        ("Run_03", "models/fence", [2.1, 0, -0.9], 90, None, WHITE),
        ("Feed", "models/hay_square", [1.3, 0, -1.1], 10, None, WHITE),
    ], [spawner("Crate", "templates/level1/coop_crate", (-2.4, -1.2))])


def tool_shed():
    return building_template("ToolShed", [
        ("Shed", "models/farmhouse", [0, 0, 0], 0, [0.6, 0.55, 0.6], WHITE),
        ("Barrel", "models/barrel", [1.7, 0, -0.8], 0, None, WHITE),
        ("Wheelbarrow", "models/wheelbarrow", [-1.8, 0, -1.0], 30, None, WHITE),
    ])


WHITE = "materials/white"
SITE_TEMPLATES = {"coop_site": coop_site, "shed_site": shed_site, "old_fences": old_fences,
                  "chicken_coop": lambda root: chicken_coop(), "tool_shed": lambda root: tool_shed(),
                  "coop_crate": lambda root: loot_crate(root, "CoopCrate", COOP_CRATE, True),
                  "upgrading_alien": upgrading_alien, "rocket_zone": rocket_zone}
for _zone, _name, _at, _loot in CRATES:
    SITE_TEMPLATES[_name.lower()] = (lambda name, loot: lambda root: loot_crate(root, name, loot, False))(_name, _loot)


def write_site_templates(root, check):
    folder = os.path.join(root, SITE_TEMPLATES_DIR)
    if not check:
        os.makedirs(folder, exist_ok=True)
    for name, make in SITE_TEMPLATES.items():
        template = make(root)
        template.setdefault("$kind", "template")
        template = dict([("$kind", "template")] + [(k, v) for k, v in template.items() if k != "$kind"])
        if not check:
            with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
                f.write(json.dumps(template, indent=4) + "\n")


# ---- writing ------------------------------------------------------------------------------------

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--with-sink-components", action="store_true", default=EMIT_SINK_COMPONENTS,
                        help="add DefaultDestroyObject to each prop and DestroyableObjectsContainer to each group")
    parser.add_argument("--seed", type=int, default=SEED)
    parser.add_argument("--output", default=os.path.join(here, "..", "content", "levels", "level_1.json"))
    parser.add_argument("--check", action="store_true", help="print the counts, write nothing")
    args = parser.parse_args()

    with open(args.output, encoding="utf-8") as f:
        level = json.load(f)
    rng = random.Random(args.seed)
    groups = build_props(rng)
    kept = [c for c in level.get("children", []) if c.get("name") not in GENERATED]
    # The ground goes where the level had it (before the portal); the rest follows the kept objects.
    static = build_static()
    at = next((i for i, c in enumerate(level.get("children", [])) if c.get("name") == "Ground"), len(kept))
    at = min(at, len(kept))
    # The zone walls come after the zones' roots (a listener looks its zone up when it is injected).
    level["children"] = kept[:at] + [static[0]] + kept[at:] + static[1:] + \
        [build_sinkables(groups, PROP_KINDS, args.with_sink_components, build_zones(groups)), build_walls(),
         task_places(groups),
         # The level-complete cut-scene by the rocket; outside the north zone's root, since it must hear
         # the level's completion however the level is completed.
         spawner("RocketCutscene", "templates/rocket_cutscene", ROCKET)]
    ensure_controllers(level)
    list_saves_controller(level, args.with_sink_components)
    write_site_templates(os.path.join(here, ".."), args.check)

    total = sum(len(g["props"]) for g in groups)
    for g in groups:
        print("%-14s %3d" % (g["name"], len(g["props"])))
    print("%d props in %d groups" % (total, len(groups)))
    if args.check:
        return 0
    text = dump(level) + "\n"
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

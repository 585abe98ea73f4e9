#!/usr/bin/env python3
"""Lays out the level-2 town and writes it into content/levels/level_2.json (standard library only).

Usage: scripts/generate-level2-town.py [--seed N] [--output FILE] [--check]

The level's own objects (its installer components, Controllers, PlayerSpawn, Sun and anything else
not made here) are kept as they stand; the objects this script makes (the names in GENERATED) are
replaced on every run. The same seed gives the same file byte for byte.

Streets, pavements and the square are flat planes; the houses, shops, the town hall and the fountain
are scenery with solid boxes the saucer hovers over. The town's sinkable props live under
`Sinkables/<Group>/<Prop>` as level 1's do (scripts/levelgen.py): each a MeshRenderer of its kind's
model with the shared white material and a trigger box, a `DefaultDestroyObject`; each group a
`DestroyableObjectsContainer` and a `ContainerSave`; the root the level's `ContainerSaveController`.
--check prints the counts and writes nothing.
"""
import sys

from levelgen import decoration, Layout, renderer, run_generator, scatter, solid, transform

SEED = 2202


def kind(model, size, entity_id, weight=1, xp=1, cost=1):
    return {"model": model, "collider_size": size, "entity_group": "DestroyableObjects", "entity_id": entity_id,
            "weight": weight, "xp": xp, "cost": cost}


# Every kind of the town's sinkable props (fields as level 1's, docs/level1-farm.md). Ids 3 (tree),
# 5 (car), 8 (crate) and 12 (bush) are already in configs/entities_database; 19 to 28 are the town's.
PROP_KINDS = {
    "bench":        kind("models/bench",        [1.6, 0.95, 0.7], 19, xp=2, cost=2),
    "lamppost":     kind("models/lamppost",     [0.4, 3.6, 0.4], 20, xp=2, cost=2),
    "litter_bin":   kind("models/litter_bin",   [0.55, 0.9, 0.55], 21, cost=1),
    "hydrant":      kind("models/hydrant",      [0.45, 0.8, 0.45], 22, cost=1),
    "market_stall": kind("models/market_stall", [2.2, 2.5, 1.4], 23, weight=2, xp=4, cost=5),
    "street_sign":  kind("models/street_sign",  [0.9, 2.4, 0.3], 24, cost=1),
    "bicycle":      kind("models/bicycle",      [1.5, 1.1, 0.4], 25, xp=2, cost=2),
    "planter":      kind("models/planter",      [1.3, 0.8, 0.7], 26, xp=2, cost=2),
    "post_box":     kind("models/post_box",     [0.55, 1.25, 0.55], 27, cost=2),
    "fruit_crate":  kind("models/fruit_crate",  [0.62, 0.45, 0.47], 28, cost=1),
    "car_red":      kind("models/car_red",      [1.7, 1.4, 3.4], 5, weight=3, xp=8, cost=6),
    "car_blue":     kind("models/car_blue",     [1.7, 1.4, 3.4], 5, weight=3, xp=8, cost=6),
    "car_white":    kind("models/car_white",    [1.7, 1.4, 3.4], 5, weight=3, xp=8, cost=6),
    "tree_street":  kind("models/tree_street",  [1.7, 3.8, 1.7], 3, xp=4, cost=3),
    "crate":        kind("models/crate",        [0.84, 0.8, 0.84], 8, cost=2),
    "bush":         kind("models/bush",         [1.3, 0.9, 1.1], 12, cost=1),
}

GROUND_SIZE = 80
# The objects this script makes; they are removed from the level before it writes its own.
GENERATED = ["Ground", "Streets", "Buildings", "Sinkables"]

# Each group's own identity in task signals.
CONTAINER_IDS = {
    "MainStreetCars": 201, "CrossStreetCars": 202, "CarPark": 203, "StreetLamps": 204, "StreetTrees": 205,
    "Pavements": 206, "SquareBenches": 207, "SquareGreen": 208, "Market": 209, "MarketCrates": 210,
    "BikeRack": 211, "BackYards": 212, "Gardens": 213, "Park": 214,
}

# Solid scenery: the box of each model in its own units, standing on y = 0.
BUILDING_SIZES = {
    "models/house_blue": [4.0, 4.3, 4.0],
    "models/house_yellow": [4.0, 4.3, 4.0],
    "models/house_rose": [4.0, 4.3, 4.0],
    "models/shop_green": [4.4, 4.0, 4.0],
    "models/shop_red": [4.4, 4.0, 4.0],
    "models/shop_blue": [4.4, 4.0, 4.0],
    "models/town_hall": [8.0, 5.2, 5.0],
    "models/fountain": [3.2, 2.4, 3.2],
}

HOUSES = ["models/house_blue", "models/house_yellow", "models/house_rose"]
SHOPS = ["models/shop_green", "models/shop_red", "models/shop_blue"]
CARS = ["car_red", "car_blue", "car_white"]

# Streets: the main street runs south to north through x = 0 (6 wide, z -40..11.5) up to the square; the cross street
# runs west to east through z = -10 (5 wide). The square spans x -11..11, z 11.5..29.5.
MAIN_HALF = 3.0
CROSS_Z, CROSS_HALF = -10.0, 2.5
SQUARE = (-11.0, 11.5, 11.0, 29.5)
ROW_X = 7.2  # the middle of the building rows beside the main street
# Building fronts face -Z unrotated; these yaws turn them to face east, west or north.
FACE_EAST, FACE_WEST, FACE_NORTH = -90.0, 90.0, 180.0


def building(name, mesh, position, yaw=0.0, scale=None):
    return solid(name, mesh, BUILDING_SIZES[mesh], position, yaw, scale)


def build_static():
    """Ground, streets and buildings: drawn, not sinkable; the ground and the buildings are solid."""
    ground = {"name": "Ground", "transform": transform(scale=[GROUND_SIZE, 1, GROUND_SIZE]),
              "components": [renderer("meshes/plane", "materials/grass"),
                             {"$type": "BoxCollider", "m_size": [1, 0.2, 1], "m_center": [0, -0.1, 0]}]}
    x0, z0, x1, z1 = SQUARE
    asphalt, pavement, cobbles = "materials/asphalt", "materials/pavement", "materials/cobbles"
    streets = {"name": "Streets", "children": [
        decoration("MainStreet", "meshes/plane", [0, 0.02, -14.25], scale=[2 * MAIN_HALF, 1, 51.5], material=asphalt),
        decoration("NorthStreet", "meshes/plane", [0, 0.02, 37.6], scale=[2 * MAIN_HALF, 1, 4.8], material=asphalt),
        decoration("CrossStreet", "meshes/plane", [0, 0.021, CROSS_Z], scale=[GROUND_SIZE, 1, 2 * CROSS_HALF],
                   material=asphalt),
        decoration("PavementWest", "meshes/plane", [-4.0, 0.024, -14.25], scale=[2.0, 1, 51.5], material=pavement),
        decoration("PavementEast", "meshes/plane", [4.0, 0.024, -14.25], scale=[2.0, 1, 51.5], material=pavement),
        decoration("PavementCrossNorth", "meshes/plane", [0, 0.023, CROSS_Z + 3.5], scale=[GROUND_SIZE, 1, 2.0],
                   material=pavement),
        decoration("PavementCrossSouth", "meshes/plane", [0, 0.023, CROSS_Z - 3.5], scale=[GROUND_SIZE, 1, 2.0],
                   material=pavement),
        decoration("Square", "meshes/plane", [(x0 + x1) / 2, 0.025, (z0 + z1) / 2],
                   scale=[x1 - x0 + 8.0, 1, z1 - z0], material=cobbles),
        decoration("CarPark", "meshes/plane", [24.0, 0.022, 20.0], scale=[12.0, 1, 14.0], material=asphalt),
        decoration("ParkPath", "meshes/plane", [-23.0, 0.022, 21.0], scale=[2.0, 1, 16.0], material=pavement),
        decoration("ParkCrossPath", "meshes/plane", [-22.0, 0.023, 21.0], scale=[14.0, 1, 2.0], material=pavement),
        decoration("CarParkLane", "meshes/plane", [19.0, 0.023, 11.5], scale=[3.0, 1, 3.0], material=asphalt),
    ]}
    children = []
    # Beside the main street, north of the cross street: houses and shops, fronts to the street.
    for i, z in enumerate([-4.3, 0.1, 4.5, 8.9]):
        west = HOUSES[i % 3] if i % 2 == 0 else SHOPS[i % 3]
        east = SHOPS[(i + 1) % 3] if i % 2 == 0 else HOUSES[(i + 2) % 3]
        children.append(building("West_%d" % (i + 1), west, [-ROW_X, 0, z], yaw=FACE_EAST))
        children.append(building("East_%d" % (i + 1), east, [ROW_X, 0, z], yaw=FACE_WEST))
    # South of the cross street: houses on both sides of the main street.
    for i, z in enumerate([-15.4, -19.8, -24.2, -28.6, -33.0]):
        children.append(building("SouthWest_%d" % (i + 1), HOUSES[(i + 1) % 3], [-ROW_X, 0, z], yaw=FACE_EAST))
        children.append(building("SouthEast_%d" % (i + 1), HOUSES[i % 3], [ROW_X, 0, z], yaw=FACE_WEST))
    # Along the cross street, west and east of the rows: houses facing the street from both sides.
    for i, x in enumerate([13.0, 17.4, 21.8, 26.2]):
        for side, sign in (("W", -1), ("E", 1)):
            north = HOUSES[(i + (0 if sign < 0 else 1)) % 3]
            south = HOUSES[(i + (2 if sign < 0 else 0)) % 3]
            children.append(building("Cross%sNorth_%d" % (side, i + 1), north, [sign * x, 0, CROSS_Z + 6.7]))
            children.append(building("Cross%sSouth_%d" % (side, i + 1), south, [sign * x, 0, CROSS_Z - 6.7],
                                     yaw=FACE_NORTH))
    # Round the square: shops on its west and east sides, the town hall on its north side, the fountain
    # in its middle.
    for i, z in enumerate([14.0, 18.6, 23.2, 27.8]):
        children.append(building("SquareWest_%d" % (i + 1), SHOPS[i % 3], [x0 - 2.2, 0, z], yaw=FACE_EAST))
        children.append(building("SquareEast_%d" % (i + 1), SHOPS[(i + 1) % 3] if i != 1 else HOUSES[0],
                                 [x1 + 2.2, 0, z], yaw=FACE_WEST))
    children.append(building("TownHall", "models/town_hall", [0, 0, z1 + 3.2]))
    children.append(building("Fountain", "models/fountain", [0, 0, 20.5]))
    # North of the town hall: a few houses either side of the street's end.
    for i, x in enumerate([-12.0, -7.6, 7.6, 12.0]):
        children.append(building("North_%d" % (i + 1), HOUSES[i % 3], [x, 0, 36.8]))
    return [ground, streets, {"name": "Buildings", "children": children}]


def build_props(rng):
    L = Layout(rng, CONTAINER_IDS)
    x0, z0, x1, z1 = SQUARE

    # Cars parked along both kerbs of the main street, noses to the north on the east side and to the
    # south on the west side; a gap at the cross street.
    cars = L.group("MainStreetCars", "car_red")
    slots = [-37.0, -32.6, -28.2, -23.8, -18.4, -5.6, -1.2, 3.2, 7.6]
    for i, z in enumerate(slots):
        if i % 4 != 3:
            L.place(cars, CARS[i % 3], -2.05, z + L.jitter(0.2), yaw=180 + L.jitter(3))
        if i % 3 != 1:
            L.place(cars, CARS[(i + 1) % 3], 2.05, z + 1.0 + L.jitter(0.2), yaw=L.jitter(3))

    cross_cars = L.group("CrossStreetCars", "car_blue")
    for i, x in enumerate([-30.0, -25.0, -20.5, -15.5, 11.5, 16.0, 21.0, 26.0, 31.0]):
        L.place(cross_cars, CARS[(i + 2) % 3], x + L.jitter(0.3), CROSS_Z + 1.55, yaw=90 + L.jitter(3))
        if i % 2 == 0:
            L.place(cross_cars, CARS[i % 3], x + 1.5 + L.jitter(0.3), CROSS_Z - 1.55, yaw=-90 + L.jitter(3))

    # A car park east of the square: three rows of four.
    park = L.group("CarPark", "car_white")
    for row in range(3):
        for col in range(4):
            if (row, col) in {(0, 2), (2, 1)}:
                continue
            L.place(park, CARS[(row + col) % 3], 20.0 + col * 2.6, 15.5 + row * 4.5 + L.jitter(0.15),
                    yaw=(0 if row % 2 == 0 else 180) + L.jitter(4))

    # Street lamps on the kerb side of both pavements, and along the cross street.
    lamps = L.group("StreetLamps", "lamppost")
    for z in [-38.0, -32.0, -26.0, -20.0, -14.0, -6.0, 0.0, 6.0]:
        L.place(lamps, "lamppost", -3.3, z, yaw=0)
        L.place(lamps, "lamppost", 3.3, z + 3.0, yaw=0)
    for x in [-34.0, -26.0, -18.0, -10.0, 10.0, 18.0, 26.0, 34.0]:
        L.place(lamps, "lamppost", x, CROSS_Z + 2.8, yaw=0)
        L.place(lamps, "lamppost", x + 4.0, CROSS_Z - 2.8, yaw=0)

    # Street trees between the lamps.
    trees = L.group("StreetTrees", "tree_street")
    for z in [-35.0, -29.0, -23.0, -17.0, -3.0, 3.0]:
        L.place(trees, "tree_street", -4.3, z + L.jitter(0.2), scale=round(rng.uniform(0.85, 1.1), 2))
        L.place(trees, "tree_street", 4.3, z + 2.0 + L.jitter(0.2), scale=round(rng.uniform(0.85, 1.1), 2))
    for x in [-30.0, -22.0, -14.0, 14.0, 22.0, 30.0]:
        L.place(trees, "tree_street", x + L.jitter(0.3), CROSS_Z + 4.1, scale=round(rng.uniform(0.85, 1.1), 2))

    # The pavements' furniture: bins, hydrants, post boxes and street signs.
    pavements = L.group("Pavements", "litter_bin")
    for z in [-36.5, -30.5, -24.5, -16.5, -4.5, 1.5, 7.5]:
        L.place(pavements, "litter_bin", -4.6, z + L.jitter(0.2))
        L.place(pavements, "litter_bin", 4.6, z + 1.2 + L.jitter(0.2))
    for x in [-28.0, -16.0, 16.0, 28.0]:
        L.place(pavements, "litter_bin", x, CROSS_Z + 3.9)
    for z in [-29.0, -3.0, 3.0]:
        L.place(pavements, "hydrant", -3.4, z)
    for z in [-25.0, 1.0, 7.0]:
        L.place(pavements, "hydrant", 3.4, z)
    for x in [-22.0, 20.0]:
        L.place(pavements, "hydrant", x, CROSS_Z - 3.3)
    L.place(pavements, "post_box", -4.4, -0.2, yaw=90)
    L.place(pavements, "post_box", 4.5, -20.5, yaw=-90)
    L.place(pavements, "post_box", x0 + 0.8, z0 + 1.5, yaw=-90)
    for x, z in [(-3.6, CROSS_Z + 3.4), (3.6, CROSS_Z + 3.4), (-3.6, CROSS_Z - 3.4), (3.6, CROSS_Z - 3.4),
                 (-3.4, z0 - 0.6), (3.4, z0 - 0.6)]:
        L.place(pavements, "street_sign", x, z, yaw=0)

    # The square: benches facing the fountain and along the north edge facing in, a green of planters and trees.
    benches = L.group("SquareBenches", "bench")
    for a, (x, z, yaw) in enumerate([(0, 16.6, 180), (0, 24.4, 0), (-3.9, 20.5, FACE_EAST), (3.9, 20.5, FACE_WEST)]):
        for offset in (-1.0, 1.0):
            if a < 2:
                L.place(benches, "bench", x + offset * 1.8, z, yaw=yaw)
            else:
                L.place(benches, "bench", x, z + offset * 1.8, yaw=yaw)
    for x in [-8.0, -4.5, 4.5, 8.0]:
        L.place(benches, "bench", x, z1 - 1.2, yaw=0)
    for z in [-22.0, -13.0, -1.8, 5.0]:
        L.place(benches, "bench", -4.6, z, yaw=FACE_EAST)
    green = L.group("SquareGreen", "planter")
    for x, z in [(-9.5, 13.0), (-9.5, 28.0), (9.5, 13.0), (9.5, 28.0), (-6.0, 13.0), (6.0, 13.0),
                 (-2.2, 12.4), (2.2, 12.4), (-9.5, 20.5), (9.5, 20.5)]:
        L.place(green, "planter", x, z, yaw=90 if abs(x) > 9 else 0)
    for x, z in [(-7.5, 25.6), (7.5, 25.6), (-7.5, 15.4), (7.5, 15.4)]:
        L.place(green, "tree_street", x, z, scale=round(rng.uniform(0.95, 1.15), 2))

    # Market day: two rows of stalls west and east of the fountain, crates of fruit round them.
    market = L.group("Market", "market_stall")
    stalls = [(-7.0, 18.0), (-7.0, 21.6), (-7.0, 25.2), (7.0, 18.0), (7.0, 21.6), (7.0, 25.2)]
    for x, z in stalls:
        L.place(market, "market_stall", x, z, yaw=FACE_EAST if x < 0 else FACE_WEST)
    for i in range(8):
        L.place(market, "crate", -9.4 + (i % 2) * 0.9, 16.6 + (i // 2) * 2.6, yaw=L.jitter(6))
    crates = L.group("MarketCrates", "fruit_crate")
    for sx, sz in stalls:
        side = 1 if sx < 0 else -1
        for x, z in scatter(rng, sx + side * 1.45, sz, 0.35, 1.2, 4, 0.5):
            L.place(crates, "fruit_crate", x, z, yaw=L.jitter(20))
    for x, z in scatter(rng, 0.0, 13.6, 3.0, 0.5, 6, 0.7):
        L.place(crates, "fruit_crate", x, z, yaw=L.jitter(20))

    # Bicycles in a rack before the town hall and a few leaning by the shops.
    bikes = L.group("BikeRack", "bicycle")
    for i in range(10):
        L.place(bikes, "bicycle", -6.3 + i * 0.5 + (1.6 if i >= 5 else 0.0), z1 + 0.1, yaw=90 + L.jitter(4))
    for x, z, yaw in [(-4.7, 6.0, 0), (4.7, -3.2, 0), (4.7, 5.8, 0), (-4.7, -26.0, 0)]:
        L.place(bikes, "bicycle", x, z, yaw=90 + yaw)

    # Back yards behind the building rows: crates and bins by the back doors.
    yards = L.group("BackYards", "crate")
    for sx in (-1, 1):
        for i, z in enumerate([-4.3, 0.1, 4.5, 8.9]):
            bx = sx * (ROW_X + 3.0)
            L.place(yards, "crate", bx, z - 0.4, yaw=L.jitter(8))
            L.place(yards, "crate", bx, z - 1.3, yaw=L.jitter(8))
            if i % 2 == 0:
                L.place(yards, "crate", bx, z - 0.85, yaw=L.jitter(8), y=0.8)
            L.place(yards, "litter_bin", bx, z + 1.0)

    # Gardens behind the southern houses and round the edge of town: trees and bushes.
    gardens = L.group("Gardens", "bush")
    houses = [(sx * ROW_X, z, 2.8) for sx in (-1, 1) for z in [-15.4, -19.8, -24.2, -28.6, -33.0]]
    for sx in (-1, 1):
        for x, z in scatter(rng, sx * 14.0, -28.0, 3.5, 9.0, 9, 2.0, houses):
            L.place(gardens, "bush", x, z, scale=round(rng.uniform(0.8, 1.2), 2))
        for x, z in scatter(rng, sx * 15.0, -26.0, 2.5, 9.0, 5, 3.0, houses):
            L.place(gardens, "tree_street", x, z, scale=round(rng.uniform(0.9, 1.2), 2))
    # A park west of the square: paths crossing at (-23, 21), benches and lamps along them, trees and
    # bushes on the lawns.
    park = L.group("Park", "tree_street")
    paths = [(-23.0, z, 1.8) for z in range(13, 30, 2)] + [(x, 21.0, 1.8) for x in range(-29, -14, 2)]
    for x, z in scatter(rng, -23.0, 21.0, 6.0, 7.5, 12, 2.6, paths):
        L.place(park, "tree_street", x, z, scale=round(rng.uniform(0.9, 1.25), 2))
    for x, z in scatter(rng, -23.0, 21.0, 6.5, 8.0, 10, 1.6, paths + [(p["pos"][0], p["pos"][2], 1.4)
                                                                     for p in park["props"]]):
        L.place(park, "bush", x, z, scale=round(rng.uniform(0.8, 1.1), 2))
    for z, yaw in [(15.5, FACE_EAST), (18.0, FACE_EAST), (24.0, FACE_WEST), (26.5, FACE_WEST)]:
        L.place(park, "bench", -23.0 + (-1.6 if yaw == FACE_EAST else 1.6), z, yaw=yaw)
    for x in (-27.5, -18.5):
        L.place(park, "bench", x, 22.6, yaw=0)
    for x, z in [(-24.4, 19.6), (-21.6, 22.4), (-24.4, 28.0), (-21.6, 14.0)]:
        L.place(park, "lamppost", x, z, yaw=0)
    L.place(park, "litter_bin", -21.7, 19.5)
    L.place(park, "litter_bin", -24.3, 22.5)
    return L.groups


def main():
    return run_generator(__doc__, "level_2.json", SEED, build_props, build_static, PROP_KINDS, GENERATED)


if __name__ == "__main__":
    sys.exit(main())

"""Helpers shared by the level generators (standard library only).

A generator describes its prop kinds in a table (model, trigger box, yield; see generate-level1-farm.py),
collects groups of props with `Layout`, turns them into the `Sinkables` tree with `build_sinkables` and
writes the level with `dump`, one object per line wherever an object has no children.
"""
import argparse
import json
import math
import os
import random

WHITE_MATERIAL = "materials/white"
SINKABLES = "Sinkables"


# ---- building blocks ----------------------------------------------------------------------------

def r3(values):
    return [round(v, 3) + 0.0 for v in values]


def transform(position=None, yaw=0.0, scale=None, rotation=None):
    t = {}
    if position is not None:
        t["position"] = r3(position)
    if rotation is not None:
        t["rotation"] = r3(rotation)
    elif yaw:
        t["rotation"] = r3([0, yaw, 0])
    if scale is not None:
        t["scale"] = r3(scale if isinstance(scale, (list, tuple)) else [scale, scale, scale])
    return t


def renderer(mesh, material=WHITE_MATERIAL):
    return {"$type": "MeshRenderer", "m_mesh": mesh, "m_material": material}


def decoration(name, mesh, position, yaw=0.0, scale=None, material=WHITE_MATERIAL):
    return {"name": name, "transform": transform(position, yaw, scale), "components": [renderer(mesh, material)]}


def solid(name, mesh, size, position, yaw=0.0, scale=None):
    """Scenery with a solid box of `size` (the model's own units, standing on y = 0), so that the saucer's
    hover probe touches it and the saucer flies over it; the object's scale scales the box."""
    block = decoration(name, mesh, position, yaw, scale)
    block["components"].append({"$type": "BoxCollider", "m_size": r3(size), "m_center": r3([0, size[1] / 2, 0])})
    return block


class Layout:
    """Collects the groups of props; `place` records one prop of a kind at a pose. `container_ids` gives
    each group its own id in task signals."""

    def __init__(self, rng, container_ids):
        self.rng = rng
        self.container_ids = container_ids
        self.groups = []

    def group(self, name, kind, **extra):
        g = {"name": name, "kind": kind, "props": [], "container_id": self.container_ids[name]}
        g.update(extra)
        self.groups.append(g)
        return g

    def place(self, group, kind, x, z, yaw=None, y=0.0, scale=None):
        if yaw is None:
            yaw = self.rng.uniform(0, 360)
        group["props"].append({"kind": kind, "pos": (x, y, z), "yaw": yaw, "scale": scale})

    def jitter(self, amount):
        return self.rng.uniform(-amount, amount)


def scatter(rng, cx, cz, rx, rz, count, min_gap, avoid=()):
    """`count` points in the ellipse (cx, cz, rx, rz), at least `min_gap` apart and outside the
    `avoid` circles (x, z, radius); deterministic for a given generator."""
    points = []
    tries = 0
    restarts = 0
    while len(points) < count:
        tries += 1
        if tries > 2000:  # packed into a corner: start again
            points, tries, restarts = [], 0, restarts + 1
            if restarts > 50:
                raise RuntimeError("cannot fit %d points in (%g, %g)" % (count, cx, cz))
        a = rng.uniform(0, 2 * math.pi)
        d = math.sqrt(rng.uniform(0, 1))
        x, z = cx + math.cos(a) * d * rx, cz + math.sin(a) * d * rz
        if any(math.hypot(x - px, z - pz) < min_gap for px, pz in points):
            continue
        if any(math.hypot(x - ax, z - az) < ar for ax, az, ar in avoid):
            continue
        points.append((x, z))
    return points


# ---- the sinking blocks -------------------------------------------------------------------------

def sink_context(kinds, kind):
    k = kinds[kind]
    return {"EntityGroup": k["entity_group"], "EntityID": k["entity_id"], "Weight": k["weight"],
            "XP": k["xp"], "Cost": k["cost"]}


def prop_sink_component(kinds, kind, prop_path, group_path):
    """What each prop carries to be sunk: its yield, the body that is sunk (itself), its container, and
    its trigger box, switched off once it is sunk."""
    return {"$type": "DefaultDestroyObject", "m_context": sink_context(kinds, kind), "m_target": prop_path,
            "m_container": group_path, "m_triggersContainer": {"m_objects": [prop_path]}}


def group_sink_component(kinds, group, prop_paths):
    """What each group carries to count its props: the kind it holds and itself, and its props."""
    kind = group["kind"]
    container = dict(sink_context(kinds, kind))
    container["EntityID"] = group.get("container_id", container["EntityID"])
    return {"$type": "DestroyableObjectsContainer",
            "m_destroyableEditorContext": {"Context": sink_context(kinds, kind), "ContainerContext": container},
            "m_objectsContainer": {"m_objects": prop_paths}}


def group_save_component(group, group_path):
    """What each group carries to stay emptied after a restart: its state kept in the level record
    under the group's own id."""
    return {"$type": "ContainerSave", "m_container": group_path, "m_uniqueID": group["container_id"]}


def saves_controller_component(group_paths):
    """The level's join of the groups' saves to the level record, on the Sinkables root."""
    return {"$type": "ContainerSaveController", "m_savedContainers": {"m_objects": group_paths},
            "m_levelRoot": SINKABLES}


def list_saves_controller(level, with_components):
    """The level's GameInstaller binds the saves controller (on the Sinkables root) only when the groups
    carry their components; the rest of the list is the level's own."""
    for component in level.get("components", []):
        if component.get("$type") != "GameInstaller":
            continue
        controllers = [c for c in component.get("m_controllersList", []) if c != SINKABLES]
        if with_components:
            controllers.append(SINKABLES)
        component["m_controllersList"] = controllers


def prop_name(kind, number):
    return "%s_%02d" % ("".join(w.capitalize() for w in kind.split("_")), number)


def group_centre(group):
    """The middle of a group's props on the ground (x, z; y = 0), rounded to a centimetre: where the group's
    object stands, so that what points at the group (a navigation arrow, a task sign) points at its props."""
    props = group["props"]
    if not props:
        return (0.0, 0.0, 0.0)
    x = sum(p["pos"][0] for p in props) / len(props)
    z = sum(p["pos"][2] for p in props) / len(props)
    return (round(x, 2), 0.0, round(z, 2))


def build_group(group, kinds, with_components, base):
    """One group's object at `base`: it stands at the middle of its props, which are placed relative to it."""
    centre = group_centre(group)
    counts = {}
    props = []
    paths = []
    for prop in group["props"]:
        kind = prop["kind"]
        k = kinds[kind]
        counts[kind] = counts.get(kind, 0) + 1
        name = prop_name(kind, counts[kind])
        path = "%s/%s" % (base, name)
        size = k["collider_size"]
        center = k.get("collider_center", [0, size[1] / 2, 0])
        components = [renderer(k["model"]),
                      {"$type": "BoxCollider", "m_isTrigger": True, "m_size": r3(size), "m_center": r3(center)}]
        if with_components:
            components.append(prop_sink_component(kinds, kind, path, base))
        local = [prop["pos"][i] - centre[i] for i in range(3)]
        props.append({"name": name, "transform": transform(local, prop["yaw"], prop["scale"]),
                      "components": components})
        paths.append(path)
    for task_id, entity_id in group.get("navigations", []):
        props.append(task_navigation("Navigation_Task%d" % task_id, base, "%s/Navigation_Task%d" % (base, task_id),
                                     task_id, entity_id))
    node = {"name": group["name"], "transform": transform(centre)}
    if with_components:
        node["components"] = [group_sink_component(kinds, group, paths), group_save_component(group, base)]
    node["children"] = props
    return node


def task_navigation(name, container_path, target_path, task_id, entity_id):
    """A group's arrow and sign for one task (`group["navigations"]`: (task id, the objective's entity id)),
    standing at the group's middle; shown while the task is in progress and the group less than 90% sunk.
    It starts when its object first runs, so a group in a locked zone shows none until the zone opens."""
    return {"name": name, "components": [{
        "$type": "TaskDestroyablesNavigation", "m_container": container_path, "m_target": target_path,
        "m_context": {"Type": "DestroyableContainer", "TaskID": task_id, "EntityID": entity_id},
        "m_progressThreshold": 0.9, "m_initializeOnStart": True, "m_notificationAdditionalOffset": [0, 0, 0],
        "m_updateNotificationPosition": False, "m_notificationRange": 6}]}


def build_sinkables(groups, kinds, with_components, zones=None):
    """The `Sinkables` tree: `Sinkables/<Group>/<Kind>_<NN>`, each prop its kind's model and trigger box
    (and with the components its sinking block), each group its container and save.

    With `zones` (a list of {"name", "zone_id", "groups": [group names], "children": [extra objects]}) the
    groups go under one root per zone, `Sinkables/<Zone>/<Group>/<Kind>_<NN>`, which carries the zone's
    `ZoneInstaller` (so a locked zone hides its groups and its extra objects); every group must belong to
    one zone."""
    by_name = {g["name"]: g for g in groups}
    children = []
    group_paths = []
    if zones is None:
        for group in groups:
            base = "%s/%s" % (SINKABLES, group["name"])
            group_paths.append(base)
            children.append(build_group(group, kinds, with_components, base))
    else:
        placed = [name for zone in zones for name in zone["groups"]]
        missing = sorted(set(by_name) - set(placed))
        if missing or len(placed) != len(set(placed)):
            raise ValueError("every group belongs to exactly one zone (left out: %s)" % ", ".join(missing))
        for zone in zones:
            zone_base = "%s/%s" % (SINKABLES, zone["name"])
            nodes = []
            for name in zone["groups"]:
                base = "%s/%s" % (zone_base, name)
                group_paths.append(base)
                nodes.append(build_group(by_name[name], kinds, with_components, base))
            nodes.extend(zone.get("children", []))
            children.append({"name": zone["name"],
                             "components": [{"$type": "ZoneInstaller", "m_zoneID": zone["zone_id"]}],
                             "children": nodes})
    root = {"name": SINKABLES}
    if with_components:
        root["components"] = [saves_controller_component(group_paths)]
    root["children"] = children
    return root


# ---- writing ------------------------------------------------------------------------------------

def dump(value, indent=0):
    """JSON with an object per line once it has no children: a readable file with small diffs."""
    pad = "    " * indent
    if isinstance(value, dict) and ("children" in value or value.get("$kind")):
        items = []
        for key, item in value.items():
            if key == "children":
                inner = ",\n".join(pad + "        " + dump(c, indent + 2) for c in item)
                items.append('%s    "children": [\n%s\n%s    ]' % (pad, inner, pad))
            else:
                items.append("%s    %s: %s" % (pad, json.dumps(key), json.dumps(item)))
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    return json.dumps(value)


def run_generator(doc, level_file, seed, build_props, build_static, kinds, generated):
    """The command line of a level that is static scenery plus sinkable groups: --seed, --output (default
    content/levels/<level_file>), --check (print the counts, write nothing). Objects named in `generated`
    are replaced; the rest of the level is kept as it stands."""
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--seed", type=int, default=seed)
    parser.add_argument("--output", default=os.path.join(here, "..", "content", "levels", level_file))
    parser.add_argument("--check", action="store_true", help="print the counts, write nothing")
    args = parser.parse_args()

    with open(args.output, encoding="utf-8") as f:
        level = json.load(f)
    rng = random.Random(args.seed)
    groups = build_props(rng)
    kept = [c for c in level.get("children", []) if c.get("name") not in generated]
    level["children"] = kept + build_static() + [build_sinkables(groups, kinds, True)]
    list_saves_controller(level, True)

    total = sum(len(g["props"]) for g in groups)
    for g in groups:
        print("%-15s %3d" % (g["name"], len(g["props"])))
    print("%d props in %d groups" % (total, len(groups)))
    if args.check:
        return 0
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(dump(level) + "\n")
    return 0

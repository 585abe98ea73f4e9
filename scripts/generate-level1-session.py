#!/usr/bin/env python3
"""Writes the recorded session of level 1 that the end-to-end session test plays back.

A player's taps and stick at 540 x 960 and 60 frames a second: sink the roadside hay, open the shop
from the HUD and buy a step, open the farmyard zone, fly onto its coop site and pay the step in, then
win the level and press the win panel's button into level 2. The debug panel cannot be reached from
the screen (the HUD's debug button is switched off), so the commands that speed the session up are
written as cue comments the game skips and the test reads:

    # debug AddResources     the test fires this debug command before the frame above is played
    # check shop-bought      the test checks the game and its saved records after that frame

Screen points are window pixels from the top left; on the game camera screen right is world east
(+x) and screen up is world north (+z). Standard library only; the same steps give the same file byte
for byte.

    python3 scripts/generate-level1-session.py            # rewrite tests/e2e/recordings/level1-session.rec
    python3 scripts/generate-level1-session.py --output F
"""
import argparse
import math
import pathlib

FPS = 60
STEP = repr(1.0 / FPS)
WINDOW = (540, 960)
# Where the steering drag starts, and how far the pointer goes from it: beyond the stick's radius, so
# every leg is at full speed.
STICK = (270.0, 480.0)
REACH = 160.0

# Buttons, in window pixels (the test checks each tap lands on its button before it is played).
HUD_UPGRADES = (464, 796)
SHOP_BUY_SPEED = (434, 304)     # the speed row's buy button (the second row)
SHOP_CLOSE = (270, 880)
# The coop site's pay-in panel as it shows with the saucer hovering over the site: one pay button per
# currency of the step (wood, then wheat).
COOP_PAY_WOOD = (230, 547)
COOP_PAY_WHEAT = (304, 547)
WIN_NEXT = (270, 628)

# The session: ("wait", seconds), ("fly", east, north, seconds) (the stick held that way, released
# after), ("tap", (x, y), name) (down, then up on the next frame), ("debug", command), ("check", name).
SESSION = [
    ("wait", 5.0),                  # the loading screen and the level's start
    ("fly", 1, 0, 1.1),             # east to the roadside hay on the verge
    ("fly", 0, -1, 1.3),            # south along the bales
    ("fly", 0, 1, 1.3),             # and back north over them
    ("wait", 6.0),                  # the last rides end, the HUD celebrates the first task
    ("check", "hay-sunk"),
    ("debug", "AddResources"),      # 10000 of every currency (and a player level from the XP)
    ("wait", 1.0),
    ("check", "resources-added"),
    ("tap", HUD_UPGRADES, "hud-upgrades"),
    ("wait", 1.5),                  # the shop's show plays out
    ("check", "shop-open"),
    ("tap", SHOP_BUY_SPEED, "shop-buy-speed"),
    ("wait", 0.5),
    ("check", "shop-bought"),
    ("tap", SHOP_CLOSE, "shop-close"),
    ("wait", 1.0),
    ("check", "shop-closed"),
    ("check", "farmyard-locked"),
    # The chain's tasks up to the one that opens the farmyard, one at a time as each comes in progress.
    ("debug", "CompleteActiveTasks"),
    ("wait", 0.5),
    ("debug", "CompleteActiveTasks"),
    ("wait", 0.5),
    ("debug", "CompleteActiveTasks"),
    ("wait", 0.5),
    ("check", "farmyard-opening"),
    ("wait", 2.5),                  # the walls fade for a second, then go
    ("check", "farmyard-open"),
    ("debug", "CompleteActiveTasks"),  # the farmyard's hay, so that the coop's task is in progress
    ("wait", 0.5),
    ("fly", 0, 1, 3.0),             # north into the farmyard, over the barn
    ("fly", -1, 0, 0.9),            # west onto the coop's building site
    ("wait", 1.5),                  # its pay-in panel opens over the site
    ("check", "coop-panel"),
    ("tap", COOP_PAY_WOOD, "coop-pay-wood"),
    ("wait", 1.0),
    ("check", "coop-wood-paid"),
    ("tap", COOP_PAY_WHEAT, "coop-pay-wheat"),
    ("wait", 2.0),                  # the last payment scrolls out, the coop rises
    ("check", "coop-built"),
    ("debug", "NextGameLevel"),     # skip the level's chain to its win
    ("wait", 2.0),
    ("check", "win-panel"),
    ("tap", WIN_NEXT, "win-next"),
    ("wait", 4.0),
    ("check", "level-two"),
]


def fmt(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def point(kind, x, y):
    return f"{kind} {fmt(round(x, 3))} {fmt(round(y, 3))}"


def events():
    """The events of each frame (lists of lines, comments included) and the number of frames."""
    frames = {}

    def add(frame, line):
        frames.setdefault(frame, []).append(line)

    frame = 0
    for step in SESSION:
        kind = step[0]
        if kind == "wait":
            frame += round(step[1] * FPS)
        elif kind == "fly":
            _, east, north, seconds = step
            length = math.hypot(east, north)
            # The stick's base is where the press lands: the pull follows on the next frame.
            add(frame, point("down", *STICK))
            add(frame + 1, point("move", STICK[0] + REACH * east / length, STICK[1] - REACH * north / length))
            frame += round(seconds * FPS)
            add(frame, point("up", STICK[0] + REACH * east / length, STICK[1] - REACH * north / length))
            frame += 1
        elif kind == "tap":
            _, (x, y), name = step
            add(frame, f"# tap {name}")
            add(frame, point("down", x, y))
            add(frame + 1, point("up", x, y))
            frame += 2
        elif kind == "debug":
            add(frame, f"# debug {step[1]}")
        elif kind == "check":
            # After the frame before: the checks see what the frames so far did.
            add(frame - 1, f"# check {step[1]}")
        else:
            raise ValueError(f"unknown step {step!r}")
    return frames, frame + 1


def lines():
    frames, count = events()
    out = ["quellar-input 1"]
    for frame in range(count):
        out.append(f"frame {frame} {STEP}")
        if frame == 0:
            out.append(f"window {WINDOW[0]} {WINDOW[1]}")
        out.extend(frames.get(frame, []))
    return out, count


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--output", default=str(root / "tests/e2e/recordings/level1-session.rec"))
    args = parser.parse_args()
    text, count = lines()
    pathlib.Path(args.output).write_text("\n".join(text) + "\n")
    print(f"{args.output}: {count / FPS:.1f} s, {count} frames")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the recorded flight over the level-1 farm that the end-to-end replay test plays back.

The flight is one long drag of the steering stick (press in the middle of a 540 x 960 window, then move
the pointer to steer), a list of legs each held for a number of seconds. On the game camera screen
right is world east (+x) and screen up is world north (+z). Standard library only; the same legs give
the same file byte for byte.

    python3 scripts/generate-level1-flight.py            # rewrite tests/e2e/recordings/level1-flight.rec
    python3 scripts/generate-level1-flight.py --output F
"""
import argparse
import math
import pathlib

FPS = 60
STEP = repr(1.0 / FPS)
WINDOW = (540, 960)
CENTRE = (270.0, 480.0)
# How far from the press the pointer goes: beyond the stick's radius, so each leg is at full speed.
REACH = 160.0

# (east, north, seconds): a direction on the ground and how long it is held; (0, 0, s) waits with the
# stick released. The saucer starts over the crossroads at the world origin.
LEGS = [
    (0, 0, 5.0),      # the loading screen and the level's start
    (1, 0, 0.85),     # east to the bales on the verge, down their row and back
    (0, -1, 1.0),
    (0, 1, 1.0),
    (-1, 0, 0.85),
    (1, -0.5, 1.8),   # south-east over the bales on the verge to the pumpkin patch
    (1, 0, 1.6),      # back and forth across the pumpkins, a beam's width apart
    (0, -1, 0.4),
    (-1, 0, 1.8),
    (0, -1, 0.4),
    (1, 0, 1.8),
    (0, 1, 1.3),
    (-1, 0, 1.8),
    (0, 1, 0.4),
    (1, 0, 1.8),
    (-1, 0.1, 5.0),   # west along the verge, over the bales again, to the cabbage field
    (0, -1, 0.5),
    (1, 0, 1.6),      # back and forth across the cabbages
    (0, -1, 0.4),
    (-1, 0, 1.8),
    (0, -1, 0.4),
    (1, 0, 1.8),
    (0, -1, 0.4),
    (-1, 0, 1.8),
    (0, 1, 1.6),
    (1, 0, 1.8),
    (0, 0, 25.0),     # hover while the last rides and pay-outs finish
]


def fmt(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def frames():
    lines = ["quellar-input 1"]
    frame = 0
    pressed = False
    for east, north, seconds in LEGS:
        count = round(seconds * FPS)
        turn = 0
        for i in range(count):
            lines.append(f"frame {frame} {STEP}")
            if frame == 0:
                lines.append(f"window {WINDOW[0]} {WINDOW[1]}")
            length = math.hypot(east, north)
            if i == 0 and length == 0 and pressed:
                lines.append(f"up {fmt(CENTRE[0])} {fmt(CENTRE[1])}")
                pressed = False
            elif i == 0 and length > 0 and not pressed:
                # The stick's base is where the press lands: the pull follows on the next frame.
                lines.append(f"down {fmt(CENTRE[0])} {fmt(CENTRE[1])}")
                pressed = True
                turn = 1
            elif length > 0 and i == turn:
                x = CENTRE[0] + REACH * east / length
                y = CENTRE[1] - REACH * north / length
                lines.append(f"move {fmt(round(x, 3))} {fmt(round(y, 3))}")
            frame += 1
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--output", default=str(root / "tests/e2e/recordings/level1-flight.rec"))
    args = parser.parse_args()
    lines = frames()
    pathlib.Path(args.output).write_text("\n".join(lines) + "\n")
    seconds = sum(leg[2] for leg in LEGS)
    print(f"{args.output}: {seconds:.1f} s, {len(lines) - 1} lines")


if __name__ == "__main__":
    main()

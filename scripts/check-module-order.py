#!/usr/bin/env python3
"""Checks that engine modules include only their own level or lower ones.

Reads every source under engine/ and each `#include "engine/<module>/..."` line in it; a file in
one module that includes a header from a higher module is reported with its line, and the script
exits 1. The order, lowest first (modules on one level may include each other only where listed):

    base -> routine -> core -> reactive -> di -> data -> assets
         -> tween, anim, physics, audio, input, platform -> render -> ui

Files directly in engine/ (the registration of every part) sit above all modules.
Usage: check-module-order.py [repository root]   (default: the folder above this script)
"""
import pathlib
import re
import sys

# Level of each module; a module may include its own and any lower level, never a higher one
# nor another module of its own level.
LEVELS = [
    ["base"],
    ["routine"],
    ["core"],
    ["reactive"],
    ["di"],
    ["data"],
    ["assets"],
    ["tween", "anim", "physics", "audio", "input", "platform"],
    ["render"],
    ["ui"],
]
LEVEL = {module: level for level, modules in enumerate(LEVELS) for module in modules}
TOP = len(LEVELS)  # files directly in engine/

INCLUDE = re.compile(r'^\s*#\s*include\s*"engine/([^/"]+)/[^"]*"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


def module_of(path, engine):
    parts = path.relative_to(engine).parts
    return parts[0] if len(parts) > 1 else None


def check(root):
    engine = root / "engine"
    problems = []
    for path in sorted(engine.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        own = module_of(path, engine)
        if own is not None and own not in LEVEL:
            problems.append(f"{path.relative_to(root)}: module '{own}' has no place in the order")
            continue
        own_level = LEVEL[own] if own is not None else TOP
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target == own:
                continue
            if target not in LEVEL:
                problems.append(f"{path.relative_to(root)}:{number}: includes unknown module "
                                f"'{target}': {line.strip()}")
            elif LEVEL[target] >= own_level:
                problems.append(f"{path.relative_to(root)}:{number}: {own or 'engine'} includes "
                                f"{'higher' if LEVEL[target] > own_level else 'same-level'} "
                                f"module {target}: {line.strip()}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    if not (root / "engine").is_dir():
        print(f"check-module-order: no engine/ folder under {root}", file=sys.stderr)
        return 2
    problems = check(root)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-module-order: {len(problems)} problem(s) with the module order", file=sys.stderr)
        return 1
    print("check-module-order: every engine include goes downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())

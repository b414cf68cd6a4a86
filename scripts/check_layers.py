#!/usr/bin/env python3
"""Checks that every #include "..." of our C++ files points down the layers.

Each folder's row in LAYERS lists the folders its files may include besides their own; a
folder without a row of its own follows its parent's. The folder of an included file is
found the same way. An include that breaks a rule is printed with its file, line and the
rule, and the check fails. Run from anywhere: scripts/check_layers.py
"""
import pathlib
import re
import subprocess
import sys

BASE = ["platform/base"]
CORE = BASE + ["platform/content", "platform/display"]
SERVICES = CORE + ["platform/services"]
PLATFORM = ["platform"] + SERVICES + ["platform/render", "platform/sdl", "platform/web"]

# folder: the folders it may include (its own always).
LAYERS = {
    "platform": PLATFORM,  # a platform part without a row of its own: nothing above platform
    "platform/base": [],
    "platform/content": BASE,
    "platform/display": BASE + ["platform/content"],
    "platform/services": CORE,
    "platform/services/doubles": SERVICES,
    "platform/render": CORE,
    "platform/sdl": BASE + ["platform/services"],
    "platform/web": SERVICES + ["platform/render"],
    "engine": SERVICES,
    "shell": SERVICES + ["engine"],
    "puzzles": SERVICES + ["engine"],
    "levels": SERVICES + ["engine", "puzzles"],
    "app": PLATFORM + ["platform/services/doubles", "engine", "shell", "puzzles", "levels"],
    "tools": PLATFORM + ["engine", "shell", "puzzles", "levels", "app"],
    "tests": PLATFORM
    + ["platform/services/doubles", "engine", "shell", "puzzles", "levels", "app", "tools"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The most specific folder of LAYERS that holds `path`, or None."""
    parts = pathlib.PurePosixPath(path).parent.parts
    for n in range(len(parts), 0, -1):
        folder = "/".join(parts[:n])
        if folder in LAYERS:
            return folder
    return None


def sources(root):
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.cpp", "*.h"],
        cwd=root, capture_output=True, text=True)
    if listed.returncode == 0:
        return listed.stdout.split()
    return [str(p.relative_to(root)) for p in root.rglob("*")
            if p.suffix in (".cpp", ".h") and not p.relative_to(root).parts[0].startswith("build")]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    broken = 0
    for path in sorted(sources(root)):
        source = layer_of(path)
        if source is None:
            print(f"{path}: its folder has no row in the table of layers")
            broken += 1
            continue
        allowed = set(LAYERS[source]) | {source}
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1))
            if target is not None and target not in allowed:
                print(f"{path}:{number}: {line.strip()}: {source} may not include {target}")
                broken += 1
    if broken:
        print(f"check_layers: {broken} problem(s); the table of layers is in "
              f"scripts/check_layers.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

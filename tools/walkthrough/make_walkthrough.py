#!/usr/bin/env python3
"""Writes a level's walkthrough from the level itself: the solver's path to the exit,
worded from the facts file, with a small picture of the screen at each step rendered by
the replay runner, and the same path as a replay script that the test suite plays to the
final page.

  make_walkthrough.py --build BUILD --level N          # write the page
  make_walkthrough.py --build BUILD --level N --check  # does it still agree?

BUILD is a build folder holding app/kestrove and tools/solve/kestrove-solve.

Writes content/walkthrough/level-N/: index.html, walkthrough.txt and step-NN.png. --check
writes nothing: it fails when the page's text or its replay script differ from what the
level gives today (the pictures are left to the replay and to a person's eye).
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from page import write_page  # noqa: E402
from steps import Reader, Wording  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
PICTURE_SCALE = 0.5  # 400 by 240: readable on a phone, light to download


def load_facts(content, level):
    sys.path.insert(0, str(ROOT / "tools" / "contentgen"))
    from _level_facts import LevelFacts  # the generators' one reader of the facts files

    return LevelFacts(level, content).data


def solver_path(solver, content, level):
    run = subprocess.run([str(solver), str(level), "--content", str(content)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"the solver found no path for level {level}: {run.stderr.strip()}")
    return [line.strip() for line in run.stdout.splitlines()
            if line.strip() and not line.lstrip().startswith("#")]


def replay_script(level, prelude, steps, shots=None):
    """The walkthrough as a replay script; with `shots`, a screenshot closes each step."""
    out = [f"# The walkthrough of level {level}: the path its page describes, step by step,",
           "# to the final page. Written by tools/walkthrough/make_walkthrough.py.",
           *prelude]
    for number, step in enumerate(steps, 1):
        out.append(f"# step {number}")
        lines = list(step.lines)
        if shots and step.picture:
            # The picture shows where the step ends, before it steps back out.
            backs = [i for i, line in enumerate(lines) if line == "tap ~/DownBtn"]
            at = backs[-1] if backs else len(lines)
            lines[at:at] = ["settle", f"screenshot {shots / picture_name(number)} {PICTURE_SCALE}"]
        out.extend(lines)
    out += ["settle", f"expect label StartGameMc/MainGameMc{level} = FinalPage"]
    return "\n".join(out) + "\n"


def picture_name(number):
    return f"step-{number:02d}.png"


def shrink_pictures(folder):
    """Fewer colours, same look: a walkthrough is read on a phone's data plan."""
    if not shutil.which("pngquant"):
        print("pngquant is not installed: the pictures stay full-colour", file=sys.stderr)
        return
    for png in sorted(folder.glob("step-*.png")):
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--quality", "70-95",
                        "--output", str(png), str(png)], check=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, type=pathlib.Path)
    parser.add_argument("--level", required=True, type=int)
    parser.add_argument("--content", type=pathlib.Path, default=ROOT / "content")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()

    kestrove = args.build / "app" / "kestrove"
    facts = load_facts(args.content, args.level)
    prelude, steps = Reader(Wording(facts)).read(
        solver_path(args.build / "tools" / "solve" / "kestrove-solve", args.content, args.level))
    folder = args.content / "walkthrough" / f"level-{args.level}"
    script = replay_script(args.level, prelude, steps)
    pictures = [picture_name(n) if s.picture else None for n, s in enumerate(steps, 1)]
    html = write_page(facts, steps, pictures)

    if args.check:
        stale = [name for name, text in (("index.html", html), ("walkthrough.txt", script))
                 if not (folder / name).exists() or (folder / name).read_text() != text]
        stale += [name for name in pictures if name and not (folder / name).exists()]
        if stale:
            sys.exit(f"{folder}: {', '.join(stale)}: out of date with the level; run "
                     f"tools/walkthrough/make_walkthrough.py --build BUILD --level {args.level}")
        return

    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("step-*.png"):
        old.unlink()
    with tempfile.TemporaryDirectory() as tmp:
        shots_script = pathlib.Path(tmp) / "shots.txt"
        shots_script.write_text(replay_script(args.level, prelude, steps, shots=folder))
        subprocess.run([str(kestrove), "--script", str(shots_script),
                        "--content", str(args.content)], check=True)
    shrink_pictures(folder)
    (folder / "walkthrough.txt").write_text(script)
    (folder / "index.html").write_text(html)
    print(f"{folder}: {len(steps)} steps")


if __name__ == "__main__":
    main()

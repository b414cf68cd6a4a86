#!/usr/bin/env python3
"""A contact sheet of a level's art: every screen and state of the level in one image.

  tools/contact_sheet.py [--snapshot PATH] [--level 1] [--out docs/level1-contact-sheet.png]
                         [--keep DIR]

Each tile is one symbol rendered by kestrove-snapshot (tools/snapshot) at one label or
frame: the play page, each view with its chrome, every close-up at each of its faces, every
close-up window and the final page. ImageMagick's `montage` joins them with captions.
"""
import argparse
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def load_symbols(level):
    text = (ROOT / "content" / ("level%d.json" % level)).read_text()
    text = "\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//"))
    return json.loads(text)["symbols"]


def tiles(level, symbols):
    """(symbol, label or frame, caption) for every screen worth reviewing, in play order."""
    clip = "Level%dClip" % level
    out = [(clip, "PLAYPAGE", "play page")]
    views = sorted(int(m.group(1)) for m in (re.fullmatch(r"L%dView(\d+)" % level, s) for s in symbols) if m)
    out += [(clip, "a%d" % v, "view a%d" % v) for v in views]
    spots = sorted(int(m.group(1)) for m in (re.fullmatch(r"L%dClose(\d+)" % level, s) for s in symbols) if m)
    for n in spots:
        sym = "L%dClose%d" % (level, n)
        labels = symbols[sym].get("labels", {})
        for label in sorted(labels, key=labels.get):
            out.append((sym, label, "spot %d %s" % (n, label)))
        # the middle of the first animation, so that the motion can be judged too
        if len(labels) > 1:
            first, second = sorted(labels.values())[1:3] if len(labels) > 2 else (None, None)
            if first and second and second - first > 2:
                out.append((sym, str((first + second) // 2), "spot %d moving" % n))
    windows = sorted(int(m.group(1)) for m in (re.fullmatch(r"L%dWindow(\d+)" % level, s) for s in symbols) if m)
    for k in windows:
        sym = "L%dWindow%d" % (level, k)
        labels = symbols[sym].get("labels", {})
        for label in sorted(labels, key=labels.get):
            out.append((sym, label, "window %d %s" % (k, label)))
    out.append((clip, "FinalPage", "final page"))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--snapshot", default=str(ROOT / "build" / "tools" / "snapshot" / "kestrove-snapshot"))
    ap.add_argument("--level", type=int, default=1)
    ap.add_argument("--out")
    ap.add_argument("--keep", help="keep the single tiles in this folder")
    args = ap.parse_args()
    out = pathlib.Path(args.out or ROOT / "docs" / ("level%d-contact-sheet.png" % args.level))
    if not shutil.which("montage"):
        sys.exit("contact_sheet: ImageMagick's montage is not installed")
    if not pathlib.Path(args.snapshot).exists():
        sys.exit("contact_sheet: no kestrove-snapshot at %s (build it, or pass --snapshot)" % args.snapshot)

    work = pathlib.Path(args.keep) if args.keep else pathlib.Path(tempfile.mkdtemp(prefix="contact-sheet-"))
    work.mkdir(parents=True, exist_ok=True)
    images = []
    for i, (sym, where, caption) in enumerate(tiles(args.level, load_symbols(args.level))):
        png = work / ("%03d.png" % i)
        select = ["--frame", where] if where.isdigit() else ["--label", where]
        subprocess.run([args.snapshot, "--content", str(ROOT / "content"), "--symbol", sym, *select,
                        "--scale", "0.5", "--out", str(png)], check=True)
        images += ["-label", caption, str(png)]
    subprocess.run(["montage", *images, "-tile", "8x", "-geometry", "400x240+3+3", "-pointsize", "14",
                    "-background", "#2a1b12", "-fill", "#f4ead2", str(out)], check=True)
    if not args.keep:
        shutil.rmtree(work)
    print("wrote", out)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A contact sheet of a level: every screen of it in one image, for reviewing the art.

  tools/contact_sheet.py [--kestrove PATH] [--level N ...] [--out build/contact-sheets]
                         [--keep DIR]

It writes <out>/level<N>.png for each level asked for (every level with a screen tour when
none is); `cmake --build build --target contact_sheets` runs it on the game just built. The
sheets are this command's output, never committed.

It plays the level's screen tour (tests/levels/level<n>_screens.txt, a replay script that
walks the whole level and takes a screenshot of the play page, each view before and after,
every close-up's faces, every window and the final page) with `kestrove --script`, then
joins the screenshots, captioned by their names, with ImageMagick's `montage`.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FONT = ROOT / "content" / "fonts" / "DejaVuSans.ttf"  # the game's own: montage's default may be missing


def caption(png):
    """"spot07_a2_lock_face" -> "spot 7 a2 lock face"."""
    words = png.stem.split("_")
    if re.fullmatch(r"\d\d", words[0]):  # the ordering prefix of the screens around the spots
        words = words[1:]
    words = [re.sub(r"^(spot|window|view)0*(\d+)$", r"\1 \2", w) for w in words]
    return " ".join(words)


def screenshots(tour, folder):
    """The tour's screenshots: its screens first, then spots and windows by number, the final
    page ("99_...") last."""
    names = re.findall(r"^screenshot (\S+)", tour.read_text(), flags=re.MULTILINE)
    return sorted((folder / n for n in names), key=lambda png: (png.stem.startswith("99"), png.stem))


def tours():
    """Every level with a screen tour, by number."""
    found = (re.fullmatch(r"level(\d+)_screens", p.stem) for p in (ROOT / "tests" / "levels").glob("level*_screens.txt"))
    return sorted(int(m.group(1)) for m in found if m)


def contact_sheet(kestrove, level, out, keep):
    tour = ROOT / "tests" / "levels" / ("level%d_screens.txt" % level)
    if not tour.exists():
        sys.exit("contact_sheet: level %d has no screen tour (%s)" % (level, tour))
    work = keep / ("level%d" % level) if keep else pathlib.Path(tempfile.mkdtemp(prefix="contact-"))
    work.mkdir(parents=True, exist_ok=True)
    subprocess.run([kestrove, "--script", str(tour)], cwd=work, check=True)
    images = []
    for png in screenshots(tour, work):
        images += ["-label", caption(png), str(png)]
    subprocess.run(["montage", *images, "-tile", "8x", "-geometry", "400x240+3+3", "-pointsize", "15",
                    "-background", "#2a1b12", "-fill", "#f4ead2", "-font", str(FONT), "-depth", "8",
                    str(out)], check=True)
    if not keep:
        shutil.rmtree(work)
    print("wrote", out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kestrove", default=str(ROOT / "build" / "app" / "kestrove"), type=lambda p: str(pathlib.Path(p).resolve()))
    ap.add_argument("--level", type=int, action="append", help="a level (again for more); every level with a tour if none")
    ap.add_argument("--out", default=str(ROOT / "build" / "contact-sheets"), help="the folder the sheets are written to")
    ap.add_argument("--keep", help="keep the screenshots in this folder, one folder a level")
    args = ap.parse_args()
    if not shutil.which("montage"):
        sys.exit("contact_sheet: ImageMagick's montage is not installed")
    if not pathlib.Path(args.kestrove).exists():
        sys.exit("contact_sheet: no kestrove at %s (build it, or pass --kestrove)" % args.kestrove)
    out = pathlib.Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    keep = pathlib.Path(args.keep).resolve() if args.keep else None
    for level in args.level or tours():
        contact_sheet(args.kestrove, level, out / ("level%d.png" % level), keep)


if __name__ == "__main__":
    main()

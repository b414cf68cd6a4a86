#!/usr/bin/env python3
"""A contact sheet of a level: every screen of it in one image, for reviewing the art.

  tools/contact_sheet.py [--kestrove PATH] [--level 1] [--out docs/level1-contact-sheet.png]
                         [--keep DIR]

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


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--kestrove", default=str(ROOT / "build" / "app" / "kestrove"), type=lambda p: str(pathlib.Path(p).resolve()))
    ap.add_argument("--level", type=int, default=1)
    ap.add_argument("--out")
    ap.add_argument("--keep", help="keep the screenshots in this folder")
    args = ap.parse_args()
    out = pathlib.Path(args.out or ROOT / "docs" / ("level%d-contact-sheet.png" % args.level)).resolve()
    tour = ROOT / "tests" / "levels" / ("level%d_screens.txt" % args.level)
    if not shutil.which("montage"):
        sys.exit("contact_sheet: ImageMagick's montage is not installed")
    if not pathlib.Path(args.kestrove).exists():
        sys.exit("contact_sheet: no kestrove at %s (build it, or pass --kestrove)" % args.kestrove)
    if not tour.exists():
        sys.exit("contact_sheet: level %d has no screen tour (%s)" % (args.level, tour))

    work = pathlib.Path(args.keep).resolve() if args.keep else pathlib.Path(tempfile.mkdtemp(prefix="contact-"))
    work.mkdir(parents=True, exist_ok=True)
    subprocess.run([args.kestrove, "--script", str(tour)], cwd=work, check=True)
    images = []
    for png in screenshots(tour, work):
        images += ["-label", caption(png), str(png)]
    subprocess.run(["montage", *images, "-tile", "8x", "-geometry", "400x240+3+3", "-pointsize", "15",
                    "-background", "#2a1b12", "-fill", "#f4ead2", "-font", str(FONT), "-depth", "8",
                    str(out)], check=True)
    if not args.keep:
        shutil.rmtree(work)
    print("wrote", out)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Lays out the browser build's page in one folder, ready for any static web host.

  build_page.py --program DIR --content DIR --page DIR --out DIR

--program holds kestrove.js and kestrove.wasm (the web build), --content the game's
content folder, --page the page's own files (app/web/page). The folder written:

  index.html      the page, with the game's icon drawn in it (shown before anything else
                  arrives)
  page.js, sw.js, manifest.webmanifest, icons, kestrove.js, kestrove.wasm
  content/        content.pack and levels.pack (the library as the loader reads it from the
                  JSON, written by kestrove-pack.js, one part per content file, each read by
                  the page when first needed; the levels' parts in levels.pack, the rest in
                  content.pack), every other content file (settings, level facts, sounds,
                  walkthroughs), the fonts cut down to the characters the content uses and
                  font-metrics.json (the full fonts' advances and line metrics, as the
                  desktop renderer measures)
  files.json      the content files the page loads into the game's file system (all but the
                  JSON the pack holds, the walkthroughs' pictures and the fonts' licence):
                  "first", those its first frame needs, and "later", the levels' (their art,
                  facts and walkthrough pages), which it downloads after its first frame

The service worker keeps for offline play what the game reads (not the walkthroughs'
pictures, nor the icons only an installed app shows); each room's walkthrough is kept, in a
cache of its own, when the player first opens it.

Each file also gets .gz and .br beside it, for hosts that serve precompressed files.
"""
import argparse
import gzip
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys

import brotli
from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "contentgen"))
from _level_facts import without_comments  # noqa: E402  (the content's one JSON reader)

PACK = "content.pack"
LEVELS_PACK = "levels.pack"
# The levels' facts files (levels/level_facts.cpp names them).
LEVEL_FACTS = re.compile(r"level\d+_facts\.json")
PACKAGING = pathlib.Path(__file__).resolve().parent.parent.parent / "packaging"
# Always in the fonts, whatever the content says: the digits and signs of the score and the
# countdown, and the rest of printable ASCII for texts made at run time.
ALWAYS = {chr(c) for c in range(0x20, 0x7F)}
# The icons the page names itself, and those only an installed app shows (from the manifest).
PAGE_ICONS = ("kestrove-256.png",)
APP_ICONS = ("kestrove-192.png", "kestrove-512.png", "kestrove-maskable-512.png")
FONT_SUFFIXES = {".ttf", ".otf"}  # cut down to the characters used, below
COMPRESSED_SUFFIXES = {".html", ".js", ".json", ".wasm", ".webmanifest", ".ttf", ".otf", ".wav",
                       ".svg",
                       ".pack", ".txt"}


def strings_in(value, found):
    if isinstance(value, str):
        found.update(value)
    elif isinstance(value, list):
        for v in value:
            strings_in(v, found)
    elif isinstance(value, dict):
        for k, v in value.items():
            strings_in(v, found)


def font_metrics(path, characters):
    """Line metrics and advances in font units, as FreeType reports them unhinted."""
    font = TTFont(path)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    hhea = font["hhea"]
    advances = {str(ord(c)): hmtx[cmap[ord(c)]][0] for c in sorted(characters) if ord(c) in cmap}
    return {
        "unitsPerEm": font["head"].unitsPerEm,
        "ascent": hhea.ascent,
        "height": hhea.ascent - hhea.descent + hhea.lineGap,
        "missingAdvance": hmtx[".notdef"][0],
        "advances": advances,
    }


def subset_font(source, target, characters):
    options = subset.Options()
    options.layout_features = []  # the game draws without kerning or ligatures
    options.name_IDs = ["*"]      # keep the licence and names
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # FontForge's own timestamps
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(characters)))
    subsetter.subset(font)
    subset.save_font(font, str(target), options)


def compress(path):
    data = path.read_bytes()
    (path.parent / (path.name + ".gz")).write_bytes(gzip.compress(data, 9, mtime=0))
    (path.parent / (path.name + ".br")).write_bytes(brotli.compress(data, quality=11, lgwin=24))


def digest_of(out, names):
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    return digest.hexdigest()[:16]


def icon_drawing():
    """The game's icon as the shapes inside its <svg> element, for the page to draw inline."""
    svg = (PACKAGING / "kestrove.svg").read_text()
    inner = re.search(r"<svg[^>]*>(.*)</svg>", svg, re.S).group(1)
    return re.sub(r"<!--.*?-->", "", inner, flags=re.S).strip()


def walkthrough_rooms(out):
    """Each room's walkthrough: its folder, its files, and a cache name that changes only
    when they do (so a new build keeps a walkthrough the player already has)."""
    rooms = []
    for folder in sorted((out / "content" / "walkthrough").iterdir()):
        files = sorted(p.relative_to(out).as_posix() for p in folder.iterdir()
                       if p.is_file() and p.suffix != ".txt")
        prefix = "kestrove-walkthrough-" + folder.name + "-"
        rooms.append({"folder": folder.relative_to(out).as_posix() + "/", "prefix": prefix,
                      "cache": prefix + digest_of(out, files), "files": files})
    return rooms


def served_size(path):
    compressed = path.parent / (path.name + ".br")
    return (compressed if compressed.exists() else path).stat().st_size


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("program", "content", "page", "out"):
        parser.add_argument("--" + name, required=True, type=pathlib.Path)
    args = parser.parse_args()
    out = args.out
    if out.exists():
        shutil.rmtree(out)
    (out / "content").mkdir(parents=True)

    manifest = json.loads(without_comments((args.content / "manifest.json").read_text()))
    fonts = manifest.get("font", {})
    characters = set(ALWAYS)
    content_files = []
    for source in sorted(args.content.rglob("*")):
        if not source.is_file():
            continue
        relative = source.relative_to(args.content)
        target = out / "content" / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".json":
            data = json.loads(without_comments(source.read_text()))
            strings_in(data, characters)
            target.write_text(json.dumps(data, ensure_ascii=False, separators=(",", ":")))
        elif source.suffix in FONT_SUFFIXES:
            if relative.as_posix() not in fonts.values():
                continue  # a font the manifest does not name is never drawn with
        else:
            shutil.copyfile(source, target)
        content_files.append(relative.as_posix())

    metrics = {}
    for weight in ("regular", "bold"):
        if weight not in fonts:
            continue
        source = args.content / fonts[weight]
        metrics[weight] = font_metrics(source, characters)
        metrics[weight]["file"] = fonts[weight]
        subset_font(source, out / "content" / fonts[weight], characters)
    (out / "content" / "font-metrics.json").write_text(json.dumps(metrics, separators=(",", ":")))
    content_files.append("font-metrics.json")

    # The library as the loader reads it from the JSON, packed: the page reads the pack, and
    # needs of the JSON only settings.json (the pack's writer validates the content first).
    subprocess.run(["node", "--no-experimental-fetch", str(args.program / "kestrove-pack.js"),
                    str(out / "content"), str(out / "content" / PACK),
                    str(out / "content" / LEVELS_PACK)], check=True)
    library_files = set(manifest["files"]) | {"manifest.json"}
    for name in library_files:
        (out / "content" / name).unlink()
    # The walkthroughs open in a tab of their own: the game's file system needs only their
    # pages, to know they are there; their pictures stay on the host, as do the fonts'
    # licence and anything else the game never reads.
    content_files = [f for f in content_files if f not in library_files and
                     not (f.startswith("walkthrough/") and not f.endswith(".html")) and
                     not f.endswith(".txt")] + [PACK, LEVELS_PACK]
    # What only a level needs comes after the first frame; the page holds the player's input
    # until it is in.
    later = sorted(f for f in content_files if f == LEVELS_PACK or LEVEL_FACTS.fullmatch(f)
                   or f.startswith("walkthrough/"))
    first = sorted(f for f in content_files if f not in later)
    (out / "files.json").write_text(json.dumps({"first": first, "later": later}))

    for name in ("kestrove.js", "kestrove.wasm"):
        shutil.copyfile(args.program / name, out / name)
    for icon in ("kestrove.svg",) + PAGE_ICONS + APP_ICONS:
        shutil.copyfile(PACKAGING / icon, out / icon)
    for source in sorted(args.page.iterdir()):
        if source.name not in ("sw.js", "index.html"):
            shutil.copyfile(source, out / source.name)
    page = (args.page / "index.html").read_text()
    (out / "index.html").write_text(page.replace("@ICON@", icon_drawing()))

    # The service worker keeps this build's files in one cache (a new build is a new cache),
    # and each room's walkthrough in one of its own once opened.
    rooms = walkthrough_rooms(out)
    in_rooms = {name for room in rooms for name in room["files"]}
    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    kept = [name for name in files
            if (name not in in_rooms or name.endswith(".html")) and not name.endswith(".txt")
            and name not in APP_ICONS]
    worker = (args.page / "sw.js").read_text()
    worker = worker.replace("@CACHE@", "kestrove-" + digest_of(out, files))
    worker = worker.replace("@FILES@", json.dumps(["./"] + kept))
    worker = worker.replace("@WALKTHROUGHS@", json.dumps(rooms))
    (out / "sw.js").write_text(worker)

    for path in sorted(out.rglob("*")):
        if path.is_file() and path.suffix in COMPRESSED_SUFFIXES:
            compress(path)
    # What a first visit downloads before the first frame and after, as a host serving the .br
    # sends it; the sounds are read after the first frame too (page.js).
    before = ["index.html", "page.js", "kestrove.js", "kestrove.wasm", "files.json"]
    sounds = [f for f in first if f.startswith("sounds/")]
    size = sum(served_size(out / name)
               for name in before + ["content/" + f for f in first if f not in sounds])
    after = sum(served_size(out / "content" / name) for name in later + sounds)
    print(f"page: {out} ({size // 1024} KB to download before the first frame, "
          f"{after // 1024} KB after)", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

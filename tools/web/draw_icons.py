#!/usr/bin/python3
"""Draws the home-screen icons of the browser page from the game's icon (packaging/kestrove.svg)
with headless chromium, into packaging/:

  kestrove-192.png, kestrove-512.png   the icon as it is, on a clear background
  kestrove-maskable-512.png            the icon's door and key on its own colour to the edges,
                                       inside the middle 80% that every mask shape keeps

  draw_icons.py [--chromium PATH]

Run it again whenever the icon changes; the PNGs are committed beside it.
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

PACKAGING = pathlib.Path(__file__).resolve().parent.parent.parent / "packaging"
# The icon's own background, the rounded square drawn first in the SVG.
BACKDROP = "#3b281e"

PAGE = """<!doctype html><html><head><style>
html, body {{ margin: 0; background: {background}; overflow: hidden; }}
img {{ display: block; width: {inner}px; height: {inner}px; margin: {margin}px; }}
</style></head><body><img src="{icon}"></body></html>"""


def draw(chromium, size, out, maskable):
    icon = PACKAGING / "kestrove.svg"
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        if maskable:
            # The rounded square and its border would show as a frame inside the mask.
            svg = icon.read_text()
            start = svg.index("<rect")
            svg = svg[:start] + svg[svg.index("/>", start) + 2:]
            icon = work / "maskable.svg"
            icon.write_text(svg)
        inner = round(size * 0.8) if maskable else size
        margin = (size - inner) // 2
        page = work / "icon.html"
        page.write_text(PAGE.format(background=BACKDROP if maskable else "transparent",
                                    inner=inner, margin=margin, icon=icon.as_uri()))
        subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                        "--hide-scrollbars", "--force-device-scale-factor=1",
                        "--default-background-color=00000000", f"--window-size={size},{size}",
                        f"--screenshot={out}", page.as_uri()],
                       check=True, capture_output=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    args = parser.parse_args()
    for size, name, maskable in ((192, "kestrove-192.png", False),
                                 (512, "kestrove-512.png", False),
                                 (512, "kestrove-maskable-512.png", True)):
        draw(args.chromium, size, PACKAGING / name, maskable)
        print(f"icon: {PACKAGING / name}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""The walkthrough page: plain HTML and pictures, readable on a phone, with no script.

The steps are grouped into short sections, each folded (a <details> element) so that a
stuck player opens only as much as they need: a section closes after a lock or door has
opened once it holds a few steps, and always after a door has opened; the section that
opens the exit door is "The way out".
"""

import html

MIN_SECTION_STEPS = 4

STYLE = """
body { margin: 0; background: #f6efe4; color: #2b2118; font: 17px/1.45 sans-serif; }
main { max-width: 40em; margin: 0 auto; padding: 1em; }
h1 { font-size: 1.5em; margin: 0.2em 0; }
p.lead { color: #5c4a3a; }
details { background: #fffaf2; border: 1px solid #d9c7ae; border-radius: 10px;
          margin: 0.8em 0; padding: 0.2em 0.9em; }
summary { cursor: pointer; font-weight: bold; padding: 0.5em 0; }
ol { padding-left: 1.6em; }
li { margin: 0 0 1.1em; }
img { display: block; width: 100%; max-width: 400px; height: auto; margin-top: 0.4em;
      border-radius: 6px; border: 1px solid #d9c7ae; }
"""


def sections(steps):
    """[(title, first step number, steps)], in order."""
    out, current, first, opened = [], [], 1, []
    for number, step in enumerate(steps, 1):
        current.append(step)
        if step.opened:
            opened.append(step.opened)
        last = number == len(steps)
        if step.door or last or (step.opened and len(current) >= MIN_SECTION_STEPS):
            title = "The way out" if any(s.exit for s in current) else _title(opened)
            out.append((title, first, current))
            current, first, opened = [], number + 1, []
    return out


def _title(opened):
    if not opened:
        return "Looking around"
    listed = opened[0] if len(opened) == 1 else ", ".join(opened[:-1]) + " and " + opened[-1]
    return listed[0].upper() + listed[1:]


def write_page(facts, steps, pictures):
    level = facts["level"]
    room = facts.get("name", f"room {level}")
    parts = [
        "<!DOCTYPE html>",
        '<html lang="en">',
        "<head>",
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        f"<title>Kestrove: walkthrough of Room {level}</title>",
        f"<style>{STYLE}</style>",
        "</head>",
        "<body><main>",
        f"<h1>Room {level}: {html.escape(room)}</h1>",
        '<p class="lead">Stuck? Open only the part you need: each one ends when a lock or'
        " door has opened. Tap an object to look closer, tap Down to step back, and drag an"
        " item from the panel on the right onto the place where it belongs.</p>",
    ]
    for title, first, group in sections(steps):
        parts.append(f"<details><summary>{html.escape(title)}</summary>")
        parts.append(f'<ol start="{first}">')
        for number, step in enumerate(group, first):
            text = html.escape(" ".join(step.words))
            picture = pictures[number - 1]
            image = (f'<img src="{picture}" width="400" height="240" loading="lazy" '
                     f'alt="The screen after step {number}">' if picture else "")
            parts.append(f"<li><p>{text}</p>{image}</li>")
        parts.append("</ol></details>")
    parts += ["</main></body>", "</html>"]
    return "\n".join(parts) + "\n"

"""The shell's pages: the loader, the play page, the instructions and level select."""
from kit import (ellipse, hit, inst, layer, linear, path, polygon, rect, shapes, still,
                 symbol, text)
from _shell_art import (CREAM, GREY_DARK, HONEY, INK, INK_SOFT, MOSS, MOSS_DARK, TERRACOTTA,
                        TERRACOTTA_DARK, WOOD, WOOD_DARK, WOOD_LIGHT, backdrop, button_art, card,
                        key_icon, padlock, play_icon, rate_button)

# Loader frames at 30 fps: "a1" waits for the shell's one-second delay, "a2" to "a3" is
# about 1.3 s, and the advert stretch "a3".."a5" is long enough (1.6 s from "a4") that the
# advert fallback, 1.4 s after "a4", always finds the loader still there.
LOADER_LABELS = {"a1": 1, "a2": 2, "a3": 40, "a4": 70, "a5": 118}
LOADER_FRAMES = 118
BAR_X, BAR_Y, BAR_W = 200, 332, 400


def title(y, size=66, color=CREAM, shadow="#00000055"):
    return [text("KESTROVE", 403, y + 4, size=size, color=shadow, align="center", bold=True),
            text("KESTROVE", 400, y, size=size, color=color, align="center", bold=True)]


def loader_symbols():
    art = still(
        rect(0, 0, 800, 480, fill=linear(0, 0, 0, 480, (0, "#3b271d"), (1, "#22160f"))),
        ellipse(400, 200, 360, 220, fill={"radial": [400, 200, 360],
                                           "stops": [[0, "#e9b04c30"], [1, "#e9b04c00"]]}),
        # a keyhole medallion above the title
        ellipse(400, 96, 42, fill=WOOD, stroke="#1a0f0a", width=4),
        ellipse(400, 96, 34, fill=HONEY, stroke=WOOD_DARK, width=3),
        ellipse(400, 88, 10, fill="#22160f"),
        polygon([(393, 92), (407, 92), (412, 116), (388, 116)], fill="#22160f"),
        *title(150),
        text("An escape-the-room puzzle", 400, 232, size=22, color="#e8cfa8", align="center"),
        rect(BAR_X - 4, BAR_Y - 4, BAR_W + 8, 26, fill="#1a0f0a", stroke=HONEY, width=2, radius=13),
        text("Loading", 400, 372, size=18, color="#e8cfa8", align="center"),
    )
    fill = still(rect(0, 0, BAR_W, 18, fill=linear(0, 0, 0, 18, (0, "#f6cf73"), (1, "#d99a32")), radius=9),
                 rect(4, 3, BAR_W - 8, 5, fill="#ffffff55", radius=3))
    rider = still(*key_icon(0, 0, 0.7, fill="#f6cf73"))
    dots = symbol([layer(f"dot{i}", *[shapes(f, ellipse(8 + 14 * i, 0, 4,
                                                          fill="#e8cfa8",
                                                          alpha=1 if (f - 1) // 8 == i else 0.3))
                                       for f in range(1, 25)]) for i in range(3)],
                  frames=24, plays_by_itself=True)

    # The bar fills and the key rides its end from "a2" to "a5".
    grow = [inst(1, "ShellLoaderFill", None, BAR_X, BAR_Y, scaleX=0.04)]
    ride = [inst(1, "ShellLoaderKey", None, BAR_X + 8, BAR_Y - 22)]
    steps = list(range(2, LOADER_FRAMES + 1, 6)) + [LOADER_FRAMES]
    for i, f in enumerate(steps):
        t = (f - 2) / (LOADER_FRAMES - 2)
        last = i == len(steps) - 1
        grow.append(inst(f, "ShellLoaderFill", None, BAR_X, BAR_Y, tween=not last,
                         scaleX=round(0.04 + 0.96 * t, 4)))
        ride.append(inst(f, "ShellLoaderKey", None, max(BAR_X + 8, round(BAR_X + BAR_W * (0.04 + 0.96 * t) - 44, 2)),
                         BAR_Y - 22, tween=not last))
    loader = symbol([
        layer("art", inst(1, "ShellLoaderArt")),
        layer("bar", *grow),
        layer("key", *ride),
        layer("dots", inst(1, "ShellLoaderDots", None, 446, 384)),
    ], frames=LOADER_FRAMES, labels=LOADER_LABELS)
    return {"ShellLoaderArt": art, "ShellLoaderFill": fill, "ShellLoaderKey": rider,
            "ShellLoaderDots": dots, "ShellLoader": loader}


def door(x, y, w, h):
    """A panelled wooden door, slightly ajar, with warm light at its edge."""
    return [
        rect(x - 10, y - 10, w + 20, h + 10, fill=WOOD_DARK, stroke=INK, width=3),
        rect(x, y, w, h, fill="#fff0c8"),
        polygon([(x, y), (x + w - 18, y + 10), (x + w - 18, y + h - 4), (x, y + h)], fill=WOOD,
                stroke=INK, width=3),
        rect(x + 16, y + 24, w - 56, h * 0.36, fill=WOOD_LIGHT, stroke=WOOD_DARK, width=2, radius=4),
        rect(x + 16, y + h * 0.5, w - 56, h * 0.4, fill=WOOD_LIGHT, stroke=WOOD_DARK, width=2, radius=4),
        ellipse(x + w - 34, y + h * 0.52, 7, fill=HONEY, stroke=INK, width=2),
        polygon([(x + w - 18, y + h), (x + w + 60, y + h + 34), (x + w + 10, y + h + 34)],
                fill="#ffe9b060"),
    ]


def lamp(x, floor_y):
    return [
        ellipse(x, floor_y - 6, 34, 8, fill="#00000030"),
        rect(x - 4, floor_y - 190, 8, 186, fill=INK_SOFT, stroke=INK, width=2),
        polygon([(x - 44, floor_y - 190), (x + 44, floor_y - 190), (x + 28, floor_y - 250),
                 (x - 28, floor_y - 250)], fill=HONEY, stroke=INK, width=3),
        polygon([(x - 36, floor_y - 200), (x + 36, floor_y - 200), (x + 30, floor_y - 214),
                 (x - 30, floor_y - 214)], fill="#ffffff40"),
        ellipse(x, floor_y - 186, 60, 16, fill="#fff3c060"),
    ]


def rug(cx, cy):
    return [
        ellipse(cx, cy + 4, 250, 36, fill="#00000025"),
        ellipse(cx, cy, 250, 36, fill=TERRACOTTA, stroke=INK, width=3),
        ellipse(cx, cy, 214, 26, fill=HONEY, stroke=TERRACOTTA_DARK, width=2),
        ellipse(cx, cy, 170, 17, fill=TERRACOTTA_DARK),
    ]


def picture(x, y, w, h):
    """A framed landscape on the wall."""
    return [
        rect(x + 4, y + 6, w, h, fill="#00000025", radius=4),
        rect(x, y, w, h, fill=WOOD, stroke=INK, width=3, radius=4),
        rect(x + 10, y + 10, w - 20, h - 20, fill="#bfe0e6", stroke=WOOD_DARK, width=2),
        polygon([(x + 10, y + h - 10), (x + w * 0.4, y + h * 0.45), (x + w * 0.62, y + h - 10)],
                fill=MOSS),
        polygon([(x + w * 0.45, y + h - 10), (x + w * 0.7, y + h * 0.55), (x + w - 10, y + h - 10)],
                fill=MOSS_DARK),
        ellipse(x + w * 0.72, y + h * 0.32, 8, fill=HONEY),
    ]


def page_symbols():
    play_art = still(
        *backdrop(),
        *rug(400, 424),
        *door(56, 150, 116, 208),
        *picture(184, 168, 80, 60),
        *picture(536, 168, 80, 60),
        *lamp(676, 358),
        *title(44, color=TERRACOTTA_DARK, shadow="#ffffff80"),
        text("Find the clues. Open the locks. Escape.", 400, 124, size=20, color=INK_SOFT,
             align="center"),
    )
    play_button = button_art(260, 88, "PLAY", TERRACOTTA, TERRACOTTA_DARK, size=34,
                             icon=play_icon(54, 42, 18))

    lines = [
        (108, "arrow", "Tap the arrows to turn around the room."),
        (154, "look", "Tap anything interesting to look closer."),
        (200, "hand", "Items you find go into the panel on the right;"),
        (226, None, "drag one onto the place where it belongs."),
        (272, "key", "Every lock has its clue somewhere in the room."),
        (318, "door", "Open them all and walk out through the door!"),
    ]
    how = [*backdrop(), *card(110, 28, 580, 390), text("How to play", 400, 48, size=32, color=INK,
                                                       align="center", bold=True)]
    for y, icon, line in lines:
        if icon:
            how += instruction_icon(icon, 162, y + 11)
        how.append(text(line, 196, y, size=18, color=INK))
    how_art = still(*how)
    next_button = button_art(150, 54, "Next", MOSS, MOSS_DARK, size=24)
    privacy = still(
        text("Privacy policy", 0, 12, size=17, color="#2f6f8a", bold=True),
        rect(0, 34, 128, 2, fill="#2f6f8a"),
        hit(-8, -2, 150, 54),
    )
    select_art = still(
        *backdrop(),
        text("Choose a room", 403, 30, size=36, color="#ffffff90", align="center", bold=True),
        text("Choose a room", 400, 27, size=36, color=INK, align="center", bold=True),
    )
    return {"ShellPlayPageArt": play_art, "ShellPlayButton": play_button,
            "ShellRateButton": rate_button(), "ShellInstructionsArt": how_art,
            "ShellNextButton": next_button, "ShellPrivacyLink": privacy,
            "ShellLevelSelectArt": select_art}


def instruction_icon(kind, cx, cy):
    if kind == "arrow":
        return [ellipse(cx, cy, 15, fill=TERRACOTTA, stroke=INK, width=2),
                polygon([(cx - 5, cy - 8), (cx + 7, cy), (cx - 5, cy + 8)], fill="#ffffff")]
    if kind == "look":
        return [ellipse(cx - 3, cy - 3, 10, fill="#cfe6ea", stroke=INK, width=3),
                path(f"M {cx + 4} {cy + 4} L {cx + 13} {cy + 13}", stroke=INK, width=5)]
    if kind == "hand":
        return [rect(cx - 14, cy - 12, 28, 24, fill=WOOD_LIGHT, stroke=INK, width=2, radius=4),
                rect(cx - 14, cy - 12, 28, 7, fill=WOOD, stroke=INK, width=2, radius=3)]
    if kind == "key":
        return key_icon(cx - 10, cy, 0.4)
    return [rect(cx - 10, cy - 14, 20, 28, fill=WOOD, stroke=INK, width=2),
            ellipse(cx + 5, cy, 2.5, fill=HONEY)]


# Level cards: frame 1 the open look, frame 2 the padlocked look.
ROOM_THEMES = {
    1: ("#e9c48f", "#b9733f", "#7e4526", "The Study"),
    2: ("#b9dccf", "#4f8f80", "#2f5d52", "The Kitchen"),
    3: ("#3a4a7a", "#7a5038", "#4e2216", "The Observatory"),  # indigo plaster, oak planks
}
CARD_W, CARD_H = 190, 250


def room_thumbnail(theme, x, y, w, h, muted=False):
    wall, accent, dark, _ = theme
    if muted:
        wall, accent, dark = "#cfc8c2", "#a59d97", "#7d7570"
    return [
        rect(x, y, w, h, fill=wall, stroke=INK, width=2, radius=8),
        rect(x, y + h * 0.7, w, h * 0.3, fill=accent, radius=8),
        rect(x, y + h * 0.7, w, 5, fill=dark),
        rect(x + w * 0.62, y + h * 0.22, w * 0.22, h * 0.48, fill=dark, stroke=INK, width=2),
        ellipse(x + w * 0.66, y + h * 0.48, 2.5, fill=HONEY),
        rect(x + w * 0.12, y + h * 0.2, w * 0.32, h * 0.26, fill="#ffffffa0", stroke=dark, width=3),
        path(f"M {x + w * 0.28} {y + h * 0.2} L {x + w * 0.28} {y + h * 0.46}", stroke=dark, width=2),
        rect(x + w * 0.1, y + h * 0.58, w * 0.36, h * 0.12, fill=accent, stroke=INK, width=2),
    ]


def level_card(n):
    theme = ROOM_THEMES[n]
    name = theme[3]
    open_look = [
        *card(0, 0, CARD_W, CARD_H, radius=16),
        *room_thumbnail(theme, 16, 18, CARD_W - 32, 118),
        text(f"Room {n}", CARD_W / 2, 146, size=26, color=INK, align="center", bold=True),
        text(name, CARD_W / 2, 178, size=16, color=INK_SOFT, align="center"),
        rect(45, 206, 100, 30, fill=MOSS, stroke=INK, width=2, radius=15),
        *play_icon(66, 221, 7),
        text("Play", 104, 211, size=16, color="#ffffff", align="center", bold=True),
        hit(0, 0, CARD_W, CARD_H),
    ]
    locked_look = [
        *card(0, 0, CARD_W, CARD_H, fill="#e6ddd3", radius=16),
        *room_thumbnail(theme, 16, 18, CARD_W - 32, 118, muted=True),
        rect(16, 18, CARD_W - 32, 118, fill="#5a504a55", radius=8),
        *padlock(CARD_W / 2, 88, 1.0),
        text(f"Room {n}", CARD_W / 2, 146, size=26, color=GREY_DARK, align="center", bold=True),
        text("Locked", CARD_W / 2, 178, size=16, color=GREY_DARK, align="center", bold=True),
        rect(16, 206, CARD_W - 32, 30, fill=HONEY, stroke=INK, width=2, radius=15),
        *play_icon(34, 221, 7, color=INK),
        text("Watch to unlock", 106, 213, size=13, color=INK, align="center", bold=True),
        hit(0, 0, CARD_W, CARD_H),
    ]
    return symbol([layer("card", shapes(1, *open_look), shapes(2, *locked_look))], frames=2)


def level_cards():
    return {f"ShellLevelCard{n}": level_card(n) for n in (1, 2, 3)}

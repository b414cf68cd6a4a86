"""The game screen's clips: the level holder `StartGameMc`, the loading panel
`Loadpan_mc`, the end-of-level clip `nMc` with its curtain `ins`, and the placeholder
rooms of levels 2 and 3 (their clips until those rooms are built)."""
from kit import empty, ellipse, inst, layer, path, polygon, rect, still, symbol, text
from _shell_art import (CREAM, HONEY, INK, INK_SOFT, MOSS, MOSS_DARK, WOOD, WOOD_DARK,
                        WOOD_LIGHT, button_art, key_icon, slide, star)
from _shell_pages import ROOM_THEMES

# Loading panel at 30 fps: "a2" covers the screen for about a second while the level sets
# up; its doors open through "a3" (within frames 2..75, where deactivation may freeze
# them) and "a4" leaves it idle on "a1".
PANEL_LABELS = {"a1": 1, "a2": 2, "a3": 30, "a4": 64}
PANEL_FRAMES = 64
# Curtain at 30 fps: it closes from "a2" to "a3" (0.6 s), then holds closed for 1.7 s, so
# that the advert fallback (1.4 s after "a3") lands while the curtain still covers the room.
CURTAIN_LABELS = {"a1": 1, "a2": 2, "a3": 20, "a4": 70}
CURTAIN_FRAMES = 70


def panel_door(side):
    """One half of the loading panel's double door, 400 x 480."""
    seam_x = 394 if side == "left" else 0  # the dark rebate where the two halves meet
    knob_x = 372 if side == "left" else 28
    items = [rect(0, 0, 400, 480, fill=WOOD, stroke=INK, width=3)]
    for y in (30, 250):
        items.append(rect(40, y, 320, 200, fill=WOOD_LIGHT, stroke=WOOD_DARK, width=3, radius=6))
        items.append(rect(56, y + 14, 288, 172, fill=WOOD, stroke=WOOD_DARK, width=2, radius=4))
    items += [rect(seam_x, 0, 6, 480, fill=WOOD_DARK),
              ellipse(knob_x, 240, 11, fill=HONEY, stroke=INK, width=3)]
    return still(*items)


def loading_panel():
    plaque = still(
        rect(-170, -44, 340, 88, fill="#3b271d", stroke=HONEY, width=3, radius=16),
        *key_icon(-140, 0, 0.55),
        text("Opening the room", 28, -13, size=22, color=CREAM, align="center", bold=True),
    )
    open_frames = PANEL_LABELS["a4"] - PANEL_LABELS["a3"]
    doors = [
        layer("left", empty(1), inst(2, "ShellPanelDoorLeft", None, 0, 0),
              *slide(None, "ShellPanelDoorLeft", open_frames, (0, 0), (-410, 0),
                     first=PANEL_LABELS["a3"])["keyframes"]),
        layer("right", empty(1), inst(2, "ShellPanelDoorRight", None, 400, 0),
              *slide(None, "ShellPanelDoorRight", open_frames, (400, 0), (810, 0),
                     first=PANEL_LABELS["a3"])["keyframes"]),
        layer("plaque", empty(1), inst(2, "ShellPanelPlaque", None, 400, 240),
              *slide(None, "ShellPanelPlaque", 10, (400, 240), (400, 240), alpha=(1, 0),
                     first=PANEL_LABELS["a3"])["keyframes"],
              empty(PANEL_LABELS["a3"] + 11)),
    ]
    return {
        "ShellPanelDoorLeft": panel_door("left"),
        "ShellPanelDoorRight": panel_door("right"),
        "ShellPanelPlaque": plaque,
        "ShellLoadingPanel": symbol(doors, frames=PANEL_FRAMES, labels=PANEL_LABELS),
    }


def drape():
    """A velvet drape, 420 x 480, its folds in three tones."""
    items = [rect(0, 0, 420, 480, fill="#9e2a2b", stroke="#4a1214", width=3)]
    for i in range(7):
        x = 20 + i * 58
        items.append(rect(x, 0, 26, 480, fill="#b8393a"))
        items.append(rect(x + 26, 0, 10, 480, fill="#7d1e20"))
    items += [rect(0, 448, 420, 32, fill=HONEY, stroke=INK, width=2),
              rect(0, 0, 420, 26, fill="#7d1e20", stroke="#4a1214", width=2)]
    return still(*items)


def curtain():
    close = CURTAIN_LABELS["a3"] - CURTAIN_LABELS["a2"]
    ribbon = still(
        rect(-236, -62, 472, 124, fill="#3b271d", stroke=HONEY, width=4, radius=20),
        star(-192, 0, 22, 10), star(192, 0, 22, 10),
        text("You escaped!", 0, -40, size=38, color=HONEY, align="center", bold=True),
        text("Well done", 0, 12, size=22, color=CREAM, align="center"),
    )
    layers = [
        layer("left", empty(1), *slide(None, "ShellDrape", close, (-430, 0), (0, 0),
                                       first=2)["keyframes"]),
        layer("right", empty(1), *slide(None, "ShellDrape", close, (810, 0), (380, 0),
                                        first=2)["keyframes"]),
        layer("ribbon", empty(1), *slide(None, "ShellEscapeRibbon", 12, (400, 200), (400, 226),
                                         alpha=(0, 1), first=CURTAIN_LABELS["a3"])["keyframes"]),
    ]
    end_clip = symbol([layer("curtain", empty(1), inst(2, "ShellCurtain", "ins"))], frames=2,
                      labels={"a1": 1, "a2": 2})
    return {
        "ShellDrape": drape(),
        "ShellEscapeRibbon": ribbon,
        "ShellCurtain": symbol(layers, frames=CURTAIN_FRAMES, labels=CURTAIN_LABELS),
        "ShellLevelEndClip": end_clip,
    }


# The placeholder rooms' ladder: each rail's x at the floor (y 360) and at its top (y 120).
LADDER_LEFT, LADDER_RIGHT = (90, 140), (170, 210)


def rail_x(rail, y):
    """Where a ladder rail crosses the height y."""
    floor_x, top_x = rail
    return round(floor_x + (top_x - floor_x) * (360 - y) / 240, 1)


def placeholder_room(n):
    """Level n's room while it is being built: a tidy scene with a way back."""
    wall, accent, dark, name = ROOM_THEMES[n]
    art = still(
        rect(0, 0, 800, 360, fill=wall),
        rect(0, 346, 800, 14, fill=dark),
        rect(0, 360, 800, 120, fill=accent),
        # a ladder leaning beside the sign, its rungs between the rails, and a paint pot
        path(f"M {LADDER_LEFT[0]} 360 L {LADDER_LEFT[1]} 120 "
             f"M {LADDER_RIGHT[0]} 360 L {LADDER_RIGHT[1]} 120", stroke=WOOD_DARK, width=9),
        *[path(f"M {rail_x(LADDER_LEFT, y)} {y} L {rail_x(LADDER_RIGHT, y)} {y}", stroke=WOOD,
               width=7) for y in (330, 284, 238, 192, 146)],
        rect(600, 300, 70, 60, fill="#d9d2ca", stroke=INK, width=3, radius=6),
        rect(600, 300, 70, 14, fill=accent, stroke=INK, width=3, radius=6),
        # the sign
        rect(236, 86, 330, 170, fill="#00000030", radius=14),
        rect(230, 80, 330, 170, fill="#f6d35a", stroke=INK, width=4, radius=14),
        *[polygon([(246 + 44 * i, 230), (268 + 44 * i, 230), (246 + 44 * i + 36, 246),
                   (246 + 44 * i + 14, 246)], fill=INK) for i in range(7)],
        text(f"Room {n}: {name}", 395, 96, size=19, color=INK, align="center", bold=True),
        text("This room is", 395, 132, size=24, color=INK, align="center", bold=True),
        text("being built", 395, 162, size=24, color=INK, align="center", bold=True),
        text("Come back soon!", 395, 198, size=16, color=INK_SOFT, align="center"),
    )
    return {
        f"ShellBuildingRoom{n}Art": art,
        f"Level{n}Clip": symbol([
            layer("art", inst(1, f"ShellBuildingRoom{n}Art")),
            layer("back", inst(1, "ShellBackToRoomsButton", "backBtn", 295, 282)),
        ]),
    }


def game_symbols():
    symbols = {}
    symbols.update(loading_panel())
    symbols.update(curtain())
    symbols.update(placeholder_room(3))  # rooms 1 and 2 come with their levels
    symbols["ShellBackToRoomsButton"] = button_art(200, 56, "Back to rooms", MOSS, MOSS_DARK,
                                                   size=20)
    symbols["ShellLevelHolder"] = symbol([
        layer("level", *[inst(n, f"Level{n}Clip", f"MainGameMc{n}") for n in (1, 2, 3)]),
    ], frames=3, labels={"a1": 1, "a2": 2, "a3": 3})
    return symbols

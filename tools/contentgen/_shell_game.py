"""The game screen's clips: the level holder `StartGameMc` (each level's clip comes with
its level), the loading panel `Loadpan_mc` and the end-of-level clip `nMc` with its curtain
`ins`."""
from kit import empty, ellipse, inst, layer, rect, still, symbol, text
from _shell_art import CREAM, HONEY, INK, WOOD, WOOD_DARK, WOOD_LIGHT, key_icon, slide, star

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


def escape_ribbon():
    """The ribbon over the closed curtain, 472 x 124 around its origin."""
    return still(
        rect(-236, -62, 472, 124, fill="#3b271d", stroke=HONEY, width=4, radius=20),
        star(-192, 0, 22, 10), star(192, 0, 22, 10),
        text("You escaped!", 0, -40, size=38, color=HONEY, align="center", bold=True),
        text("Well done", 0, 12, size=22, color=CREAM, align="center"),
    )


# Where the curtain rests closed: the two drapes meeting mid-stage, the ribbon over them.
DRAPE_LEFT_CLOSED, DRAPE_RIGHT_CLOSED, RIBBON_CLOSED = (0, 0), (380, 0), (400, 226)


def curtain_opening(drape, ribbon, frames):
    """The closed curtain drawing apart over `frames` frames with eased motion, the ribbon
    fading as it rises, and nothing left on the last frame (frames + 2)."""
    fade = frames // 2
    layers = [
        layer("left", *slide(None, drape, frames, DRAPE_LEFT_CLOSED, (-430, 0))["keyframes"],
              empty(frames + 2)),
        layer("right", *slide(None, drape, frames, DRAPE_RIGHT_CLOSED, (810, 0))["keyframes"],
              empty(frames + 2)),
        layer("ribbon", *slide(None, ribbon, fade, RIBBON_CLOSED, (400, 196),
                               alpha=(1, 0))["keyframes"], empty(fade + 2)),
    ]
    return symbol(layers, frames=frames + 2, plays_once=True)


def curtain():
    close = CURTAIN_LABELS["a3"] - CURTAIN_LABELS["a2"]
    ribbon = escape_ribbon()
    layers = [
        layer("left", empty(1), *slide(None, "ShellDrape", close, (-430, 0), DRAPE_LEFT_CLOSED,
                                       first=2)["keyframes"]),
        layer("right", empty(1), *slide(None, "ShellDrape", close, (810, 0), DRAPE_RIGHT_CLOSED,
                                        first=2)["keyframes"]),
        layer("ribbon", empty(1), *slide(None, "ShellEscapeRibbon", 12, (400, 200), RIBBON_CLOSED,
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


def game_symbols():
    symbols = {}
    symbols.update(loading_panel())
    symbols.update(curtain())
    symbols["ShellLevelHolder"] = symbol([
        layer("level", *[inst(n, f"Level{n}Clip", f"MainGameMc{n}") for n in (1, 2, 3)]),
    ], frames=3, labels={"a1": 1, "a2": 2, "a3": 3})
    return symbols

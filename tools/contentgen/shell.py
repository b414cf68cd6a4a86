"""The shell's content: the main timeline "Main" with its five screens and every clip the
shell drives. `python3 tools/contentgen/build.py shell` writes content/shell.json.

Main timeline frames: "a1" loader, "a2" play page, "a3" instructions, "a4" level select,
"a5" game screen. The exit dialog `ext_level` spans every frame, out of view at (0, -800).
"""
from kit import empty, inst, layer, symbol
from _shell_dialogs import dialog_symbols
from _shell_game import game_symbols
from _shell_pages import level_cards, loader_symbols, page_symbols

HIDDEN_Y = -800
RATE_X, RATE_Y = 712, 14
CARD_Y = 104
CARD_XS = (85, 305, 525)


def on_frames(name, symbol_name, frames, x=0, y=0, layer_name=None):
    """A layer holding one instance on the given main timeline frames (a span per run)."""
    keys = []
    for f in range(1, 6):
        if f in frames:
            keys.append(inst(f, symbol_name, name, x, y))
        elif not keys or "instance" in keys[-1]:
            keys.append(empty(f))
    return layer(layer_name or name or symbol_name, *keys)


def main_timeline():
    layers = [
        # backdrops of the pages
        layer("pages", empty(1), inst(2, "ShellPlayPageArt"), inst(3, "ShellInstructionsArt"),
              inst(4, "ShellLevelSelectArt"), empty(5)),
        on_frames("mainloadmc", "ShellLoader", {1}),
        on_frames("play_btn", "ShellPlayButton", {2}, 270, 236),
        on_frames("next_btns", "ShellNextButton", {3}, 508, 352),
        on_frames("PrivacyClip", "ShellPrivacyLink", {3}, 150, 358),
        on_frames("rateBtn", "ShellRateButton", {2, 3}, RATE_X, RATE_Y),
        *[on_frames(f"L{n}", f"ShellLevelCard{n}", {4}, CARD_XS[n - 1], CARD_Y) for n in (1, 2, 3)],
        on_frames("level_ad", "ShellUnlockDialog", {4}, 0, HIDDEN_Y),
        on_frames("StartGameMc", "ShellLevelHolder", {5}),
        on_frames("nMc", "ShellLevelEndClip", {5}),
        on_frames("Loadpan_mc", "ShellLoadingPanel", {5}),
        layer("ext_level", inst(1, "ShellExitDialog", "ext_level", 0, HIDDEN_Y)),
    ]
    return symbol(layers, frames=5, labels={f"a{n}": n for n in range(1, 6)})


def build():
    symbols = {"Main": main_timeline()}
    for part in (loader_symbols(), page_symbols(), level_cards(), dialog_symbols(),
                 game_symbols()):
        symbols.update(part)
    return {"symbols": symbols}

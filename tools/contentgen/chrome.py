"""The level chrome shared by every level: arrow buttons, the inventory panel with its
slots and scroll arrows, the drag image, the close-up window frame and its close button,
the score and countdown, hint and home, the home dialog, the no-connection popup, the level
play page and the final page. docs/level-chrome.md says how a level clip uses it.

build() gives the shared "Chrome..." symbols (content/chrome.json). A level generator calls
level_symbols() to get its level clip "Level<n>Clip" assembled on the chrome, with the
three per-level chrome symbols that hold its own items and windows.
"""
from kit import layer, inst, empty, shapes, symbol, text, textfield
import _chrome_art as art
import _level_pages as pages
from _dialog_template import ANSWER_Y, dialog
from _shell_game import curtain_opening, drape, escape_ribbon

# Geometry the engine relies on (kept in step with engine/ and docs/level-chrome.md).
PANEL_X = 675            # PAN_MC's left edge on the stage
SLOT_X = 60              # slot centre inside CONT_MC: stage x 735
SLOT_Y0 = 95             # nn0's centre: a taken item flies to (735, 95)
SLOT_PITCH = 399 / 5     # five slots per 399-pixel page
SLOT_COUNT = 45          # nine pages: the content scrolls from 0 to -3192
PANEL_MASK = [0, 58, 125, 392]  # the shown part of CONT_MC, in PAN_MC's coordinates
ITEM_HOME_X = 300        # item clips wait outside the mask until they are taken
WINDOW_ORIGIN = (90, 66)  # where `in_<k>` is placed: the window card's top-left corner
FINAL_CURTAIN_FRAMES = 14  # the curtain's opening over the final page, at 30 fps

BUTTONS = {  # instance -> (symbol, x, y) on every room view
    "RightBtn": ("ChromeArrowRight", 612, 212),
    "LeftBtn": ("ChromeArrowLeft", 8, 212),
    "UpBtn": ("ChromeArrowUp", 309, 56),
    "DownBtn": ("ChromeArrowDown", 309, 366),
}


def _r(v):
    return round(v, 2)


def slot_position(k):
    """Centre of slot nn<k> inside CONT_MC."""
    return SLOT_X, _r(SLOT_Y0 + SLOT_PITCH * k)


def build():
    syms = art.symbols()
    syms.update(pages.symbols(FINAL_CURTAIN_FRAMES + 2))
    syms["ChromeHomeDialog"] = dialog("ChromeHomeCard", "ChromeYesButton", "ChromeNoButton",
                                      "hmeYesBtn", "hmeNoBtn",
                                      [layer("note", inst(1, "ChromeHomeNote", "hmeSaved"))])
    syms["ChromeNoConnection"] = symbol([
        layer("card", inst(1, "ChromeNoConnectionCard")),
        layer("ok", inst(1, "ChromeQuitButton", "okBtn", x=315, y=ANSWER_Y)),
    ])
    # The final page appears through the end-of-level curtain drawing apart: the same drapes
    # where the curtain closed, opening in half a second.
    syms["ChromeFinalDrape"] = drape()
    syms["ChromeFinalRibbon"] = escape_ribbon()
    syms["ChromeFinalCurtain"] = curtain_opening("ChromeFinalDrape", "ChromeFinalRibbon",
                                                 FINAL_CURTAIN_FRAMES)
    return {"symbols": syms}


def _span(name, symbol_name, first, last, x=0, y=0, total=None, **placement):
    """A layer holding one instance on frames first..last (one span: one live instance);
    `total` is the clip's frame count (no closing empty keyframe after the last frame)."""
    frames = []
    if first > 1:
        frames.append(empty(1))
    frames.append(inst(first, symbol_name, name, x=x, y=y, **placement))
    if total is None or last < total:
        frames.append(empty(last + 1))
    return layer(name or symbol_name, *frames)


def _panel_symbols(prefix, items):
    content_layers = []
    for k in range(SLOT_COUNT):
        x, y = slot_position(k)
        content_layers.append(layer("nn%d" % k, inst(1, "ChromeSlot", "nn%d" % k, x=x, y=y)))
    for n, item in enumerate(items, start=1):
        content_layers.append(layer("md%d" % n, inst(1, item, "md%d" % n, x=ITEM_HOME_X,
                                                       y=_r(SLOT_Y0 + 80 * (n - 1)))))
    panel = symbol([
        layer("frame", inst(1, "ChromePanelFrame")),
        layer("CONT_MC", inst(1, prefix + "ChromePanelContent", "CONT_MC", mask=PANEL_MASK)),
        layer("Down_Arr", inst(1, "ChromeScrollUp", "Down_Arr", x=8, y=10)),
        layer("Up_Arr", inst(1, "ChromeScrollDown", "Up_Arr", x=8, y=446)),
    ])
    return {prefix + "ChromePanel": panel, prefix + "ChromePanelContent": symbol(content_layers)}


def _drag_symbol(items):
    n = len(items)
    return symbol([layer("item", *[inst(i + 1, item) for i, item in enumerate(items)])], frames=n)


def _window_symbol(windows):
    k = len(windows)
    labels = {"a%d" % (i + 1): i + 1 for i in range(k)}
    labels["empty"] = k + 1
    content = [inst(i + 1, w, "in_%d" % (i + 1), x=WINDOW_ORIGIN[0], y=WINDOW_ORIGIN[1])
               for i, w in enumerate(windows)]
    return symbol([layer("frame", inst(1, "ChromeWindowFrame"), empty(k + 1)),
                   layer("content", *content, empty(k + 1))], frames=k + 1, labels=labels)


def level_symbols(level, title, subtitle, views, items, windows):
    """The level clip "Level<n>Clip" and its per-level chrome symbols.

    views: the symbols of the view clips Clip1..Clip<V>, in view order.
    items: the item icon symbols, item 1 first (each drawn within 60 by 60 around its origin).
    windows: the content symbols of the close-up windows in_1..in_<K> (each drawn in a box of
    500 by 360 from its origin, which sits on the window card's top-left corner).
    """
    prefix = "L%d" % level
    v = len(views)
    last_view, final = v + 1, v + 2
    labels = {"PLAYPAGE": 1, "FinalPage": final}
    labels.update({"a%d" % (i + 1): i + 2 for i in range(v)})

    play = [
        # the room, dimmed by the page's card above it, behind the play page and the final page
        layer("room", inst(1, views[0]), empty(2), inst(final, views[0])),
        layer("play page", inst(1, "ChromePlayPage"), empty(2)),
        layer("title", shapes(1, text(title, 396, 84, size=40, color=art.INK, align="center", bold=True),
                              text(subtitle, 396, 140, size=20, color="#5a3d2b", align="center")), empty(2)),
        _span("Play_level", "ChromePlayButton", 1, 1, x=286, y=196),
        _span("LOADBTN", "ChromeLoadButton", 1, 1, x=286, y=282),
    ]
    room = [layer("views", empty(1), *[inst(i + 2, s, "Clip%d" % (i + 1)) for i, s in enumerate(views)],
                  empty(final))]
    room += [_span(name, sym, 2, last_view, x, y) for name, (sym, x, y) in BUTTONS.items()]
    room += [
        _span("IN_WIN_PAN", prefix + "ChromeWindows", 2, last_view),
        _span("top bar", "ChromeTopBar", 2, last_view),
        layer("Scoretxt", empty(1), textfield(2, "Scoretxt", [84, 12, 90, 26], size=20, color=art.WHITE,
                                               align="right", bold=True, text="0"), empty(final)),
        layer("TimeTxt", empty(1), textfield(2, "TimeTxt", [240, 12, 100, 26], size=20, color=art.WHITE,
                                              align="right", bold=True, text="480"), empty(final)),
        _span("HINT_BTN", "ChromeHintButton", 2, last_view, x=572, y=2),
        _span("HOME_BTN", "ChromeHomeButton", 2, last_view, x=622, y=2),
        _span("watch_vid", "ChromeWatchVideo", 2, last_view, x=434, y=56),
        # Just below the reach of hint's tap area.
        _span("CloseBtn", "ChromeCloseButton", 2, last_view, x=560, y=52),
        _span("PAN_MC", prefix + "ChromePanel", 2, last_view, x=PANEL_X, y=0),
        _span("called", prefix + "ChromeDrag", 2, last_view, x=1000, y=0),
    ]
    final_page = [
        _span(None, "ChromeFinalPage", final, final, total=final),
        layer("room name", empty(1), shapes(final, text(subtitle, 396, 84, size=17, color="#5a3d2b",
                                                         align="center"))),
        _span(None, "ChromeFinalCelebration", final, final, total=final),
        layer("total_txt", empty(1), textfield(final, "total_txt", [286, 168, 220, 40], size=32,
                                               color=art.WHITE, align="center", bold=True, text="0")),
        _span("again_btn", "ChromeAgainButton", final, final, x=296, y=240, total=final),
        _span("NextLevel", "ChromeNextLevelButton", final, final, x=296, y=306, total=final),
        # Over both pages' cards, so that it takes its taps on the final page too.
        layer("rateBtn", inst(1, "ChromeRateButton", "rateBtn", x=372, y=360), empty(2),
              inst(final, "ChromeRateButton", "rateBtn", x=372, y=374)),
        _span(None, "ChromeFinalCurtain", final, final, total=final),
    ]
    dialogs = [
        _span("HomeMc", "ChromeHomeDialog", 2, final, total=final),
        _span("popUp", "ChromeNoConnection", 2, final, total=final),
    ]
    clip = symbol(play + room + final_page + dialogs, frames=final, labels=labels)
    out = {"Level%d" % level + "Clip": clip}
    out.update(_panel_symbols(prefix, items))
    out[prefix + "ChromeDrag"] = _drag_symbol(items)
    out[prefix + "ChromeWindows"] = _window_symbol(windows)
    return out

"""The demo advertising service's overlays, drawn over the stage by the game itself
(platform/services/demo_ads.cpp). `python3 tools/contentgen/build.py ads` writes
content/ads.json.

  DemoAdBanner        320 x 50 strip, placed at the bottom centre of the stage
  DemoAdInterstitial  full screen, with the close button `closeBtn` and the ad unit `unitTxt`
  DemoAdRewarded      full screen, a looping "video", its bar `progress` (one frame per
                      second watched), the countdown `countTxt`, `closeBtn` (shown when
                      the countdown ends), its caption `captionTxt` and `unitTxt`

They are meant to read at once as demo adverts, not as part of the game: cool blues and
a yellow "Demo advert" tag against the game's warm rooms.
"""
import math

from kit import ellipse, eased, inst, layer, line, linear, path, polygon, rect, shapes, symbol, text, textfield

W, H = 800, 480
INK = "#1f2a36"
TAG = "#f4c542"
BLUE = "#2f7dd1"
PAPER = "#f7f9fc"
MUTED = "#5d6b7a"
VIDEO_FRAMES = 48
REWARD_SECONDS = 5  # DemoAdService::kRewardSeconds


def tag(x, y, label, w=None):
    w = w or 16 + 8.2 * len(label)
    return [rect(x, y, w, 26, fill=TAG, stroke="#c99a1c", width=1, radius=13),
            text(label, x + w / 2, y + 5, size=13, color=INK, align="center", bold=True)]


def banner():
    return symbol([layer("art", shapes(
        1,
        rect(0, 0, 320, 50, fill=linear(0, 0, 0, 50, (0, "#ffffff"), (1, "#e4ebf3")),
             stroke="#8795a5", width=1.5, radius=6),
        rect(6, 6, 24, 14, fill=TAG, radius=3),
        text("AD", 18, 7, size=10, color=INK, align="center", bold=True),
        rect(38, 7, 36, 36, fill=linear(38, 7, 74, 43, (0, "#5fb3f0"), (1, BLUE)), radius=8),
        polygon([(49, 33), (56, 17), (63, 33)], fill="#ffffff", alpha=0.9),
        text("Demo advert", 84, 7, size=15, color=INK, bold=True),
        text("Banner advert space", 84, 28, size=11, color=MUTED),
        rect(254, 12, 58, 26, fill=BLUE, radius=13),
        text("Open", 283, 17, size=12, color="#ffffff", align="center", bold=True),
    ))])


def close_button():
    # 56 x 56, well over the 44-pixel minimum for a finger.
    return symbol([layer("art", shapes(
        1,
        ellipse(28, 28, 26, fill="#ffffff", stroke="#1f2a36", width=2.5),
        line(19, 19, 37, 37, stroke=INK, width=4),
        line(37, 19, 19, 37, stroke=INK, width=4),
    ))])


def backdrop(top, bottom):
    return rect(0, 0, W, H, fill=linear(0, 0, 0, H, (0, top), (1, bottom)))


def interstitial():
    art = shapes(
        1,
        backdrop("#20354d", "#0e1824"),
        *tag(20, 18, "Demo advert"),
        rect(150, 70, 500, 340, fill=PAPER, stroke="#c5d0dc", width=2, radius=18),
        # The picture's top corners are rounded; the hills stand on its square bottom edge.
        path("M175 245 V105 Q175 95 185 95 H615 Q625 95 625 105 V245 Z",
             fill=linear(0, 95, 0, 245, (0, "#8fd0ff"), (1, "#4f9ad8"))),
        ellipse(560, 135, 22, fill="#fff4c2"),
        polygon([(175, 245), (285, 150), (360, 215), (430, 160), (625, 245)], fill="#3b6f9e"),
        polygon([(175, 245), (250, 200), (330, 245)], fill="#2c587f"),
        text("This is a demo interstitial", 400, 262, size=24, color=INK, align="center", bold=True),
        text("A full-screen advert would appear here. Close it to go back to the game.",
             400, 300, size=15, color=MUTED, align="center", width=420),
    )
    return symbol([
        layer("art", art),
        layer("unit", textfield(1, "unitTxt", (170, 372, 460, 22), size=11, color="#8795a5",
                                align="center")),
        layer("close", inst(1, "DemoAdCloseButton", "closeBtn", 730, 14)),
    ])


def video_frame(i):
    """One frame of the looping clip: a ball rolling over hills, eased both ways."""
    half = VIDEO_FRAMES // 2
    t = eased(i, half) if i <= half else 1 - eased(i - half, half)
    x = 170 + 460 * t
    y = 250 - 60 * math.sin(math.pi * t)
    return shapes(
        i + 1,
        rect(120, 70, 560, 280, fill=linear(0, 70, 0, 350, (0, "#ffd6a0"), (1, "#ff9f6b")), radius=12),
        polygon([(120, 350), (120, 290), (260, 250), (400, 290), (540, 245), (680, 285), (680, 350)],
                fill="#5b8c5a"),
        ellipse(x, y, 24, fill="#ffffff", stroke=INK, width=2),
        ellipse(x - 7, y - 7, 7, fill="#e9eef5"),
    )


def video_loop():
    return symbol([layer("video", *[video_frame(i) for i in range(VIDEO_FRAMES)])],
                  frames=VIDEO_FRAMES, plays_by_itself=True)


def progress():
    """The rewarded video's progress bar: frame 1 empty, frame REWARD_SECONDS + 1 full."""
    frames = [shapes(f, rect(0, 0, 560, 8, fill="#3d3458", radius=4),
                     *([rect(0, 0, 560 * (f - 1) / REWARD_SECONDS, 8, fill=TAG, radius=4)] if f > 1 else []))
              for f in range(1, REWARD_SECONDS + 2)]
    return symbol([layer("bar", *frames)], frames=REWARD_SECONDS + 1)


def rewarded():
    art = shapes(
        1,
        backdrop("#2a2140", "#110d1c"),
        *tag(20, 18, "Demo advert: rewarded video", w=236),
    )
    return symbol([
        layer("art", art),
        layer("video", inst(1, "DemoAdVideoLoop")),
        layer("progress", inst(1, "DemoAdProgress", "progress", 120, 358)),
        layer("caption", textfield(1, "captionTxt", (120, 432, 560, 22), size=14, color="#c9c2dc",
                                   align="center", text="Watch to the end to unlock the level")),
        layer("count", textfield(1, "countTxt", (120, 380, 560, 40), size=24, color="#ffffff",
                                 align="center", bold=True, text="Reward in 5 s")),
        layer("unit", textfield(1, "unitTxt", (120, 458, 560, 18), size=11, color="#8a80a6",
                                align="center")),
        layer("close", inst(1, "DemoAdCloseButton", "closeBtn", 730, 14)),
    ])


def build():
    return {"symbols": {
        "DemoAdBanner": banner(),
        "DemoAdCloseButton": close_button(),
        "DemoAdInterstitial": interstitial(),
        "DemoAdVideoLoop": video_loop(),
        "DemoAdProgress": progress(),
        "DemoAdRewarded": rewarded(),
    }}

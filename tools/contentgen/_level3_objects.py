"""Level 3's objects, each drawn around its own origin at close-up size, as a function of how
far its change has gone (p from 0 to 1; a second stage q for the two-stage spots). The spot
module places one drawing small in the room and large in the close-up. Each function returns
shapes only; pictures of items and values are added by the spot module at the points named
in INSIDE.
"""
import math

from _level3_draw import *  # noqa: F401,F403
from _level3_values import key_shape

# Where each object shows its reward (or clue pictures) when open, in its own frame, and the
# reward's scale in the close-up.
INSIDE = {1: (0, 62), 3: (0, 10), 4: (0, 8), 5: (0, 12), 6: (0, -40), 9: (0, 10), 10: (0, -6), 11: (0, 26),
          12: (0, 22), 13: (0, 14), 14: (0, 0), 15: (0, 8), 17: (0, 6), 18: (-46, 4), 21: (0, -8), 23: (0, 30)}


def niche(x, y, w, h, radius=4):
    """The dark inside of an open container, lit from the upper left."""
    return [rect(x, y, w, h, fill=linear(x, y, x + w, y + h, (0, "#0c0a12"), (1, "#2a2030")), stroke=INK, width=2,
                 radius=radius),
            rect(x, y, w, 8, fill="#00000070", radius=radius)]


def swing_door(x, y, w, h, color, p, radius=4, hinge="left", art=None):
    """A door hinged at one side, seen swinging towards the viewer: it narrows and darkens."""
    p = settle(p)
    dw = w * (1 - 0.85 * p)
    dx = x if hinge == "left" else x + w - dw
    out = [rect(dx, y - 4 * p, dw, h + 8 * p, fill=linear(dx, y, dx + dw, y, (0, shade(color, 0.15 - 0.4 * p)),
                                                         (1, shade(color, -0.2 - 0.3 * p))),
                stroke=INK, width=2.5, radius=radius)]
    if art and p < 0.5:
        out += art
    return out


def hinged_lid(x, top, w, closed_h, open_h, p, outer, inner, radius=6):
    """A lid hinged at the back of a box whose top edge is at `top`: closed it covers the
    top; opening, it tips back and shows its lined inside standing up behind the box."""
    p = settle(p)
    if p < 0.5:
        h = closed_h * (1 - 2 * p) + 3
        return [rect(x - 4, top - h, w + 8, h + 2, fill=linear(0, top - h, 0, top, (0, shade(outer, 0.2)),
                                                                (1, shade(outer, -0.25))),
                     stroke=INK, width=2.5, radius=radius)]
    h = open_h * (2 * p - 1) + 3
    return [rect(x - 2, top - h, w + 4, h + 2, fill=linear(0, top - h, 0, top, (0, shade(inner, 0.25)),
                                                            (1, shade(inner, -0.3))), stroke=INK, width=2.5,
                 radius=radius),
            rect(x + 10, top - h + 8, w - 20, max(1, h - 14), fill=shade(inner, 0.15), radius=radius)]


# -- view 1: the window wall ----------------------------------------------------------------

def crystal_lamp(p):
    """A brass lamp on a plinth with an empty crystal holder; the star crystal set in, it
    lights and the plinth's drawer slides out with the crank."""
    glow = p
    out = [rect(-70, 40, 140, 70, fill=linear(0, 40, 0, 110, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK, width=2.5,
                radius=4)]
    out += grain(-70, 44, 140, 62, WOOD, 2)
    d = 30 * ease(p)
    out += niche(-46, 52, 92, 40, 3) if p > 0 else []
    out += bevel(-46, 52 + d * 0.2, 92, 40, WOOD_LIGHT, 3) + knob(0, 72 + d * 0.2, 6) if p == 0 else \
        [rect(-50, 52 + d, 100, 44, fill=linear(0, 52, 0, 96, (0, WOOD_LIGHT), (1, WOOD)), stroke=INK, width=2.5,
              radius=3)] + knob(0, 76 + d, 6)
    out += [rect(-10, -60, 20, 100, fill=linear(-10, 0, 10, 0, (0, BRASS_DARK), (0.5, BRASS_LIGHT), (1, BRASS_DARK)),
                 stroke=INK, width=2),
            ellipse(0, 36, 34, 8, fill=BRASS, stroke=INK, width=2)]
    if glow:
        out.append(ellipse(0, -92, 80 * glow, 46 * glow, fill=radial(0, -92, 80, (0, "#fff3b0cc"), (1, "#fff3b000"))))
    out += [path("M -34 -70 C -34 -110 34 -110 34 -70 Z", fill=BRASS, stroke=INK, width=2.5),
            polygon([(-26, -70), (26, -70), (16, -60), (-16, -60)], fill=BRASS_DARK, stroke=INK, width=2)]
    # the claw holder, empty or holding the crystal
    out += [line(-14, -104, -8, -86, stroke=INK, width=3), line(14, -104, 8, -86, stroke=INK, width=3)]
    if p > 0:
        out += [polygon([(0, -128), (12, -110), (8, -84), (-8, -84), (-12, -110)],
                        fill=linear(0, -128, 0, -84, (0, "#ffffff"), (1, "#8fd8f0" if p < 1 else "#d8f6ff")),
                        stroke=INK, width=2),
                sparkle(14, -118, 8 * glow, "#ffffff")]
    return out


def gem_lantern(p):
    """An iron wall lantern with three tall glass panes; lit by a match, each pane glows with
    its gem: the clue of the gem lock."""
    out = [rect(-6, -118, 12, 20, fill="#2a2a30", stroke=INK, width=2),
           path("M -70 -98 L 70 -98 L 50 -120 L -50 -120 Z", fill="#33333d", stroke=INK, width=2.5),
           rect(-74, -98, 148, 10, fill="#45454f", stroke=INK, width=2)]
    glow = ease(p)
    for i in range(3):
        x = -66 + i * 46
        pane = [rect(x, -88, 40, 150, fill=linear(x, -88, x, 62, (0, "#2c3452"), (1, "#1b2036")), stroke=INK,
                     width=2)]
        if glow:
            pane += [rect(x + 2, -86, 36, 146, fill=radial(x + 20, -13, 70, (0, "#fff0c0"), (1, "#f0a040")),
                          alpha=glow)]
        out += pane
    out += [rect(-74, 62, 148, 12, fill="#45454f", stroke=INK, width=2),
            path("M -50 74 L 50 74 L 30 96 L -30 96 Z", fill="#33333d", stroke=INK, width=2.5),
            rect(-76, -98, 8, 172, fill="#2a2a30", stroke=INK, width=1.5),
            rect(68, -98, 8, 172, fill="#2a2a30", stroke=INK, width=1.5),
            rect(-30, -98, 8, 172, fill="#2a2a30", stroke=INK, width=1.5),
            rect(16, -98, 8, 172, fill="#2a2a30", stroke=INK, width=1.5)]
    out += [ellipse(0, 44, 8, 12, fill="#f8f0d8", stroke=INK, width=1.5) if p == 0 else
            ellipse(0, 40, 7 * glow + 2, 14 * glow + 2, fill="#ffcf4a")]
    return out


LANTERN_PANES = [(-46, -16), (0, -16), (46, -16)]  # gem pictures' centres when lit


def weight_box(p):
    """A squat iron-bound strongbox whose front hatch takes a handle."""
    out = bevel(-110, -70, 220, 150, "#5a4a3a", 8)
    out += [rect(-110, -40, 220, 10, fill="#2f2f36", stroke=INK, width=1.5),
            rect(-110, 40, 220, 10, fill="#2f2f36", stroke=INK, width=1.5)]
    for x in (-100, 100):
        for y in (-35, 45):
            out += [ellipse(x, y, 3.5, fill=SILVER_DARK, stroke=INK, width=1)]
    if p > 0:  # the front lifted away: the empty compartment behind it
        return out + niche(-70, -26, 140, 64, 6)
    out += brass_plate(-60, -22, 120, 56, 6)
    out += [rect(-26, -2, 10, 16, fill="#1a1210", radius=2), rect(16, -2, 10, 16, fill="#1a1210", radius=2)]
    return out


def weight_box_front(p):
    """The box's front close: two sockets for the handle's feet; the handle set in, it is
    pulled and the front lifts away."""
    out = [rect(-200, -120, 400, 250, fill=linear(0, -120, 0, 130, (0, "#6a5a48"), (1, "#3e3226")), stroke=INK,
                width=3, radius=10)]
    out += brass_plate(-120, -60, 240, 120, 10)
    out += [rect(-66, -8, 22, 34, fill="#1a1210", radius=3), rect(44, -8, 22, 34, fill="#1a1210", radius=3),
            text("PULL", 0, -50, size=18, color=INK, align="center", bold=True)]
    return out


def star_lamp_box(p):
    """A brass-rimmed wall box of nine star lamps in a three by three grid; open, its front
    hinges down like a flap."""
    out = bevel(-100, -100, 200, 200, "#27304f", 12)
    out += [rect(-100, -100, 200, 200, stroke=BRASS, width=5, radius=12)]
    out += niche(-80, -80, 160, 160, 8) if p > 0 else []
    if p < 1:
        h = max(2.0, 180 * (1 - settle(p)))
        out += [rect(-90, -90 + (180 - h), 180, h, fill=linear(0, -90, 0, 90, (0, "#34406a"), (1, "#1f2744")),
                     stroke=INK, width=2.5, radius=8)]
    if p >= 1:
        out += [rect(-90, 88, 180, 18, fill=linear(0, 88, 0, 106, (0, "#34406a"), (1, "#1f2744")), stroke=INK,
                     width=2.5, radius=4)]
    return out


LAMP_GRID = [(-56 + 56 * (i % 3), -56 + 56 * (i // 3)) for i in range(9)]


def star_drawer(p):
    """A small mahogany drawer box with a star-shaped keyhole."""
    out = wood_box(-90, -60, 180, 120, WOOD, 6)
    d = 40 * ease(p)
    if p > 0:
        out += niche(-74, -40, 148, 80, 4)
    out += [rect(-78, -44 + d * 0.6, 156, 88 + d * 0.3, fill=linear(0, -44, 0, 44, (0, WOOD_LIGHT), (1, WOOD)),
                 stroke=INK, width=2.5, radius=4)] if p == 0 else \
        [rect(-84, -10 + d, 168, 60, fill=linear(0, -10, 0, 50, (0, WOOD_LIGHT), (1, WOOD)), stroke=INK, width=2.5,
              radius=4)]
    y = 0 if p == 0 else 20 + d
    out += [star_shape(0, y, 12, fill=BRASS, stroke=INK, width=2), star_shape(0, y, 5, fill="#1a1210")]
    return out


# -- view 2: the desk wall ------------------------------------------------------------------

def key_console(p):
    """The planetarium console: a slanted walnut desk with three ivory keys; its top drawer
    springs open once the keys are played."""
    out = [polygon([(-130, 70), (130, 70), (110, -40), (-110, -40)], fill=linear(0, -40, 0, 70, (0, WOOD_LIGHT),
                                                                                   (1, WOOD_DARK)), stroke=INK,
                   width=3)]
    out += grain(-110, -30, 220, 90, WOOD, 3)
    out += [rect(-100, -30, 200, 60, fill="#1a1420", stroke=BRASS, width=3, radius=6)]
    for i in range(3):
        out.append(key_shape(i + 1, -60 + 60 * i, 0, 10, ["#c8323a", "#1f8f8a", "#7443a8"][i]))
    d = 34 * ease(p)
    out += niche(-90, -76, 180, 36, 3) if p > 0 else []
    out += [rect(-96, -78 - d, 192, 40, fill=linear(0, -78, 0, -38, (0, WOOD_LIGHT), (1, WOOD)), stroke=INK,
                 width=2.5, radius=4)] + knob(0, -58 - d, 5)
    return out


def slide_viewer(p):
    """A magic-lantern slide viewer: a mahogany box on brass feet with a chimney, a lens
    barrel and a frosted screen, lit once the glass slide is pushed into its slot."""
    out = [rect(-104, 68, 22, 14, fill=BRASS_DARK, stroke=INK, width=2, radius=3),
           rect(82, 68, 22, 14, fill=BRASS_DARK, stroke=INK, width=2, radius=3),
           rect(58, -112, 30, 44, fill=linear(58, 0, 88, 0, (0, BRASS_DARK), (0.5, BRASS_LIGHT), (1, BRASS_DARK)),
                stroke=INK, width=2),
           rect(52, -120, 42, 10, fill=BRASS, stroke=INK, width=2, radius=3)]
    out += wood_box(-120, -70, 240, 140, WOOD, 10)
    for x, y in ((-120, -70), (104, -70), (-120, 54), (104, 54)):
        out.append(rect(x, y, 16, 16, fill=BRASS, stroke=INK, width=1.5, radius=3))
    out += [rect(-168, -22, 50, 44, fill=linear(0, -22, 0, 22, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                 width=2.5, radius=4),
            ellipse(-170, 0, 10, 24, fill=radial(-172, -6, 24, (0, "#ffffff"), (1, GLASS)), stroke=INK, width=2)]
    out += [rect(-92, -54, 184, 108, fill="#0e0c14", stroke=BRASS, width=5, radius=8)]
    if p > 0:
        out.append(rect(-88, -50, 176, 100, fill=radial(0, 0, 120, (0, "#fff8e0"), (1, "#f0dca0")), alpha=ease(p),
                        radius=6))
    out += brass_plate(96, -30, 36, 60, 4) + [rect(108, -22, 12, 44, fill="#0a0a10", stroke=INK, width=1.5)]
    return out


def desk_surface(p):
    """The desk top with an inkwell and papers; the lens lies on it."""
    out = [rect(-200, -10, 400, 90, fill=linear(0, -10, 0, 80, (0, WOOD_LIGHT), (1, WOOD)), stroke=INK, width=3,
                radius=6)]
    out += grain(-200, -4, 400, 80, WOOD, 3)
    out += [polygon([(-170, 10), (-80, 0), (-60, 50), (-150, 62)], fill=PAPER, stroke=INK, width=2),
            line(-150, 20, -90, 14, stroke=PAPER_DARK, width=2), line(-146, 32, -86, 26, stroke=PAPER_DARK, width=2),
            ellipse(130, 20, 22, 12, fill="#1a1a2a", stroke=INK, width=2), rect(118, -4, 24, 22, fill="#1a1a2a",
                                                                                  stroke=INK, width=2, radius=4),
            line(136, -4, 160, -40, stroke="#f0f0f0", width=3)]
    return out


def map_cabinet(p):
    """A tall map cabinet whose shutter rises when its winch is cranked."""
    out = wood_box(-80, -130, 160, 260, WOOD_DARK, 6)
    out += niche(-62, -100, 124, 130, 3)
    lift = 120 * settle(p)
    n = 9
    for i in range(n):
        y = -100 + i * 14.5 - lift
        if y + 14 > -100:
            top = max(y, -100)
            out.append(rect(-62, top, 124, y + 14 - top, fill=linear(0, top, 0, y + 14, (0, WOOD_LIGHT),
                                                                     (1, WOOD)), stroke=INK, width=1.5))
    out += [rect(-70, -116, 140, 16, fill=WOOD, stroke=INK, width=2)]
    out += bevel(-62, 44, 124, 70, WOOD, 4) + knob(-30, 79, 5) + knob(30, 79, 5)
    out += [ellipse(66, -20, 14, fill=BRASS, stroke=INK, width=2), rect(62, -24, 8, 8, fill=INK)]
    if p > 0:
        a = p * math.pi * 5
        out += [line(66, -20, 66 + 26 * math.cos(a), -20 + 26 * math.sin(a), stroke=BRASS_DARK, width=7),
                ellipse(66 + 26 * math.cos(a), -20 + 26 * math.sin(a), 6, fill=WOOD_LIGHT, stroke=INK, width=2)]
    return out


def star_chest(p):
    """A blue-painted sea chest with brass corners and a star-shaped keyhole; its lid rises."""
    out = bevel(-120, -30, 240, 110, "#2f4f86", 6)
    for x in (-120, 98):
        out += [rect(x, -30, 22, 110, fill=BRASS, stroke=INK, width=2, radius=3)]
    if p > 0:
        out += niche(-110, -30, 220, 24, 2)
    out += hinged_lid(-120, -30, 240, 70, 80, p, "#3f62a0", "#6a2a3a", radius=14)
    out += [star_shape(0, 20, 12, fill=BRASS, stroke=INK, width=2), star_shape(0, 20, 5, fill="#1a1210")]
    return out


def planet_rail(p):
    """A long glass-fronted case holding three planets on a rail; its front swings open."""
    out = wood_box(-150, -60, 300, 120, WOOD, 8)
    out += niche(-134, -44, 268, 88, 4)
    out += [rect(-134, 10, 268, 6, fill=BRASS, stroke=INK, width=1.5)]
    out += swing_door(-134, -44, 268, 88, "#9fc8d8", p, 4, art=[rect(-130, -40, 80, 6, fill="#ffffff", alpha=0.4)])
    return out


# -- view 3: the telescope ------------------------------------------------------------------

def compass_box(p):
    """A round-topped wooden wall box with a compass rose on its door."""
    out = [path("M -90 100 L -90 -40 C -90 -130 90 -130 90 -40 L 90 100 Z", fill=linear(0, -120, 0, 100,
                                                                                         (0, WOOD_LIGHT),
                                                                                         (1, WOOD_DARK)),
                stroke=INK, width=3)]
    out += niche(-70, -50, 140, 130, 6)
    out += swing_door(-70, -50, 140, 130, WOOD, p, 6, art=[ellipse(0, 14, 42, fill="#efe2c0", stroke=BRASS_DARK,
                                                                    width=3),
                                                            polygon([(0, -24), (7, 14), (0, 52), (-7, 14)],
                                                                    fill="#c8383a", stroke=INK, width=1.5),
                                                            polygon([(-38, 14), (0, 7), (38, 14), (0, 21)],
                                                                    fill=SILVER_DARK, stroke=INK, width=1.5)])
    out += [ellipse(0, -82, 14, fill=BRASS, stroke=INK, width=2), star_shape(0, -82, 8, fill=BRASS_LIGHT)]
    return out


def drum_safe(p):
    """A brass cylinder safe on three feet; its round hatch swings aside."""
    out = [rect(-70, 90, 16, 26, fill=BRASS_DARK, stroke=INK, width=2), rect(54, 90, 16, 26, fill=BRASS_DARK,
                                                                              stroke=INK, width=2),
           rect(-100, -80, 200, 176, fill=linear(-100, 0, 100, 0, (0, BRASS_DARK), (0.3, BRASS_LIGHT), (0.6, BRASS),
                                                  (1, BRASS_DARK)), stroke=INK, width=3, radius=20),
           ellipse(0, -80, 100, 18, fill=linear(0, -98, 0, -62, (0, BRASS_LIGHT), (1, BRASS)), stroke=INK, width=3)]
    for y in (-40, 60):
        out.append(line(-100, y, 100, y, stroke=BRASS_DARK, width=3))
    out += niche(-56, -30, 112, 84, 40)
    out += swing_door(-56, -30, 112, 84, "#8f6a1f", p, 40,
                      art=[rect(-40, -4, 80, 30, fill="#2a1a10", radius=4)])
    return out


def moon_plaque(p):
    """A round midnight-blue plaque rimmed in silver, a porthole door in its middle."""
    out = [ellipse(3, 5, 110, fill=SHADOW), ellipse(0, 0, 110, fill=linear(0, -110, 0, 110, (0, "#3a4c80"),
                                                                            (1, "#1b2446")), stroke=SILVER, width=6)]
    for i in range(8):
        a = math.pi * 2 * i / 8 - math.pi / 2
        out.append(ellipse(math.cos(a) * 90, math.sin(a) * 90, 6, fill="#f3ecd0", alpha=0.6))
    out += niche(-60, -60, 120, 120, 60)
    d = settle(p)
    out += [ellipse(-60 * d, 0, 62 * (1 - 0.8 * d), 62, fill=linear(0, -62, 0, 62, (0, SILVER), (1, SILVER_DARK)),
                    stroke=INK, width=3)]
    return out


def chart_tube(p):
    """A leather chart tube on wall brackets, its end cap screwed shut."""
    cap = 50 * ease(p)
    out = [rect(-150, -34, 260, 68, fill=linear(0, -34, 0, 34, (0, "#8a5a32"), (0.4, "#b07a48"), (1, "#5a3416")),
                stroke=INK, width=3, radius=12),
           rect(-100, -34, 12, 68, fill=BRASS, stroke=INK, width=2), rect(40, -34, 12, 68, fill=BRASS, stroke=INK,
                                                                             width=2)]
    out += [ellipse(110, 0, 14, 34, fill="#1a1210", stroke=INK, width=2)] if p > 0 else []
    out += [rect(106 + cap, -38, 36, 76, fill=linear(0, -38, 0, 38, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                 width=2.5, radius=8),
            line(124 + cap, -8, 124 + cap, 8, stroke=INK, width=3)]
    out += [rect(-130, 34, 12, 40, fill="#2a2a30", stroke=INK, width=2), rect(70, 34, 12, 40, fill="#2a2a30",
                                                                              stroke=INK, width=2)]
    return out


def scroll_roller(p):
    """A wall roller whose chart unrolls once its winding knob is fitted and turned."""
    drop = 170 * ease(p)
    out = [rect(-180, -110, 360, 26, fill=linear(0, -110, 0, -84, (0, WOOD_LIGHT), (1, WOOD_DARK)), stroke=INK,
                width=2.5, radius=12),
           ellipse(-186, -97, 10, 16, fill=BRASS, stroke=INK, width=2)]
    out += [rect(-170, -86, 340, 8 + drop, fill=linear(0, -86, 0, 90, (0, PAPER), (1, "#e6d4a6")), stroke=INK,
                 width=2)]
    out += [rect(-176, -82 + drop, 352, 14, fill=WOOD, stroke=INK, width=2, radius=6)]
    # the winding end: a brass bracket with a square socket for the knob
    out += brass_plate(174, -124, 40, 54, 5)
    if p == 0:
        out += [rect(184, -106, 20, 20, fill="#1a1210", stroke=INK, width=2)]
    else:
        a = p * math.pi * 6
        out += [ellipse(194, -96, 18, 15, fill=WOOD_LIGHT, stroke=INK, width=2.5),
                line(194, -96, 194 + 11 * math.cos(a), -96 + 9 * math.sin(a), stroke=WOOD_DARK, width=3)]
    return out


SCROLL_CLUE = [(-132 + 44 * i, 20) for i in range(7)]  # the key pictures on the unrolled chart


# -- view 4: the door wall ------------------------------------------------------------------

def gem_case(p):
    """A jewellery case on a wall bracket, upholstered in plum; its lid swings up."""
    out = bevel(-120, -20, 240, 100, "#5a2a4a", 10)
    out += [rect(-120, 50, 240, 10, fill=BRASS, stroke=INK, width=1.5)]
    if p > 0:
        out += niche(-104, -12, 208, 60, 4)
    out += hinged_lid(-120, -16, 240, 70, 90, p, "#6a3456", "#c8a0b8", radius=10)
    if p < 0.25:
        out += [rect(-16, -24, 32, 14, fill=BRASS, stroke=INK, width=1.5, radius=3)]
    return out


def orrery_cabinet(p, dome=True):
    """A glass-domed orrery on a cabinet: the sun and moon sockets on its front; once both
    discs are set, the planets turn and the cabinet's front opens onto the board."""
    out = wood_box(-130, -10, 260, 130, WOOD, 8)
    if not dome:  # the front alone, seen close
        return out + _orrery_front(p)
    out += [path("M -100 -10 C -100 -150 100 -150 100 -10 Z", fill="#bfe3f240", stroke=SILVER_DARK, width=3)]
    a = p * math.pi
    out += [ellipse(0, -60, 14, fill=BRASS, stroke=INK, width=2),
            line(0, -60, 60 * math.cos(a), -60 + 24 * math.sin(a), stroke=BRASS_DARK, width=2),
            ellipse(60 * math.cos(a), -60 + 24 * math.sin(a), 8, fill="#2f5fd0", stroke=INK, width=1.5),
            line(0, -60, -40 * math.cos(a + 1), -60 - 16 * math.sin(a + 1), stroke=BRASS_DARK, width=2),
            ellipse(-40 * math.cos(a + 1), -60 - 16 * math.sin(a + 1), 6, fill="#c8502e", stroke=INK, width=1.5)]
    out += [rect(-6, -40, 12, 30, fill=BRASS_DARK, stroke=INK, width=2)]
    return out + _orrery_front(p)


def _orrery_front(p):
    out = brass_plate(-96, 6, 192, 80, 8)
    for x in (-46, 46):
        out += [ellipse(x, 46, 28, fill="#1a1210", stroke=BRASS_DARK, width=3)]
    out += niche(-80, 92, 160, 22, 3) if p >= 1 else [rect(-80, 92, 160, 22, fill=WOOD_LIGHT, stroke=INK, width=2,
                                                           radius=3)] + knob(0, 103, 4)
    return out


SOCKETS = [(-46, 46), (46, 46)]  # where the placed parts sit on the cabinet, first part first


def constellation_chart(p):
    """A framed star chart: nine stars in the star-lamp panel's grid, three of them lit."""
    out = [rect(-118, -108, 236, 216, fill=linear(0, -108, 0, 108, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                width=3, radius=6),
           rect(-104, -94, 208, 188, fill=radial(0, 0, 160, (0, "#1f2a58"), (1, "#0f1430")), stroke=INK, width=2)]
    return out


def trinket_box(p):
    """A silver trinket box with a keyhole; its domed lid lifts."""
    out = bevel(-90, -10, 180, 80, SILVER_DARK, 8)
    out += [rect(-90, 20, 180, 8, fill=SILVER, stroke=INK, width=1.5)]
    if p > 0:
        out += niche(-76, -4, 152, 40, 4)
    out += hinged_lid(-90, -8, 180, 56, 70, p, SILVER, "#3a2a5a", radius=24)
    if p == 0:
        out += [ellipse(0, 30, 6, fill="#20242c"), polygon([(-3, 32), (3, 32), (5, 46), (-5, 46)], fill="#20242c")]
    return out


def compass_case(p):
    """A mariner's compass in a square wooden case; with its needle it shows the four arrows
    of the compass lock in its corner windows."""
    out = wood_box(-110, -110, 220, 220, WOOD_DARK, 10)
    out += [ellipse(0, 0, 90, fill=linear(0, -90, 0, 90, (0, "#f4ead2"), (1, "#d8c494")), stroke=BRASS_DARK,
                    width=6)]
    for i in range(16):
        a = math.pi * 2 * i / 16
        r0 = 70 if i % 2 else 60
        out.append(line(math.sin(a) * r0, -math.cos(a) * r0, math.sin(a) * 84, -math.cos(a) * 84, stroke=INK,
                        width=2 if i % 4 else 3))
    for i, s in enumerate("NESW"):
        a = math.pi / 2 * i
        out.append(text(s, math.sin(a) * 48, -math.cos(a) * 48 - 9, size=16, color=INK, align="center", bold=True))
    if p > 0:
        a = (1 - ease(p)) * math.pi * 2.5
        x, y = math.sin(a), -math.cos(a)
        out += [polygon([(x * 58, y * 58), (-y * 7, x * 7), (-x * 58, -y * 58), (y * 7, -x * 7)], fill=SILVER,
                        stroke=INK, width=2),
                polygon([(x * 58, y * 58), (-y * 7, x * 7), (y * 7, -x * 7)], fill="#c8383a", stroke=INK, width=2)]
    out += [ellipse(0, 0, 7, fill=BRASS, stroke=INK, width=2)]
    return out


COMPASS_WINDOWS = [(-90, -90), (90, -90), (90, 90), (-90, 90)]  # the arrows read clockwise from top left


def astro_clock(p, q):
    """A tall astronomical clock: an empty pendulum window (p: the pendulum hung and set
    swinging), then a keyhole (q: wound, its doors open on the slide)."""
    out = wood_box(-80, -150, 160, 300, WOOD, 10)
    out += [path("M -80 -150 C -80 -200 80 -200 80 -150 Z", fill=WOOD_DARK, stroke=INK, width=3),
            ellipse(0, -100, 48, fill="#1f2a58", stroke=BRASS, width=5)]
    for i in range(12):
        a = math.pi * 2 * i / 12
        out.append(star_shape(math.sin(a) * 38, -100 - math.cos(a) * 38, 3, fill=BRASS_LIGHT))
    t = q * math.pi * 2
    out += [line(0, -100, 30 * math.sin(t), -100 - 30 * math.cos(t), stroke=BRASS_LIGHT, width=4),
            line(0, -100, -18 * math.sin(t * 0.3 + 1), -100 + 18 * math.cos(t * 0.3 + 1), stroke=BRASS_LIGHT,
                 width=5),
            ellipse(0, -100, 5, fill=BRASS, stroke=INK, width=1.5)]
    out += [rect(-50, -36, 100, 150, fill="#0c0a12", stroke=BRASS, width=4, radius=6)]
    if p > 0:
        sw = math.sin(p * math.pi * 3) * 0.3 * (1 - q)
        bx, by = 110 * math.sin(sw), -30 + 110 * math.cos(sw)
        out += [line(0, -30, bx, by - 10, stroke=BRASS_DARK, width=3),
                ellipse(bx, by, 15, fill=radial(bx - 5, by - 5, 20, (0, BRASS_LIGHT), (1, BRASS_DARK)), stroke=INK,
                        width=2)]
    out += [rect(-50, -36, 100, 150, fill="#bfe3f230", stroke=BRASS, width=4, radius=6)]
    # the keyhole in the base, then the base's two doors opening on the slide
    out += niche(-60, 118, 120, 26, 3) if q > 0 else []
    d = settle(q)
    out += [rect(-60, 118, 60 * (1 - 0.8 * d), 26, fill=WOOD_LIGHT, stroke=INK, width=2),
            rect(60 - 60 * (1 - 0.8 * d), 118, 60 * (1 - 0.8 * d), 26, fill=WOOD_LIGHT, stroke=INK, width=2)]
    if q == 0:
        out += [ellipse(0, 131, 5, fill="#1a1210")]
    return out


def exit_door_frame():
    return [rect(-88, -170, 176, 340, fill=WOOD_DARK, stroke=INK, width=3, radius=6),
            path("M -88 -120 C -88 -200 88 -200 88 -120 Z", fill=WOOD_DARK, stroke=INK, width=3)]


def exit_door_leaf(open_p=0.0):
    """The tower's arched oak door with iron straps, a lock plate and a star window."""
    w = 150 * (1 - 0.82 * settle(open_p))
    out = [path("M -75 160 L -75 -110 C -75 -176 75 -176 75 -110 L 75 160 Z", fill="#fff0c0")] if open_p > 0 else []
    out += [path("M -75 160 L -75 -110 C -75 -176 %g -176 %g -110 L %g 160 Z" % (-75 + w, -75 + w, -75 + w),
                 fill=linear(-75, 0, -75 + w, 0, (0, "#8a4a2a"), (1, "#5a2a16")), stroke=INK, width=3)]
    if open_p < 0.5:
        for y in (-90, 30, 120):
            out.append(rect(-75, y, w, 10, fill="#2f2f36", stroke=INK, width=1.5))
        out += [ellipse(0, -118, 20, fill="#1f2a58", stroke=BRASS, width=3), star_shape(0, -118, 11, fill=BRASS_LIGHT)]
        out += brass_plate(34, -10, 30, 56, 4) + [ellipse(49, 12, 4, fill="#1a1210"),
                                                  polygon([(47, 14), (51, 14), (53, 26), (45, 26)], fill="#1a1210")]
    return out

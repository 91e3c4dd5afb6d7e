"""Level 1's close-up controls drawn as the thing a player touches: the cord to
cut, the lid to lift, the keyhole for the key. A control's box stays its hit
area; the drawing sits in a soft pool of light inside it, and a small white
arrow shows a deed where the thing alone does not (lift, turn, pull, open).

`control_art(symbol, label, w, h)` saves the drawing for a control of that
label in that symbol and returns its art path; a label no rule knows is an
error, so no control is left showing words.
"""
import math

from art_kit import (BRASS, DARK_WOOD, LINE, METAL, PAPER, WOOD, Picture, deed_arrow, ellipse, group, line, padlock,
                     paper, path, poly, rect, save, text, tint, wood)

# Every drawing is made in a design box 100 units high around x = 0, within
# -85 .. 85 across; it is scaled to the control's height and centred.
CLAY = "#B5562E"
KRAFT = "#C9A26B"
SOIL = "#6B4A2E"
WAX = "#B71C1C"
STEEL = "#8A949A"
WATER = "#6FB7DA"


def turn_arrow(cx, cy, r, clockwise=True, colour=LINE):
    """A three-quarter turn drawn as a plain line with its head: a scratch, a mark."""
    a0, a1 = math.radians(-60), math.radians(210)
    if not clockwise:
        a0, a1 = a1, a0
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    sweep = 1 if clockwise else 0
    tx, ty = (-math.sin(a1), math.cos(a1)) if clockwise else (math.sin(a1), -math.cos(a1))
    nx, ny = math.cos(a1), math.sin(a1)
    head = f"M{x1 + nx * r * 0.35 - tx * r * 0.4:.1f} {y1 + ny * r * 0.35 - ty * r * 0.4:.1f} L{x1:.1f} {y1:.1f} " \
           f"L{x1 - nx * r * 0.35 - tx * r * 0.4:.1f} {y1 - ny * r * 0.35 - ty * r * 0.4:.1f}"
    return [path(f"M{x0:.1f} {y0:.1f} A{r:.1f} {r:.1f} 0 1 {sweep} {x1:.1f} {y1:.1f}", None, colour, max(2, r * 0.18)),
            path(head, None, colour, max(2, r * 0.18))]


def _screw(x, y, r, slot_turn=30, colour=METAL):
    a = math.radians(slot_turn)
    dx, dy = math.cos(a) * r * 0.75, math.sin(a) * r * 0.75
    return [ellipse(x, y + 1.5, r, r, "#000000", None, opacity=0.25), ellipse(x, y, r, r, colour),
            ellipse(x - r * 0.25, y - r * 0.3, r * 0.35, r * 0.25, "#FFFFFF", None, opacity=0.4),
            line(x - dx, y - dy, x + dx, y + dy, LINE, max(1.5, r * 0.22))]


def _plate(x, y, w, h, colour=STEEL, screws=True):
    parts = [rect(x, y, w, h, colour, r=4), line(x + 3, y + 3, x + w - 3, y + 3, tint(colour, 0.35), 1.5)]
    if screws:
        for sx, sy in ((x + 7, y + 7), (x + w - 7, y + 7), (x + 7, y + h - 7), (x + w - 7, y + h - 7)):
            parts += _screw(sx, sy, 3.5)
    return parts


# -- The things, each in the design box.

def _lid(colour, knob=True, rim=0.0):
    parts = [ellipse(0, 70, 62, 10, "#000000", None, opacity=0.2), ellipse(0, 60, 60, 16, tint(colour, -0.25)),
             ellipse(0, 56, 56, 14, colour), ellipse(-14, 52, 22, 5, "#FFFFFF", None, opacity=0.25)]
    if knob:
        parts += [rect(-7, 36, 14, 16, tint(colour, -0.35), r=4), ellipse(0, 36, 11, 6, tint(colour, -0.15))]
    return parts + deed_arrow("up", 72, 40, 1.1)


def _box_lid(colour):
    """A box's cover seen from the front, its lip and a catch at its middle."""
    return [rect(-62, 44, 124, 36, tint(colour, -0.15), r=3), rect(-66, 32, 132, 16, colour, r=4),
            line(-62, 35, 62, 35, tint(colour, 0.35), 1.5), rect(-8, 44, 16, 14, BRASS, r=3)] + \
        deed_arrow("up", 0, 16, 0.9)


def _hinged_cover(colour, shape="rect"):
    """A cover on a hinge at its left: a tap swings it open."""
    if shape == "heart":
        body = path("M0 88 C-46 62 -52 26 -30 14 C-16 6 -4 12 0 24 C4 12 16 6 30 14 C52 26 46 62 0 88 Z", colour)
    else:
        body = rect(-48, 14, 96, 74, colour, r=6)
    return [ellipse(0, 92, 50, 6, "#000000", None, opacity=0.2), body,
            rect(-56, 36, 10, 12, METAL, r=2), rect(-56, 60, 10, 12, METAL, r=2),
            ellipse(34, 50, 5, 5, BRASS)] + deed_arrow("swing", 62, 40, 1.0)


def _drawer_front(colour=WOOD, out=True):
    parts = [rect(-70, 26, 140, 54, tint(colour, -0.45)), rect(-64, 32, 128, 44, colour, r=3),
             line(-60, 35, 60, 35, tint(colour, 0.3), 1.5), rect(-16, 48, 32, 12, BRASS, r=4)]
    return parts + (deed_arrow("down", 0, 16, 0.8) if out else [])


def _lever():
    return [rect(-40, 62, 80, 24, STEEL, r=4), ellipse(0, 70, 9, 9, tint(STEEL, -0.3)),
            line(0, 70, 30, 18, LINE, 9), line(0, 70, 30, 18, "#C62828", 5), ellipse(30, 18, 9, 9, "#C62828")] + \
        deed_arrow("left", -40, 26, 0.9)


def _pot_tipped():
    return [ellipse(0, 86, 50, 7, "#000000", None, opacity=0.2),
            group([path("M-34 -30 Q-44 34 0 34 Q44 34 34 -30 Z", CLAY), ellipse(0, -30, 34, 9, "#3A1E10")],
                  -6, 52, rotate=-35)] + deed_arrow("swing", 52, 30, 1.0)


def _mat_corner():
    red = "#B23A3A"
    return [poly([(-70, 84), (40, 84), (70, 60), (-40, 60)], red),
            poly([(40, 84), (70, 60), (58, 26), (22, 52)], tint(red, -0.25)),
            path("M-52 78 L32 78", None, "#F2C14E", 3)] + deed_arrow("up", 70, 30, 0.8)


def _keyhole():
    return _plate(-30, 8, 60, 84, BRASS, screws=False) + [
        ellipse(0, 16, 3, 3, tint(BRASS, -0.4), None), ellipse(0, 84, 3, 3, tint(BRASS, -0.4), None),
        ellipse(0, 42, 10, 10, "#1A1410", None), poly([(-5, 46), (5, 46), (9, 70), (-9, 70)], "#1A1410", None)]


def _cushion():
    c = "#8E3B46"
    return [ellipse(0, 84, 62, 7, "#000000", None, opacity=0.2),
            path("M-60 50 Q-62 32 -40 32 L40 32 Q62 32 60 50 L60 64 Q62 82 40 82 L-40 82 Q-62 82 -60 64 Z", c),
            path("M-40 56 Q0 64 40 56", None, tint(c, -0.3), 2), ellipse(0, 57, 4, 4, tint(c, -0.3), None)] + \
        deed_arrow("up", 72, 26, 0.8)


def _light_switch():
    return [rect(-26, 10, 52, 80, "#F4F2EA", r=6), rect(-12, 26, 24, 48, "#D8D4C8", r=4),
            rect(-9, 50, 18, 20, "#FFFFFF", r=3), ellipse(0, 16, 2.5, 2.5, METAL), ellipse(0, 84, 2.5, 2.5, METAL)] + \
        deed_arrow("up", 50, 40, 0.8)


def _screws():
    return _plate(-78, 20, 156, 62, tint(METAL, -0.1), screws=False) + _screw(-55, 38, 9, 20) + \
        _screw(55, 38, 9, 70) + _screw(-55, 66, 9, 120) + _screw(55, 66, 9, 160)


def _stiff_screw():
    return _plate(-50, 16, 100, 70, tint(METAL, -0.1), screws=False) + _screw(0, 51, 22, 35) + \
        [path("M-30 24 q4 -6 8 0", None, "#C1642A", 3), path("M22 76 q4 -5 8 0", None, "#C1642A", 3)]


def _wire(cut=False):
    return [rect(-80, 36, 22, 30, STEEL, r=3), rect(58, 36, 22, 30, STEEL, r=3),
            ellipse(-69, 51, 4, 4, BRASS), ellipse(69, 51, 4, 4, BRASS),
            path("M-66 51 C-30 20 30 82 66 51", None, LINE, 7), path("M-66 51 C-30 20 30 82 66 51", None,
                                                                      "#E53935", 4)]


def _loose_wires():
    """The empty fuse holder, its two wire ends hanging loose."""
    return [rect(-30, 18, 60, 34, "#37474F", r=4), rect(-20, 26, 40, 18, "#1A1A1A", r=3),
            ellipse(-24, 35, 3, 3, BRASS), ellipse(24, 35, 3, 3, BRASS),
            path("M-24 52 C-34 70 -60 60 -62 86", None, "#E53935", 4), path("M24 52 C34 72 56 58 66 84", None,
                                                                             "#1E88E5", 4),
            line(-62, 86, -58, 94, BRASS, 3), line(66, 84, 70, 92, BRASS, 3)]


def _fuse_in_place():
    return [rect(-30, 18, 60, 34, "#37474F", r=4), rect(-22, 27, 44, 16, "#BFE3F0", LINE, 1.5, r=7),
            rect(-28, 28, 8, 14, METAL), rect(20, 28, 8, 14, METAL), line(-18, 35, 18, 35, "#7A6A55", 1.5),
            path("M-24 52 C-30 66 -50 70 -62 86", None, "#E53935", 4),
            path("M24 52 C30 66 50 70 66 84", None, "#1E88E5", 4)]


def _cracked_cable():
    return [path("M-82 60 C-40 40 40 80 82 50", None, LINE, 14), path("M-82 60 C-40 40 40 80 82 50", None,
                                                                       "#424242", 10),
            poly([(-6, 52), (4, 58), (-2, 62), (8, 70)], None, "#FFD54F", 2.5),
            path("M8 48 l6 -10 M14 52 l10 -4 M-12 46 l-6 -10", None, "#FFD54F", 2)]


def _taped_cable():
    return [path("M-82 60 C-40 40 40 80 82 50", None, LINE, 14), path("M-82 60 C-40 40 40 80 82 50", None,
                                                                       "#424242", 10),
            group([rect(-14, -11, 28, 22, "#CFD8DC", LINE, 1.5, r=2),
                   line(-8, -11, -8, 11, tint("#CFD8DC", -0.2), 1), line(6, -11, 6, 11, tint("#CFD8DC", -0.2), 1)],
                  0, 60, rotate=-8)]


def _cord():
    """A parcel's cord tied in a bow over the paper."""
    return [rect(-80, 14, 160, 80, KRAFT, r=3), rect(-80, 48, 160, 10, "#E8DCC0", LINE, 1.5),
            rect(-6, 14, 12, 80, "#E8DCC0", LINE, 1.5),
            path("M0 53 C-30 20 -44 44 -28 56 C-20 62 -8 58 0 53 Z", "#E8DCC0", LINE, 2),
            path("M0 53 C30 20 44 44 28 56 C20 62 8 58 0 53 Z", "#E8DCC0", LINE, 2),
            path("M0 53 L-16 86 M0 53 L14 88", None, "#E8DCC0", 5), ellipse(0, 53, 7, 6, "#E8DCC0")]


def _shelf_with_banana():
    return wood(-84, 56, 168, 14, WOOD) + [rect(-84, 70, 168, 5, "#000000", None, opacity=0.2),
                                           path("M-20 56 Q-30 30 0 20 Q20 18 30 26 Q6 30 6 56 Z", "#F4D03F"),
                                           path("M28 24 l6 -4", None, "#6B4A2E", 3)] + \
        [line(-60, 75, -60, 100, DARK_WOOD, 6), line(60, 75, 60, 100, DARK_WOOD, 6)]


def _gap_under():
    """The dark gap under a cupboard, dust and a glint in it."""
    return wood(-84, 8, 168, 40, WOOD, vertical=True) + [
        rect(-84, 48, 168, 26, "#1E1610", None), rect(-84, 74, 168, 20, "#B0B8BC", None),
        rect(-80, 48, 10, 26, DARK_WOOD, None), rect(70, 48, 10, 26, DARK_WOOD, None),
        ellipse(-30, 66, 14, 5, "#8A8078", None), ellipse(10, 68, 10, 4, "#8A8078", None),
        poly([(40, 62), (43, 66), (40, 70), (37, 66)], "#FFFFFF", None)]


def _drain():
    parts = [ellipse(0, 54, 44, 36, "#B0B8BC"), ellipse(0, 54, 36, 29, METAL)]
    for k in range(-3, 4):
        half = 29 * math.sqrt(max(0.0, 1 - (k * 9 / 36) ** 2))
        parts.append(line(k * 9, 54 - half + 3, k * 9, 54 + half - 3, LINE, 3))
    return parts + [ellipse(-30, 30, 6, 6, METAL)]


def _stuck_pipe():
    pipe = "#9AA4A8"
    return [rect(-84, 42, 90, 26, pipe), rect(-6, 42, 26, 50, pipe), rect(-16, 36, 20, 38, tint(pipe, -0.2), r=2),
            poly([(-14, 30), (8, 30), (14, 42), (8, 54), (-14, 54), (-20, 42)], STEEL),
            path("M20 46 q10 4 6 14", None, "#C1642A", 4), path("M-60 68 q4 6 10 2", None, "#C1642A", 3)]


def _grime():
    parts = [rect(-84, 10, 168, 84, "#F0F0E8", r=2)]
    for x in range(-84, 84, 28):
        parts.append(line(x, 10, x, 94, "#C8C8C0", 1.5))
    for y in (38, 66):
        parts.append(line(-84, y, 84, y, "#C8C8C0", 1.5))
    for cx, cy, rx, ry in ((-30, 44, 34, 20), (24, 64, 30, 18), (50, 30, 18, 12)):
        parts.append(ellipse(cx, cy, rx, ry, "#6B5A3A", None, opacity=0.45))
        parts.append(ellipse(cx + 6, cy + 2, rx * 0.5, ry * 0.5, "#4A3A20", None, opacity=0.4))
    return parts


def _tap_pipe():
    """A pipe coming out of the wall with its threaded end and no tap on it."""
    return [ellipse(-40, 50, 16, 16, METAL),
            rect(-40, 42, 70, 16, "#9AA4A8"), rect(30, 40, 16, 20, STEEL, r=2)] + \
        [line(34 + k * 4, 40, 34 + k * 4, 60, LINE, 1) for k in range(3)]


def _tap(turn=False, drip=False):
    parts = [rect(-70, 28, 60, 14, "#9AA4A8"),
             path("M-14 28 h30 q14 0 14 14 v12 h-12 v-10 q0 -4 -4 -4 h-28 Z", METAL),
             rect(-4, 14, 8, 14, STEEL), rect(-20, 8, 40, 8, "#C62828", r=4)]
    if drip:
        parts += [path("M24 62 q-4 8 0 10 q4 -2 0 -10 Z", WATER), path("M24 80 q-4 8 0 10 q4 -2 0 -10 Z", WATER),
                  ellipse(24, 96, 26, 4, None, "#7A6A55", 1.5)]
    if turn:
        parts += deed_arrow("turn", 56, 26, 0.8)
    return parts


def _trunk_front():
    c = "#6E4A2E"
    return [rect(-78, 46, 156, 46, c), path("M-78 46 Q0 0 78 46 Z", tint(c, 0.1)),
            rect(-78, 42, 156, 8, METAL), rect(-10, 40, 20, 24, METAL, r=3), ellipse(0, 56, 3, 3, LINE, None)] + \
        deed_arrow("up", 60, 20, 0.8)


def _bolt():
    return _plate(-60, 26, 120, 50, "#9C7B5C", screws=False) + [
        rect(-44, 42, 80, 18, STEEL, r=4), rect(-20, 32, 12, 12, STEEL, r=2),
        poly([(30, 36), (44, 36), (50, 51), (44, 66), (30, 66), (24, 51)], METAL)]


def _slot():
    return _plate(-56, 20, 112, 62, STEEL) + [rect(-34, 46, 68, 10, "#1A1A1A", r=4)]


def _hasp():
    return [rect(-70, 20, 140, 70, "#9C7B5C", r=3), rect(-50, 30, 60, 26, STEEL, r=3),
            rect(6, 36, 22, 40, METAL, r=3), rect(12, 48, 10, 16, "#1A1A1A", r=2)] + \
        _screw(-40, 43, 4) + _screw(-18, 43, 4)


def _recess():
    return [rect(-70, 18, 140, 72, "#9C7B5C", r=3),
            path("M-30 36 h60 l8 10 v16 l-8 10 h-60 l-8 -10 v-16 Z", "#4A3522", LINE, 2),
            path("M-28 40 h56", None, "#2A1C10", 3)]


def _log_end(cracked=False):
    bark = "#7A5230"
    parts = [rect(-80, 30, 110, 56, bark, r=10), ellipse(30, 58, 24, 28, "#D9B27C"),
             ellipse(30, 58, 14, 17, None, tint("#D9B27C", -0.3), 1.5), ellipse(30, 58, 5, 6, None,
                                                                                 tint("#D9B27C", -0.3), 1.5)]
    if cracked:
        parts.append(path("M30 30 L26 44 L34 52 L28 70 L32 86", None, LINE, 2.5))
    return parts


def _sack_neck():
    jute = "#B08D57"
    return [path("M-50 96 Q-60 50 -20 44 L20 44 Q60 50 50 96 Z", jute),
            path("M-20 44 L-30 10 L-10 24 L0 6 L10 24 L30 10 L20 44 Z", tint(jute, -0.1)),
            rect(-26, 38, 52, 10, "#E8DCC0", LINE, 1.5),
            path("M0 43 C-12 30 -22 40 -12 46 M0 43 C12 30 22 40 12 46", None, "#E8DCC0", 3)]


def _beans():
    parts = [ellipse(0, 84, 66, 10, "#000000", None, opacity=0.2), path("M-64 86 Q0 20 64 86 Z", "#4A2C18")]
    for k in range(14):
        x = -46 + (k * 37) % 92
        y = 54 + (k * 13) % 28
        parts += [ellipse(x, y, 6, 4, "#6B4226", LINE, 1), line(x - 4, y, x + 4, y, "#2A1A0E", 1)]
    return parts


def _panel_seam():
    return _plate(-80, 12, 160, 80, tint(METAL, -0.1)) + [
        line(-10, 12, -10, 92, LINE, 3), poly([(-10, 40), (-4, 50), (-10, 60)], "#1A1A1A", None)]


def _earth_patch():
    return [path("M-84 96 Q-70 50 -10 44 Q50 40 84 96 Z", SOIL)] + \
        [ellipse(-40 + k * 18, 70 + (k % 3) * 7, 5, 3, tint(SOIL, -0.35), None) for k in range(5)] + \
        [path("M-20 50 l6 -8 l6 8", None, tint(SOIL, 0.25), 2)] + deed_arrow("down", 0, 18, 0.8)


def _cabinet_door(colour="#6F8A96"):
    return [rect(-50, 6, 100, 90, colour, r=3), rect(-42, 14, 84, 74, tint(colour, 0.15), LINE, 1.5, r=2),
            rect(28, 40, 6, 22, BRASS, r=3)] + deed_arrow("swing", 66, 40, 1.0)


def _lock(n):
    parts = padlock(0, 42, 54)
    if n == 2:  # the opener's lock: a round hole, not a slit
        parts.append(ellipse(0, 67, 9, 9, "#1A1410", None))
    return parts


def spider(cx, cy, s=1.0, web=True):
    """A round black spider with eight bent legs, on its thread and a bit of web."""
    parts = []
    if web:
        for a in range(0, 360, 45):
            r = math.radians(a)
            parts.append(line(cx, cy, cx + math.cos(r) * 46 * s, cy + math.sin(r) * 46 * s, "#FFFFFF", 1,
                              opacity=0.6))
        for ring in (16, 30, 44):
            pts = [(cx + math.cos(math.radians(a)) * ring * s, cy + math.sin(math.radians(a)) * ring * s)
                   for a in range(0, 360, 45)]
            parts.append(poly(pts, None, "#FFFFFF", 1, opacity=0.6))
    for side in (-1, 1):
        for k in range(4):
            a = math.radians(-50 + k * 30)
            kx, ky = cx + side * math.cos(a) * 16 * s, cy + math.sin(a) * 14 * s - 6 * s
            fx, fy = cx + side * math.cos(a) * 26 * s, cy + math.sin(a) * 22 * s + 8 * s
            leg = f"M{cx:.1f} {cy:.1f} L{kx:.1f} {ky:.1f} L{fx:.1f} {fy:.1f}"
            # A pale rim under each leg keeps it seen against the dark of a nook.
            parts += [path(leg, None, "#C8C0B0", 2.5 * s + 2), path(leg, None, "#1A1A1A", 2.5 * s)]
    parts += [ellipse(cx, cy + 4 * s, 9 * s, 10 * s, "#1A1A1A", "#C8C0B0", 1.5),
              ellipse(cx, cy - 6 * s, 6 * s, 5 * s, "#2A2A2A", "#C8C0B0", 1.5),
              ellipse(cx - 3 * s, cy + 2 * s, 3 * s, 4 * s, "#8A2A2A", None),
              ellipse(cx - 2.5 * s, cy - 7 * s, 1.6 * s, 1.6 * s, "#FFFFFF", None),
              ellipse(cx + 2.5 * s, cy - 7 * s, 1.6 * s, 1.6 * s, "#FFFFFF", None)]
    return parts


def _shoo_spider():
    return [rect(-84, 6, 168, 90, "#24201C", r=6)] + spider(-10, 48, 1.0) + \
        [path(f"M{40 + k * 10} {30 + k * 12} q8 6 0 12", None, "#FFFFFF", 2.5) for k in range(3)]


def _door_handle():
    return [rect(-84, 0, 168, 100, "#6D4C41", None), rect(-40, 20, 30, 70, tint("#6D4C41", -0.2), r=3),
            ellipse(-25, 40, 7, 7, BRASS), rect(-25, 35, 50, 10, BRASS, r=5)] + deed_arrow("down", 40, 50, 0.8)


def _doorway():
    return [rect(-50, 4, 100, 96, "#3E2723"), rect(-40, 12, 80, 88, "#1A1410"),
            poly([(-40, 100), (40, 100), (20, 60), (-20, 60)], "#2E2620", None)] + deed_arrow("up", 0, 70, 1.0)


def _flap():
    c = "#5C6E78"
    return [rect(-70, 10, 140, 84, c, r=4), rect(-36, 26, 72, 56, tint(c, 0.25), LINE, 1.5, r=3),
            rect(-30, 20, 60, 6, METAL, r=2), ellipse(0, 70, 4, 4, BRASS)] + deed_arrow("up", 56, 40, 0.8)


def _panel_door():
    return [rect(-60, 6, 120, 90, METAL, r=4), rect(-52, 14, 104, 74, tint(METAL, -0.1), LINE, 1, r=2),
            rect(34, 38, 8, 26, "#37474F", r=3), rect(-60, 22, 6, 14, STEEL), rect(-60, 66, 6, 14, STEEL)] + \
        deed_arrow("swing", 70, 40, 1.0)


def _panel_door_open():
    """The panel's door swung open on its hinge: the switch box inside."""
    return [rect(-60, 6, 120, 90, "#26221E", r=4), poly([(-60, 6), (-84, 0), (-84, 100), (-60, 96)], METAL),
            path("M-40 20 C-20 40 20 10 40 30", None, "#E53935", 3), path("M-40 30 C-10 50 10 20 40 40", None,
                                                                            "#1E88E5", 3),
            rect(-40, 60, 80, 20, "#37474F", r=3), ellipse(20, 70, 5, 5, "#E53935")]


def _screw_out():
    return _plate(-50, 16, 100, 70, tint(METAL, -0.1), screws=False) + [
        ellipse(0, 51, 10, 10, "#1A1A1A", None),
        group([rect(-4, -22, 8, 34, STEEL), ellipse(0, -24, 12, 5, METAL)], 64, 66, rotate=70)]


def _push_switch():
    return [rect(-40, 14, 80, 76, "#37474F", r=8), ellipse(0, 55, 26, 26, "#7F0000"),
            ellipse(0, 52, 22, 22, "#E53935"), ellipse(-7, 44, 8, 5, "#FFFFFF", None, opacity=0.4)] + \
        deed_arrow("down", 56, 40, 0.8)


def _bracket():
    return [rect(-10, 60, 20, 36, METAL, r=3),
            path("M0 66 C-30 66 -30 40 -24 34", None, METAL, 6), ellipse(-22, 30, 16, 6, None, METAL, 5),
            ellipse(-22, 30, 16, 6, None, LINE, 1)]


def _basin():
    return [path("M-70 40 Q-70 90 0 90 Q70 90 70 40 Z", "#D9D2C0"), ellipse(0, 40, 70, 14, "#8A7E6A"),
            ellipse(0, 42, 58, 10, "#3A2F25"), ellipse(0, 44, 8, 3, "#1A1410", None)]


def _funnel_in_basin():
    return _basin() + [poly([(-30, 8), (30, 8), (6, 38), (-6, 38)], "#FFB74D"), rect(-6, 36, 12, 12, "#FFB74D"),
                       path("M40 6 q-6 10 0 12 q6 -2 0 -12 Z", "#C8A040")]


def _wick():
    return [rect(-20, 40, 40, 52, "#FFF3D6", r=3), ellipse(0, 40, 20, 5, "#F4E4BE"),
            path("M0 40 q-3 -10 2 -18", None, LINE, 3)]


def _stand():
    return [ellipse(0, 40, 50, 12, None, METAL, 6), ellipse(0, 40, 50, 12, None, LINE, 1),
            line(-40, 46, -52, 94, METAL, 5), line(40, 46, 52, 94, METAL, 5), line(0, 52, 0, 94, METAL, 5)]


def _bowl_for_candles():
    return [path("M-56 40 Q-56 88 0 88 Q56 88 56 40 Z", "#FFCC80"), ellipse(0, 40, 56, 12, tint("#FFCC80", -0.3)),
            ellipse(-18, 40, 8, 3, "#8A6A3A", None), ellipse(18, 40, 8, 3, "#8A6A3A", None)]


def _hollow():
    return [rect(-84, 16, 168, 70, WOOD, r=4), ellipse(0, 52, 50, 22, "#2A1C10"),
            ellipse(0, 48, 44, 16, "#1A1008", None)]


def _cover_cloth():
    cloth = "#7E8C6A"
    return [path("M-80 90 Q-84 30 -40 24 L50 20 Q84 30 80 90 Z", cloth),
            path("M-40 40 Q-30 70 -50 86 M10 30 Q20 60 4 88", None, tint(cloth, -0.3), 2),
            path("M50 20 Q84 30 80 90 L64 70 Z", tint(cloth, 0.2))] + deed_arrow("up", 64, 30, 0.8)


def _dusty_panel():
    return wood(-84, 8, 168, 86, DARK_WOOD, vertical=True) + [
        ellipse(-20, 50, 50, 26, "#C8C0B0", None, opacity=0.55), ellipse(30, 40, 30, 18, "#D8D0C0", None,
                                                                         opacity=0.5),
        path("M-84 8 L-50 8 M-84 8 L-84 40 M-84 8 L-56 34 M-70 8 Q-74 20 -84 24 M-60 8 Q-64 28 -84 36", None,
             "#FFFFFF", 1, opacity=0.7)]


def _key_piece_gap():
    return [poly([(-60, 40), (-10, 30), (10, 58), (-16, 84), (-54, 76)], "#B0BEC5"),
            poly([(20, 40), (62, 34), (74, 60), (52, 82), (28, 72)], None, LINE, 2)]


def _key_bow():
    return [ellipse(-30, 52, 28, 28, BRASS), ellipse(-30, 52, 11, 11, PAPER), rect(-4, 46, 50, 12, BRASS),
            poly([(46, 40), (70, 34), (76, 58), (46, 64)], None, LINE, 2)]


def _clue_digits():
    return paper(-76, 14, 152, 76, 0) + [text(0, 64, "7 5 8 9", 30, "#5A4A30")]


def _note_to_rub():
    return paper(-64, 10, 128, 84, 0) + [rect(-50, 30, 100, 40, "#B0A890", None, opacity=0.35)] + \
        [path(f"M{-40 + k * 20} 70 q10 -30 20 0", None, "#7A6A55", 2) for k in range(4)]


def _battery_cover():
    return [rect(-60, 18, 120, 66, "#455A64", r=6), rect(-46, 28, 92, 46, tint("#455A64", 0.2), LINE, 1.5, r=4)] + \
        [line(-30 + k * 10, 40, -30 + k * 10, 62, tint("#455A64", -0.3), 2) for k in range(7)] + \
        deed_arrow("right", 72, 50, 0.8)


def _powder_heap():
    return [ellipse(0, 84, 64, 9, "#000000", None, opacity=0.2), path("M-62 86 Q-20 20 0 24 Q24 22 62 86 Z",
                                                                       "#F5F5F5"),
            path("M-20 50 q10 -6 20 0", None, "#C8C8C8", 2)]


def _water():
    return [path("M-70 30 L70 30 L58 92 L-58 92 Z", "#607D8B"), ellipse(0, 30, 70, 12, "#455A64"),
            ellipse(0, 32, 62, 9, WATER), path("M-30 32 q10 -4 20 0 M10 34 q10 -4 20 0", None, "#FFFFFF", 1.5)]


def _seal(waxed=True):
    return [rect(-76, 14, 152, 76, PAPER, LINE, 1.5), path("M-76 14 L0 58 L76 14", None, LINE, 1.5),
            ellipse(0, 56, 18, 18, WAX if waxed else tint(WAX, 0.35)),
            ellipse(0, 56, 10, 10, None, tint(WAX, -0.3), 2)] + \
        ([path("M-8 70 q-2 10 2 14 M8 70 q2 8 -2 12", None, WAX, 3)] if not waxed else [])


def _letter_to_open():
    return [rect(-70, 24, 140, 66, PAPER, LINE, 1.5), poly([(-70, 24), (70, 24), (0, 4)], tint(PAPER, -0.1)),
            path("M-70 90 L0 50 L70 90", None, LINE, 1.5)] + deed_arrow("up", 0, 60, 0.8)


def _lighter_wheel():
    return [rect(-24, 40, 48, 56, "#D32F2F", r=6), rect(-20, 24, 40, 18, METAL),
            ellipse(0, 22, 12, 12, STEEL)] + [line(-10 + k * 4, 12, -10 + k * 4, 32, LINE, 1) for k in range(6)] + \
        [path("M20 10 l8 -6 M24 18 l10 0 M18 2 l4 -8", None, "#FFB300", 2.5)] + deed_arrow("down", 46, 40, 0.8)


def _torch_cap():
    return [rect(-70, 34, 100, 36, "#37474F", r=6), rect(30, 28, 30, 48, "#546E7A", r=5)] + \
        [line(36 + k * 6, 30, 36 + k * 6, 74, tint("#546E7A", -0.3), 1.5) for k in range(4)] + \
        deed_arrow("turn", 82, 52, 0.8)


def _battery_slot():
    return [rect(-66, 26, 132, 52, "#37474F", r=6), rect(-56, 34, 112, 36, "#1A1A1A", r=4),
            line(-48, 52, -40, 52, "#FFD54F", 3), line(44, 46, 44, 58, "#FFD54F", 3),
            line(38, 52, 50, 52, "#FFD54F", 3)]


def _axe_head():
    return [rect(-8, 6, 16, 92, "#8A5A3C", r=4), path("M8 20 L36 20 L36 60 L8 60 Z", None, LINE, 2),
            rect(-12, 20, 24, 40, STEEL, r=3)]


def _soap_lid():
    return [rect(-56, 46, 112, 40, "#81D4FA", r=4), rect(-60, 34, 120, 16, tint("#81D4FA", 0.2), r=5),
            ellipse(0, 42, 10, 4, tint("#81D4FA", -0.3), None)] + deed_arrow("up", 0, 16, 0.8)


def _close_mark():
    return [ellipse(0, 50, 44, 44, "#AA3333"), ellipse(0, 50, 44, 44, None, "#FFFFFF", 3),
            line(-20, 30, 20, 70, "#FFFFFF", 9), line(20, 30, -20, 70, "#FFFFFF", 9)]


# The rules: a control of `symbol` (a part of its name, or "" for any) whose
# label holds `words` is drawn by `drawing`. The first rule that fits wins.
RULES = [
    ("", "dusty back panel", _dusty_panel),
    ("", "hidden drawer", _drawer_front),
    ("Pot", "lift the lid", lambda: _lid(CLAY)),
    ("KnifeBox", "lift the lid", lambda: _lid("#A08670", knob=False)),
    ("", "tip the pot", _pot_tipped),
    ("", "lift the mat", _mat_corner),
    ("", "keyhole", _keyhole),
    ("", "heart's cover", lambda: _hinged_cover("#E0607E", "heart")),
    ("Color", "box's cover", lambda: _box_lid("#5C7C8A")),
    ("Candle", "box's cover", lambda: _box_lid("#C98A3C")),
    ("Stamp", "box's cover", lambda: _box_lid("#8E5E9E")),
    ("", "lift the cushion", _cushion),
    ("", "switch on the light", _light_switch),
    ("", "screws:", _screws),
    ("", "wire: use the cutter", _wire),
    ("", "cord:", _cord),
    ("", "shelf: use the stick", _shelf_with_banana),
    ("", "sweep under it", _gap_under),
    ("", "drain cover", _drain),
    ("", "stuck pipe", _stuck_pipe),
    ("", "grime", _grime),
    ("", "tap pipe", _tap_pipe),
    ("", "turn the tap", lambda: _tap(turn=True)),
    ("", "under the tap", lambda: _tap(drip=True)),
    ("", "open the trunk", _trunk_front),
    ("", "bolt", _bolt),
    ("", "first lid", lambda: _box_lid("#9C7B5C")),
    ("", "second lid", lambda: _box_lid(tint("#9C7B5C", 0.25))),
    ("", "slot", _slot),
    ("", "hasp", _hasp),
    ("", "recess", _recess),
    ("", "sharp axe", lambda: _log_end(cracked=True)),
    ("", "cut it with the knives", _sack_neck),
    ("", "scoop with the mug", _beans),
    ("Cutter", "open the box", lambda: _box_lid("#607D8B")),
    ("", "pry the panel", _panel_seam),
    ("", "dig", _earth_patch),
    ("Soapbox", "open the cabinet", lambda: _cabinet_door("#8A7A9E")),
    ("", "open the cabinet", _cabinet_door),
    ("", "lock 1:", lambda: _lock(1)),
    ("", "lock 2:", lambda: _lock(2)),
    ("", "shoo the spider", _shoo_spider),
    ("PassageDoor", "go through", _doorway),
    ("PassageDoor", "open", _door_handle),
    ("", "log: use the axe blade", _log_end),
    ("", "open flap", _flap),
    ("", "loose wires", _loose_wires),
    ("", "cracked cable", _cracked_cable),
    ("", "open the panel door", _panel_door),
    ("", "stiff screw", _stiff_screw),
    ("", "press the switch", _push_switch),
    ("", "empty bracket", _bracket),
    ("", "lift the cover", _cover_cloth),
    ("", "basin: use the funnel", _basin),
    ("", "funnel: pour the oil", _funnel_in_basin),
    ("", "open the drawer", _drawer_front),
    ("", "pull the lever", _lever),
    ("", "wick:", _wick),
    ("", "stand: place the bowl", _stand),
    ("", "bowl: place a candle", _bowl_for_candles),
    ("", "hollow: use the wood", _hollow),
    ("", "the gap:", _key_piece_gap),
    ("", "the bow:", _key_bow),
    ("", "numbers show", _clue_digits),
    ("", "rub the note", _note_to_rub),
    ("", "slide the cover", _battery_cover),
    ("", "the powder:", _powder_heap),
    ("", "the water:", _water),
    ("", "the seal:", _seal),
    ("", "the wax:", lambda: _seal(waxed=False)),
    ("", "open the letter", _letter_to_open),
    ("", "strike the wheel", _lighter_wheel),
    ("", "unscrew the cap", _torch_cap),
    ("", "put a battery in", _battery_slot),
    ("", "the head:", _axe_head),
    ("Soapbox", "open the lid", _soap_lid),
    ("", "close", _close_mark),
    ("", "lift the cloth", _cover_cloth),
]


def _flame():
    return [ellipse(0, 50, 60, 46, "#FFE082", None, opacity=0.35),
            path("M0 6 Q26 40 18 66 Q12 86 0 86 Q-12 86 -18 66 Q-26 40 0 6 Z", "#FF9800"),
            path("M0 40 Q12 58 8 72 Q4 80 0 80 Q-4 80 -8 72 Q-12 58 0 40 Z", "#FFEB3B", None)]


# Pictures that show a thing's state beside a control, by the words of their label.
DETAILS = [
    ("flame", _flame),
    ("wires loose", _loose_wires), ("fuse in place", _fuse_in_place), ("cable cracked", _cracked_cable),
    ("cable taped", _taped_cable), ("door shut", lambda: _panel_door()[:-1]), ("door open", _panel_door_open),
    ("screw stuck", _stiff_screw), ("screw out", _screw_out),
]


def detail_art(label, w, h):
    """A state picture of DETAILS fitted to the w x h box, or None."""
    words = " ".join(label.lower().split())
    for key, drawing in DETAILS:
        if key in words:
            pic = Picture(w, h)
            pic.add(group(drawing(), w / 2, 0, h / 100))
            return save(pic, f"level1/details/{key.replace(' ', '_')}_{int(w)}x{int(h)}")
    return None


def _rule(symbol, label):
    words = " ".join(label.lower().split())
    for part, key, drawing in RULES:
        if part in symbol and key in words:
            return key, drawing
    raise ValueError(f"{symbol}: no drawing for the control {label!r}; add a rule to level1_controls.RULES")


def control_art(symbol, label, w, h):
    """The control's thing in a soft pool of light, fitted to the w x h box."""
    key, drawing = _rule(symbol, label)
    s = h / 100
    pic = Picture(w, h)
    pic.add(ellipse(w / 2, h / 2, w * 0.48, h * 0.48, pic.gradient_id("#FFFFFF", "#FFFFFF", 0.55, 0), None))
    pic.add(group(drawing(), w / 2, 0, s))
    name = "".join(ch if ch.isalnum() else "_" for ch in key).strip("_")
    return save(pic, f"level1/controls/{name}_{symbol.lower()}_{int(w)}x{int(h)}")

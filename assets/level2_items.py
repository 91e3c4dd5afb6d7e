"""Level 2's items: their names and their drawings, with the art kit.

Each item is drawn in a 100 x 100 square, big and plain enough to be told
apart in the bar's tile without its caption, then fitted into the tile, the
take's picture or any box a scene lays it in (`item_art`, `item_look`). The
bar's icon, the take's picture and the thing lying in a scene are then one
drawing.
"""
import math

import item_list
from art_kit import (BRASS, DARK_WOOD, LINE, METAL, PAPER, WOOD, Picture, art_box, ellipse, group, line, path,
                     poly, rect, save, text, tint)

# By number: the icon's short name (kept for a tile without a drawing) and
# the full name the caption and the close-ups give it, from the level's item
# list (assets/items/level2.json). There is no item 7.
NAMES = item_list.names(2)

STEEL = "#9EA7AE"
RUBBER = "#37474F"
HANDLE = "#C0392B"
BOX_COLOURS = {10: "#E53935", 11: "#1E88E5", 12: "#43A047", 13: "#FDD835"}
# The wheels: their colour, their teeth, and the holes in their hub that count
# their number, so that the four are told apart at a glance.
WHEELS = {14: ("#EF8A3C", 10, 1), 17: ("#5C9BD6", 12, 2), 18: ("#8BC34A", 8, 3), 16: ("#B07CC6", 14, 4)}


def _shine(x, y, w, h, opacity=0.35):
    return rect(x, y, w, h, "#FFFFFF", None, r=min(w, h) / 2, opacity=opacity)


def _plug():
    return [path("M50 62 C50 80 28 78 26 90 M50 62 C70 70 80 86 64 94", None, RUBBER, 5),
            rect(30, 30, 40, 34, "#ECEFF1", r=8), rect(30, 52, 40, 12, "#CFD8DC", None, r=4),
            rect(38, 10, 7, 22, METAL, r=2), rect(55, 10, 7, 22, METAL, r=2), _shine(35, 34, 24, 6)]


def _plate():
    parts = [rect(14, 18, 72, 64, "#B0BEC5", r=6), rect(22, 26, 56, 48, None, tint("#B0BEC5", -0.4), 2, r=3),
             ellipse(50, 50, 15, 15, None, tint("#B0BEC5", -0.45), 3),
             path("M50 38 L54 50 L50 62 L46 50 Z", tint("#B0BEC5", -0.45), None), _shine(20, 21, 50, 5)]
    parts += [ellipse(x, y, 3.5, 3.5, tint("#B0BEC5", -0.3)) for x, y in ((22, 26), (78, 26), (22, 74), (78, 74))]
    return parts


def _axe():
    return [group([rect(-5, -40, 10, 84, "#A0693C", r=4), line(-2, -34, -2, 38, tint("#A0693C", 0.3), 2)], 46, 54, rotate=20),
            group([path("M-4 -16 L22 -24 Q34 -6 22 16 L-4 8 Z", STEEL), path("M21 -19 Q29 -6 21 11", None, "#FFFFFF", 2.5),
                   rect(-10, -18, 14, 28, tint(STEEL, -0.3), r=3)], 56, 28, rotate=20)]


def _hammer():
    return [group([rect(-5, -6, 10, 62, "#A0693C", r=4), rect(-6, 36, 12, 22, RUBBER, r=4)], 52, 34, rotate=-25),
            group([rect(-30, -11, 46, 22, "#5F6B73", r=3), rect(16, -9, 10, 18, tint("#5F6B73", 0.2), r=2),
                   path("M-30 -11 Q-42 -14 -44 -26 L-38 -26 Q-34 -16 -30 -6 Z", "#5F6B73"), _shine(-26, -8, 36, 4, 0.3)],
                  46, 26, rotate=-25)]


def _token():
    rim = "#C9962E"
    return [ellipse(50, 54, 36, 36, tint(rim, -0.2)), ellipse(50, 50, 36, 36, BRASS),
            ellipse(50, 50, 27, 27, None, rim, 3),
            poly([(50 + math.sin(k * math.pi / 5) * (18 if k % 2 == 0 else 7.5),
                   50 - math.cos(k * math.pi / 5) * (18 if k % 2 == 0 else 7.5)) for k in range(10)], tint(rim, -0.15)),
            _shine(30, 24, 24, 6)]


def _blade():
    # A knife's trapezoid blade with its two notches and hole.
    return [poly([(6, 68), (26, 30), (94, 30), (94, 68)], STEEL), line(9, 65, 27, 33, "#FFFFFF", 3),
            path("M44 68 L52 58 L60 68", "#5F6B73", LINE, 1.5), path("M68 68 L76 58 L84 68", "#5F6B73", LINE, 1.5),
            ellipse(64, 44, 5, 5, "#5F6B73", LINE, 1.5)]


def _charger():
    return [path("M60 58 C80 60 86 76 72 86 L56 88", None, RUBBER, 5), rect(46, 82, 12, 10, METAL, r=2),
            rect(14, 26, 48, 44, "#263238", r=8), rect(24, 12, 7, 16, METAL, r=2), rect(45, 12, 7, 16, METAL, r=2),
            poly([(42, 32), (30, 50), (38, 50), (34, 64), (48, 44), (40, 44), (44, 32)], "#FFD54F", None),
            _shine(18, 30, 30, 5, 0.2)]


def _cassette():
    body = "#3E4A52"
    return [rect(10, 24, 80, 52, body, r=5), rect(18, 30, 64, 22, "#F5E6C8", LINE, 1.5, r=3),
            rect(32, 38, 36, 12, "#2A2A2A", None, r=6),
            ellipse(38, 44, 6, 6, "#FFFFFF", LINE, 1.5), ellipse(62, 44, 6, 6, "#FFFFFF", LINE, 1.5),
            poly([(28, 76), (34, 62), (66, 62), (72, 76)], tint(body, 0.2)),
            ellipse(40, 70, 3, 3, "#1E1E1E", None), ellipse(60, 70, 3, 3, "#1E1E1E", None)]


def _numbered_box(n):
    c = BOX_COLOURS[n]
    number = n - 9
    return [poly([(18, 40), (34, 26), (86, 26), (70, 40)], tint(c, 0.3)),
            poly([(70, 40), (86, 26), (86, 72), (70, 86)], tint(c, -0.3)),
            rect(18, 40, 52, 46, c), line(18, 52, 70, 52, tint(c, -0.35), 2),
            ellipse(44, 69, 12, 12, "#FFFFFF", LINE, 1.5), text(44, 76, str(number), 19, LINE)]


def _gear(n):
    colour, teeth, holes = WHEELS[n]
    outer, inner = 42, 34
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        r = outer if k % 4 in (1, 2) else inner
        pts.append((50 + math.cos(a) * r, 50 + math.sin(a) * r))
    parts = [poly(pts, colour), ellipse(50, 50, 25, 25, tint(colour, 0.25), LINE, 1.5),
             ellipse(50, 50, 7, 7, "#2A2A2A")]
    for k in range(holes):
        a = 2 * math.pi * k / holes - math.pi / 2
        parts.append(ellipse(50 + math.cos(a) * 16, 50 + math.sin(a) * 16, 4.5, 4.5, "#2A2A2A", None))
    return parts


def _calculator():
    parts = [rect(24, 8, 52, 84, "#455A64", r=7), rect(30, 14, 40, 18, "#C5E1A5", LINE, 1.5, r=2),
             line(36, 23, 64, 23, tint("#C5E1A5", -0.4), 2)]
    for row in range(4):
        for col in range(3):
            parts.append(rect(31 + col * 13.5, 38 + row * 13, 11, 10, "#ECEFF1" if row < 3 or col != 2 else "#FF8A65",
                              LINE, 1.2, r=2))
    return parts


def _battery():
    return [rect(30, 22, 40, 68, "#263238", r=5), rect(30, 22, 40, 24, "#F9A825", None, r=5),
            rect(30, 40, 40, 6, "#F9A825", None), rect(42, 14, 16, 9, METAL, r=2),
            line(44, 33, 56, 33, LINE, 3), line(50, 27, 50, 39, LINE, 3), _shine(34, 48, 6, 36, 0.25)]


def _screwdriver():
    return [group([rect(-8, 0, 16, 38, HANDLE, r=6), line(-3, 6, -3, 32, tint(HANDLE, 0.35), 2),
                   rect(-3, -40, 6, 42, STEEL), poly([(-3, -40), (3, -40), (1.5, -48), (-1.5, -48)], STEEL)],
                  50, 52, rotate=40, scale=1.3)]


def _spanner():
    # An open jaw at one end, a ring at the other.
    jaw = "M6 -50.6 L6 -40 L-6 -40 L-6 -50.6 A14 14 0 1 0 6 -50.6 Z"
    return [group([rect(-5, -28, 10, 56, STEEL, r=4), path(jaw, STEEL), ellipse(0, 36, 10, 10, None, STEEL, 7),
                   ellipse(0, 36, 13.5, 13.5, None, LINE, 1), ellipse(0, 36, 6.5, 6.5, None, LINE, 1),
                   line(-1, -24, -1, 24, "#FFFFFF", 2)], 50, 50, rotate=-40)]


def _pliers():
    grip = "#1E88E5"
    return [path("M44 48 Q30 70 26 92", None, grip, 9), path("M56 48 Q70 70 74 92", None, grip, 9),
            path("M44 48 L50 12 M56 48 L50 12", None, STEEL, 8), ellipse(50, 46, 7, 7, METAL)]


def _saw():
    teeth = [(22 + k * 6, 74) for k in range(11)]
    edge = []
    for x, y in teeth:
        edge += [(x, y), (x + 3, y + 6)]
    return [poly([(18, 40), (86, 54), (86, 74)] + list(reversed(edge)) + [(18, 74)], STEEL),
            line(24, 46, 82, 58, "#FFFFFF", 2),
            path("M4 34 Q4 24 14 24 L24 24 Q30 24 30 32 L30 76 L18 76 Q4 76 4 64 Z", "#A0693C"),
            ellipse(17, 50, 6, 10, "#FFFFFF", LINE, 1.5)]


def _chisel():
    return [group([rect(-7, 6, 14, 40, "#E6A23C", r=5), rect(-8, 2, 16, 6, METAL, r=1),
                   poly([(-5, 2), (5, 2), (6, -38), (-6, -38)], STEEL), line(-6, -38, 6, -38, "#FFFFFF", 2)],
                  50, 52, rotate=35)]


def _trowel():
    return [poly([(50, 8), (78, 42), (50 + 2, 60), (22, 42)], STEEL), line(50, 12, 50, 56, tint(STEEL, -0.3), 1.5),
            path("M50 58 L50 68", None, METAL, 5), rect(44, 66, 12, 28, "#8D5A3C", r=5)]


def _paintbrush():
    return [rect(44, 50, 12, 42, "#8D5A3C", r=5), rect(40, 38, 20, 14, METAL, r=2),
            path("M40 38 L38 12 Q50 4 62 12 L60 38 Z", "#F4F0E6"), path("M38 14 Q50 6 62 14 L62 20 Q50 12 38 20 Z", "#E53935", None)]


def _drill():
    body = "#F57C00"
    return [rect(52, 36, 34, 8, STEEL, r=2), poly([(86, 36), (96, 40), (86, 44)], STEEL),
            rect(14, 26, 42, 28, body, r=8), rect(46, 30, 10, 20, RUBBER, r=3),
            path("M24 52 L20 86 L38 86 L40 52 Z", RUBBER), rect(30, 56, 6, 10, "#FFD54F", None, r=2),
            _shine(18, 30, 26, 5, 0.3)]


def _key(colour=BRASS, big=False):
    if big:
        return [ellipse(28, 50, 20, 20, colour), ellipse(28, 50, 8, 8, PAPER),
                ellipse(16, 36, 6, 6, colour), ellipse(16, 64, 6, 6, colour),
                rect(46, 45, 46, 10, colour, r=2), rect(70, 55, 7, 16, colour), rect(82, 55, 8, 12, colour),
                rect(60, 55, 5, 9, colour), _shine(20, 36, 14, 5)]
    return [ellipse(28, 50, 19, 19, colour), ellipse(28, 50, 7, 7, PAPER), rect(45, 45, 45, 10, colour, r=2),
            rect(72, 55, 7, 14, colour), rect(82, 55, 7, 10, colour), _shine(18, 37, 14, 5)]


def _tape_measure():
    case = "#FBC02D"
    return [rect(70, 62, 22, 10, "#FFF59D", LINE, 1.5), rect(90, 58, 4, 18, METAL),
            rect(14, 22, 60, 60, case, r=14), ellipse(44, 52, 18, 18, tint(case, -0.25)),
            ellipse(44, 52, 6, 6, RUBBER), rect(24, 74, 40, 6, RUBBER, None, r=3)]


def _ruler():
    wood = "#E0B872"
    parts = [group([rect(-44, -10, 88, 20, wood, r=2)] +
                   [line(-40 + k * 8, -10, -40 + k * 8, -10 + (9 if k % 5 == 0 else 5), LINE, 1.5) for k in range(11)],
                   50, 50, rotate=-30)]
    return parts


def _scissors():
    return [path("M46 56 L76 14", None, STEEL, 6), path("M54 56 L24 14", None, STEEL, 6),
            ellipse(36, 74, 12, 12, None, HANDLE, 6), ellipse(64, 74, 12, 12, None, HANDLE, 6),
            ellipse(50, 48, 3.5, 3.5, LINE, None)]


def _wood():
    bark = "#7A5230"
    cut = "#E3BE86"
    return [path("M14 40 L70 24 Q86 36 86 52 L30 70 Q16 60 14 40 Z", bark),
            ellipse(22, 54, 10, 16, cut), ellipse(22, 54, 5, 9, None, tint(cut, -0.3), 1.5),
            line(36, 40, 72, 30, tint(bark, -0.3), 2), line(40, 56, 80, 44, tint(bark, -0.3), 2)]


def _lighter(lit):
    case = "#B0BEC5"
    parts = [rect(30, 44, 40, 48, case, r=5), line(30, 56, 70, 56, tint(case, -0.35), 2), _shine(34, 60, 6, 26, 0.4)]
    if lit:
        parts += [path("M30 44 L30 20 Q30 16 26 18 L20 22 L20 44 Z", tint(case, -0.1)),
                  rect(40, 32, 16, 12, METAL, LINE, 1.5),
                  path("M48 4 Q62 20 56 30 Q52 34 48 34 Q44 34 40 30 Q36 20 48 4 Z", "#FF9800"),
                  path("M48 16 Q54 24 51 29 Q48 31 45 29 Q43 24 48 16 Z", "#FFEB3B", None)]
    else:
        parts += [rect(30, 28, 40, 18, case, r=5), line(62, 30, 62, 44, tint(case, -0.3), 1.5)]
    return parts


def _pipe():
    steel = "#8D9BA5"
    return [group([rect(-34, -9, 68, 18, steel), rect(-42, -13, 10, 26, tint(steel, -0.2), r=2),
                   rect(32, -13, 10, 26, tint(steel, -0.2), r=2), line(-30, -5, 30, -5, "#FFFFFF", 2)],
                  50, 50, rotate=-35)]


def _green_button():
    green = "#2E9E4F"
    return [rect(40, 66, 20, 20, METAL, r=3), ellipse(50, 56, 30, 10, tint(green, -0.35)),
            rect(20, 40, 60, 16, tint(green, -0.35), None), ellipse(50, 40, 30, 10, green),
            poly([(40, 35), (62, 40), (40, 45)], "#FFFFFF", LINE, 1.5)]


ITEMS = {
    1: _plug(), 2: _plate(), 3: _axe(), 4: _hammer(), 5: _token(), 6: _blade(), 8: _charger(), 9: _cassette(),
    10: _numbered_box(10), 11: _numbered_box(11), 12: _numbered_box(12), 13: _numbered_box(13),
    14: _gear(14), 15: _calculator(), 16: _gear(16), 17: _gear(17), 18: _gear(18), 19: _battery(),
    20: _screwdriver(), 21: _spanner(), 22: _pliers(), 23: _key(), 24: _saw(), 25: _tape_measure(), 26: _ruler(),
    27: _scissors(), 28: _wood(), 29: _chisel(), 30: _lighter(False), 31: _lighter(True), 32: _pipe(),
    33: _green_button(), 34: _trowel(), 35: _paintbrush(), 36: _drill(), 37: _key("#E8B923", big=True),
}
COUNT_BADGE = (62, 2, 36, 30)  # where a counted icon's number is written: a light badge keeps it readable


def item_art(n, w, h, kind, badge=False):
    """Item n fitted, whole and centred, into a w x h box; `badge` leaves a light
    corner for the count a counted icon shows."""
    s = min(w, h) / 100
    pic = Picture(w, h)
    pic.add(group(ITEMS[n], (w - 100 * s) / 2, (h - 100 * s) / 2, s))
    if badge:
        bx, by, bw, bh = COUNT_BADGE
        pic.add(rect(w * bx / 100, h * by / 100, w * bw / 100, h * bh / 100, "#FFFFFF", LINE, 1, r=3))
    return save(pic, f"level2/items/{kind}{n}")


def number(name):
    """The item whose short or full name is `name`, or None."""
    return next((k for k, (short, full) in NAMES.items() if name in (short, full)), None)


def lying_art(n, w, h):
    """Item n lying in a scene or a close-up: its own drawing fitted to the w x h box."""
    return item_art(n, w, h, f"lying{int(w)}x{int(h)}_")


def item_look(name, w, h):
    """An item lying in a scene or a close-up, by its caption's name, drawn over a w x h box."""
    return art_box(w, h, lying_art(number(name), w, h))

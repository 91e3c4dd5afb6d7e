"""Level 3's items: the name each is known by and its drawing.

Every item is drawn in a canvas 100 units high and 100, 140 or 180 wide (a long
thing, a saw or a ladder, lies across a wider one) in the flat style of the art
kit, and fitted whole into the box of its look: the bar's icon, the take's
picture, the thing lying in a scene or a close-up and a panel's product are
one drawing. Drawings that change state (the matchbox's tray, the bottle's cap,
the iron's lid and heat) take it as an argument, so that a close-up of the item
shows the same object. A drawing's first part is its shadow on the ground,
which `held` leaves out for a thing lifted or tipped.
"""
import math

import item_list
from art_kit import BRASS, GLASS, LINE, METAL, PAPER, WOOD, Picture, art_box, ellipse, group, line, path, poly, \
    rect, save, tint

# Each item by number: the icon's short label (read in a 60-unit tile where a
# look keeps its words) and the full name that the caption shows, from the
# level's item list (assets/items/level3.json). Named after the stems of their
# flags as the scenes show them.
NAMES = item_list.names(3)

# The bar shows the count of these in its icon's top right corner, in the
# right COUNT_ROOM units of the tile; their icons are drawn clear of it.
COUNTED = item_list.counted(3)
COUNT_ROOM = 18
ICON_MARGIN = 7  # the edge of a drawing's canvas that its icon may cut off

IRON = "#50565C"
STEEL = "#8A949A"
COPPER = "#C87533"
GOLD = "#E0B030"
GEL = "#7CCB5A"
WATER = "#4FA3D9"
HOT = "#E64A19"
RED = "#D32F2F"


def _shadow(cx, cy, rx, ry=5):
    return ellipse(cx, cy, rx, ry, "#000000", None, opacity=0.2)


def _thick(d, colour, width):
    """A rod or tube along path d: an ink edge with the colour inside and a light line on it."""
    return [path(d, None, LINE, width + 4), path(d, None, colour, width),
            path(d, None, tint(colour, 0.45), max(1.5, width / 5))]


def _hole(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry if ry is not None else rx, "#2A2018", LINE, 1.5)


def held(parts):
    """A drawing lifted off the ground: without its shadow."""
    return parts[1:]


# -- The drawings. Each returns SVG parts in its canvas (width given in ITEMS).

def stone():
    grey = "#8E8C84"
    return [_shadow(50, 84, 34),
            poly([(16, 70), (24, 42), (46, 24), (72, 28), (86, 50), (80, 74), (52, 84)], grey),
            poly([(26, 43), (46, 26), (71, 30), (58, 45), (35, 50)], tint(grey, 0.3), None),
            line(35, 50, 52, 82, tint(grey, -0.25), 1.5), line(58, 45, 84, 52, tint(grey, -0.25), 1.5),
            ellipse(64, 64, 2.5, 2, tint(grey, -0.4), None), ellipse(40, 66, 2, 1.6, tint(grey, -0.4), None),
            poly([(16, 70), (24, 42), (46, 24), (72, 28), (86, 50), (80, 74), (52, 84)], None)]


def glass_shard():
    return [_shadow(54, 88, 26, 4),
            poly([(28, 88), (40, 10), (80, 62), (60, 64), (52, 88)], GLASS, LINE, 2, opacity=0.9),
            poly([(28, 88), (40, 10), (48, 60)], tint(GLASS, 0.5), None),
            line(44, 24, 40, 58, "#FFFFFF", 3), line(62, 50, 70, 58, "#FFFFFF", 2)]


def tab():
    plate = "#C7CCD0"
    return [_shadow(50, 80, 34),
            group([rect(-36, -15, 72, 30, plate, r=8), rect(24, -15, 12, 30, tint(plate, -0.3), r=3),
                   _hole(-22, 0, 6), line(-10, -9, 20, -9, "#FFFFFF", 2, opacity=0.8),
                   line(-10, 9, 20, 9, tint(plate, -0.35), 1.5)], 50, 52, rotate=-18)]


def pump():
    body = "#C62828"
    return [_shadow(50, 92, 30),
            path("M60 80 Q88 84 88 62 Q88 44 76 40", None, LINE, 8), path("M60 80 Q88 84 88 62 Q88 44 76 40",
                                                                        None, "#37474F", 5),
            rect(28, 84, 44, 8, "#37474F", r=2), rect(40, 30, 20, 56, body, r=3),
            rect(43, 34, 5, 46, tint(body, 0.35), None), rect(40, 44, 20, 5, METAL),
            line(50, 30, 50, 14, LINE, 6), line(50, 30, 50, 14, METAL, 3),
            rect(28, 8, 44, 10, "#263238", r=5)]


def nozzle():
    return [_shadow(52, 76, 34),
            poly([(20, 34), (42, 34), (42, 66), (20, 66)], BRASS),
            line(26, 34, 26, 66, tint(BRASS, -0.3), 2), line(36, 34, 36, 66, tint(BRASS, -0.3), 2),
            poly([(42, 38), (78, 45), (78, 55), (42, 62)], tint(BRASS, 0.15)),
            rect(78, 44, 10, 12, tint(BRASS, -0.2), r=2), _hole(88, 50, 2, 4),
            line(46, 42, 74, 47, "#FFFFFF", 2, opacity=0.7)]


def matchbox(out=0.0, sticks=6):
    """A blue matchbox lying flat; `out` of its length the tray has slid out to
    the right, showing the match heads in it. Needs 20 + 96 * (1 + out) across."""
    sleeve = "#2F6DB5"
    tray_x = 20 + 96 * out
    parts = [_shadow(20 + 48 * (1 + out), 86, 54 + 48 * out)]
    if out > 0:
        parts.append(rect(tray_x, 40, 96, 38, "#E8D8B0"))
        parts.append(rect(tray_x + 4, 44, 88, 30, tint("#E8D8B0", -0.2), LINE, 1))
        for k in range(sticks):
            y = 47 + k * 4.5
            parts.append(line(tray_x + 8, y, tray_x + 90, y, "#E3C08A", 3))
            parts.append(ellipse(tray_x + 88, y, 4, 2.4, RED, LINE, 1))
    parts += [rect(20, 36, 96, 46, sleeve, r=3), rect(22, 38, 92, 6, tint(sleeve, 0.3), None),
              rect(20, 72, 96, 10, "#6B3A2A", r=2)]
    parts += [ellipse(28 + k * 9, 77, 1.5, 1.2, tint("#6B3A2A", 0.4), None) for k in range(10)]
    parts += [ellipse(68, 55, 12, 12, "#FFF8E1", LINE, 1.5),
              path("M68 46 Q76 56 72 61 Q70 64 68 64 Q66 64 64 61 Q60 56 68 46 Z", "#FF9800", LINE, 1)]
    return parts


def matchstick():
    return [_shadow(70, 80, 50, 4),
            group([rect(-54, -4, 96, 8, "#E3C08A", r=3), line(-50, -2, 38, -2, "#FFFFFF", 1.5, opacity=0.6),
                   ellipse(44, 0, 11, 8, RED), ellipse(41, -3, 4, 2.5, "#FFFFFF", None, opacity=0.5)],
                  70, 50, rotate=-14)]


def pipe():
    d = "M18 30 H60 Q76 30 76 46 V82"
    return [_shadow(52, 90, 34)] + _thick(d, STEEL, 14) + [
        rect(12, 20, 10, 20, tint(STEEL, -0.2), r=2), rect(66, 80, 20, 10, tint(STEEL, -0.2), r=2)]


def lever():
    return [_shadow(70, 80, 54),
            group([rect(-50, -6, 96, 12, STEEL, r=4), line(-44, -3, 40, -3, "#FFFFFF", 2, opacity=0.6),
                   rect(-60, -11, 18, 22, tint(STEEL, -0.25), r=3), _hole(-51, 0, 4),
                   ellipse(50, 0, 13, 13, "#212121"), ellipse(46, -4, 4, 3, "#FFFFFF", None, opacity=0.4)],
                  70, 52, rotate=-12)]


def coolant():
    jug = "#E3F2FD"
    return [_shadow(52, 90, 30),
            path("M72 40 Q90 40 90 56 Q90 72 72 72", None, LINE, 8), path("M72 40 Q90 40 90 56 Q90 72 72 72",
                                                                        None, jug, 4),
            rect(26, 30, 48, 58, jug, r=9), rect(28, 48, 44, 38, "#29B6F6", None, r=7),
            rect(26, 30, 48, 58, None, r=9), rect(38, 18, 22, 14, jug), rect(36, 10, 26, 9, "#1565C0", r=2)] + [
        line(50 + 9 * math.cos(a), 67 + 9 * math.sin(a), 50 - 9 * math.cos(a), 67 - 9 * math.sin(a), "#FFFFFF",
             2.5) for a in (0, math.pi / 3, 2 * math.pi / 3)]


def torch_cap(x=0, y=0):
    """The torch's ribbed end cap, its top left at x, y."""
    return [rect(x, y, 14, 24, "#424242", r=3), line(x + 4, y + 3, x + 4, y + 21, "#757575", 1.5),
            line(x + 10, y + 3, x + 10, y + 21, "#757575", 1.5)]


def torch(cap=True):
    """A yellow hand torch lying with its lamp to the right; without its cap the
    tail end stands open."""
    body = "#F9A825"
    parts = [_shadow(70, 78, 56),
             rect(26, 38, 70, 24, body, r=5), rect(30, 41, 62, 5, tint(body, 0.4), None),
             poly([(94, 34), (118, 24), (118, 76), (94, 66)], body),
             ellipse(118, 50, 6, 26, "#FFF9C4"), rect(56, 31, 14, 8, RED, r=2)]
    parts += [line(40 + k * 6, 46, 40 + k * 6, 58, tint(body, -0.3), 1.5) for k in range(3)]
    if cap:
        parts += torch_cap(14, 38)
    else:
        parts.append(ellipse(26, 50, 4, 11, "#2A2018", LINE, 1.5))
    return parts


def bottle_cap(x=41, y=10):
    """The bottle's brown screw cap, its top left at x, y."""
    return [rect(x, y, 18, 12, "#5D4037", r=2)] + [line(x + 4 + k * 4, y + 2, x + 4 + k * 4, y + 10,
                                                        tint("#5D4037", 0.3), 1) for k in range(3)]


def liquid_bottle(cap=True, full=1.0):
    """A tall glass bottle of green liquid with a brown screw cap."""
    outline = "M36 88 V48 Q36 38 44 33 V20 H56 V33 Q64 38 64 48 V88 Z"
    top = 88 - 38 * full
    parts = [_shadow(50, 90, 20), path(outline, GLASS)]
    if full > 0:
        parts.append(rect(37, top, 26, 88 - top - 1, "#66BB6A", None, r=2))
    parts += [path(outline, None), rect(38, 58, 24, 16, PAPER, LINE, 1), line(41, 40, 41, 84, "#FFFFFF", 2,
                                                                             opacity=0.6)]
    if cap:
        parts += bottle_cap()
    return parts


def gel_jar(level=1.0, glob=True):
    """A squat glass jar filled `level` of the way with green gel, a glob of it bulging over the rim."""
    parts = [_shadow(50, 88, 28), rect(28, 46, 44, 40, "#E0F2F1", r=6)]
    if level > 0:
        parts.append(rect(30, 84 - 28 * level, 40, 28 * level, GEL, None, r=4))
    if glob:
        parts += [path("M28 50 Q30 30 48 34 Q64 26 72 50 Z", GEL), ellipse(44, 38, 6, 3, "#FFFFFF", None, opacity=0.6)]
    return parts + [rect(28, 46, 44, 40, None, r=6), line(33, 60, 33, 80, "#FFFFFF", 2, opacity=0.6)]


def hammer():
    return [_shadow(70, 84, 50),
            group([rect(-56, -5, 86, 10, WOOD, r=4), line(-50, -2, 24, -2, tint(WOOD, 0.35), 1.5),
                   rect(26, -24, 20, 48, STEEL, r=3), rect(26, 14, 20, 10, tint(STEEL, -0.25), r=2),
                   line(30, -20, 30, 12, "#FFFFFF", 2, opacity=0.6)], 70, 54, rotate=-28)]


def coin():
    gold = "#F2C230"
    star = [(50 + math.sin(k * math.pi / 5) * (12 if k % 2 == 0 else 5),
             52 - math.cos(k * math.pi / 5) * (12 if k % 2 == 0 else 5)) for k in range(10)]
    return [_shadow(50, 86, 26), ellipse(50, 52, 30, 30, tint(gold, -0.25)), ellipse(48, 50, 30, 30, gold),
            ellipse(48, 50, 23, 23, None, tint(gold, -0.35), 2), group([poly(star, tint(gold, -0.25), None)], -2,
                                                                        -2),
            path("M30 40 Q36 28 48 26", None, "#FFFFFF", 3, opacity=0.7)]


def kerosene():
    can = "#C62828"
    return [_shadow(50, 90, 30),
            path("M64 36 L84 16", None, LINE, 9), path("M64 36 L84 16", None, METAL, 5),
            path("M32 36 Q32 18 48 18 Q58 18 58 36", None, LINE, 7), path("M32 36 Q32 18 48 18 Q58 18 58 36",
                                                                        None, "#424242", 4),
            rect(24, 34, 52, 54, can, r=5), rect(28, 38, 6, 46, tint(can, 0.35), None),
            path("M50 50 Q62 64 58 72 Q55 78 50 78 Q45 78 42 72 Q38 64 50 50 Z", "#FFF3E0", LINE, 1.5),
            path("M50 60 Q56 68 54 72 Q52 75 50 75 Q48 75 46 72 Q44 68 50 60 Z", "#FF9800", None)]


def water_bowl(level=1.0):
    clay = "#E0D6C8"
    parts = [_shadow(50, 88, 38), path("M12 46 Q12 88 50 88 Q88 88 88 46 Z", clay),
             path("M20 58 Q50 70 80 58", None, tint(clay, -0.2), 2), ellipse(50, 46, 38, 10, tint(clay, -0.35))]
    if level > 0:
        parts += [ellipse(50, 47, 33, 7.5, WATER, None),
                  path("M32 46 Q40 43 48 46 M54 48 Q62 45 70 48", None, "#FFFFFF", 1.8)]
    return parts


def brush(wet=False):
    handle, tuft = "#B5651D", ("#6D4C41" if wet else "#D9B26F")
    parts = [_shadow(70, 80, 56),
             rect(12, 44, 68, 12, handle, r=6), line(18, 47, 74, 47, tint(handle, 0.4), 1.5),
             rect(78, 40, 18, 20, METAL, r=2), line(84, 40, 84, 60, tint(METAL, -0.3), 1.5),
             path("M96 40 Q120 34 130 50 Q120 66 96 60 Z", tuft)]
    parts += [line(100, 46 + k * 4, 124, 47 + k * 1.5, tint(tuft, -0.3), 1) for k in range(3)]
    if wet:
        parts += [path("M100 44 Q116 40 124 48", None, "#FFFFFF", 2, opacity=0.7)]
        parts += [path(f"M{x} {y} q3 5 0 8 q-3 -3 0 -8 Z", WATER, LINE, 1) for x, y in ((112, 66), (122, 72),
                                                                                       (104, 74))]
    return parts


def _toothed(cx, cy, teeth, outer, inner, flat=0.35):
    """A toothed wheel's rim: `teeth` teeth standing from radius inner to outer."""
    pts = []
    for k in range(teeth):
        a = 2 * math.pi * k / teeth
        step = 2 * math.pi / teeth
        for da, r in ((0, inner), (step * (0.5 - flat) / 2, outer), (step * (0.5 + flat) / 2, outer),
                      (step * 0.5, inner)):
            pts.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
    return pts


def watch_piece():
    """A watch's small brass wheel: fine teeth, four spokes and a red jewel at its hub."""
    parts = [_shadow(50, 86, 28), poly(_toothed(50, 50, 24, 32, 28), BRASS, LINE, 1.5),
             ellipse(50, 50, 21, 21, "#4A3414")]
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        parts.append(line(50, 50, 50 + 22 * math.cos(a), 50 + 22 * math.sin(a), LINE, 8))
        parts.append(line(50, 50, 50 + 22 * math.cos(a), 50 + 22 * math.sin(a), BRASS, 5))
    return parts + [ellipse(50, 50, 8, 8, BRASS), ellipse(50, 50, 4, 4, "#C62828", LINE, 1),
                    path("M30 30 Q40 20 54 20", None, "#FFFFFF", 2, opacity=0.6)]


def gear():
    """An iron cog: eight broad teeth and its axle hole."""
    return [_shadow(50, 88, 30), poly(_toothed(50, 50, 8, 36, 27, flat=0.45), STEEL),
            ellipse(50, 50, 18, 18, None, tint(STEEL, -0.3), 2), _hole(50, 50, 8),
            path("M28 34 Q36 22 50 20", None, "#FFFFFF", 2.5, opacity=0.5)]


def screw():
    parts = [ellipse(0, -30, 15, 7, METAL), line(-9, -30, 9, -30, LINE, 2.5),
             poly([(-6, -26), (6, -26), (4, 26), (0, 36), (-4, 26)], METAL)]
    parts += [line(-6, y, 6, y + 4, tint(METAL, -0.4), 1.8) for y in range(-20, 26, 7)]
    return [_shadow(50, 86, 26), group(parts, 50, 50, rotate=32)]


def book(colour="#2E7D32"):
    return [_shadow(52, 90, 36),
            rect(26, 20, 56, 66, tint(colour, -0.35), r=3), rect(26, 18, 52, 64, PAPER, LINE, 1.5),
            line(30, 82, 76, 82, tint(PAPER, -0.3), 1), rect(20, 16, 54, 66, colour, r=3),
            rect(20, 16, 9, 66, tint(colour, -0.2), r=3), rect(36, 32, 28, 12, None, GOLD, 2),
            line(40, 58, 60, 58, GOLD, 2), path("M60 82 L62 94 L58 90 L56 94 L56 82", "#C62828", LINE, 1)]


def flower(colour="#EC407A"):
    parts = [_shadow(50, 90, 16, 3), path("M50 90 Q44 68 50 44", None, "#33691E", 6), path("M50 90 Q44 68 50 44", None, "#7CB342", 3),
             group([ellipse(0, 0, 11, 5, "#7CB342")], 38, 70, rotate=-30),
             group([ellipse(0, 0, 11, 5, "#7CB342")], 60, 62, rotate=30)]
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        parts.append(group([ellipse(0, 0, 12, 8, colour)], 50 + 12 * math.cos(a), 36 + 12 * math.sin(a),
                           rotate=math.degrees(a)))
    return parts + [ellipse(50, 36, 7, 7, "#FDD835")]


def cotton():
    puffs = [(36, 60, 16, 14), (60, 58, 18, 15), (48, 44, 17, 15), (66, 44, 12, 11), (30, 46, 11, 10)]
    return [_shadow(50, 78, 34)] + [ellipse(x, y, rx, ry, "#FAFAFA", tint(LINE, 0.3), 1.5) for x, y, rx, ry in
                                   puffs] + [path("M40 52 Q48 48 54 54 M56 64 Q62 60 68 64", None, "#BDBDBD", 1.5)]


def tool_roll():
    leather = "#8D5A3B"
    return [_shadow(70, 82, 54),
            rect(10, 38, 22, 6, RED, r=2), rect(8, 48, 24, 6, "#FBC02D", r=2), rect(12, 58, 20, 6, METAL, r=2),
            rect(26, 32, 88, 38, leather, r=6), rect(30, 36, 80, 6, tint(leather, 0.3), None),
            ellipse(114, 51, 10, 19, tint(leather, 0.2)), path("M114 51 m-5 0 a5 9 0 1 1 5 8", None,
                                                              tint(leather, -0.4), 1.5),
            rect(66, 30, 9, 42, "#3E2723"), rect(63, 45, 15, 12, None, BRASS, 3)]


def screwdriver():
    grip = "#E53935"
    parts = [rect(-56, -10, 44, 20, grip, r=8), line(-50, -5, -18, -5, tint(grip, 0.4), 2),
             rect(-12, -5, 7, 10, METAL), rect(-5, -3, 52, 6, METAL), poly([(47, -4), (58, -1.5), (58, 1.5),
                                                                            (47, 4)], METAL)]
    parts += [line(-46 + k * 8, 3, -46 + k * 8, 8, tint(grip, -0.35), 1.5) for k in range(4)]
    return [_shadow(70, 82, 54), group(parts, 70, 50, rotate=-14)]


def needle():
    parts = [poly([(-60, 0), (34, -5), (52, -3.5), (56, 0), (52, 3.5), (34, 5)], "#CFD8DC"),
             ellipse(44, 0, 6, 1.8, "#2A2018", None), line(-40, -1.5, 30, -3, "#FFFFFF", 1.5, opacity=0.8)]
    thread = path("M44 0 Q56 -26 64 -10 Q70 6 58 14", None, RED, 2.5)
    return [_shadow(70, 80, 56), group(parts + [thread], 66, 54, rotate=-20)]


def wire():
    parts = [_shadow(50, 86, 34)]
    for k in range(5):
        parts.append(ellipse(40 + k * 5, 50, 24, 30, None, LINE, 6))
        parts.append(ellipse(40 + k * 5, 50, 24, 30, None, COPPER, 3))
    return parts + [path("M78 60 Q90 76 84 90", None, LINE, 6), path("M78 60 Q90 76 84 90", None, COPPER, 3),
                    line(84, 90, 82, 96, "#E0C0A0", 2)]


def battery():
    return [_shadow(70, 76, 52),
            rect(20, 34, 92, 32, "#37474F", r=5), rect(20, 34, 28, 32, "#FBC02D", r=5),
            rect(40, 34, 8, 32, "#FBC02D", None), rect(112, 42, 8, 16, METAL, r=2),
            line(24, 38, 108, 38, "#FFFFFF", 2, opacity=0.4),
            line(84, 43, 84, 57, "#FFFFFF", 3), line(77, 50, 91, 50, "#FFFFFF", 3),
            line(28, 50, 38, 50, LINE, 3)]


def fitting():
    """A brass pipe fitting: a hexagon collar on a threaded stub."""
    hexagon = [(38 + 22 * math.cos(math.pi / 6 + k * math.pi / 3), 50 + 22 * math.sin(math.pi / 6 + k * math.pi / 3))
               for k in range(6)]
    parts = [_shadow(52, 80, 36), rect(54, 40, 32, 20, tint(BRASS, 0.1), r=2)]
    parts += [line(60 + k * 6, 40, 57 + k * 6, 60, tint(BRASS, -0.35), 1.5) for k in range(5)]
    return parts + [poly(hexagon, BRASS), _hole(38, 50, 9), line(26, 38, 34, 33, "#FFFFFF", 2, opacity=0.6)]


def key():
    return [_shadow(70, 74, 52), ellipse(32, 50, 18, 18, METAL), ellipse(32, 50, 7, 7, PAPER),
            rect(48, 45, 66, 10, METAL, r=2), rect(84, 55, 6, 9, METAL), rect(96, 55, 6, 14, METAL),
            rect(106, 55, 6, 10, METAL), line(52, 48, 110, 48, "#FFFFFF", 1.5, opacity=0.6)]


def cutter():
    arm = "#C62828"
    return [_shadow(70, 80, 56)] + _thick("M12 34 L80 48", arm, 8) + _thick("M12 66 L80 52", arm, 8) + [
        rect(8, 28, 24, 12, "#212121", r=5), rect(8, 60, 24, 12, "#212121", r=5),
        poly([(82, 42), (122, 44), (126, 50), (82, 50)], STEEL), poly([(82, 50), (126, 50), (122, 56), (82, 58)],
                                                                      tint(STEEL, -0.15)),
        ellipse(82, 50, 7, 7, METAL), ellipse(82, 50, 2.5, 2.5, LINE, None)]


def steel_bar(hot=False):
    front, top, end = (HOT, "#FFB74D", "#FFCC80") if hot else (STEEL, tint(STEEL, 0.35), tint(STEEL, -0.2))
    parts = [_shadow(72, 74, 58)]
    if hot:
        parts.append(ellipse(72, 52, 66, 24, "#FF7043", None, opacity=0.25))
        parts += [path(f"M{x} 30 q-5 -6 0 -12 q5 -6 0 -12", None, "#FF7043", 2.5) for x in (44, 72, 100)]
    return parts + [poly([(14, 46), (24, 38), (130, 38), (120, 46)], top),
                    rect(14, 46, 106, 16, front), poly([(120, 46), (130, 38), (130, 54), (120, 62)], end),
                    line(18, 50, 116, 50, "#FFFFFF", 1.5, opacity=0.5 if not hot else 0.8)]


def tool_set():
    """Blacksmith's tongs lying across the small iron stand they go with."""
    parts = [_shadow(70, 84, 56), ellipse(40, 70, 26, 8, None, LINE, 6), ellipse(40, 70, 26, 8, None, IRON, 3)]
    parts += [line(x, 72, x + dx, 88, IRON, 4) for x, dx in ((20, -4), (40, 0), (60, 4))]
    return parts + _thick("M10 36 L92 54 L128 44", IRON, 5) + _thick("M10 60 L92 46 L128 58", IRON, 5) + [
        ellipse(92, 50, 5, 5, METAL)]


def saw():
    blade = "#CFD8DC"
    teeth = "M56 70 " + " ".join(f"L{56 + k * 8 + 4} {75 - k * 0.6} L{56 + k * 8 + 8} {70 - k * 0.6}"
                                  for k in range(14))
    return [_shadow(96, 84, 80), path(teeth, tint(blade, -0.2), LINE, 1.2),
            poly([(52, 32), (170, 46), (170, 62), (52, 70)], blade), line(60, 38, 164, 50, "#FFFFFF", 2,
                                                                          opacity=0.7),
            path("M14 30 Q14 22 24 22 H54 V80 H26 Q14 80 14 66 Z", WOOD), ellipse(32, 50, 9, 14, "#2A2018"),
            ellipse(46, 36, 2.5, 2.5, METAL), ellipse(46, 64, 2.5, 2.5, METAL)]


def red_piece():
    d = ("M28 34 H44 a7 7 0 1 1 12 0 H72 V46 a7 7 0 1 1 0 12 V76 H28 V60 a7 7 0 1 0 0 -12 Z")
    return [_shadow(52, 86, 28), path(d, "#E53935"), path("M32 38 H42", None, "#FFFFFF", 2.5, opacity=0.6)]


def map_():
    paper_ = "#F3E5AB"
    parts = [_shadow(52, 90, 38), poly([(14, 24), (38, 18), (38, 82), (14, 88)], paper_),
             poly([(38, 18), (62, 24), (62, 88), (38, 82)], tint(paper_, -0.15)),
             poly([(62, 24), (86, 18), (86, 82), (62, 88)], paper_),
             ellipse(26, 40, 7, 9, "#9CCC65", None), ellipse(72, 66, 9, 7, "#9CCC65", None),
             path("M14 60 Q30 54 38 62 Q50 70 62 58 Q74 48 86 50", None, WATER, 3),
             path("M22 78 L34 48 L50 40 L70 34", None, "#C62828", 2.5)]
    return parts + [line(68, 30, 76, 38, "#C62828", 3), line(76, 30, 68, 38, "#C62828", 3)]


def box_iron(lid_open=False, glow=0.0, inside=None):
    """An old box iron: a pointed iron body with vents, its wooden grip on two
    posts over a hinged lid. Open, the lid stands up at the back and the dark
    chamber shows; `inside` is drawn in the chamber; `glow` 0..1 heats it red."""
    body = IRON
    hot = tint(HOT, -0.1)
    parts = [_shadow(72, 84, 58)]
    if glow:
        parts.append(ellipse(72, 70, 64, 20, "#FF7043", None, opacity=0.35 * glow))
    parts.append(poly([(16, 80), (112, 80), (128, 68), (108, 46), (16, 46)], body))
    parts.append(rect(14, 78, 116, 5, tint(body, -0.3) if not glow else hot, r=2))
    for k in range(5):
        parts.append(ellipse(30 + k * 16, 64, 3.5, 3.5, hot if glow else "#22262A", LINE, 1))
    if lid_open:
        parts.append(poly([(20, 46), (106, 46), (100, 52), (24, 52)], "#1A1410"))
        if inside:
            parts += inside
        lid = [poly([(0, 0), (92, 0), (92, 8), (0, 8)], tint(body, 0.1)),
               rect(14, -20, 6, 20, METAL), rect(70, -20, 6, 20, METAL), rect(6, -28, 80, 10, WOOD, r=5)]
        parts.append(group(lid, 18, 46, rotate=-62))
    else:
        parts += [line(18, 48, 108, 48, tint(body, 0.35), 2),
                  rect(34, 26, 6, 20, METAL), rect(90, 26, 6, 20, METAL), rect(26, 18, 78, 10, WOOD, r=5),
                  line(30, 21, 100, 21, tint(WOOD, 0.35), 1.5), ellipse(112, 58, 3, 3, BRASS)]
    if glow:
        parts += [path(f"M{x} 14 q-4 -5 0 -10 q4 -5 0 -10", None, "#FF7043", 2.5, opacity=min(1, glow + 0.2))
                  for x in (22, 116)]
    return parts


def knife():
    return [_shadow(70, 74, 54), rect(12, 44, 46, 12, "#3E2723", r=4), ellipse(24, 50, 2, 2, METAL, None),
            ellipse(44, 50, 2, 2, METAL, None), rect(56, 42, 6, 16, METAL, r=1),
            path("M62 42 H116 Q128 46 130 52 Q118 58 62 58 Z", "#E0E0E0"),
            line(66, 46, 118, 47, "#FFFFFF", 2, opacity=0.8)]


def ladder():
    rails = [rect(-84, -22, 168, 8, WOOD, r=3), rect(-84, 14, 168, 8, WOOD, r=3)]
    rungs = [rect(x, -14, 6, 28, tint(WOOD, -0.15)) for x in range(-72, 84, 24)]
    return [_shadow(90, 86, 80), group(rungs + rails, 90, 50, rotate=-10)]


def remote():
    parts = [rect(-15, -40, 30, 80, "#263238", r=8), rect(-8, -38, 16, 5, "#B71C1C", None, r=2),
             ellipse(0, -24, 5, 5, RED, LINE, 1)]
    for row in range(3):
        for col in range(2):
            parts.append(rect(-10 + col * 12, -12 + row * 11, 8, 7, "#90A4AE", LINE, 1, r=2))
    parts.append(ellipse(0, 28, 5, 5, "#43A047", LINE, 1))
    return [_shadow(50, 90, 24), group(parts, 50, 50, rotate=18)]


def final_key():
    """The door's key: large and golden, an ornate ring for a bow and a red tassel."""
    knobs = [ellipse(30 + 21 * math.cos(a), 50 + 21 * math.sin(a), 6, 6, GOLD)
             for a in (math.pi * k / 2 for k in range(1, 4))]
    return [_shadow(74, 86, 58), path("M26 66 Q30 84 24 92", None, "#C62828", 3),
            poly([(18, 88), (30, 88), (28, 98), (20, 98)], "#C62828")] + knobs + [
        ellipse(30, 50, 18, 18, GOLD), ellipse(30, 50, 8, 8, PAPER), rect(46, 45, 76, 10, GOLD, r=2),
        rect(56, 41, 5, 18, tint(GOLD, -0.2)),
        poly([(100, 55), (124, 55), (124, 74), (116, 74), (116, 66), (108, 66), (108, 72), (100, 72)], GOLD),
        line(50, 48, 120, 48, "#FFFFFF", 1.5, opacity=0.7)]


# Item number: (drawing, canvas width).
ITEMS = {
    1: (stone(), 100), 2: (glass_shard(), 100), 3: (tab(), 100), 4: (pump(), 100), 5: (nozzle(), 100),
    6: (matchbox(), 140), 7: (matchstick(), 140), 8: (pipe(), 100), 9: (lever(), 140), 10: (coolant(), 100),
    11: (torch(), 140), 12: (liquid_bottle(), 100), 13: (gel_jar(), 100), 14: (hammer(), 140), 15: (coin(), 100),
    16: (kerosene(), 100), 17: (water_bowl(), 100), 18: (brush(), 140), 19: (brush(wet=True), 140),
    20: (watch_piece(), 100), 21: (screw(), 100), 22: (book(), 100), 23: (flower(), 100), 24: (cotton(), 100),
    25: (tool_roll(), 140), 26: (screwdriver(), 140), 27: (needle(), 140), 28: (wire(), 100),
    29: (battery(), 140), 30: (fitting(), 100), 31: (key(), 140), 32: (cutter(), 140), 33: (steel_bar(), 140),
    34: (tool_set(), 140), 35: (steel_bar(hot=True), 140), 36: (saw(), 180), 37: (red_piece(), 100),
    38: (map_(), 100), 39: (box_iron(), 140), 40: (box_iron(glow=1.0), 140), 41: (knife(), 140),
    42: (ladder(), 180), 43: (gear(), 100), 44: (remote(), 100), 45: (final_key(), 140),
}


def fitted(parts, canvas_w, w, h, canvas_h=100, margin=0):
    """The parts of a canvas_w x canvas_h canvas scaled to fit, centred, in a w x h box;
    `margin` units of the canvas's empty edge may be cut off."""
    s = min(w / (canvas_w - 2 * margin), h / (canvas_h - 2 * margin))
    return group(parts, (w - canvas_w * s) / 2, (h - canvas_h * s) / 2, s)


def item_art(n, w, h, kind):
    """Item n fitted into a w x h box, saved as level3/items/<kind><n>; an icon
    of a counted item keeps the bar's count corner clear. An icon is drawn a
    little larger, into its drawing's empty edge: the tile is small."""
    parts, canvas_w = ITEMS[n]
    icon = kind == "icon"
    room = COUNT_ROOM if icon and n in COUNTED else 0
    pic = Picture(w, h)
    pic.add(fitted(parts, canvas_w, w - room, h, margin=ICON_MARGIN if icon else 0))
    return save(pic, f"level3/items/{kind}{n}")


def number(name):
    """The item a caption's full or short name names, or None."""
    for n, names in NAMES.items():
        if name in names:
            return n
    return None


def item_look(name, w=110, h=48, x=0, y=0):
    """An item lying in a scene or a close-up, by its name: the item's own drawing over a w x h box
    (by default the kit's box for an item, whose place it takes)."""
    n = number(name)
    if n is None:
        raise KeyError(f"no level 3 item is called {name!r}")
    return art_box(w, h, item_art(n, w, h, f"lying{int(w)}x{int(h)}_"), x, y)

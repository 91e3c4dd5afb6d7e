"""The map that level 3's item panel unfolds: twelve numbered points on an old
chart, tapped in the route's order. Solved, the route is drawn between them
and the code it leads to stands at its end, in dials like dial lock A's.

`symbols()` gives the map's content symbols; POINTS are the points' centres in
the map's units, which the flap's scratched route copies.
"""
import math

from art_kit import LINE, Picture, art_box, child, ellipse, line, note, path, rect, save, tint
from level3_clue_pictures import LOCK_COLOURS, _dial_row

W, H = 590, 320  # the panel's content box
POINT = 48  # a point, big enough for a finger
ROUTE = [11, 1, 9, 4, 6, 5, 3, 7]
LOCK_A = [5, 6, 4, 7]
PARCHMENT = "#EAD9B0"


def _centre(k):
    """Point k where the hour k stands on a clock face, the ring drawn wide."""
    a = math.radians(k * 30 - 90)
    return round(W / 2 + 180 * math.cos(a)), round(180 + 120 * math.sin(a))


POINTS = {k: _centre(k) for k in range(1, 13)}


def _chart():
    pic = Picture(W, H)
    pic.add(rect(2, 2, W - 4, H - 4, PARCHMENT, "#8D6E4A", 3, r=8))
    for k in range(6):  # the chart's old folds and a coast
        pic.add(line(W * k / 6, 4, W * k / 6, H - 4, tint(PARCHMENT, -0.1), 1.5))
    pic.add(path("M20 270 Q120 230 180 280 T330 260 T470 290 T570 250", None, "#7A9A7A", 3),
            path("M30 60 Q90 40 140 70", None, "#7A9A7A", 3))
    return save(pic, "level3/map/chart")


def _folded():
    pic = Picture(300, 120)
    pic.add(rect(30, 10, 240, 100, PARCHMENT, "#8D6E4A", 3, r=4), line(110, 10, 110, 110, "#8D6E4A", 2),
            line(190, 10, 190, 110, "#8D6E4A", 2), path("M40 80 Q80 60 100 90", None, "#7A9A7A", 2),
            ellipse(150, 60, 8, 8, "#8A3B1E", None))
    return save(pic, "level3/map/folded")


def _route():
    pic = Picture(W, H)
    for a, b in zip(ROUTE, ROUTE[1:]):
        pic.add(line(*POINTS[a], *POINTS[b], "#8A3B1E", 5), line(*POINTS[a], *POINTS[b], "#E8A060", 2))
    return save(pic, "level3/map/route")


def _code(w, h):
    """Where the route ends: lock A's code in dials of its colour, on a pinned card."""
    pic = Picture(w, h, " ".join(map(str, LOCK_A)))
    pic.add(rect(2, 2, w - 4, h - 4, "#FFF8E6", LINE, 2, r=6))
    pic.add(_dial_row(LOCK_A, LOCK_COLOURS["A"], 6, 4, w - 12, h - 8))
    return save(pic, "level3/map/code")


def _point(k, marked):
    pic = Picture(POINT, POINT)
    fill = "#C62828" if marked else "#FFF8E6"
    pic.add(ellipse(24, 25, 21, 21, "#000000", None, opacity=0.25), ellipse(24, 24, 21, 21, fill, LINE, 2.5))
    return save(pic, f"level3/map/point_{'marked' if marked else 'plain'}")


def symbols():
    code_w, code_h = 200, 70
    kids = [
        child("", 0, 0, 2, 5, look=art_box(W, H, _chart())),
        child("mc", 145, 90, 1, 1, look=art_box(300, 120, _folded())),
        note("Tap the points in the right order", 35, 0, 2, 4, size=18),
        child("route", 0, 0, 5, 5, look=art_box(W, H, _route())),
    ]
    for k in range(1, 13):
        x, y = POINTS[k]
        kids.append(child(f"m{k}", x - POINT // 2, y - POINT // 2, 2, 5, symbol=f"L3MapPoint{k}"))
    kids.append(child("code", (W - code_w) // 2, 180 - code_h // 2, 5, 5, look=art_box(code_w, code_h,
                                                                                    _code(code_w, code_h))))
    labels = {"cover": 1, "points": 2, "solving": 3, "solved": 4, "end": 5}
    s = {"L3TwelvePointSequence": {"totalFrames": 5, "autoplay": False, "labels": labels, "children": kids}}
    plain, marked = _point(0, False), _point(0, True)
    for k in range(1, 13):
        s[f"L3MapPoint{k}"] = {"totalFrames": 2, "autoplay": False,
                               "look": {"width": POINT, "height": POINT, "fill": None, "art": plain, "label": str(k),
                                        "labelSize": 18},
                               "labels": {"marked": 2}, "frameLooks": {"2": {"art": marked, "labelColour": "#FFFFFF"}}}
    return s

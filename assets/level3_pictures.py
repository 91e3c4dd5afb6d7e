"""Level 3's things drawn: the furniture and fittings of its six rooms, each in
the states the game shows it in (shut, working, done), at any box size.

A thing is drawn in its box's own units, in fractions of the box, so the same
drawing serves the small view in the scene and the close-up; `thing(kind,
state, w, h)` gives the look. Things of different rooms differ in colour and
shape, so that no prop is drawn the same in two scenes.
"""
import math

from art_kit import (BRASS, DARK_WOOD, GLASS, LINE, METAL, PAPER, WOOD, Picture, art_box, ellipse, group, line,
                     padlock, paper, path, poly, rect, save, shadow, tint, wood)

STEEL = "#8A949A"
IRON = "#5B6066"
COPPER = "#C06A3A"
RED = "#B03A2E"
DARK = "#1E1A18"
SOOT = "#4A4440"
FLAME = "#F5A623"
WATER = "#6FB7DA"
GREEN = "#4E7D5B"
LAMP_OFF = "#5A2A2A"
LAMP_ON = "#7CFC6A"


def _n(v):
    return round(v, 1)


def _bolts(x, y, w, h, r=2.5):
    return [ellipse(x + d, y + e, r, r, METAL, LINE, 1) for d, e in ((r * 2, r * 2), (w - r * 2, r * 2),
                                                                      (r * 2, h - r * 2), (w - r * 2, h - r * 2))]


def _box(x, y, w, h, colour, r=4):
    """A metal box front: its body, a lighter top edge and its corner bolts."""
    return [rect(x + 3, y + 4, w, h, "#000000", None, r=r, opacity=0.22), rect(x, y, w, h, colour, r=r),
            line(x + 4, y + 3, x + w - 4, y + 3, tint(colour, 0.35), 2)] + _bolts(x, y, w, h, max(2, min(w, h) * 0.04))


def _motion(cx, cy, r):
    """Short strokes around a thing that is moving."""
    out = []
    for k in range(6):
        a = math.radians(k * 60 + 20)
        out.append(line(cx + math.cos(a) * r, cy + math.sin(a) * r, cx + math.cos(a) * r * 1.25,
                        cy + math.sin(a) * r * 1.25, LINE, 2))
    return out


def _flame(cx, base, s):
    return [path(f"M{_n(cx)} {_n(base)} q{_n(-s * 0.5)} {_n(-s * 0.5)} 0 {_n(-s * 1.2)} "
                 f"q{_n(s * 0.5)} {_n(s * 0.7)} 0 {_n(s * 1.2)} Z", FLAME, "#C05010", 1.5),
            path(f"M{_n(cx)} {_n(base)} q{_n(-s * 0.22)} {_n(-s * 0.3)} 0 {_n(-s * 0.65)} "
                 f"q{_n(s * 0.22)} {_n(s * 0.35)} 0 {_n(s * 0.65)} Z", "#FFF3A0", None)]


def _screw_head(cx, cy, r, turned=False):
    a = math.radians(70 if turned else 20)
    return [ellipse(cx, cy, r, r, METAL, LINE, 1.5),
            line(cx - math.cos(a) * r * 0.7, cy - math.sin(a) * r * 0.7, cx + math.cos(a) * r * 0.7,
                 cy + math.sin(a) * r * 0.7, LINE, max(1.5, r * 0.25))]


# ---------------------------------------------------------------------------
# Room 1, the hall: grey stone, a plaster patch, a wall hatch, a steel box on
# the wall, a remote's slot in a brass plate, a clay money box on a bracket.

def _plaster(w, h, st):
    parts = [path(f"M{w*0.06} {h*0.12} L{w*0.9} {h*0.04} L{w*0.96} {h*0.86} L{w*0.1} {h*0.95} Z", "#E9E2D0")]
    for k in range(5):
        parts.append(line(w * (0.2 + k * 0.13), h * 0.3, w * (0.26 + k * 0.13), h * 0.7, "#8C8070", 2))
    return parts


def _hatch(w, h, st):
    parts = [rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, DARK)]
    if st == "shut":
        parts += wood(w * 0.1, h * 0.1, w * 0.8, h * 0.8, "#8E6A45", planks=3)
        parts += [rect(w * 0.42, h * 0.78, w * 0.16, h * 0.08, BRASS, r=2)]
    elif st == "busy":
        parts += [poly([(w * 0.1, h * 0.1), (w * 0.9, h * 0.1), (w * 0.95, h * 0.02), (w * 0.05, h * 0.02)],
                       "#8E6A45")]
        parts += wood(w * 0.1, h * 0.1, w * 0.8, h * 0.45, "#8E6A45", planks=2)
    else:
        parts += [poly([(w * 0.1, h * 0.1), (w * 0.9, h * 0.1), (w * 0.97, 0), (w * 0.03, 0)], "#8E6A45"),
                  rect(w * 0.14, h * 0.16, w * 0.72, h * 0.7, "#5A5248", None)]
        for k in range(4):
            parts.append(line(w * (0.22 + k * 0.17), h * 0.3, w * (0.3 + k * 0.17), h * 0.6, "#D8D0C0", 2))
    return parts


def _screw_box(w, h, st):
    """Shut: its cover plate on; then the two holes, the screws in, turned tight, and open on its wiring."""
    parts = _box(w * 0.08, h * 0.08, w * 0.84, h * 0.84, "#6C7A84")
    if st == "done":
        parts += [rect(w * 0.16, h * 0.18, w * 0.68, h * 0.64, DARK, None, r=3),
                  ellipse(w * 0.5, h * 0.3, min(w, h) * 0.07, min(w, h) * 0.07, LAMP_ON, LINE, 1.5)]
        for k in range(3):
            parts.append(path(f"M{w*0.2} {h*(0.45+k*0.12)} q{w*0.3} {h*0.1} {w*0.6} 0", None,
                              ("#D84315", "#FBC02D", "#1E88E5")[k], 3))
        return parts
    if st == "shut":
        return parts + [rect(w * 0.16, h * 0.18, w * 0.68, h * 0.64, tint("#6C7A84", 0.2), LINE, 1.5, r=3),
                        rect(w * 0.44, h * 0.74, w * 0.12, h * 0.06, METAL, r=2)]
    parts.append(rect(w * 0.16, h * 0.18, w * 0.68, h * 0.64, tint("#6C7A84", 0.1), LINE, 1.5, r=3))
    for cx in (0.3, 0.7):
        r = min(w, h) * 0.08
        parts.append(ellipse(w * cx, h * 0.5, r, r, DARK))
        if st != "holes":
            parts += _screw_head(w * cx, h * 0.5, r * 0.9, st in ("tight", "busy"))
    if st == "busy":
        parts += [line(w * 0.7, h * 0.5, w * 0.86, h * 0.12, "#FBC02D", 5), line(w * 0.7, h * 0.5, w * 0.78, h * 0.3,
                                                                                 METAL, 3)]
    return parts


def _screw_hole(w, h, st):
    r = min(w, h) * 0.3
    return [rect(2, 2, w - 4, h - 4, tint("#6C7A84", 0.1), LINE, 1.5, r=4), ellipse(w / 2, h / 2, r, r, DARK)] + (
        _screw_head(w / 2, h / 2, r * 0.9) if st == "done" else [])


def _ladder_place(w, h, st):
    """The bare wall under the high shelf, two hooks waiting; then the ladder leaned up and stood."""
    parts = [rect(w * 0.2, h * 0.04, w * 0.08, h * 0.06, IRON), rect(w * 0.72, h * 0.04, w * 0.08, h * 0.06, IRON)]
    if st == "shut":  # where a ladder would stand: its feet's scuffs on the skirting, the hooks above
        return parts + [rect(w * 0.2, h * 0.93, w * 0.1, h * 0.04, "#000000", None, opacity=0.25),
                        rect(w * 0.7, h * 0.93, w * 0.1, h * 0.04, "#000000", None, opacity=0.25)]
    lean = 25 if st == "busy" else 0
    rails = [rect(-w * 0.28, -h * 0.92, w * 0.06, h * 0.92, "#C8A165"), rect(w * 0.22, -h * 0.92, w * 0.06, h * 0.92,
                                                                             "#C8A165")]
    rungs = [rect(-w * 0.24, -h * (0.12 + k * 0.14), w * 0.48, h * 0.03, "#A07840") for k in range(6)]
    return parts + [group(rails + rungs, w * 0.5, h * 0.98, rotate=lean)]


def _remote_slot(w, h, st):
    parts = [rect(w * 0.12, h * 0.08, w * 0.76, h * 0.84, BRASS, r=6),
             rect(w * 0.3, h * 0.22, w * 0.4, h * 0.56, DARK, None, r=4)]
    if st in ("done", "busy"):
        parts += [rect(w * 0.33, h * 0.26, w * 0.34, h * 0.48, "#37474F", r=3)]
        for k in range(3):
            parts.append(ellipse(w * 0.5, h * (0.36 + k * 0.12), min(w, h) * 0.04, min(w, h) * 0.04, "#ECEFF1"))
    parts.append(ellipse(w * 0.8, h * 0.18, min(w, h) * 0.05, min(w, h) * 0.05, LAMP_ON if st == "done" else LAMP_OFF))
    return parts


def _money_box(w, h, st):
    clay = "#C9784A"
    parts = [rect(w * 0.05, h * 0.84, w * 0.9, h * 0.08, DARK_WOOD)]
    if st == "done":
        for k in range(5):
            x = w * (0.15 + k * 0.15)
            parts.append(poly([(x, h * 0.84), (x + w * 0.08, h * 0.6), (x + w * 0.13, h * 0.84)], clay))
        return parts
    parts += [ellipse(w * 0.5, h * 0.52, w * 0.36, h * 0.32, clay), rect(w * 0.42, h * 0.22, w * 0.16, h * 0.04, DARK),
              ellipse(w * 0.5, h * 0.5, w * 0.12, h * 0.1, None, tint(clay, -0.3), 2)]
    if st == "busy":
        parts += [line(w * 0.3, h * 0.4, w * 0.45, h * 0.6, LINE, 2), line(w * 0.6, h * 0.35, w * 0.55, h * 0.7, LINE,
                                                                           2)]
    return parts


# Room 2, the workroom: green tiles, a high shelf, jars, a burner on a bench,
# a cork board, a brass watch on a stand, a green safe, a button panel.

def _high_shelf(w, h, st):
    parts = [rect(w * 0.02, h * 0.6, w * 0.96, h * 0.12, WOOD), rect(w * 0.1, h * 0.72, w * 0.06, h * 0.2, DARK_WOOD),
             rect(w * 0.84, h * 0.72, w * 0.06, h * 0.2, DARK_WOOD)]
    parts += wood(w * 0.3, h * 0.3, w * 0.4, h * 0.3, "#8E6A45",
                  planks=2)  # a dusty crate: what it holds shows up close
    return parts


def _jars(w, h, st):
    parts = [rect(0, h * 0.8, w, h * 0.1, WOOD)]
    for k, c in enumerate(("#A5D6A7", "#FFE082", "#90CAF9", "#CE93D8")):
        x = w * (0.06 + k * 0.23)
        parts += [rect(x, h * 0.35, w * 0.18, h * 0.45, tint(c, 0.2), LINE, 1.5, r=4),
                  rect(x - w * 0.01, h * 0.28, w * 0.2, h * 0.08, METAL, r=2),
                  rect(x + w * 0.02, h * 0.55, w * 0.14, h * 0.22, c, None, r=3)]
    return parts


def _burner(w, h, st):
    parts = [rect(w * 0.02, h * 0.84, w * 0.96, h * 0.1, DARK_WOOD)]
    parts += [rect(w * 0.08, h * 0.4, w * 0.2, h * 0.44, COPPER, r=6),  # the fuel tank
              rect(w * 0.4, h * 0.66, w * 0.16, h * 0.18, IRON),  # the burner
              path(f"M{w*0.28} {h*0.6} L{w*0.4} {h*0.72}", None, IRON, 3),
              ellipse(w * 0.48, h * 0.44, w * 0.13, h * 0.16, GLASS),  # the flask
              path(f"M{w*0.56} {h*0.38} q{w*0.2} {-h*0.2} {w*0.3} {h*0.05}", None, COPPER, 4),  # the coil
              rect(w * 0.8, h * 0.5, w * 0.14, h * 0.34, tint(GLASS, 0.3), LINE, 1.5, r=3)]
    if st in ("lit", "cooled", "done", "busy"):
        parts += _flame(w * 0.48, h * 0.66, h * 0.16)
    if st in ("cooled", "done"):
        for k in range(3):
            parts.append(ellipse(w * (0.68 + k * 0.06), h * 0.28, w * 0.02, h * 0.03, "#E3F2FD"))
    if st == "done":
        parts.append(rect(w * 0.82, h * 0.66, w * 0.1, h * 0.16, WATER, None, r=2))
    return parts


def _cork_board(w, h, st):
    parts = [rect(w * 0.05, h * 0.05, w * 0.9, h * 0.9, "#8D5B34", r=3), rect(w * 0.1, h * 0.12, w * 0.8, h * 0.76,
                                                                              "#C89B6A")]
    parts += paper(w * 0.3, h * 0.22, w * 0.42, h * 0.56, 3)
    parts.append(ellipse(w * 0.51, h * 0.24, min(w, h) * 0.04, min(w, h) * 0.04, RED))
    return parts


def _watch(w, h, st):
    r = min(w, h) * 0.36
    cx, cy = w * 0.5, h * 0.52
    parts = [rect(w * 0.3, h * 0.88, w * 0.4, h * 0.08, DARK_WOOD), rect(w * 0.47, cy + r, w * 0.06, h * 0.1, BRASS),
             ellipse(cx, cy, r * 1.08, r * 1.08, BRASS), ellipse(cx, cy - r * 1.12, r * 0.14, r * 0.12, BRASS)]
    if st == "shut":
        parts += [ellipse(cx, cy, r * 0.9, r * 0.9, tint(BRASS, 0.2), LINE, 1.5),
                  path(f"M{cx - r*0.5} {cy} q{r*0.5} {-r*0.4} {r} 0", None, tint(BRASS, -0.3), 2)]
    else:
        parts += [ellipse(cx, cy, r * 0.9, r * 0.9, "#FFFDE7", LINE, 1.5), line(cx, cy, cx, cy - r * 0.7, LINE, 3),
                  line(cx, cy, cx + r * 0.4, cy, LINE, 3)]
    return parts


def _lock_face(w, h, colour):
    """A dial lock's front with its cover off: the plate the dials turn in."""
    return _box(2, 2, w - 4, h - 4, colour, r=10) + [
        rect(w * 0.06, h * 0.2, w * 0.88, h * 0.58, tint(colour, -0.35), LINE, 1.5, r=6)]


def _dial_drum(w, h, st):
    """A dial: a brass drum, the digit read in its light window."""
    return [rect(2, 2, w - 4, h - 4, BRASS, LINE, 2, r=8), rect(w * 0.14, h * 0.18, w * 0.72, h * 0.64, "#FFF8E6",
                                                                LINE, 1.5, r=4),
            line(w * 0.1, h * 0.1, w * 0.9, h * 0.1, tint(BRASS, 0.4), 2), line(w * 0.1, h * 0.9, w * 0.9, h * 0.9,
                                                                                tint(BRASS, -0.4), 2)]


def _safe(w, h, st, colour="#3F6E58", dials=4):
    if st == "face":
        return _lock_face(w, h, colour)
    parts = _box(w * 0.06, h * 0.06, w * 0.88, h * 0.86, colour)
    if st == "open":
        parts += [rect(w * 0.14, h * 0.16, w * 0.72, h * 0.66, DARK, None, r=3),
                  poly([(w * 0.14, h * 0.16), (w * 0.02, h * 0.04), (w * 0.02, h * 0.96), (w * 0.14, h * 0.82)],
                       tint(colour, -0.2))]
        return parts
    step = 0.72 / dials
    for k in range(dials):
        cx = w * (0.14 + step * (k + 0.5))
        parts += [ellipse(cx, h * 0.48, min(w * step * 0.4, h * 0.2), min(w * step * 0.4, h * 0.2), BRASS, LINE, 1.5),
                  line(cx, h * 0.48, cx, h * 0.48 - min(w * step * 0.3, h * 0.15), LINE, 1.5)]
    parts.append(rect(w * 0.4, h * 0.74, w * 0.2, h * 0.06, METAL, r=2))
    return parts


def _watch_body(w, h, st):
    """The watch's brass case opened out: the face's rim on the left, the button plate on the right."""
    return [rect(4, 6, w - 8, h - 8, "#000000", None, r=24, opacity=0.2), rect(0, 0, w - 4, h - 8, BRASS, LINE, 2.5,
                                                                               r=24),
            ellipse(w * 0.24, h * 0.5, h * 0.48, h * 0.48, tint(BRASS, -0.2), LINE, 2),
            rect(w * 0.44, h * 0.06, w * 0.545, h * 0.84, tint(BRASS, 0.25), LINE, 1.5, r=12)]


def _watch_face(w, h, st):
    parts = [ellipse(w / 2, h / 2, w * 0.48, h * 0.48, "#FFFDE7", LINE, 3)]
    for k in range(12):
        a = math.radians(k * 30)
        parts.append(line(w / 2 + math.sin(a) * w * 0.4, h / 2 - math.cos(a) * h * 0.4, w / 2 + math.sin(a) * w * 0.46,
                          h / 2 - math.cos(a) * h * 0.46, LINE, 3 if k % 3 == 0 else 1.5))
    return parts + [ellipse(w / 2, h / 2, w * 0.04, h * 0.04, LINE, None)]


def _watch_hand(w, h, st):
    return [poly([(w * 0.5, 0), (w, h * 0.2), (w * 0.7, h), (w * 0.3, h), (0, h * 0.2)], DARK, None)]


def _round_button(w, h, st, colour):
    """Up: lit, its sheen on top; down: pressed in dark, no sheen, so its white number reads."""
    down = st == "down"
    c = tint(colour, -0.55) if down else colour
    parts = [ellipse(w / 2, h / 2 + 2, w * 0.46, h * 0.46, tint(colour, -0.6), None),
             ellipse(w / 2, h / 2 + (2 if down else 0), w * 0.46, h * 0.44, c, LINE, 2)]
    if not down:
        parts.append(ellipse(w / 2, h * 0.34, w * 0.26, h * 0.1, "#FFFFFF", None, opacity=0.3))
    return parts


def _button_panel(w, h, st):
    if st == "face":
        return _box(2, 2, w - 4, h - 4, "#455A64", r=12)
    parts = _box(w * 0.04, h * 0.1, w * 0.92, h * 0.8, "#455A64")
    if st == "shut":
        parts += [rect(w * 0.1, h * 0.2, w * 0.8, h * 0.6, tint("#455A64", 0.2), LINE, 1.5, r=4),
                  ellipse(w * 0.86, h * 0.18, min(w, h) * 0.04, min(w, h) * 0.04, LAMP_OFF)]
    else:
        for k in range(7):
            parts.append(ellipse(w * (0.12 + k * 0.126), h * 0.5, min(w, h) * 0.06, min(w, h) * 0.06, "#FFCA28"))
        parts.append(ellipse(w * 0.86, h * 0.18, min(w, h) * 0.04, min(w, h) * 0.04, LAMP_ON))
    return parts


# Room 3, the storeroom: planks, a rope holding a bundle, a wooden chest with
# dials, rubble under a tarpaulin, a glass case, an iron case, a wired device.

def _rope(w, h, st):
    parts = [rect(w * 0.3, 0, w * 0.4, h * 0.06, IRON)]
    if st == "shut":
        parts += [line(w * 0.5, h * 0.05, w * 0.5, h * 0.45, "#C8A165", 4),
                  path(f"M{w*0.3} {h*0.45} L{w*0.7} {h*0.45} L{w*0.78} {h*0.9} L{w*0.22} {h*0.9} Z", "#A1887F")]
    else:
        parts += [line(w * 0.5, h * 0.05, w * 0.5, h * 0.3, "#C8A165", 4),
                  line(w * 0.46, h * 0.3, w * 0.54, h * 0.26, "#C8A165", 2),
                  path(f"M{w*0.2} {h*0.7} L{w*0.8} {h*0.66} L{w*0.86} {h*0.94} L{w*0.14} {h*0.96} Z", "#A1887F")]
    if st == "busy":
        parts += [rect(w * 0.36, h * 0.26, w * 0.3, h * 0.06, METAL), line(w * 0.4, h * 0.22, w * 0.6, h * 0.2, LINE,
                                                                           2)]
    return parts


def _chest(w, h, st):
    if st == "face":
        return _lock_face(w, h, "#8A5A2B")
    parts = wood(w * 0.06, h * 0.2, w * 0.88, h * 0.72, "#8A5A2B", planks=3)
    parts += [rect(w * 0.06, h * 0.2, w * 0.88, h * 0.08, BRASS)]
    if st == "open":
        parts += [rect(w * 0.1, h * 0.28, w * 0.8, h * 0.4, DARK, None), rect(w * 0.06, 0, w * 0.88, h * 0.2,
                                                                              "#8A5A2B")]
        return parts
    for k in range(4):
        parts.append(ellipse(w * (0.22 + k * 0.19), h * 0.58, min(w, h) * 0.09, min(w, h) * 0.09, BRASS, LINE, 1.5))
    return parts


def _rubble(w, h, st):
    parts = [ellipse(w * 0.5, h * 0.9, w * 0.46, h * 0.08, "#000000", None, opacity=0.2)]
    if st == "shut":
        tarpaulin = f"M{w*0.06} {h*0.9} Q{w*0.2} {h*0.2} {w*0.5} {h*0.25} Q{w*0.85} {h*0.2} {w*0.94} {h*0.9} Z"
        return parts + [path(tarpaulin, "#5D7C8A"), line(w * 0.3, h * 0.4, w * 0.4, h * 0.85, tint("#5D7C8A", -0.3), 2)]
    if st == "done":
        return parts + [rect(w * 0.25, h * 0.72, w * 0.5, h * 0.1, "#A0A0A0", r=3)]
    for k, (fx, fy, r) in enumerate(((0.25, 0.7, 0.16), (0.5, 0.62, 0.2), (0.74, 0.72, 0.15), (0.4, 0.45, 0.12),
                                     (0.62, 0.42, 0.11))):
        parts.append(ellipse(w * fx, h * fy, w * r, h * r * 1.1, ("#8D8079", "#9E948C", "#7D716A")[k % 3]))
    return parts


def _glass_case(w, h, st):
    parts = [rect(w * 0.1, h * 0.82, w * 0.8, h * 0.12, DARK_WOOD), rect(w * 0.14, h * 0.1, w * 0.72, h * 0.72,
                                                                         "#D9F0F7", LINE, 2)]
    parts.append(poly([(w * 0.4, h * 0.7), (w * 0.6, h * 0.55), (w * 0.62, h * 0.74)], "#E0F7FA"))
    if st == "shut":
        parts += [line(w * 0.2, h * 0.2, w * 0.35, h * 0.4, "#FFFFFF", 3)]
    else:
        parts += [poly([(w * 0.14, h * 0.1), (w * 0.5, h * 0.4), (w * 0.3, h * 0.82), (w * 0.7, h * 0.5),
                        (w * 0.86, h * 0.82), (w * 0.86, h * 0.1)], None, LINE, 1.5)]
        parts.append(rect(w * 0.16, h * 0.12, w * 0.68, h * 0.68, "#000000", None, opacity=0.15))
    return parts


def _iron_case(w, h, st):
    parts = _box(w * 0.08, h * 0.12, w * 0.84, h * 0.78, IRON)
    if st == "open":
        parts += [rect(w * 0.14, h * 0.2, w * 0.72, h * 0.6, DARK, None), rect(w * 0.08, 0, w * 0.84, h * 0.12, IRON)]
    else:
        parts += [ellipse(w * 0.5, h * 0.46, min(w, h) * 0.08, min(w, h) * 0.08, DARK),
                  poly([(w * 0.48, h * 0.48), (w * 0.52, h * 0.48), (w * 0.54, h * 0.66), (w * 0.46, h * 0.66)], DARK)]
    return parts


def _device(w, h, st):
    parts = _box(w * 0.04, h * 0.2, w * 0.92, h * 0.7, "#7B6A4F")
    parts += [rect(w * 0.1, h * 0.3, w * 0.22, h * 0.4, "#D7CCC8", LINE, 1.5),  # the needle's mount
              rect(w * 0.4, h * 0.32, w * 0.22, h * 0.36, DARK, None, r=3),  # the battery box
              rect(w * 0.7, h * 0.42, w * 0.18, h * 0.08, DARK)]  # the tab's slot
    if st in ("needle", "wire", "battery", "done", "busy"):
        parts.append(line(w * 0.14, h * 0.5, w * 0.3, h * 0.5, METAL, 3))
    if st in ("wire", "battery", "done", "busy"):
        parts.append(path(f"M{w*0.3} {h*0.5} Q{w*0.36} {h*0.1} {w*0.46} {h*0.32}", None, "#D84315", 3))
    if st in ("battery", "done"):
        parts.append(rect(w * 0.43, h * 0.36, w * 0.16, h * 0.28, "#43A047", LINE, 1.5, r=2))
    if st in ("done", "busy"):
        parts.append(rect(w * 0.72, h * 0.3, w * 0.14, h * 0.16, METAL))
        parts.append(ellipse(w * 0.9, h * 0.26, min(w, h) * 0.04, min(w, h) * 0.04, LAMP_ON))
    return parts


# Room 4, the boiler room: soot-dark stone, a dusty brass plate, a gear box, a
# pressing board, an iron stove, a coin machine, a small frame, a pipe fitting.

def _plate(w, h, st):
    parts = [rect(w * 0.08, h * 0.1, w * 0.84, h * 0.8, BRASS, r=4)] + _bolts(w * 0.08, h * 0.1, w * 0.84, h * 0.8)
    if st == "shut":
        parts.append(rect(w * 0.12, h * 0.16, w * 0.76, h * 0.68, "#9E9078", None, opacity=0.85))
        for k in range(6):
            parts.append(ellipse(w * (0.2 + k * 0.12), h * (0.35 + (k % 2) * 0.25), w * 0.05, h * 0.04, "#7E7260",
                                 None))
    elif st == "busy":
        parts.append(rect(w * 0.5, h * 0.16, w * 0.38, h * 0.68, "#9E9078", None, opacity=0.85))
    return parts


def _gear_box(w, h, st):
    parts = _box(w * 0.05, h * 0.08, w * 0.9, h * 0.84, "#6D4C41")
    if st == "shut":
        return parts + [rect(w * 0.12, h * 0.18, w * 0.76, h * 0.64, tint("#6D4C41", 0.15), LINE, 1.5, r=3)]
    parts.append(rect(w * 0.12, h * 0.18, w * 0.76, h * 0.64, "#2A2220", None, r=3))
    teeth = 10
    for cx, r, shown in ((0.32, 0.24, True), (0.66, 0.18, st in ("gear", "busy", "done"))):
        if not shown:
            parts.append(ellipse(w * cx, h * 0.5, min(w, h) * 0.05, min(w, h) * 0.05, METAL))
            continue
        R = min(w, h) * r
        pts = []
        for k in range(teeth * 2):
            a = math.pi * k / teeth
            rr = R if k % 2 == 0 else R * 0.8
            pts.append((w * cx + math.cos(a) * rr, h * 0.5 + math.sin(a) * rr))
        parts += [poly(pts, BRASS if cx < 0.5 else STEEL), ellipse(w * cx, h * 0.5, R * 0.25, R * 0.25, DARK)]
    if st in ("busy", "done"):
        parts += _motion(w * 0.5, h * 0.5, min(w, h) * 0.38)
    return parts


def _press_board(w, h, st):
    parts = wood(w * 0.06, h * 0.08, w * 0.88, h * 0.84, "#B08A5A", planks=2)
    if st in ("cotton", "print", "busy", "done"):
        parts.append(ellipse(w * 0.5, h * 0.5, w * 0.3, h * 0.3, "#FAFAFA", "#BDBDBD", 1.5))
    if st in ("print", "busy"):
        for k in range(5):
            a = math.radians(k * 72)
            parts.append(ellipse(w * 0.5 + math.cos(a) * w * 0.1, h * 0.5 + math.sin(a) * h * 0.12, w * 0.06,
                                 h * 0.07, "#E57373", None))
        parts.append(ellipse(w * 0.5, h * 0.5, w * 0.04, h * 0.05, "#FDD835", None))
    if st == "busy":
        parts.append(rect(w * 0.3, h * 0.1, w * 0.4, h * 0.2, IRON, r=4))
    return parts


def _stove(w, h, st):
    parts = [rect(w * 0.14, h * 0.22, w * 0.72, h * 0.68, SOOT, r=6), rect(w * 0.08, h * 0.16, w * 0.84, h * 0.08,
                                                                           IRON),
             rect(w * 0.26, h * 0.48, w * 0.48, h * 0.3, DARK, r=4), rect(w * 0.2, h * 0.9, w * 0.08, h * 0.08, IRON),
             rect(w * 0.72, h * 0.9, w * 0.08, h * 0.08, IRON)]
    if st in ("lit", "set", "done", "busy"):
        parts += _flame(w * 0.5, h * 0.76, h * 0.18)
    if st in ("set", "done"):
        parts += [rect(w * 0.3, h * 0.08, w * 0.4, h * 0.08, METAL, r=2)]
    if st == "done":
        parts.append(rect(w * 0.28, h * 0.02, w * 0.44, h * 0.06, "#FF7043", r=2))
    return parts


def _coin_machine(w, h, st):
    parts = _box(w * 0.2, h * 0.04, w * 0.6, h * 0.9, "#A33B32")
    parts += [rect(w * 0.46, h * 0.2, w * 0.08, h * 0.12, DARK, None, r=1), rect(w * 0.3, h * 0.58, w * 0.4, h * 0.28,
                                                                                 DARK)]
    if st != "done":
        parts.append(ellipse(w * 0.5, h * 0.44, min(w, h) * 0.05, min(w, h) * 0.05, LAMP_OFF))
    else:
        parts.append(ellipse(w * 0.5, h * 0.44, min(w, h) * 0.05, min(w, h) * 0.05, LAMP_ON))
    return parts


def _small_frame(w, h, st):
    parts = [rect(w * 0.2, h * 0.08, w * 0.6, h * 0.84, "#5E4B8B", r=2), rect(w * 0.27, h * 0.17, w * 0.46, h * 0.66,
                                                                              "#E8EAF6")]
    parts.append(path(f"M{w*0.3} {h*0.7} L{w*0.45} {h*0.45} L{w*0.55} {h*0.6} L{w*0.62} {h*0.5} L{w*0.7} {h*0.7} Z",
                      "#7986CB", None))
    if st == "open":
        parts += [rect(w * 0.27, h * 0.17, w * 0.46, h * 0.66, DARK, None, opacity=0.6),
                  line(w * 0.2, h * 0.08, w * 0.3, h * 0.02, LINE, 2)]
    return parts


def _fitting(w, h, st):
    parts = [rect(0, h * 0.42, w * 0.4, h * 0.16, COPPER), rect(w * 0.6, h * 0.42, w * 0.4, h * 0.16, COPPER),
             rect(w * 0.36, h * 0.3, w * 0.08, h * 0.4, tint(COPPER, -0.2)), rect(w * 0.56, h * 0.3, w * 0.08, h * 0.4,
                                                                                   tint(COPPER, -0.2))]
    if st == "done":
        parts.append(rect(w * 0.44, h * 0.36, w * 0.12, h * 0.28, STEEL))
    return parts


# Room 5, the pipe cellar: blue-grey walls, a red toolbox, a painted panel,
# steel bars across a niche, a pipe joint with its valve, a lever slot.

def _toolbox(w, h, st):
    parts = [rect(w * 0.08, h * 0.36, w * 0.84, h * 0.54, "#C62828", r=4),
             path(f"M{w*0.36} {h*0.36} v{-h*0.14} h{w*0.28} v{h*0.14}", None, IRON, 4),
             rect(w * 0.44, h * 0.46, w * 0.12, h * 0.1, METAL, r=2)]
    if st == "open":
        parts += [rect(w * 0.12, h * 0.3, w * 0.76, h * 0.12, DARK, None),
                  line(w * 0.3, h * 0.34, w * 0.5, h * 0.1, IRON, 4), rect(w * 0.5, h * 0.06, w * 0.06, h * 0.1,
                                                                           "#FBC02D")]
    return parts


def _painted_panel(w, h, st):
    parts = [rect(w * 0.06, h * 0.08, w * 0.88, h * 0.84, "#7A8C99", r=3)] + _bolts(w * 0.06, h * 0.08, w * 0.88,
                                                                                    h * 0.84)
    if st in ("shut", "busy"):
        parts.append(rect(w * 0.18, h * 0.24, w * (0.64 if st == "shut" else 0.3), h * 0.52, "#2E6B8A", None, r=2))
    return parts


def _bars(w, h, st):
    parts = [rect(w * 0.06, h * 0.06, w * 0.88, h * 0.88, DARK, r=3)]
    for k in range(5):
        x = w * (0.16 + k * 0.17)
        if st == "done" and k == 2:
            parts += [rect(x, h * 0.06, w * 0.05, h * 0.3, STEEL), rect(x, h * 0.64, w * 0.05, h * 0.3, STEEL)]
        else:
            parts.append(rect(x, h * 0.06, w * 0.05, h * 0.88, STEEL))
    return parts


def _pipe_joint(w, h, st):
    parts = [rect(0, h * 0.16, w * 0.5, h * 0.14, "#607D8B"), rect(w * 0.46, h * 0.1, w * 0.1, h * 0.26, IRON)]
    if st in ("pipe", "nozzle", "busy", "done"):
        parts.append(rect(w * 0.56, h * 0.16, w * 0.14, h * 0.6, COPPER))
    if st in ("nozzle", "busy", "done"):
        parts.append(poly([(w * 0.54, h * 0.76), (w * 0.72, h * 0.76), (w * 0.66, h * 0.9), (w * 0.6, h * 0.9)], BRASS))
    parts += [ellipse(w * 0.2, h * 0.6, min(w, h) * 0.16, min(w, h) * 0.16, None, RED, 4),
              line(w * 0.2, h * 0.44, w * 0.2, h * 0.76, RED, 3), line(w * 0.08, h * 0.6, w * 0.32, h * 0.6, RED, 3)]
    if st in ("busy", "done"):
        parts.append(path(f"M{w*0.63} {h*0.9} q{-w*0.02} {h*0.05} 0 {h*0.08}", None, "#4FC3F7", 3))
    return parts


def _lever_slot(w, h, st):
    parts = [rect(w * 0.2, h * 0.06, w * 0.6, h * 0.88, "#546E7A", r=4),
             rect(w * 0.46, h * 0.2, w * 0.08, h * 0.6, DARK, None, r=2)]
    if st in ("in", "done", "busy"):
        y = h * (0.74 if st == "done" else 0.26)
        knob = min(w, h) * 0.08
        parts += [line(w * 0.5, h * 0.5, w * 0.5, y, METAL, 5), ellipse(w * 0.5, y, knob, knob, RED)]
    parts.append(ellipse(w * 0.3, h * 0.14, min(w, h) * 0.04, min(w, h) * 0.04, LAMP_ON if st == "done" else LAMP_OFF))
    return parts


# Room 6, the study: violet paper, a pump stand, a picture frame with a gap,
# a wall sconce, a bookcase, the way out, a blue and a red lock box.

def _pump_stand(w, h, st):
    parts = [rect(w * 0.2, h * 0.2, w * 0.6, h * 0.72, "#8D6E63", r=3)]
    if st == "open":
        parts += [rect(w * 0.26, h * 0.28, w * 0.48, h * 0.56, DARK, None),
                  poly([(w * 0.2, h * 0.2), (w * 0.04, h * 0.3), (w * 0.04, h * 0.86), (w * 0.2, h * 0.92)], "#A1887F")]
    else:
        parts += [rect(w * 0.26, h * 0.28, w * 0.48, h * 0.56, "#A1887F", LINE, 1.5),
                  ellipse(w * 0.68, h * 0.56, min(w, h) * 0.04, min(w, h) * 0.04, BRASS)]
    return parts


def _map_frame(w, h, st):
    parts = [rect(w * 0.1, h * 0.08, w * 0.8, h * 0.84, "#6B3E26", r=3), rect(w * 0.18, h * 0.18, w * 0.64, h * 0.64,
                                                                              "#EFE3C0")]
    parts.append(path(f"M{w*0.24} {h*0.6} q{w*0.15} {-h*0.3} {w*0.3} {-h*0.1} t{w*0.2} {-h*0.1}", None, "#8D6E63", 2))
    if st == "shut":
        parts.append(rect(w * 0.44, h * 0.82, w * 0.12, h * 0.1, DARK))  # the gap the red piece fills
    else:
        parts.append(rect(w * 0.44, h * 0.82, w * 0.12, h * 0.1, RED))
        if st == "open":
            parts.append(rect(w * 0.18, h * 0.18, w * 0.64, h * 0.64, DARK, None, opacity=0.75))
    return parts


def _sconce(w, h, st):
    parts = [rect(w * 0.42, h * 0.3, w * 0.16, h * 0.5, BRASS, r=3),
             path(f"M{w*0.3} {h*0.3} h{w*0.4} l{-w*0.06} {h*0.12} h{-w*0.28} Z",
                                                                       BRASS)]
    if st == "lit":
        parts += [ellipse(w * 0.5, h * 0.2, w * 0.22, h * 0.2, "#FFF59D", None, opacity=0.7), rect(w * 0.1, h * 0.72,
                                                                                                   w * 0.2, h * 0.2,
                                                                                                 "#6D4C41", r=2)]
    return parts


def _bookcase(w, h, st):
    parts = wood(w * 0.05, h * 0.02, w * 0.9, h * 0.96, DARK_WOOD, vertical=True)
    for row in range(2):
        top = h * (0.08 + row * 0.46)
        for k in range(6):
            if st == "empty" and row == 0 and k == 2:
                continue
            c = ("#5C6BC0", "#8E2430", "#2E7D32", "#F9A825", "#6D4C41", "#00838F")[(k + row * 2) % 6]
            parts.append(rect(w * (0.1 + k * 0.135), top, w * 0.11, h * 0.36, c, LINE, 1.2, r=1))
        parts.append(rect(w * 0.05, top + h * 0.36, w * 0.9, h * 0.04, WOOD))
    return parts


def _way_out(w, h, st):
    parts = [rect(w * 0.08, h * 0.02, w * 0.84, h * 0.98, "#3E2A1E")]
    if st == "open":
        parts += [rect(w * 0.14, h * 0.06, w * 0.72, h * 0.94, "#FFF1B8", None),
                  poly([(w * 0.14, h * 0.06), (w * 0.3, h * 0.1), (w * 0.3, h * 0.96), (w * 0.14, h)], "#6B4226")]
        return parts
    parts += wood(w * 0.14, h * 0.06, w * 0.72, h * 0.94, "#6B4226", vertical=True, planks=3)
    if st == "busy":
        parts.append(rect(w * 0.7, h * 0.06, w * 0.16, h * 0.94, "#FFF1B8", None))
    parts += [rect(w * 0.7, h * 0.48, w * 0.1, h * 0.12, BRASS, r=2), ellipse(w * 0.75, h * 0.53, w * 0.02, h * 0.02,
                                                                              DARK)]
    return parts


def _door_lock(w, h, st):
    """The way out's lock plate seen up close: its cover, then its keyhole and the key's turn."""
    parts = [rect(w * 0.25, h * 0.04, w * 0.5, h * 0.92, BRASS, r=8)] + _bolts(w * 0.25, h * 0.04, w * 0.5, h * 0.92, 3)
    if st == "shut":
        parts.append(rect(w * 0.32, h * 0.16, w * 0.36, h * 0.68, tint(BRASS, -0.2), LINE, 1.5, r=6))
        return parts
    parts += [ellipse(w * 0.5, h * 0.4, min(w, h) * 0.09, min(w, h) * 0.09, DARK),
              poly([(w * 0.48, h * 0.44), (w * 0.52, h * 0.44), (w * 0.55, h * 0.72), (w * 0.45, h * 0.72)], DARK)]
    if st in ("busy", "done"):
        turn = 0 if st == "busy" else 90
        parts.append(group([rect(-3, -h * 0.3, 6, h * 0.3, "#E0B84A"), ellipse(0, -h * 0.32, 8, 8, "#E0B84A")],
                           w * 0.5, h * 0.45, rotate=turn))
    return parts


def _stone(w, h, st):
    """A lump of rubble, filling its box so the piece is where it is drawn."""
    c = ("#8D8079", "#9E948C", "#7D716A")[int(st) % 3]
    pts = [(0.1, 0.3), (0.35, 0.04), (0.75, 0.08), (0.97, 0.4), (0.9, 0.85), (0.5, 0.97), (0.12, 0.86), (0.02, 0.55)]
    return [poly([(w * x, h * y) for x, y in pts], c), line(w * 0.3, h * 0.35, w * 0.55, h * 0.5, tint(c, -0.3), 1.5),
            line(w * 0.6, h * 0.25, w * 0.75, h * 0.55, tint(c, 0.3), 1.5)]


def _bin(w, h, st):
    return [ellipse(w * 0.5, h * 0.94, w * 0.46, h * 0.05, "#000000", None, opacity=0.25),
            poly([(w * 0.04, h * 0.1), (w * 0.96, h * 0.1), (w * 0.86, h * 0.96), (w * 0.14, h * 0.96)], "#607D8B"),
            ellipse(w * 0.5, h * 0.1, w * 0.46, h * 0.07, DARK)] + [
        line(w * (0.25 + k * 0.17), h * 0.22, w * (0.28 + k * 0.14), h * 0.88, tint("#607D8B", -0.25),
             2) for k in range(4)]


def _lever_lying(w, h, st):
    return [line(w * 0.1, h * 0.7, w * 0.8, h * 0.35, METAL, max(4, h * 0.08)), line(w * 0.1, h * 0.7, w * 0.8,
                                                                                     h * 0.35, LINE, 1),
            ellipse(w * 0.84, h * 0.32, min(w, h) * 0.14, min(w, h) * 0.14, RED), rect(w * 0.04, h * 0.64, w * 0.14,
                                                                                       h * 0.14, IRON, r=2)]


def _peg(w, h, st):
    r = min(w, h) * 0.3
    parts = [rect(2, 2, w - 4, h - 4, "#2A2220", LINE, 1.5, r=4), ellipse(w / 2, h / 2, r * 0.4, r * 0.4, METAL)]
    if st == "done":
        parts.append(ellipse(w / 2, h / 2, r, r, BRASS))
        parts.append(ellipse(w / 2, h / 2, r * 0.3, r * 0.3, DARK))
    return parts


def _shelf_top(w, h, st):
    """The high shelf seen up close: its board along the bottom, the wall above."""
    return [rect(0, h * 0.7, w, h * 0.1, WOOD), rect(0, h * 0.8, w, h * 0.04, "#000000", None, opacity=0.25),
            rect(w * 0.06, h * 0.8, w * 0.04, h * 0.2, DARK_WOOD), rect(w * 0.9, h * 0.8, w * 0.04, h * 0.2, DARK_WOOD)]


def _lamp(w, h, st):
    on = st == "free"
    return [ellipse(w / 2, h / 2, w * 0.46, h * 0.46, IRON, LINE, 2),
            ellipse(w / 2, h / 2, w * 0.32, h * 0.32, LAMP_ON if on else "#C62828", LINE, 1.5),
            ellipse(w * 0.42, h * 0.4, w * 0.1, h * 0.08, "#FFFFFF", None, opacity=0.6 if on else 0.3)]


THINGS = {
    "plaster": _plaster, "hatch": _hatch, "screw_box": _screw_box, "remote_slot": _remote_slot,
    "money_box": _money_box, "high_shelf": _high_shelf, "jars": _jars, "burner": _burner, "cork_board": _cork_board,
    "watch": _watch, "safe_a": _safe, "button_panel": _button_panel, "rope": _rope, "chest_b": _chest,
    "rubble": _rubble, "glass_case": _glass_case, "iron_case": _iron_case, "device": _device, "plate": _plate,
    "gear_box": _gear_box, "press_board": _press_board, "stove": _stove, "coin_machine": _coin_machine,
    "small_frame": _small_frame, "fitting": _fitting, "toolbox": _toolbox, "painted_panel": _painted_panel,
    "bars": _bars, "pipe_joint": _pipe_joint, "lever_slot": _lever_slot, "pump_stand": _pump_stand,
    "map_frame": _map_frame, "sconce": _sconce, "bookcase": _bookcase, "way_out": _way_out, "door_lock": _door_lock,
    "lamp": _lamp, "dial_drum": _dial_drum, "watch_body": _watch_body, "watch_face": _watch_face,
    "watch_hand": _watch_hand, "watch_button": lambda w, h, st: _round_button(w, h, st, "#F2D27A"),
    "panel_button": lambda w, h, st: _round_button(w, h, st, "#FFCA28"), "screw_hole": _screw_hole,
    "ladder_place": _ladder_place, "stone": _stone, "bin": _bin,
    "lever_lying": _lever_lying, "peg": _peg, "shelf_top": _shelf_top,
    "box_c": lambda w, h, st: _safe(w, h, st, "#9C2F2F", 3), "box_d": lambda w, h, st: _safe(w, h, st, "#2F4F8C", 4),
}


def thing_art(kind, state, w, h):
    pic = Picture(w, h)
    pic.add(THINGS[kind](w, h, state))
    return save(pic, f"level3/things/{kind}_{state}_{int(w)}x{int(h)}")


def thing(kind, state, w, h, x=0, y=0):
    """The look of a thing drawn over a w x h box at (x, y)."""
    return art_box(w, h, thing_art(kind, state, w, h), x, y)

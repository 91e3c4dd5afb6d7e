"""Level 2's controls, drawn as the parts a player touches: the lock's push
buttons (a sign or a number on a round cap, lit once pressed), the wheel
locks' drums, the dial lock's dials and arrow buttons.

Each function saves under assets/art/level2/controls/ and returns the look.
"""
import math

from art_kit import BRASS, LINE, METAL, PAPER, Picture, art_box, ellipse, group, line, poly, rect, save, text, tint
from level2_clue_art import sign

LIT = "#FFE36E"


def _look(name, w, h, parts, label=None, size=None, colour=None):
    look = art_box(w, h, save(Picture(w, h).add(parts), f"level2/controls/{name}"))
    if label is not None:
        look.update({"label": label, "labelSize": size or int(h * 0.4)})
        if colour:
            look["labelColour"] = colour
    return look


def push_button(name, w, h, mark=None, pressed=False, cap="#C62828"):
    """A round push button in its steel collar; pressed, it sits lower and its
    rim glows. `mark` is a panel sign drawn on its cap."""
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    face = tint(cap, 0.15) if pressed else cap
    parts = [ellipse(cx, cy + 2, r, r, "#000000", None, opacity=0.3),
             ellipse(cx, cy, r, r, METAL, LINE, 2)]
    if pressed:
        parts.append(ellipse(cx, cy, r * 0.92, r * 0.92, LIT, None))
    parts += [ellipse(cx, cy + (2 if pressed else 0), r * 0.72, r * 0.72, face, LINE, 2),
              ellipse(cx - r * 0.22, cy - r * 0.28, r * 0.3, r * 0.18, "#FFFFFF", None, opacity=0.35)]
    if mark:
        parts += sign(mark, cx, cy + (2 if pressed else 0), r * 0.4, "#FFFFFF")
    return _look(name, w, h, parts)


def number_button(name, w, h, number, pressed=False, cap="#37474F"):
    """A square key with its number engraved; pressed, it is lit."""
    parts = [rect(2, 4, w - 4, h - 5, "#000000", None, r=8, opacity=0.3),
             rect(2, 2, w - 4, h - 6, LIT if pressed else cap, LINE, 2, r=8),
             rect(8, 6, w - 16, (h - 10) * 0.3, "#FFFFFF", None, r=5, opacity=0.2)]
    colour = LINE if pressed else "#FFFFFF"
    return _look(name, w, h, parts, number, int(h * 0.45), colour)


def drum(name, w, h, face="#FBF7EC", rim=BRASS):
    """A lock's drum seen through its brass window: the shown face is the
    look's own label, drawn large on it."""
    parts = [rect(1, 1, w - 2, h - 2, rim, LINE, 2, r=8),
             rect(w * 0.12, h * 0.06, w * 0.76, h * 0.88, face, LINE, 1.5, r=5),
             rect(w * 0.12, h * 0.06, w * 0.76, h * 0.18, "#000000", None, opacity=0.15),
             rect(w * 0.12, h * 0.76, w * 0.76, h * 0.18, "#000000", None, opacity=0.15),
             poly([(2, h / 2 - 6), (8, h / 2), (2, h / 2 + 6)], LINE, None),
             poly([(w - 2, h / 2 - 6), (w - 8, h / 2), (w - 2, h / 2 + 6)], LINE, None)]
    return _look(name, w, h, parts)


def colour_drum(name, w, h, colour):
    """A colour lock's drum showing one colour."""
    parts = [rect(1, 1, w - 2, h - 2, BRASS, LINE, 2, r=8),
             rect(w * 0.12, h * 0.06, w * 0.76, h * 0.88, colour, LINE, 1.5, r=5),
             rect(w * 0.12, h * 0.06, w * 0.76, h * 0.18, "#000000", None, opacity=0.2),
             ellipse(w * 0.38, h * 0.36, w * 0.12, h * 0.07, "#FFFFFF", None, opacity=0.4)]
    return _look(name, w, h, parts)


def dial_face(name, d, position=None):
    """A dial lock's dial: ten numbered notches round a knob whose pointer
    stands on `position` (1..10), or nowhere (a dial still missing its button)."""
    r = d / 2 - 2
    parts = [ellipse(d / 2, d / 2 + 2, r, r, "#000000", None, opacity=0.3), ellipse(d / 2, d / 2, r, r, METAL, LINE, 2),
             ellipse(d / 2, d / 2, r * 0.5, r * 0.5, tint(METAL, -0.3), LINE, 2)]
    for k in range(10):
        a = 2 * math.pi * k / 10
        x, y = d / 2 + math.sin(a) * r * 0.76, d / 2 - math.cos(a) * r * 0.76
        parts.append(text(x, y + r * 0.1, str(k + 1), r * 0.26, LINE))
    if position:
        a = 2 * math.pi * (position - 1) / 10
        parts.append(line(d / 2, d / 2, d / 2 + math.sin(a) * r * 0.52, d / 2 - math.cos(a) * r * 0.52, "#B03020", 5))
    return _look(name, d, d, parts)


def arrow_button(name, w, h, pointing, colour="#FFD54F", lit=False):
    """A dial's turning button: an arrow cap pointing left (back) or right (on)."""
    s = min(w, h)
    pts = [(0.72, 0.22), (0.28, 0.5), (0.72, 0.78)] if pointing == "left" else [(0.28, 0.22), (0.72, 0.5),
                                                                                (0.28, 0.78)]
    parts = [rect(2, 4, w - 4, h - 5, "#000000", None, r=8, opacity=0.3),
             rect(2, 2, w - 4, h - 6, LIT if lit else colour, LINE, 2, r=8),
             poly([(x * w, y * h) for x, y in pts], LINE, None)]
    return _look(name, w, h, parts)


def plain_socket(name, w, h):
    """An empty socket where a button belongs."""
    parts = [rect(2, 2, w - 4, h - 4, "#2A2A2A", LINE, 2, r=8), rect(w * 0.3, h * 0.3, w * 0.4, h * 0.4, "#111111", None)]
    return _look(name, w, h, parts)


def paper_note(name, w, h):
    """A plain card behind a clue: nothing but paper."""
    return _look(name, w, h, [rect(1, 1, w - 2, h - 2, PAPER, LINE, 2, r=4)])


def latch(name, w, h, shut):
    """A holder's iron catch: shut, its bar lies across the staple, a padlock
    hanging from it (the holder waits); open, the bar swings up and away."""
    iron = "#5E6A70"
    parts = [rect(w * 0.06, h * 0.3, w * 0.2, h * 0.4, iron, LINE, 2, r=3),
             rect(w * 0.74, h * 0.3, w * 0.2, h * 0.4, iron, LINE, 2, r=3)]
    if shut:
        parts += [rect(w * 0.1, h * 0.4, w * 0.8, h * 0.2, tint(iron, 0.2), LINE, 2, r=4),
                  ellipse(w * 0.5, h * 0.52, h * 0.3, h * 0.3, None, LINE, 4),
                  rect(w * 0.5 - h * 0.28, h * 0.6, h * 0.56, h * 0.36, BRASS, LINE, 2, r=3)]
    else:
        parts += [poly([(w * 0.12, h * 0.42), (w * 0.2, h * 0.34), (w * 0.62, h * 0.02), (w * 0.56, h * 0.12)],
                       tint(iron, 0.2), LINE, 2)]
    return _look(name, w, h, parts)


def cell_art(name, size, token, drawing=None):
    """A board's hollow cell, with a token lying in it or empty; `drawing` (in a
    100 square) is an item laid there, drawn as itself instead of the board's token."""
    parts = [rect(1, 1, size - 2, size - 2, "#5A4A30", LINE, 1.5, r=4),
             ellipse(size / 2, size / 2, size * 0.36, size * 0.36, "#2A2018", tint("#5A4A30", 0.3), 2)]
    if drawing:
        parts.append(group(drawing, size * 0.1, size * 0.1, size * 0.8 / 100))
    elif token:
        parts += [ellipse(size / 2, size / 2, size * 0.32, size * 0.32, "#D9A53A", LINE, 1.5),
                  ellipse(size / 2, size / 2, size * 0.19, size * 0.19, None, "#8A6420", 1.5)]
    return save(Picture(size, size).add(parts), f"level2/controls/{name}_{int(size)}")

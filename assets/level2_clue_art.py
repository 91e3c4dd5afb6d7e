"""Level 2's clues, drawn to be read: each picture carries its marks large and
dark on a light ground (or light on a dark screen), drawn like the lock it
opens, and declares the answer it shows as the game checks it.

Each function saves assets/art/level2/clues/<name>.svg and returns the look
(an art box) that shows it.
"""
import math

from art_kit import BRASS, LINE, METAL, PAPER, WOOD, Picture, art_box, ellipse, group, line, path, poly, rect, \
    save, text, tint, wood

CLUE_INK = "#1E1A16"   # on paper and plates: far past 4.5 : 1
SCREEN = "#10261A"     # a dark display; its marks glow
GLOW = "#9CFFB8"

# The six symbols of hub 1's button panel, in the order they are pressed.
PANEL_SIGNS = ["circle", "triangle", "square", "star", "diamond", "cross"]
PANEL_SIGN_COLOUR = "#1A237E"


def _save(name, w, h, parts, answer):
    pic = Picture(w, h, answer)
    pic.add(parts)
    return art_box(w, h, save(pic, f"level2/clues/{name}"))


def sign(kind, cx, cy, r, fill=PANEL_SIGN_COLOUR, stroke=LINE):
    """One of the panel's signs, filled, centred on (cx, cy)."""
    if kind == "circle":
        return [ellipse(cx, cy, r, r, fill, stroke, 2)]
    if kind == "triangle":
        return [poly([(cx, cy - r), (cx + r * 0.95, cy + r * 0.8), (cx - r * 0.95, cy + r * 0.8)], fill, stroke, 2)]
    if kind == "square":
        return [rect(cx - r * 0.82, cy - r * 0.82, r * 1.64, r * 1.64, fill, stroke, 2)]
    if kind == "star":
        pts = [(cx + math.sin(k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45),
                cy - math.cos(k * math.pi / 5) * (r if k % 2 == 0 else r * 0.45)) for k in range(10)]
        return [poly(pts, fill, stroke, 2)]
    if kind == "diamond":
        return [poly([(cx, cy - r), (cx + r * 0.75, cy), (cx, cy + r), (cx - r * 0.75, cy)], fill, stroke, 2)]
    t = r * 0.32  # a cross
    return [poly([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t),
                  (cx + t, cy + t), (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t),
                  (cx - r, cy - t), (cx - t, cy - t)], fill, stroke, 2)]


def boat_bow(w, h, answer):
    """The bow of a rowing boat drawn up by the wall, its name plate painted
    with the number's first half; two faded places say more follows."""
    first = answer.replace(" ", "")
    hull = "#2E6E8E"
    parts = [path(f"M{w*0.02} {h*0.38} L{w*0.78} {h*0.38} Q{w*0.99} {h*0.4} {w*0.98} {h*0.2} "
                  f"Q{w*0.96} {h*0.75} {w*0.7} {h*0.92} L{w*0.12} {h*0.92} Q{w*0.04} {h*0.7} {w*0.02} {h*0.38} Z",
                  hull, LINE, 3),
             rect(w * 0.02, h * 0.34, w * 0.8, h * 0.06, tint(WOOD, 0.1), LINE, 2),
             path(f"M{w*0.06} {h*0.6} L{w*0.85} {h*0.6}", None, tint(hull, 0.3), 3),
             rect(w * 0.2, h * 0.45, w * 0.5, h * 0.36, PAPER, LINE, 3, r=8),
             text(w * 0.37, h * 0.74, first, h * 0.3, CLUE_INK),
             text(w * 0.6, h * 0.74, "\u00b7\u00b7", h * 0.3, tint(PAPER, -0.35))]
    return _save("boat_bow", w, h, parts, answer)


def boat_stern(w, h, answer):
    """The stern of the same boat with its rudder, the number's second half
    painted after two faded places."""
    second = answer.replace(" ", "")
    hull = "#2E6E8E"
    parts = [rect(w * 0.08, h * 0.2, w * 0.7, h * 0.66, hull, LINE, 3, r=10),
             rect(w * 0.08, h * 0.16, w * 0.7, h * 0.07, tint(WOOD, 0.1), LINE, 2),
             rect(w * 0.8, h * 0.3, w * 0.08, h * 0.62, WOOD, LINE, 2, r=4),
             rect(w * 0.78, h * 0.78, w * 0.16, h * 0.18, tint(WOOD, -0.2), LINE, 2, r=3),
             rect(w * 0.16, h * 0.32, w * 0.54, h * 0.42, PAPER, LINE, 3, r=8),
             text(w * 0.3, h * 0.64, "\u00b7\u00b7", h * 0.3, tint(PAPER, -0.35)),
             text(w * 0.52, h * 0.64, second, h * 0.3, CLUE_INK)]
    return _save("boat_stern", w, h, parts, answer)


def cross_cells():
    """The cross swap's 33 places: (k, col, row) in rows of 3, 3, 7, 7, 7, 3, 3."""
    rows = [(3, 5), (3, 5), (1, 7), (1, 7), (1, 7), (3, 5), (3, 5)]
    k = 0
    for row, (first, last) in enumerate(rows):
        for col in range(first, last + 1):
            k += 1
            yield k, col, row + 1


def cross_goal(w, h, goal, name="cross_goal", ground=PAPER):
    """A chalked board of the cross swap's places with its marks where they belong."""
    cell = min(w, h) / 7.6
    x0, y0 = (w - cell * 7) / 2, (h - cell * 7) / 2
    parts = [rect(2, 2, w - 4, h - 4, ground, LINE, 3, r=6)]
    for k, col, row in cross_cells():
        x, y = x0 + (col - 1) * cell, y0 + (row - 1) * cell
        marked = k in goal
        parts.append(rect(x + 1, y + 1, cell - 2, cell - 2, "#1565C0" if marked else "#FFFFFF", LINE, 1.5, r=3))
        if marked:
            d = cell * 0.26
            parts += [line(x + cell / 2 - d, y + cell / 2 - d, x + cell / 2 + d, y + cell / 2 + d, "#FFFFFF", 4),
                      line(x + cell / 2 + d, y + cell / 2 - d, x + cell / 2 - d, y + cell / 2 + d, "#FFFFFF", 4)]
    return _save(name, w, h, parts, " ".join(str(k) for k in sorted(goal)))


def loop_key(w, h, loop):
    """The token grid's loop drawn small on a card: each of its cells with the
    number of its place in the trace, joined by a line that closes back on 1."""
    cell = min(w, h) / 5.4
    x0, y0 = (w - cell * 5) / 2, (h - cell * 5) / 2

    def centre(k):
        return x0 + ((k - 1) % 5 + 0.5) * cell, y0 + ((k - 1) // 5 + 0.5) * cell

    parts = [rect(1, 1, w - 2, h - 2, PAPER, LINE, 2, r=5)]
    for k in range(1, 26):
        x, y = x0 + (k - 1) % 5 * cell, y0 + (k - 1) // 5 * cell
        parts.append(rect(x + 1, y + 1, cell - 2, cell - 2, "#FFFFFF", tint(PAPER, -0.4), 1))
    pts = [centre(k) for k in loop] + [centre(loop[0])]
    parts.append(path("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts), None, "#D84315", 3))
    for n, k in enumerate(loop, start=1):
        x, y = centre(k)
        parts += [ellipse(x, y, cell * 0.47, cell * 0.47, "#FFCC80", LINE, 1.5),
                  text(x, y + cell * 0.22, str(n), cell * 0.62, CLUE_INK)]
    answer = " ".join(str(k) for k in loop + [loop[0]])
    return _save("loop_key", w, h, parts, answer)


def plus_goal(w, h, goal):
    """Behind the broken plaster: the line push's plus carved in the stone, its
    top, left and bottom arms filled with tokens, the rest left hollow."""
    places = [(1, 3), (1, 4), (2, 3), (2, 4)] + [(3, c) for c in range(1, 7)] + [(4, c) for c in range(1, 7)] + \
             [(5, 3), (5, 4), (6, 3), (6, 4)]
    cell = min(w, h) / 6.6
    x0, y0 = (w - cell * 6) / 2, (h - cell * 6) / 2
    stone = "#D8D2C4"
    parts = [rect(2, 2, w - 4, h - 4, stone, LINE, 3, r=4)]
    for k, (row, col) in enumerate(places, start=1):
        x, y = x0 + (col - 1) * cell, y0 + (row - 1) * cell
        parts.append(rect(x + 2, y + 2, cell - 4, cell - 4, tint(stone, -0.25), LINE, 1.5, r=3))
        if k in goal:
            parts.append(ellipse(x + cell / 2, y + cell / 2, cell * 0.36, cell * 0.36, "#5D4037", LINE, 2))
    return _save("plus_goal", w, h, parts, " ".join(str(k) for k in goal))


def lit_letters(w, h, letters, answer):
    """The letter lock's reader window, lit by the calculator's code: the three
    letters glowing on its dark screen."""
    parts = [rect(1, 1, w - 2, h - 2, METAL, LINE, 2, r=8),
             rect(w * 0.06, h * 0.14, w * 0.88, h * 0.72, SCREEN, LINE, 2, r=5)]
    for k, letter in enumerate(letters):
        parts.append(text(w * (0.22 + 0.28 * k), h * 0.72, letter, h * 0.55, GLOW))
    return _save("letter_reader_lit", w, h, parts, answer)


def dark_reader(w, h):
    """The same window before the code: dark, waiting."""
    parts = [rect(1, 1, w - 2, h - 2, METAL, LINE, 2, r=8),
             rect(w * 0.06, h * 0.14, w * 0.88, h * 0.72, "#0A0F0C", LINE, 2, r=5),
             ellipse(w * 0.88, h * 0.5, h * 0.08, h * 0.08, "#5A1010", LINE, 1)]
    return art_box(w, h, save(Picture(w, h).add(parts), "level2/clues/letter_reader_dark"))


def digit_plate(name, w, h, digits, answer, colour=BRASS, places=None):
    """A screwed plate with digits stamped in it, each under the place (x
    centre, 0..1) it belongs to."""
    n = len(digits)
    places = places or [(k + 0.5) / n for k in range(n)]
    parts = [rect(1, 1, w - 2, h - 2, colour, LINE, 2, r=5),
             rect(4, 4, w - 8, h * 0.2, "#FFFFFF", None, r=3, opacity=0.25)]
    for x in (8, w - 8):
        parts.append(ellipse(x, h / 2, 3, 3, tint(colour, -0.4), LINE, 1))
    for d, p in zip(digits, places):
        parts.append(text(w * p, h * 0.78, d, h * 0.72, CLUE_INK))
    return _save(name, w, h, parts, answer)


def radio_tune(w, h, beats, answer):
    """The radio's dial window as the tape plays: the tune's beats on three
    lines, read left to right; each beat is the button it stands for."""
    parts = [rect(1, 1, w - 2, h - 2, "#F3E5AB", LINE, 2, r=6)]
    top, gap = h * 0.25, h * 0.25
    for k in range(3):
        parts.append(line(w * 0.12, top + k * gap, w * 0.97, top + k * gap, tint("#F3E5AB", -0.4), 1.5))
        parts.append(text(w * 0.06, top + k * gap + h * 0.08, str(k + 1), h * 0.22, CLUE_INK))
    n = len(beats)
    for i, b in enumerate(beats):
        x = w * (0.2 + 0.74 * i / max(1, n - 1))
        y = top + (b - 1) * gap
        parts += [ellipse(x, y, h * 0.1, h * 0.08, CLUE_INK), line(x + h * 0.09, y, x + h * 0.09, y - h * 0.2,
                                                                   CLUE_INK, 2)]
    return _save("radio_tune", w, h, parts, answer)


def socket_signs(w, h, answer):
    """Plugged in, the socket's strip lights its six signs in the order the
    panel's buttons are pressed, left to right, an arrow under them."""
    parts = [rect(1, 1, w - 2, h - 2, "#FFF8D8", LINE, 2, r=6)]
    n = len(PANEL_SIGNS)
    for k, kind in enumerate(PANEL_SIGNS):
        cx = w * (k + 0.5) / n
        parts += sign(kind, cx, h * 0.42, min(h * 0.26, w / n * 0.36))
    parts += [line(w * 0.08, h * 0.84, w * 0.9, h * 0.84, CLUE_INK, 3),
              poly([(w * 0.93, h * 0.84), (w * 0.88, h * 0.76), (w * 0.88, h * 0.92)], CLUE_INK, None)]
    return _save("socket_signs", w, h, parts, answer)


def switch_lamps(w, h, colours, answer, places):
    """A row of four lamps above the switches, each glass in its own colour: the
    colour lock's wheels, first to last."""
    parts = []
    for colour, p in zip(colours, places):
        cx = w * p
        parts += [rect(cx - h * 0.12, h * 0.72, h * 0.24, h * 0.24, METAL, LINE, 2),
                  ellipse(cx, h * 0.42, h * 0.34, h * 0.34, colour, LINE, 3),
                  ellipse(cx - h * 0.1, h * 0.32, h * 0.1, h * 0.07, "#FFFFFF", None, opacity=0.5)]
    return _save("switch_lamps", w, h, parts, answer)


def dial_marks(w, h, back, on, answer):
    """A brass plate by the first dial: its pointer turned back to one number,
    then on to the other, with the panel's own arrows."""
    parts = [rect(1, 1, w - 2, h - 2, BRASS, LINE, 2, r=6)]
    for k, (arrow, number) in enumerate((("\u25c4", back), ("\u25ba", on))):
        y = h * (0.3 + 0.42 * k)
        parts += [text(w * 0.26, y + h * 0.12, arrow, h * 0.3, CLUE_INK),
                  text(w * 0.66, y + h * 0.14, number, h * 0.36, CLUE_INK)]
    return _save("dial_marks", w, h, parts, answer)

"""Level 3's clues drawn to be read: each one shows its answer in the way its
lock is worked (a row of dials in the lock's own colour, a watch's buttons, a
panel's buttons, the map's points), large and dark on a light ground, and
declares that answer on its picture for the clue table test.
"""
import math

from art_kit import LINE, Picture, ellipse, line, path, poly, rect, save, text, tint

INK = "#1E1A18"
# Each dial lock's colour, shared by the lock and its clue so the two pair up.
LOCK_COLOURS = {"A": "#3F6E58", "B": "#8A5A2B", "C": "#9C2F2F", "D": "#2F4F8C"}
DIGIT = 30  # the clue's digits: about 22 units from foot to top
ROUTE_DIGIT = 24  # the route's numbers, two digits to a place: about 17 units high


def _dial_row(digits, colour, x, y, w, h):
    """A row of dials like the lock's, each showing its digit; None is a dial the clue leaves blank."""
    parts = []
    step = w / len(digits)
    r = min(step * 0.42, h * 0.46)
    for k, d in enumerate(digits):
        cx, cy = x + step * (k + 0.5), y + h / 2
        parts += [ellipse(cx, cy + 2, r, r, "#000000", None, opacity=0.2), ellipse(cx, cy, r, r, colour, LINE, 2),
                  ellipse(cx, cy, r * 0.78, r * 0.78, "#FFFBEF", LINE, 1.5)]
        if d is None:
            parts.append(line(cx - r * 0.35, cy, cx + r * 0.35, cy, "#9E9E9E", 3))
        else:
            parts.append(text(cx, cy + DIGIT * 0.36, str(d), DIGIT, INK))
    return parts


def _answer(digits):
    return " ".join(str(d) for d in digits if d is not None)


def dial_clue(name, lock, digits, w, h, ground="#E9E2D0", scratched=True):
    """Dials of lock `lock` scratched or pressed into a surface of colour `ground`."""
    pic = Picture(w, h, _answer(digits))
    pic.add(rect(1, 1, w - 2, h - 2, ground, tint(ground, -0.4), 2, r=6))
    if scratched:
        for k in range(6):
            pic.add(line(w * (0.05 + k * 0.17), h * 0.08, w * (0.1 + k * 0.17), h * 0.16, tint(ground, -0.3), 1.5))
    pic.add(_dial_row(digits, LOCK_COLOURS[lock], w * 0.06, h * 0.14, w * 0.88, h * 0.72))
    return save(pic, f"level3/clues/{name}")


def _arrow_between(x0, y0, x1, y1, colour, width=4):
    a = math.atan2(y1 - y0, x1 - x0)
    hx, hy = x1 - math.cos(a) * 8, y1 - math.sin(a) * 8
    head = [(x1, y1), (hx - math.sin(a) * 6, hy + math.cos(a) * 6), (hx + math.sin(a) * 6, hy - math.cos(a) * 6)]
    return [line(x0, y0, hx, hy, colour, width), poly(head, colour, None)]


def order_clue(name, numbers, w, h, ground, button_colour, round_buttons=True):
    """An order of buttons: each button drawn with its number, an arrow on to the next."""
    pic = Picture(w, h, _answer(numbers))
    pic.add(rect(1, 1, w - 2, h - 2, ground, tint(ground, -0.4), 2, r=6))
    step = (w - 16) / len(numbers)
    r = min(step * 0.32, h * 0.34)
    centres = [(8 + step * (k + 0.5), h / 2) for k in range(len(numbers))]
    for (x0, y0), (x1, y1) in zip(centres, centres[1:]):
        pic.add(_arrow_between(x0 + r + 2, y0, x1 - r - 2, y1, INK, 3))
    for (cx, cy), n in zip(centres, numbers):
        if round_buttons:
            pic.add(ellipse(cx, cy, r, r, button_colour, LINE, 2))
        else:
            pic.add(rect(cx - r, cy - r, 2 * r, 2 * r, button_colour, LINE, 2, r=4))
        pic.add(text(cx, cy + DIGIT * 0.36, str(n), DIGIT, INK))
    return save(pic, f"level3/clues/{name}")


def route_clue(name, route, points, w, h):
    """The map's route scratched behind the flap: the twelve points as dots in
    their ring, the route's lines between them, and the route's numbers in order."""
    pic = Picture(w, h, _answer(route))
    ground = "#D8D0C0"
    pic.add(rect(1, 1, w - 2, h - 2, ground, tint(ground, -0.45), 2, r=6))
    ring_w, ring_h = w * 0.42, h * 0.86
    sx, sy = ring_w / 590, ring_h / 320
    at = {k: (8 + x * sx, h * 0.07 + y * sy) for k, (x, y) in points.items()}
    for a, b in zip(route, route[1:]):
        pic.add(line(*at[a], *at[b], "#8A3B1E", 3))
    for k, (x, y) in at.items():
        pic.add(ellipse(x, y, 6 if k in route else 4, 6 if k in route else 4, INK if k in route else "#9E948C", None))
    left = 8 + ring_w + 10
    step = (w - left - 8) / 4
    for i, n in enumerate(route):
        col, row = i % 4, i // 4
        cx, cy = left + step * (col + 0.5), h * (0.34 + row * 0.4)
        size = ROUTE_DIGIT
        pic.add(rect(cx - step * 0.46, cy - size * 0.72, step * 0.92, size * 1.2, "#F4EEDC", LINE, 2, r=size * 0.5))
        pic.add(text(cx, cy + size * 0.26, str(n), size, INK))
    return save(pic, f"level3/clues/{name}")

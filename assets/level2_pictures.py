"""Level 2's rooms, pages and the spots' small looks, drawn with the art kit.

The six scenes are six places of one boatyard: the parlour (hub 1), the
workshop (2), the loft over it (3), the boathouse (4), the jetty (5) and the
gate hall (6). Each room's furniture stands where its hub's spots are: the
upper row of spots on a shelf or the wall, the lower row on a bench, a
counter or the floor. A spot's picture is the thing itself, in the state
its frame shows.
"""
import math

from art_kit import (BRASS, DARK_WOOD, GLASS, LINE, METAL, PAPER, WOOD, Picture, art_box, crate, dial, door,
                     drawer, ellipse, floor, group, light, line, padlock, paper, path, plant, poly, rect, save,
                     shadow, shelf, text, tint, wall, wood)

W, H = 800, 480
SPOT_W, SPOT_H = 110, 100
COLUMNS = (230, 352, 474, 596)
ROWS = (130, 250)
WATER = "#3F7FA6"
ROPE = "#C9A66B"
STONE = "#9E9A90"
HULL = "#2E6E8E"


# -- The rooms ---------------------------------------------------------------

def _window(pic, x, y, w, h, sky="#9FD0E8", bars=True):
    parts = [rect(x - 6, y - 6, w + 12, h + 12, tint(WOOD, -0.2)), rect(x, y, w, h, sky, LINE, 3)]
    if bars:
        parts += [line(x + w / 2, y, x + w / 2, y + h, LINE, 3), line(x, y + h / 2, x + w, y + h / 2, LINE, 3)]
    return parts + light(pic, x + w / 2, y + h / 2, max(w, h), "#FFFFFF", 0.3)


def _bench(x, y, w, h, colour=WOOD, legs=True):
    """A bench or counter whose top lies at y; the spots of the lower row stand on it."""
    parts = shadow(x + w / 2, y + h + 40, w * 0.52, 8, 0.2)
    if legs:
        parts += [rect(x + 10, y + h, 14, 60, tint(colour, -0.25)), rect(x + w - 24, y + h, 14, 60,
                                                                         tint(colour, -0.25))]
    return parts + wood(x, y, w, h, colour)


def _parlour(pic):
    parts = wall(W, H, "#E9D7B8", 365, "#A8744A", "stripes")
    parts += _window(pic, 40, 70, 80, 110)
    # a picture rail and a framed print between the rows' gaps
    parts += [rect(0, 112, W, 6, tint(WOOD, -0.1), None)]
    parts += shelf(215, 228, 510, 10, DARK_WOOD)
    parts += _bench(210, 348, 520, 16, DARK_WOOD)
    parts += [rect(214, 364, 512, 40, tint(DARK_WOOD, 0.1), LINE, 2)] + [
        rect(230 + k * 125, 372, 100, 26, tint(DARK_WOOD, 0.25), LINE, 1.5, r=2) for k in range(4)]
    parts += plant(760, 430, 70)
    return parts


def _workshop(pic):
    parts = wall(W, H, "#B9C9C0", 365, "#8C8C84", "bricks")
    # a pegboard behind the upper row, a workbench under the lower
    parts += [rect(212, 118, 516, 120, "#C8A878", LINE, 2)]
    parts += [ellipse(222 + (k % 26) * 20, 126 + (k // 26) * 20, 1.6, 1.6, tint("#C8A878", -0.45), None)
              for k in range(26 * 6)]
    parts += _bench(205, 348, 530, 18, "#9C6B3E")
    parts += [rect(0, 365, W, 115, "#8C8C84", None, opacity=0.2)]
    parts += [path("M60 60 L60 120", None, LINE, 2), ellipse(60, 128, 22, 10, "#F2E8A0", LINE, 2)]
    parts += light(pic, 60, 140, 140, "#FFF6C8", 0.5)
    return parts


def _loft(pic):
    parts = [rect(0, 0, W, H, "#8A6440", None)]
    parts += wood(0, 0, W, 365, "#A27A50", vertical=True, planks=12)
    parts += floor(0, 365, W, 115, "#7A5634")
    # the roof's beams slope over the room
    parts += [poly([(0, 0), (W, 0), (W, 40), (400, 10), (0, 40)], "#5A3C22")]
    parts += [rect(390, 10, 20, 355, "#6B4A2C", LINE, 2)]
    parts += shelf(215, 232, 510, 10, "#6B4A2C")
    parts += _bench(210, 350, 520, 14, "#6B4A2C", legs=False)
    parts += _window(pic, 690, 50, 70, 60, "#BFE3F0")
    parts += [rect(0, 360, W, 6, "#3A2616", None)]
    return parts


def _boathouse(pic):
    parts = [rect(0, 0, W, H, "#4A3A2C", None)]
    parts += wood(0, 0, W, 330, "#5E4A38", vertical=True, planks=14)
    # the water the boats lie on, and the walkway of planks in front of it
    parts += [rect(0, 330, W, 150, WATER, None)]
    parts += [path(f"M{x} {y} q15 -6 30 0 t30 0", None, tint(WATER, 0.3), 2) for x in range(0, W, 90)
              for y in (350, 390, 440)]
    parts += wood(200, 350, 540, 14, "#8C6A48", planks=0)
    parts += [rect(215 + k * 130, 364, 16, 116, "#5E4A38", LINE, 2) for k in range(4)]
    parts += shelf(215, 232, 510, 10, "#3A2A1C")
    parts += [path("M40 40 Q80 120 40 200", None, ROPE, 6), ellipse(40, 210, 18, 18, None, ROPE, 6)]
    parts += light(pic, 400, 0, 360, "#FFE8B0", 0.3)
    return parts


def _jetty(pic):
    parts = [rect(0, 0, W, 250, "#A8D8F0", None), light(pic, 680, 60, 160, "#FFFBE0", 0.9)[0]]
    parts += [ellipse(680, 60, 28, 28, "#FFF3B0", None)]
    parts += [path("M0 250 L120 200 L260 240 L420 190 L600 235 L800 205 L800 250 Z", "#7FA08A", None)]
    parts += [rect(0, 250, W, 230, WATER, None)]
    parts += [path(f"M{x} {y} q15 -6 30 0 t30 0", None, tint(WATER, 0.35), 2) for x in range(0, W, 80)
              for y in (270, 300, 440, 465)]
    # the jetty's deck and its posts; the boat lies along it
    parts += wood(190, 236, 560, 14, "#9C7A52", planks=0)
    parts += wood(190, 350, 560, 60, "#9C7A52", planks=4)
    parts += [rect(200 + k * 135, 250, 16, 100, "#6B5034", LINE, 2) for k in range(5)]
    parts += [rect(180, 330, 20, 100, "#6B5034", LINE, 2), rect(750, 330, 20, 100, "#6B5034", LINE, 2)]
    return parts


def _gate_hall(pic):
    parts = wall(W, H, "#B8B0A4", 365, "#6E6A64", "bricks")
    parts += [rect(0, 365, W, 115, None, None)]
    for k in range(0, W, 60):
        parts.append(line(k, 365, k - 40, 480, tint("#6E6A64", -0.3), 1.5))
    parts += shelf(340, 232, 385, 10, DARK_WOOD)
    parts += _bench(335, 350, 395, 14, DARK_WOOD)
    parts += [rect(60, 30, 14, 60, "#3A3A3A", LINE, 2), ellipse(67, 100, 16, 14, "#FFD166", LINE, 2)]
    parts += light(pic, 67, 100, 130, "#FFE8A0", 0.6)
    return parts


ROOMS = {1: _parlour, 2: _workshop, 3: _loft, 4: _boathouse, 5: _jetty, 6: _gate_hall}


def room_art(n):
    pic = Picture(W, H)
    pic.add(ROOMS[n](pic))
    pic.add(rect(0, 0, W, H, None, "#2A2018", 6))
    return save(pic, f"level2/rooms/room{n}")


def page_art(kind):
    """The level's start page (the boatyard at dusk, its gate shut and locked on
    the left, a boat moored by its shed on the right) and its end page (the gate
    open on the morning harbour); the middle stays free for the title and the
    buttons."""
    pic = Picture(W, H)
    start = kind == "start"
    pic.add(rect(0, 0, W, H, "#2C3E5A" if start else "#F4D9A0", None))
    pic.add(rect(0, 300, W, 180, "#25506E" if start else WATER, None))
    pic.add([path(f"M{x} {y} q15 -6 30 0 t30 0", None, tint(WATER, 0.3), 2) for x in range(250, 520, 90)
             for y in (330, 380, 440)])
    if start:
        pic.add(ellipse(690, 70, 26, 26, "#F2F0DC", None), light(pic, 690, 70, 110, "#FFFFFF", 0.35))
    else:
        pic.add(light(pic, 130, 290, 260, "#FFF4C0", 0.8))
    # the gate in its stone wall, on the left
    pic.add(rect(20, 120, 210, 300, "#6E6A64", LINE, 3))
    for yy in range(150, 420, 30):
        pic.add(line(20, yy, 230, yy, tint("#6E6A64", -0.25), 1.5))
    pic.add(door(55, 180, 140, 240, DARK_WOOD, open_=not start))
    if start:
        pic.add(padlock(125, 300, 40))
    else:
        pic.add(rect(61, 186, 128, 234, "#FFF1B8", None, opacity=0.9))
    # the boat shed on its posts and the boat moored by it, on the right
    pic.add(poly([(570, 200), (675, 140), (780, 200)], "#5E4A38", LINE, 3))
    pic.add(wood(585, 200, 180, 110, "#7A5A40", vertical=True, planks=6))
    pic.add([rect(595 + k * 56, 310, 12, 90, "#5E4A38", LINE, 2) for k in range(4)])
    pic.add(path("M560 352 L790 352 Q780 400 740 404 L600 404 Q570 400 560 352 Z", HULL, LINE, 2.5))
    pic.add(rect(610, 318, 90, 34, PAPER, LINE, 2, r=4))
    return save(pic, f"level2/pages/{kind}")


# -- The spots' small looks --------------------------------------------------

def _lock_box(w, h, colour, state, face=None):
    """A strongbox with a lock on its front; open, its door hangs aside; bare,
    its front plate without the lock's face (a close-up draws that itself)."""
    open_ = state == "open"
    if state == "bare":
        face = []
    parts = shadow(w / 2, h - 4, w * 0.45, 5)
    parts.append(rect(w * 0.08, h * 0.12, w * 0.84, h * 0.8, colour, LINE, 2, r=6))
    if open_:
        parts += [rect(w * 0.16, h * 0.2, w * 0.68, h * 0.64, "#241A12", LINE, 2, r=3),
                  poly([(w * 0.84, h * 0.2), (w * 0.98, h * 0.12), (w * 0.98, h * 0.9), (w * 0.84, h * 0.84)],
                       tint(colour, -0.2))]
    else:
        parts.append(rect(w * 0.22, h * 0.3, w * 0.56, h * 0.36, tint(colour, -0.35), LINE, 2, r=4))
        parts += face or []
    return parts


def _wheels(w, h, colours):
    n = len(colours)
    dw = w * 0.5 / n
    return [rect(w * 0.25 + k * dw + 1, h * 0.36, dw - 2, h * 0.24, c, LINE, 1) for k, c in enumerate(colours)]


def _radio(w, h, state):
    parts = shadow(w / 2, h - 3, w * 0.45, 5)
    parts += [rect(w * 0.06, h * 0.22, w * 0.88, h * 0.7, "#8D5A34", LINE, 2, r=10),
              rect(w * 0.12, h * 0.3, w * 0.42, h * 0.52, "#E8D8B0", LINE, 2, r=6)]
    parts += [line(w * 0.16, h * (0.38 + k * 0.1), w * 0.5, h * (0.38 + k * 0.1), "#8D5A34", 1.5) for k in range(4)]
    parts += dial(w * 0.74, h * 0.46, h * 0.13) + dial(w * 0.74, h * 0.72, h * 0.1)
    parts.append(path(f"M{w*0.3} {h*0.22} L{w*0.2} {h*0.04}", None, METAL, 3))
    return parts


def _colour_lock(w, h, state):
    colours = ["#E53935", "#1E88E5", "#FDD835", "#8E24AA"]  # wheels left as found, not the answer
    return _lock_box(w, h, "#5C6B73", state, _wheels(w, h, colours))


def _letter_lock(w, h, state):
    return _lock_box(w, h, "#6D4C41", state, _wheels(w, h, ["#FFF8E1"] * 3) +
                     [rect(w * 0.3, h * 0.7, w * 0.4, h * 0.12, "#0A0F0C", LINE, 1, r=2)])


def _number_lock(w, h, state):
    return _lock_box(w, h, "#37474F", state, _wheels(w, h, ["#E3F2FD"] * 4))


def _scale_lock(w, h, state):
    return _lock_box(w, h, "#2E6E5E", state, _wheels(w, h, ["#F1F8E9"] * 3))


def _button_panel(w, h, state):
    parts = [rect(w * 0.12, h * 0.02, w * 0.76, h * 0.5, "#455A64", LINE, 2, r=5)]
    for k in range(6):
        parts.append(ellipse(w * (0.3 + (k % 3) * 0.2), h * (0.16 + (k // 3) * 0.2), 6, 6, "#C62828", LINE, 1))
    return parts


def _socket(w, h, state):
    """A wall socket: a screwed face plate, two pin holes in a round well."""
    s = min(w, h)
    parts = [rect(w / 2 - s * 0.36, h / 2 - s * 0.36, s * 0.72, s * 0.72, "#ECE6D6", LINE, 2, r=s * 0.08),
             ellipse(w / 2, h / 2, s * 0.24, s * 0.24, tint("#ECE6D6", -0.12), LINE, 2),
             ellipse(w / 2 - s * 0.09, h / 2, s * 0.03, s * 0.06, "#222222", None),
             ellipse(w / 2 + s * 0.09, h / 2, s * 0.03, s * 0.06, "#222222", None)]
    for dy in (-0.3, 0.3):
        parts.append(ellipse(w / 2, h / 2 + s * dy, s * 0.025, s * 0.025, METAL, LINE, 1))
    return parts


def _rope_box(w, h, state):
    parts = crate(w * 0.1, h * 0.45, w * 0.8, h * 0.5, "#8A6A48")
    if state != "open":
        parts += [path(f"M{w*0.5} 0 L{w*0.5} {h*0.45}", None, ROPE, 5),
                  rect(w * 0.3, h * 0.3, w * 0.4, h * 0.22, "#8A6A48", LINE, 2, r=3)]
    else:
        parts += [path(f"M{w*0.5} 0 L{w*0.5} {h*0.16}", None, ROPE, 5)]
    return parts


def _token_box(w, h, state):
    return crate(w * 0.12, h * 0.35, w * 0.76, h * 0.58, "#B07A48")


def _box_slot(w, h, state):
    return [rect(w * 0.05, h * 0.15, w * 0.9, h * 0.5, "#6F8A96", LINE, 2, r=4),
            rect(w * 0.15, h * 0.25, w * 0.7, h * 0.28, "#1E2A30", LINE, 2, r=2)]


def _hammer_crate(w, h, state):
    if state == "open":
        return shadow(w / 2, h - 4, w * 0.45, 5) + [
            poly([(w * 0.1, h * 0.95), (w * 0.3, h * 0.55), (w * 0.45, h * 0.95)], WOOD),
            poly([(w * 0.5, h * 0.95), (w * 0.7, h * 0.6), (w * 0.9, h * 0.95)], tint(WOOD, -0.15)),
            rect(w * 0.3, h * 0.8, w * 0.4, h * 0.12, tint(WOOD, 0.1), LINE, 2)]
    return crate(w * 0.1, h * 0.3, w * 0.8, h * 0.65, "#A0693C") + [
        line(w * 0.1, h * 0.3, w * 0.9, h * 0.95, tint(WOOD, -0.35), 3),
        line(w * 0.9, h * 0.3, w * 0.1, h * 0.95, tint(WOOD, -0.35), 3)]


def _scale_slots(w, h, state):
    parts = [rect(w * 0.04, h * 0.2, w * 0.92, h * 0.7, "#C8B890", LINE, 2, r=4)]
    parts += [rect(w * (0.08 + k * 0.22), h * 0.3, w * 0.18, h * 0.5, "#5A4A30", LINE, 1.5) for k in range(4)]
    return parts


def _wheel_works(w, h, state):
    parts = [rect(w * 0.06, h * 0.1, w * 0.88, h * 0.56, "#7A7F84", LINE, 2, r=6)]
    for k in range(4):
        cx = w * (0.2 + k * 0.2)
        parts += [ellipse(cx, h * 0.36, w * 0.08, w * 0.08, None, tint(METAL, -0.4), 2),
                  ellipse(cx, h * 0.36, 2.5, 2.5, LINE, None)]
    return parts


def _line_push(w, h, state):
    parts = [rect(w * 0.1, h * 0.05, w * 0.8, h * 0.9, "#7A5230", LINE, 2, r=6)]
    cells = [(0, 2), (0, 3), (1, 2), (1, 3)] + [(2, c) for c in range(6)] + [(3, c) for c in range(6)] + \
            [(4, 2), (4, 3), (5, 2), (5, 3)]
    for r_, c in cells:
        parts.append(rect(w * 0.2 + c * w * 0.1, h * 0.12 + r_ * h * 0.13, w * 0.09, h * 0.11, "#E8D8B0", LINE, 1))
    if state == "open":
        parts.append(rect(w * 0.3, h * 0.4, w * 0.4, h * 0.2, "#241A12", LINE, 2))
    return parts


def _token_grid(w, h, state):
    return [rect(w * 0.04, h * 0.02, w * 0.92, h * 0.96, "#5A4A30", LINE, 2, r=6)]


def _sequence_lock(w, h, state):
    face = [ellipse(w * (0.32 + k * 0.18), h * 0.48, 6, 6, "#ECEFF1", LINE, 1) for k in range(3)]
    return _lock_box(w, h, "#455A64", state, face)


def _pipe_rack(w, h, state):
    parts = [rect(w * 0.05, h * 0.15, w * 0.9, h * 0.08, DARK_WOOD, LINE, 2),
             rect(w * 0.05, h * 0.8, w * 0.9, h * 0.08, DARK_WOOD, LINE, 2)]
    parts += [rect(w * (0.12 + k * 0.16), h * 0.23, w * 0.08, h * 0.57, METAL, LINE, 1.5, r=3) for k in range(5)]
    parts += [path(f"M{w*0.1} {h*0.4} L{w*0.9} {h*0.6}", None, ROPE, 4)]
    return parts


def _chalk_board(w, h, state):
    return [rect(w * 0.1, h * 0.05, w * 0.8, h * 0.8, "#2F3E36", DARK_WOOD, 4, r=3)] + [
        rect(w * (0.38 + (k % 3) * 0.08), h * (0.2 + (k // 3) * 0.1), w * 0.07, h * 0.08, None, "#E8E8E0", 1)
        for k in range(15)]


def _tool_rack(w, h, state):
    parts = wood(w * 0.04, h * 0.1, w * 0.92, h * 0.3, DARK_WOOD, planks=0)
    parts += [ellipse(w * (0.1 + k * 0.115), h * 0.3, 2.5, 2.5, METAL, LINE, 1) for k in range(8)]
    return parts


def _wheel_shelf(w, h, state):
    return shelf(w * 0.05, h * 0.86, w * 0.9, h * 0.06, DARK_WOOD)


def _log_pile(w, h, state):
    parts = shadow(w / 2, h - 3, w * 0.45, 5)
    for k, (x, y) in enumerate(((0.3, 0.75), (0.7, 0.75), (0.5, 0.5))):
        if state == "open" and k == 2:
            continue
        parts += [ellipse(w * x, h * y, w * 0.18, h * 0.2, "#8A5A3C", LINE, 2),
                  ellipse(w * x, h * y, w * 0.11, h * 0.12, "#D9B27C", LINE, 1.5)]
    return parts


def _boat_stern(w, h, state):
    return [rect(w * 0.08, h * 0.25, w * 0.72, h * 0.6, HULL, LINE, 2, r=8),
            rect(w * 0.18, h * 0.38, w * 0.5, h * 0.3, PAPER, LINE, 1.5, r=4),
            rect(w * 0.82, h * 0.35, w * 0.08, h * 0.6, WOOD, LINE, 2)]


def _pipe_socket(w, h, state):
    parts = [rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, "#8C8C84", LINE, 2, r=4),
             ellipse(w * 0.5, h * 0.5, w * 0.16, w * 0.16, "#222222", METAL, 5)]
    if state == "open":
        parts.append(rect(w * 0.44, 0, w * 0.12, h * 0.5, METAL, LINE, 2))
    return parts


def _lighter_shelf(w, h, state):
    return shelf(w * 0.05, h * 0.6, w * 0.9, h * 0.07, DARK_WOOD) + [
        rect(w * 0.4, h * 0.36, w * 0.16, h * 0.24, "#C62828", LINE, 1.5, r=3)]


def _cracked_wall(w, h, state):
    parts = [rect(w * 0.05, h * 0.05, w * 0.9, h * 0.9, "#D8CFC0", LINE, 2, r=3)]
    if state == "open":
        parts.append(poly([(w * 0.25, h * 0.2), (w * 0.75, h * 0.22), (w * 0.8, h * 0.78), (w * 0.2, h * 0.8)],
                          "#6E6A64"))
    parts.append(path(f"M{w*0.3} {h*0.1} L{w*0.45} {h*0.4} L{w*0.38} {h*0.55} L{w*0.6} {h*0.9}", None, LINE, 2))
    return parts


def _cross_board(w, h, state):
    return [rect(w * 0.06, h * 0.04, w * 0.88, h * 0.92, "#7A5230", LINE, 2, r=6)]


def _fire_pit(w, h, state):
    parts = [ellipse(w / 2, h * 0.75, w * 0.42, h * 0.2, STONE, LINE, 2),
             ellipse(w / 2, h * 0.72, w * 0.3, h * 0.12, "#2A2018", None)]
    if state == "open":
        parts += [ellipse(w / 2, h * 0.7, w * 0.2, h * 0.07, "#6E6A64", None)]
    return parts


def _parcel(w, h, state):
    parts = shadow(w / 2, h - 3, w * 0.45, 5) + [rect(w * 0.12, h * 0.3, w * 0.76, h * 0.62, "#C9A26B", LINE, 2)]
    if state != "open":
        parts += [line(w * 0.5, h * 0.3, w * 0.5, h * 0.92, ROPE, 4), line(w * 0.12, h * 0.6, w * 0.88, h * 0.6,
                                                                           ROPE, 4)]
    else:
        parts += [poly([(w * 0.12, h * 0.3), (w * 0.3, h * 0.1), (w * 0.5, h * 0.3)], "#C9A26B")]
    return parts


def _boat_bow(w, h, state):
    return [path(f"M{w*0.02} {h*0.3} L{w*0.7} {h*0.3} Q{w*0.98} {h*0.32} {w*0.96} {h*0.12} "
                 f"Q{w*0.95} {h*0.7} {w*0.66} {h*0.9} L{w*0.12} {h*0.9} Z", HULL, LINE, 2),
            rect(w * 0.2, h * 0.42, w * 0.42, h * 0.26, PAPER, LINE, 1.5, r=4)]


def _motor(w, h, state):
    parts = shadow(w / 2, h - 3, w * 0.45, 5) + [rect(w * 0.1, h * 0.35, w * 0.6, h * 0.55, "#546E7A", LINE, 2,
                                                      r=6),
                                                 ellipse(w * 0.8, h * 0.62, w * 0.12, w * 0.12, METAL, LINE, 2)]
    parts.append(rect(w * 0.2, h * 0.45, w * 0.3, h * 0.16, "#263238" if state != "open" else "#FFB300", LINE, 1.5))
    return parts


def _exit_door(w, h, state):
    return door(w * 0.1, h * 0.04, w * 0.8, h * 0.96, DARK_WOOD, open_=(state == "open"))


def _nook(w, h, state):
    return [rect(w * 0.15, h * 0.1, w * 0.7, h * 0.75, "#4A4038", STONE, 6, r=30)]


def _tape_drawer(w, h, state):
    return [rect(w * 0.05, h * 0.3, w * 0.9, h * 0.65, DARK_WOOD, LINE, 2)] + drawer(w * 0.15, h * 0.42, w * 0.7,
                                                                                     h * 0.3, WOOD)


def _cabinet(w, h, state):
    parts = shadow(w / 2, h - 3, w * 0.45, 5) + [rect(w * 0.1, h * 0.05, w * 0.8, h * 0.9, "#6F8A96", LINE, 2, r=4)]
    if state == "open":  # its doors swung out, its dark inside with a shelf
        return parts + [rect(w * 0.14, h * 0.09, w * 0.72, h * 0.82, "#241A12", LINE, 2),
                        rect(w * 0.14, h * 0.62, w * 0.72, h * 0.04, DARK_WOOD, None),
                        poly([(w * 0.1, h * 0.05), (0, h * 0.12), (0, h * 0.88), (w * 0.1, h * 0.95)], "#5E7884"),
                        poly([(w * 0.9, h * 0.05), (w, h * 0.12), (w, h * 0.88), (w * 0.9, h * 0.95)], "#5E7884")]
    return parts + [line(w * 0.5, h * 0.05, w * 0.5, h * 0.95, LINE, 2),
                    ellipse(w * 0.56, h * 0.5, 4, 6, "#222222", BRASS, 2)]


def _switches(w, h, state):
    colours = ["#43A047", "#FB8C00", "#8E24AA", "#FDD835"]
    parts = [rect(w * 0.05, h * 0.2, w * 0.9, h * 0.6, "#ECE6D6", LINE, 2, r=6)]
    for k, c in enumerate(colours):
        x = w * (0.17 + k * 0.22)
        parts += [ellipse(x, h * 0.34, 6, 6, c, LINE, 1.5), rect(x - 5, h * 0.48, 10, h * 0.22, "#424242", LINE, 1,
                                                                 r=2)]
    return parts


def _dial_lock(w, h, state):
    face = [ellipse(w * (0.3 + k * 0.13), h * 0.48, 6, 6, METAL, LINE, 1) for k in range(4)]
    return _lock_box(w, h, "#4E5B3C", state, face)


def _token_chest(w, h, state):
    return crate(w * 0.1, h * 0.38, w * 0.8, h * 0.55, "#7A5230", lid_open=(state == "open"))


SPOTS = {
    "radio": _radio, "colour_lock": _colour_lock, "letter_lock": _letter_lock, "number_lock": _number_lock,
    "scale_lock": _scale_lock, "button_panel": _button_panel, "socket": _socket, "rope_box": _rope_box,
    "token_box": _token_box, "box_slot": _box_slot, "hammer_crate": _hammer_crate, "scale_slots": _scale_slots,
    "wheel_works": _wheel_works, "line_push": _line_push, "token_grid": _token_grid,
    "sequence_lock": _sequence_lock, "pipe_rack": _pipe_rack, "chalk_board": _chalk_board, "tool_rack": _tool_rack,
    "wheel_shelf": _wheel_shelf, "log_pile": _log_pile, "boat_stern": _boat_stern, "pipe_socket": _pipe_socket,
    "lighter_shelf": _lighter_shelf, "cracked_wall": _cracked_wall, "cross_board": _cross_board,
    "fire_pit": _fire_pit, "parcel": _parcel, "boat_bow": _boat_bow, "motor": _motor, "exit_door": _exit_door,
    "nook": _nook, "tape_drawer": _tape_drawer, "cabinet": _cabinet, "switches": _switches,
    "dial_lock": _dial_lock, "token_chest": _token_chest,
}


def spot_art(kind, state="shut", w=SPOT_W, h=SPOT_H):
    pic = Picture(w, h)
    pic.add(SPOTS[kind](w, h, state))
    suffix = ("" if state == "shut" else "_" + state) + ("" if (w, h) == (SPOT_W, SPOT_H) else f"_{w}x{h}")
    return save(pic, f"level2/spots/{kind}{suffix}")


def spot_look(kind, state="shut"):
    return art_box(SPOT_W, SPOT_H, spot_art(kind, state))


# Each spot clip of the six hubs, by its symbol: what it is drawn as.
SPOT_KINDS = {
    "L2Hub1Spot1": "token_box", "L2Hub1Spot2": "radio", "L2ColorLockView": "colour_lock",
    "L2ButtonOrderView": "button_panel", "L2ObjSocketView": "socket", "L2BladeRoundView": "rope_box",
    "L2BoxSlotView": "box_slot", "L2HammerBatteryView": "hammer_crate", "L2Hub2Spot3": "scale_slots",
    "L2WheelMechanismView": "wheel_works", "L2LinePushView": "line_push", "L2TokenGridView": "token_grid",
    "L2LetterLockView": "letter_lock", "L2SequenceLockView": "sequence_lock", "L2Hub3Spot3": "pipe_rack",
    "L2SwapClueMarker": "chalk_board", "L2ToolRackView": "tool_rack",
    "L2Wheel4View": "wheel_shelf", "L2AxeWoodView": "log_pile", "L2Hub4Spot3": "boat_stern",
    "L2PipeSocketView": "pipe_socket", "L2Hub4Spot5": "lighter_shelf", "L2HammerRevealView": "cracked_wall",
    "L2ScissorsLockView": "number_lock",
    "L2CrossSwapView": "cross_board", "L2ScaleLockView": "scale_lock", "L2WoodKeyView": "fire_pit",
    "L2ChargerView": "parcel", "L2BoatClueMarkerA": "boat_bow", "L2BatteryView": "motor",
    "L2Hub6Spot1": "exit_door", "L2Hub6Spot2": "nook", "L2Hub6Spot3": "tape_drawer", "L2Hub6Spot4": "cabinet",
    "L2Hub6Spot5": "switches", "L2DialLockView": "dial_lock", "L2Round9BoxView": "token_chest",
}


def dress_spots(symbols):
    """Draws the spot clips among `symbols`: frame 1 the thing in the scene,
    frame 3 (a view's done look) the same thing opened or used. The box, the
    spot's hit area, stays as it is."""
    for name, symbol in symbols.items():
        kind = SPOT_KINDS.get(name)
        if not kind:
            continue
        look = symbol.get("look") or {}
        symbol["look"] = {**spot_look(kind), **{k: look[k] for k in ("x", "y") if k in look}}
        done = symbol.get("frameLooks", {}).get("3")
        if done is not None:
            symbol["frameLooks"]["3"] = {"shape": "rect", "art": spot_art(kind, "open"), "fill": None, "label": ""}
        # A spot's picture says what it is: the words that stood on its placeholder go.
        symbol["children"] = [c for c in symbol.get("children", [])
                              if not (c.get("text") and c.get("frames", {}).get("first", 1) == 1 and
                                      c.get("frames", {}).get("last", 1) == 1 and c.get("y", 0) < 20)]
    return symbols

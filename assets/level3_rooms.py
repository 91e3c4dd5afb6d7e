"""Level 3's six rooms and its start and end pages, drawn whole at 800 x 480:
each room its own walls, floor and light, and under each spot the furniture
that holds it (a shelf, a table, a hook), so that the spots sit in a room.

`room_art(n, supports)` draws room n; `supports` lists (kind, x, y, w, h) of
the spots' boxes in stage units with what holds them.
"""
from art_kit import (DARK_WOOD, LINE, WOOD, Picture, door, ellipse, light, line, padlock, poly, rect, save, tint,
                     wall, wood)

ROOMS = {
    1: dict(wall="#B8BCC0", floor="#7E746A", pattern="bricks", window=True, lamp="#FFF3D0"),   # the hall
    2: dict(wall="#BFD8C8", floor="#8C6A48", pattern="tiles", window=False, lamp="#F0FFF0"),   # the workroom
    3: dict(wall="#D9C09A", floor="#8A6038", pattern="planks", window=False, lamp="#FFE8B0"),  # the storeroom
    4: dict(wall="#6E5A50", floor="#3E3430", pattern="bricks", window=False, lamp="#FFB070"),  # the boiler room
    5: dict(wall="#8C9CA8", floor="#4E5A62", pattern="stripes", window=False, lamp="#E0F0FF"),  # the pipe cellar
    6: dict(wall="#C8B8D8", floor="#7A5038", pattern="stripes", window=True, lamp="#FFF0D8"),  # the study
}
FLOOR_AT = 340


def _back_wall(r):
    w, h = 800, 480
    if r["pattern"] == "tiles":
        parts = wall(w, h, r["wall"], FLOOR_AT, r["floor"], None)
        for y in range(0, FLOOR_AT - 10, 30):
            parts.append(line(0, y, w, y, tint(r["wall"], -0.12), 1))
        for x in range(0, w, 30):
            parts.append(line(x, 0, x, FLOOR_AT - 10, tint(r["wall"], -0.12), 1))
        return parts
    if r["pattern"] == "planks":
        parts = wall(w, h, r["wall"], FLOOR_AT, r["floor"], None)
        for x in range(0, w, 46):
            parts.append(line(x, 0, x, FLOOR_AT - 10, tint(r["wall"], -0.25), 2))
        return parts
    return wall(w, h, r["wall"], FLOOR_AT, r["floor"], r["pattern"])


def _support(kind, x, y, w, h):
    """What holds a spot in its room: drawn around the spot's box, never over it."""
    if kind == "shelf":
        return [rect(x - 10, y + h, w + 20, 10, WOOD), rect(x - 10, y + h + 10, w + 20, 4, "#000000", None,
                                                            opacity=0.25),
                poly([(x, y + h + 10), (x + 14, y + h + 10), (x, y + h + 30)], DARK_WOOD),
                poly([(x + w, y + h + 10), (x + w - 14, y + h + 10), (x + w, y + h + 30)], DARK_WOOD)]
    if kind == "table":
        top = y + h
        return ([rect(x - 14, top, w + 28, 12, WOOD)] + wood(x - 14, top, w + 28, 12, WOOD) +
                [rect(x - 6, top + 12, 10, FLOOR_AT + 30 - top - 12, DARK_WOOD),
                 rect(x + w - 4, top + 12, 10, FLOOR_AT + 30 - top - 12, DARK_WOOD)])
    if kind == "floor":
        return [ellipse(x + w / 2, y + h - 2, w * 0.55, 8, "#000000", None, opacity=0.25)]
    if kind == "hook":
        return [rect(x + w / 2 - 20, 0, 40, 8, tint(LINE, 0.2))]
    return []  # hung on the wall: the thing draws its own edge


def _rug(cx, cy, rx, ry, colour, border):
    return [ellipse(cx, cy, rx, ry, colour, LINE, 2), ellipse(cx, cy, rx * 0.82, ry * 0.7, None, border, 3)]


def _decor(n):
    """What makes each room its own besides its spots, kept clear of them and of the arrows."""
    if n == 1:  # a runner on the hall's flags
        return _rug(470, 440, 190, 26, "#7A3B3B", "#D9B36A")
    if n == 2:  # a lamp over the workbench
        return [line(575, 0, 575, 40, LINE, 2), poly([(557, 60), (593, 60), (583, 40), (567, 40)], "#2E7D5B"),
                ellipse(575, 62, 8, 4, "#FFF59D", None)]
    if n == 3:  # a sack slumped in the corner
        return [poly([(156, 340), (160, 300), (176, 292), (196, 296), (208, 340)], "#B08A5A"),
                line(172, 300, 190, 300, LINE, 2)]
    if n == 4:  # the boiler's pressure gauge
        return [ellipse(672, 196, 20, 20, "#E8E0C8", LINE, 3), line(672, 196, 684, 186, "#B03020", 2.5),
                rect(668, 216, 8, 24, "#7A5040")]
    if n == 5:  # a drain in the cellar floor
        return [rect(440, 426, 90, 30, "#2E3438", LINE, 2, r=4)] + [
            line(450 + k * 14, 430, 450 + k * 14, 452, "#607D8B", 3) for k in range(6)]
    return _rug(470, 444, 200, 24, "#5E4B8B", "#E8C862")  # the study's rug


def _plaque(x, y, w, h):
    """A light enamel sign, so the words over it read on any wall."""
    return [rect(x + 2, y + 3, w, h, "#000000", None, r=6, opacity=0.25), rect(x, y, w, h, "#F4EEDC", LINE, 2, r=6),
            ellipse(x + 8, y + h / 2, 2.5, 2.5, "#8A8070", None), ellipse(x + w - 8, y + h / 2, 2.5, 2.5, "#8A8070",
                                                                          None)]


def room_art(n, supports):
    r = ROOMS[n]
    pic = Picture(800, 480)
    pic.add(_back_wall(r))
    if r["window"]:
        pic.add(rect(240 if n == 6 else 660, 150 if n == 6 else 40, 60, 80, "#9FD0E8", LINE, 4),
                line(270 if n == 6 else 690, 150 if n == 6 else 40, 270 if n == 6 else 690, 230 if n == 6 else 120,
                     LINE, 3))
    if n == 4:  # the boiler's glow and its pipes
        pic.add(rect(0, 30, 800, 14, "#7A5040"), rect(0, 300, 800, 10, "#7A5040"))
    if n == 5:
        for y in (40, 300):
            pic.add(rect(0, y, 800, 18, "#607D8B"), line(0, y + 4, 800, y + 4, "#90A4AE", 2))
    pic.add(_decor(n))
    for kind, x, y, w, h in supports:
        pic.add(_support(kind, x, y, w, h))
    pic.add(light(pic, 460, 0, 360, r["lamp"], 0.4))
    pic.add(_plaque(334, 12, 212, 42), _plaque(684, 12, 108, 42))  # under the scene's name and the clock
    pic.add(rect(0, 0, 800, 480, None, tint(r["wall"], -0.6), 6))
    return save(pic, f"level3/rooms/room{n}")


def _boiler_pipes():
    """The right of the pages: a pipe down the wall with its valve wheel and gauge."""
    pipe, joint = "#7A8A94", "#5E6C74"
    return [rect(640, 0, 26, 390, pipe), rect(666, 200, 134, 22, pipe),
            rect(634, 60, 38, 14, joint), rect(634, 300, 38, 14, joint), rect(634, 194, 38, 34, joint),
            ellipse(700, 150, 36, 36, None, "#9C2F2F", 8), line(664, 150, 736, 150, "#9C2F2F", 5),
            line(700, 114, 700, 186, "#9C2F2F", 5), ellipse(700, 150, 8, 8, joint),
            rect(696, 150, 8, 50, joint, None), ellipse(720, 290, 24, 24, "#E8E0C8", LINE, 3),
            line(720, 290, 734, 278, "#B03020", 2.5), rect(690, 222, 8, 68, pipe, None)]


def page_art(kind):
    """The level's start page (an iron door under a lamp, locked) and its end page (the door open on
    daylight): the door stands at the left and the boiler's pipes at the right, so that the middle
    stays free for the title and the buttons."""
    pic = Picture(800, 480)
    pic.add(wall(800, 480, "#D8D2C4", 400, "#6A5440", "bricks"))
    pic.add(_boiler_pipes())
    if kind == "end":
        pic.add(light(pic, 130, 250, 240, "#FFF4C0", 0.8), door(60, 130, 140, 270, "#4A5058", open_=True),
                rect(66, 136, 128, 264, "#FFF1B8", None, opacity=0.9),
                poly([(66, 400), (194, 400), (260, 480), (20, 480)], "#FFF1B8", None, opacity=0.5))
    else:
        pic.add(light(pic, 130, 120, 200, "#FFD9A0", 0.5), door(60, 130, 140, 270, "#4A5058"),
                padlock(130, 262, 40))
    return save(pic, f"level3/pages/{kind}")

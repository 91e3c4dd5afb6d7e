#!/usr/bin/env python3
"""Writes level 3's item close-up panel: the panel's card with its dismiss
button, and the contents of its frames (assets/level3_item_panel.json); the
map's content, L3TwelvePointSequence, is drawn with the flap that holds its
route (assets/level3_twelve_points.json).

The panel stands at the stage's origin and never moves: frame 1 is the closed
panel and draws nothing; every other frame shown covers the scenes (but not the
bar on the left, so items can be selected while it is open). A content stands
at CONTENT_X, CONTENT_Y and may use CONTENT_W x CONTENT_H units: the examined
item lies large on a cloth, drawn in each state its frames show, the part to
touch lit where its control's box is, and a line below says what to do or what
is happening. A product is the drawing the bar shows for it (level3_items).

Run from anywhere: python3 assets/make_level3_item_panel_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level3_items as items  # noqa: E402
from art_kit import (LINE, PAPER, WOOD, Picture, art_box, box, button_art, child, deed_arrow,  # noqa: E402
                     dialog_panel_art, ellipse, group, light, line, note, path, poly, rect, save, tint, wood)
from art_kit import plays_open_labels, write_content  # noqa: E402
from item_list import panel_frame  # noqa: E402

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 150, 20, 646, 400  # over the right arrow too
CONTENT_X, CONTENT_Y, CONTENT_W, CONTENT_H = 170, 80, 590, 320
DISMISS = (668, 28, 118, 44)
FRAMES = 11
FINGER = 44  # the shorter side of anything to tap, at least
CARD = "#334455"

# Where a content's picture lies in the content, and its line of words below.
PICTURE = (20, 8, 550, 256)
NOTE_Y = 274

# The examined item: (content symbol, what the player examines); its panel
# frame is the item list's (assets/items/level3.json).
SHOWN = {6: ("L3MatchboxPanel", "Matchbox"), 12: ("L3LiqPanel", "Liquid bottle"), 17: ("L3WaterPanel", "Water bowl"),
         22: ("L3BookPanel", "Book"), 38: ("L3TwelvePointSequence", "Map"), 39: ("L3IronPanel", "Iron"),
         11: ("L3TorchPanel", "Torch")}



class Content:
    """One content's frames: its pictures drawn in a canvas of cw x ch units,
    fitted into PICTURE; its controls and product placed in canvas units."""

    def __init__(self, stem, frames, labels, cw, ch):
        self.stem, self.frames, self.labels = stem, frames, labels
        px, py, pw, ph = PICTURE
        self.s = min(pw / cw, ph / ch)
        self.ox, self.oy = px + (pw - cw * self.s) / 2, py + (ph - ch * self.s) / 2
        self.kids = [child("bg", 0, 0, 1, frames, look=art_box(CONTENT_W, CONTENT_H, cloth()))]
        self.controls = []

    def place(self, x, y, w, h):
        """A box of the canvas in the content's units, rounded; a box to tap is big enough for a finger."""
        box = (round(self.ox + x * self.s), round(self.oy + y * self.s), round(w * self.s), round(h * self.s))
        assert min(box[2:]) >= FINGER, f"{self.stem}: {box} is too small to tap"
        return box

    def picture(self, state, first, last, parts, words):
        """The item as frames first..last show it, and what the line below says then."""
        pw, ph = PICTURE[2], PICTURE[3]
        pic = Picture(pw, ph).add(group(flat(parts), self.ox - PICTURE[0], self.oy - PICTURE[1], self.s))
        art = save(pic, f"level3/panel/{self.stem}_{state}")
        self.kids.append(child("", PICTURE[0], PICTURE[1], first, last, look=art_box(pw, ph, art)))
        self.kids.append(note(words, 20, NOTE_Y, first, last, width=550, size=18))

    def control(self, name, frame, canvas_box, deed):
        """The part to touch, lit, with an arrow for the deed where the part alone does not show it."""
        x, y, w, h = self.place(*canvas_box)
        pic = Picture(w, h)
        pic.add(ellipse(w / 2, h / 2, w * 0.5, h * 0.5, pic.gradient_id("#FFFFFF", "#FFFFFF", 0.6, 0), None))
        if deed:
            pic.add(deed_arrow(deed, w / 2, h / 2, min(w, h) / 50))
        art = save(pic, f"level3/panel/{self.stem}_{name}")
        self.controls.append(child(name, x, y, frame, frame, look=art_box(w, h, art)))

    def product(self, n, canvas_box):
        x, y, w, h = self.place(*canvas_box)
        art = items.item_art(n, w, h, f"panel{w}x{h}_")
        self.controls.append(child("pt1", x, y, self.frames, self.frames, look=art_box(w, h, art)))

    def symbol(self):
        return {"totalFrames": self.frames, "autoplay": False, "labels": self.labels,
                "children": self.kids + self.controls}


def cloth():
    """The cloth each item is laid out on, over the table's wood: light, so the line of words reads on it."""
    linen = "#EFE6D2"
    pic = Picture(CONTENT_W, CONTENT_H)
    pic.add(wood(0, 0, CONTENT_W, CONTENT_H, WOOD, planks=3, r=6),
            rect(12, 6, CONTENT_W - 24, CONTENT_H - 12, linen, LINE, 2, r=4),
            light(pic, CONTENT_W / 2, CONTENT_H * 0.4, CONTENT_W * 0.5, "#FFFFFF", 0.6))
    for k in range(1, 6):
        pic.add(line(12, 6 + k * 52, CONTENT_W - 12, 6 + k * 52, tint(linen, -0.06), 1.5))
    return save(pic, f"level3/panel/cloth_{CONTENT_W}x{CONTENT_H}")


# -- The six contents. Canvas units; an item's own drawing is placed with at().

def flat(parts):
    """SVG parts from lists of parts nested any deep."""
    out = []
    for p in parts:
        out += flat(p) if isinstance(p, (list, tuple)) else [p]
    return out


def at(parts, x, y, s=1.0, rotate=0, about=(0, 0)):
    """An item drawing placed with its point `about` at x, y, scaled by s and turned about that point."""
    return group([group(flat(parts), -about[0], -about[1])], x, y, s, rotate)


def matchbox():
    c = Content("matchbox", 28, plays_open_labels(end=28), 210, 100)
    c.picture("shut", 1, 1, items.matchbox(), "Slide the tray out of the box.")
    for state, (first, last, out) in {"out1": (2, 10, 0.25), "out2": (11, 19, 0.5), "out3": (20, 27, 0.75)}.items():
        c.picture(state, first, last, items.matchbox(out), "Sliding the tray out...")
    c.picture("open", 28, 28, items.matchbox(0.85, sticks=5), "Take a match.")
    c.control("mc", 1, (92, 28, 42, 60), "right")
    c.product(7, (92, 74, 118, 40))
    return c


def liquid():
    def jar(level):  # where the product, the jar of gel, lies
        return [at(items.gel_jar(level, glob=False), 130, 20)]

    cap = group(items.bottle_cap(12, 88))
    standing = at(items.liquid_bottle(cap=False), 40, 0, 1.2)
    # Tipped over the jar, mouth down: the bottle's mouth is at (50, 20) of its drawing.
    pouring = [at(items.held(items.liquid_bottle(cap=False, full=0)), 176, 48, 1.1, rotate=120, about=(50, 20)),
               path("M176 48 Q180 60 180 92", None, items.GEL, 5)]
    c = Content("liq", 5, plays_open_labels(end=5), 240, 120)
    c.picture("shut", 1, 1, [at(items.liquid_bottle(), 40, 0, 1.2)] + jar(0), "Unscrew the bottle's cap.")
    c.picture("capped_off", 2, 2, [standing, cap] + jar(0), "Pouring out the gel...")
    c.picture("pouring1", 3, 3, [cap] + jar(0.3) + pouring, "Pouring out the gel...")
    c.picture("pouring2", 4, 4, [cap] + jar(0.7) + pouring, "Pouring out the gel...")
    c.picture("poured", 5, 5, [at(items.liquid_bottle(cap=False, full=0), 40, 0, 1.2), cap], "Take the gel.")
    c.control("mc", 1, (84, 8, 32, 26), "turn")
    c.product(13, (130, 20, 100, 100))
    return c


def water():
    c = Content("water", 13, plays_open_labels(end=13), 240, 120)
    bowl = at(items.water_bowl(), 50, 10, 1.1)
    surface = (108, 62)  # the middle of the water in the bowl
    tip = (130, 50)  # the brush's bristles' end
    c.picture("bowl", 1, 1, [bowl], "Select the brush, then dip it in the water.")
    c.picture("dip1", 2, 6, [bowl, at(items.held(items.brush()), surface[0], surface[1] - 6, 0.7, rotate=40,
                                      about=tip)], "Soaking the brush...")
    ripples = [ellipse(*surface, 10 + k * 9, 2.5 + k * 2.2, None, "#FFFFFF", 1.5) for k in range(2)]
    c.picture("dip2", 7, 12, [bowl] + ripples + [at(items.held(items.brush(wet=True)), *surface, 0.7, rotate=40,
                                                    about=tip)], "Soaking the brush...")
    c.picture("done", 13, 13, [bowl], "Take the brush.")
    c.control("mc", 1, (66, 48, 84, 30), "down")
    c.product(19, (150, 70, 90, 50))
    return c


def _spread(lines_left, lines_right, turning=False):
    """The book lying open: two pages with lines of print; a page may stand half turned."""
    cover = "#2E7D32"
    parts = [rect(8, 14, 224, 98, tint(cover, -0.2), r=5),
             path("M18 20 Q70 10 120 22 V106 Q70 96 18 104 Z", PAPER),
             path("M120 22 Q170 10 222 20 V104 Q170 96 120 106 Z", PAPER), line(120, 22, 120, 106, LINE, 1.5)]
    for k, w in enumerate(lines_left):
        parts.append(line(30, 32 + k * 9, 30 + w, 30 + k * 9, "#7A6A55", 1.5))
    for k, w in enumerate(lines_right):
        parts.append(line(132, 32 + k * 9, 132 + w, 32 + k * 9, "#7A6A55", 1.5))
    if turning:
        parts.append(path("M120 22 Q150 2 176 8 Q168 50 176 92 Q150 88 120 106 Z", tint(PAPER, -0.08)))
    return parts


def _pressed_flower(lifted=False, print_only=False):
    """The flower lying flat on the right page; lifted, a faint print of it stays."""
    stain = [group([ellipse(0, 0, 22, 14, "#F8BBD0", None, opacity=0.6)], 172, 60)]
    if print_only:
        return stain
    flower = at(items.flower() if not lifted else items.held(items.flower()), 140 if not lifted else 150,
                16 if not lifted else -6, 0.7)
    return (stain if lifted else []) + [flower]


def book():
    left, right = [80, 70, 84, 60, 76, 70, 50], [84, 76, 80, 64, 82, 40]
    c = Content("book", 24, {"shut": 1, "opening": 2, "s1": 7, "s2": 8, "s3": 13, "s4": 14, "s5": 19, "s6": 20, "end": 24}, 240, 120)
    c.picture("shut", 1, 1, [at(items.book(), 62, 0, 1.15)], "Open the book.")
    opening = [rect(120, 14, 90, 98, tint("#2E7D32", -0.2), r=5),
               path("M120 22 Q170 10 202 20 V104 Q170 96 120 106 Z", PAPER),
               poly([(120, 14), (60, 2), (60, 92), (120, 112)], "#2E7D32")]
    c.picture("opening", 2, 6, opening, "Opening the book...")
    c.picture("page1", 7, 7, _spread(left, right), "Turn the page.")
    c.picture("turn1", 8, 12, _spread(left, [], turning=True), "Turning the page...")
    # Something lies further on: the pages bulge and a petal shows at the edge.
    bulge = [path("M220 40 q10 6 0 14", None, "#EC407A", 3)]
    c.picture("page2", 13, 13, _spread(right, left) + bulge, "Turn the next page.")
    c.picture("turn2", 14, 18, _spread(right, [], turning=True) + bulge, "Turning the page...")
    c.picture("flower", 19, 19, _spread([], [40, 30]) + _pressed_flower(), "Lift the pressed flower out.")
    c.picture("lifting", 20, 23, _spread([], [40, 30]) + _pressed_flower(lifted=True), "Lifting it out...")
    c.picture("lifted", 24, 24, _spread([], [40, 30]) + _pressed_flower(print_only=True), "Take the flower.")
    c.control("mc", 1, (82, 14, 70, 84), "left")
    c.control("mc1", 7, (180, 62, 46, 46), "left")
    c.control("mc2", 13, (180, 62, 46, 46), "left")
    c.control("mc3", 19, (144, 16, 62, 66), None)
    c.product(23, (30, 20, 70, 76))
    return c


def iron():
    c = Content("iron", 7, {"shut": 1, "s1": 2, "heating": 3, "s2": 6, "end": 7}, 140, 150)
    hot_bar = [at(items.steel_bar(hot=True), 28, 18, 0.6)]

    def drawn(**state):
        return [at(items.box_iron(**state), 0, 50)]  # room above for the open lid

    c.picture("shut", 1, 1, drawn(), "Lift the iron's lid.")
    c.picture("open", 2, 2, drawn(lid_open=True), "Select the hot steel bar, then put it in.")
    for frame, glow in ((3, 0.3), (4, 0.6), (5, 0.9)):
        c.picture(f"heating{frame}", frame, frame, drawn(lid_open=True, glow=glow, inside=hot_bar), "Heating up...")
    c.picture("hot", 6, 6, drawn(lid_open=True, glow=1.0, inside=hot_bar), "Close the lid on it.")
    c.picture("done", 7, 7, [], "Take the heated iron.")
    c.control("mc", 1, (20, 58, 92, 44), "up")
    c.control("mc1", 2, (20, 82, 90, 28), None)
    c.control("mc2", 6, (14, 24, 56, 60), "down")
    c.product(40, (0, 50, 140, 100))
    return c


def torch():
    c = Content("torch", 3, {"shut": 1, "s1": 2, "end": 3}, 180, 100)
    c.picture("shut", 1, 1, [at(items.torch(), 20, 0)], "Unscrew the torch's end cap.")
    c.picture("open", 2, 2, [at(items.torch(cap=False), 20, 0), items.torch_cap(4, 64)], "Tip the torch over to let the battery out.")
    # Tipped with its open end down: the tail (26, 50 of its drawing) low on the left.
    tipped = items.held(items.torch(cap=False))
    c.picture("tipped", 3, 3, [ellipse(96, 80, 60, 5, "#000000", None, opacity=0.2),
                               at(tipped, 70, 62, rotate=-22, about=(26, 50)), items.torch_cap(150, 64)],
              "Take the battery.")
    c.control("mc", 1, (26, 30, 30, 40), "turn")
    c.control("mc1", 2, (60, 26, 80, 46), "swing")
    c.product(29, (0, 46, 80, 44))
    return c


def contents():
    s = {}
    for stem, made in (("L3MatchboxPanel", matchbox), ("L3LiqPanel", liquid), ("L3WaterPanel", water),
                       ("L3BookPanel", book), ("L3IronPanel", iron), ("L3TorchPanel", torch)):
        s[stem] = made().symbol()
    return s



def panel():
    card = dialog_panel_art(f"level3/panel/card_{PANEL_W}x{PANEL_H}", PANEL_W, PANEL_H, CARD)
    kids = [child("", PANEL_X, PANEL_Y, first, last, look=art_box(PANEL_W, PANEL_H, card))
            for first, last in ((2, 7), (10, 10))]
    for item, (symbol, title) in SHOWN.items():
        frame = panel_frame(3, item)
        heading = note(f"Looking closely: {title}", PANEL_X + 20, PANEL_Y + 14, frame, frame, width=460, size=20)
        heading["text"]["colour"] = "#FFFFFF"
        kids.append(heading)
        kids.append(child("content", CONTENT_X, CONTENT_Y, frame, frame, symbol=symbol))
        x, y, _, _ = DISMISS
        kids.append(child("dismiss", x, y, frame, frame, symbol="L3PanelDismissClip"))
    return {"totalFrames": FRAMES, "autoplay": False, "children": kids}


def dismiss_look():
    """The card's own button in its top right corner: the panel is put away, the item kept."""
    _, _, w, h = DISMISS
    look = box(w, h, None, "Put away", 18, outline=None)
    look.update({"art": button_art(f"level3/panel/put_away_{w}x{h}", w, h, "#CFD8DC"), "labelColour": "#1E2A33"})
    return look


def symbols():
    s = {"L3ItemPanel": panel(), "L3PanelDismissClip": {"look": dismiss_look()}}
    s.update(contents())
    return s


def main():
    write_content(__file__, "level3_item_panel.json", "Level 3: the item close-up panel, its dismiss clip and contents.",
                  symbols())


if __name__ == "__main__":
    main()

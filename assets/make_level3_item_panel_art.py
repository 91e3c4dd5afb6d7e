#!/usr/bin/env python3
"""Writes the placeholder art of level 3's item close-up panel: the panel with
its dismiss clip, and the contents of its frames (assets/level3_item_panel.json);
the map's content, L3TwelvePointSequence, is drawn with the flap that holds its
route (assets/level3_twelve_points.json).

The panel stands at the stage's origin and never moves: frame 1 is the closed
panel and draws nothing; every other frame shown covers the scenes (but not the
bar on the left, so items can be selected while it is open). A content stands
at CONTENT_X, CONTENT_Y and may use CONTENT_W x CONTENT_H units.

Run from anywhere: python3 assets/make_level3_item_panel_art.py
"""
import os

from art_kit import box, child, item, note
from art_kit import write_content  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 150, 20, 646, 400  # over the right arrow too
CONTENT_X, CONTENT_Y, CONTENT_W, CONTENT_H = 170, 80, 590, 320
DISMISS = (668, 28, 118, 44)
FRAMES = 11

# panel frame: (content symbol, what the player examines)
SHOWN = {2: ("L3MatchboxPanel", "Matchbox"), 3: ("L3LiqPanel", "Liquid bottle"), 4: ("L3WaterPanel", "Water bowl"),
         5: ("L3BookPanel", "Book"), 6: ("L3TwelvePointSequence", "Map"), 7: ("L3IronPanel", "Iron"),
         10: ("L3TorchPanel", "Torch")}


def target(name, frame, label, last=None, w=260, h=120, x=165, y=70):
    return child(name, x, y, frame, last, look=box(w, h, "#FFE08A", label, 17))


def busy(text, first, last):
    return note(text, 35, 120, first, last, width=520, size=20)


def product(frame, label):
    return child("pt1", 240, 120, frame, frame, look=item(label))


def staged(frames, parts):
    return {"totalFrames": frames, "autoplay": False, "labels": {}, "children": parts}


def contents():
    s = {}
    s["L3MatchboxPanel"] = staged(28, [
        target("mc", 1, "Tap to slide the box open"), busy("Sliding the box open...", 2, 27),
        product(28, "Matchstick")])
    s["L3MatchboxPanel"]["labels"] = {"end": 28}
    s["L3LiqPanel"] = staged(5, [
        target("mc", 1, "Tap to unscrew the cap"), busy("Pouring out the gel...", 2, 4), product(5, "Gel")])
    s["L3LiqPanel"]["labels"] = {"end": 5}
    s["L3WaterPanel"] = staged(13, [
        target("mc", 1, "Dip the brush here"), busy("Soaking the brush...", 2, 12), product(13, "Oiled brush")])
    s["L3WaterPanel"]["labels"] = {"end": 13}
    s["L3BookPanel"] = staged(24, [
        target("mc", 1, "Tap to open the book"), busy("Opening the book...", 2, 6),
        target("mc1", 7, "Turn the page", 7), busy("Turning the page...", 8, 12),
        target("mc2", 13, "Turn the next page", 13), busy("Turning the page...", 14, 18),
        target("mc3", 19, "Lift the pressed flower", 19), busy("Lifting it out...", 20, 23),
        product(24, "Flower")])
    s["L3BookPanel"]["labels"] = {"s1": 7, "s2": 8, "s3": 13, "s4": 14, "s5": 19, "s6": 20, "end": 24}
    s["L3IronPanel"] = staged(7, [
        target("mc", 1, "Tap to open the iron"), target("mc1", 2, "Put the hot item in here"),
        busy("Heating up...", 3, 5), target("mc2", 6, "Tap to close the iron"), product(7, "Hot iron")])
    s["L3IronPanel"]["labels"] = {"s1": 2, "s2": 6, "end": 7}
    s["L3TorchPanel"] = staged(3, [
        target("mc", 1, "Tap to unscrew the torch"), target("mc1", 2, "Tap to tip it out"), product(3, "Battery")])
    s["L3TorchPanel"]["labels"] = {"s1": 2, "end": 3}
    return s


def panel():
    kids = []
    for first, last in ((2, 7), (10, 10)):
        kids.append(child("", PANEL_X, PANEL_Y, first, last,
                          look=box(PANEL_W, PANEL_H, "#334455", "", outline="#AABBCC")))
    for frame, (symbol, title) in SHOWN.items():
        heading = note(f"Looking closely: {title}", PANEL_X + 20, PANEL_Y + 14, frame, frame, width=460, size=20)
        heading["text"]["colour"] = "#FFFFFF"
        kids.append(heading)
        kids.append(child("content", CONTENT_X, CONTENT_Y, frame, frame, symbol=symbol))
        x, y, _, _ = DISMISS
        kids.append(child("dismiss", x, y, frame, frame, symbol="L3PanelDismissClip"))
    return {"totalFrames": FRAMES, "autoplay": False, "children": kids}


def symbols():
    x, y, w, h = DISMISS
    s = {"L3ItemPanel": panel(),
         "L3PanelDismissClip": {"look": box(w, h, "#CFD8DC", "Put away", 18)}}
    s.update(contents())
    return s


def main():
    write_content(__file__, "level3_item_panel.json", "Level 3: the item close-up panel, its dismiss clip and contents.",
                  symbols())


if __name__ == "__main__":
    main()

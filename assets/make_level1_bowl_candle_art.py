#!/usr/bin/env python3
"""Writes the placeholder art of hub 3's bowl and candle table (spot m4): its
holder, its two stages and the two state clips of its small picture:
assets/level1_bowl_candle.json.

Run from anywhere: python3 assets/make_level1_bowl_candle_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_kit import art_box, frame_panel, save  # noqa: E402
from level1_clues import on_object  # noqa: E402
from level1_pictures import dress, item_look, stand_view_art  # noqa: E402
from art_kit import write_content  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# The holder's origin is the close-up box's corner (150, 52); the box is
# 570 x 360. The wrapper's back button covers its lower right corner, so
# nothing tappable goes right of x 450 below y 290.
W, H = 570, 360
INK = "#202020"

FIRST = 91  # frames of the first stage
WOOD = 7    # frames of the wood stage


def box(w, h, fill, label="", size=16, shape="rect", outline=INK):
    look = {"width": w, "height": h, "fill": fill, "label": label, "labelSize": size}
    if shape != "rect":
        look["shape"] = shape
    if outline:
        look.update({"outline": outline, "outlineWidth": 2})
    return look


def child(name, x, y, first, last=None, symbol=None, look=None, text=None):
    c = {"name": name}
    if symbol:
        c["symbol"] = symbol
    elif look:
        c["look"] = look
    else:
        c["text"] = text
    c.update({"x": x, "y": y, "frames": {"first": first, "last": last if last is not None else first}})
    return c


def note(text, y, first, last=None, size=18):
    return child("", 25, y, first, last, text={"text": text, "width": 520, "height": 26, "size": size,
                                                "align": "centre"})


def button(w, h, label, fill="#FFE08A"):
    return box(w, h, fill, label, 17)


def target(label, fill="#CFD8DC"):
    return box(200, 84, fill, label, 16)


def item(label):
    return box(110, 48, "#FFFFFF", label, 16, outline="#B03020")


def backdrop(title, frames):
    """The kit's drawn close-up backdrop; the table's picture says what it is."""
    return [child("bg", 0, 0, 1, frames, look=art_box(W, H, save(frame_panel(W, H), "closeup_panel")))]


# The table's parts, left of the controls: where each stage's control stands.
PART = (50, 90)      # the stage's target or its changed look
BESIDE = (280, 90)    # a fade's changed look beside its target, which it must not cover


def first_stage():
    c = backdrop("Bowl and candle table", FIRST)
    px, py = PART
    c += [
        # 1: the cover; its fade shows the table uncovered.
        child("mm", px, py, 1, look=box(220, 150, "#8D6E63", "Table (covered)")),
        child("lock", px, py, 1, look=box(220, 150, "#D7CCC8", "Table (uncovered)")),
        on_object("cc", px + 20, py + 20, 180, 110, "Lift the cover", 1),  # the cloth on the table
        # 2: the funnel into the basin.
        child("w2", px, py, 2, look=target("Basin: use the funnel")),
        child("lock", *BESIDE, 2, look=box(200, 84, "#B0BEC5", "Funnel in the basin")),
        note("Select the funnel, then tap the basin.", 270, 2),
        # 3: the oil, through the funnel; it runs down frames 4 .. 39.
        child("w3", px, py, 3, look=target("Funnel: pour the oil")),
        note("Select the oil, then tap the funnel.", 270, 3),
        note("The oil runs down into the table...", 150, 4, 39),
        # 4 and 5: the drawer and its lever; the tray slides out on 42 .. 61.
        child("", px, py, 40, 61, look=box(200, 84, "#A1887F", "Drawer (shut)")),
        on_object("mm", px + 20, py + 10, 160, 64, "Open the drawer", 40),  # the drawer's front
        on_object("mm1", px + 20, py + 10, 160, 64, "Pull the lever", 41),  # its lever
        note("A tray slides out of the drawer...", 220, 42, 61),
        # 6: the lighters light the wick; it catches on 63 .. 75.
        child("tt", px, py, 62, look=target("Wick: use the lighters")),
        note("Select the lighters, then tap the wick.", 270, 62),
        note("The wick catches fire...", 220, 63, 75),
        child("", 430, 55, 63, FIRST, look=box(90, 50, "#FFB300", "Flame", 16, shape="ellipse")),
        # 7: the bowl onto its stand.
        child("ss", px, py, 76, look=target("Stand: place the bowl")),
        child("lock", *BESIDE, 76, look=box(200, 84, "#FFCC80", "Bowl on the stand")),
        note("Select the bowl, then tap the stand.", 270, 76),
        # 8: two candles into the bowl; they melt on 78 .. 90.
        child("pp", px, py, 77, 90, look=target("Bowl: place a candle", "#FFCC80")),
        child("d1", px + 220, py + 10, 77, 90, look=box(70, 64, "#FFFDE7", "Candle 1", 14)),
        child("d2", px + 300, py + 10, 77, 90, look=box(70, 64, "#FFFDE7", "Candle 2", 14)),
        note("Select the candles and tap the bowl, once per candle.", 270, 77),
        note("The candles melt into the bowl...", 220, 78, 90),
        # 9: the red bowl is left.
        note("The wax has turned the bowl red.", 220, FIRST),
        child("redbowl", px + 40, py + 20, FIRST, look=item_look("Red bowl")),
    ]
    labels = {"cover": 1, "funnel": 2, "oil": 3, "oiling": 4, "a3": 40, "a5": 41, "a6": 42, "a7": 62, "a8": 63,
              "a9": 76, "a10": 77, "a11": 78, "a12": FIRST}
    return {"totalFrames": FIRST, "labels": labels, "children": c}


def wood_stage():
    px, py = PART
    c = backdrop("Table, the stand empty", WOOD) + [
        child("ii", px, py, 1, look=target("Hollow: use the wood")),
        note("Select the wood, then tap the hollow.", 270, 1),
        note("The wood splits in the hollow...", 220, 2, 6),
        child("", px, py, 2, WOOD, look=box(200, 84, "#BCAAA4", "Hollow (wood in it)")),
        child("wood1", px + 260, py + 20, WOOD, look=item_look("Wood piece")),
    ]
    return {"totalFrames": WOOD, "labels": {"hollow": 1, "splitting": 2, "a3": WOOD}, "children": c}


def symbols():
    return {
        # The first stage, then the wood stage right after the red bowl's take and at every later opening.
        "L1BowlCandleSpotHolder": {"totalFrames": 3, "labels": {"bowl": 1, "wood": 2, "later": 3}, "children": [
            child("stage", 0, 0, 1, symbol="L1BowlCandleSpotCloseup"),
            child("stage", 0, 0, 2, 3, symbol="L1WoodStageCloseup"),
        ]},
        "L1BowlCandleSpotCloseup": first_stage(),
        "L1WoodStageCloseup": wood_stage(),
        # On the spot's small picture (160 x 110, its name in the middle, the
        # flame at its top right): the stand along the top, what lies on it
        # along the bottom.
        "L1BowlCandleSpotView": {"totalFrames": 4, "labels": {"bowl": 2, "lit": 3, "wood": 4},
                                 "look": art_box(100, 30, stand_view_art("empty", 100, 30)),
                                 "frameLooks": {"2": {"art": stand_view_art("bowl", 100, 30)},
                                                "3": {"art": stand_view_art("red", 100, 30)},
                                                "4": {"art": stand_view_art("empty", 100, 30)}},
                                 "children": [
            child("d1", 6, 78, 2, look=item_look("Candle", 34, 24)),
            child("d2", 46, 78, 2, look=item_look("Candle", 34, 24)),
            child("redbowl", 6, 78, 3, look=box(80, 24, "#FFFFFF", "Red bowl", 10, outline="#B03020")),
            child("wood1", 6, 78, 4, look=box(80, 24, "#FFFFFF", "Wood piece", 10, outline="#B03020")),
        ]},
        "L1LighterFlameView": {"totalFrames": 3, "labels": {"flame": 3}, "children": [
            child("mm", 0, 0, 1, 2, look=box(60, 30, "#B0BEC5", "Wick", 11, shape="ellipse")),
            child("mm", 0, 0, 3, look=box(60, 30, "#FFB300", "Flame", 11, shape="ellipse")),
        ]},
    }


def main():
    write_content(__file__, "level1_bowl_candle.json", "Level 1: hub 3's bowl and candle table.", dress(symbols()))


if __name__ == "__main__":
    main()

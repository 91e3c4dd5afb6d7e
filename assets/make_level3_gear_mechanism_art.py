#!/usr/bin/env python3
"""Writes the art of level 3's gear mechanism in the fourth scene,
its close-up and its view on the spot's small frame (assets/level3_gear_mechanism.json).

A close-up stands at the zoom box's corner and uses its 570 x 360 units; the
scene's title line takes its top 40 and the wrapper's back button its lower
right corner (x 460..560, y 304..354). A view lies on the 110 x 80 spot.

Run from anywhere: python3 assets/make_level3_gear_mechanism_art.py
"""
from art_kit import box, child, piece_place, two_piece_frames, write_content
from level3_looks import dress

TARGET = (70, 40, 430, 200)  # x, y, width, height of the main target: the gear box itself
NOTE_Y = 250
END = 7


def closeup():
    x, y, w, h = TARGET
    return {"totalFrames": END, "autoplay": False, "labels": {"shut": 1, "s1": 2, "s2": 3, "s3": 4, "aa": 5, "end": END}, "children": [
        *two_piece_frames(TARGET, NOTE_Y, "Gear box (closed): tap to open", "Axle: fit the watch pieces",
                          ("L3GearPlace1", "L3GearPlace2"), "Select the watch pieces in the bar, then tap the axle.",
                          "Pieces in: fit the gear", "Select the gear in the bar, then tap the axle."),
        child("mc3", x, y, 4, 4, look=box(w, h, "#FFE0B2", "Gear fitted: tap to set it going", 15)),
        child("", x, y, 5, 6, look=box(w, h, "#FFF3B0", "The gears turn...", 16)),
        child("", x, y, END, END, look=box(w, h, "#C8E6C9", "Gear box (running)", 16)),
    ]}


def view():
    looks = {"3": {"label": "Gear box (open)", "fill": "#FFF3B0"},
             "4": {"label": "Gear box (gear in)", "fill": "#FFF3B0"},
             "5": {"label": "Gear box (running)", "fill": "#C8E6C9"}}
    return {"totalFrames": 5, "autoplay": False, "labels": {"s1": 3, "s3": 4, "end": 5},
            "look": {"shape": "none", "width": 110, "height": 80, "fill": "#E8DCC0", "outline": "#202020",
                     "outlineWidth": 2, "label": "", "labelSize": 13},
            "frameLooks": {k: dict(v, shape="rect") for k, v in looks.items()}}


if __name__ == "__main__":
    symbols = {"L3GearMechanismCloseup": closeup(), "L3GearPlace1": piece_place("Peg 1", "piece in"),
               "L3GearPlace2": piece_place("Peg 2", "piece in"),
               "L3GearMechanismView": view()}
    write_content(__file__, "level3_gear_mechanism.json", "Level 3's gear mechanism: its close-up and view.",
                  dress(symbols))

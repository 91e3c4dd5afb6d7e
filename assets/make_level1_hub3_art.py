#!/usr/bin/env python3
"""Writes the placeholder art of level 1's hub 3 and the close-ups of its spots
m2, m3, m5 and m6: assets/level1_hub3.json. Spots m1 and m4 place the tile
puzzle's and the bowl and candle table's symbols, whose art has files of its own.

Run from anywhere: python3 assets/make_level1_hub3_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache left next to the art
sys.path.insert(0, HERE)
from make_level1_hub1_art import box, button, child, item, note, spot, zoom_panel  # noqa: E402
from level1_pictures import prop, prop_art, item_look, dress  # noqa: E402
from art_kit import write_content  # noqa: E402
from level1_clues import controls_on_top, on_object  # noqa: E402

# Stage places of hub 3's spots and of the items lying in the scene, between
# the scene's two arrows (x up to 214 and from 728, y 190..286).
SPOTS = {
    "m1": (230, 70), "m2": (390, 70), "m3": (530, 70), "m4": (230, 230), "m5": (410, 250), "m6": (580, 230)}
LYING = {"bowl": (230, 360), "shavel": (370, 360), "founal": (510, 360)}  # hidden under an open close-up

# A close-up's picture of the place, on the left; its controls stand on the right.
PLACE = (40, 70, 270, 170)
CONTROL_X = 340


def wrapped(text, width, size):
    """The label broken into lines that fit the width (labels break only at newlines)."""
    per_line = max(1, int(width / (size * 0.52)))
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > per_line:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    return "\n".join(lines + [line])


def place(label, first, last, fill="#D7CCC8", name="place"):
    x, y, w, h = PLACE
    return child(name, x, y, first, last, look=box(w, h, fill, wrapped(label, w - 20, 16), 16))


def fade_layer(label, frame):
    """The overlay `lock` of one fade: the changed look, over the place."""
    return place(label, frame, frame, "#FFF8E1", name="lock")


def control(name, label, row, first, last=None, w=210):
    """A tap target on the place's picture, the part of it the deed is done to;
    a stage's later target stands lower on it."""
    x, y, pw, ph = PLACE
    return on_object(name, x + 30, y + 14 + row * 50, pw - 60, 48, label, first, last)


def prize(name, label, first, last=None, x=110, y=250):
    return child(name, x, y, first, last, look=item(wrapped(label, 100, 16)))


def broom_cupboard():
    return {"totalFrames": 10, "labels": {"glint": 1, "sweep": 2, "a3": 10}, "children": zoom_panel("Broom cupboard", 10, drawn=True) + [
        place("Cupboard: something glints beneath", 1, 9, "#A1887F"),
        control("w1", "Sweep under it (use an item)", 0, 1, 1),
        note("Sweeping under the cupboard...", 25, 300, 2, 9, width=400),
        place("Cupboard: swept clean", 10, 10, "#BCAAA4"),
        prize("blade", "Blade", 10),
    ]}


def broom_view():
    return {"children": [child("blade", 20, 110, look=box(80, 30, "#FFFFFF", "Blade", 12))]}


def spoon_stage():
    labels = {"cover": 1, "stuck": 2, "oil": 3, "a3": 20, "a4": 21, "a5": 35}
    return {"totalFrames": 35, "labels": labels, "children": zoom_panel("Sink", 35, drawn=True) + [
        place("Sink: drain cover shut", 1, 1),
        fade_layer("Drain cover prised off", 1),
        control("w1", "Drain cover (use an item)", 0, 1, 1),
        place("Sink: the pipe is stuck", 2, 19, "#BCAAA4"),
        control("w2", "Stuck pipe (use an item)", 1, 2, 2),
        note("Oiling the pipe...", 25, 300, 3, 19, width=400),
        place("Sink: pipe loose, full of grime", 20, 34, "#A1887F"),
        control("w3", "Grime (use an item)", 2, 20, 20),
        note("Scrubbing the pipe...", 25, 300, 21, 34, width=400),
        place("Sink: a spoon in the clean pipe", 35, 35, "#EFEBE9"),
        prize("spoon1", "Small spoon", 35),
    ]}


def buget_stage():
    labels = {"bare": 1, "shut": 2, "running": 3, "bucket": 4, "suds": 5, "a5": 35, "a6": 36}
    return {"totalFrames": 36, "labels": labels, "children": zoom_panel("Sink", 36, drawn=True) + [
        place("Sink: the tap is missing", 1, 1),
        fade_layer("Tap fitted", 1),
        control("w1", "Tap pipe (use an item)", 0, 1, 1),
        place("Sink: tap fitted, shut", 2, 2, "#BCAAA4"),
        fade_layer("Water running", 2),
        control("cc", "Turn the tap", 0, 2, 2),
        place("Sink: water running", 3, 3, "#B3E5FC"),
        fade_layer("A bucket under the tap", 3),
        control("w2", "Under the tap (use an item)", 1, 3, 4),
        place("Sink: the bucket fills", 4, 34, "#81D4FA"),
        note("Soap suds rise...", 25, 300, 5, 34, width=400),
        place("Sink: a bucket of suds", 35, 35, "#E1F5FE"),
        prize("buget1", "Bucket of suds", 35),
        place("Sink: empty", 36, 36, "#EFEBE9"),
    ]}


def powder_box():
    states = ["Box: a bolt without its nut", "Box: first lid shut", "Box: an empty slot",
              "Box: the coffee seeps in", "Box: the coffee seeps in", "Box: second lid shut",
              "Box: an open hasp", "Box: an empty recess", "Box: open, powder inside"]
    parts = [place(label, f, f, "#D7CCC8" if f % 2 else "#BCAAA4") for f, label in enumerate(states, 1)]
    labels = {"bolt": 1, "lid": 2, "slot": 3, "a4": 4, "a5": 6, "hasp": 7, "recess": 8, "open": 9}
    return {"totalFrames": 9, "labels": labels, "children": zoom_panel("Powder box", 9, drawn=True) + parts + [
        control("w1", "Bolt (use an item)", 0, 1, 1),
        control("cc", "Lift the first lid", 0, 2, 2),
        control("w2", "Slot (use an item)", 1, 3, 3),
        control("cc1", "Lift the second lid", 1, 6, 6),
        control("w1", "Hasp (use an item)", 0, 7, 7),
        control("w3", "Recess (use an item)", 2, 8, 8),
        prize("powder", "Powder", 9),
    ]}


def trunk():
    return {"totalFrames": 15, "labels": {"shut": 1, "opening": 2, "a3": 15}, "children": zoom_panel("Trunk", 15, drawn=True) + [
        place("Trunk: lid shut", 1, 1, "#8D6E63"),
        control("cc", "Open the trunk", 0, 1, 1),
        place("Trunk: the lid creaks open", 2, 14, "#A1887F"),
        note("Opening the trunk...", 25, 300, 2, 14, width=400),
        place("Trunk: open", 15, 15, "#D7CCC8"),
        prize("handle", "Handle", 15, x=60),
        prize("opener", "Opener", 15, x=190),
    ]}


def symbols():
    s = {}
    s["L1SceneHub3"] = {"children": [
        child("m1", *SPOTS["m1"], symbol="L1TilePuzzleSpot"),
        child("m2", *SPOTS["m2"], symbol="L1BroomCupboardSpot"),
        child("m3", *SPOTS["m3"], symbol="L1SinkSpot"),
        child("m4", *SPOTS["m4"], symbol="L1CandleTableSpot"),
        child("m5", *SPOTS["m5"], symbol="L1TrunkSpot"),
        child("m6", *SPOTS["m6"], symbol="L1PowderBoxSpot"),
        child("bowl", *LYING["bowl"], look=item_look("Bowl")),
        child("shavel", *LYING["shavel"], look=item_look("Shovel")),
        child("founal", *LYING["founal"], look=item_look("Funnel")),
    ]}

    def view(name, symbol, x=0, y=0):
        return child(name, x, y, 1, 1, symbol=symbol)

    # m1 and m4 hold the views and close-ups built with their puzzles.
    s["L1TilePuzzleSpot"] = spot(2, prop("tiles", 140, 130), "L1SlidingTilePuzzleCloseup",
                                 SPOTS["m1"], more=[view("view", "L1SlidingTilePuzzleView")])
    s["L1CandleTableSpot"] = spot(2, prop("candle_table", 160, 110), "L1BowlCandleSpotHolder",
                                  SPOTS["m4"], more=[view("view", "L1BowlCandleSpotView"),
                                                     view("flame", "L1LighterFlameView", 110, 10)])

    s["L1BroomCupboardSpot"] = spot(2, prop("broom_cupboard", 120, 150), "L1BroomBladeCloseup",
                                    SPOTS["m2"], more=[view("view", "L1BroomBladeView")])
    s["L1BroomBladeView"] = broom_view()
    s["L1BroomBladeCloseup"] = broom_cupboard()

    s["L1SinkSpot"] = spot(2, prop("sink", 160, 120), "L1SpoonBugetSpotHolder", SPOTS["m3"])
    s["L1SpoonBugetSpotHolder"] = {"totalFrames": 2, "labels": {"buget": 2}, "children": [
        child("stage", 0, 0, 1, 1, symbol="L1Spoon1StageCloseup"),
        child("stage", 0, 0, 2, 2, symbol="L1Buget1StageCloseup")]}
    s["L1Spoon1StageCloseup"] = spoon_stage()
    s["L1Buget1StageCloseup"] = buget_stage()

    s["L1TrunkSpot"] = spot(2, prop("trunk", 150, 100), "L1HandleOpenerCloseup", SPOTS["m5"])
    s["L1HandleOpenerCloseup"] = trunk()

    s["L1PowderBoxSpot"] = spot(2, prop("powder_box", 130, 100), "L1PowderBoxCloseup", SPOTS["m6"])
    s["L1PowderBoxCloseup"] = powder_box()
    return s


def main():
    write_content(__file__, "level1_hub3.json", "Level 1: hub 3 of scene 3 and its close-ups.", dress(controls_on_top(symbols())))


if __name__ == "__main__":
    main()

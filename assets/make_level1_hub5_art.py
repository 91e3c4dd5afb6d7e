#!/usr/bin/env python3
"""Writes the placeholder art of level 1's hub 5, its close-ups, its candle lock
and its passage door: assets/level1_hub5.json.

Run from anywhere: python3 assets/make_level1_hub5_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # no cache left next to the art
sys.path.insert(0, HERE)
from make_level1_hub1_art import box, button, child, item, note, spot, zoom_panel  # noqa: E402
from level1_pictures import digit_wheel_look, prop, prop_art, item_look, dress  # noqa: E402
from art_kit import art_box, write_content  # noqa: E402
from level1_clues import controls_on_top, deed_hint_art, door_lever_art, on_object  # noqa: E402

# Stage places of the spots, the door and the axe: clear of the arrows (left
# 150..214 and right 728.. at y 190..286, up 392..488 at y 56..120) and inside
# the close-up's box, which covers them while a spot is open.
SPOTS = {"m1": (230, 70), "m2": (520, 70), "m3": (230, 300), "m4": (540, 195), "m5": (230, 185), "m6": (520, 310)}
DOOR = (400, 135)
AXE = (390, 350)

# A close-up's picture of the place stands on the left, its control on the
# right, away from the back button over the lower right corner.
PICTURE = (40, 70, 300, 220)
CONTROL = (360, 110)


def picture(name, label, fill, first, last=None, rect=PICTURE):
    x, y, w, h = rect
    return child(name, x, y, first, last, look=box(w, h, fill, label, 18))


def control(name, label, first, last=None, at=None, size=(180, 100)):
    """A tap target on the picture, the part the deed is done to (by default its middle)."""
    x, y, w, h = PICTURE
    at = at or (x + (w - size[0]) // 2, y + (h - size[1]) // 2)
    return on_object(name, at[0], at[1], size[0], size[1], label, first, last)


def small(name, label, x, y, first=3, w=70):
    return child(name, x, y, first, first, look=box(w, 26, "#FFFFFF", label, 11, outline="#B03020"))


def dig(title, ground, prize_name, prize_label, dug, frames=8, hole="Dug-up hole"):
    """A patch dug with the shovel: the dig plays 2..7, input off until frame `dug`, and the prize
    waits on frame 8 ("a3")."""
    return {"totalFrames": frames, "labels": {"ground": 1, "dig": 2, "dug": dug, "a3": frames}, "children": zoom_panel(title, frames, drawn=True) + [
        picture("mm", ground, "#8D6E63", 1),
        control("w1", "Dig (shovel)", 1),
        note("Digging...", 25, 160, 2, frames - 1),
        picture("hole", hole, "#5D4037", frames),
        child(prize_name, 135, 200, frames, frames, look=item(prize_label)),
    ]}


def symbols():
    s = {}
    s["L1SceneHub5"] = {"children": [
        child("door", *DOOR, symbol="L1PassageDoor"),
        child("m1", *SPOTS["m1"], symbol="L1ShovelTargetOneView"),
        child("m2", *SPOTS["m2"], symbol="L1CandleCodeLockView"),
        child("m3", *SPOTS["m3"], symbol="L1ShovelTargetTwo"),
        child("m4", *SPOTS["m4"], symbol="L1ScrubCabinet"),
        child("m5", *SPOTS["m5"], symbol="L1KnifeBoxView"),
        child("m6", *SPOTS["m6"], symbol="L1BrushNookView"),
        child("axe", *AXE, look=item_look("Axe")),
    ]}

    # m1: soft earth; its view shows the dug hole and the letter until it is taken.
    s["L1ShovelTargetOneView"] = spot(3, prop("earth", 140, 100), "L1ShovelTargetOneCloseup",
                                      SPOTS["m1"], more=[small("letter", "Letter", 35, 70)],
                                      frame_looks={"3": {"shape": "rect", "art": prop_art("earth", 140, 100, "open")}})
    s["L1ShovelTargetOneCloseup"] = dig("Soft earth", "Soft earth, freshly raked", "letter", "Letter", 7)

    # m2: the candle lock and its view.
    s["L1CandleCodeLockView"] = spot(3, prop("candle_box", 130, 100), "L1CandleCodeLockCloseup",
                                     SPOTS["m2"], more=[small("candle1", "Candle", 0, 70, w=62),
                                                        small("candle2", "Candle", 68, 70, w=62)],
                                     frame_looks={"3": {"shape": "rect", "art": prop_art("candle_box", 130, 100, "open")}})
    digits = [child(f"d{k}", 60 + (k - 1) * 110, 120, 2, 2, symbol="L1CandleDigit") for k in range(1, 5)]
    s["L1CandleCodeLockCloseup"] = {"totalFrames": 4, "children": zoom_panel("Candle box", 4, drawn=True) + [
        child("cc", 160, 60, 1, 1, look=art_box(250, 200, prop_art("candle_box", 250, 200))),  # the box shut
        note("Tap a digit to turn it on.", 25, 240, 2, 2),
    ] + digits + [
        note("The candle box opens.", 25, 60, 4, 4),
        child("candle1", 120, 150, 4, 4, look=item_look("Candle")),
        child("candle2", 290, 150, 4, 4, look=item_look("Candle")),
    ]}
    s["L1CandleDigit"] = {"totalFrames": 9, "frameNumberLabel": True, "look": digit_wheel_look(80, 80)}

    # m3: the second patch, a plain spot.
    s["L1ShovelTargetTwo"] = spot(2, prop("gravel", 140, 90), "L1ShovelTargetTwoCloseup",
                                  SPOTS["m3"])
    s["L1ShovelTargetTwoCloseup"] = dig("Gravel by the wall", "Gravel heap by the wall", "lock", "Padlock", 5,
                                                hole="Hole in the gravel")

    # m4: the cabinet, a plain spot; its door and shelf fade in as it opens.
    s["L1ScrubCabinet"] = spot(2, prop("cabinet", 120, 100), "L1ScrubCabinetCloseup", SPOTS["m4"])
    s["L1ScrubCabinetCloseup"] = {"totalFrames": 2, "labels": {"shut": 1, "open": 2}, "children": zoom_panel("Cabinet", 2, drawn=True) + [
        picture("shut", "Cabinet (closed)", "#78909C", 1),
        picture("lock", "Cabinet (open)", "#CFD8DC", 1, 2),
        picture("mm", "Shelf", "#B0BEC5", 1, 2, rect=(70, 200, 240, 70)),
        control("cc", "Open the cabinet", 1),
        child("scrub", 135, 210, 2, 2, look=item_look("Scrubber")),
    ]}

    # m5: the knife box: a lock for the knife, one for the opener, then the lid.
    opening = 67
    s["L1KnifeBoxView"] = spot(3, prop("knife_box", 140, 100), "L1KnifeBoxCloseup", SPOTS["m5"],
                               more=[small("oo", "Lock 2 open", 0, 4, w=90), small("lock", "Knives", 35, 70)],
                               frame_looks={"3": {"shape": "rect", "art": prop_art("knife_box", 140, 100, "open")}})
    lock_box = (60, 110, 120, 60)
    lock2_box = (200, 110, 120, 60)
    labels = {"lock1": 1, "lock2": 2, "lid": 3, "opening": 4, "a3": opening}
    s["L1KnifeBoxCloseup"] = {"totalFrames": opening, "labels": labels, "children": zoom_panel(
        "Knife box", opening, drawn=True) + [
        child("box", 30, 60, 1, opening - 1, look=prop("knife_box", 320, 240, "bare")),
        picture("shut1", "Lock 1 (shut)", "#795548", 1, 1, rect=lock_box),
        picture("lock", "Lock 1 open", "#FFF59D", 1, 1, rect=lock_box),
        control("cc", "Lock 1: knife", 1, at=(96, 90), size=(60, 64)),  # the left padlock
        picture("open1", "Lock 1 open", "#FFF59D", 2, 3, rect=lock_box),
        picture("shut2", "Lock 2 (shut)", "#795548", 1, 2, rect=lock2_box),
        picture("lock", "Lock 2 open", "#FFF59D", 2, 2, rect=lock2_box),
        control("w2", "Lock 2: opener", 2, at=(216, 90), size=(60, 64)),  # the right padlock
        picture("open2", "Lock 2 open", "#FFF59D", 3, 3, rect=lock2_box),
        control("cc", "Lift the lid", 3),
        note("The lid creaks open...", 25, 310, 4, opening - 1),
        picture("inside", "Knife box (open)", "#6D4C41", opening, opening),
        child("knifes", 135, 200, opening, opening, look=item_look("Knives")),
    ]}

    # m6: the nook with a spider; the brush lies behind it.
    s["L1BrushNookView"] = spot(3, prop("nook", 85, 85), "L1BrushNookCloseup", SPOTS["m6"],
                                more=[small("brush", "Brush", 8, 55)],
                                frame_looks={"3": {"shape": "rect", "art": prop_art("nook", 85, 85, "open")}})
    s["L1BrushNookCloseup"] = {"totalFrames": 10, "labels": {"spider": 1, "shoo": 2, "a3": 10}, "children": zoom_panel("Nook", 10, drawn=True) + [
        picture("mm", "Nook with a spider", "#757575", 1),
        control("w1", "Shoo the spider", 1),
        picture("", "Nook, the spider running off", "#757575", 2, 9),
        note("The spider scuttles off...", 25, 296, 2, 9, width=400),
        picture("clear", "Nook (clear)", "#BDBDBD", 10),
        child("brush", 135, 200, 10, 10, look=item_look("Brush")),
    ]}

    # The passage door: the shut door (`lock`) covers the open passage on frame 1.
    passage = prop("exit_door", 110, 200, "open")
    s["L1PassageDoor"] = {"totalFrames": 2, "look": passage, "children": [
        child("lock", 0, 0, 1, 1, look=box(110, 200, "#6D4C41", "Passage door", 14)),
        child("cc", 52, 84, 1, 1, look=art_box(56, 56, door_lever_art(56, 56))),  # its lever
        child("cc", 10, 20, 2, 2, look=art_box(90, 170, deed_hint_art("up", 90, 170))),  # the open doorway
    ]}
    return s


def main():
    write_content(__file__, "level1_hub5.json", "Level 1: hub 5, its close-ups, its candle lock and its passage door.",
                  dress(controls_on_top(symbols())))


if __name__ == "__main__":
    main()

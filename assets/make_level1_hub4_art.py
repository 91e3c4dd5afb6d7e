#!/usr/bin/env python3
"""Writes the placeholder art of level 1's hub 4, its close-ups and the
four-dial lock: assets/level1_hub4.json.

Run from anywhere: python3 assets/make_level1_hub4_art.py
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no cache folder among the assets

# The drawing helpers and the close-up's box are those of the first hub, so
# every scene's close-ups look and sit alike.
from make_level1_hub1_art import box, button, child, item, note, spot, zoom_panel  # noqa: E402
from art_kit import art_box  # noqa: E402
from level1_pictures import code_dial_art, dress, item_look, prop, prop_art, wheel_disc_art  # noqa: E402
from art_kit import write_content  # noqa: E402
from level1_clues import controls_on_top, on_object  # noqa: E402

SPOTS = {  # stage places of hub 4's spots, clear of the arrows, the clock and the back button
    "m1": (180, 80), "m2": (380, 80), "m3": (590, 80), "m4": (200, 240), "m5": (420, 240)}

# The wheels: a disc of this radius turning about its centre, its mark `dd`
# sticking out over the rim, and fixed marks around it at these angles
# (degrees, 0 straight up, growing clockwise).
DISC_R = 70
MARK_R = 88
WHEEL_AT = (285, 250)  # the wheel's centre in the lock's close-up
MARK_ANGLES = {
    1: {"tt1": -45, "tt2": -135, "tt3": 135, "tt4": 45},
    2: {"tt1": -100, "tt2": 160, "tt3": 70, "tt4": -10},
    3: {"tt4": 45, "tt3": 135, "tt2": -135, "tt1": -45, "tt5": 0},
    4: {"tt4": 90, "tt3": 170, "tt2": -90, "tt1": -30, "tt5": 30},
}
COVERS = 14  # over the light, seven by two


def ellipse(w, h, fill, label="", size=14):
    look = box(w, h, fill, label, size, x=-w / 2, y=-h / 2)
    look["shape"] = "ellipse"
    return look


def view(scene_look, closeup, at, done_label, copy):
    """A spot view: frame 3 shows the finished look, with a copy of the prize."""
    more = [child(copy[0], 20, 70, 3, 3, look=box(90, 30, "#FFFFFF", copy[1], 12))]
    return spot(3, scene_look, closeup, at, more=more, frame_looks={"3": {"shape": "rect", "art": done_label}})


def cutter_box(s):
    s["L1CutterBoxView"] = view(prop("cutter_box", 140, 110), "L1CutterBoxCloseup", SPOTS["m3"],
                                prop_art("cutter_box", 140, 110, "open"), ("cutter", "Cutter"))
    s["L1CutterBoxCloseup"] = {"totalFrames": 2, "labels": {"shut": 1, "open": 2}, "children": zoom_panel("Cutter box", 2, drawn=True) + [
        child("", 60, 70, 1, 1, look=box(260, 170, "#78909C", "Toolbox (closed)", 16)),
        child("lock", 60, 70, 1, 2, look=box(260, 170, "#CFD8DC", "Toolbox (open)", 16)),
        child("ff", 60, 250, 1, 2, look=box(260, 60, "#B0BEC5", "Lid swung aside", 14)),
        on_object("cc", 100, 116, 180, 64, "Open the box", 1),  # the lid's catches
        child("cutter", 135, 150, 2, 2, look=item_look("Cutter")),
    ]}


def blade_target(s):
    s["L1BladeTargetOneView"] = view(prop("log", 150, 110), "L1BladeTargetOneCloseup",
                                     SPOTS["m1"], prop_art("log", 150, 110, "open"), ("wood", "Log"))
    s["L1BladeTargetOneCloseup"] = {"totalFrames": 10, "labels": {"whole": 1, "chop": 2, "a3": 10}, "children": zoom_panel("Log on a block", 10, drawn=True) + [
        child("", 60, 80, 1, 1, look=box(240, 160, "#8D6E63", "Log, whole", 16)),
        on_object("w1", 100, 110, 160, 90, "Split it with the sharp axe", 1),  # the log
        note("The axe bites into the log...", 25, 160, 2, 9),
        child("", 60, 80, 10, 10, look=box(240, 160, "#D7CCC8", "Log split open", 16)),
        child("wood", 125, 250, 10, 10, look=item_look("Log")),
    ]}


def knife_coffee(s):
    s["L1KnifeCoffeeView"] = view(prop("sack", 160, 110), "L1KnifeCoffeeCloseup",
                                  SPOTS["m2"], prop_art("sack", 160, 110, "open"), ("coffee", "Coffee"))
    s["L1KnifeCoffeeCloseup"] = {"totalFrames": 13, "labels": {"tied": 1, "cut": 2, "a6": 7, "a7": 8, "a3": 13},
                                 "children": zoom_panel("Coffee sack", 13, drawn=True) + [
        child("", 60, 80, 1, 1, look=box(240, 160, "#A1887F", "Sack, tied shut", 16)),
        on_object("w1", 100, 110, 160, 90, "Cut it with the knives", 1),  # the sack's tie
        note("The knives cut the sack open...", 25, 160, 2, 6),
        child("", 60, 80, 7, 13, look=box(240, 160, "#6D4C41", "Coffee beans spilled", 16)),
        on_object("ii", 100, 110, 160, 90, "Scoop with the mug", 7),  # the spilled beans
        note("Scooping the beans...", 25, 260, 8, 12),
        child("coffee", 125, 250, 13, 13, look=item_look("Coffee")),
    ]}


def covered_light(s):
    s["L1CoveredLight"] = spot(2, prop("covered_light", 170, 130), "L1CoveredLightCloseup", SPOTS["m5"])
    covers = []
    for k in range(1, COVERS + 1):
        col, row = (k - 1) % 7, (k - 1) // 7
        covers.append(child(f"d{k}", 40 + col * 70, 80 + row * 70, look=box(70, 70, "#8D6E63", f"Cover {k}", 13)))
    # The light lies under covers 4 and 11 (the fourth column, both rows).
    s["L1CoveredLightCloseup"] = {"children": zoom_panel("Covered light", 1, drawn=True) + [
        child("holder", 255, 90, symbol="L1LightPickup")] + covers + [
        note("Tap the covers away.", 25, 250, 1)]}
    s["L1LightPickup"] = {"children": [child("light", 0, 0, look=box(60, 120, "#FFFFFF", "Torch", 14,
                                                                       outline="#B03020"))]}


def wheel(k):
    marks = []
    for name, angle in sorted(MARK_ANGLES[k].items()):
        a = math.radians(angle)
        marks.append(child(name, round(MARK_R * math.sin(a), 2), round(-MARK_R * math.cos(a), 2),
                           look=ellipse(24, 24, "#FFE082", name[2:], 12)))
    return {"children": marks + [
        child("wheel", 0, 0, symbol="L1DialDisc"),
        child("ball", 0, 0, look=ellipse(12, 12, "#42A5F5")),
        note(f"Wheel {k}: drag it round", -260, 70, 1, width=160, size=14),
    ]}


def dial(k):
    cued = "Cued" if k > 2 else ""
    return {"totalFrames": 3, "labels": {"opening": 2, "cue": 3}, "look": art_box(110, 70, code_dial_art(k, False, 110, 70)),
            "frameLooks": {"2": {"art": code_dial_art(k, True, 110, 70)}},
            "children": [child("aa", 6, 6, 1, 1, symbol="L1DialMarker"),
                         child("anim", 30, 40, 2, 3, symbol=f"L1DialOpenAnim{cued}")]}


def four_dial_lock(s):
    s["L1FourDialLockView"] = view(prop("dial_lock", 150, 130), "L1FourDialLockCloseup",
                                   SPOTS["m4"], prop_art("dial_lock", 150, 130, "open"), ("nut", "Nut"))
    dials = [child(f"d{k}", 40 + (k - 1) * 125, 48, 2, 6, symbol=f"L1LockDial{k}") for k in range(1, 5)]
    wheels = [child(f"wheel{k}", *WHEEL_AT, 2 + k, 2 + k, symbol=f"L1DialWheel{k}") for k in range(1, 5)]
    # Frame 1 shut, 2 the dials, 2 + K the wheel of dial K, 7 open.
    labels = {"shut": 1, "dials": 2, **{f"wheel{k}": 2 + k for k in range(1, 5)}, "open": 7}
    s["L1FourDialLockCloseup"] = {"totalFrames": 7, "labels": labels, "children": zoom_panel("Dial lock", 7, drawn=True) + [
        child("", 40, 48, 1, 1, look=box(490, 300, "#7E57C2", "Dials (closed)", 16)),
        child("lock", 40, 48, 1, 7, look=box(490, 300, "#D1C4E9", "Dials (pried open)", 16)),
        child("w2", 150, 130, 1, 1, look=button(270, 100, "Pry the panel with the big spoon")),
    ] + dials + [
        child("overlay", 40, 112, 2, 6, symbol="L1ClickThroughOverlay", alpha=0.7),
    ] + wheels + [
        child("", 40, 130, 7, 7, look=box(490, 200, "#EDE7F6", "The dials are open", 16)),
        child("nut", 230, 200, 7, 7, look=item_look("Nut")),
    ]}
    for k in range(1, 5):
        s[f"L1LockDial{k}"] = dial(k)
        s[f"L1DialWheel{k}"] = wheel(k)
    s["L1DialMarker"] = {"totalFrames": 2, "labels": {"dim": 1, "lit": 2}, "look": ellipse(20, 20, "#757575"),
                         "frameLooks": {"2": {"fill": "#FFEB3B"}}}
    for name in ("L1DialOpenAnim", "L1DialOpenAnimCued"):
        # The opening shows on the dial's lit face; the clip only times it.
        s[name] = {"totalFrames": 15, "labels": {"turning": 2, "turned": 13, "back": 14, "rest": 15},
                   "look": {"width": 50, "height": 24, "fill": None}}
    s["L1ClickThroughOverlay"] = {"look": box(490, 30, "#EDE7F6", "Tap a dial, then turn its wheel", 14)}
    disc = ellipse(2 * DISC_R, 2 * DISC_R, None)
    disc.update({"art": wheel_disc_art(DISC_R), "outline": None})
    disc.pop("outlineWidth", None)
    s["L1DialDisc"] = {"look": disc,
                       "children": [child("dd", 0, -DISC_R, look=box(20, 24, "#D32F2F", "", x=-10, y=-12))]}


def symbols():
    s = {"L1SceneHub4": {"children": [
        child("m1", *SPOTS["m1"], symbol="L1BladeTargetOneView"),
        child("m2", *SPOTS["m2"], symbol="L1KnifeCoffeeView"),
        child("m3", *SPOTS["m3"], symbol="L1CutterBoxView"),
        child("m4", *SPOTS["m4"], symbol="L1FourDialLockView"),
        child("m5", *SPOTS["m5"], symbol="L1CoveredLight"),
    ]}}
    blade_target(s)
    knife_coffee(s)
    cutter_box(s)
    four_dial_lock(s)
    covered_light(s)
    return s


def main():
    write_content(__file__, "level1_hub4.json", "Level 1: hub 4 of scene 4, its close-ups and the four-dial lock.",
                  dress(controls_on_top(symbols())))


if __name__ == "__main__":
    main()

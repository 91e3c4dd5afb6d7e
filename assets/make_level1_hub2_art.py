#!/usr/bin/env python3
"""Writes the placeholder art of level 1's hub 2 and its close-ups:
assets/level1_hub2.json.

Run from anywhere: python3 assets/make_level1_hub2_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # no cache folder among the assets

# The drawing helpers and the close-up's box are those of the first hub, so
# every scene's close-ups look and sit alike.
from make_level1_hub1_art import box, button, child, item, note, spot, zoom_panel  # noqa: E402
from level1_pictures import colour_knob_art, dress, item_look, prop, prop_art  # noqa: E402
from art_kit import art_box, write_content  # noqa: E402
from level1_clues import controls_on_top, deed_hint_art, on_object  # noqa: E402

SPOTS = {  # stage places of hub 2's spots, clear of the arrows, the clock and the back button
    "m1": (230, 72), "m2": (560, 130), "m3": (230, 200), "m4": (400, 140), "m5": (400, 280), "m6": (230, 320)}

# The colour dials' frames: each shows one colour; the lock wants frames 6, 3 and 4.
DIAL_COLOURS = [("Red", "#E53935"), ("Orange", "#FB8C00"), ("Yellow", "#FDD835"), ("Green", "#43A047"),
                ("Blue", "#1E88E5"), ("Purple", "#8E24AA"), ("White", "#FFFFFF"), ("Black", "#212121")]


def zoom(title, frames):
    """The close-up's drawn backdrop, with no title under scene 2's up arrow over the middle of its top."""
    return zoom_panel(title, frames, drawn=True)


def control(label, w=190, h=90):
    """A tap target of a close-up, to the right of its picture."""
    return box(w, h, "#CFD8DC", label, 15)


def stretch_note(text, first, last):
    """What a played stretch shows, below the picture and clear of the back button."""
    return note(text, 25, 290, first, last, width=420)


def copy(name, label, x, y):
    """A pick-up's copy on a view's finished look."""
    return child(name, x, y, 3, 3, look=box(90, 30, "#FFFFFF", label, 12, outline="#B03020"))


def colour_lock(s):
    s["L1ColorCodeLockView"] = spot(3, prop("colour_box", 130, 100), "L1ColorCodeLockCloseup",
                                    SPOTS["m1"], more=[copy("spary", "Spray can", 20, 60)],
                                    frame_looks={"3": {"shape": "rect", "art": prop_art("colour_box", 130, 100, "open")}})
    dials = [child(f"d{k}", 90 + (k - 1) * 140, 110, 2, 2, symbol="L1ColorDial") for k in range(1, 4)]
    s["L1ColorCodeLockCloseup"] = {"totalFrames": 4, "children": zoom("Colour box", 4) + [
        child("cc", 160, 60, 1, 1, look=art_box(250, 200, prop_art("colour_box", 250, 200))),  # the box shut
        note("Tap a dial to change its colour.", 25, 250, 2, 2),
    ] + dials + [
        note("The box opens.", 25, 60, 4, 4),
        child("spary", 230, 150, 4, 4, look=item_look("Spray can")),
    ]}
    # Each frame is the knob drawn in its colour: the colour is what the lock reads.
    looks = {str(frame): {"art": colour_knob_art(name, fill, 100, 100)}
             for frame, (name, fill) in enumerate(DIAL_COLOURS, start=1)}
    s["L1ColorDial"] = {"totalFrames": len(DIAL_COLOURS),
                        "look": {"width": 100, "height": 100, "fill": None, **looks.pop("1")},
                        "frameLooks": looks}


def chair(s):
    s["L1ChairView"] = spot(3, prop("chair", 120, 150), "L1ChairCloseup", SPOTS["m2"],
                            more=[copy("obj2", "Coffee beans", 15, 100)],
                            frame_looks={"3": {"shape": "rect", "art": prop_art("chair", 120, 150, "open")}})
    s["L1ChairCloseup"] = {"totalFrames": 2, "labels": {"cushion": 1, "bare": 2}, "children": zoom("Chair", 2) + [
        child("mm", 60, 150, 1, 1, look=box(300, 130, "#8D6E63", "Cushion on the seat", 16)),
        child("lock", 60, 60, 1, 2, look=box(300, 70, "#BCAAA4", "Cushion tipped up", 16)),
        child("mm1", 60, 150, 1, 2, look=box(300, 130, "#6D4C41", "Bare seat", 16)),
        child("cc", 102, 176, 1, 1, look=art_box(216, 48, deed_hint_art("up", 216, 48))),  # the cushion
        child("obj2", 150, 190, 2, 2, look=item_look("Coffee beans")),
    ]}


def cupboard(s):
    s["L1Obj3TapView"] = spot(3, prop("cupboard", 140, 100, "open"), "L1Obj3TapCloseup", SPOTS["m3"],
                              more=[copy("tap", "Tap handle", 25, 60)],
                              frame_looks={"3": {"shape": "rect", "art": prop_art("cupboard", 140, 100, "open")}})
    s["L1Obj3TapCloseup"] = {"totalFrames": 3, "labels": {"box": 1, "dark": 2, "lit": 3}, "children": zoom("Cupboard", 3) + [
        child("", 60, 60, 1, 1, look=box(300, 200, "#5D4037", "Cupboard shelf", 16)),
        child("obj3", 150, 150, 1, 1, look=item_look("Battery box")),
        child("lock", 60, 60, 2, 3, look=box(300, 200, "#FFF59D", "Lit cupboard", 16)),
        child("mm", 60, 60, 2, 2, look=box(300, 200, "#3E2723", "Dark cupboard", 16)),
        child("mmm", 60, 266, 2, 3, look=box(300, 44, "#FFEB3B", "Lamp glowing", 14)),
        on_object("cc", 120, 262, 180, 48, "Switch on the light", 2),  # the lamp
        child("tap", 150, 150, 3, 3, look=item_look("Tap handle")),
    ]}


def screwed_panel(s):
    s["L1ScrewedPanel"] = spot(2, prop("screwed_panel", 130, 110), "L1SpoonCutterCloseup",
                               SPOTS["m4"])
    s["L1SpoonCutterCloseup"] = {"totalFrames": 44,
                                 "labels": {"screwed": 1, "unscrew": 2, "a3": 25, "a4": 26, "a5": 44},
                                 "children": zoom("Screwed panel", 44) + [
        child("", 60, 60, 1, 24, look=box(260, 220, "#90A4AE", "Panel, screwed shut", 16)),
        on_object("w1", 100, 110, 180, 110, "Screws: use the spoon", 1),  # the plate's screws
        stretch_note("Turning the screws...", 2, 24),
        child("", 60, 60, 25, 43, look=box(260, 220, "#546E7A", "Panel open: a wire", 16)),
        on_object("w2", 100, 110, 180, 110, "Wire: use the cutter", 25),  # the wire behind it
        stretch_note("Cutting the wire...", 26, 43),
        child("fus", 150, 150, 44, 44, look=item_look("Fuse")),
    ]}


def parcel(s):
    s["L1KnifeTapeView"] = spot(3, prop("parcel", 140, 90), "L1KnifeTapeCloseup", SPOTS["m5"],
                                more=[copy("tape", "Tape", 25, 50)],
                                frame_looks={"3": {"shape": "rect", "art": prop_art("parcel", 140, 90, "open")}})
    s["L1KnifeTapeCloseup"] = {"totalFrames": 29, "labels": {"tied": 1, "cut": 2, "a3": 29}, "children": zoom("Parcel", 29) + [
        child("", 60, 60, 1, 28, look=box(260, 200, "#BCAAA4", "Parcel tied with a cord", 16)),
        child("w1", 140, 112, 1, 1, look=art_box(48, 148, deed_hint_art("down", 48, 148))),  # the cord
        stretch_note("Cutting the cord...", 2, 28),
        child("", 60, 60, 29, 29, look=box(260, 200, "#EFEBE9", "Parcel, open", 16)),
        child("tape", 150, 150, 29, 29, look=item_look("Tape")),
    ]}


def high_shelf(s):
    s["L1HighShelf"] = spot(2, prop("high_shelf", 140, 90), "L1StickBananaCloseup", SPOTS["m6"])
    s["L1StickBananaCloseup"] = {"totalFrames": 7, "labels": {"shelf": 1, "knock": 2, "a3": 7}, "children": zoom("High shelf", 7) + [
        child("", 60, 40, 1, 6, look=art_box(360, 200, prop_art("high_shelf", 360, 200))),  # the banana on it
        on_object("w1", 200, 60, 120, 110, "Shelf: use the stick", 1),  # the banana on the shelf
        stretch_note("Knocking it down...", 2, 6),
        child("banana", 150, 190, 7, 7, look=item_look("Banana")),
    ]}


def symbols():
    s = {"L1SceneHub2": {"children": [
        child("m1", *SPOTS["m1"], symbol="L1ColorCodeLockView"),
        child("m2", *SPOTS["m2"], symbol="L1ChairView"),
        child("m3", *SPOTS["m3"], symbol="L1Obj3TapView"),
        child("m4", *SPOTS["m4"], symbol="L1ScrewedPanel"),
        child("m5", *SPOTS["m5"], symbol="L1KnifeTapeView"),
        child("m6", *SPOTS["m6"], symbol="L1HighShelf"),
        child("broom", 560, 300, look=item_look("Broom")),
        child("buget", 520, 72, look=item_look("Bucket")),
    ]}}
    for add in (colour_lock, chair, cupboard, screwed_panel, parcel, high_shelf):
        add(s)
    return s


def main():
    write_content(__file__, "level1_hub2.json", "Level 1: hub 2 of scene 2 and its close-ups.", dress(controls_on_top(symbols())))


if __name__ == "__main__":
    main()

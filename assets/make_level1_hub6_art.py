#!/usr/bin/env python3
"""Writes the placeholder art of level 1's hub 6 and its close-ups:
assets/level1_hub6.json.

Run from anywhere: python3 assets/make_level1_hub6_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Close-ups fill this stage box, clear of the inventory bar on the left, the
# clock above and the shared buttons below; the wrapper's back button sits
# over its lower right corner (610..710, 356..406), so no control goes there.
ZOOM_X, ZOOM_Y, ZOOM_W, ZOOM_H = 150, 52, 570, 360

sys.path.insert(0, HERE)
from art_kit import INK, box, child, note, zoom_panel  # noqa: E402,F401
from level1_pictures import digit_wheel_look, prop, prop_art, item_look, dress  # noqa: E402
from art_kit import art_box, write_content  # noqa: E402
from level1_clues import deed_hint_art, flaps_art, on_object  # noqa: E402


def button(w, h, label, fill="#FFE08A"):
    return box(w, h, fill, label, 16)


def item(label):
    return box(120, 48, "#FFFFFF", label, 16, outline="#B03020")


def view(at, closeup, look, done_label, copies=()):
    """A spot view at stage point `at`: frame 1 in the scene, 2 its close-up, 3 the finished look."""
    sx, sy = at
    return {"totalFrames": 3, "look": look,
            "frameLooks": {"2": {"shape": "none", "label": ""},
                           "3": {"shape": "rect", "art": done_label}},
            "children": [child("zoom", ZOOM_X - sx, ZOOM_Y - sy, 2, 2, symbol=closeup)] + list(copies)}


SPOT_W, SPOT_H = 150, 108
# Stage places of hub 6's spots over the scene area (150..790, 60..420). The
# arrows stand at either side of the middle band (y 190..286, x below 214 and
# above 728), so the rows go above and below it and the plate between them.
SPOTS = {
    "m1": (170, 66), "m2": (360, 66), "m3": (550, 66),
    "m4": (230, 298), "m5": (400, 298), "m6": (570, 298)}
PLATE = (400, 216)


def spot_look(fill, label):
    return box(SPOT_W, SPOT_H, fill, label, 17)


def copy(name, label):
    """A pick-up's copy on a view's finished look: shown in the scene, not tapped."""
    return child(name, 20, 62, 3, 3, look=box(120, 34, "#FFFFFF", label, 13, outline="#B03020"))


def blade_log(s):
    s["L1BladeTargetTwoView"] = view(SPOTS["m1"], "L1BladeTargetTwoCloseup", prop("stump", SPOT_W, SPOT_H),
                                     prop_art("stump", SPOT_W, SPOT_H, "open"), [copy("gan", "Oil can")])
    s["L1BladeTargetTwoCloseup"] = {"totalFrames": 10, "labels": {"whole": 1, "chop": 2, "a3": 10}, "children": zoom_panel("Log", 10, drawn=True) + [
        child("", 60, 80, 1, 1, look=box(260, 140, "#8D6E63", "Stump (whole)", 18)),
        child("w1", 100, 88, 1, 1, look=art_box(180, 64, deed_hint_art("down", 180, 64))),  # the stump's top
        note("The blade splits the log...", 25, 170, 2, 9),
        child("", 60, 80, 10, 10, look=box(260, 140, "#BCAAA4", "Stump (split)", 18)),
        child("wood2", 80, 250, 10, 10, look=item_look("Wood stick")),
        child("gan", 260, 250, 10, 10, look=item_look("Oil can")),
    ]}


# The colour marks behind the flaps, left to right: the colour lock's answer
# in hub 2, drawn in its knobs' colours.
FLAP_MARKS = (("purple", "#8E24AA"), ("yellow", "#FDD835"), ("green", "#43A047"))


def flaps(s):
    s["L1ThreeFlapClueView"] = view(SPOTS["m2"], "L1ThreeFlapClueCloseup", prop("flaps", SPOT_W, SPOT_H),
                                    prop_art("flaps", SPOT_W, SPOT_H, "open"))
    colours = [colour for _, colour in FLAP_MARKS]
    w, h, x, y = 510, 290, 30, 40
    # Each state of the wall box as one picture: the flaps open one by one,
    # the second lifting on frames 3 to 5; frames 7 and 8 show all three
    # marks, the clue the colour lock is read from.
    states = [((False, False, False), 1, 1), ((True, False, False), 2, 2), ((True, None, False), 3, 5),
              ((True, True, False), 6, 6)]
    kids = zoom_panel("Three flaps", 8, drawn=True)
    for k, (state, first, last) in enumerate(states):
        art = flaps_art(f"flaps_{k}", w, h, state, colours)
        kids.append(child("", x, y, first, last, look=art_box(w, h, art)))
    marks = flaps_art("flaps_open", w, h, (True, True, True), colours, " ".join(name for name, _ in FLAP_MARKS))
    kids.append(child("marks", x, y, 7, 8, look=art_box(w, h, marks)))
    # A flap's control is the flap itself, lifted by its pull.
    fw, fh = w * 0.26, h * 0.62
    for k, (name, frame) in enumerate((("cc", 1), ("cc1", 2), ("cc2", 6))):
        kids.append(child(name, round(x + w * (0.06 + k * 0.32)), round(y + h * 0.26), frame, frame,
                          look=art_box(round(fw), round(fh), deed_hint_art("up", round(fw), round(fh)))))
    labels = {"shut": 1, "flap2": 2, "lifting": 3, "a3": 6, "a4": 7, "marks": 8}
    s["L1ThreeFlapClueCloseup"] = {"totalFrames": 8, "labels": labels, "children": kids}


def panel(s):
    s["L1WireTapeSpoonPanelView"] = view(SPOTS["m3"], "L1WireTapeSpoonPanelCloseup",
                                         prop("fuse_panel", SPOT_W, SPOT_H), prop_art("fuse_panel", SPOT_W, SPOT_H, "open"))
    before = [  # what each stage still has to fix, under its fading layer
        child("", 40, 60, 1, 1, look=box(150, 60, "#FFCDD2", "Wires loose", 14)),
        child("", 210, 60, 1, 2, look=box(150, 60, "#FFCDD2", "Cable cracked", 14)),
        child("", 380, 60, 1, 3, look=box(150, 60, "#FFCDD2", "Door shut", 14)),
        child("", 380, 140, 4, 17, look=box(150, 60, "#FFCDD2", "Screw stuck", 14)),
    ]
    done = [  # what earlier stages left, on every later frame
        child("", 40, 60, 2, 19, look=box(150, 60, "#C8E6C9", "Fuse in place", 14)),
        child("", 210, 60, 3, 19, look=box(150, 60, "#C8E6C9", "Cable taped", 14)),
        child("", 380, 60, 4, 19, look=box(150, 60, "#C8E6C9", "Door open", 14)),
        child("", 380, 140, 18, 19, look=box(150, 60, "#C8E6C9", "Screw out", 14)),
    ]
    labels = {"wires": 1, "cable": 2, "door": 3, "screw": 4, "turning": 5, "a3": 18, "a4": 19}
    s["L1WireTapeSpoonPanelCloseup"] = {"totalFrames": 19, "labels": labels,
                                        "children": zoom_panel("Wall panel", 19, drawn=True) + [
        # the fuse box as the scene shows it, its parts drawn over it
        child("", 20, 30, 1, 19, look=art_box(530, 300, prop_art("fuse_panel", 530, 300)))] + before + done + [
        child("lock", 40, 60, 1, 1, look=box(150, 60, "#C8E6C9", "Fuse in place", 14)),
        child("w1", 40, 150, 1, 1, look=button(230, 80, "Loose wires: use the fuse")),
        child("lock", 210, 60, 2, 2, look=box(150, 60, "#C8E6C9", "Cable taped", 14)),
        child("w2", 40, 150, 2, 2, look=button(230, 80, "Cracked cable: use the tape")),
        child("cc", 40, 150, 3, 3, look=button(230, 80, "Open the panel door")),
        child("w3", 40, 150, 4, 4, look=button(230, 80, "Stiff screw: use the spoon")),
        note("The spoon turns the screw...", 25, 250, 5, 17),
        child("mm", 40, 150, 18, 18, look=button(230, 80, "Press the switch")),
        note("The switch clicks: the panel hums.", 25, 250, 19, 19),
    ]}


def stamp_lock(s):
    s["L1StampCodeLockView"] = view(SPOTS["m4"], "L1StampCodeLockCloseup", prop("stamp_box", SPOT_W, SPOT_H),
                                    prop_art("stamp_box", SPOT_W, SPOT_H, "open"), [copy("stamp", "Stamp")])
    dials = [child(f"d{k}", 90 + (k - 1) * 130, 120, 2, 2, symbol="L1StampDial") for k in range(1, 4)]
    s["L1StampCodeLockCloseup"] = {"totalFrames": 4, "children": zoom_panel("Stamp box", 4, drawn=True) + [
        child("cc", 160, 60, 1, 1, look=art_box(250, 200, prop_art("stamp_box", 250, 200))),  # the box shut
        note("Tap a dial to turn it on.", 25, 250, 2, 2),
    ] + dials + [
        note("The box opens.", 25, 60, 4, 4),
        child("stamp", 220, 150, 4, 4, look=item_look("Stamp")),
    ]}
    s["L1StampDial"] = {"totalFrames": 4, "frameNumberLabel": True, "look": digit_wheel_look(90, 90)}


def cabinet(s):
    s["L1SoapboxCabinetView"] = view(SPOTS["m5"], "L1SoapboxCabinetCloseup", prop("wall_cabinet", SPOT_W, SPOT_H),
                                     prop_art("wall_cabinet", SPOT_W, SPOT_H, "open"), [copy("mm", "Soap box")])
    s["L1SoapboxCabinetCloseup"] = {"totalFrames": 2, "labels": {"shut": 1, "open": 2}, "children": zoom_panel("Cabinet", 2, drawn=True) + [
        child("", 60, 70, 1, 1, look=box(250, 220, "#FFB74D", "Mirror cabinet (closed)", 18)),
        child("lock", 60, 70, 1, 2, look=box(250, 220, "#FFE0B2", "Mirror cabinet (open)", 18)),
        child("mm", 90, 148, 1, 2, look=box(190, 44, "#FFF3E0", "A shelf", 14)),
        child("cc", 100, 96, 1, 1, look=art_box(170, 170, deed_hint_art("left", 170, 170))),  # its door
        child("soapbox", 125, 200, 2, 2, look=item_look("Soap box")),
    ]}


def torch_bracket(s):
    s["L1TorchSlotView"] = view(SPOTS["m6"], "L1TorchSlotCloseup", prop("torch_bracket", SPOT_W, SPOT_H),
                                prop_art("torch_bracket", SPOT_W, SPOT_H, "open"))
    s["L1TorchSlotCloseup"] = {"totalFrames": 2, "labels": {"empty": 1, "burning": 2}, "children": zoom_panel("Torch bracket", 2, drawn=True) + [
        child("", 150, 30, 1, 1, look=art_box(250, 250, prop_art("torch_bracket", 250, 250))),  # empty
        child("lock", 150, 30, 1, 2, look=art_box(250, 250, prop_art("torch_bracket", 250, 250, "open"))),
        on_object("w2", 210, 80, 130, 160, "Empty bracket: use the torch", 1),  # the bracket
        note("The torch burns in its bracket.", 25, 290, 2, 2),
    ]}


def symbols():
    s = {"L1SceneHub6": {"children": [
        child("m1", *SPOTS["m1"], symbol="L1BladeTargetTwoView"),
        child("m2", *SPOTS["m2"], symbol="L1ThreeFlapClueView"),
        child("m3", *SPOTS["m3"], symbol="L1WireTapeSpoonPanelView"),
        child("m4", *SPOTS["m4"], symbol="L1StampCodeLockView"),
        child("m5", *SPOTS["m5"], symbol="L1SoapboxCabinetView"),
        child("m6", *SPOTS["m6"], symbol="L1TorchSlotView"),
        child("plate", *PLATE, look=item_look("Plate")),
    ]}}
    for part in (blade_log, flaps, panel, stamp_lock, cabinet, torch_bracket):
        part(s)
    return s


def main():
    write_content(__file__, "level1_hub6.json", "Level 1: hub 6 and its close-ups.", dress(symbols()))


if __name__ == "__main__":
    main()

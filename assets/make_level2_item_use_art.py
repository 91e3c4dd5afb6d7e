#!/usr/bin/env python3
"""Writes the drawn art of level 2's item-use close-ups and their views
(assets/level2_item_use.json).

A fade close-up waits on frame 1 ("unused") with its target `w1` under the overlay
`lock`, which fades in on the use; frame 2 ("a3") is the used look with the
rewards. A played close-up plays frames 2 ("using") to a and offers its
rewards on a+1 ("a3"). The radio is powered on frame 2 and plays its tune
on frame 3. A view whose close-up changes nothing in the scene's spot shows
its done look on the spot's frame 1 ("scene").
A close-up's origin is the zoom box's corner; its controls stay left of the
back button. A view is the spot clip: frame 1 in the scene, frame 2 the
close-up, frame 3 the used look with a picture of each reward not yet taken.

Run from anywhere: python3 assets/make_level2_item_use_art.py
"""
import json
import os

from make_level2_scenes_art import backdrop, box, child, item, note, spot_place, zoom_child, SPOT_W, SPOT_H
from level2_clue_art import plus_goal, radio_tune, socket_signs
from level2_dress import dress  # noqa: E402

SEQUENCE = [1, 3, 2, 1, 2, 3]  # the tape's tune: hub 3's three buttons in the order they are pressed
PANEL_ORDER = [1, 2, 3, 4, 5, 6]  # hub 1's six buttons, by the signs the plugged socket lights
LINE_PUSH_GOAL = [1, 2, 3, 4, 5, 6, 11, 12, 17, 18, 19, 20]  # the plus's cells that hold the tokens once solved

HERE = os.path.dirname(os.path.abspath(__file__))

# The thing an item is used on fills the close-up; its used look lies under it, in the same place, and
# shows once the thing is gone. The rewards lie on it.
TARGET = (70, 30, 430, 240)
OVERLAY = TARGET
REWARDS = ((110, 200), (330, 200))

# stem: (target, item used, used look, rewards [(clip, label)], a or None for a fade, hub spot or None)
MEMBERS = {
    "L2ObjSocket": ("Socket", "Plug", "Socket (plugged)", [], None, 5),
    "L2BladeRound": ("Rope", "Blade", "Rope (cut)", [("round2", "Token")], None, 6),
    "L2HammerBattery": ("Crate", "Hammer", "Crate (smashed)", [("battery", "Battery")], None, 2),
    "L2AxePipe": ("Pipe rack", "Axe", "Pipe rack (chopped)", [("pipe", "Pipe")], 9, None),
    "L2PipeSocket": ("Pipe socket", "Pipe", "Pipe socket (fitted)", [("tool6", "Tool"), ("green", "Green piece")],
                     None, 4),
    "L2HammerReveal": ("Wall", "Hammer", "Wall (broken open)", [], None, 6),
    "L2AxeWood": ("Log", "Axe", "Log (split)", [("wood", "Wood")], 10, 2),
    "L2WoodKey": ("Fire pit", "Wood", "Fire pit (burnt out)", [("key1", "Key")], 9, 3),
    "L2Battery": ("Motor", "Battery", "Motor (running)", [("wheel3", "Wheel"), ("round11", "Token")], 23, 6),
    "L2Charger": ("Parcel", "Scissors", "Parcel (cut open)", [("charger", "Charger")], 8, 4),
}
ONE_FRAME_VIEWS = {"L2ObjSocket": "lock", "L2HammerReveal": "mm", "L2Charger": "mm"}


def target(name, label, first, last=None, at=TARGET):
    x, y, w, h = at
    return child(name, x, y, first, last, look=box(w, h, "#FFE0B2", label, 16))


def overlay(name, label, first, last, fill="#C8E6C9", at=OVERLAY):
    x, y, w, h = at
    return child(name, x, y, first, last, look=box(w, h, fill, label, 16))


def rewards(pieces, frame):
    return [child(clip, *REWARDS[k], frame, frame, look=item(label)) for k, (clip, label) in enumerate(pieces)]


def closeup(stem, before, used, after, pieces, a):
    hint = note(f"Select the {used} in the bar, then tap the {before.lower()}.", 25, 290, 1, 1)
    if a is None:
        kids = [overlay("lock", after, 1, 2), target("w1", f"{before}: use the {used}", 1, 1), hint]
        if stem == "L2BladeRound":
            kids.append(child("mm", 300, 22, 1, 2, look=box(240, 40, "#FFF3B0", "Rope falls", 14)))
        if stem == "L2ObjSocket":
            kids.append(child("clue", 45, 250, 2, 2, look=socket_signs(400, 80, " ".join(map(str, PANEL_ORDER)))))
        if stem == "L2HammerReveal":
            kids.append(child("clue", 180, 48, 2, 2, look=plus_goal(210, 205, LINE_PUSH_GOAL)))
        if stem == "L2PipeSocket":
            kids.append(overlay("lock1", "Pipe socket (empty)", 1, 1, fill="#E0E0E0", at=(300, 22, 240, 40)))
        return {"totalFrames": 2, "labels": {"unused": 1, "a3": 2}, "look": backdrop(before), "children": kids + rewards(pieces, 2)}
    kids = [target("w1", f"{before}: use the {used}", 1, 1), hint,
            target("", f"{before}: using the {used}...", 2, a),
            overlay("", after, a + 1, a + 1)]
    return {"totalFrames": a + 1, "look": backdrop(before), "labels": {"unused": 1, "using": 2, "a3": a + 1},
            "children": kids + rewards(pieces, a + 1)}


def radio():
    return {"totalFrames": 3, "labels": {"off": 1, "powered": 2, "playing": 3}, "look": backdrop("Radio"), "children": [
        overlay("lock", "Radio (powered)", 1, 3),
        target("w1", "Radio: use the Charger", 1, 1),
        note("Select the Charger in the bar, then tap the radio.", 25, 290, 1, 1),
        overlay("lock1", "Tape slot (playing)", 2, 3, at=(130, 200, 240, 60)),
        target("w2", "Tape slot: use the Tape", 2, 2, at=(130, 200, 240, 60)),
        note("Now select the Tape and tap the tape slot.", 25, 290, 2, 2),
        child("clue", 45, 40, 3, 3, look=radio_tune(480, 140, SEQUENCE, " ".join(map(str, SEQUENCE)))),
    ]}


def view(stem, before, after, pieces, spot):
    kids = [zoom_child(spot_place(spot), f"{stem}Closeup")]
    s = {"look": box(SPOT_W, SPOT_H, "#D7CCC8", before, 14)}
    if stem in ONE_FRAME_VIEWS:
        shown = ONE_FRAME_VIEWS[stem]
        label = "Charger" if stem == "L2Charger" else after
        kids.append(child(shown, 5, 55, 1, 1, look=box(100, 40, "#C8E6C9" if stem != "L2Charger" else "#FFFFFF",
                                                       label, 11)))
        s.update({"totalFrames": 2, "labels": {"scene": 1}, "frameLooks": {"2": {"shape": "none", "label": ""}}})
    else:
        if stem == "L2BladeRound":
            pieces = [("mm", "Token")]
        kids += [child(clip, 5 + 52 * k, 60, 3, 3, look=box(50, 34, "#FFFFFF", label, 10, outline="#B03020"))
                 for k, (clip, label) in enumerate(pieces)]
        s.update({"totalFrames": 3, "frameLooks": {"2": {"shape": "none", "label": ""},
                                                   "3": {"label": after, "fill": "#C8E6C9"}}})
    s["children"] = kids
    return s


def symbols():
    s = {"L2RadioCloseup": radio()}
    for stem, (before, used, after, pieces, a, spot) in MEMBERS.items():
        s[f"{stem}Closeup"] = closeup(stem, before, used, after, pieces, a)
        if spot:
            s[f"{stem}View"] = view(stem, before, after, pieces, spot)
    return s


if __name__ == "__main__":
    with open(os.path.join(HERE, "level2_item_use.json"), "w") as f:
        f.write("// Level 2's item-use close-ups and their views. Made by make_level2_item_use_art.py.\n")
        json.dump({"format": "velloran-content", "version": 1, "symbols": dress(symbols())}, f, indent=1)
        f.write("\n")

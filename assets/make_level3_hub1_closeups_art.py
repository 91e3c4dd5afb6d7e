#!/usr/bin/env python3
"""Writes the art of level 3's first scene's flap, screw box and remote target,
with their small views (assets/level3_hub1_closeups.json), and the map that
the flap's scratched route is for (assets/level3_twelve_points.json).

A close-up's origin is the zoom box's corner, so everything stays inside
570 x 360 units and clear of the back button over the lower right corner. A
view is 110 x 80 units, the size of the spot in the scene.

Run from anywhere: python3 assets/make_level3_hub1_closeups_art.py
"""
from art_kit import box, child, note, piece_place, two_piece_frames, write_content
from level3_clue_pictures import route_clue
from level3_looks import dress
import level3_map

TARGET = (70, 40, 430, 200)  # x, y, width, height of the main target: the thing itself
NOTE_Y = 250
# Inside the opened hatch, where the route is scratched.
ROUTE_BOX = (130, 72, 310, 140)


def stretch_closeup(before, tap_note, playing, after, input_on, stop):
    """Frame 1 ("waiting") waits for `mc`; frames 2 ("playing") to `stop` ("rest") play;
    stop + 1 is "end"."""
    x, y, w, h = TARGET
    end = stop + 1
    labels = {"waiting": 1, "playing": 2, "rest": stop, "end": end}
    return {"totalFrames": end, "autoplay": False, "labels": labels, "children": [
        child("mc", x, y, 1, 1, look=box(w, h, "#FFE0B2", before, 16)),
        note(tap_note, 25, NOTE_Y, 1, 1),
        child("", x, y, 2, input_on - 1, look=box(w, h, "#FFF3B0", playing, 16)),
        child("", x, y, input_on, end, look=box(w, h, "#C8E6C9", after, 16)),
    ]}


def screw_box():
    x, y, w, h = TARGET
    return {"totalFrames": 10, "autoplay": False,
            "labels": {"shut": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 9, "end": 10}, "children": [
                *two_piece_frames(TARGET, NOTE_Y, "Screw box (closed): tap to open", "Screw holes: use the screws",
                                  ("L3ScrewBoxPlace1", "L3ScrewBoxPlace2"),
                                  "Select the screws in the bar, then tap the holes.",
                                  "Screw box (screws in): use the driver",
                                  "Select the screwdriver in the bar, then tap the box.", then_size=14),
                child("", x, y, 4, 8, look=box(w, h, "#FFF3B0", "The driver turns the screws...", 15)),
                child("mc3", x, y, 9, 9, look=box(w, h, "#FFE0B2", "Screw box (tightened): tap the lid", 15)),
                child("", x, y, 10, 10, look=box(w, h, "#C8E6C9", "Screw box (finished)", 16)),
            ]}


def view(frames):
    """`frames`: (label, fill) per frame; frame 2's look is its close-up's when
    the view has three frames."""
    first_label, first_fill = frames[0]
    v = {"totalFrames": len(frames), "autoplay": False, "look": box(110, 80, first_fill, first_label, 13),
         "frameLooks": {}}
    for i, (label, fill) in enumerate(frames[1:], start=2):
        v["frameLooks"][str(i)] = {"label": label, "fill": fill} if label else {"shape": "none", "label": ""}
    return v


def symbols():
    flap_view = view([("Flap (closed)", "#E8DCC0"), ("", ""), ("Flap (open)", "#C8E6C9")])
    flap_view["labels"] = {"end": 3}
    remote_view = view([("Remote slot", "#E8DCC0"), ("", ""), ("Remote slot (used)", "#C8E6C9")])
    remote_view["labels"] = {"end": 3}
    box_view = view([("Screw box (closed)", "#E8DCC0"), ("Screw box (open)", "#FFF3B0")])
    box_view["labels"] = {"s1": 2}
    flap = stretch_closeup("Flap (closed): tap to open", "Tap the flap to lift it.", "The flap lifts...",
                           "Flap (open): marks behind it", 3, 4)
    # The route that the map in the item panel wants, scratched behind the hatch.
    x, y, w, h = ROUTE_BOX
    flap["children"].append(child("clue", x, y, 3, 5, look={
        "width": w, "height": h, "fill": None, "art": route_clue("flap_route", level3_map.ROUTE, level3_map.POINTS,
                                                                 w, h)}))
    return {
        "L3FlapClueCloseup": flap,
        "L3FlapClueView": flap_view,
        "L3ScrewBoxCloseup": screw_box(),
        "L3ScrewBoxPlace1": piece_place("Hole 1", "screw in"),
        "L3ScrewBoxPlace2": piece_place("Hole 2", "screw in"),
        "L3ScrewBoxView": box_view,
        "L3RemoteTargetCloseup": stretch_closeup("Remote slot: use the remote",
                                                 "Select the remote in the bar, then tap the slot.",
                                                 "The remote clicks in...", "Remote slot (remote in)", 7, 8),
        "L3RemoteTargetView": remote_view,
    }


if __name__ == "__main__":
    write_content(__file__, "level3_hub1_closeups.json",
                  "Level 3's first scene's flap, screw box and remote target.", dress(symbols()))
    write_content(__file__, "level3_twelve_points.json", "Level 3's map: its twelve points and the route solved.",
                  level3_map.symbols())

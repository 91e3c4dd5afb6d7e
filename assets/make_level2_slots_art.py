#!/usr/bin/env python3
"""Writes the drawn art of level 2's slots: the box cabinet, the box
slot and its view (level2_box_slot.json), the wheel works, the tool rack, the
scale slots and the plate slot (level2_slot_mechanisms.json).

A close-up's origin is the zoom box's corner; its controls stay clear of the
back button in the lower right corner. A slot clip shows the empty slot on
frame 1, plays its placing from frame 2 and ends on its placed look ("a3").

Run from anywhere: python3 assets/make_level2_slots_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from art_kit import box, child, item, note, zoom_panel  # noqa: E402
from make_level2_scenes_art import SPOT_H, SPOT_W, spot_place, zoom_child  # noqa: E402
from art_kit import write_content  # noqa: E402
from level2_clue_art import digit_plate  # noqa: E402
from level2_dress import dress  # noqa: E402

SCISSORS_ANSWER = "4 5 9 7"  # the scissors lock's wheels, stamped under the box slot

TARGET = (30, 60, 200, 120)
EMPTY, FILLING, FILLED = "#CFD8DC", "#FFF59D", "#A5D6A7"


def target(label, first=1, last=1, at=TARGET):
    x, y, w, h = at
    return child("w1", x, y, first, last, look=box(w, h, "#FFE0B2", label, 16))


def hint(text, y=230, first=1, last=1):
    return note(text, 25, y, first, last)


def slot_clip(title, frames, w=70, h=70):
    """A slot: empty on frame 1, filling from 2 ("fitting") to frames-1 ("fitted", where input comes back),
    placed on the last ("a3")."""
    return {"totalFrames": frames, "labels": {"empty": 1, "fitting": 2, "fitted": frames - 1, "a3": frames}, "look": box(w, h, EMPTY, "empty", 11),
            "frameLooks": {"2": {"fill": FILLING, "label": "fitting..."},
                           str(frames): {"fill": FILLED, "label": f"{title} in"}}}


def slot_marks(names, place):
    """A view's small copy of the slots: each empty square, and over it the mark
    `name` that the view shows while that slot holds its item."""
    marks = []
    for k, name in enumerate(names):
        x, y = place(k)
        marks.append(child("", x, y, 1, 1, look=box(18, 18, EMPTY, "", outline="#607D8B")))
        marks.append(child(name, x, y, 1, 1, look=box(18, 18, FILLED, "", outline="#607D8B")))
    return marks


def spot_view(label, hub_spot, closeup, kids, frames=2, done_look=None):
    at = spot_place(hub_spot)
    looks = {"2": {"shape": "none", "label": ""}}
    if done_look:
        looks["3"] = done_look
    return {"totalFrames": frames, "look": box(SPOT_W, SPOT_H, "#D7CCC8", label, 14), "frameLooks": looks,
            "children": kids + [zoom_child(at, closeup)]}


# ---- the box cabinet, the box slot and its view

BOX_AT = [(40 + 125 * k, 150) for k in range(4)]


def cabinet():
    # The cabinet fills the close-up: its keyhole on the doors; unlocked, the doors swing open (the
    # overlay under the keyhole fades in) and stay open while the boxes and the tool lie inside.
    kids = zoom_panel("Cabinet", 3) + [
        child("lock", 45, 30, 1, 1, look=box(480, 300, "#C8E6C9", "Cabinet (unlocked)", 16)),
        child("", 45, 30, 2, 3, look=box(480, 300, "#C8E6C9", "Cabinet (open)", 16)),
        target("Keyhole: use the key", at=(250, 130, 100, 100)),
        hint("Select the key in the bar, then tap the keyhole.", y=318),
        child("tool4", 220, 150, 3, 3, look=item("Tool 4")),
    ]
    kids += [child(f"box{n}", *BOX_AT[n - 1], 2, 2, look=box(110, 60, "#FFFFFF", f"Box {n}", 16, outline="#B03020"))
             for n in range(1, 5)]
    return {"totalFrames": 3, "labels": {"locked": 1, "boxes": 2, "tool": 3}, "children": kids}


SLOT_AT = (300, 60, 220, 150)


def box_labels():
    """The box slot's frames: empty, then box N lying in it on frame N + 1."""
    return {"empty": 1, **{f"box{n}": n + 1 for n in range(1, 5)}}


def box_slot():
    x, y, w, h = SLOT_AT
    kids = zoom_panel("Box slot", 5) + [
        target("Box slot: put a box in", at=(x, y, w, h)),
        hint("Select a box in the bar, then tap the slot. One box at a time.", y=284),
    ]
    kids += [child(f"placement{n}", x, y, n + 1, n + 1, symbol=f"L2BoxPlacement{n}") for n in range(1, 5)]
    kids.append(child("plate", x, y + h + 6, 1, 5, look=digit_plate("box_slot_plate", w, 56, SCISSORS_ANSWER.split(),
                                                                      SCISSORS_ANSWER)))
    return {"totalFrames": 5, "labels": box_labels(), "children": kids}


def box_placement(n):
    """Frame 1 waits for the box; 2 ("sliding") to 12 ("slid") slide it in; 13 ("a3") it lies there, to be
    taken back."""
    x, y, w, h = SLOT_AT
    return {"totalFrames": 13, "labels": {"waiting": 1, "sliding": 2, "slid": 12, "a3": 13}, "look": box(w, h, FILLING, f"Box {n} slides in...", 16),
            "frameLooks": {"13": {"fill": FILLED, "label": ""}},
            "children": [child(f"boxs{n}", 40, 30, 13, 13,
                               look=box(140, 56, "#FFFFFF", f"Box {n}: take it back", 14, outline="#B03020")),
                         note(f"Box {n} lies in the slot.", -270, 180, 13, 13)]}


def box_slot_view():
    face = {"totalFrames": 5, "autoplay": False, "labels": box_labels(), "look": box(90, 34, EMPTY, "empty", 12),
            "frameLooks": {str(n + 1): {"fill": FILLED, "label": f"Box {n} in"} for n in range(1, 5)}}
    view = spot_view("Box slot", 1, "L2BoxSlotCloseup", [child("mm", 10, 58, 1, 1, symbol="L2BoxSlotViewFace")])
    return view, face


# ---- the wheel works, the tool rack, the scale and plate slots

def wheel_works():
    kids = zoom_panel("Wheel works", 2) + [
        target("Wheel works: fit a wheel"),
        hint("Select a wheel in the bar, then tap the works. Four wheels fit."),
        note("All four wheels turn: four tokens drop out.", 25, 80, 2, 2),
    ]
    kids += [child(f"d{k}", 260 + 75 * (k - 1), 85, 1, 1, symbol="L2WheelSlot") for k in range(1, 5)]
    kids += [child(f"round{k}", 40 + 120 * (k - 4), 150, 2, 2,
                   look={**box(90, 60, "#FFD54F", "Token", 16, outline="#B03020"), "shape": "ellipse"})
             for k in range(4, 8)]
    return {"totalFrames": 2, "labels": {"slots": 1, "full": 2}, "children": kids}


def wheel_view():
    face_kids = slot_marks([f"d{k}" for k in range(1, 5)], lambda k: (8 + 24 * k, 0))
    face_kids += [child(f"round{k}", 24 * (k - 4), 0, 2, 2, look=box(20, 20, "#FFD54F", "", outline="#B03020"))
                  for k in range(4, 8)]
    face = {"totalFrames": 2, "autoplay": False, "labels": {"full": 2}, "children": face_kids}
    view = spot_view("Wheel works", 4, "L2WheelMechanismCloseup",
                     [child("mm", 8, 66, 1, 1, symbol="L2WheelMechanismViewFace")])
    return view, face


def tool_place(k):
    return 260 + 75 * ((k - 1) % 4), 60 + 80 * ((k - 1) // 4)


def tool_rack():
    kids = zoom_panel("Tool rack", 2) + [
        target("Tool rack: hang a tool"),
        hint("Select a tool in the bar, then tap the rack. Eight tools hang here."),
        note("With every tool in place, a key shows.", 25, 80, 2, 2),
        child("finalkey", 220, 150, 2, 2, look=item("Final key")),
    ]
    kids += [child(f"t{k}", *tool_place(k), 1, 1, symbol="L2ToolSlot") for k in range(1, 9)]
    return {"totalFrames": 2, "labels": {"slots": 1, "full": 2}, "children": kids}


def tool_rack_view():
    """The rack's face: frame 1 its slots, frame 2 full, with the key until it is taken."""
    face_kids = slot_marks([f"t{k}" for k in range(1, 9)], lambda k: (6 + 25 * (k % 4), 6 + 20 * (k // 4)))
    face_kids.append(child("finalkey", 0, 0, 2, 2, look=box(100, 40, "#FFFFFF", "Final key", 12, outline="#B03020")))
    face = {"totalFrames": 2, "autoplay": False, "labels": {"full": 2},
            "look": {"shape": "none", "width": 100, "height": 40},
            "frameLooks": {"2": {"shape": "rect", "fill": FILLED, "label": ""}}, "children": face_kids}
    view = spot_view("Tool rack", 5, "L2ToolRackCloseup", [child("mm", 5, 50, 1, 1, symbol="L2ToolRackViewFace")])
    return view, face


SLOT_W, SLOT_H = 120, 150


def scale_slot(n):
    """Frames 2 ("laying") to 9 ("laid") lay the scale in; on 10 ("a3") it lies there, to be taken back."""
    return {"totalFrames": 10, "labels": {"empty": 1, "laying": 2, "laid": 9, "a3": 10},
            "look": box(SLOT_W, SLOT_H, "#FFE0B2", f"Scale slot {n}", 14),
            "frameLooks": {"2": {"fill": FILLING, "label": "laying..."}, "10": {"fill": FILLED, "label": ""}},
            "children": [child("w1", 0, 0, 1, 10, look={"width": SLOT_W, "height": SLOT_H}),
                         child(f"scale{n}", 10, 45, 10, 10,
                               look=box(100, 60, "#FFFFFF", "Scale: take it", 13, outline="#B03020"))]}


def plate_slot():
    """Frames 2 ("sliding") to 20 slide the plate in; on 21 ("a3") it is in place."""
    return {"totalFrames": 21, "labels": {"empty": 1, "sliding": 2, "a3": 21},
            "look": box(SLOT_W, SLOT_H, "#FFE0B2", "Plate slot", 14),
            "frameLooks": {"2": {"fill": FILLING, "label": "sliding in..."},
                           "21": {"fill": FILLED, "label": "Plate in place"}},
            "children": [child("w1", 0, 0, 1, 1, look={"width": SLOT_W, "height": SLOT_H})]}


def write(name, symbols, what):
    write_content(__file__, name, f"Level 2: {what}.", dress(symbols))


def main():
    view, face = box_slot_view()
    boxes = {"L2BoxCabinetCloseup": cabinet(), "L2BoxSlotCloseup": box_slot(), "L2BoxSlotView": view,
             "L2BoxSlotViewFace": face}
    for n in range(1, 5):
        boxes[f"L2BoxPlacement{n}"] = box_placement(n)
    write("level2_box_slot.json", boxes, "the box cabinet, the box slot and its view")

    wheel, wheel_face = wheel_view()
    rack, rack_face = tool_rack_view()
    mechanisms = {"L2WheelMechanismCloseup": wheel_works(), "L2WheelMechanismView": wheel,
                  "L2WheelMechanismViewFace": wheel_face, "L2WheelSlot": slot_clip("Wheel", 9),
                  "L2ToolRackCloseup": tool_rack(),
                  "L2ToolRackView": rack, "L2ToolRackViewFace": rack_face, "L2ToolSlot": slot_clip("Tool", 10),
                  "L2PlateSlot": plate_slot()}
    for n in range(1, 4):
        mechanisms[f"L2ScaleSlot{n}"] = scale_slot(n)
    write("level2_slot_mechanisms.json", mechanisms, "the wheel works, the tool rack, the scale and plate slots")


if __name__ == "__main__":
    main()

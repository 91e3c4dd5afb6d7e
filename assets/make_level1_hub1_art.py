#!/usr/bin/env python3
"""Writes the placeholder art of level 1's scene wrappers, hub 1 and its close-ups:
assets/level1_hub1.json.

Run from anywhere: python3 assets/make_level1_hub1_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, HERE)
from art_kit import BACK, INK, ZOOM_H, ZOOM_W, ZOOM_X, ZOOM_Y, box, button, child, item, note, zoom_panel  # noqa: E402,F401
from level1_pictures import digit_wheel_look, book_art, shelf_place_art, dress, item_look, prop, prop_art, shelf_thing_art  # noqa: E402
from art_kit import art_box  # noqa: E402
from art_kit import write_content  # noqa: E402
from level1_clues import deed_hint_art  # noqa: E402


def spot(frames, scene_look, closeup_symbol, at, more=None, frame_looks=None, labels=None):
    """A spot of the hub at stage point `at`: frame 1 in the scene, frame 2 its close-up."""
    sx, sy = at
    s = {"totalFrames": frames, "look": scene_look,
         "frameLooks": {"2": {"shape": "none", "label": ""}}, "children": []}
    if frame_looks:
        s["frameLooks"].update(frame_looks)
    if labels:
        s["labels"] = labels
    if closeup_symbol:
        s["children"].append(child("zoom", ZOOM_X - sx, ZOOM_Y - sy, 2, 2, symbol=closeup_symbol))
    s["children"].extend(more or [])
    return s


SPOTS = {  # stage places of hub 1's spots
    "m1": (240, 70), "m2": (420, 150), "m3": (240, 330), "m4": (560, 70), "m5": (430, 270)}


# The bookshelf close-up's places, as (x, y) of a piece's centre in the close-up.
BOOK_W, BOOK_H = 46, 64
THING_W, THING_H = 56, 50
BOOKS = [("Red", "#E53935"), ("Blue", "#1E88E5"), ("Green", "#43A047"), ("Yellow", "#FDD835"),
         ("Black", "#263238"), ("White", "#FAFAFA"), ("Brown", "#6D4C41"), ("Grey", "#9E9E9E"),
         ("Pink", "#F06292")]
THINGS = ["Clock", "Globe", "Vase"]  # frames 1 .. 3


def bookshelf_symbols():
    s = {}
    # Each book is drawn in its colour, which names it; frame 10 is the empty place.
    book_looks = {str(k + 1): art_box(BOOK_W, BOOK_H, book_art(name, fill, BOOK_W, BOOK_H), -BOOK_W // 2,
                                      -BOOK_H // 2) for k, (name, fill) in enumerate(BOOKS)}
    book_looks["10"] = art_box(BOOK_W, BOOK_H, book_art("empty", None, BOOK_W, BOOK_H), -BOOK_W // 2, -BOOK_H // 2)
    s["L1Book"] = {"totalFrames": 10, "look": book_looks["1"], "frameLooks": book_looks}
    thing_looks = {str(k + 1): art_box(THING_W, THING_H, shelf_thing_art(name, THING_W, THING_H), -THING_W // 2,
                                       -THING_H // 2) for k, name in enumerate(THINGS + ["empty"])}
    s["L1ShelfThing"] = {"totalFrames": 4, "look": thing_looks["1"], "frameLooks": thing_looks}

    last = 24
    kids = zoom_panel("Bookshelf", last, drawn=True) + [
        # The drop zones are the shelves and the tray themselves, drawn as they are.
        child("hit1", 20, 44, 1, last, look=art_box(126, 92, shelf_place_art("shelf", 126, 92))),
        child("hit2", 160, 44, 1, last, look=art_box(390, 92, shelf_place_art("shelf", 390, 92))),
        child("hit3", 20, 146, 1, last, look=art_box(200, 84, shelf_place_art("tray", 200, 84))),
    ]
    for k in range(1, 10):  # b1, b2 on the small shelf; b3 .. b9 on the long one
        x = 54 + (k - 1) * 56 if k <= 2 else 192 + (k - 3) * 54
        kids.append(child(f"b{k}", x, 100, 1, last, symbol="L1Book"))
    for k in range(1, 4):
        kids.append(child(f"t{k}", 54 + (k - 1) * 66, 198, 1, last, symbol="L1ShelfThing"))
    goal = note("Drag every book onto a shelf and every object onto the tray.", 25, 236, 1, size=14)
    goal["name"] = "goal"  # the puzzle's clue
    kids.append(goal)
    for k in range(1, 10):
        kids.append(child(f"d{k}", 43 + (k - 1) * 48, 300, 1, 1, symbol="L1Book"))
    for k in range(1, 4):
        kids.append(child(f"f{k}", 290 + (k - 1) * 68, 198, 1, 1, symbol="L1ShelfThing"))
    kids += [
        child("ii", 40, 250, 2, 2, look=button(260, 64, "Dusty back panel: use an item", "#CFD8DC")),
        note("Scrubbing the back panel...", 25, 270, 3, 12),
        child("mm", 40, 250, 13, 13, look=button(260, 64, "Open the hidden drawer")),
        note("The drawer slides out...", 25, 270, 14, 23),
        note("A note lies in the drawer.", 25, 244, 24, 24, size=14),
        child("clue1", 60, 276, 24, 24, look=item_look("Clue note")),
    ]
    labels = {"puzzle": 1, "solved": 2, "scrub": 3, "a3": 13, "a4": 14, "a5": 24}
    s["L1BookshelfPuzzleCloseup"] = {"totalFrames": last, "labels": labels, "children": kids}
    return s


def symbols():
    s = {}
    # Wrappers: hub N on scene N ("main", "f1" .. "f5"); each hub's own file defines it.
    for scene in range(1, 7):
        s[f"L1SceneWrapper{scene}"] = {"children": [
            child("dor", 0, 0, symbol=f"L1SceneHub{scene}"),
            child("Down_btn", BACK[0], BACK[1], symbol="SceneBackButton")]}

    s["L1SceneHub1"] = {"children": [
        child("m1", *SPOTS["m1"], symbol="L1Bookshelf"),
        child("m2", *SPOTS["m2"], symbol="L1PotView"),
        child("m3", *SPOTS["m3"], symbol="L1Mat"),
        child("m4", *SPOTS["m4"], symbol="L1ExitDoorSpot"),
        child("m5", *SPOTS["m5"], symbol="L1HeartCodeLockView"),
        child("spoon", 440, 372, look=item_look("Spoon")),
    ]}

    # m1: the bookshelf, its drag puzzle and the stages after it.
    s["L1Bookshelf"] = spot(2, prop("bookshelf", 140, 150), "L1BookshelfPuzzleCloseup",
                            SPOTS["m1"])
    s.update(bookshelf_symbols())

    # m2: the pot, and its view once the lid is off.
    s["L1PotView"] = spot(3, prop("pot", 110, 90), "L1PotCloseup", SPOTS["m2"],
                          more=[child("lighter", 30, 50, 3, 3, look=box(70, 30, "#FFFFFF", "Lighter", 12))],
                          frame_looks={"3": {"shape": "rect", "art": prop_art("pot", 110, 90, "open")}})
    s["L1PotCloseup"] = {"totalFrames": 3, "labels": {"lidded": 1, "open": 2, "tipped": 3}, "children": zoom_panel("Pot", 3, drawn=True) + [
        child("mm", 70, 70, 1, 1, look=box(230, 150, "#8D6E63", "Pot with its lid on", 16)),
        # Tipped over, the pot lies where lock1 shows it: the upright one goes.
        child("lock", 70, 70, 1, 2, look=box(230, 150, "#BCAAA4", "Pot, lid off", 16)),
        child("cc", 95, 78, 1, 1, look=art_box(180, 52, deed_hint_art("up", 180, 52))),  # the lid
        child("lock1", 70, 240, 2, 3, look=box(230, 80, "#D7CCC8", "Pot tipped over", 16)),
        child("cc1", 80, 110, 2, 2, look=art_box(210, 100, deed_hint_art("right", 210, 100))),  # the pot
        child("lighter", 262, 268, 3, 3, look=item_look("Lighter")),  # spilt from its mouth
    ]}

    # m3: the mat, a plain spot.
    s["L1Mat"] = spot(2, prop("mat", 170, 70), "L1MatCloseup", SPOTS["m3"])
    s["L1MatCloseup"] = {"totalFrames": 2, "labels": {"flat": 1, "rolled": 2}, "children": zoom_panel("Mat", 2, drawn=True) + [
        child("mm", 60, 150, 1, 1, look=box(300, 130, "#C62828", "Mat, lying flat", 16)),
        child("lock", 60, 60, 1, 2, look=box(300, 70, "#E57373", "Mat, rolled back", 16)),
        child("mm1", 60, 150, 1, 2, look=box(300, 130, "#6D4C41", "Bare floor", 16)),
        child("cc", 292, 222, 1, 1, look=art_box(68, 58, deed_hint_art("up", 68, 58))),  # its corner
        child("obj1", 150, 190, 2, 2, look=item_look("Charm")),
    ]}

    # m4: the exit door, with the keyhole on frame 2 and the opening after it.
    door_looks = {"3": {"shape": "rect"}, "45": {"art": prop_art("exit_door", 130, 250, "open")}}
    s["L1ExitDoorSpot"] = spot(45, prop("exit_door", 130, 250), "L1ExitKeyhole", SPOTS["m4"],
                               frame_looks=door_looks, labels={"a3": 45})
    s["L1ExitKeyhole"] = {"totalFrames": 5, "labels": {"a3": 5},
                          "frameLooks": {},
                          "children": zoom_panel("Door lock", 5, drawn=True) + [
        child("w1", 200, 40, 1, 1, look=button(170, 250, "Keyhole: use the key", "#CFD8DC")),
        note("The key turns...", 25, 160, 2, 4),
        note("Unlocked.", 25, 160, 5, 5),
    ]}

    # m5: the heart lock and its view.
    s["L1HeartCodeLockView"] = spot(3, prop("heart_box", 110, 90), "L1HeartCodeLockCloseup",
                                    SPOTS["m5"],
                                    more=[child("piece1", 15, 50, 3, 3,
                                                look=box(80, 30, "#FFFFFF", "Key piece", 12))],
                                    frame_looks={"3": {"shape": "rect", "art": prop_art("heart_box", 110, 90, "open")}})
    digits = [child(f"d{k}", 50 + (k - 1) * 95, 120, 2, 2, symbol="L1HeartDigit") for k in range(1, 6)]
    s["L1HeartCodeLockCloseup"] = {"totalFrames": 4, "children": zoom_panel("Heart lock", 4, drawn=True) + [
        child("cc", 160, 40, 1, 1, look=art_box(250, 230, prop_art("heart_box", 250, 230))),
        note("Tap a digit to turn it on.", 25, 240, 2, 2),
    ] + digits + [
        note("The heart opens.", 25, 60, 4, 4),
        child("piece1", 230, 150, 4, 4, look=item_look("Key piece")),
    ]}
    s["L1HeartDigit"] = {"totalFrames": 9, "frameNumberLabel": True, "look": digit_wheel_look(80, 80)}
    return s


def main():
    write_content(__file__, "level1_hub1.json", "Level 1: the scene wrappers, hub 1 and its close-ups.",
                  dress(symbols()))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the drawn art of level 2's four wheel code locks, their scene
views and hub 6's light switch panel: assets/level2_wheel_locks.json.

Run from anywhere: python3 assets/make_level2_wheel_locks_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ZOOM_X, ZOOM_Y, ZOOM_W, ZOOM_H = 150, 52, 570, 360  # the close-up's stage box
SPOT_W, SPOT_H = 110, 100
BACK_IN_ZOOM = (460, 304)  # the wrapper's back button, in close-up coordinates
sys.path.insert(0, HERE)
from art_kit import INK, box, child, note  # noqa: E402,F401
from level2_clue_art import dark_reader, lit_letters, switch_lamps  # noqa: E402
from level2_dress import LOCK_BODY  # noqa: E402
from level2_pictures import spot_art  # noqa: E402
from art_kit import art_box  # noqa: E402
from level2_dress import dress  # noqa: E402

COLOURS = [("Red", "#E53935"), ("Orange", "#FB8C00"), ("Yellow", "#FDD835"),
           ("Green", "#43A047"), ("Blue", "#1E88E5"), ("Purple", "#8E24AA")]
LETTERS = "ABCDEF"
COLOUR_ANSWER = [4, 2, 6, 3]  # the lamps over the switches tell it
LETTER_ANSWER = [5, 1, 4]  # the letter lock's reader shows it once the calculator's code is in
READER = (165, 222, 240, 70)
LOCK_KINDS = {"Color": "colour_lock", "Letter": "letter_lock", "Scissors": "number_lock", "Scale": "scale_lock"}  # the letter lock's reader window, under its cover and its wheels


def button(w, h, label, fill="#FFE08A"):
    return box(w, h, fill, label, 18)


def item(label):
    return box(120, 48, "#FFFFFF", label, 16, outline="#B03020")


def wheel(faces):
    """A wheel: one frame per face (label, fill); it rests on the frame it shows."""
    looks = {str(f + 1): {"label": label, "fill": fill} for f, (label, fill) in enumerate(faces)}
    return {"totalFrames": len(faces), "look": box(80, 80, faces[0][1], faces[0][0], 20), "frameLooks": looks}


# name, title, spot (stage position of the spot in its hub), wheel faces, open
# frame, overlays of the opening fade, prize child and label, how the code is found.
LOCKS = [
    ("Color", "Colour lock", (474, 130), [COLOURS] * 4, 5, ["lock", "mm", "lock1"], "hammer", "Hammer",
     "Light the switches to learn the colours."),
    ("Letter", "Letter lock", (230, 130), [[(c, "#FFF8E1") for c in LETTERS]] * 3, 4, [], "tool1", "Tool 1",
     "Three letters."),
    ("Scissors", "Number lock", (474, 250), [[(str(d), "#E3F2FD") for d in range(1, 10)]] * 4, 5,
     ["lock", "mm"], "sissor", "Scissors", "Four digits."),
    ("Scale", "Scale lock", (352, 130), [[(str(d), "#F1F8E9") for d in range(1, 7)]] * 3, 5, ["lock"],
     "tool5", "Tool 5", "Three digits."),
]


def lock_symbols(name, title, spot, wheels, open_frame, overlays, prize, prize_label, hint):
    s = {}
    n = len(wheels)
    for k, faces in enumerate(wheels, start=1):
        s[f"L2{name}LockWheel{k}"] = wheel(faces)
    x0 = (ZOOM_W - (n * 80 + (n - 1) * 30)) // 2
    kids = [child("bg", 0, 0, 1, open_frame, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "", outline="#5A4A30")),
            note(f"{title} (closed)", 25, 12, 1, 1, size=22),
            child("cc", 170, 110, 1, 1, look=button(230, 110, "Open the cover")),
            note(title, 25, 12, 2, 2, size=22),
            note(f"Tap a wheel to turn it. {hint}", 25, 60, 2, 2)]
    kids += [child(f"d{k}", x0 + (k - 1) * 110, 130, 2, 2, symbol=f"L2{name}LockWheel{k}") for k in range(1, n + 1)]
    kids.append(child("Down_btn", *BACK_IN_ZOOM, 2, 2, look=button(100, 50, "Back", "#CFD8DC")))
    if name == "Letter":
        kids.append(child("reader", READER[0], READER[1], 1, 2, symbol="L2LetterLockReader"))
    if overlays:
        kids.append(note(f"{title} (opening)", 25, 12, 4, 4, size=22))
    # The opening fades the lock's body from shut (`lock1`) to open (`lock`, with its door's hinge `mm`).
    x, y, w, h = LOCK_BODY
    kind = LOCK_KINDS[name]
    looks = {"lock": art_box(w, h, spot_art(kind, "open", w, h)),
             "mm": art_box(w, h, spot_art(kind, "open", w, h)),
             "lock1": art_box(w, h, spot_art(kind, "bare", w, h))}
    for o in overlays:
        last = open_frame if o != "lock1" else 4
        kids.append(child(o, x, y, 4, last, look=looks[o]))
    kids.append(note(f"{title} (open)", 25, 12, open_frame, open_frame, size=22))
    kids.append(child(prize, 350, 150, open_frame, open_frame, look=item(prize_label)))
    s[f"L2{name}LockCloseup"] = {"totalFrames": open_frame, "labels": {"a3": open_frame}, "children": kids}
    s[f"L2{name}LockView"] = {
        "totalFrames": 3, "look": box(SPOT_W, SPOT_H, "#D7CCC8", title, 14),
        "frameLooks": {"2": {"shape": "none", "label": ""}, "3": {"label": f"{title} (open)", "fill": "#C5E1A5"}},
        "children": [child("zoom", ZOOM_X - spot[0], ZOOM_Y - spot[1], 2, 2, symbol=f"L2{name}LockCloseup"),
                     child(prize, -5, 50, 3, 3, look=box(120, 48, "#FFFFFF", prize_label, 14, outline="#B03020"))]}
    return s


def switch_symbols():
    s = {}
    for k in range(1, 5):
        colour, fill = COLOURS[COLOUR_ANSWER[k - 1] - 1]
        s[f"L2LightSwitch{k}"] = {"totalFrames": 2, "labels": {"unlit": 1, "lit": 2}, "look": box(110, 120, "#424242", f"Switch {k} (off)", 16),
                                  "frameLooks": {"2": {"label": f"Wheel {k}: {colour}", "fill": fill}}}
    kids = [child("bg", 0, 0, 1, 1, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "", outline="#5A4A30")),
            note("Light switches", 25, 12, 1, 1, size=22),
            note("Tap a switch to light it.", 25, 262, 1, 1)]
    kids += [child(f"d{k}", 35 + (k - 1) * 130, 130, 1, 1, symbol=f"L2LightSwitch{k}") for k in range(1, 5)]
    # The lamps over the switches, each glass in the colour of its wheel.
    kids.append(child("lamps", 35, 54, 1, 1, look=switch_lamps(500, 70, [COLOURS[a - 1][1] for a in COLOUR_ANSWER],
                                                                  " ".join(map(str, COLOUR_ANSWER)),
                                                                  [(55 + 130 * k) / 500 for k in range(4)])))
    s["L2LightSwitchPanel"] = {"children": kids}
    return s


def reader_symbol():
    """Dark until the calculator's code is in, then lit with the three letters."""
    x, y, w, h = READER
    letters = [LETTERS[a - 1] for a in LETTER_ANSWER]
    return {"L2LetterLockReader": {"children": [
        child("dark", 0, 0, look=dark_reader(w, h)),
        child("letters", 0, 0, look=lit_letters(w, h, letters, " ".join(map(str, LETTER_ANSWER))))]}}


def symbols():
    s = reader_symbol()
    for row in LOCKS:
        s.update(lock_symbols(*row))
    s.update(switch_symbols())
    return s


def main():
    doc = {"format": "velloran-content", "version": 1, "symbols": dress(symbols())}
    with open(os.path.join(HERE, "level2_wheel_locks.json"), "w") as out:
        out.write("// Level 2: the wheel code locks, their views and the light switches."
                  " Made by make_level2_wheel_locks_art.py.\n")
        json.dump(doc, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the drawn art of level 2's two button-order locks, their scene
views and the passage beside hub 1's button panel: assets/level2_button_order.json.

Run from anywhere: python3 assets/make_level2_button_order_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

ZOOM_X, ZOOM_Y, ZOOM_W, ZOOM_H = 150, 52, 570, 360  # the close-up's stage box
SPOT_W, SPOT_H = 110, 100
PANEL_SPOT = (596, 130)     # hub 1 m4
SEQUENCE_SPOT = (352, 130)  # hub 3 m2
BACK_IN_ZOOM = (460, 304)   # the wrapper's back button, in close-up coordinates
BUTTON_FRAMES = 8           # a button stays on its last frame after that many presses

sys.path.insert(0, HERE)
from art_kit import INK, box, child, note  # noqa: E402,F401
from level2_clue_art import PANEL_SIGNS  # noqa: E402
from level2_controls import number_button, push_button  # noqa: E402
from level2_dress import dress  # noqa: E402


def button(w, h, label, fill="#FFE08A"):
    return box(w, h, fill, label, 18)


def item(label):
    return box(110, 48, "#FFFFFF", label, 16, outline="#B03020")


def panel(title, frames):
    return [child("bg", 0, 0, 1, frames, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "", outline="#5A4A30")),
            note(title, 25, 12, 1, frames, size=22)]


def zoom_child(at, symbol):
    return child("zoom", ZOOM_X - at[0], ZOOM_Y - at[1], 2, 2, symbol=symbol)


SHADES = ["#FFF59D", "#FFEE58", "#FDD835", "#FBC02D", "#F9A825", "#F57F17", "#E65100", "#BF360C"]


def press_button(k, size, mark=None):
    """A button that steps one frame on per press: up on frame 1, pressed down
    and lit from then on. Hub 1's buttons wear a sign, hub 3's a number."""
    name = f"panel_{mark}" if mark else f"sequence_{k}"
    draw = (lambda pressed: push_button(f"{name}{'_lit' if pressed else ''}", size, size, mark, pressed)) if mark \
        else (lambda pressed: number_button(f"{name}{'_lit' if pressed else ''}", size, size, str(k), pressed))
    up, down = draw(False), draw(True)
    return {"totalFrames": BUTTON_FRAMES, "look": up,
            "frameLooks": {str(f): down for f in range(2, BUTTON_FRAMES + 1)}}


# Hub 1's six buttons stand in two rows out of their order: the socket's
# signs, once lit, tell the order (button k wears the k-th sign).
PANEL_PLACES = {1: (2, 0), 2: (0, 1), 3: (2, 1), 4: (0, 0), 5: (1, 1), 6: (1, 0)}  # button: (column, row)


def panel_place(k):
    col, row = PANEL_PLACES[k]
    return 135 + col * 115, 80 + row * 115


def spot_view(label, frames, children, frame_looks=None):
    looks = {"2": {"shape": "none", "label": ""}}
    looks.update(frame_looks or {})
    return {"totalFrames": frames, "look": box(SPOT_W, SPOT_H, "#D7CCC8", label, 14), "frameLooks": looks,
            "children": children}


def symbols():
    s = {}
    # Hub 1 m4: the small look holds the passage in its lower half, so a tap on
    # the spot's middle still lands on the panel, not on the passage.
    s["L2ButtonOrderView"] = spot_view("", 2, [
        note("Button panel", 0, 8, 1, 1, width=SPOT_W, size=14),
        child("mm", 5, 54, 1, 1, symbol="L2PassageDoor"),
        zoom_child(PANEL_SPOT, "L2ButtonOrderCloseup")])
    s["L2PassageDoor"] = {"totalFrames": 2, "look": box(100, 44, "#795548", "Passage (shut)", 13),
                          "frameLooks": {"2": {"label": "", "fill": "#212121"}},
                          "children": [child("cc", 0, 0, 2, 2, look=button(100, 44, "Go through", "#A5D6A7"))]}
    s["L2ButtonOrderCloseup"] = {"totalFrames": 2, "labels": {"a3": 2}, "children": panel("Button panel", 2) + [
    ] + [child(f"d{k}", *panel_place(k), 1, 1, symbol=f"L2PanelButton{k}") for k in range(1, 7)] + [
        note("The panel clicks: the passage beside it is open.", 25, 160, 2, 2),
    ]}
    for k in range(1, 7):
        s[f"L2PanelButton{k}"] = press_button(k, 80, PANEL_SIGNS[k - 1])

    # Hub 3 m2: shut, then open with the tool that the lock gave up.
    s["L2SequenceLockView"] = spot_view("Sequence lock", 3, [
        zoom_child(SEQUENCE_SPOT, "L2SequenceLockCloseup"),
        child("tool2", 0, 50, 3, 3, look=box(110, 48, "#FFFFFF", "Tool 2", 14, outline="#B03020"))],
        frame_looks={"3": {"label": "Sequence lock (open)", "fill": "#C5E1A5"}})
    s["L2SequenceLockCloseup"] = {"totalFrames": 5, "labels": {"opening": 3, "a3": 5}, "children": panel("Sequence lock", 5) + [
        child("cc", 170, 110, 1, 1, look=button(230, 110, "Open the lock's cover")),
        note("Press the three buttons in the right order.", 25, 60, 2, 2),
    ] + [child(f"d{k}", 120 + (k - 1) * 130, 130, 2, 2, symbol=f"L2SequenceButton{k}") for k in range(1, 4)] + [
        child("Down_btn", *BACK_IN_ZOOM, 2, 2, look=button(100, 50, "Back", "#CFD8DC")),
        child("lock", 135, 100, 3, 4, look=box(300, 160, "#90A4AE", "Lock", 24)),
        note("The lock is open.", 25, 60, 5, 5),
        child("tool2", 230, 150, 5, 5, look=item("Tool 2")),
    ]}
    for k in range(1, 4):
        s[f"L2SequenceButton{k}"] = press_button(k, 80)
    return s


def main():
    doc = {"format": "velloran-content", "version": 1, "symbols": dress(symbols())}
    with open(os.path.join(HERE, "level2_button_order.json"), "w") as out:
        out.write("// Level 2: the button-order locks, their views and the passage."
                  " Made by make_level2_button_order_art.py.\n")
        json.dump(doc, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()

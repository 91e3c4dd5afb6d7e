#!/usr/bin/env python3
"""Writes the placeholder art of level 3's two button puzzles in the second
scene, the watch and the seven-button panel, with their views on the spots'
small frames (assets/level3_watch_buttons.json).

A close-up stands at the zoom box's corner and uses its 570 x 360 units; the
scene's title line takes its top 40 and the wrapper's back button its lower
right corner (x 460..560, y 304..354). A view lies on the 110 x 80 spot.

Run from anywhere: python3 assets/make_level3_watch_buttons_art.py
"""
import json
import os

from art_kit import box, child, item, note

HERE = os.path.dirname(os.path.abspath(__file__))
BUTTON = 52  # a button, big enough for a finger
WATCH_END = 5
FACE = (60, 90, 190)  # the watch face's corner and size; the hand turns about its centre


def numbered_button(label):
    return {"totalFrames": 2, "autoplay": False, "look": box(BUTTON, BUTTON, "#FFE08A", label, 20),
            "frameLooks": {"2": {"fill": "#8D6E63", "labelColour": "#FFFFFF"}}}


def watch_closeup():
    fx, fy, size = FACE
    cx, cy = fx + size // 2, fy + size // 2
    kids = [
        child("mc", 150, 90, 1, 1, look=box(270, 150, "#A1887F", "Watch (covered): tap to open", 17)),
        child("", fx, fy, 2, WATCH_END, look={"shape": "ellipse", "width": size, "height": size,
                                              "fill": "#FFFDE7", "outline": "#202020", "outlineWidth": 3}),
        child("watch", cx, cy, 2, WATCH_END, look=box(10, 80, "#202020", "", x=-5, y=-80)),
        note("Press the buttons: the hand swings each time", 35, 48, 2, 2),
        note("The watch opens...", 270, 270, 3, WATCH_END - 1, width=280),
        note("Watch (open)", 270, 48, WATCH_END, WATCH_END, width=280),
        child("Down_btn", 30, 296, 2, 2, look=box(120, 50, "#CFD8DC", "Cover", 16)),
        child("pt1", 330, 150, WATCH_END, WATCH_END, look=item("Watch piece")),
    ]
    for k in range(1, 11):
        col, row = (k - 1) % 5, (k - 1) // 5
        kids.append(child(f"m{k}", 280 + col * (BUTTON + 6), 110 + row * (BUTTON + 40), 2, WATCH_END - 1,
                          symbol=f"L3WatchButton{k}"))
    return {"totalFrames": WATCH_END, "autoplay": False, "labels": {"end": WATCH_END}, "children": kids}


def seven_closeup():
    kids = [
        child("mc", 150, 90, 1, 1, look=box(270, 150, "#A1887F", "Button panel (covered)", 17)),
        note("A slot beside it waits for a remote.", 35, 260, 1, 1),
        note("Press the seven buttons", 35, 48, 2, 2),
        child("pt1", 230, 220, 2, 2, look=item("Final key")),
    ]
    for k in range(1, 8):
        kids.append(child(f"p{k}", 40 + (k - 1) * 72, 120, 2, 2, symbol=f"L3PanelButton{k}"))
    return {"totalFrames": 2, "autoplay": False, "children": kids}


def view(frames, looks):
    return {"totalFrames": frames, "autoplay": False, "labels": {"end": frames}, "children": looks}


def symbols():
    s = {"L3WatchButtonsCloseup": watch_closeup(), "L3SevenButtonOrderCloseup": seven_closeup()}
    for k in range(1, 11):
        s[f"L3WatchButton{k}"] = numbered_button(str(k))
    for k in range(1, 8):
        s[f"L3PanelButton{k}"] = numbered_button(str(k))
    s["L3WatchButtonsView"] = view(3, [
        note("open", 5, 4, 3, 3, width=100, size=13),
        child("pt1", 30, 46, 3, 3, look=box(60, 26, "#FFFFFF", "Piece", 10, outline="#B03020"))])
    s["L3SevenButtonOrderView"] = view(4, [
        note("open", 5, 4, 3, 3, width=100, size=13),
        child("", 30, 46, 3, 3, look=box(60, 26, "#FFFFFF", "Key", 10, outline="#B03020")),
        note("key taken", 5, 4, 4, 4, width=100, size=13)])
    return s


if __name__ == "__main__":
    with open(os.path.join(HERE, "level3_watch_buttons.json"), "w") as f:
        f.write("// Level 3's watch buttons and seven-button order: close-ups and views. "
                "Made by make_level3_watch_buttons_art.py.\n")
        json.dump({"format": "velloran-content", "version": 1, "symbols": symbols()}, f, indent=1)
        f.write("\n")

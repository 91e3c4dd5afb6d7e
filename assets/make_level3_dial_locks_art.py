#!/usr/bin/env python3
"""Writes the placeholder art of level 3's four dial locks, their close-ups and
their views on the spots' small frames (assets/level3_dial_locks.json).

A close-up stands at the zoom box's corner and uses its 570 x 360 units; the
scene's title line takes its top 40 and the wrapper's back button its lower
right corner (x 460..560, y 304..354). A view lies on the 110 x 80 spot.

Run from anywhere: python3 assets/make_level3_dial_locks_art.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#202020"
DIAL_POSITIONS = 8  # the highest answer of any dial
DIAL_W, DIAL_H = 80, 90

# name, dial count, frame of "end", rewards (child, label)
LOCKS = [
    ("A", 4, 7, [("pt1", "Iron")]),
    ("B", 4, 7, [("pt1", "Torch"), ("pt2", "Liq bottle")]),
    ("C", 3, 6, [("pt1", "Remote")]),
    ("D", 4, 6, [("pt1", "Watch piece"), ("pt2", "Knife")]),
]


def box(w, h, fill, label="", size=16, outline=INK):
    return {"width": w, "height": h, "fill": fill, "label": label, "labelSize": size,
            "outline": outline, "outlineWidth": 2}


def child(name, x, y, first, last, symbol=None, look=None, text=None):
    c = {"name": name}
    if symbol:
        c["symbol"] = symbol
    elif look:
        c["look"] = look
    else:
        c["text"] = text
    c.update({"x": x, "y": y, "frames": {"first": first, "last": last}})
    return c


def note(text, x, y, first, last, width=440, size=18):
    return child("", x, y, first, last, text={"text": text, "width": width, "height": 26, "size": size,
                                              "align": "centre"})


def dial_symbol():
    looks = {str(k): {"label": str(k)} for k in range(1, DIAL_POSITIONS + 1)}
    return {"totalFrames": DIAL_POSITIONS, "autoplay": False, "look": box(DIAL_W, DIAL_H, "#FFF3C4", "1", 30),
            "frameLooks": looks}


def closeup(lock, dials, end, rewards):
    kids = [
        child("mc", 150, 90, 1, 1, look=box(270, 150, "#A1887F", f"Dial box {lock} (closed): tap to open", 17)),
        note("Tap a dial to turn it", 65, 56, 2, 2),
        note("The box opens...", 65, 150, 3, end - 1),
        note(f"Dial box {lock} (open)", 65, 56, end, end),
        child("Down_btn", 30, 296, 2, 2, look=box(120, 50, "#CFD8DC", "Cover", 16)),
    ]
    left = (570 - dials * (DIAL_W + 30) + 30) // 2
    for k in range(1, dials + 1):
        kids.append(child(f"d{k}", left + (k - 1) * (DIAL_W + 30), 110, 2, end - 1, symbol="L3DialLockDial"))
    for k, (name, label) in enumerate(rewards):
        kids.append(child(name, 150 + k * 160, 140, end, end,
                          look=box(120, 50, "#FFFFFF", label, 16, outline="#B03020")))
    return {"totalFrames": end, "autoplay": False, "labels": {"end": end}, "children": kids}


def view(rewards):
    kids = [note("open", 5, 4, 3, 3, width=100, size=13)]
    for k, (name, label) in enumerate(rewards):
        kids.append(child(name, 4 + k * 54, 46, 3, 3, look=box(48, 26, "#FFFFFF", label, 10, outline="#B03020")))
    return {"totalFrames": 3, "autoplay": False, "labels": {"end": 3}, "children": kids}


def symbols():
    s = {"L3DialLockDial": dial_symbol()}
    for lock, dials, end, rewards in LOCKS:
        s[f"L3DialLock{lock}Closeup"] = closeup(lock, dials, end, rewards)
        s[f"L3DialLock{lock}View"] = view(rewards)
    return s


if __name__ == "__main__":
    with open(os.path.join(HERE, "level3_dial_locks.json"), "w") as f:
        f.write("// Level 3's four dial locks: close-ups, views and the dial. Made by make_level3_dial_locks_art.py.\n")
        json.dump({"format": "velloran-content", "version": 1, "symbols": symbols()}, f, indent=1)
        f.write("\n")

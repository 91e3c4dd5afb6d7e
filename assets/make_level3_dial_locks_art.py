#!/usr/bin/env python3
"""Writes the art of level 3's four dial locks, their close-ups and
their views on the spots' small frames (assets/level3_dial_locks.json).

A close-up stands at the zoom box's corner and uses its 570 x 360 units; the
scene's title line takes its top 40 and the wrapper's back button its lower
right corner (x 460..560, y 304..354). A view lies on the 110 x 80 spot.

Run from anywhere: python3 assets/make_level3_dial_locks_art.py
"""
from art_kit import box, child, drawn, note, write_content
from level3_looks import cover_button, dress
from level3_pictures import thing

DIAL_POSITIONS = 8  # the highest answer of any dial
DIAL_W, DIAL_H = 80, 90
FACE = (40, 70, 490, 200)  # the dials' face plate, behind the dials

# name, dial count, frame of "end", rewards (child, label), the box drawn
LOCKS = [
    ("A", 4, 7, [("pt1", "Iron")], "safe_a"),
    ("B", 4, 7, [("pt1", "Torch"), ("pt2", "Liq bottle")], "chest_b"),
    ("C", 3, 6, [("pt1", "Remote")], "box_c"),
    ("D", 4, 6, [("pt1", "Watch piece"), ("pt2", "Knife")], "box_d"),
]


def dial_symbol():
    """A brass drum read through its window; the digit stays the look's own label."""
    looks = {str(k): {"label": str(k)} for k in range(1, DIAL_POSITIONS + 1)}
    look = drawn(box(DIAL_W, DIAL_H, "#FFF3C4", "1", 30), thing("dial_drum", "shut", DIAL_W, DIAL_H)["art"],
                 keep_label=True)
    return {"totalFrames": DIAL_POSITIONS, "autoplay": False, "look": look, "frameLooks": looks}


def closeup(lock, dials, end, rewards, kind):
    x, y, w, h = FACE
    kids = [
        child("mc", 70, 40, 1, 1, look=box(430, 240, "#A1887F", f"Dial box {lock} (closed): tap to open", 17)),
        child("", x, y, 2, end - 1, look=thing(kind, "face", w, h)),
        note("Tap a dial to turn it", 65, 30, 2, 2),
        note("The box opens...", 65, 290, 3, end - 1),
        child("", 70, 40, end, end, look=thing(kind, "open", 430, 240)),
        child("Down_btn", 30, 296, 2, 2, look=cover_button()),
    ]
    left = (570 - dials * (DIAL_W + 30) + 30) // 2
    for k in range(1, dials + 1):
        kids.append(child(f"d{k}", left + (k - 1) * (DIAL_W + 30), 125, 2, end - 1, symbol="L3DialLockDial"))
    for k, (name, label) in enumerate(rewards):
        kids.append(child(name, 150 + k * 160, 160, end, end,
                          look=box(120, 50, "#FFFFFF", label, 16, outline="#B03020")))
    return {"totalFrames": end, "autoplay": False, "labels": {"opening": 3, "end": end}, "children": kids}


def view(rewards, kind):
    kids = [child("", 0, 0, 3, 3, look=thing(kind, "open", 110, 80))]
    for k, (name, label) in enumerate(rewards):
        # the rewards lie in the open box, one above the other
        kids.append(child(name, 5, 28 + k * 26, 3, 3, look=box(100, 24, "#FFFFFF", label, 12, outline="#B03020")))
    return {"totalFrames": 3, "autoplay": False, "labels": {"end": 3}, "children": kids}


def symbols():
    s = {"L3DialLockDial": dial_symbol()}
    for lock, dials, end, rewards, kind in LOCKS:
        s[f"L3DialLock{lock}Closeup"] = closeup(lock, dials, end, rewards, kind)
        s[f"L3DialLock{lock}View"] = view(rewards, kind)
    return dress(s)


if __name__ == "__main__":
    write_content(__file__, "level3_dial_locks.json", "Level 3's four dial locks: close-ups, views and the dial.",
                  symbols())

#!/usr/bin/env python3
"""Writes the placeholder art of level 2's item close-up panel and its three
contents (assets/level2_item_panel.json).

The panel stands at (0, 0) while it is open. Frame 1 is the closed panel and
holds nothing, so a panel left there after a dismiss neither shows nor takes a
tap; frames 2 to 4 show the calculator, the tape measure and the lighter, each
with the close button `btn` and the dismiss clip beside the content.

Run from anywhere: python3 assets/make_level2_item_panel_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from art_kit import box, button, child, item, note  # noqa: E402
from art_kit import write_content  # noqa: E402

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 150, 20, 630, 400
CONTENT_X, CONTENT_Y, CONTENT_W, CONTENT_H = 170, 70, 570, 300
FRAMES = 4
CONTENTS = {2: "L2CalculatorPanel", 3: "L2TapePanel", 4: "L2LighterPanel"}

KEY_W, KEY_H, KEY_GAP = 70, 44, 10
KEYPAD_X, KEYPAD_Y = 190, 76


def backdrop(title, frames):
    return [child("", 0, 0, 1, frames, look=box(CONTENT_W, CONTENT_H, "#ECEFF1", "", outline="#546E7A")),
            note(title, 25, 10, 1, frames, size=20)]


def key_place(row, column):
    return KEYPAD_X + column * (KEY_W + KEY_GAP), KEYPAD_Y + row * (KEY_H + KEY_GAP)


def calculator():
    kids = backdrop("Calculator", 4)
    kids += [
        child("", 185, 60, 1, 1, look=box(200, 50, "#90A4AE", "Closed calculator", 16)),
        child("btn", 185, 130, 1, 1, look=button(200, 60, "Slide the cover")),
        child("", 185, 60, 2, 2, look=box(200, 50, "#90A4AE", "A lid under the cover", 16)),
        child("btn1", 185, 130, 2, 2, look=button(200, 60, "Lift the lid")),
        child("txt", KEYPAD_X, 30, 3, 3, text={"text": "", "width": 3 * KEY_W + 2 * KEY_GAP, "height": 36,
                                                "size": 28, "align": "right"}),
        child("", 430, 76, 3, 3, look=box(120, 150, "#FFFFFF", "Type a code", 14, outline=None)),
    ]
    for digit in range(10):
        row, column = ((digit - 1) // 3, (digit - 1) % 3) if digit else (3, 1)
        kids.append(child(f"c{digit}", *key_place(row, column), 3, 3, symbol=f"L2CalcKey{digit}"))
    kids.append(child("wrongbtn", *key_place(3, 0), 3, 3, look=box(KEY_W, KEY_H, "#EF9A9A", "C", 20)))
    kids.append(child("", 135, 110, 4, 4, look=box(300, 80, "#C8E6C9", "2328: the calculator hums", 18)))
    return {"totalFrames": 4, "autoplay": False, "children": kids}


def calculator_key(digit):
    return {"totalFrames": 2, "autoplay": False, "look": box(KEY_W, KEY_H, "#FFFFFF", str(digit), 20),
            "frameLooks": {"2": {"fill": "#FFD54F"}}}


def opener(title, closed, opening, opened, reward, reward_label, open_frame):
    """Frame 1 closed with the tap target `cc`; 2 to open_frame - 1 opening; open_frame ("a3") open."""
    kids = backdrop(title, open_frame)
    kids += [
        child("", 150, 60, 1, 1, look=box(270, 60, "#B0BEC5", closed, 16)),
        child("cc", 185, 140, 1, 1, look=button(200, 60, f"Open the {title.lower()}")),
        child("", 150, 100, 2, open_frame - 1, look=box(270, 80, "#CFD8DC", opening, 18)),
        child("", 150, 60, open_frame, open_frame, look=box(270, 60, "#C8E6C9", opened, 16)),
        child(reward, 230, 150, open_frame, open_frame, look=item(reward_label)),
    ]
    return {"totalFrames": open_frame, "labels": {"a3": open_frame}, "children": kids}


# While the panel is open a shade lies over the whole scene beside the bar and
# above the shared buttons, so that no tap beside the card reaches the scene
# (its arrows reach past the card's edge).
SHADE_X, SHADE_Y, SHADE_W, SHADE_H = 141, 0, 659, 426


def panel():
    kids = [child("shade", SHADE_X, SHADE_Y, 2, FRAMES, look={"width": SHADE_W, "height": SHADE_H, "fill": "#000000"},
                  alpha=0.45),
            child("", PANEL_X, PANEL_Y, 2, FRAMES, look=box(PANEL_W, PANEL_H, "#334455", "", outline="#AABBCC")),
            note("Looking closely", PANEL_X + 20, PANEL_Y + 14, 2, FRAMES, width=400, size=20)]
    kids[-1]["text"]["colour"] = "#FFFFFF"
    for frame, symbol in CONTENTS.items():
        kids.append(child("content", CONTENT_X, CONTENT_Y, frame, frame, symbol=symbol))
    kids.append(child("dismiss", CONTENT_X, CONTENT_Y + CONTENT_H + 6, 2, FRAMES, symbol="L2PanelDismissClip"))
    kids.append(child("btn", 690, 30, 2, FRAMES, look={"width": 80, "height": 40, "fill": "#AA3333",
                                                      "label": "Close", "labelColour": "#FFFFFF"}))
    return {"totalFrames": FRAMES, "autoplay": False, "children": kids}


def symbols():
    s = {"L2Panel": panel(),
         "L2PanelDismissClip": {"look": box(180, 38, "#B0BEC5", "Put it away", 16)},
         "L2CalculatorPanel": calculator(),
         "L2TapePanel": opener("Tape measure", "Tape measure (closed)", "Unwinding...", "Tape measure (open)",
                               "tapes", "Tape", 4),
         "L2LighterPanel": opener("Lighter", "Lighter (closed)", "Flicking it open...", "Lighter (open)",
                                  "lighters", "Lit lighter", 9)}
    for digit in range(10):
        s[f"L2CalcKey{digit}"] = calculator_key(digit)
    return s


def main():
    write_content(__file__, "level2_item_panel.json", "Level 2: the item close-up panel and its contents.", symbols())


if __name__ == "__main__":
    main()

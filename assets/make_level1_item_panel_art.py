#!/usr/bin/env python3
"""Writes the placeholder art of level 1's item close-up panel and the close-ups
its frames hold: assets/level1_item_panel.json.

Run from anywhere: python3 assets/make_level1_item_panel_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_kit import art_box, dialog_panel_art, fades_open_labels, frame_panel, plays_open_labels, save  # noqa: E402
from level1_pictures import dress  # noqa: E402
from level1_clues import (banana_art, banana_skin_midline, deed_hint_art, dial_scratch_art, letter_code_art,  # noqa: E402
                          note_art, on_object, powder_marks_art)
from art_kit import write_content  # noqa: E402
from item_list import panel_frame  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#202020"

# The open panel lies at the stage's origin: its box clears the inventory bar on
# the left and the shared buttons below; the close button sits in its top right.
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 150, 20, 630, 400
CONTENT_X, CONTENT_Y = 170, 70  # the close-up's corner; it draws in 560 x 330
CONTENT_W, CONTENT_H = 560, 330


def box(w, h, fill, label="", size=16, outline=INK):
    look = {"width": w, "height": h, "fill": fill, "label": label, "labelSize": size}
    if outline:
        look.update({"outline": outline, "outlineWidth": 2})
    return look


def child(name, x, y, first, last=None, look=None, text=None, symbol=None):
    c = {"name": name}
    if symbol:
        c["symbol"] = symbol
    elif look:
        c["look"] = look
    else:
        c["text"] = text
    c.update({"x": x, "y": y, "frames": {"first": first, "last": last if last is not None else first}})
    return c


def note(text, x, y, first, last=None, width=520, size=18):
    return child("", x, y, first, last, text={"text": text, "width": width, "height": 26, "size": size,
                                               "align": "centre"})


# The clues these close-ups show, as the locks elsewhere check them: the
# letter's digits open the heart lock, the powder's the stamp lock, the note's
# the candle lock; the banana tells each dial's turn (True: clockwise).
HEART_CODE = "18765"
STAMP_CODE = "123"
CANDLE_CODE = "7589"
DIAL_TURNS = (False, False, True, True)
CLUE_BOX = (60, 40, 440, 280)  # a clue's picture in its close-up, filling the card
SCRATCH = 84


def drawn(name, x, y, w, h, first, last, art):
    return child(name, x, y, first, last, look=art_box(w, h, art))


# The examined item's pictures are laid out on a 240 x 130 sketch at (20, 50)
# and drawn over most of the card's left part, its controls on it; its prizes stand
# in the column to its right.
PICTURE_X, PICTURE_Y, PICTURE_SX, PICTURE_SY = 30, 40, 1.4, 1.9
SIDE_X = 386


def on_picture(x, y, w, h):
    return (round(PICTURE_X + (x - 20) * PICTURE_SX), round(PICTURE_Y + (y - 50) * PICTURE_SY),
            round(w * PICTURE_SX), round(h * PICTURE_SY))


def control(name, x, y, first, last, label, w=220, h=70):
    """A tap target on the examined item's picture, the arrow of its deed its only drawing."""
    px, py, pw, ph = on_picture(20, 50, 240, 130)
    return on_object(name, px + pw // 4, py + ph // 4, pw // 2, ph // 2, label, first, last)


def layer(name, x, y, first, last, label, fill, w=240, h=130):
    x, y, w, h = on_picture(x, y, w, h)
    return child(name, x, y, first, last, look=box(w, h, fill, label, 16))


def prize(name, x, y, first, last, label):
    return child(name, SIDE_X, y + 90, first, last, look=box(150, 58, "#FFFFFF", label, 16, outline="#B03020"))


def stretch(text, first, last):
    return note(text, 20, 296, first, last)


# Each examined item's close-up: the item (its panel frame is the item list's), title, frame count,
# labels, parts.
CLOSEUPS = {
    "L1ItemPiece1Closeup": (4, "Key piece 1", 20, {"gap": 1, "bow": 2, "binding": 3, "a3": 20}, [
        layer("mm", 20, 50, 1, 1, "Key piece, a gap in it", "#FFE0B2"),
        layer("lock", 20, 50, 1, 2, "Key piece 2 fitted in", "#FFCC80"),
        control("w1", 300, 60, 1, 1, "The gap: use an item"),
        control("w2", 300, 60, 2, 2, "The bow: use an item"),
        stretch("The charcoal stick binds the pieces...", 3, 19),
        layer("", 20, 50, 20, 20, "The key is whole", "#FFCC80"),
        prize("key1", 320, 80, 20, 20, "Key"),
    ]),
    # The note is its own control: rubbed, the candle lock's digits show in the flour.
    "L1ItemClueCloseup": (52, "Clue note", 2, fades_open_labels(), [
        drawn("", *CLUE_BOX, 1, 2, note_art(*CLUE_BOX[2:])),
        drawn("flour", *CLUE_BOX, 1, 2, note_art(*CLUE_BOX[2:], CANDLE_CODE)),
        drawn("w1", *CLUE_BOX, 1, 1, deed_hint_art("right", *CLUE_BOX[2:])),
    ]),
    "L1ItemObj3Closeup": (17, "Remote control", 2, fades_open_labels(), [
        layer("ss", 20, 50, 1, 1, "Back cover on", "#B0BEC5"),
        layer("lock", 20, 50, 1, 2, "Back cover off", "#CFD8DC"),
        layer("mm", 20, 190, 1, 2, "Two batteries inside", "#ECEFF1", h=60),
        control("w1", 300, 60, 1, 1, "Slide the cover"),
        prize("battery1", 300, 60, 2, 2, "Battery"),
        prize("battery2", 300, 140, 2, 2, "Battery"),
    ]),
    "L1ItemPowderCloseup": (32, "Powder", 12, plays_open_labels(a3=12), [
        layer("", 20, 50, 1, 1, "A heap of powder", "#F5F5F5"),
        control("ii", 300, 60, 1, 1, "The powder: use an item"),
        stretch("Spraying the powder...", 2, 11),
        drawn("marks", *CLUE_BOX, 12, 12, powder_marks_art(*CLUE_BOX[2:], STAMP_CODE)),
    ]),
    "L1ItemBugetCloseup": (36, "Soapy bucket", 11, plays_open_labels(a3=11), [
        layer("", 20, 50, 1, 1, "Soapy water", "#B3E5FC"),
        control("ii", 300, 60, 1, 1, "The water: use an item"),
        stretch("Soaking the scrubber...", 2, 10),
        layer("", 20, 50, 11, 11, "The water is grey now", "#90A4AE"),
        prize("scarb1", 320, 80, 11, 11, "Wet scrubber"),
    ]),
    "L1ItemLetterCloseup": (44, "Letter", 12, {"seal": 1, "dripping": 2, "a3": 6, "a4": 7, "a5": 11, "a6": 12}, [
        layer("", 20, 50, 1, 5, "A sealed letter", "#FFF8E1"),
        control("ii", 300, 60, 1, 1, "The seal: use an item"),
        stretch("Dripping red wax on it...", 2, 5),
        layer("", 20, 50, 6, 11, "Red wax on the seal", "#FFCDD2"),
        control("w2", 300, 60, 6, 6, "The wax: use an item"),
        stretch("Pressing the stamp in...", 7, 10),
        control("cc", 300, 60, 11, 11, "Open the letter"),
        drawn("reads", *CLUE_BOX, 12, 12, letter_code_art(*CLUE_BOX[2:], HEART_CODE)),
    ]),
    "L1ItemLighterCloseup": (1, "Lighter", 11, plays_open_labels(a3=11), [
        layer("", 20, 50, 1, 10, "An unlit lighter", "#CFD8DC"),
        control("ii", 300, 60, 1, 1, "Strike the wheel"),
        stretch("Sparks...", 2, 10),
        prize("lighters", 320, 80, 11, 11, "Lit lighter"),
    ]),
    "L1ItemLightCloseup": (43, "Torch", 3, {"cap": 1, "empty": 2, "lit": 3}, [
        layer("", 20, 50, 1, 1, "Torch, cap on", "#B0BEC5"),
        control("cc", 300, 60, 1, 1, "Unscrew the cap"),
        layer("", 20, 50, 2, 2, "Two empty battery places", "#CFD8DC"),
        child("d1", *on_picture(40, 110, 0, 0)[:2], 2, 2, look=box(90, 50, "#FFF176", "Battery", 14)),
        child("d2", *on_picture(150, 110, 0, 0)[:2], 2, 2, look=box(90, 50, "#FFF176", "Battery", 14)),
        control("pp", 300, 60, 2, 2, "Put a battery in"),
        layer("", 20, 50, 3, 3, "The torch shines", "#FFF59D"),
        prize("torch1", 320, 80, 3, 3, "Lit torch"),
    ]),
    "L1ItemAxeCloseup": (45, "Blunt axe", 2, fades_open_labels(), [
        layer("", 20, 50, 1, 1, "Axe without its blade", "#D7CCC8"),
        layer("lock", 20, 50, 1, 2, "Blade fitted on", "#BCAAA4"),
        control("w1", 300, 60, 1, 1, "The head: use an item"),
        prize("axeblade", 320, 80, 2, 2, "Sharp axe"),
    ]),
    "L1ItemObj1Closeup": (2, "Charm", 2, fades_open_labels(), [
        layer("", 20, 50, 1, 1, "A charm with a slot", "#E1BEE7"),
        layer("lock", 20, 50, 1, 2, "The charm folds open", "#CE93D8"),
        control("w1", 300, 60, 1, 1, "The slot: use an item"),
        prize("knifes", 320, 80, 2, 2, "Knife"),
    ]),
    "L1ItemSoapboxCloseup": (49, "Soap box", 6, plays_open_labels(a3=6), [
        layer("", 20, 50, 1, 5, "A closed soap box", "#C8E6C9"),
        control("ii", 300, 60, 1, 1, "Open the lid"),
        stretch("The lid springs up...", 2, 5),
        layer("", 20, 50, 6, 6, "The box is open", "#A5D6A7"),
        prize("soaps", 320, 80, 6, 6, "Soap"),
    ]),
}
BANANA = 11  # its frame holds the banana's picture only, no close-up
FRAMES = 13


def closeup(title, frames, labels, parts):
    backdrop = save(frame_panel(CONTENT_W, CONTENT_H), f"level1/panel/closeup_{CONTENT_W}x{CONTENT_H}")
    kids = [child("bg", 0, 0, 1, frames, look=art_box(CONTENT_W, CONTENT_H, backdrop)),
            note(title, 20, 10, 1, frames, size=22)]
    s = {"totalFrames": frames, "children": kids + parts}
    if labels:
        s["labels"] = labels
    return s


def symbols():
    s = {}
    kids = [child("", PANEL_X, PANEL_Y, 2, FRAMES,
                  look=art_box(PANEL_W, PANEL_H, dialog_panel_art("level1/panel/card", PANEL_W, PANEL_H, "#334455"))),
            note("Looking closely", PANEL_X + 20, PANEL_Y + 12, 2, FRAMES, width=400, size=20)]
    kids[-1]["text"]["colour"] = "#FFFFFF"
    for name, (item, title, frames, labels, parts) in CLOSEUPS.items():
        s[name] = closeup(title, frames, labels, parts)
        kids.append(child("content", CONTENT_X, CONTENT_Y, panel_frame(1, item), symbol=name))
    kids.append(child("", CONTENT_X, CONTENT_Y, panel_frame(1, BANANA),
                      look=art_box(CONTENT_W, CONTENT_H, banana_art(CONTENT_W, CONTENT_H))))
    # Each dial's turn scratched on the skin, left to right, each a clue of its own wheel.
    for k, clockwise in enumerate(DIAL_TURNS, start=1):
        fx, fy = banana_skin_midline(0.16 + (k - 1) * 0.22)
        x, y = CONTENT_X + fx * CONTENT_W - SCRATCH / 2, CONTENT_Y + fy * CONTENT_H - SCRATCH / 2
        kids.append(child(f"dial{k}", round(x), round(y), panel_frame(1, BANANA),
                          look=art_box(SCRATCH, SCRATCH, dial_scratch_art(k, clockwise, SCRATCH))))
    kids.append(child("btn", 676, 22, 1, FRAMES, look={"width": 96, "height": 48, "fill": "#AA3333",
                                                      "label": "Close", "labelColour": "#FFFFFF",
                                                      "labelSize": 18}))
    s["L1ItemCloseupPanel"] = {"totalFrames": FRAMES, "children": kids}
    return s


def main():
    write_content(__file__, "level1_item_panel.json", "Level 1: the item close-up panel and its close-ups.",
                  dress(symbols()))


if __name__ == "__main__":
    main()

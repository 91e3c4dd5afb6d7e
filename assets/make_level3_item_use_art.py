#!/usr/bin/env python3
"""Writes the art of level 3's item-use close-ups and their small
views (assets/level3_item_use_closeups.json).

Each close-up waits on frame 1 ("unused") with its target `mc`, plays frames 2 ("using")
to N (its stretch), and offers its reward `pt1` on frame N+1, labelled "end".
Its origin is the zoom box's corner, so everything stays inside 570 x 360 units
and above the back button over the lower right corner. A view is 110 x 80 units, the
size of the spot in the scene: frame 1 as found, frame 3 ("end") as used, with
a picture of the reward until it is taken.

Run from anywhere: python3 assets/make_level3_item_use_art.py
"""
from art_kit import box, child, item, note, write_content, zoom_panel
from level3_looks import dress

# symbol stem: (target before, item used, stretch text, target after, reward, N, has a view)
MEMBERS = {
    "L3HammerCoin": ("Coin box", "Hammer", "Hammering the box open...", "Coin box (smashed)", "Coin", 4, True),
    "L3StoneBreak": ("Glass case", "Stone", "Breaking the glass...", "Glass case (broken)", "Glass shard", 5,
                     True),
    "L3KeyLock": ("Locked case", "Key", "Turning the key...", "Locked case (open)", "Cutter", 5, True),
    "L3CoinKrosin": ("Coin slot", "Coin", "The coin drops in...", "Coin slot (paid)", "Kerosene", 10, True),
    "L3GlassTab": ("Frame", "Glass shard", "Prising the frame...", "Frame (prised open)", "Tab", 5, True),
    "L3FitKey": ("Fitting", "Fitting part", "Fitting the part...", "Fitting (fitted)", "Key", 12, False),
    "L3CutSteel": ("Steel bars", "Cutter", "Cutting the bars...", "Steel bars (cut)", "Steel bar", 6, False),
    "L3RcsDriver": ("Toolbox", "Tool roll", "Unrolling the tools...", "Toolbox (open)", "Screwdriver", 8, False),
    "L3TorchHammer": ("Torch holder", "Torch", "Shining the torch...", "Torch holder (lit up)", "Hammer", 5,
                      False),
    "L3RedMap": ("Map frame", "Red piece", "Fitting the red piece...", "Map frame (open)", "Map", 5, False),
}

TARGET = (70, 40, 430, 200)  # x, y, width, height in the close-up: the thing itself
REWARD = (235, 190)  # the reward lies in or before the opened thing
NOTE_Y = 250


def closeup(before, used, stretch, after, reward, n):
    x, y, w, h = TARGET
    kids = zoom_panel(before, n + 1, drawn=True) + [
        child("mc", x, y, 1, 1, look=box(w, h, "#FFE0B2", f"{before}: use the {used}", 16)),
        note(f"Select the {used} in the bar, then tap the {before.lower()}.", 25, NOTE_Y, 1, 1),
        child("", x, y, 2, n, look=box(w, h, "#FFF3B0", before, 16)),
        note(stretch, 25, NOTE_Y, 2, n),
        child("", x, y, n + 1, n + 1, look=box(w, h, "#C8E6C9", after, 16)),
        child("pt1", *REWARD, n + 1, n + 1, look=item(reward)),
    ]
    return {"totalFrames": n + 1, "autoplay": False, "labels": {"unused": 1, "using": 2, "end": n + 1}, "children": kids}


def view(before, after, reward):
    return {"totalFrames": 3, "autoplay": False, "labels": {"end": 3},
            "look": box(110, 80, "#E8DCC0", before, 13),
            "frameLooks": {"2": {"shape": "none", "label": ""},
                           "3": {"label": after, "fill": "#C8E6C9"}},
            "children": [child("pt1", 20, 48, 3, 3, look=box(70, 26, "#FFFFFF", reward, 12, outline="#B03020"))]}


def symbols():
    s = {}
    for stem, (before, used, stretch, after, reward, n, has_view) in MEMBERS.items():
        s[f"{stem}Closeup"] = closeup(before, used, stretch, after, reward, n)
        if has_view:
            s[f"{stem}View"] = view(before, after, reward)
    return s


if __name__ == "__main__":
    write_content(__file__, "level3_item_use_closeups.json", "Level 3's item-use close-ups and their small views.",
                  dress(symbols()))

#!/usr/bin/env python3
"""Writes the placeholder art of the shell's dialogs into assets/shell.json: the
sound, home, walkthrough and exit dialogs, the offline notice, the exit
trigger and the privacy button, with their places on the shell's pages. The
rest of shell.json is left as it is; running it again gives the same file.
make_shell_art.py then draws their buttons and cards.

Run from anywhere: python3 assets/make_shell_dialog_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PATH = os.path.join(HERE, "shell.json")

PANEL_FILL = "#263238"
WHITE = "#FFFFFF"


def button(name, label, x, y, width=180, height=64, fill="#1565C0", size=26):
    return {
        "name": name,
        "look": {"width": width, "height": height, "fill": fill, "outline": WHITE, "outlineWidth": 2,
                 "label": label, "labelColour": WHITE, "labelSize": size},
        "x": x, "y": y,
    }


def text(name, words, x, y, width, height, size):
    return {"name": name,
            "text": {"text": words, "width": width, "height": height, "size": size, "colour": WHITE,
                     "align": "centre"},
            "x": x, "y": y}


def backdrop(title):
    """A shade over the whole stage, so nothing beneath takes a tap, and a panel."""
    return [
        {"name": "shade", "look": {"width": 800, "height": 480, "fill": "#000000"}, "alpha": 0.6},
        {"name": "panel", "look": {"width": 480, "height": 300, "fill": PANEL_FILL, "outline": WHITE,
                                   "outlineWidth": 3}, "x": 160, "y": 90},
        text("title", title, 160, 110, 480, 80, 24),
    ]


def toggle(label):
    return {
        "totalFrames": 2,
        "labels": {"on": 1, "muted": 2},
        "autoplay": False,
        "look": {"width": 400, "height": 56, "fill": "#2E7D32", "outline": WHITE, "outlineWidth": 2,
                 "label": label + ": ON", "labelColour": WHITE, "labelSize": 24},
        "frameLooks": {"2": {"fill": "#616161", "label": label + ": OFF"}},
    }


SYMBOLS = {
    "SoundDialog": {"children": backdrop("SOUND") + [
        {"name": "bg_snd", "symbol": "MusicToggle", "x": 200, "y": 165},
        {"name": "e_snd", "symbol": "EffectsToggle", "x": 200, "y": 235},
        {"name": "cls", "symbol": "SoundDialogClose", "x": 200, "y": 310},
        button("rateBtn", "RATE", 410, 310, width=190, height=64, fill="#EF6C00"),
    ]},
    "MusicToggle": toggle("MUSIC"),
    "EffectsToggle": toggle("EFFECTS"),
    "SoundDialogClose": {
        "totalFrames": 2,
        "labels": {"pressed": 2},
        "autoplay": False,
        "look": {"width": 190, "height": 64, "fill": "#C62828", "outline": WHITE, "outlineWidth": 2,
                 "label": "CLOSE", "labelColour": WHITE, "labelSize": 26},
        "frameLooks": {"2": {"fill": "#8E1B1B"}},
    },
    "HomeDialog": {"children": backdrop("Leave this level?\nYour game is kept.") + [
        button("hmeyes_Btn", "YES", 200, 290, fill="#2E7D32"),
        button("hmeno_Btn", "NO", 420, 290, fill="#C62828"),
    ]},
    "VideoHintDialog": {"children": backdrop("Stuck?\nWatch the walkthrough video.") + [
        button("vid_Btn", "WATCH", 200, 290, fill="#2E7D32"),
        button("vidNo_Btn", "NO", 420, 290, fill="#C62828"),
    ]},
    "OfflineDialog": {"children": backdrop("No network connection.\nThe game needs a network to go on.") + [
        button("okBtn", "QUIT", 310, 290, fill="#C62828"),
    ]},
    "ExitDialog": {"children": backdrop("Quit the game?") + [
        button("exYes", "YES", 200, 290, fill="#2E7D32"),
        button("exNo", "NO", 420, 290, fill="#C62828"),
    ]},
    "ExitDialogTrigger": {"totalFrames": 2, "labels": {"open": 2}},
    "PrivacyButton": {
        "look": {"width": 200, "height": 60, "fill": "#37474F", "outline": WHITE, "outlineWidth": 2,
                 "label": "PRIVACY", "labelColour": WHITE, "labelSize": 22},
    },
}


def span(first, last):
    return {"first": first, "last": last}


# Placed above the pages' own children, in this stacking order.
PLACEMENTS = [
    {"name": "PrivacyButton", "symbol": "PrivacyButton", "x": 300, "y": 385, "frames": span(2, 2)},
    {"name": "mute_bg", "symbol": "SoundDialog", "x": 0, "y": -650, "frames": span(4, 4)},
    {"name": "HomeMc", "symbol": "HomeDialog", "visible": False, "frames": span(4, 4)},
    {"name": "watch_vid", "symbol": "VideoHintDialog", "visible": False, "frames": span(4, 4)},
    {"name": "popUp", "symbol": "OfflineDialog", "visible": False, "frames": span(1, 4)},
    {"name": "ext_level", "symbol": "ExitDialog", "x": 0, "y": -800, "frames": span(2, 4)},
    {"name": "Exitbgshow", "symbol": "ExitDialogTrigger", "frames": span(2, 4)},
]


def main():
    with open(PATH) as f:
        doc = json.load(f)
    symbols = doc["symbols"]
    placed = {p["name"] for p in PLACEMENTS}
    root = symbols["Ads"]
    root["children"] = [c for c in root["children"] if c["name"] not in placed] + PLACEMENTS
    symbols.update(SYMBOLS)
    sys.path.insert(0, HERE)
    from make_shell_art import apply_to_shell  # the drawn faces over these placeholders
    apply_to_shell(doc)
    with open(PATH, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()

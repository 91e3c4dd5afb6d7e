#!/usr/bin/env python3
"""Draws the shell and the controls every level shares: the splash, title,
instructions and level select pages (assets/art/shell/), a raised face for every
labelled button of shell.json, level_common.json and props.json (the label stays
the button's text), drawn arrows, and the dialogs' cards. It rewrites those
content files' looks in place; make_shell_dialog_art.py runs it after writing
the dialogs, and running it again gives the same files.

Run from anywhere: python3 assets/make_shell_art.py
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from art_kit import (BRASS, DARK_WOOD, LINE, Picture, button_art, dialog_panel_art, door, ellipse, light,  # noqa: E402
                     line, padlock, rect, save, tint, wall)

ARROW_COLOUR = "#F2E6A0"
PANEL = "#263238"  # the dialogs' card colour
ARROWS = {"LevelArrowLeft": "left", "LevelArrowRight": "right", "LevelArrowUp": "up", "LevelArrowDown": "down"}


def page_art(kind):
    """The shell's pages: a night-blue hall of three doors, lit differently on each page."""
    pic = Picture(800, 480)
    pic.add(wall(800, 480, "#1E3442", 400, "#2A2420", "stripes"))
    glow = {"splash": (400, 200, 0.25), "title": (400, 240, 0.45), "howto": (400, 200, 0.2),
            "select": (400, 300, 0.35)}[kind]
    pic.add(light(pic, glow[0], glow[1], 380, "#FFE9A8", glow[2]))
    if kind == "title":
        for k, x in enumerate((120, 330, 540)):
            pic.add(door(x + 10, 250, 120, 150, tint(DARK_WOOD, 0.1 * k)))
            pic.add(padlock(x + 70, 320, 26))
    if kind == "howto":
        pic.add(ellipse(400, 440, 300, 30, "#000000", None, opacity=0.25))
    if kind == "select":
        pic.add(rect(60, 140, 680, 170, "#000000", None, r=18, opacity=0.25))
    pic.add(rect(0, 0, 800, 480, None, "#0A141A", 8))
    return save(pic, f"shell/{kind}")


def strip_comment(text):
    lines = text.split("\n")
    head = [line_ for line_ in lines if line_.startswith("//")]
    return "\n".join(head), re.sub(r"^\s*//.*$", "", text, flags=re.M)


def face(look):
    """The look of a labelled button with a drawn face in its fill colour. A face
    drawn already (the art in the look, its fill gone) is drawn again from the
    colour its file name keeps, so the files can always be made anew."""
    drawn = re.fullmatch(r"art/buttons/([0-9a-f]{6})_\d+x\d+\.svg", look.get("art") or "")
    if drawn:
        button_art(look["art"][4:-4], look["width"], look["height"], "#" + drawn.group(1).upper())
        return
    if not look.get("label") or look.get("fill") is None or look.get("art"):
        return
    if look.get("width", 0) < 40 or look.get("height", 0) < 30:
        return
    w, h = look["width"], look["height"]
    colour = look["fill"]
    look["art"] = button_art(f"buttons/{colour[1:].lower()}_{int(w)}x{int(h)}", w, h, colour)
    look["fill"] = None
    look["outline"] = None
    look.pop("outlineWidth", None)


def dress(symbols):
    for name, symbol in symbols.items():
        if name in ARROWS:
            look = symbol["look"]
            look["art"] = button_art(f"buttons/arrow_{ARROWS[name]}", look["width"], look["height"], ARROW_COLOUR,
                                     ARROWS[name])
            look.update({"fill": None, "outline": None, "label": ""})
            look.pop("outlineWidth", None)
            look.pop("labelSize", None)
            continue
        if "look" in symbol:
            base = dict(symbol["look"])
            face(symbol["look"])
            for change in symbol.get("frameLooks", {}).values():
                if change.get("art"):
                    face(dict(base, **change))  # drawn already: the file made anew
                elif change.get("fill") and base.get("label") and symbol["look"].get("art"):  # a toggle's other colour
                    merged = dict(base, **change)
                    merged.pop("art", None)
                    face(merged)
                    change.update({"art": merged["art"], "fill": None})
        for c in symbol.get("children", []):
            look = c.get("look")
            if not look:
                continue
            if c.get("name") == "panel" and look.get("width", 0) >= 300:
                look["art"] = dialog_panel_art(f"dialogs/panel_{int(look['width'])}x{int(look['height'])}",
                                               look["width"], look["height"], look.get("fill") or PANEL)
                look.update({"fill": None, "outline": None})
                look.pop("outlineWidth", None)
            else:
                face(look)


def pages(symbols):
    ads = symbols["Ads"]
    ads["look"]["art"] = page_art("splash")
    for frame, kind in (("2", "title"), ("3", "howto"), ("4", "select")):
        ads["frameLooks"][frame]["art"] = page_art(kind)


def rewrite(path, change, indent):
    with open(path) as f:
        head, text = strip_comment(f.read())
    doc = json.loads(text)
    change(doc["symbols"])
    with open(path, "w") as f:
        if head:
            f.write(head + "\n")
        json.dump(doc, f, indent=indent)
        f.write("\n")


def apply_to_shell(doc):
    """Dresses an already read shell.json document."""
    pages(doc["symbols"])
    dress(doc["symbols"])


def main():
    rewrite(os.path.join(HERE, "shell.json"), lambda s: (pages(s), dress(s)), 1)
    rewrite(os.path.join(HERE, "level_common.json"), dress, 1)
    rewrite(os.path.join(HERE, "props.json"), dress, 1)


if __name__ == "__main__":
    main()

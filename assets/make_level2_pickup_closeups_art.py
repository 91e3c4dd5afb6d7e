#!/usr/bin/env python3
"""Writes the drawn art of level 2's pick-up close-ups, the two openers
(the lighter's drawer and the token box), their views and the blade lying in
hub 4's scene: assets/level2_pickup_closeups.json.

Run from anywhere: python3 assets/make_level2_pickup_closeups_art.py
"""
import json
import os
from level2_dress import dress  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

ZOOM_X, ZOOM_Y, ZOOM_W, ZOOM_H = 150, 52, 570, 360  # the close-up's stage box
SPOT_W, SPOT_H = 110, 100
WHEEL_SPOT = (230, 130)     # hub 4 m1
TOKEN_BOX_SPOT = (474, 250)  # hub 6 m7
BLADE_AT = (620, 352)       # where hub 4 places the blade's clip (the scene script's BLADE_AT)
BLADE_IN_SCENE = (600, 262)  # beside hub 4's m7, clear of the back button
LIGHTER_OPENING = range(2, 10)  # the drawer sliding out (from "opening"); input is back on at its last frame
LIGHTER_OPEN = 10

INK = "#202020"


def box(w, h, fill, label="", size=16, outline=INK, shape=None):
    look = {"width": w, "height": h, "fill": fill, "label": label, "labelSize": size}
    if shape:
        look["shape"] = shape
    if outline:
        look.update({"outline": outline, "outlineWidth": 2})
    return look


def child(name, x, y, first=None, last=None, symbol=None, look=None, text=None, alpha=None):
    c = {"name": name}
    if symbol:
        c["symbol"] = symbol
    elif look:
        c["look"] = look
    else:
        c["text"] = text
    c.update({"x": x, "y": y})
    if first is not None:
        c["frames"] = {"first": first, "last": last if last is not None else first}
    if alpha is not None:
        c["alpha"] = alpha
    return c


def note(text, x, y, first=None, last=None, width=520, size=18):
    return child("", x, y, first, last, text={"text": text, "width": width, "height": 26, "size": size,
                                               "align": "centre"})


def item(label, w=130, h=56):
    return box(w, h, "#FFFFFF", label, 16, outline="#B03020")


def token(label="Token", size=80):
    return box(size, size, "#FFD54F", label, 16, outline="#B03020", shape="ellipse")


def button(w, h, label, fill="#FFE08A"):
    return box(w, h, fill, label, 18)


def panel(title, frames=1):
    return [child("bg", 0, 0, 1, frames, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "", outline="#5A4A30")),
            note(title, 25, 12, 1, frames, size=22)]


def zoom_child(at, symbol):
    return child("zoom", ZOOM_X - at[0], ZOOM_Y - at[1], 2, 2, symbol=symbol)


def spot_view(label, children):
    return {"totalFrames": 2, "look": box(SPOT_W, SPOT_H, "#D7CCC8", label, 14),
            "frameLooks": {"2": {"shape": "none", "label": ""}}, "children": children}


def pickup_panel(title, hint, pieces):
    return {"children": panel(title) + [note(hint, 25, 60)] + pieces}


def lighter_closeup():
    kids = panel("Lighter shelf", LIGHTER_OPEN)
    kids.append(child("w1", 165, 120, 1, 1, look=button(240, 110, "Drawer (closed): tap to open", "#BCAAA4")))
    for step, frame in enumerate(LIGHTER_OPENING):
        kids.append(child("", 165, 120, frame, frame,
                          look=box(240 + step * 10, 110 + step * 6, "#BCAAA4", "Drawer (opening)", 18)))
    kids.append(child("", 120, 100, LIGHTER_OPEN, LIGHTER_OPEN, look=box(330, 170, "#D7CCC8", "", 18)))
    kids.append(note("The drawer is open.", 25, 60, LIGHTER_OPEN, LIGHTER_OPEN))
    kids.append(child("lighter", 220, 160, LIGHTER_OPEN, LIGHTER_OPEN, look=item("Lighter")))
    labels = {"shut": 1, "opening": LIGHTER_OPENING[0], "a3": LIGHTER_OPEN}
    return {"totalFrames": LIGHTER_OPEN, "labels": labels, "children": kids}


def token_box_closeup():
    return {"totalFrames": 2, "labels": {"shut": 1, "a3": 2}, "children": panel("Token box", 2) + [
        note("A small wooden box.", 25, 60, 1, 1),
        child("ff", 165, 110, 1, 1, look=box(240, 150, "#A1887F", "Box (closed)", 20), alpha=1),
        child("lock", 165, 110, 1, 1, look=box(240, 150, "#D7CCC8", "Box (open)", 20), alpha=0),
        child("cc", 185, 270, 1, 1, look=button(200, 50, "Lift the lid")),
        note("The box is open.", 25, 60, 2, 2),
        child("", 165, 110, 2, 2, look=box(240, 150, "#D7CCC8", "Box (open)", 20)),
        child("round9", 245, 175, 2, 2, look=token()),
    ]}


def symbols():
    s = {}
    s["L2Round1Pickup"] = pickup_panel("Token box", "A token lies in the box.",
                                       [child("round1", 245, 150, look=token())])
    s["L2Wheel4Pickup"] = pickup_panel("Wheel shelf", "A wheel and a token lie on the shelf.", [
        child("wheel4", 120, 150, look=item("Wheel 4")),
        child("round12", 350, 140, look=token())])
    # The shelf's spot shows what still lies on it on its frame 1 ("scene").
    s["L2Wheel4View"] = spot_view("Wheel shelf", [
        child("wheel4", 8, 60, 1, 1, look=box(56, 32, "#FFFFFF", "Wheel 4", 11, outline="#B03020")),
        child("round12", 70, 56, 1, 1, look=box(34, 34, "#FFD54F", "T", 11, outline="#B03020", shape="ellipse")),
        zoom_child(WHEEL_SPOT, "L2Wheel4Pickup")])
    s["L2Wheel4View"]["labels"] = {"scene": 1}
    s["L2Wheel2Pickup"] = pickup_panel("Wheel nook", "A wheel lies in the nook.",
                                       [child("wheel2", 220, 150, look=item("Wheel 2"))])
    s["L2TapeScalePickup"] = pickup_panel("Tape drawer", "A tape measure and a scale lie in the drawer.", [
        child("tape", 110, 150, look=item("Tape measure", 150)),
        child("scale", 320, 150, look=item("Scale", 150))])
    s["L2BladePickup"] = {"children": [
        child("blade", BLADE_IN_SCENE[0] - BLADE_AT[0], BLADE_IN_SCENE[1] - BLADE_AT[1],
              look=item("Blade", 90, 48))]}
    s["L2LighterCloseup"] = lighter_closeup()
    s["L2Round9BoxCloseup"] = token_box_closeup()
    s["L2Round9BoxView"] = spot_view("", [
        child("mm", 0, 0, 1, 1, symbol="L2Round9BoxFace"),
        zoom_child(TOKEN_BOX_SPOT, "L2Round9BoxCloseup")])
    s["L2Round9BoxFace"] = {"totalFrames": 2, "labels": {"open": 2}, "look": box(SPOT_W, SPOT_H, "#A1887F", "Token box (closed)", 13),
                            "frameLooks": {"2": {"label": "Token box (open)", "fill": "#D7CCC8"}},
                            "children": [child("round9", 38, 60, 2, 2,
                                               look=box(34, 34, "#FFD54F", "T", 11, outline="#B03020",
                                                        shape="ellipse"))]}
    return s


def main():
    doc = {"format": "velloran-content", "version": 1, "symbols": dress(symbols())}
    with open(os.path.join(HERE, "level2_pickup_closeups.json"), "w") as out:
        out.write("// Level 2: the pick-up close-ups, the drawer and token box openers, their views and the"
                  " blade. Made by make_level2_pickup_closeups_art.py.\n")
        json.dump(doc, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()

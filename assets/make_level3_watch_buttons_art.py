#!/usr/bin/env python3
"""Writes the art of level 3's two button puzzles in the second
scene, the watch and the seven-button panel, with their views on the spots'
small frames (assets/level3_watch_buttons.json).

A close-up stands at the zoom box's corner and uses its 570 x 360 units; the
scene's title line takes its top 40 and the wrapper's back button its lower
right corner (x 460..560, y 304..354). A view lies on the 110 x 80 spot.

Run from anywhere: python3 assets/make_level3_watch_buttons_art.py
"""
from art_kit import art_box, box, child, drawn, item, note, write_content
from level3_clue_pictures import order_clue
from level3_looks import cover_button, dress, wait_lamp
from level3_pictures import thing, thing_art

BUTTON = 52  # a button, big enough for a finger
WATCH_END = 5
FACE = (60, 90, 190)  # the watch face's corner and size; the hand turns about its centre
COVER = (70, 40, 430, 240)  # a closed case, the thing itself
ORDER = (40, 44, 484, 64)  # the panel's order plate, above its buttons


def numbered_button(label, kind):
    """A button with its number: up, and (the panel's, on "down") pressed down dark."""
    look = drawn(box(BUTTON, BUTTON, "#FFE08A", label, 20), thing_art(kind, "up", BUTTON, BUTTON), keep_label=True)
    button = {"totalFrames": 2, "autoplay": False, "look": look,
              "frameLooks": {"2": {"art": thing_art(kind, "down", BUTTON, BUTTON), "labelColour": "#FFFFFF"}}}
    if kind == "panel_button":
        button["labels"] = {"down": 2}
    return button


def watch_closeup():
    fx, fy, size = FACE
    cx, cy = fx + size // 2, fy + size // 2
    x, y, w, h = COVER
    kids = [
        child("mc", x, y, 1, 1, look=box(w, h, "#A1887F", "Watch (covered): tap to open", 17)),
        child("", 14, 76, 2, WATCH_END, look=thing("watch_body", "open", 556, 220)),
        child("", fx, fy, 2, WATCH_END, look=thing("watch_face", "open", size, size)),
        child("watch", cx, cy, 2, WATCH_END, look=thing("watch_hand", "open", 10, 80, x=-5, y=-80)),
        note("Press the buttons: the hand swings each time", 35, 48, 2, 2),
        note("The watch opens...", 270, 270, 3, WATCH_END - 1, width=280),
        note("Watch (open)", 270, 48, WATCH_END, WATCH_END, width=280),
        child("Down_btn", 30, 296, 2, 2, look=cover_button()),
        child("lamp", 512, 26, 2, WATCH_END - 1, symbol="L3WatchLamp"),
        child("pt1", 330, 230, WATCH_END, WATCH_END, look=item("Watch piece")),
    ]
    for k in range(1, 11):
        col, row = (k - 1) % 5, (k - 1) // 5
        kids.append(child(f"m{k}", 280 + col * (BUTTON + 6), 110 + row * (BUTTON + 40), 2, WATCH_END - 1,
                          symbol=f"L3WatchButton{k}"))
    labels = {"cover": 1, "buttons": 2, "opening": 3, "opened": WATCH_END - 1, "end": WATCH_END}
    return {"totalFrames": WATCH_END, "autoplay": False, "labels": labels, "children": kids}


def seven_closeup():
    x, y, w, h = COVER
    ox, oy, ow, oh = ORDER
    kids = [
        child("mc", x, y, 1, 1, look=box(w, h, "#A1887F", "Button panel (covered)", 17)),
        note("Locked: the remote's slot in the hall works it.", 35, 296, 1, 1, width=400),
        child("lamp", 512, 50, 1, 1, symbol="L3PanelLamp"),
        child("", 20, 36, 2, 2, look=thing("button_panel", "face", 530, 250)),
        child("clue", ox, oy, 2, 2, look=art_box(ow, oh, order_clue("panel_order", list(range(1, 8)), ow, oh,
                                                                     "#F4EEDC", "#FFCA28"))),
        note("Press the seven buttons", 35, 8, 2, 2),
        child("pt1", 230, 210, 2, 2, look=item("Final key")),
    ]
    for k in range(1, 8):
        kids.append(child(f"p{k}", 40 + (k - 1) * 72, 130, 2, 2, symbol=f"L3PanelButton{k}"))
    return {"totalFrames": 2, "autoplay": False, "labels": {"cover": 1, "buttons": 2}, "children": kids}


def view(frames, looks, labels=None):
    return {"totalFrames": frames, "autoplay": False, "labels": dict(labels or {}, end=frames), "children": looks}


def symbols():
    s = {"L3WatchButtonsCloseup": watch_closeup(), "L3SevenButtonOrderCloseup": seven_closeup(),
         "L3WatchLamp": wait_lamp(), "L3PanelLamp": wait_lamp()}
    for k in range(1, 11):
        s[f"L3WatchButton{k}"] = numbered_button(str(k), "watch_button")
    for k in range(1, 8):
        s[f"L3PanelButton{k}"] = numbered_button(str(k), "panel_button")
    s["L3WatchButtonsView"] = view(3, [
        child("", 0, 0, 3, 3, look=thing("watch", "open", 110, 80)),
        child("pt1", 30, 46, 3, 3, look=box(60, 26, "#FFFFFF", "Piece", 10, outline="#B03020"))])
    s["L3SevenButtonOrderView"] = view(4, labels={"buttons": 3}, looks=[
        child("", 0, 0, 3, 4, look=thing("button_panel", "open", 110, 80)),
        child("", 30, 46, 3, 3, look=box(60, 26, "#FFFFFF", "Key", 10, outline="#B03020"))])
    return dress(s)


if __name__ == "__main__":
    write_content(__file__, "level3_watch_buttons.json",
                  "Level 3's watch buttons and seven-button order: close-ups and views.", symbols())

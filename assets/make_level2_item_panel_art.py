#!/usr/bin/env python3
"""Writes level 2's item close-up panel and its three contents, drawn
(assets/level2_item_panel.json, art under assets/art/level2/panel).

The panel stands at (0, 0) while it is open. Frame 1 is the closed panel and
holds nothing, so a panel left there after a dismiss neither shows nor takes a
tap; frames 2 to 4 show the calculator, the tape measure and the lighter, each
on the panel's card with the close button `btn` and the dismiss clip beside
the content. Each content is the item itself seen up close, drawn as the bar
draws it (level2_items), its controls drawn as the parts to touch.

Run from anywhere: python3 assets/make_level2_item_panel_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from art_kit import (LINE, METAL, Picture, art_box, button_art, child, deed_arrow, dialog_panel_art,  # noqa: E402
                     ellipse, frame_panel, group, line, note, plays_open_labels, rect, save, shadow, text, tint,
                     write_content)
from level2_items import ITEMS, item_art  # noqa: E402
from item_list import panel_frame  # noqa: E402

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 150, 20, 630, 404
CONTENT_X, CONTENT_Y, CONTENT_W, CONTENT_H = 170, 70, 570, 300
FRAMES = 4
# The examined item -> its content; its panel frame is the item list's (assets/items/level2.json).
CONTENTS = {15: "L2CalculatorPanel", 25: "L2TapePanel", 30: "L2LighterPanel"}
# While the panel is open a shade lies over the whole scene beside the bar and
# above the shared buttons, so that no tap beside the card reaches the scene
# (its arrows reach past the card's edge).
SHADE_X, SHADE_Y, SHADE_W, SHADE_H = 141, 0, 659, 426

# The calculator stands where its keypad is: keys in three columns, the
# display above them, the clear key left of 0.
KEY_W, KEY_H, KEY_GAP = 70, 44, 10
KEYPAD_X, KEYPAD_Y = 190, 76
CALC_X, CALC_Y, CALC_W, CALC_H = 175, 14, 260, 282
DISPLAY = (186, 24, 238, 46)  # the display's window, in the content's units
CALC_BODY = "#37474F"
LCD = "#C5E1A5"
COVER = "#6D4C41"
LID = "#B3E5FC"
KEY = "#ECEFF1"
CLEAR_KEY = "#EF9A9A"
PRESSED_KEY = "#FFD54F"


def art(name, w, h, *parts):
    return save(Picture(w, h).add(*parts), f"level2/panel/{name}")


def key_place(row, column):
    return KEYPAD_X + column * (KEY_W + KEY_GAP), KEYPAD_Y + row * (KEY_H + KEY_GAP)


def key_face(colour):
    """A key: a raised cap with a darker rim below; its digit stays the look's label."""
    return [rect(1, 3, KEY_W - 2, KEY_H - 4, tint(colour, -0.45), None, r=7),
            rect(1, 1, KEY_W - 2, KEY_H - 5, colour, LINE, 1.5, r=7),
            rect(6, 4, KEY_W - 12, 8, "#FFFFFF", None, r=4, opacity=0.35)]


def calculator_body():
    """The calculator's case and its empty display, in the content's units."""
    x, y, w, h = CALC_X, CALC_Y, CALC_W, CALC_H
    dx, dy, dw, dh = DISPLAY
    return [shadow(x + w / 2, y + h, w * 0.5, 8), rect(x, y, w, h, CALC_BODY, r=18),
            rect(x + 6, y + 4, w - 12, 8, "#FFFFFF", None, r=4, opacity=0.18),
            rect(dx, dy, dw, dh, LCD, LINE, 2, r=4), rect(dx + 3, dy + 3, dw - 6, 8, "#FFFFFF", None, r=3, opacity=0.3)]


def calculator_pictures():
    w, h = CONTENT_W, CONTENT_H
    body = calculator_body()
    dx, dy, dw, dh = DISPLAY
    cover_box = (CALC_X + 4, CALC_Y + 4, CALC_W - 8, CALC_H - 8)
    cx, cy, cw, ch = cover_box
    shut = art("calculator_shut", w, h, body,
               rect(cx, cy, cw, ch, COVER, LINE, 2, r=16),
               rect(cx + 10, cy + 10, cw - 20, ch - 20, None, tint(COVER, 0.25), 2, r=12),
               ellipse(cx + cw - 22, cy + ch / 2, 6, 6, METAL))
    lid_box = (KEYPAD_X - 8, KEYPAD_Y - 6, 3 * KEY_W + 2 * KEY_GAP + 16, 4 * KEY_H + 3 * KEY_GAP + 12)
    lx, ly, lw, lh = lid_box
    keys = []
    for row in range(4):
        for column in range(3):
            kx, ky = key_place(row, column)
            keys.append(rect(kx, ky, KEY_W, KEY_H, KEY if (row, column) != (3, 0) else CLEAR_KEY, LINE, 1.5, r=7))
    lidded = art("calculator_lid", w, h, body, keys,
                 rect(lx, ly, lw, lh, LID, LINE, 2, r=10, opacity=0.75),
                 line(lx + 14, ly + 12, lx + lw * 0.4, ly + 12, "#FFFFFF", 4, opacity=0.7))
    open_ = art("calculator_open", w, h, body)
    digits = [text(kx + KEY_W / 2, ky + 31, label, 20) for (kx, ky), label in
              [(key_place(r, c), str(r * 3 + c + 1)) for r in range(3) for c in range(3)] +
              [(key_place(3, 0), "C"), (key_place(3, 1), "0")]]
    solved = art("calculator_solved", w, h, body, keys, digits,
                 text(dx + dw - 12, dy + 36, "2328", 30, LINE, anchor="end"),
                 ellipse(CALC_X + CALC_W - 18, CALC_Y + 16, 11, 11, "#C8FFC8", None, opacity=0.5),
                 ellipse(CALC_X + CALC_W - 18, CALC_Y + 16, 6, 6, "#43A047"))
    return shut, lidded, open_, solved, cover_box, lid_box


def calculator():
    shut, lidded, open_, solved, (cx, cy, cw, ch), (lx, ly, lw, lh) = calculator_pictures()
    kids = backdrop("Calculator", 4)
    picture = lambda look, first, last=None: child("", 0, 0, first, last, look=art_box(CONTENT_W, CONTENT_H, look))
    # The cover's grip, to slide it down off the face; the lid's tab, to lift it.
    grip_w, grip_h = 180, 60
    grip = art("cover_grip", grip_w, grip_h, [line(30, 14 + k * 8, grip_w - 60, 14 + k * 8, tint(COVER, 0.35), 3)
                                              for k in range(5)], deed_arrow("down", grip_w - 28, grip_h / 2, 1.3))
    tab_w, tab_h = 120, 48
    tab = art("lid_tab", tab_w, tab_h, rect(20, 22, tab_w - 40, 20, tint(LID, -0.2), LINE, 2, r=6),
              deed_arrow("up", tab_w / 2, 20, 1.0))
    kids += [
        picture(shut, 1),
        child("btn", cx + (cw - grip_w) / 2, cy + ch - grip_h - 16, 1, 1, look=art_box(grip_w, grip_h, grip)),
        picture(lidded, 2),
        child("btn1", lx + (lw - tab_w) / 2, ly + lh - tab_h + 2, 2, 2, look=art_box(tab_w, tab_h, tab)),
        picture(open_, 3),
        child("txt", KEYPAD_X, 30, 3, 3, text={"text": "", "width": 3 * KEY_W + 2 * KEY_GAP, "height": 36,
                                                "size": 28, "align": "right"}),
        note("Type a code", 450, 150, 3, 3, width=110, size=15),
    ]
    for digit in range(10):
        row, column = ((digit - 1) // 3, (digit - 1) % 3) if digit else (3, 1)
        kids.append(child(f"c{digit}", *key_place(row, column), 3, 3, symbol=f"L2CalcKey{digit}"))
    clear = save(Picture(KEY_W, KEY_H).add(key_face(CLEAR_KEY)), "level2/panel/key_clear")
    kids.append(child("wrongbtn", *key_place(3, 0), 3, 3,
                      look={"width": KEY_W, "height": KEY_H, "fill": None, "art": clear, "label": "C", "labelSize": 20}))
    kids.append(picture(solved, 4))
    return {"totalFrames": 4, "autoplay": False, "labels": {"cover": 1, "lid": 2, "keypad": 3, "solved": 4},
            "children": kids}


def calculator_key(digit):
    up = save(Picture(KEY_W, KEY_H).add(key_face(KEY)), "level2/panel/key_up")
    down = save(Picture(KEY_W, KEY_H).add(key_face(PRESSED_KEY)), "level2/panel/key_down")
    return {"totalFrames": 2, "autoplay": False, "labels": {"up": 1, "down": 2},
            "look": {"width": KEY_W, "height": KEY_H, "fill": None, "art": up, "label": str(digit), "labelSize": 20},
            "frameLooks": {"2": {"art": down}}}


# The tape measure and the lighter, drawn large where the content shows them:
# the item's own drawing, shut, opening and open.
OBJECT_X, OBJECT_Y, OBJECT_W, OBJECT_H = 150, 40, 270, 250


def tape_measure(state, swing=1.0):
    """The tape measure's case: shut, its front half coming away (`swing` of the
    way), or open on the dark hollow inside."""
    case = "#FBC02D"
    parts = shadow(135, 236, 110, 10)
    if state == "shut":
        return parts + [group(ITEMS[25], 10, 0, 2.5)]
    parts += [rect(40, 50, 190, 180, tint(case, -0.2), r=34), rect(56, 66, 158, 148, "#2A2218", None, r=26)]
    parts.append(group([rect(0, 0, 190 * (1 - 0.55 * swing), 180, case, r=34),
                        ellipse(95 * (1 - 0.55 * swing), 90, 40 * (1 - 0.5 * swing), 40, tint(case, -0.25))],
                       40 - 45 * swing, 50 + 10 * swing))
    return parts


def lighter(state, swing=1.0):
    """The lighter, its lid shut, swinging up on its hinge (`swing` of the way), or open."""
    case = "#B0BEC5"
    parts = shadow(135, 238, 70, 9) + [rect(85, 110, 100, 124, case, r=12),
                                        line(85, 140, 185, 140, tint(case, -0.35), 3),
                                        rect(95, 150, 14, 70, "#FFFFFF", None, r=7, opacity=0.4)]
    if state == "shut":
        return parts + [rect(85, 64, 100, 50, case, r=12), line(165, 70, 165, 108, tint(case, -0.3), 2)]
    if state == "open":  # lit, it is the prize itself, drawn over this place
        return shadow(135, 238, 70, 9)
    parts += [rect(110, 86, 40, 26, METAL, LINE, 2), line(130, 86, 130, 74, LINE, 4),
              group([rect(0, -50, 100, 50, tint(case, -0.1), r=12)], 85, 112, rotate=-95 * swing)]
    return parts


def opener(title, symbol_kind, draw, control_box, reward, reward_item, reward_box, open_frame):
    """Frame 1 shut with the tap target `cc`; 2 to open_frame - 1 opening; open_frame ("a3") open with the reward."""
    kids = backdrop(title, open_frame)
    looks = {state: art(f"{symbol_kind}_{state}", OBJECT_W, OBJECT_H, draw(state)) for state in ("shut", "open")}
    x, y, w, h = control_box
    control = art(f"{symbol_kind}_control", w, h,
                  ellipse(w / 2, h / 2, w * 0.48, h * 0.48, "#FFFFFF", None, opacity=0.3),
                  deed_arrow("up", w / 2, h / 2, 1.4))
    rx, ry, rw, rh = reward_box
    kids += [
        child("", OBJECT_X, OBJECT_Y, 1, 1, look=art_box(OBJECT_W, OBJECT_H, looks["shut"])),
        child("cc", OBJECT_X + x, OBJECT_Y + y, 1, 1, look=art_box(w, h, control)),
    ]
    for f in range(2, open_frame):  # the opening, a step a frame
        opening = art(f"{symbol_kind}_opening{f}", OBJECT_W, OBJECT_H, draw("opening", (f - 1) / (open_frame - 1)))
        kids.append(child("", OBJECT_X, OBJECT_Y, f, f, look=art_box(OBJECT_W, OBJECT_H, opening)))
    kids += [
        child("", OBJECT_X, OBJECT_Y, open_frame, open_frame, look=art_box(OBJECT_W, OBJECT_H, looks["open"])),
        child(reward, OBJECT_X + rx, OBJECT_Y + ry, open_frame, open_frame,
              look=art_box(rw, rh, item_art(reward_item, rw, rh, f"panel{rw}x{rh}_"))),
    ]
    return {"totalFrames": open_frame, "labels": plays_open_labels(a3=open_frame), "children": kids}


def backdrop(title, frames):
    card = save(frame_panel(CONTENT_W, CONTENT_H), f"level2/panel/closeup_{CONTENT_W}x{CONTENT_H}")
    return [child("", 0, 0, 1, frames, look=art_box(CONTENT_W, CONTENT_H, card)),
            note(title, 25, 10, 1, frames, size=20)]


def panel():
    card = dialog_panel_art("level2/panel/card", PANEL_W, PANEL_H, "#334455")
    close = button_art("level2/panel/close", 96, 48, "#AA3333")
    kids = [child("shade", SHADE_X, SHADE_Y, 2, FRAMES, look={"width": SHADE_W, "height": SHADE_H, "fill": "#000000"},
                  alpha=0.45),
            child("", PANEL_X, PANEL_Y, 2, FRAMES, look=art_box(PANEL_W, PANEL_H, card)),
            note("Looking closely", PANEL_X + 20, PANEL_Y + 14, 2, FRAMES, width=400, size=20)]
    kids[-1]["text"]["colour"] = "#FFFFFF"
    for item, symbol in CONTENTS.items():
        frame = panel_frame(2, item)
        kids.append(child("content", CONTENT_X, CONTENT_Y, frame, frame, symbol=symbol))
    kids.append(child("dismiss", CONTENT_X, CONTENT_Y + CONTENT_H + 4, 2, FRAMES, symbol="L2PanelDismissClip"))
    kids.append(child("btn", 670, 21, 2, FRAMES, look={"width": 96, "height": 48, "fill": None, "art": close,
                                                      "label": "Close", "labelColour": "#FFFFFF", "labelSize": 18}))
    return {"totalFrames": FRAMES, "autoplay": False, "children": kids}


def symbols():
    put_away = button_art("level2/panel/put_away", 200, 46, "#B0BEC5")
    s = {"L2Panel": panel(),
         "L2PanelDismissClip": {"look": {"width": 200, "height": 46, "fill": None, "art": put_away,
                                         "label": "Put it away", "labelSize": 16}},
         "L2CalculatorPanel": calculator(),
         # The tape measure's lock button on top of its case; the lighter's lid.
         "L2TapePanel": opener("Tape measure", "tape", tape_measure, (95, 30, 90, 56), "tapes", 9,
                               (50, 70, 170, 140), 4),
         "L2LighterPanel": opener("Lighter", "lighter", lighter, (85, 60, 100, 56), "lighters", 31,
                                  (10, 0, 250, 250), 9)}
    for digit in range(10):
        s[f"L2CalcKey{digit}"] = calculator_key(digit)
    return s


def main():
    write_content(__file__, "level2_item_panel.json", "Level 2: the item close-up panel and its contents.", symbols())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the drawn art of level 2's four puzzles and their scene views:
the line push (level2_line_push.json), the cross swap (level2_cross_swap.json),
the token grid (level2_token_grid.json) and the dial lock
(level2_dial_puzzle.json).

A close-up's origin is the zoom box's corner. A puzzle whose close-up has a
back button of its own keeps its controls clear of that button's place, the
wrapper's back button's. A view is the spot clip: frame 1 in the scene,
frame 2 the close-up, then its solved look.

Run from anywhere: python3 assets/make_level2_puzzles_art.py
"""
import os

from make_level2_scenes_art import SPOT_H, SPOT_W, backdrop, box, button, child, item, note, spot_place, zoom_child
from art_kit import write_content  # noqa: E402
from level2_clue_art import dial_marks, loop_key as loop_key_art  # noqa: E402
from level2_controls import cell_art, latch  # noqa: E402
from art_kit import art_box  # noqa: E402
from level2_dress import dress  # noqa: E402
import level2_items  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

OWN_BACK = (460, 304)  # the close-up's own back button, where the wrapper's stands
TOKEN, EMPTY = "#6D4C41", "#EFEBE9"


def own_back(first, last):
    return child("Down_btn", *OWN_BACK, first, last, look=button(100, 50, "Back", "#CFD8DC"))


def small_view(label, at, closeup, frames, solved_look, extra=()):
    """A spot clip with its close-up on frame 2 and solved looks after it."""
    looks = {"2": {"shape": "none", "label": ""}}
    looks.update(solved_look)
    return {"totalFrames": frames, "look": box(SPOT_W, SPOT_H, "#D7CCC8", label, 14), "frameLooks": looks,
            "children": [zoom_child(at, closeup)] + list(extra)}


def cover(label):
    return child("cc", 170, 120, 1, 1, look=button(230, 100, label))


# --- The line push: a plus of twenty cells, rows of the plus from the top.

PUSH_PITCH, PUSH_CELL, PUSH_BUTTON = 44, 42, 44
PUSH_X0, PUSH_Y0 = 56, 48  # the columns' buttons clear of the level's up arrow, which hub 2 shows
PLUS = [(1, 3), (1, 4), (2, 3), (2, 4)] + [(3, c) for c in range(1, 7)] + [(4, c) for c in range(1, 7)] + \
       [(5, 3), (5, 4), (6, 3), (6, 4)]  # (row, col) of m1..m20


def push_at(row, col):
    return PUSH_X0 + (col - 1) * PUSH_PITCH, PUSH_Y0 + (row - 1) * PUSH_PITCH


CATCH = (380, 240, 150, 56)  # the holder's catch: shut until the hammer has broken the cracked wall


def line_push_symbols():
    s = {}
    s["L2LinePushCell"] = {"totalFrames": 3, "autoplay": False, "labels": {"token": 1, "empty": 3},
                           "look": art_box(PUSH_CELL, PUSH_CELL, cell_art("line_push_token", PUSH_CELL, True)),
                           "frameLooks": {"3": {"art": cell_art("line_push_empty", PUSH_CELL, False)}}}
    kids = [child(f"m{k}", *push_at(r, c), symbol="L2LinePushCell") for k, (r, c) in enumerate(PLUS, start=1)]
    side = PUSH_BUTTON
    for name, row, label in (("L1", 3, "\u25c4"), ("L2", 4, "\u25c4")):
        kids.append(child(name, PUSH_X0 - side - 2, push_at(row, 1)[1], look=button(side, side, label)))
    for name, row in (("R1", 3), ("R2", 4)):
        kids.append(child(name, push_at(row, 6)[0] + PUSH_PITCH + 2, push_at(row, 1)[1],
                          look=button(side, side, "\u25ba")))
    for name, col in (("U1", 3), ("U2", 4)):
        kids.append(child(name, push_at(1, col)[0], PUSH_Y0 - side - 2, look=button(side, side, "\u25b2")))
    for name, col in (("D1", 3), ("D2", 4)):
        kids.append(child(name, push_at(1, col)[0], push_at(6, 1)[1] + PUSH_PITCH + 2,
                          look=button(side, side, "\u25bc")))
    # Each swap button sits in the empty corner between the two cells it swaps.
    for name, row, col in (("t1", 2, 2), ("t2", 5, 5), ("t3", 5, 2), ("t4", 2, 5)):
        kids.append(child(name, *push_at(row, col), look=button(side, side, "\u21c4", "#B3E5FC")))
    kids += [note(text, 370, y, width=190, size=14) for text, y in (
        ("Arrows push a row or", 90), ("column one step.", 110), ("\u21c4 swaps the two cells", 140),
        ("beside it.", 160), ("Fill the top, left and", 200), ("bottom arms.", 220))]
    s["L2LinePushPuzzle"] = {"children": kids}
    # Solved, the holder plays on from frame 3 ("opening") to its lid's fade and its open look ("a3").
    s["L2LinePushCloseup"] = {"totalFrames": 5, "labels": {"opening": 3, "a3": 5}, "children": [
        child("bg", 0, 0, 1, 5, look=backdrop("")),
        note("Line push (closed)", 25, 12, 1, size=22),
        cover("Look at the holder"),
        child("puzzle", 0, 0, 2, 2, symbol="L2LinePushPuzzle"),
        child("catch", *CATCH[:2], 1, 2, symbol="L2LinePushCatch"),
        own_back(2, 2),
        note("The holder opens...", 25, 12, 3, 4, size=22),
        child("lock", 40, 70, 4, 4, look=box(490, 220, "#8D6E63", "Holder lid", 22)),
        note("Line push (open)", 25, 12, 5, size=22),
        child("tool8", 230, 150, 5, 5, look=item("Tool 8"))]}
    w, h = CATCH[2:]
    s["L2LinePushCatch"] = {"children": [child("held", 0, 0, look=latch("line_push_held", w, h, shut=True)),
                                         child("free", 0, 0, look=latch("line_push_free", w, h, shut=False))]}
    at = spot_place(5)
    s["L2LinePushView"] = small_view("Line push", at, "L2LinePushCloseup", 3,
                                     {"3": {"label": "Line push (open)", "fill": "#C5E1A5"}},
                                     [child("tool8", -5, 50, 3, 3, look=item("Tool 8"))])
    return s


# --- The dial lock: four dials, each with a backward and a forward button.

DIAL_X = (40, 170, 300, 430)
DIAL_Y, DIAL_SIZE, DIAL_BUTTON_Y, DIAL_BUTTON = 110, 90, 215, 44
DIAL_NOTES = ("\u25c4 turns a dial back one mark, \u25ba turns it on one mark.", 60)


DIAL_BACK_TO, DIAL_ON_TO = 6, 10  # the first dial's two marks: reached turning back, then turning on


def dial_frames():
    """Frame 5k+1 is the dial's position k+1; frame 51 is position 1 again."""
    labels = {f"a{k}": 5 * (k - 1) + 1 for k in range(2, 11)}
    labels["a1"] = [1, 51]
    looks = {}
    for frame in range(1, 52):
        position = (frame - 1) // 5 % 10 + 1
        looks[str(frame)] = {"label": str(position) if (frame - 1) % 5 == 0 else "\u00b7"}
    return labels, looks


def dial_buttons(first_forward):
    kids = []
    for n, x in enumerate(DIAL_X, start=1):
        kids.append(child(f"Bwd{n}", x, DIAL_BUTTON_Y, look=button(DIAL_BUTTON, DIAL_BUTTON, "\u25c4")))
        if n >= first_forward:
            kids.append(child(f"Fwd{n}", x + DIAL_SIZE - DIAL_BUTTON, DIAL_BUTTON_Y, symbol="L2DialForward"))
    return kids


def dial_symbols():
    s = {}
    labels, looks = dial_frames()
    s["L2DialWheel"] = {"totalFrames": 51, "autoplay": False, "labels": labels,
                        "look": {"shape": "ellipse", **box(DIAL_SIZE, DIAL_SIZE, "#FFF8E1", "1", 28)},
                        "frameLooks": looks}
    s["L2DialForward"] = {"totalFrames": 2, "autoplay": False, "look": button(DIAL_BUTTON, DIAL_BUTTON, "\u25ba"),
                          "frameLooks": {"2": {"fill": "#FFD54F"}}}
    dial_face = {"shape": "ellipse", **box(DIAL_SIZE, DIAL_SIZE, "#FFF8E1", "1", 28)}
    s["L2DialPuzzle"] = {"children": [
        child(f"c{n}", x, DIAL_Y, symbol="L2DialWheel") for n, x in enumerate(DIAL_X, start=1)] +
        dial_buttons(1) + [note(DIAL_NOTES[0], 25, DIAL_NOTES[1])]}
    socket_x = DIAL_X[0] + DIAL_SIZE - DIAL_BUTTON
    s["L2DialSocketPanel"] = {"totalFrames": 2, "labels": {"socket": 1, "fitted": 2}, "children": [
        child("", x, DIAL_Y, 1, 1, look=dial_face) for x in DIAL_X] + [
        child(k["name"], k["x"], k["y"], 1, 1, look=k.get("look") or button(DIAL_BUTTON, DIAL_BUTTON, "\u25ba"))
        for k in dial_buttons(2)] + [
        # The socket, the green piece fading in over it, and the see-through target on top.
        child("", socket_x, DIAL_BUTTON_Y, 1, 1, look=box(DIAL_BUTTON, DIAL_BUTTON, "#E0E0E0", "socket", 11)),
        child("lock", socket_x, DIAL_BUTTON_Y, 1, 1, look=box(DIAL_BUTTON, DIAL_BUTTON, "#43A047", "\u25ba", 18)),
        child("w1", socket_x, DIAL_BUTTON_Y, 1, 1, look={"width": DIAL_BUTTON, "height": DIAL_BUTTON}),
        note("A button is missing: its socket wants a green piece.", 25, DIAL_NOTES[1], 1),
        child("puzzle", 0, 0, 2, 2, symbol="L2DialPuzzle")]}
    # Frame 2 ("face") the panel; solved, the lock plays on from 3 ("opening") to its open look ("a3").
    s["L2DialLockCloseup"] = {"totalFrames": 5, "labels": {"face": 2, "opening": 3, "a3": 5}, "children": [
        child("bg", 0, 0, 1, 5, look=backdrop("")),
        note("Dial lock (closed)", 25, 12, 1, size=22),
        cover("Open the panel cover"),
        note("Dial lock", 25, 12, 2, size=22),
        child("panel", 0, 0, 2, 2, symbol="L2DialSocketPanel"),
        child("clue", DIAL_X[0], 268, 2, 2, look=dial_marks(150, 76, str(DIAL_BACK_TO), str(DIAL_ON_TO),
                                                           f"{DIAL_BACK_TO} {DIAL_ON_TO}")),
        own_back(2, 2),
        note("The lock opens...", 25, 12, 3, 4, size=22),
        note("Dial lock (open)", 25, 12, 5, size=22),
        child("tool3", 230, 150, 5, 5, look=item("Tool 3"))]}
    at = spot_place(6)
    s["L2DialLockView"] = small_view("Dial lock", at, "L2DialLockCloseup", 3,
                                     {"3": {"label": "Dial lock (open)", "fill": "#C5E1A5"}},
                                     [child("tool3", -5, 50, 3, 3, look=item("Tool 3"))])
    return s


# --- The cross swap: 33 tiles in a cross, under a cover the lighters burn away.

CROSS_ROWS = [(3, 5), (3, 5), (1, 7), (1, 7), (1, 7), (3, 5), (3, 5)]  # columns of each row
CROSS_PITCH, CROSS_TILE = 44, 44
CROSS_X0, CROSS_Y0 = 131, 44


def cross_tiles():
    k = 0
    for row, (first, last) in enumerate(CROSS_ROWS):
        for col in range(first, last + 1):
            k += 1
            yield k, CROSS_X0 + (col - 1) * CROSS_PITCH, CROSS_Y0 + row * CROSS_PITCH


def cross_swap_symbols():
    s = {}
    s["L2CrossSwapTile"] = {"totalFrames": 2, "autoplay": False, "labels": {"marked": 1, "plain": 2},
                            "look": box(CROSS_TILE, CROSS_TILE, "#1565C0", "\u2715", 20, outline="#0D47A1"),
                            "frameLooks": {"2": {"fill": "#E3F2FD", "label": ""}}}
    kids = [child("bg", 0, 0, 1, 11, look=backdrop("")),
            note("Cross swap (covered)", 25, 12, 1, size=22),
            child("", 60, 70, 1, 1, look=box(450, 230, "#5D4037", "", outline="#3E2723")),
            child("lock", 60, 70, 1, 1, look=box(450, 230, "#8D6E63", "A waxed cover", 22)),
            child("w1", 180, 140, 1, 1, look=button(210, 80, "Burn the cover", "#FFCC80")),
            note("Tap two tiles side by side to swap them.", 25, 12, 2, size=18)]
    kids += [child(f"m{k}", x, y, 2, 2, symbol="L2CrossSwapTile") for k, x, y in cross_tiles()]
    kids += [note("The marks move into place...", 25, 12, 3, 10, size=22),
             note("Cross swap (solved)", 25, 12, 11, size=22)]
    goal = {2, 5, 10, 14, 15, 16, 17, 18, 19, 20, 24, 29}
    kids += [child("", x, y, 3, 11, look=box(CROSS_TILE, CROSS_TILE, "#1565C0" if k in goal else "#E3F2FD",
                                             "\u2715" if k in goal else "", 20, outline="#0D47A1"))
             for k, x, y in cross_tiles()]
    # Frame 2 the board; the win plays from 3 ("win") to 10 ("won", input back on) onto the solved look.
    s["L2CrossSwapPuzzle"] = {"totalFrames": 11, "labels": {"covered": 1, "board": 2, "win": 3, "won": 10, "a3": 11},
                              "children": kids}
    s["L2CrossSwapPicture"] = {"totalFrames": 2, "autoplay": False, "labels": {"cross": 2},
                               "look": box(90, 30, "#E3F2FD", "marks astray", 12, outline="#0D47A1"),
                               "frameLooks": {"2": {"label": "marks in a cross", "fill": "#90CAF9"}}}
    at = spot_place(1)
    s["L2CrossSwapView"] = small_view("Cross swap", at, "L2CrossSwapPuzzle", 2, {},
                                      [child("mm", 10, 64, 1, 1, symbol="L2CrossSwapPicture")])
    return s


# --- The token grid: 5 by 5 cells; the loop is shown in a key beside it.

GRID_PITCH, GRID_CELL, GRID_X0, GRID_Y0 = 62, 58, 40, 44
LOOP = [3, 7, 11, 12, 17, 22, 23, 24, 19, 14, 15, 9]
KEY_X, KEY_Y, KEY_PITCH = 400, 96, 28


def grid_at(k):
    return GRID_X0 + (k - 1) % 5 * GRID_PITCH, GRID_Y0 + (k - 1) // 5 * GRID_PITCH


def loop_key(first, last):
    """The loop's cells in their order, drawn on a card beside the grid."""
    return [child("key", KEY_X - 20, KEY_Y - 36, first, last, look=loop_key_art(180, 180, LOOP))]


def token_grid_symbols():
    s = {}
    # The tokens laid in the grid are the bar's tokens, drawn as their icon is.
    token_item = level2_items.ITEMS[level2_items.number("Token")]
    empty, token = (art_box(GRID_CELL, GRID_CELL, cell_art(f"token_grid_{k}", GRID_CELL, k == "token",
                                                           token_item if k == "token" else None))
                    for k in ("empty", "token"))
    for symbol in ("L2TokenSocket", "L2TokenCell"):
        s[symbol] = {"totalFrames": 2, "autoplay": False, "labels": {"empty": 1, "token": 2}, "look": empty,
                     "frameLooks": {"2": token}}
    kids = [child(f"hit{k}", *grid_at(k), 1, 1, symbol="L2TokenSocket") for k in range(1, 26)]
    kids += [note("Select a token in the bar,", 370, 80, 1, width=190, size=14),
             note("then tap an empty socket.", 370, 100, 1, width=190, size=14),
             note("Twelve tokens in all.", 370, 130, 1, width=190, size=14)]
    kids += [child(f"m{k}", *grid_at(k), 2, 2, symbol="L2TokenCell") for k in range(1, 26)]
    kids += [note("Tap two cells to swap them:", 370, 20, 2, width=190, size=14)] + loop_key(2, 3)
    s["L2TokenTraceOn"] = {"look": token}
    s["L2TokenTraceOff"] = {"look": empty}
    kids += [child(f"m{k}", *grid_at(k), 3, 3, symbol="L2TokenTraceOn" if k in LOOP else "L2TokenTraceOff")
             for k in range(1, 26)]
    for n in range(1, 13):  # segment n joins the loop's n-th cell to the next
        (ax, ay), (bx, by) = grid_at(LOOP[n - 1]), grid_at(LOOP[n % 12])
        kids.append(child(f"d{n}", (ax + bx) // 2 + GRID_CELL // 2 - 8, (ay + by) // 2 + GRID_CELL // 2 - 8, 3, 3,
                          look=box(16, 16, "#D84315", "", outline=None)))
    kids += [note("Trace the loop: tap its cells", 370, 20, 3, width=190, size=14),
             note("in order, back to the first.", 370, 262, 3, width=190, size=14)]
    s["L2TokenGridPuzzle"] = {"totalFrames": 4, "labels": {"lay": 1, "swap": 2, "trace": 3, "end": 4}, "children": kids}
    s["L2TokenGridCloseup"] = {"totalFrames": 10, "labels": {"opening": 2, "a3": 10}, "children": [
        child("bg", 0, 0, 1, 10, look=backdrop("")),
        note("Token grid", 25, 12, 1, width=330, size=18),
        child("puzzle", 0, 0, 1, 1, symbol="L2TokenGridPuzzle"),
        note("The grid slides open...", 25, 12, 2, 9, size=22),
        note("Token grid (open)", 25, 12, 10, size=22),
        child("tool7", 230, 150, 10, 10, look=item("Tool 7"))]}
    def mini(k):
        return 8 + (k - 1) % 5 * 18, 26 + (k - 1) // 5 * 13

    small = [note("Token grid", 0, 4, 1, width=106, size=14)]
    small += [child("", *mini(k), 1, 1, look=box(16, 11, "#EFEBE9", "", outline=None)) for k in range(1, 26)]
    small += [child(f"hit{k}", *mini(k), 1, 1, look=box(16, 11, "#FFB300", "", outline=None)) for k in range(1, 26)]
    s["L2TokenGridPicture"] = {"totalFrames": 3, "autoplay": False, "labels": {"sockets": 1, "loop": 2, "open": 3}, "look": box(106, 96, "#D7CCC8", "", 12),
                               "frameLooks": {"2": {"label": "tokens in a loop"},
                                              "3": {"label": "grid open", "fill": "#C5E1A5"}},
                               "children": small + [child("tool7", 3, 50, 3, 3, look=box(100, 40, "#FFFFFF", "Tool 7", 14,
                                                                                        outline="#B03020"))]}
    at = spot_place(6)
    s["L2TokenGridView"] = small_view("Token grid", at, "L2TokenGridCloseup", 2, {},
                                      [child("mm", 2, 2, 1, 1, symbol="L2TokenGridPicture")])
    return s


def write(name, symbols, what):
    write_content(__file__, name, what, dress(symbols))


def main():
    write("level2_line_push.json", line_push_symbols(), "Level 2: the line push, its close-up and view.")
    write("level2_cross_swap.json", cross_swap_symbols(), "Level 2: the cross swap and its view.")
    write("level2_token_grid.json", token_grid_symbols(), "Level 2: the token grid, its close-up and view.")
    write("level2_dial_puzzle.json", dial_symbols(), "Level 2: the dial lock, its panel, close-up and view.")


if __name__ == "__main__":
    main()

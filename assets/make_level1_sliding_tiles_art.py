#!/usr/bin/env python3
"""Writes the placeholder art of level 1's tile board (hub 3, spot m1): its
close-up and its small picture in the scene, assets/level1_sliding_tiles.json.

The close-up is drawn from its own origin, the zoom box's corner (150, 52) on
the stage, 570 x 360, like hub 1's close-ups.

Run from anywhere: python3 assets/make_level1_sliding_tiles_art.py
"""
import json
import os

from make_level1_hub1_art import box, button, child, item, note, zoom_panel
from level1_pictures import dress, item_look, prop, prop_art, tile_art, tile_parts  # noqa: E402
from level1_clues import heart_latch_art, tile_column_art  # noqa: E402
from art_kit import art_box, write_content  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

FRAMES = 12          # 1 cover, 2 board, 3..11 the opening, 12 ("a3") the drawer
BOARD_LAST = 11      # the cells stay while the opening plays
CELL, STEP = 62, 66  # a cell's size and the distance between cells
BOARD_X, BOARD_Y = 40, 50
TEXT_X = 384

# A cell's frames: the gap, a plain tile, then the four pictures. The solved
# right-hand column reads I, II, III, IV from the top (frames 6, 3, 4, 5).
TILE_LOOKS = {
    1: ("#4E342E", "", "#FFFFFF"),
    2: ("#D7CCC8", "tile", "#6D4C41"),
    3: ("#90CAF9", "II Moon", "#000000"),
    4: ("#A5D6A7", "III Star", "#000000"),
    5: ("#FFCC80", "IV Leaf", "#000000"),
    6: ("#F48FB1", "I Sun", "#000000"),
}


def tile_symbol():
    """Each frame a drawn tile: the gap, a plain tile, or a tile marked with its numeral and picture."""
    looks = {str(f): {"fill": None, "art": tile_art(f, fill, label, CELL)} for f, (fill, label, ink) in
             TILE_LOOKS.items()}
    base = box(CELL, CELL, None, "", 13, outline=None)
    base.update(looks.pop("1"))
    return {"totalFrames": len(TILE_LOOKS), "look": base, "frameLooks": looks}


def cells():
    out = []
    for k in range(1, 17):
        row, col = divmod(k - 1, 4)
        out.append(child(f"m{k}", BOARD_X + col * STEP, BOARD_Y + row * STEP, 2, BOARD_LAST, symbol="L1SlidingTile"))
    return out


def hint(lines, first, last, top=70):
    return [note(text, TEXT_X, top + i * 26, first, last, width=176, size=14) for i, text in enumerate(lines)]


# The solved right-hand column, top to bottom, by the tiles' frames.
COLUMN = (6, 3, 4, 5)


def column_clue():
    """The column as it must stand, scratched into the board's frame beside it."""
    tiles = [(TILE_LOOKS[f][1].split()[0], tile_parts(f, TILE_LOOKS[f][0], TILE_LOOKS[f][1], 100)) for f in COLUMN]
    x = BOARD_X + 4 * STEP + 6
    return child("column", x, BOARD_Y - 6, 2, BOARD_LAST,
                 look=art_box(66, 4 * STEP + 8, tile_column_art(66, 4 * STEP + 8, tiles)))


def latch():
    """The drawer under the board, held by a heart-shaped padlock until the heart lock is open."""
    at = (TEXT_X + 70, 212)
    return [child(name, *at, 2, BOARD_LAST, look=art_box(110, 80, heart_latch_art(110, 80, open_)))
            for name, open_ in (("held", False), ("free", True))]


def closeup():
    frame = BOARD_X - 6, BOARD_Y - 6, 4 * STEP + 8
    labels = {"cover": 1, "board": 2, "opening": 3, "swung": BOARD_LAST, "a3": FRAMES}
    return {"totalFrames": FRAMES, "labels": labels, "children": zoom_panel("Tile board", FRAMES, drawn=True) + [
        child("cloth", 120, 70, 1, 1, look=box(330, 230, "#8D6E63", "A board under a cloth", 16)),
        child("cc", 180, 215, 1, 1, look=button(210, 70, "Lift the cloth")),
        child("board", frame[0], frame[1], 2, BOARD_LAST, look=box(frame[2], frame[2], "#6D4C41", "")),
    ] + cells() + [column_clue()] + latch() + hint(["Tap a tile beside", "the gap to slide it.",
                                                    "Stand the marked", "tiles down the right",
                                                    "column as marked."], 2, 2, top=56)
      + hint(["Click! The board swings", "aside..."], 3, BOARD_LAST) + [
        child("drawer", 120, 70, FRAMES, FRAMES, look=box(330, 230, "#A1887F", "Drawer (open)", 16)),
        child("piece2", 230, 200, FRAMES, FRAMES, look=item_look("Key piece 2")),
    ]}


def view():
    """The board as the scene shows it, under its cloth; open, with the piece until it is taken, once solved."""
    return {"totalFrames": 3, "look": prop("tiles", 140, 130, "covered"),
            "frameLooks": {"3": {"shape": "rect", "art": prop_art("tiles", 140, 130, "open")}},
            "children": [child("piece2", 30, 90, 3, 3, look=box(80, 30, "#FFFFFF", "Key piece 2", 12))]}


def symbols():
    return {"L1SlidingTilePuzzleCloseup": closeup(), "L1SlidingTilePuzzleView": view(), "L1SlidingTile": tile_symbol()}


def main():
    write_content(__file__, "level1_sliding_tiles.json", "Level 1: hub 3's tile board, its close-up and its small picture.",
                  dress(symbols()))


if __name__ == "__main__":
    main()

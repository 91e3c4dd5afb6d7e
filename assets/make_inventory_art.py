#!/usr/bin/env python3
"""Writes the placeholder art of the three levels' inventory bars:
assets/inventory_level1.json .. inventory_level3.json.

Run from anywhere: python3 assets/make_inventory_art.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from level1_pictures import item_art  # noqa: E402
import level2_items  # noqa: E402
import level3_items  # noqa: E402
import item_list  # noqa: E402
from art_kit import LINE, Picture, poly, rect, save  # noqa: E402

# Slots stand in two columns down the left edge; slot 0's centre is where the
# take's picture enters the bar, (40, 90).
SLOT_X = (10, 74)
SLOT_TOP = 75
ROW_STEP = 31
TILE_W, TILE_H = 60, 29
STAGE_HEIGHT = 480

def from_item_list(level, **art):
    """A level's bar: the item facts from its item list (assets/items/), then
    how its bar is drawn."""
    listed = item_list.load(level)
    return {"icons": listed["lastItem"], "missing": tuple(listed.get("missing", ())),
            "counted": item_list.counted(level), "closeups": item_list.panel_frames(level), **art}


LEVELS = {
    1: from_item_list(1, slots=22, park=(1500, 1000), caption_offset=1, panel_frames=13, count_size=14,
                      # A finger's square per icon: three columns of eight rows fill the bar.
                      grid={"columns": 3, "x": 3, "step": 46, "tile": 44, "slot": "L1BarSlot"}),
    # Level 2's bar holds an icon for each of its items only (its store's
    # loops skip the missing numbers). Its item panel lives with its contents
    # (make_level2_item_panel_art.py). Its bar shows its strip through a window
    # one scroll step (341) tall: square tiles, ten to a page, so that the
    # arrows page through the rest.
    2: from_item_list(2, slots=22, park=(1500, 1000), caption_offset=1, own_panel=True, tile=(60, 60),
                      count_size=14, slot_symbol="L2BarSlot", page={"top": 72, "height": 341, "rows": 5, "columns": 2}),
    # Level 3's item panel lives with its contents (make_level3_item_panel_art.py).
    # Its 26 slots are a finger's square each: three columns of nine rows, set
    # a little closer down the bar than level 1's so that the ninth row fits.
    3: from_item_list(3, slots=26, park=(-500, 0), caption_offset=0, own_panel=True, count_size=14,
                      grid={"columns": 3, "x": 3, "step": 46, "top": 72, "row_step": 45, "tile": 44,
                            "slot": "L3BarSlot"}),
}


# Each level's items by number: the icon's short label (it must be read in a
# 60-unit tile) and the full name that the caption and the take's picture show.
# A number with no name (level 1's 37, which lies nowhere) is named by its number.
LEVEL1_NAMES = item_list.names(1)
NAMES = {1: LEVEL1_NAMES, 2: level2_items.NAMES, 3: level3_items.NAMES}
ICON_LABEL_CHARS = 9  # at the icons' label size, what a 60-unit tile holds


def item_name(level, n, short=False):
    names = NAMES.get(level, {}).get(n)
    if not names:
        return f"Item {n}"
    return names[0] if short else names[1]


# The levels whose items are drawn: how to draw one of their items.
DRAWINGS = {1: item_art, 2: level2_items.item_art, 3: level3_items.item_art}


LISTED = {level: item_list.items(level) for level in DRAWINGS}


def drawn(level, n, kind="icon"):
    """Whether the item list names a drawing for item n's icon or picture."""
    return bool(LISTED.get(level, {}).get(n, {}).get(kind))


def drawing(level, n, w, h, kind, badge=False):
    """Level 2's icons leave a corner for a counted item's number (badge). The
    drawing must land where the item list says the item is drawn."""
    if level == 2:
        art = level2_items.item_art(n, w, h, kind, badge)
    else:
        art = DRAWINGS[level](n, w, h, kind)
    listed = LISTED[level][n][kind]
    assert art == listed, f"level {level} item {n}: its {kind} is drawn as {art}, the item list says {listed}"
    return art


def slot_place(k, spec):
    """Slot k's corner. A level's page fills its rows across, page below
    page; its grid goes down each of its columns of square tiles; else two
    columns of 60 x 29, down the first, then the next."""
    page, grid = spec.get("page"), spec.get("grid")
    if page:
        per_page = page["rows"] * page["columns"]
        row, column = divmod(k % per_page, page["columns"])
        step = page["height"] / page["rows"]
        y = round(page["top"] + 4 + (k // per_page) * page["height"] + row * step, 1)
        return SLOT_X[column], int(y) if y == int(y) else y
    if grid:
        rows, top, row_step = grid_rows(spec)
        return grid["x"] + (k // rows) * grid["step"], top + (k % rows) * row_step
    rows = (spec["slots"] + 1) // 2
    return SLOT_X[k // rows], SLOT_TOP + (k % rows) * ROW_STEP


def grid_rows(spec):
    """A grid's rows down each column, its first row's top and its step down."""
    grid = spec["grid"]
    return -(-spec["slots"] // grid["columns"]), grid.get("top", SLOT_TOP), grid.get("row_step", grid["step"])


def tile_size(spec):
    grid = spec.get("grid")
    return (grid["tile"], grid["tile"]) if grid else spec.get("tile", (TILE_W, TILE_H))


def icon_symbol(level, n, counted):
    children = []
    tile_w, tile_h = tile_size(LEVELS[level])
    if n in counted:
        size = LEVELS[level].get("count_size", 10)
        width = round(size * 1.6)
        children.append({"name": "gtxt", "text": {"text": "0", "width": width, "size": size, "align": "right"},
                         "x": tile_w - width - 2, "y": 1})
    look = {"width": tile_w, "height": tile_h, "fill": "#E8DCC0", "outline": "#5A4A30",
            "label": item_name(level, n, short=True), "labelSize": 11}
    if drawn(level, n):  # the drawing names the item; the caption says its name
        look.update({"art": drawing(level, n, tile_w, tile_h, "icon", badge=n in counted), "label": ""})
    return {
        "totalFrames": 2,
        "autoplay": False,
        "labels": {"plain": 1, "selected": 2},
        "look": look,
        "frameLooks": {"2": {"fill": "#FFF3B0", "outline": "#FFB000", "outlineWidth": 3}},
        **({"children": children} if children else {}),
    }


def level2_bar(symbols, bar_children, spec):
    """Level 2's bar: the window its strip shows through (the strip's mask,
    set from it by the bar) and the Up and Down buttons beneath it. Gives the
    bar's height."""
    page = spec["page"]
    tile_w, tile_h = spec["tile"]
    symbols["L2BarSlot"] = {
        "totalFrames": 2,
        "autoplay": False,
        "look": {"x": -1, "y": -1, "width": tile_w + 2, "height": tile_h + 2, "fill": "#55504A", "outline": "#807868"},
        "frameLooks": {"2": {"fill": "#FFB000", "outline": "#FFF3B0"}},
    }
    arrow_w, arrow_h = 64, 44
    for name, points in (("Up", [(0.5, 0.2), (0.8, 0.75), (0.2, 0.75)]), ("Down", [(0.2, 0.25), (0.8, 0.25), (0.5, 0.8)])):
        pic = Picture(arrow_w, arrow_h)
        pic.add(rect(1, 3, arrow_w - 2, arrow_h - 4, "#3E4F63", None, r=8),
                rect(1, 1, arrow_w - 2, arrow_h - 5, "#6A7F99", LINE, 1.5, r=8),
                poly([(x * arrow_w, y * arrow_h) for x, y in points], "#FFFFFF", LINE, 1.5))
        art = save(pic, f"level2/items/bar_{name.lower()}")
        symbols[f"L2{name}Arrow"] = {"look": {"width": arrow_w, "height": arrow_h, "fill": None, "art": art}}
    window_bottom = page["top"] + page["height"]
    bar_children.insert(1, {"name": "window", "look": {"x": 4, "y": page["top"], "width": 134, "height": page["height"],
                                                       "fill": "#2A2520"}})
    bar_children += [{"name": "Up_Arr", "symbol": "L2UpArrow", "x": SLOT_X[0] - 2, "y": window_bottom + 4},
                     {"name": "Down_Arr", "symbol": "L2DownArrow", "x": SLOT_X[1] - 2, "y": window_bottom + 4}]
    return window_bottom + 4 + arrow_h + 3 - 42


def level_symbols(level, spec):
    p = f"L{level}"
    symbols = {}
    content_children = []
    grid = spec.get("grid")
    for k in range(spec["slots"]):
        x, y = slot_place(k, spec)
        slot = grid["slot"] if grid else spec.get("slot_symbol", "BarSlot")
        content_children.append({"name": f"nn{k}", "symbol": slot, "x": x, "y": y})
    for n in range(1, spec["icons"] + 1):
        if n in spec.get("missing", ()):
            continue
        symbols[f"{p}Item{n}"] = icon_symbol(level, n, spec["counted"])
        px, py = spec["park"]
        content_children.append({"name": f"md{n}", "symbol": f"{p}Item{n}", "x": px, "y": py})
    symbols[f"{p}BarContent"] = {"children": content_children}

    bar_children = [
        {"name": "title", "look": {"x": 4, "y": 44, "width": 134, "height": 26, "fill": "#2E2A24",
                                   "label": "Items", "labelColour": "#F0E6D0", "labelSize": 14}},
        {"name": "content", "symbol": f"{p}BarContent"},
    ]
    if grid:
        rows, top, row_step = grid_rows(spec)
        bottom = top + rows * row_step
        symbols[grid["slot"]] = slot_symbol(grid["tile"], grid["tile"])
    else:
        bottom = SLOT_TOP + (spec["slots"] + 1) // 2 * ROW_STEP
    # The bar ends a little below its last row, and never below the stage.
    height = min(bottom - 42 + 4, STAGE_HEIGHT - 42)
    bar_look = {"x": 2, "y": 42, "width": 138, "height": height, "fill": "#3C362E", "outline": "#1E1A16"}
    if level == 2:
        bar_look["height"] = level2_bar(symbols, bar_children, spec)
    symbols[f"{p}Bar"] = {"look": bar_look, "children": bar_children}

    offset = spec["caption_offset"]
    frames = spec["icons"] + offset + 1
    caption_looks = {}
    for n in range(1, spec["icons"] + 1):
        if n in spec.get("missing", ()):  # a number no item has shows no caption
            caption_looks[str(n + offset)] = {"shape": "none", "label": ""}
        else:
            caption_looks[str(n + offset)] = {"shape": "rect", "label": item_name(level, n)}
    caption_looks[str(frames)] = {"shape": "none", "label": ""}
    if offset:
        caption_looks.setdefault("1", {"shape": "none", "label": ""})
    symbols[f"{p}Caption"] = {
        "totalFrames": frames,
        "autoplay": False,
        "labels": {"end": frames},
        "look": {"shape": "none", "width": 300, "height": 30, "fill": "#2E2A24", "outline": "#FFB000",
                 "labelColour": "#FFF3B0", "labelSize": 16, "label": ""},
        "frameLooks": dict(sorted(caption_looks.items(), key=lambda kv: int(kv[0]))),
    }

    symbols[f"ItemPicture{level}"] = {
        "totalFrames": spec["icons"],
        "autoplay": False,
        "look": {"x": -40, "y": -40, "width": 80, "height": 80, "fill": "#F5DEB3", "outline": "#5A4A30",
                 "outlineWidth": 2, "label": item_name(level, 1), "labelSize": 14},
        "frameLooks": {str(n): {"label": item_name(level, n)} for n in range(2, spec["icons"] + 1)},
    }
    if level in DRAWINGS:  # the take's picture: the item drawn; the caption names it
        picture = symbols[f"ItemPicture{level}"]
        for n in range(1, spec["icons"] + 1):
            if drawn(level, n, "picture"):
                change = {"label": "", "art": drawing(level, n, 80, 80, "picture")}
            else:
                change = {"art": None} if n > 1 else {}
            if n == 1:
                picture["look"].update(change)
            else:
                picture["frameLooks"][str(n)].update(change)

    if spec.get("own_panel"):
        return symbols
    by_frame = {f: n for n, f in spec["closeups"].items()}
    panel_looks = {}
    for f in range(2, spec["panel_frames"] + 1):
        what = item_name(level, by_frame[f]) if f in by_frame else "nothing"
        panel_looks[str(f)] = {"shape": "rect", "label": f"Close-up: {what}"}
    panel = {
        "totalFrames": spec["panel_frames"],
        "autoplay": False,
        "look": {"shape": "none", "x": 150, "y": 20, "width": 630, "height": 400, "fill": "#334455",
                 "outline": "#AABBCC", "labelColour": "#FFFFFF", "labelSize": 20},
        "frameLooks": panel_looks,
    }
    if level != 3:
        panel["children"] = [{"name": "btn", "look": {"x": 690, "y": 30, "width": 80, "height": 40,
                                                      "fill": "#AA3333", "label": "Close",
                                                      "labelColour": "#FFFFFF"}}]
    symbols[f"{p}Panel"] = panel
    return symbols


def slot_symbol(tile_w, tile_h):
    """A slot: the dark place an icon lies on, lit while its item is selected."""
    return {
        "totalFrames": 2,
        "autoplay": False,
        "look": {"x": -2, "y": -1, "width": tile_w + 4, "height": tile_h + 2, "fill": "#55504A",
                 "outline": "#807868"},
        "frameLooks": {"2": {"fill": "#FFB000", "outline": "#FFF3B0"}},
    }


def shared_symbols():
    return {
        "BarSlot": slot_symbol(TILE_W, TILE_H),
        "TakeBurst": {
            "look": {"shape": "ellipse", "x": -70, "y": -70, "width": 140, "height": 140, "fill": "#FFF8C0",
                     "outline": "#FFD700", "outlineWidth": 3},
        },
    }


def main():
    too_long = [short for names in NAMES.values() for short, _ in names.values() if len(short) > ICON_LABEL_CHARS]
    assert not too_long, f"icon labels too long for their tiles: {too_long}"
    for level, spec in LEVELS.items():
        symbols = level_symbols(level, spec)
        if level == 1:
            symbols.update(shared_symbols())
        doc = {"format": "velloran-content", "version": 1, "symbols": symbols}
        with open(os.path.join(HERE, f"inventory_level{level}.json"), "w") as out:
            json.dump(doc, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()

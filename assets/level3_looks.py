"""Which drawn thing each of level 3's labelled boxes shows, and the pass that
puts the drawings in: the layout scripts name a box by what it is ("Stove
(lit)"), and `dress` draws it so, keeping the box as the hit area.

A box whose label names an item shows that item's own drawing, the one its
icon and pick-up picture show; any other label this table does not know is an
error, so no box is left showing words.
"""
import math

from art_kit import box, button_art, drawn
import level3_items
from level3_pictures import thing_art

# label: (thing, state). A label used for two different things is keyed by
# its symbol instead (BY_SYMBOL).
LOOKS = {
    # room 1, the hall
    "Wall note": ("plaster", "shut"),
    "Flap": ("hatch", "shut"), "Flap (closed)": ("hatch", "shut"), "Flap (closed): tap to open": ("hatch", "shut"),
    "The flap lifts...": ("hatch", "busy"), "Flap (open)": ("hatch", "open"),
    "Flap (open): marks behind it": ("hatch", "open"),
    "Screw box": ("screw_box", "shut"), "Screw box (closed)": ("screw_box", "shut"),
    "Screw box (closed): tap to open": ("screw_box", "shut"), "Screw box (open)": ("screw_box", "holes"),
    "Screw holes: use the screws": ("screw_box", "holes"),
    "Screw box (screws in): use the driver": ("screw_box", "screws"),
    "The driver turns the screws...": ("screw_box", "busy"),
    "Screw box (tightened): tap the lid": ("screw_box", "tight"), "Screw box (finished)": ("screw_box", "done"),
    "Hole 1: empty": ("screw_hole", "shut"), "Hole 2: empty": ("screw_hole", "shut"),
    "Hole 1: screw in": ("screw_hole", "done"), "Hole 2: screw in": ("screw_hole", "done"),
    "Remote slot": ("remote_slot", "shut"), "Remote slot: use the remote": ("remote_slot", "shut"),
    "The remote clicks in...": ("remote_slot", "busy"), "Remote slot (remote in)": ("remote_slot", "done"),
    "Remote slot (used)": ("remote_slot", "done"),
    "Coin box": ("money_box", "shut"), "Coin box: use the Hammer": ("money_box", "shut"),
    "Coin box (smashed)": ("money_box", "done"),
    # room 2, the workroom
    "High shelf": ("high_shelf", "shut"),
    "Use a ladder here": ("ladder_place", "shut"), "Setting up the ladder...": ("ladder_place", "busy"),
    "Ladder up to the high shelf": ("ladder_place", "done"),
    "Shelf": ("jars", "shut"),
    "Burner": ("burner", "shut"), "Burner (lit)": ("burner", "lit"), "Burner (cooled)": ("burner", "cooled"),
    "Burner (done)": ("burner", "done"),
    "Burner stand: use the Pump": ("burner", "shut"), "Pump lever: tap": ("burner", "shut"),
    "Fuel tank: use the Kerosene": ("burner", "shut"), "Tank valve: tap": ("burner", "shut"),
    "Burner tap: tap": ("burner", "shut"), "Burner: use the Matchstick": ("burner", "shut"),
    "Cooling coil: use the Coolant": ("burner", "lit"), "Still: use the Gel": ("burner", "cooled"),
    "Filling the tank...": ("burner", "shut"), "Gas hisses...": ("burner", "shut"),
    "The burner lights...": ("burner", "lit"), "The coil cools...": ("burner", "cooled"),
    "Water drips out...": ("burner", "done"),
    "Pinned note": ("cork_board", "shut"),
    "Watch": ("watch", "shut"), "Watch (covered): tap to open": ("watch", "shut"),
    "Button panel": ("button_panel", "shut"), "Button panel (covered)": ("button_panel", "shut"),
    "Dial box A (closed): tap to open": ("safe_a", "shut"),
    # room 3, the storeroom
    "Rope": ("rope", "shut"), "Rope: use the Saw": ("rope", "shut"), "Sawing through...": ("rope", "busy"),
    "Rope (cut)": ("rope", "done"),
    "Dial box B (closed): tap to open": ("chest_b", "shut"),
    "Rubble cover: tap": ("rubble", "shut"), "Rubble (open)": ("rubble", "open"),
    "Rubble (cleared)": ("rubble", "done"), "Bin": ("bin", "shut"),
    "Glass case": ("glass_case", "shut"), "Glass case: use the Stone": ("glass_case", "shut"),
    "Glass case (broken)": ("glass_case", "open"),
    "Locked case": ("iron_case", "shut"), "Locked case: use the Key": ("iron_case", "shut"),
    "Locked case (open)": ("iron_case", "open"),
    "Device": ("device", "shut"), "Device: use the Needle": ("device", "shut"),
    "Needle mount: use the Wire": ("device", "needle"), "Wiring it up...": ("device", "wire"),
    "Battery box: use the Battery": ("device", "wire"), "Tab slot: use the Tab": ("device", "battery"),
    "The device hums...": ("device", "busy"),
    # room 4, the boiler room
    "Dusty plate": ("plate", "shut"), "Dusty plate: use the Wet brush": ("plate", "shut"),
    "Brushing the dust off...": ("plate", "busy"), "Plate (clean)": ("plate", "open"),
    "Gears": ("gear_box", "shut"), "Gear box (closed): tap to open": ("gear_box", "shut"),
    "Axle: fit the watch pieces": ("gear_box", "open"), "Pieces in: fit the gear": ("gear_box", "open"),
    "Gear fitted: tap to set it going": ("gear_box", "gear"), "The gears turn...": ("gear_box", "busy"),
    "Gear box (running)": ("gear_box", "done"), "Gear box (open)": ("gear_box", "open"),
    "Gear box (gear in)": ("gear_box", "gear"),
    "Peg 1: empty": ("peg", "shut"), "Peg 2: empty": ("peg", "shut"), "Peg 1: piece in": ("peg", "done"),
    "Peg 2: piece in": ("peg", "done"),
    "Clue board": ("press_board", "shut"), "Clue board: use the Cotton": ("press_board", "shut"),
    "Cotton pad: use the Flower": ("press_board", "cotton"),
    "Flower print: use the Heated iron": ("press_board", "print"), "Pressing the print...": ("press_board", "busy"),
    "Clue: tap": ("press_board", "print"), "Board (cotton)": ("press_board", "cotton"),
    "Board (print)": ("press_board", "print"),
    "Stove": ("stove", "shut"), "Stove: use the Kerosene": ("stove", "shut"),
    "Pouring the kerosene...": ("stove", "shut"), "Wick: use the Matchstick": ("stove", "shut"),
    "The stove lights...": ("stove", "lit"), "Stove top: use the Tool set": ("stove", "lit"),
    "Tongs: use the Steel bar": ("stove", "set"), "Heating the steel...": ("stove", "done"),
    "Stove (lit)": ("stove", "lit"), "Stove (set)": ("stove", "set"), "Stove (done)": ("stove", "done"),
    "Coin slot": ("coin_machine", "shut"), "Coin slot: use the Coin": ("coin_machine", "shut"),
    "Coin slot (paid)": ("coin_machine", "done"),
    "Frame": ("small_frame", "shut"), "Frame: use the Glass shard": ("small_frame", "shut"),
    "Frame (prised open)": ("small_frame", "open"),
    "Fitting": ("fitting", "shut"), "Fitting: use the Fitting part": ("fitting", "shut"),
    "Fitting (fitted)": ("fitting", "done"),
    # room 5, the pipe cellar
    "Toolbox": ("toolbox", "shut"), "Toolbox: use the Tool roll": ("toolbox", "shut"),
    "Toolbox (open)": ("toolbox", "open"),
    "Marked panel": ("painted_panel", "shut"), "Marked panel: use the Knife": ("painted_panel", "shut"),
    "Scraping the paint off...": ("painted_panel", "busy"), "Panel (scraped)": ("painted_panel", "open"),
    "Steel bars": ("bars", "shut"), "Steel bars: use the Cutter": ("bars", "shut"),
    "Steel bars (cut)": ("bars", "done"),
    "Pipe joint": ("pipe_joint", "shut"), "Pipe joint: use the Pipe": ("pipe_joint", "shut"),
    "Pipe end: use the Nozzle": ("pipe_joint", "pipe"), "Valve wheel: tap": ("pipe_joint", "nozzle"),
    "Coolant runs down...": ("pipe_joint", "busy"), "Pipe fitted": ("pipe_joint", "pipe"),
    "Nozzle fitted": ("pipe_joint", "nozzle"), "Coolant out": ("pipe_joint", "done"),
    "Lever slot": ("lever_slot", "shut"), "Lever slot: use the Lever": ("lever_slot", "shut"),
    "Lever: tap": ("lever_slot", "in"), "Pulling the lever...": ("lever_slot", "busy"),
    "Lever pulled: a valve opened": ("lever_slot", "done"), "Lever in": ("lever_slot", "in"),
    "Lever pulled": ("lever_slot", "done"),
    # room 6, the study
    "Pump stand": ("pump_stand", "shut"), "Pump cover: tap": ("pump_stand", "shut"),
    "The cover swings open...": ("pump_stand", "open"), "Stand (open)": ("pump_stand", "open"),
    "Map frame": ("map_frame", "shut"), "Map frame: use the Red piece": ("map_frame", "shut"),
    "Map frame (open)": ("map_frame", "open"),
    "Torch holder": ("sconce", "shut"), "Torch holder: use the Torch": ("sconce", "shut"),
    "Torch holder (lit up)": ("sconce", "lit"),
    "Bookcase": ("bookcase", "shut"),
    "Exit door": ("way_out", "shut"), "Door opening...": ("way_out", "busy"), "Door open": ("way_out", "open"),
    "Cover: tap to open": ("door_lock", "shut"), "Keyhole: use the final key": ("door_lock", "open"),
    "Second dial box": ("box_c", "shut"),
    "Dial box C (closed): tap to open": ("box_c", "shut"), "Dial box D (closed): tap to open": ("box_d", "shut"),
}

BY_SYMBOL = {  # own looks whose label two things share
    "L3Hub2Spot6": ("safe_a", "shut"), "L3Hub3Spot2": ("chest_b", "shut"), "L3Hub6Spot6": ("box_d", "shut"),
    "L3Hub3Spot3": ("rubble", "shut"), "L3DragClearView": ("rubble", "shut"),
}

# The names the item drawings answer to: boxes with these labels are items.
ITEM_NAMES = {"Liq bottle": "Liquid bottle"}  # a box's short label for an item's name
ITEMS = {
    "Water", "Iron", "Torch", "Liq bottle", "Remote", "Watch piece", "Knife", "Fitting part", "Red piece",
    "Hot steel bar", "Hot bar", "Coolant", "Pump", "Screw", "Book", "Kerosene", "Steel bar", "Key", "Tab", "Coin",
    "Cutter", "Screwdriver", "Map", "Glass shard", "Hammer", "Brush", "Cotton", "Gear", "Ladder", "Matchbox",
    "Needle", "Nozzle", "Pipe", "Tool roll", "Saw", "Tool set", "Stone", "Wire", "Final key", "Piece", "Lever",
}


def cover_button():
    """A lock's own back button, which shows its cover again: a raised button with its word."""
    return drawn(box(120, 50, "#CFD8DC", "Cover", 16), button_art("level3/buttons/cover", 120, 50, "#CFD8DC"),
                 keep_label=True)


def wait_lamp():
    """A lamp beside a step that waits: red while it waits, green (frame "free") once it can go on."""
    return {"totalFrames": 2, "autoplay": False, "labels": {"free": 2},
            "look": {"width": 44, "height": 44, "fill": None, "art": thing_art("lamp", "held", 44, 44)},
            "frameLooks": {"2": {"art": thing_art("lamp", "free", 44, 44)}}}


def _drawn(look, kind, state, w, h):
    look.update({"art": thing_art(kind, state, w, h), "fill": None, "outline": None})
    for k in ("outlineWidth", "label", "labelSize", "labelColour"):
        look.pop(k, None)


def _drawn_item(look, label, w, h):
    n = level3_items.number(ITEM_NAMES.get(label, label))
    if n is None:
        raise KeyError(f"no level 3 item is called {label!r}")
    look.update({"art": level3_items.item_art(n, w, h, f"lying{int(w)}x{int(h)}_"), "fill": None, "outline": None})
    for k in ("outlineWidth", "label", "labelSize", "labelColour"):
        look.pop(k, None)


def dress_look(symbol, look, w, h, where):
    label = look.get("label")
    if not label or label.isdigit() or look.get("art"):
        return
    if label in ITEMS:
        _drawn_item(look, label, w, h)
    else:
        found = LOOKS.get(label)
        if not found:
            raise KeyError(f"{symbol} {where}: no drawing for the box '{label}'")
        _drawn(look, *found, w, h)
    if where != "own":
        look["shape"] = "rect"


# No shown word smaller: at 14 a capital stands 10 units high in the sans face the app draws.
MIN_TEXT = 14


def _fitted(words, size, width, where):
    """The size at which `words` fit `width`, at about 0.6 of the size per character."""
    fit = min(size, math.floor(width / (0.6 * max(1, len(words))) * 10) / 10)
    if fit < MIN_TEXT:
        raise ValueError(f"{where}: '{words}' cannot fit {width} units at {MIN_TEXT} or more")
    return fit


def _fit_words(name, symbol):
    """Every word the symbol shows fits its box: a note's text, a box's label."""
    looks = [symbol.get("look")] + list(symbol.get("frameLooks", {}).values())
    looks += [c.get("look") for c in symbol.get("children", [])]
    width = (symbol.get("look") or {}).get("width", 0)
    for look in looks:
        if look and look.get("label"):
            look["labelSize"] = _fitted(look["label"], look.get("labelSize", 14), look.get("width", width), name)
    for c in symbol.get("children", []):
        t = c.get("text")
        if t and t.get("text"):
            t["size"] = _fitted(t["text"], t.get("size", 14), t.get("width", 100), name)


def _is_piece(child):
    name = child.get("name", "")
    return name[:1] == "p" and name[1:].isdigit() and child["look"].get("label") == "Rubble"


def dress(symbols):
    """Draws every labelled box of level 3's symbols: own looks, their frame
    looks and the children's looks. A drawn symbol's frames paint no plain
    fill under their pictures."""
    for name, symbol in symbols.items():
        own = symbol.get("look")
        if own:
            w, h = own.get("width", 0), own.get("height", 0)
            if name in BY_SYMBOL:
                _drawn(own, *BY_SYMBOL[name], w, h)
            else:
                dress_look(name, own, w, h, "own")
            for frame, look in sorted(symbol.get("frameLooks", {}).items()):
                dress_look(name, look, w, h, f"frame {frame}")
                if own.get("art") and look.get("fill"):
                    look["fill"] = None
        for c in symbol.get("children", []):
            look = c.get("look")
            if not look or not look.get("label"):
                continue
            if _is_piece(c):
                _drawn(look, "stone", c["name"][1:], look["width"], look["height"])
            else:
                dress_look(name, look, look.get("width", 0), look.get("height", 0), c.get("name") or "child")
        _fit_words(name, symbol)
    return symbols

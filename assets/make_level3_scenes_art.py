#!/usr/bin/env python3
"""Writes the placeholder art of level 3's scene frame: the six scene wrappers and
hubs with their hotspots and zoom clips, the loose pick-ups, the gear, the clue
spots and the ladder target (assets/level3_scenes.json), and the final door
(assets/level3_final_door.json).

The close-ups and views of the other spots are symbols of their own files; a
spot's close-up is placed with its origin at the zoom box's corner (stage
ZOOM_X, ZOOM_Y) and may use ZOOM_W x ZOOM_H units, with the wrapper's back
button over its lower right corner.

Run from anywhere: python3 assets/make_level3_scenes_art.py
"""
import os
from art_kit import write_content  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

ZOOM_X, ZOOM_Y, ZOOM_W, ZOOM_H = 150, 52, 570, 360
BACK = (610, 356)  # the wrapper's back button
SPOT_W, SPOT_H = 110, 80
COLS = [228, 352, 476, 600]
ROWS = [64, 160, 256]
PICKUP_ROW = 360
PICKUP_COLS = [228, 340, 452]
INK = "#202020"


def box(w, h, fill, label="", size=16, outline=INK, outline_width=2):
    look = {"width": w, "height": h, "fill": fill, "label": label, "labelSize": size}
    if outline:
        look.update({"outline": outline, "outlineWidth": outline_width})
    return look


def child(name, x, y, first=None, last=None, symbol=None, look=None, text=None):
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
    return c


def note(text, x, y, first, last=None, width=520, size=18):
    return child("", x, y, first, last, text={"text": text, "width": width, "height": 26, "size": size,
                                               "align": "centre"})


def item(label):
    return box(100, 44, "#FFFFFF", label, 16, outline="#B03020")


def cell(col, row):
    return COLS[col], ROWS[row]


def backdrop(title, at, first=2, last=2):
    """The zoom box over the scene, in the coordinates of a spot standing at `at`."""
    sx, sy = at
    return [child("bg", ZOOM_X - sx, ZOOM_Y - sy, first, last, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "",
                                                                         outline="#5A4A30")),
            note(title, ZOOM_X - sx + 25, ZOOM_Y - sy + 10, first, last, size=22)]


def zoom_clip(title, at, closeup=None, view=None, more=None, look=True):
    """A spot's zoom clip: frame 1 its small view, frame 2 its close-up. The
    places of `more` are in the zoom box's coordinates."""
    sx, sy = at
    s = {"totalFrames": 2, "autoplay": False, "children": []}
    if look:
        s["look"] = box(SPOT_W, SPOT_H, "#E8DCC0", title, 15)
        s["frameLooks"] = {"2": {"shape": "none", "label": ""}}
    if view:
        s["children"].append(child("view", 0, 0, 1, 1, symbol=view))
    s["children"] += backdrop(title, at)
    if closeup:
        s["children"].append(child("zoom", ZOOM_X - sx, ZOOM_Y - sy, 2, 2, symbol=closeup))
    for c in more or []:
        s["children"].append(dict(c, x=c["x"] + ZOOM_X - sx, y=c["y"] + ZOOM_Y - sy))
    return s


# Each hub: its spots in order (title, close-up, view, cell) and the props lying
# in the scene (name, symbol, stage place). A spot with a symbol of its own
# instead of a plain zoom clip names it under "symbol".
HUBS = {
    1: {"spots": [
        {"title": "Wall note", "symbol": "L3ClueSpot1", "at": cell(0, 0)},
        {"title": "Flap", "closeup": "L3FlapClueCloseup", "view": "L3FlapClueView", "at": cell(1, 0)},
        {"title": "Screw box", "closeup": "L3ScrewBoxCloseup", "view": "L3ScrewBoxView", "at": cell(2, 0)},
        {"title": "Remote slot", "closeup": "L3RemoteTargetCloseup", "view": "L3RemoteTargetView",
         "at": cell(3, 0)},
        {"title": "Coin box", "closeup": "L3HammerCoinCloseup", "view": "L3HammerCoinView", "at": cell(1, 1)},
    ], "props": [("sets", "L3SetsPickup", (PICKUP_COLS[0], PICKUP_ROW))]},
    2: {"spots": [
        {"title": "High shelf", "symbol": "L3Hub2HighShelf", "at": cell(0, 0)},
        {"title": "Shelf", "closeup": None, "at": cell(1, 0),
         "more": [note("Dusty jars. Nothing of use.", 25, 160, 2, 2)]},
        {"title": "Burner", "closeup": "L3BurnerRigCloseup", "view": "L3BurnerRigView", "at": cell(2, 0)},
        {"title": "Pinned note", "symbol": "L3ClueSpot2", "at": cell(3, 0)},
        {"title": "Watch", "closeup": "L3WatchButtonsCloseup", "view": "L3WatchButtonsView", "at": cell(1, 1)},
        {"title": "Dial box", "closeup": "L3DialLockACloseup", "view": "L3DialLockAView", "at": cell(2, 1)},
        {"title": "Button panel", "closeup": "L3SevenButtonOrderCloseup", "view": "L3SevenButtonOrderView",
         "at": cell(3, 1)},
    ], "props": [("ladder", "L3LadderSpot", cell(0, 1)),
                 ("non", "L3NonPickup", (PICKUP_COLS[0], PICKUP_ROW)),
                 ("cotton", "L3CottonPickup", (PICKUP_COLS[1], PICKUP_ROW))]},
    3: {"spots": [
        {"title": "Rope", "closeup": "L3SawCutCloseup", "view": "L3SawCutView", "at": cell(0, 0)},
        {"title": "Dial box", "closeup": "L3DialLockBCloseup", "view": "L3DialLockBView", "at": cell(1, 0)},
        {"title": "Rubble", "closeup": "L3DragClearCloseup", "view": "L3DragClearView", "at": cell(2, 0)},
        {"title": "Glass case", "closeup": "L3StoneBreakCloseup", "view": "L3StoneBreakView", "at": cell(3, 0)},
        {"title": "Locked case", "closeup": "L3KeyLockCloseup", "view": "L3KeyLockView", "at": cell(0, 1)},
        {"title": "Device", "closeup": "L3FourStepDeviceCloseup", "at": cell(1, 1)},
    ], "props": [("bruss", "L3BrussPickup", (PICKUP_COLS[0], PICKUP_ROW))]},
    4: {"spots": [
        {"title": "Dusty plate", "closeup": "L3Bruss1ClueCloseup", "view": "L3Bruss1ClueView", "at": cell(0, 0)},
        {"title": "Gears", "closeup": "L3GearMechanismCloseup", "view": "L3GearMechanismView", "at": cell(1, 0)},
        {"title": "Clue board", "closeup": "L3Seen3ClueCloseup", "view": "L3Seen3ClueView", "at": cell(2, 0)},
        {"title": "Stove", "closeup": "L3HeatingCloseup", "view": "L3HeatingView", "at": cell(3, 0)},
        {"title": "Coin slot", "closeup": "L3CoinKrosinCloseup", "view": "L3CoinKrosinView", "at": cell(0, 1)},
        {"title": "Frame", "closeup": "L3GlassTabCloseup", "view": "L3GlassTabView", "at": cell(1, 1)},
        {"title": "Fitting", "closeup": "L3FitKeyCloseup", "at": cell(2, 1)},
    ], "props": [("stone", "L3StonePickup", (PICKUP_COLS[0], PICKUP_ROW)),
                 ("pipe", "L3PipePickup", (PICKUP_COLS[1], PICKUP_ROW)),
                 ("wire", "L3WirePickup", (PICKUP_COLS[2], PICKUP_ROW)),
                 ("lader", "L3LaderPickup", (COLS[3] + 5, ROWS[1] + 18))]},
    5: {"spots": [
        {"title": "Toolbox", "closeup": "L3RcsDriverCloseup", "at": cell(0, 0)},
        {"title": "Marked panel", "closeup": "L3NifeClueCloseup", "view": "L3NifeClueView", "at": cell(1, 0)},
        {"title": "Steel bars", "closeup": "L3CutSteelCloseup", "at": cell(2, 0)},
        {"title": "Pipe joint", "closeup": "L3PipeCoolCloseup", "view": "L3PipeCoolView", "at": cell(3, 0)},
        {"title": "Lever slot", "closeup": "L3LiverCloseup", "view": "L3LiverView", "at": cell(0, 1)},
    ], "props": [("matchbox", "L3MatchboxPickup", (PICKUP_COLS[0], PICKUP_ROW)),
                 ("needle", "L3NeedlePickup", (PICKUP_COLS[1], PICKUP_ROW)),
                 ("saw", "L3SawPickup", (PICKUP_COLS[2], PICKUP_ROW))]},
    6: {"spots": [
        {"title": "Pump stand", "closeup": "L3PumpCloseup", "view": "L3PumpView", "at": cell(0, 0)},
        {"title": "Map frame", "closeup": "L3RedMapCloseup", "at": cell(1, 0)},
        {"title": "Torch holder", "closeup": "L3TorchHammerCloseup", "at": cell(2, 0)},
        {"title": "Bookcase", "closeup": "L3SrcBookCloseup", "view": "L3SrcBookView", "at": cell(3, 0)},
        {"title": "Exit door", "symbol": "L3Hub6ExitDoor", "at": cell(0, 1)},
        {"title": "Dial box", "closeup": "L3DialLockDCloseup", "view": "L3DialLockDView", "at": cell(1, 1)},
        {"title": "Second dial box", "closeup": "L3DialLockCCloseup", "view": "L3DialLockCView", "at": cell(2, 1)},
    ], "props": [("rcs", "L3RcsPickup", (PICKUP_COLS[0], PICKUP_ROW))]},
}

PICKUPS = {  # symbol: the item's name on its label
    "L3SetsPickup": "Tool set", "L3NonPickup": "Nozzle", "L3CottonPickup": "Cotton", "L3BrussPickup": "Brush",
    "L3StonePickup": "Stone", "L3PipePickup": "Pipe", "L3WirePickup": "Wire", "L3LaderPickup": "Ladder",
    "L3MatchboxPickup": "Matchbox", "L3NeedlePickup": "Needle", "L3SawPickup": "Saw", "L3RcsPickup": "Tool roll",
    "L3GearPickup": "Gear"}

CLUES = {  # the clue spots' texts: together they give the four dials of the box in scene 3
    "L3ClueSpot1": "Scratched on the wall: first dial 3, second dial 1",
    "L3ClueSpot2": "On the note: third dial 4, fourth dial 2",
}


def hotspot():
    return {"totalFrames": 2, "autoplay": False,
            "look": {"width": SPOT_W, "height": SPOT_H, "fill": None, "outline": "#2E7D32", "outlineWidth": 4},
            "frameLooks": {"2": {"outline": "#9E9E9E", "outlineWidth": 1}}}


def clue_spot(title, text, at):
    return zoom_clip(title, at, more=[note(text, 25, 150, 2, 2, size=20)])


def ladder_spot():
    looks = {"2": {"label": "Setting up the ladder...", "fill": "#FFF3B0"},
             "3": {"label": "Setting up the ladder...", "fill": "#FFF3B0"},
             "4": {"label": "Ladder up to the high shelf", "fill": "#C8E6C9"}}
    return {"totalFrames": 4, "labels": {"end": 4},
            "look": box(SPOT_W, SPOT_H, "#ECEFF1", "", 13), "frameLooks": looks,
            "children": [child("mc", 0, 0, 1, 1, look=box(SPOT_W, SPOT_H, "#ECEFF1", "Use a ladder here", 13))]}


def scene_symbols():
    s = {"L3Hotspot": hotspot()}
    for k in range(1, 7):
        s[f"L3SceneWrapper{k}"] = {"children": [child("dor", 0, 0, symbol=f"L3SceneHub{k}"),
                                                child("Down_btn", BACK[0], BACK[1], symbol="SceneBackButton")]}
        hub = HUBS[k]
        zooms, hotspots, props = [], [], []
        for n, spot in enumerate(hub["spots"], start=1):
            symbol = spot.get("symbol") or f"L3Hub{k}Spot{n}"
            if "symbol" not in spot:
                s[symbol] = zoom_clip(spot["title"], spot["at"], spot.get("closeup"), spot.get("view"),
                                      spot.get("more"))
            zooms.append(child(f"m{n}", *spot["at"], symbol=symbol))
            hotspots.append(child(f"d{n}", *spot["at"], symbol="L3Hotspot"))
        for name, symbol, at in hub["props"]:
            props.append(child(name, *at, symbol=symbol))
        s[f"L3SceneHub{k}"] = {"children": zooms + props + hotspots}

    for symbol, label in PICKUPS.items():
        s[symbol] = {"children": [child("pt1", 0, 0, look=item(label))]}
    for symbol, text in CLUES.items():
        hub, spot = (1, 0) if symbol.endswith("1") else (2, 3)
        entry = HUBS[hub]["spots"][spot]
        s[symbol] = clue_spot(entry["title"], text, entry["at"])
    s["L3LadderSpot"] = ladder_spot()

    shelf = HUBS[2]["spots"][0]
    s["L3Hub2HighShelf"] = zoom_clip(shelf["title"], shelf["at"], more=[
        note("Up on the high shelf:", 25, 120, 2, 2),
        child("gear", 235, 170, 2, 2, symbol="L3GearPickup")])
    return s


def door_symbols():
    door = HUBS[6]["spots"][4]
    at = door["at"]
    s = {"L3Hub6ExitDoor": zoom_clip(door["title"], at, "L3FinalDoorCloseup", look=False)}
    s["L3Hub6ExitDoor"]["children"].insert(0, child("exit", 0, 0, 1, 1, symbol="L3FinalDoorExit"))
    opening = {"label": "Door opening...", "fill": "#8D6E63"}
    s["L3FinalDoorExit"] = {
        "totalFrames": 62, "labels": {"end": 40},
        "look": box(SPOT_W, SPOT_H, "#6D4C41", "Exit door", 15),
        "frameLooks": {"3": opening, "40": {"label": "Door open", "fill": "#212121", "labelColour": "#FFFFFF"}}}
    s["L3FinalDoorCloseup"] = {"totalFrames": 10, "labels": {"end": 10}, "children": [
        child("mc1", 150, 100, 1, 1, look=box(260, 120, "#A1887F", "Cover: tap to open", 18)),
        child("mc", 170, 100, 2, 2, look=box(220, 120, "#CFD8DC", "Keyhole: use the final key", 16)),
        note("The key turns...", 25, 160, 3, 9),
        note("Unlocked.", 25, 160, 10, 10),
    ]}
    return s


def write(name, comment, symbols):
    write_content(__file__, name, comment, symbols)


if __name__ == "__main__":
    write("level3_scenes.json", "Level 3's scene wrappers and hubs, pick-ups, clue spots and ladder.",
          scene_symbols())
    write("level3_final_door.json", "Level 3's final door: its close-up and its view in the scene.",
          door_symbols())

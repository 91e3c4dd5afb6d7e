#!/usr/bin/env python3
"""Writes level 3's scene frame: the six scene wrappers and hubs with their
hotspots and zoom clips, the loose pick-ups, the gear, the clue spots and the
ladder target (assets/level3_scenes.json), the final door
(assets/level3_final_door.json), and the rooms and pages behind them
(assets/art/level3/rooms, pages), which assets/level3.json's frames name.

The close-ups and views of the other spots are symbols of their own files; a
spot's close-up is placed with its origin at the zoom box's corner (stage
ZOOM_X, ZOOM_Y) and may use ZOOM_W x ZOOM_H units, with the wrapper's back
button over its lower right corner.

Run from anywhere: python3 assets/make_level3_scenes_art.py
"""
from art_kit import ZOOM_H, ZOOM_W, ZOOM_X, ZOOM_Y, BACK, box, child, item, note, write_content, zoom_panel
from level3_clue_pictures import dial_clue
from level3_looks import dress
from level3_pictures import thing
from level3_rooms import page_art, room_art

SPOT_W, SPOT_H = 110, 80
DOOR_W, DOOR_H = 110, 180  # the way out stands taller than the other spots


def backdrop(at, first=2, last=2):
    """The close-up's lit card over the scene, in the coordinates of a spot standing at `at`."""
    sx, sy = at
    panel = zoom_panel("", last, drawn=True)[0]
    return [dict(panel, x=ZOOM_X - sx, y=ZOOM_Y - sy, frames={"first": first, "last": last})]


# Views that only add to the spot's own picture (an opened lid, a reward lying
# in it); every other view draws its spot whole in each state, over nothing.
VIEWS_OVER_THE_SPOT = {"L3DialLockAView", "L3DialLockBView", "L3DialLockCView", "L3DialLockDView",
                       "L3WatchButtonsView", "L3SevenButtonOrderView", "L3GearMechanismView"}


def zoom_clip(title, at, closeup=None, view=None, more=None, look=True):
    """A spot's zoom clip: frame 1 its small view, frame 2 its close-up. The
    places of `more` are in the zoom box's coordinates."""
    sx, sy = at
    s = {"totalFrames": 2, "autoplay": False, "children": []}
    if look and view and view not in VIEWS_OVER_THE_SPOT:
        s["look"] = {"shape": "none", "width": SPOT_W, "height": SPOT_H}
    elif look:
        s["look"] = box(SPOT_W, SPOT_H, "#E8DCC0", title, 15)
        s["frameLooks"] = {"2": {"shape": "none", "label": ""}}
    if view:
        s["children"].append(child("view", 0, 0, 1, 1, symbol=view))
    s["children"] += backdrop(at)
    if closeup:
        s["children"].append(child("zoom", ZOOM_X - sx, ZOOM_Y - sy, 2, 2, symbol=closeup))
    for c in more or []:
        s["children"].append(dict(c, x=c["x"] + ZOOM_X - sx, y=c["y"] + ZOOM_Y - sy))
    return s


# Each hub: its spots in order (title, close-up, view, cell) and the props lying
# in the scene (name, symbol, stage place). A spot with a symbol of its own
# instead of a plain zoom clip names it under "symbol".
# Each hub: its spots in order (title, close-up, view, stage place, what holds
# it in the room) and the props lying in the scene (name, symbol, stage place).
# A spot with a symbol of its own instead of a plain zoom clip names it under
# "symbol". Spots keep clear of the scene arrows (x 150..214 and 728..792,
# y 190..286) and of the back button (x 610..710, y 356..406).
HUBS = {
    1: {"spots": [
        {"title": "Wall note", "symbol": "L3ClueSpot1", "at": (236, 84), "on": "frame"},
        {"title": "Flap", "closeup": "L3FlapClueCloseup", "view": "L3FlapClueView", "at": (380, 110), "on": "frame"},
        {"title": "Screw box", "closeup": "L3ScrewBoxCloseup", "view": "L3ScrewBoxView", "at": (530, 84),
         "on": "frame"},
        {"title": "Remote slot", "closeup": "L3RemoteTargetCloseup", "view": "L3RemoteTargetView", "at": (600, 210),
         "on": "frame"},
        {"title": "Coin box", "closeup": "L3HammerCoinCloseup", "view": "L3HammerCoinView", "at": (300, 226),
         "on": "shelf"},
    ], "props": [("sets", "L3SetsPickup", (450, 364))]},
    2: {"spots": [
        {"title": "High shelf", "symbol": "L3Hub2HighShelf", "at": (236, 64), "on": "shelf"},
        {"title": "Shelf", "closeup": None, "at": (388, 70), "on": "shelf",
         "more": [note("Dusty jars. Nothing of use.", 25, 300, 2, 2),
                  child("", 70, 40, 2, 2, look=thing("jars", "shut", 430, 250))]},
        {"title": "Burner", "closeup": "L3BurnerRigCloseup", "view": "L3BurnerRigView", "at": (500, 226),
         "on": "table"},
        {"title": "Pinned note", "symbol": "L3ClueSpot2", "at": (600, 86), "on": "frame"},
        {"title": "Watch", "closeup": "L3WatchButtonsCloseup", "view": "L3WatchButtonsView", "at": (372, 226),
         "on": "table"},
        {"title": "Dial box", "closeup": "L3DialLockACloseup", "view": "L3DialLockAView", "at": (612, 274),
         "on": "floor"},
        {"title": "Button panel", "closeup": "L3SevenButtonOrderCloseup", "view": "L3SevenButtonOrderView",
         "at": (612, 186), "on": "frame"},
    ], "props": [("ladder", "L3LadderSpot", (236, 156)),
                 ("non", "L3NonPickup", (380, 366)),
                 ("cotton", "L3CottonPickup", (500, 366))]},
    3: {"spots": [
        {"title": "Rope", "closeup": "L3SawCutCloseup", "view": "L3SawCutView", "at": (300, 64), "on": "hook"},
        {"title": "Dial box", "closeup": "L3DialLockBCloseup", "view": "L3DialLockBView", "at": (250, 256),
         "on": "floor"},
        {"title": "Rubble", "closeup": "L3DragClearCloseup", "view": "L3DragClearView", "at": (420, 262),
         "on": "floor"},
        {"title": "Glass case", "closeup": "L3StoneBreakCloseup", "view": "L3StoneBreakView", "at": (580, 84),
         "on": "shelf"},
        {"title": "Locked case", "closeup": "L3KeyLockCloseup", "view": "L3KeyLockView", "at": (590, 256),
         "on": "floor"},
        {"title": "Device", "closeup": "L3FourStepDeviceCloseup", "at": (440, 130), "on": "table"},
    ], "props": [("bruss", "L3BrussPickup", (300, 366))]},
    4: {"spots": [
        {"title": "Dusty plate", "closeup": "L3Bruss1ClueCloseup", "view": "L3Bruss1ClueView", "at": (236, 70),
         "on": "frame"},
        {"title": "Gears", "closeup": "L3GearMechanismCloseup", "view": "L3GearMechanismView", "at": (372, 64),
         "on": "frame"},
        {"title": "Clue board", "closeup": "L3Seen3ClueCloseup", "view": "L3Seen3ClueView", "at": (508, 70),
         "on": "frame"},
        {"title": "Stove", "closeup": "L3HeatingCloseup", "view": "L3HeatingView", "at": (600, 246), "on": "floor"},
        {"title": "Coin slot", "closeup": "L3CoinKrosinCloseup", "view": "L3CoinKrosinView", "at": (236, 200),
         "on": "frame"},
        {"title": "Frame", "closeup": "L3GlassTabCloseup", "view": "L3GlassTabView", "at": (372, 186),
         "on": "frame"},
        {"title": "Fitting", "closeup": "L3FitKeyCloseup", "at": (486, 200), "on": "frame"},
    ], "props": [("stone", "L3StonePickup", (236, 366)),
                 ("pipe", "L3PipePickup", (350, 366)),
                 ("wire", "L3WirePickup", (464, 366)),
                 ("lader", "L3LaderPickup", (372, 290))]},
    5: {"spots": [
        {"title": "Toolbox", "closeup": "L3RcsDriverCloseup", "at": (250, 256), "on": "floor"},
        {"title": "Marked panel", "closeup": "L3NifeClueCloseup", "view": "L3NifeClueView", "at": (390, 84),
         "on": "frame"},
        {"title": "Steel bars", "closeup": "L3CutSteelCloseup", "at": (540, 84), "on": "frame"},
        {"title": "Pipe joint", "closeup": "L3PipeCoolCloseup", "view": "L3PipeCoolView", "at": (600, 206),
         "on": "frame"},
        {"title": "Lever slot", "closeup": "L3LiverCloseup", "view": "L3LiverView", "at": (250, 110),
         "on": "frame"},
    ], "props": [("matchbox", "L3MatchboxPickup", (380, 366)),
                 ("needle", "L3NeedlePickup", (490, 366)),
                 ("saw", "L3SawPickup", (260, 366))]},
    6: {"spots": [
        {"title": "Pump stand", "closeup": "L3PumpCloseup", "view": "L3PumpView", "at": (240, 256), "on": "floor"},
        {"title": "Map frame", "closeup": "L3RedMapCloseup", "at": (376, 70), "on": "frame"},
        {"title": "Torch holder", "closeup": "L3TorchHammerCloseup", "at": (236, 70), "on": "frame"},
        {"title": "Bookcase", "closeup": "L3SrcBookCloseup", "view": "L3SrcBookView", "at": (500, 70),
         "on": "frame"},
        {"title": "Exit door", "symbol": "L3Hub6ExitDoor", "at": (612, 150), "size": (DOOR_W, DOOR_H),
         "on": "floor"},
        {"title": "Dial box", "closeup": "L3DialLockDCloseup", "view": "L3DialLockDView", "at": (372, 256),
         "on": "floor"},
        {"title": "Second dial box", "closeup": "L3DialLockCCloseup", "view": "L3DialLockCView", "at": (494, 256),
         "on": "floor"},
    ], "props": [("rcs", "L3RcsPickup", (372, 366))]},
}

PICKUPS = {  # symbol: the item's name on its label
    "L3SetsPickup": "Tool set", "L3NonPickup": "Nozzle", "L3CottonPickup": "Cotton", "L3BrussPickup": "Brush",
    "L3StonePickup": "Stone", "L3PipePickup": "Pipe", "L3WirePickup": "Wire", "L3LaderPickup": "Ladder",
    "L3MatchboxPickup": "Matchbox", "L3NeedlePickup": "Needle", "L3SawPickup": "Saw", "L3RcsPickup": "Tool roll",
    "L3GearPickup": "Gear"}

# The clue spots: the halves of dial lock B's code, drawn as its four dials
# with the two each one gives (scratched into the hall's plaster, written on
# the workroom's pinned note).
CLUES = {"L3ClueSpot1": (1, 0, [3, 1, None, None], "#E9E2D0"), "L3ClueSpot2": (2, 3, [None, None, 4, 2], "#F4EEDC")}
CLUE_BOX = (70, 60, 430, 170)


def hotspot(w=SPOT_W, h=SPOT_H):
    """The tap area over a spot: the drawn thing under it is what the player sees."""
    look = {"width": w, "height": h, "fill": None}
    return {"totalFrames": 2, "autoplay": False, "look": look}


def clue_spot(symbol, title, at):
    hub, spot, digits, ground = CLUES[symbol]
    x, y, w, h = CLUE_BOX
    art = dial_clue(symbol.lower(), "B", digits, w, h, ground, scratched=(hub == 1))
    spot = zoom_clip(title, at, more=[child("clue", x, y, 2, 2, look={"width": w, "height": h, "fill": None,
                                                                       "art": art})])
    spot["labels"] = {"closeup": 2}
    return spot


LADDER_H = 184  # the wall from under the high shelf down to the floor, where the ladder stands


def ladder_spot():
    looks = {"2": {"label": "Setting up the ladder...", "fill": "#FFF3B0"},
             "3": {"label": "Setting up the ladder...", "fill": "#FFF3B0"},
             "4": {"label": "Ladder up to the high shelf", "fill": "#C8E6C9"}}
    return {"totalFrames": 4, "labels": {"empty": 1, "setting": 2, "end": 4},
            "look": box(SPOT_W, LADDER_H, "#ECEFF1", "Use a ladder here", 13), "frameLooks": looks,
            "children": [child("mc", 0, 0, 1, 1, look=box(SPOT_W, LADDER_H, "#ECEFF1", "Use a ladder here", 13))]}


def scene_symbols():
    s = {"L3Hotspot": hotspot(), "L3HotspotTall": hotspot(DOOR_W, DOOR_H)}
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
            hotspots.append(child(f"d{n}", *spot["at"], symbol="L3HotspotTall" if "size" in spot else "L3Hotspot"))
        for name, symbol, at in hub["props"]:
            props.append(child(name, *at, symbol=symbol))
        s[f"L3SceneHub{k}"] = {"children": zooms + props + hotspots}

    for symbol, label in PICKUPS.items():
        s[symbol] = {"children": [child("pt1", 0, 0, look=item(label))]}
    for symbol, (hub, spot, _, _) in CLUES.items():
        entry = HUBS[hub]["spots"][spot]
        s[symbol] = clue_spot(symbol, entry["title"], entry["at"])
    s["L3LadderSpot"] = ladder_spot()

    shelf = HUBS[2]["spots"][0]
    s["L3Hub2HighShelf"] = zoom_clip(shelf["title"], shelf["at"], more=[
        child("", 40, 60, 2, 2, look=thing("shelf_top", "shut", 490, 230)),
        note("Up on the high shelf:", 25, 20, 2, 2),
        child("gear", 235, 170, 2, 2, symbol="L3GearPickup")])
    return s


def supports():
    """Per room, what holds each spot and lying prop: (kind, x, y, w, h)."""
    out = {}
    for k, hub in HUBS.items():
        rows = []
        for spot in hub["spots"]:
            w, h = spot.get("size", (SPOT_W, SPOT_H))
            rows.append((spot["on"], *spot["at"], w, h))
        for name, _, (x, y) in hub["props"]:
            if name != "ladder":  # the ladder's place is the wall under the high shelf
                rows.append(("floor", x, y, 100, 44))
        out[k] = rows
    return out


def door_symbols():
    door = HUBS[6]["spots"][4]
    at = door["at"]
    s = {"L3Hub6ExitDoor": zoom_clip(door["title"], at, "L3FinalDoorCloseup", look=False)}
    s["L3Hub6ExitDoor"]["children"].insert(0, child("exit", 0, 0, 1, 1, symbol="L3FinalDoorExit"))
    opening = {"label": "Door opening...", "fill": "#8D6E63"}
    s["L3FinalDoorExit"] = {
        "totalFrames": 62, "labels": {"shut": 1, "opening": 3, "blocked": 4, "end": 40, "last": 62},
        "look": box(DOOR_W, DOOR_H, "#6D4C41", "Exit door", 15),
        "frameLooks": {"3": opening, "40": {"label": "Door open", "fill": "#212121"}}}
    x, y, w, h = 70, 40, 430, 230
    s["L3FinalDoorCloseup"] = {"totalFrames": 10, "labels": {"cover": 1, "keyhole": 2, "turning": 3, "turned": 8, "rest": 9,
                                                             "end": 10}, "children": [
        child("mc1", x, y, 1, 1, look=box(w, h, "#A1887F", "Cover: tap to open", 18)),
        child("mc", x, y, 2, 2, look=box(w, h, "#CFD8DC", "Keyhole: use the final key", 16)),
        child("", x, y, 3, 9, look=thing("door_lock", "busy", w, h)),
        note("The key turns...", 25, 290, 3, 9),
        child("", x, y, 10, 10, look=thing("door_lock", "done", w, h)),
        note("Unlocked.", 25, 290, 10, 10),
    ]}
    return s


def write(name, comment, symbols):
    write_content(__file__, name, comment, symbols)


if __name__ == "__main__":
    write("level3_scenes.json", "Level 3's scene wrappers and hubs, pick-ups, clue spots and ladder.",
          dress(scene_symbols()))
    write("level3_final_door.json", "Level 3's final door: its close-up and its view in the scene.",
          dress(door_symbols()))
    for k, rows in supports().items():
        room_art(k, rows)
    page_art("start")
    page_art("end")

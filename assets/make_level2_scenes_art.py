#!/usr/bin/env python3
"""Writes level 2's rooms and pages (assets/art/level2/rooms, pages, which
level2.json's document frames name) and its frame: the scene wrappers and hubs
with their plain spots and loose items (level2_scenes.json), the clues
(level2_clues.json), the exit door (level2_exit_door.json) and the level's own
sound dialog (level2_sound_dialog.json).

The spots' views and close-ups that other props of the level own get a file of
their own each (level2_line_push.json, ...), written only while it is missing:
whoever builds that prop replaces its file, and this script leaves it be.

Run from anywhere: python3 assets/make_level2_scenes_art.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

sys.path.insert(0, HERE)
from art_kit import BACK, INK, ZOOM_H, ZOOM_W, ZOOM_X, ZOOM_Y, box, button, child, item, note  # noqa: E402,F401
from art_kit import write_content  # noqa: E402
from level2_clue_art import boat_bow, boat_stern, cross_goal, digit_plate  # noqa: E402
from level2_dress import dress  # noqa: E402
from level2_pictures import page_art, room_art, spot_art  # noqa: E402
from art_kit import LINE, METAL, art_box, dialog_panel_art, ellipse, picture, rect  # noqa: E402

# Spots stand on a grid clear of the scene arrows (left and right at y 190..286,
# up at x 392..488, y 56..120); loose items lie in a row below them.
SPOT_W, SPOT_H = 110, 100
SPOT_COLUMNS = (230, 352, 474, 596)
SPOT_ROWS = (130, 250)
ITEM_ROW = 352  # the items lie inside the area an open close-up covers (y 52..412)
ITEM_COLUMNS = (230, 360, 490)


def backdrop(title):
    """A close-up's own look: the zoom box with its title, at its origin."""
    look = box(ZOOM_W, ZOOM_H, "#F6EEDC", title, 22, outline="#5A4A30")
    look["labelColour"] = "#5A4A30"
    return look


def spot_place(k):
    return SPOT_COLUMNS[(k - 1) % 4], SPOT_ROWS[(k - 1) // 4]


def zoom_child(at, symbol, name="zoom"):
    sx, sy = at
    return child(name, ZOOM_X - sx, ZOOM_Y - sy, 2, 2, symbol=symbol)


def spot_symbol(label, at, children, frames=2, frame2_look=None):
    """A spot clip: frame 1 its small look in the scene, frame 2 ("closeup") its close-up."""
    s = {"totalFrames": frames, "labels": {"closeup": 2}, "look": box(SPOT_W, SPOT_H, "#D7CCC8", label, 14),
         "frameLooks": {"2": frame2_look or {"shape": "none", "label": ""}}, "children": children}
    return s


# Each hub's spots in number order: (small label, view class or None, close-up
# class or None, the file of the prop that owns them, or None for this script's own).
HUBS = {
    1: [("Token box", None, "L2Round1Pickup", "pickup_closeups"),
        ("Radio", None, "L2RadioCloseup", "item_use"),
        ("Colour lock", "L2ColorLockView", "L2ColorLockCloseup", "wheel_locks"),
        ("Button panel", "L2ButtonOrderView", "L2ButtonOrderCloseup", "button_order"),
        ("Object socket", "L2ObjSocketView", "L2ObjSocketCloseup", "item_use"),
        ("Blade box", "L2BladeRoundView", "L2BladeRoundCloseup", "item_use")],
    2: [("Box slots", "L2BoxSlotView", "L2BoxSlotCloseup", "box_slot"),
        ("Hammer case", "L2HammerBatteryView", "L2HammerBatteryCloseup", "item_use"),
        ("Scale slots", None, None, "slot_mechanisms"),
        ("Wheel works", "L2WheelMechanismView", "L2WheelMechanismCloseup", "slot_mechanisms"),
        ("Line push", "L2LinePushView", "L2LinePushCloseup", "line_push"),
        ("Token grid", "L2TokenGridView", "L2TokenGridCloseup", "token_grid")],
    3: [("Letter lock", "L2LetterLockView", "L2LetterLockCloseup", "wheel_locks"),
        ("Sequence lock", "L2SequenceLockView", "L2SequenceLockCloseup", "button_order"),
        ("Pipe", None, "L2AxePipeCloseup", "item_use"),
        ("Cross clue", "L2SwapClueMarker", None, None),
        ("Tool rack", "L2ToolRackView", "L2ToolRackCloseup", "slot_mechanisms")],
    4: [("Wheel shelf", "L2Wheel4View", "L2Wheel4Pickup", "pickup_closeups"),
        ("Wood pile", "L2AxeWoodView", "L2AxeWoodCloseup", "item_use"),
        ("Boat stern", None, "L2BoatClueMarkerB", None),
        ("Pipe socket", "L2PipeSocketView", "L2PipeSocketCloseup", "item_use"),
        ("Lighter shelf", None, "L2LighterCloseup", "pickup_closeups"),
        ("Cracked wall", "L2HammerRevealView", "L2HammerRevealCloseup", "item_use"),
        ("Scissors lock", "L2ScissorsLockView", "L2ScissorsLockCloseup", "wheel_locks")],
    5: [("Cross swap", "L2CrossSwapView", "L2CrossSwapPuzzle", "cross_swap"),
        ("Scale lock", "L2ScaleLockView", "L2ScaleLockCloseup", "wheel_locks"),
        ("Wood slot", "L2WoodKeyView", "L2WoodKeyCloseup", "item_use"),
        ("Charger box", "L2ChargerView", "L2ChargerCloseup", "item_use"),
        ("Boat name", "L2BoatClueMarkerA", None, None),
        ("Battery box", "L2BatteryView", "L2BatteryCloseup", "item_use")],
    6: [("Exit door", None, "L2ExitDoorAnimation", None),
        ("Wheel nook", None, "L2Wheel2Pickup", "pickup_closeups"),
        ("Tape drawer", None, "L2TapeScalePickup", "pickup_closeups"),
        ("Cabinet", None, "L2BoxCabinetCloseup", "box_slot"),
        ("Light switches", None, "L2LightSwitchPanel", "wheel_locks"),
        ("Dial lock", "L2DialLockView", "L2DialLockCloseup", "dial_puzzle"),
        ("Token chest", "L2Round9BoxView", "L2Round9BoxCloseup", "pickup_closeups")],
}

LOOSE = {
    1: [("plate", "Plate"), ("axe", "Axe"), ("obj1", "Plug")],
    2: [("calculator", "Calculator"), ("wheel1", "Wheel 1"), ("round3", "Token")],
    3: [("round8", "Token")],
    5: [("round10", "Token")],
}

# Symbols of the other props that their close-ups hold or that lie in a hub,
# kept empty until those props are built.
EXTRA_PLACEHOLDERS = {
    "line_push": ["L2LinePushPuzzle"],
    "token_grid": ["L2TokenGridPuzzle"],
    "dial_puzzle": ["L2DialSocketPanel", "L2DialPuzzle"],
    "button_order": ["L2PassageDoor"],
    "box_slot": ["L2BoxPlacement1", "L2BoxPlacement2", "L2BoxPlacement3", "L2BoxPlacement4"],
    "slot_mechanisms": ["L2ScaleSlot1", "L2ScaleSlot2", "L2ScaleSlot3", "L2PlateSlot"],
    "pickup_closeups": ["L2BladePickup"],
}
BLADE_AT = (620, ITEM_ROW)  # hub 4: the blade's pick-up, which the hub leaves unwired

# Hub 2's m3 holds the three scale slots and the plate slot side by side.
SCALE_SLOTS = [("slot1", "L2ScaleSlot1", 40), ("slot2", "L2ScaleSlot2", 170), ("slot3", "L2ScaleSlot3", 300),
               ("plate", "L2PlateSlot", 430)]


SCALE_ANSWER = "3 4 2"  # the scale lock's wheels, one per scale slot


def scale_marks():
    """The plate under the three scale slots: the length each slot measures."""
    w = 380
    places = [(x + 60 - 40) / w for _, _, x in SCALE_SLOTS[:3]]
    return digit_plate("scale_marks", w, 44, SCALE_ANSWER.split(), SCALE_ANSWER, places=places)


def title_of(cls):
    return cls[2:]


def hub_symbols(placeholders):
    s = {}
    for scene in range(1, 7):
        s[f"L2SceneWrapper{scene}"] = {"children": [
            child("dor", 0, 0, symbol=f"L2SceneHub{scene}"),
            child("Down_btn", BACK[0], BACK[1], symbol="SceneBackButton")]}
    for h, spots in HUBS.items():
        kids = []
        for k, (label, view, closeup, owner) in enumerate(spots, start=1):
            at = spot_place(k)
            if view:
                kids.append(child(f"m{k}", *at, symbol=view))
                if owner:
                    placeholders.setdefault(owner, {})[view] = spot_symbol(
                        label, at, [zoom_child(at, closeup)] if closeup else [])
            else:
                name = f"L2Hub{h}Spot{k}"
                kids.append(child(f"m{k}", *at, symbol=name))
                if closeup:
                    s[name] = spot_symbol(label, at, [zoom_child(at, closeup)])
                else:  # several slots, no one close-up: the spot's frame 2 is their backdrop
                    sx, sy = at
                    look = backdrop("")
                    look.update({"x": ZOOM_X - sx, "y": ZOOM_Y - sy})
                    slots = [child(n, ZOOM_X - sx + x, ZOOM_Y - sy + 120, 2, 2, symbol=sym)
                             for n, sym, x in SCALE_SLOTS]
                    slots.append(child("marks", ZOOM_X - sx + 40, ZOOM_Y - sy + 280, 2, 2, look=scale_marks()))
                    s[name] = spot_symbol(label, at, slots, frame2_look=look)
            if closeup and owner:
                placeholders.setdefault(owner, {})[closeup] = {"look": backdrop(title_of(closeup))}
        for (name, label), x in zip(LOOSE.get(h, []), ITEM_COLUMNS):
            kids.append(child(name, x, ITEM_ROW, look=item(label)))
        if h == 4:
            kids.append(child("blade_pickup", *BLADE_AT, symbol="L2BladePickup"))
        s[f"L2SceneHub{h}"] = {"children": kids}
    for owner, names in EXTRA_PLACEHOLDERS.items():
        for name in names:
            placeholders.setdefault(owner, {})[name] = {}
    return s


# The calculator's code, split between the boat's bow and its stern.
CODE_HALVES = ("2 3", "2 8")
CROSS_GOAL = {2, 5, 10, 14, 15, 16, 17, 18, 19, 20, 24, 29}  # the cross swap's marks once solved
CLUE_BOX = (35, 40, 500, 270)  # where a clue picture lies in its close-up


def clue_child(look, first=None, last=None):
    x, y, w, h = CLUE_BOX
    return child("clue", x, y, first, last, look=look)


def clue_symbols():
    s = {}
    x, y, w, h = CLUE_BOX
    at = spot_place(4)
    s["L2SwapClueMarker"] = spot_symbol("Cross clue", at, [
        child("bg", ZOOM_X - at[0], ZOOM_Y - at[1], 2, 2, look=backdrop("")),
        child("clue", ZOOM_X - at[0] + 135, ZOOM_Y - at[1] + 40, 2, 2, look=cross_goal(300, 280, CROSS_GOAL))])
    at = spot_place(5)
    s["L2BoatClueMarkerA"] = spot_symbol("Boat name", at, [
        child("bg", ZOOM_X - at[0], ZOOM_Y - at[1], 2, 2, look=backdrop("")),
        child("clue", ZOOM_X - at[0] + x, ZOOM_Y - at[1] + y, 2, 2, look=boat_bow(w, h, CODE_HALVES[0]))])
    s["L2BoatClueMarkerB"] = {"look": backdrop(""), "children": [clue_child(boat_stern(w, h, CODE_HALVES[1]), 1)]}
    return s


# The door opens from frame 2, stands open from 85 ("a3"), gives input back on 109 and ends the level on 110.
DOOR_FRAMES, DOOR_OPEN = 110, 85
DOOR_LABELS = {"opening": 2, "a3": DOOR_OPEN, "still": DOOR_FRAMES - 1, "end": DOOR_FRAMES}


def lock_plate_art(w, h):
    """The door's lock: an iron plate with four rivets, its keyhole under a sliding cover."""
    parts = [rect(2, 2, w - 4, h - 4, "#5E6A70", LINE, 3, r=10)]
    parts += [ellipse(x, y, 5, 5, METAL, LINE, 1.5) for x in (16, w - 16) for y in (16, h - 16)]
    return picture("level2/closeups/exit_lock_plate", w, h, parts)


def exit_door_art(state):
    """The gate hall's door seen up close: the keyhole's plate lies on it."""
    return spot_art("exit_door", state, 290, 340)


def door_symbols():
    s = {}
    door = backdrop("Exit door (locked)")
    s["L2ExitDoorAnimation"] = {
        "totalFrames": DOOR_FRAMES, "labels": DOOR_LABELS, "look": door,
        "children": [child("", 140, 10, 1, DOOR_OPEN - 1, look=art_box(290, 340, exit_door_art("shut"))),
                     child("", 140, 10, DOOR_OPEN, DOOR_FRAMES, look=art_box(290, 340, exit_door_art("open"))),
                     child("keyhole", 200, 90, 1, 1, symbol="L2ExitKeyhole")]}
    s["L2ExitKeyhole"] = {"totalFrames": 2, "look": art_box(200, 150, lock_plate_art(200, 150)),
                          "children": [
        child("cc", 10, 40, 1, 1, look=button(180, 70, "Slide the keyhole cover")),
        child("w1", 10, 40, 2, 2, look=button(180, 70, "Keyhole: use the final key", "#CFD8DC"))]}
    return s


def sound_dialog_symbols():
    toggle_looks = {"1": {"label": "on"}, "2": {"label": "off", "fill": "#9E9E9E"}}
    s = {
        "L2SoundToggle": {"totalFrames": 2, "labels": {"on": 1, "off": 2}, "look": box(120, 50, "#AED581", "on", 16), "frameLooks": toggle_looks},
        "L2MoreGamesButton": {"look": button(150, 50, "More games")},
        "L2WalkthroughButton": {"look": button(150, 50, "Walkthrough")},
        "L2SoundDialog": {"look": art_box(500, 320, dialog_panel_art("level2/closeups/sound_dialog", 500, 320, "#E8E0D0")),
                          "children": [
            note("Sound", 0, 14, None, width=500, size=24),
            child("", 40, 80, text={"text": "Music", "width": 120, "height": 26, "size": 18}),
            child("bg_snd", 180, 70, symbol="L2SoundToggle"),
            child("", 40, 150, text={"text": "Effects", "width": 120, "height": 26, "size": 18}),
            child("e_snd", 180, 140, symbol="L2SoundToggle"),
            child("cls", 420, 10, look=button(70, 44, "Close", "#EF9A9A")),
            child("more_btn", 20, 250, symbol="L2MoreGamesButton"),
            child("walkbtn", 180, 250, symbol="L2WalkthroughButton"),
            child("logo_mc", 340, 70, look=box(140, 110, "#FFFFFF", "Logo", 18)),
            child("pause_btn", 340, 250, look=button(140, 50, "Pause"))]},
    }
    return s


def write(name, symbols, what):
    write_content(__file__, name, what, symbols)


def main():
    for n in range(1, 7):
        room_art(n)
    page_art("start")
    page_art("end")
    placeholders = {}
    write("level2_scenes.json", dress(hub_symbols(placeholders)), "Level 2: the scene wrappers, hubs and plain spots.")
    write("level2_clues.json", dress(clue_symbols()), "Level 2: the three clues.")
    write("level2_exit_door.json", dress(door_symbols()), "Level 2: the exit door and its keyhole.")
    write("level2_sound_dialog.json", dress(sound_dialog_symbols()), "Level 2: the level's own sound dialog.")
    for owner, symbols in placeholders.items():
        name = f"level2_{owner}.json"
        if not os.path.exists(os.path.join(HERE, name)):
            write(name, symbols, "Level 2: placeholders, to be replaced by the prop's own art.")


if __name__ == "__main__":
    main()

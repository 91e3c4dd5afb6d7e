#!/usr/bin/env python3
"""Writes the art of level 3's close-ups in steps and their small
views: the burner rig (level3_burner_rig.json), the saw and the four-step
device (level3_four_step_device.json), hub 4's clues and heating
(level3_hub4_closeups.json), hubs 5 and 6's close-ups
(level3_hub5_6_closeups.json) and the drag-clear puzzle (level3_drag_clear.json).

A close-up's origin is the zoom box's corner: everything stays inside its
570 x 360 units and clear of the back button over its lower right corner. Each
state frame shows its target with what it waits for; a stretch shows what is
happening; the take frame shows the items to take. A view is 110 x 80 units,
the size of the spot in the scene.

Run from anywhere: python3 assets/make_level3_step_closeups_art.py
"""
from art_kit import art_box, box, child, item, note, write_content, zoom_panel
from level3_clue_pictures import dial_clue, order_clue
from level3_looks import dress, wait_lamp
from level3_pictures import thing

TARGET = (70, 44, 430, 196)  # x, y, width, height of a stage's target: the thing itself
HINT_Y = 250
TAKES_Y = 236
SPOT_W, SPOT_H = 110, 80
# Where a clue shows on its thing, in the close-up's units.
CLUE_BOX = (110, 74, 350, 136)


def clue(frame, art):
    x, y, w, h = CLUE_BOX
    return child("clue", x, y, frame, frame, look=art_box(w, h, art))


def use(frame, target, thing, item_name):
    return ("use", frame, target, thing, item_name)


def tap(frame, target, thing):
    return ("tap", frame, target, thing, None)


# What each close-up's thing looks like on the frame that offers its items.
TAKEN_FROM = {"Burner rig": ("burner", "done"), "Device": ("device", "done"), "Stove": ("stove", "done"),
              "Pipe joint": ("pipe_joint", "done"), "Pump stand": ("pump_stand", "open")}


def closeup(title, frames, labels, steps, stretches=(), rests=(), takes=None, more=()):
    """steps: the state frames; stretches: (first, last, text); rests: (frame,
    text) done looks; takes: (frame, [(name, label)]); more: children drawn on top.
    The title names the thing in the table; the picture says what it is."""
    x, y, w, h = TARGET
    kids = zoom_panel(title, frames, drawn=True)
    for kind, frame, target, what, item_name in steps:
        if kind == "use":
            label = f"{what}: use the {item_name}"
            hint = f"Select the {item_name} in the bar, then tap the {what.lower()}."
            fill = "#FFE0B2"
        else:
            label, hint, fill = f"{what}: tap", f"Tap the {what.lower()}.", "#BBDEFB"
        kids.append(child(target, x, y, frame, frame, look=box(w, h, fill, label, 16)))
        kids.append(note(hint, 25, HINT_Y, frame, frame))
    for first, last, text in stretches:
        kids.append(child("", x, y, first, last, look=box(w, h, "#FFF3B0", text, 16)))
        kids.append(note(text, 25, HINT_Y, first, last))
    for frame, text in rests:
        kids.append(child("", x, y, frame, frame, look=box(w, h, "#C8E6C9", text, 16)))
    if takes:
        frame, names = takes
        if title in TAKEN_FROM:
            kids.append(child("", x, y, frame, frame, look=thing(*TAKEN_FROM[title], w, h)))
        kids.append(note("Take what is ready.", 25, 8, frame, frame))
        for k, (name, label) in enumerate(names):
            kids.append(child(name, 60 + k * 140, TAKES_Y, frame, frame, look=item(label)))
    kids += list(more)
    return {"totalFrames": frames, "autoplay": False, "labels": labels, "children": kids}


def view(frames, looks, labels=None, items=()):
    """looks: {frame: (label, fill)}; items: (name, label, frame) shown in the
    view, taking no input."""
    first = looks[1]
    s = {"totalFrames": frames, "autoplay": False, "look": box(SPOT_W, SPOT_H, first[1], first[0], 13),
         "frameLooks": {str(f): {"label": l, "fill": c} for f, (l, c) in looks.items() if f != 1}}
    if labels:
        s["labels"] = labels
    s["children"] = [child(name, 20, 48, f, f, look=box(70, 26, "#FFFFFF", label, 12, outline="#B03020"))
                     for name, label, f in items]
    return s


BEFORE, PART, DONE = "#E8DCC0", "#FFF3B0", "#C8E6C9"


def burner_rig():
    labels = {"bare": 1, "s1": 2, "s2": 3, "s3": 4, "s4": 9, "s5": 10, "s6": 11, "s7": 14, "s8": 15, "s9": 19,
              "s10": 20, "s11": 52, "s12": 53, "end": 100}
    steps = [use(1, "mc", "Burner stand", "Pump"), tap(2, "mc1", "Pump lever"),
             use(3, "mc2", "Fuel tank", "Kerosene"), tap(9, "mc3", "Tank valve"), tap(10, "mc4", "Burner tap"),
             use(14, "mc5", "Burner", "Matchstick"), use(19, "mc6", "Cooling coil", "Coolant"),
             use(52, "mc7", "Still", "Gel")]
    stretches = [(4, 8, "Filling the tank..."), (11, 13, "Gas hisses..."), (15, 18, "The burner lights..."),
                 (20, 51, "The coil cools..."), (53, 99, "Water drips out...")]
    return {
        "L3BurnerRigCloseup": closeup("Burner rig", 100, labels, steps, stretches,
                                      takes=(100, [("pt1", "Water")])),
        "L3BurnerRigView": view(5, {1: ("Burner", BEFORE), 2: ("", BEFORE), 3: ("Burner (lit)", PART),
                                    4: ("Burner (cooled)", PART), 5: ("Burner (done)", DONE)},
                                {"s9": 3, "s11": 4, "end": 5}, [("pt1", "Water", 5)]),
    }


def hub3():
    device = closeup("Device", 9, {"bare": 1, "s1": 2, "wiring": 3, "s2": 5, "s5": 6, "s6": 7, "end": 9},
                     [use(1, "mc", "Device", "Needle"), use(2, "mc1", "Needle mount", "Wire"),
                      use(5, "mc2", "Battery box", "Battery"), use(6, "mc3", "Tab slot", "Tab")],
                     [(3, 4, "Wiring it up..."), (7, 8, "The device hums...")],
                     takes=(9, [("pt1", "Fitting part")]))
    saw = closeup("Rope", 8, {"rope": 1, "sawing": 2, "cut": 7, "end": 8}, [use(1, "mc", "Rope", "Saw")], [(2, 7, "Sawing through...")],
                  [(8, "Rope (cut)")])
    # The red lies left of the spot, clear of its hotspot, so that it can be
    # pressed in the scene once the rope is cut.
    saw_view = view(3, {1: ("Rope", BEFORE), 2: ("", BEFORE), 3: ("Rope (cut)", DONE)}, {"rope": 1, "end": 3})
    saw_view["children"] = [child("pt1", -78, 0, 3, 3, look=box(72, 44, "#FFFFFF", "Red piece", 12,
                                                                 outline="#B03020"))]
    return {"L3FourStepDeviceCloseup": device, "L3SawCutCloseup": saw, "L3SawCutView": saw_view}


def hub4():
    return {
        "L3Bruss1ClueCloseup": closeup("Dusty plate", 15, {"dusty": 1, "brushing": 2, "end": 15}, [use(1, "mc", "Dusty plate", "Wet brush")],
                                       [(2, 14, "Brushing the dust off...")],
                                       [(15, "Plate (clean)")],
                                       more=[clue(15, order_clue("plate_watch_order", [7, 5, 3, 9], *CLUE_BOX[2:],
                                                                 "#E8C862", "#F2D27A"))]),
        "L3Bruss1ClueView": view(3, {1: ("Dusty plate", BEFORE), 2: ("", BEFORE), 3: ("Plate (clean)", DONE)},
                                 {"end": 3}),
        "L3Seen3ClueCloseup": closeup("Clue board", 9, {"blank": 1, "s1": 2, "s2": 3, "gg": 4, "end": 8, "end1": 9},
                                      [use(1, "mc", "Clue board", "Cotton"), use(2, "mc1", "Cotton pad", "Flower"),
                                       use(3, "mc2", "Flower print", "Heated iron"), tap(8, "mc3", "Clue")],
                                      [(4, 7, "Pressing the print...")],
                                      [(9, "Board (print)")],
                                      more=[clue(9, dial_clue("board_print", "D", [8, 4, 2, 1], *CLUE_BOX[2:],
                                                              "#F4EEDC", scratched=False))]),
        "L3Seen3ClueView": view(4, {1: ("Clue board", BEFORE), 2: ("", BEFORE), 3: ("Board (cotton)", PART),
                                    4: ("Board (print)", DONE)}, {"s1": 3, "s2": 4}),
        "L3HeatingCloseup": closeup("Stove", 84, {"cold": 1, "s1": 2, "s2": 31, "s3": 32, "s4": 77, "dd": 78, "ds": 79,
                                                  "end": 84},
                                    [use(1, "mc", "Stove", "Kerosene"), use(31, "mc1", "Wick", "Matchstick"),
                                     use(77, "mc6", "Stove top", "Tool set"), use(78, "mc7", "Tongs", "Steel bar")],
                                    [(2, 30, "Pouring the kerosene..."), (32, 76, "The stove lights..."),
                                     (79, 83, "Heating the steel...")],
                                    takes=(84, [("pt1", "Hot steel bar")])),
        "L3HeatingView": view(5, {1: ("Stove", BEFORE), 2: ("", BEFORE), 3: ("Stove (lit)", PART),
                                  4: ("Stove (set)", PART), 5: ("Stove (done)", DONE)},
                              {"s4": 3, "dd": 4, "end": 5}, [("pt1", "Hot bar", 5)]),
    }


def hubs5_6():
    s = {
        "L3LiverCloseup": closeup("Lever slot", 5, {"empty": 1, "s1": 2, "end": 5},
                                  [use(1, "mc", "Lever slot", "Lever"), tap(2, "mc1", "Lever")],
                                  [(3, 4, "Pulling the lever...")], [(5, "Lever pulled: a valve opened")]),
        "L3LiverView": view(5, {1: ("Lever slot", BEFORE), 2: ("", BEFORE), 3: ("Lever in", PART),
                                4: ("", BEFORE), 5: ("Lever pulled", DONE)}, {"s1": 3, "end": 5}),
        "L3PipeCoolCloseup": closeup("Pipe joint", 44, {"empty": 1, "s1": 2, "s2": 3, "d1": 4, "end": 44},
                                     [use(1, "mc", "Pipe joint", "Pipe"), use(2, "mc1", "Pipe end", "Nozzle"),
                                      tap(3, "mc2", "Valve wheel")],
                                     [(4, 43, "Coolant runs down...")],
                                     takes=(44, [("pt1", "Coolant")]),
                                     more=[child("lamp", 512, 50, 3, 3, symbol="L3ValveLamp")]),
        "L3PipeCoolView": view(6, {1: ("Pipe joint", BEFORE), 2: ("", BEFORE), 3: ("Pipe fitted", PART),
                                   4: ("Nozzle fitted", PART), 5: ("", BEFORE), 6: ("Coolant out", DONE)},
                               {"s1": 3, "s2": 4, "s3": 6}, [("pt1", "Coolant", 6)]),
        "L3NifeClueCloseup": closeup("Marked panel", 21, {"painted": 1, "scraping": 2, "end": 21}, [use(1, "mc", "Marked panel", "Knife")],
                                     [(2, 20, "Scraping the paint off...")],
                                     [(21, "Panel (scraped)")],
                                     more=[clue(21, dial_clue("panel_scratch", "C", [7, 6, 5], *CLUE_BOX[2:],
                                                              "#C9D3DA"))]),
        "L3NifeClueView": view(3, {1: ("Marked panel", BEFORE), 2: ("", BEFORE), 3: ("Panel (scraped)", DONE)},
                               {"end": 3}),
        "L3SrcBookCloseup": closeup("Bookcase", 1, {}, [], takes=(1, [("pt1", "Screw"), ("pt2", "Screw"),
                                                                      ("pt3", "Book")])),

        "L3SrcBookView": view(1, {1: ("Bookcase", BEFORE)}, items=[("pt3", "Book", 1)]),
        "L3PumpCloseup": closeup("Pump stand", 4, {"shut": 1, "opening": 2, "end": 4}, [tap(1, "mc", "Pump cover")],
                                 [(2, 3, "The cover swings open...")], takes=(4, [("pt1", "Pump")])),
        "L3PumpView": view(3, {1: ("Pump stand", BEFORE), 2: ("", BEFORE), 3: ("Stand (open)", DONE)},
                           {"end": 3}, [("pt1", "Pump", 3)]),
    }
    s["L3ValveLamp"] = wait_lamp()
    s["L3SrcBookCloseup"]["children"].insert(1, child("", 70, 40, 1, 1, look=thing("bookcase", "empty", 430, 270)))
    return s


# The drag-clear puzzle: seven pieces over the lever, the clearing zone at the
# right. The gap between the lever and the zone is wider than any piece, so a
# piece that reaches the zone no longer lies on the lever.
LEVER = (60, 120, 150, 110)
ZONE = (380, 90, 150, 190)
PIECES = [(40, 100, 80, 60), (110, 100, 80, 60), (40, 160, 80, 80), (110, 170, 90, 70),
          (150, 110, 70, 60), (75, 135, 90, 60), (150, 165, 70, 75)]


def drag_clear():
    kids = zoom_panel("Rubble", 2, drawn=True) + [
            child("mc", 70, 44, 1, 1, look=box(430, 196, "#BBDEFB", "Rubble cover: tap", 16)),
            note("Tap the cover.", 25, HINT_Y, 1, 1),
            note("Drag the rubble into the bin; take the lever.", 25, 60, 2, 2)]
    x, y, w, h = ZONE
    kids.append(child("hit1", x, y, 2, 2, look=box(w, h, "#CFD8DC", "Bin", 16)))
    x, y, w, h = LEVER
    kids.append(child("pt1", x, y, 2, 2, look=thing("lever_lying", "shut", w, h)))
    for k, (x, y, w, h) in enumerate(PIECES, start=1):
        kids.append(child(f"p{k}", x, y, 2, 2, look=box(w, h, "#8D6E63", "Rubble", 13)))
    closeup_symbol = {"totalFrames": 2, "autoplay": False, "labels": {"cover": 1, "open": 2}, "children": kids}
    assert ZONE[0] - (LEVER[0] + LEVER[2]) > max(max(p[2], p[3]) for p in PIECES)
    return {"L3DragClearCloseup": closeup_symbol,
            "L3DragClearView": view(4, {1: ("Rubble", BEFORE), 2: ("", BEFORE), 3: ("Rubble (open)", PART),
                                        4: ("Rubble (cleared)", DONE)}, {"open": 3, "cleared": 4},
                                        [("pt1", "Lever", 4)])}


def write(name, comment, symbols):
    write_content(__file__, name, comment, dress(symbols))


if __name__ == "__main__":
    write("level3_burner_rig.json", "Level 3's burner rig and its view.", burner_rig())
    write("level3_four_step_device.json", "Level 3's four-step device, the saw and its view.", hub3())
    write("level3_hub4_closeups.json", "The clue, seen-three and heating close-ups of level 3's fourth scene.",
          hub4())
    write("level3_hub5_6_closeups.json", "The close-ups of level 3's fifth and sixth scenes.", hubs5_6())
    write("level3_drag_clear.json", "Level 3's drag-clear puzzle and its view.", drag_clear())

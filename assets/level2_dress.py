"""Draws the labelled boxes of level 2's close-ups and views: an item lying
there by its name, an object by the words of its label in the state they
say (the same drawing as its spot in the scene, seen closer), a control as
the part a player touches, a drum or a dial with its face. A box no rule
knows stays as it is, and the placeholder test names it.

`dress(symbols)` changes the symbols in place and returns them.
"""
import re

from art_kit import (BRASS, LINE, METAL, Picture, button_art, ellipse, frame_panel, group, line, path, poly, rect,
                     save, tint)
from level2_controls import arrow_button, colour_drum, dial_face, drum, plain_socket
import level2_items
from level2_pictures import SPOTS, dress_spots

# -- Items lying in a close-up or a view -------------------------------------

# The words a lying item's box is labelled with, where they are not the item's
# own name: the rack's tools by their place on it, the one token, wheel and
# tool some close-ups name without a number.
ITEM_LABELS = {
    "T": "Token", "Scale": "Ruler", "Green piece": "Green button", "Wheel": "Wheel 3", "Tool": "Trowel",
    "Tool 1": "Screwdriver", "Tool 2": "Spanner", "Tool 3": "Pliers", "Tool 4": "Saw", "Tool 5": "Chisel",
    "Tool 7": "Paintbrush", "Tool 8": "Drill",
}


def item_art(label, w, h):
    """An item lying in a box: the item's own drawing, the one its icon and its
    pick-up picture show, fitted to the box. A label's words after a colon say
    what a tap does ("Box 1: take it back")."""
    name = label.split(":")[0].strip()
    n = level2_items.number(ITEM_LABELS.get(name, name))
    return None if n is None else level2_items.lying_art(n, w, h)


# -- Objects, by the words of their label ------------------------------------

# (word in the label, the spot drawing, {word: state}); the first rule whose word the label holds wins.
OBJECTS = [
    ("pipe socket", "pipe_socket", {"fitted": "open"}), ("pipe rack", "pipe_rack", {"chopped": "open"}),
    ("radio", "radio", {}), ("tape slot", "radio", {}), ("socket", "socket", {}), ("rope", "rope_box",
                                                                                 {"cut": "open", "falls": "open"}),
    ("crate", "hammer_crate", {"smashed": "open"}), ("wall", "cracked_wall", {"broken": "open"}),
    ("log", "log_pile", {"split": "open"}), ("fire pit", "fire_pit", {"burnt": "open"}),
    ("motor", "motor", {"running": "open"}), ("parcel", "parcel", {"cut": "open"}),
    ("box slot", "box_slot", {}), ("wheel works", "wheel_works", {}), ("tool rack", "tool_rack", {}),
    ("cabinet", "cabinet", {"unlocked": "open", "open": "open"}), ("drawer", "tape_drawer", {}), ("box (", "token_chest", {"open": "open"}),
    ("holder lid", "line_push", {}), ("exit door", "exit_door", {}), ("open door", "exit_door", {"": "open"}),
    ("door opens", "exit_door", {"": "open"}), ("passage", "exit_door", {}), ("door (open)", "exit_door",
                                                                                 {"": "open"}),
    ("lid (shut)", "token_chest", {}), ("lock", "number_lock", {}),
]


def _object(label, w, h):
    words = label.lower()
    for word, kind, states in OBJECTS:
        if word in words:
            state = next((s for key, s in states.items() if key in words), "shut")
            pic = Picture(w, h)
            pic.add(SPOTS[kind](w, h, state))
            name = re.sub(r"[^a-z0-9]+", "_", words).strip("_")[:40]
            return save(pic, f"level2/closeups/{name}_{int(w)}x{int(h)}")
    return None


# -- Controls ----------------------------------------------------------------

def _cover(w, h, colour="#7A8288"):
    """A hinged cover plate with its finger grip and a lift arrow."""
    return [rect(2, 2, w - 4, h - 4, colour, LINE, 2, r=8),
            rect(8, 8, w - 16, h * 0.2, "#FFFFFF", None, r=4, opacity=0.2),
            ellipse(w * 0.5, h * 0.78, w * 0.12, h * 0.08, tint(colour, -0.4), LINE, 1.5),
            poly([(w * 0.5, h * 0.22), (w * 0.42, h * 0.42), (w * 0.58, h * 0.42)], "#FFFFFF", LINE, 1.5),
            rect(w * 0.47, h * 0.42, w * 0.06, h * 0.2, "#FFFFFF", LINE, 1.5)]


def _keyhole(w, h):
    return [rect(2, 2, w - 4, h - 4, BRASS, LINE, 2, r=10), ellipse(w / 2, h * 0.4, h * 0.12, h * 0.12, LINE, None),
            poly([(w / 2 - h * 0.06, h * 0.45), (w / 2 + h * 0.06, h * 0.45), (w / 2 + h * 0.1, h * 0.8),
                  (w / 2 - h * 0.1, h * 0.8)], LINE, None)]


def _waxed_cover(w, h):
    return [rect(2, 2, w - 4, h - 4, "#C9A26B", LINE, 3, r=6)] + [
        ellipse(w * (0.2 + 0.2 * k), h * (0.3 + 0.15 * (k % 2)), w * 0.07, h * 0.1, "#B71C1C", LINE, 1.5)
        for k in range(4)]


def _flame_button(w, h):
    return _cover(w, h, "#E0A060") + [path(f"M{w*0.8} {h*0.2} Q{w*0.9} {h*0.5} {w*0.8} {h*0.7} "
                                           f"Q{w*0.7} {h*0.5} {w*0.8} {h*0.2} Z", "#FF9800", LINE, 1.5)]


CONTROLS = [
    ("open the", _cover), ("look at the holder", lambda w, h: _cover(w, h, "#7A5230")),
    ("lift the lid", lambda w, h: _cover(w, h, "#A1887F")), ("burn the cover", _flame_button),
    ("slide the keyhole cover", lambda w, h: _cover(w, h, BRASS)), ("keyhole", _keyhole),
    ("a waxed cover", _waxed_cover), ("hinge", lambda w, h: [rect(2, h * 0.3, w - 4, h * 0.4, METAL, LINE, 2)]),
    ("go through", lambda w, h: [rect(2, 2, w - 4, h - 4, "#1A1410", LINE, 2, r=4),
                                 poly([(w * 0.4, h * 0.3), (w * 0.6, h * 0.5), (w * 0.4, h * 0.7)], "#FFFFFF")]),
]


def _control(label, w, h):
    words = label.lower()
    for word, drawing in CONTROLS:
        if word in words:
            pic = Picture(w, h)
            pic.add(drawing(w, h))
            name = re.sub(r"[^a-z0-9]+", "_", words).strip("_")[:40]
            return save(pic, f"level2/controls/{name}_{int(w)}x{int(h)}")
    return None


# -- Slots and their states --------------------------------------------------

def _slot(label, w, h):
    words = label.lower()
    if ":" in words:
        return None
    if words in ("empty", "fitting...", "laying...", "sliding in...") or words.startswith("scale slot") or \
            words == "plate slot" or words.endswith(" in") or words == "plate in place":
        filled = words not in ("empty",) and not words.startswith(("scale slot", "plate slot"))
        pic = Picture(w, h)
        pic.add(rect(2, 2, w - 4, h - 4, "#3A3028", LINE, 2, r=6),
                rect(w * 0.15, h * 0.15, w * 0.7, h * 0.7, "#1E1812", tint("#3A3028", 0.3), 1.5, r=4))
        if filled:
            pic.add(rect(w * 0.18, h * 0.3, w * 0.64, h * 0.4, "#9CCC65" if "..." not in words else "#FFF59D",
                         LINE, 1.5, r=4))
        name = re.sub(r"[^a-z0-9]+", "_", words).strip("_")
        return save(pic, f"level2/slots/{name}_{int(w)}x{int(h)}")
    return None


def _switch(label, w, h):
    m = re.match(r"(switch (\d) \(off\)|wheel (\d): (\w+))$", label.lower())
    if not m:
        return None
    lit = m.group(3) is not None
    from make_level2_wheel_locks_art import COLOURS
    colour = dict((n.lower(), c) for n, c in COLOURS).get(m.group(4) or "", "#FFFFFF")
    pic = Picture(w, h)
    pic.add(rect(w * 0.15, 2, w * 0.7, h - 4, "#ECE6D6", LINE, 2, r=8),
            rect(w * 0.38, h * 0.2, w * 0.24, h * 0.6, "#BDBDBD", LINE, 2, r=4),
            rect(w * 0.4, h * (0.22 if lit else 0.5), w * 0.2, h * 0.26, "#424242", LINE, 1.5, r=3))
    if lit:
        pic.add(ellipse(w / 2, h * 0.1, w * 0.1, w * 0.1, colour, LINE, 1.5))
    return save(pic, f"level2/controls/switch_{'lit_' + m.group(4) if lit else 'off'}_{int(w)}x{int(h)}")


# -- The walk over the symbols ----------------------------------------------

# Buttons whose words the game shows.
BUTTON_WORDS = {"Back", "on", "off", "More games", "Walkthrough", "Close", "Pause"}

COLOUR_NAMES = {"red": "#E53935", "orange": "#FB8C00", "yellow": "#FDD835", "green": "#43A047",
                "blue": "#1E88E5", "purple": "#8E24AA"}


def _marked(label, w, h):
    """The puzzles' small parts, by their mark: arrow buttons, a swap button,
    a missing button's socket, a marked tile, a grid's socket and token."""
    arrows = {"\u25c4": "left", "\u25ba": "right"}
    if label in arrows:
        return arrow_button(f"arrow_{arrows[label]}_{int(w)}x{int(h)}", w, h, arrows[label])["art"]
    pic = Picture(w, h)
    if label in ("\u25b2", "\u25bc"):
        up = label == "\u25b2"
        pic.add(rect(2, 2, w - 4, h - 4, "#FFD54F", LINE, 2, r=8),
                poly([(w * 0.22, h * (0.7 if up else 0.3)), (w * 0.5, h * (0.28 if up else 0.72)),
                      (w * 0.78, h * (0.7 if up else 0.3))], LINE, None))
    elif label == "\u21c4":
        pic.add(rect(2, 2, w - 4, h - 4, "#81D4FA", LINE, 2, r=8),
                path(f"M{w*0.2} {h*0.38} H{w*0.8} M{w*0.8} {h*0.62} H{w*0.2}", None, LINE, 3),
                poly([(w * 0.8, h * 0.26), (w * 0.92, h * 0.38), (w * 0.8, h * 0.5)], LINE, None),
                poly([(w * 0.2, h * 0.5), (w * 0.08, h * 0.62), (w * 0.2, h * 0.74)], LINE, None))
    elif label == "socket" and w < 50:
        return plain_socket(f"socket_{int(w)}", w, h)["art"]
    elif label == "\u2715":
        d = w * 0.22
        pic.add(rect(1, 1, w - 2, h - 2, "#1565C0", LINE, 1.5, r=4),
                line(w / 2 - d, h / 2 - d, w / 2 + d, h / 2 + d, "#FFFFFF", 4),
                line(w / 2 + d, h / 2 - d, w / 2 - d, h / 2 + d, "#FFFFFF", 4))
    elif label == "socket":
        pic.add(rect(1, 1, w - 2, h - 2, "#5A4A30", LINE, 1.5, r=4),
                ellipse(w / 2, h / 2, w * 0.36, h * 0.36, "#2A2018", tint("#5A4A30", 0.3), 2))
    elif label == "Back":
        return None
    else:
        return None
    return save(pic, f"level2/controls/mark_{ord(label[0]):x}_{int(w)}x{int(h)}")


def _views_picture(label, w, h):
    """A view's small picture of its puzzle: the cross swap's board with its
    marks astray or in a cross, the token grid with its tokens, in a loop,
    or opened; a box sliding into its slot."""
    words = label.lower()
    pic = Picture(w, h)
    if words.startswith("marks"):
        pic.add(rect(1, 1, w - 2, h - 2, "#7A5230", LINE, 1.5, r=3))
        cross = words == "marks in a cross"
        for k in range(7):
            x = w * (0.2 + 0.1 * k)
            y = h * (0.5 if cross or k % 2 else 0.3)
            pic.add(rect(x, y - 3, 6, 6, "#1565C0", None))
    elif words in ("tokens in a loop", "grid open"):
        pic.add(rect(2, 2, w - 4, h - 4, "#5A4A30", LINE, 2, r=6))
        if words == "grid open":
            pic.add(rect(w * 0.2, h * 0.25, w * 0.6, h * 0.5, "#241A12", LINE, 2))
        else:
            pic.add(path(f"M{w*0.3} {h*0.2} L{w*0.7} {h*0.3} L{w*0.75} {h*0.7} L{w*0.3} {h*0.8} Z", None,
                         "#D9A53A", 5))
    elif words == "logo":  # the level's emblem: a boat on a wave
        pic.add(rect(2, 2, w - 4, h - 4, "#FFFFFF", LINE, 2, r=10),
                path(f"M{w*0.15} {h*0.55} L{w*0.85} {h*0.55} L{w*0.72} {h*0.75} L{w*0.28} {h*0.75} Z",
                     "#2E6E8E", LINE, 2),
                poly([(w * 0.5, h * 0.15), (w * 0.5, h * 0.5), (w * 0.75, h * 0.5)], "#F4EEDC", LINE, 2),
                path(f"M{w*0.1} {h*0.85} q{w*0.1} {-h*0.08} {w*0.2} 0 t{w*0.2} 0 t{w*0.2} 0 t{w*0.2} 0", None,
                     "#3F7FA6", 3))
    elif words.endswith("slides in..."):  # the item's own drawing, half in the slot
        pic.add(rect(2, 2, w - 4, h - 4, "#3A3028", LINE, 2, r=6))
        n = level2_items.number(label.split(" slides")[0])
        pic.add(group(level2_items.ITEMS[n], w * 0.45, h * 0.2, min(w, h) / 100 * 0.8))
    else:
        return None
    name = re.sub(r"[^a-z0-9]+", "_", words).strip("_")
    return save(pic, f"level2/views/{name}_{int(w)}x{int(h)}")


def _art_for(label, w, h):
    for find in (_marked, _switch, _slot, _views_picture, item_art, _control, _object):
        art = find(label, w, h)
        if art:
            return art
    return None


def _apply(look, art, keep_label=False):
    look.update({"art": art, "fill": None, "outline": None})
    look.pop("outlineWidth", None)
    if not keep_label:
        for k in ("label", "labelSize", "labelColour"):
            look.pop(k, None)
        look["label"] = ""


def _dress_wheel(name, symbol):
    """A lock's drum: letters and digits stay its own label over the drum; a
    colour drum shows its colour."""
    look = symbol["look"]
    w, h = look.get("width"), look.get("height")
    frames = symbol.get("frameLooks", {})
    first = look.get("label", "")
    if first.lower() in COLOUR_NAMES:
        for f, fl in [("1", look)] + list(frames.items()):
            colour = COLOUR_NAMES[fl.get("label", first).lower()]
            _apply(fl, colour_drum(f"colour_drum_{fl.get('label', first).lower()}", w, h, colour)["art"])
        return
    art = drum(f"drum_{w}x{h}", w, h)["art"]
    _apply(look, art, keep_label=True)
    look["labelColour"] = LINE
    for fl in frames.values():
        fl.pop("fill", None)


# The object a close-up shows, drawn large behind its parts: (spot drawing,
# state, box in the close-up, first and last frame).
BIG = (45, 30, 480, 300)


LOCK_BODY = (45, 58, 480, 240)  # under the close-up's note, round its drums and its cover


def _lock(kind, open_frame):
    """A lock's body: bare behind its cover and its drums, open on its open look."""
    return [(kind, "bare", LOCK_BODY, 1, 2), (kind, "open", LOCK_BODY, open_frame, open_frame)]  # 4: its fade


SCENERY = {
    "L2ColorLockCloseup": _lock("colour_lock", 5),
    "L2LetterLockCloseup": _lock("letter_lock", 4),
    "L2ScissorsLockCloseup": _lock("number_lock", 5),
    "L2ScaleLockCloseup": _lock("scale_lock", 5),
    "L2SequenceLockCloseup": _lock("sequence_lock", 5),
    "L2DialLockCloseup": [("dial_lock", "bare", LOCK_BODY, 1, 1), ("dial_lock", "open", LOCK_BODY, 3, 5)],
    "L2ButtonOrderCloseup": [("button_panel", "shut", (95, 20, 380, 560), 1, 2)],
    "L2Round1Pickup": [("token_box", "open", BIG, 1, 1)],
    "L2Wheel4Pickup": [("wheel_shelf", "shut", (30, 40, 510, 260), 1, 1)],
    "L2Wheel2Pickup": [("nook", "shut", (85, 70, 400, 260), 1, 1)],
    "L2TapeScalePickup": [("tape_drawer", "shut", (45, 10, 480, 320), 1, 1)],
    "L2LighterCloseup": [("lighter_shelf", "shut", (30, 40, 510, 260), 1, 1)],
    "L2Round9BoxCloseup": [("token_chest", "shut", BIG, 2, 2)],
    "L2BoxCabinetCloseup": [("cabinet", "shut", BIG, 1, 1)],
    "L2WheelMechanismCloseup": [("wheel_works", "shut", (30, 30, 510, 200), 1, 2)],
    "L2ToolRackCloseup": [("tool_rack", "shut", (20, 20, 530, 260), 1, 2)],
    "L2LinePushCloseup": [("line_push", "shut", BIG, 1, 1), ("line_push", "open", BIG, 4, 5)],
    "L2TokenGridCloseup": [("token_grid", "open", BIG, 10, 10)],
}


def _add_scenery(symbol, kind, state, at, first, last):
    x, y, w, h = at
    pic = Picture(w, h)
    pic.add(SPOTS[kind](w, h, state))
    art = save(pic, f"level2/closeups/{kind}_{state}_{w}x{h}")
    kids = symbol.setdefault("children", [])
    behind = 1 if kids and kids[0].get("name") == "bg" else 0
    kids.insert(behind, {"name": "", "look": {"width": w, "height": h, "fill": None, "art": art}, "x": x, "y": y,
                         "frames": {"first": first, "last": last}})


# Where the close-up's back button lies in its card: no note may run under it.
BACK_IN_CARD = (460, 305, 100, 46)
NOTE_SIZE_LEAST = 14  # a capital of it stands 10 units high


def _clear_of_back(child):
    """A note of a close-up's card that reaches under the back button is narrowed to end before it,
    its words set smaller to fit (about 0.6 of the size a character) but not below NOTE_SIZE_LEAST;
    a note too long for that rises to end above the button instead."""
    t = child["text"]
    x, y = child.get("x", 0), child.get("y", 0)
    bx, by, bw, bh = BACK_IN_CARD
    if not (x < bx + bw and x + t.get("width", 100) > bx and y < by + bh and y + t.get("height", 20) > by):
        return
    width = bx - 5 - x
    fit = min(t.get("size", 14), int(width / (0.6 * max(1, len(t["text"])))))
    if fit >= NOTE_SIZE_LEAST:
        t["width"], t["size"] = width, fit
    else:
        child["y"] = by - t.get("height", 20) - 2


def dress(symbols):
    dress_spots(symbols)
    for name, symbol in symbols.items():
        look = symbol.get("look")
        if name.endswith("Closeup"):  # shown in the card, under its back button
            for c in symbol["children"]:
                if c.get("text"):
                    _clear_of_back(c)
        if re.match(r"L2\w+LockWheel\d$", name):
            _dress_wheel(name, symbol)
            continue
        if name == "L2DialWheel":  # each frame the pointer on its notch
            for f, fl in [("1", look)] + list(symbol.get("frameLooks", {}).items()):
                position = (int(f) - 1) // 5 % 10 + 1
                _apply(fl, dial_face(f"dial_{position}", look["width"], position)["art"])
            continue
        base_w, base_h = (look or {}).get("width"), (look or {}).get("height")
        looks = [look] + list(symbol.get("frameLooks", {}).values()) + \
            [c.get("look") for c in symbol.get("children", [])]
        for lk in looks:
            if not lk or lk.get("art"):
                continue
            w, h = lk.get("width", base_w), lk.get("height", base_h)
            if not w or not h:
                continue
            if w == 570 and h == 360 and lk.get("fill"):  # a close-up's backdrop: the lit panel, its title gone
                _apply(lk, save(frame_panel(w, h), "closeup_panel"))
                continue
            if not lk.get("label"):
                continue
            if lk["label"] in BUTTON_WORDS:  # a button the game labels keeps its words, on a raised cap
                _apply(lk, button_art(f"level2/controls/button_{int(w)}x{int(h)}", w, h, "#CFD8DC"),
                       keep_label=True)
                continue
            if lk["label"] == "1" and w == h:  # a dial still without its turning button
                _apply(lk, dial_face("dial_1", w, 1)["art"])
                continue
            art = _art_for(lk["label"], w, h)
            if art:
                _apply(lk, art)
        # A close-up's title said what the picture now shows.
        symbol["children"] = [c for c in symbol.get("children", [])
                              if not (c.get("text") and c.get("y") == 12 and c.get("text", {}).get("size", 0) >= 18)]
        for scenery in reversed(SCENERY.get(name, [])):
            _add_scenery(symbol, *scenery)
    return symbols

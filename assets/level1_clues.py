"""Level 1's clues, drawn as part of the thing that carries them and like the
lock they open: the letter's five digits in the heart lock's drums, the colour
marks behind the three flaps in the colour knobs' own colours, the stamp's
digits pressed into the powder, the candle lock's digits in the rubbed note,
the dials' turns scratched on the banana and the tile board's column.

Each picture declares the answer it shows (data-answer), which the clue table
test holds to the answer the lock checks. Digits stand 28 units high or more,
in ink that reads at 4.5 : 1 or better on what carries it.
"""
import math

from art_kit import (BRASS, LINE, METAL, PAPER, Picture, deed_arrow, ellipse, group, line, path, poly, rect, save, text,
                     tint)

INK = "#2B1D12"       # the letter's and the note's ink: 13 : 1 on paper
STAMP_RED = "#A31515"  # the stamp's ink: 6 : 1 on the powder
SKIN = "#F4D03F"
SCRATCH = "#4A3410"   # scratched through the banana's skin: 7 : 1 on it
POWDER = "#F7F5EF"


def _drum(cx, cy, w, h, digit, ink=LINE, frame=BRASS, face="#FBF7EC"):
    """A digit in a drum window, as the code locks show theirs."""
    parts = []
    if frame:
        parts.append(rect(cx - w / 2, cy - h / 2, w, h, frame, LINE, 2, r=6))
    parts += [rect(cx - w * 0.4, cy - h * 0.42, w * 0.8, h * 0.84, face, ink if not frame else LINE, 1.5, r=4),
              text(cx, cy + h * 0.22, digit, h * 0.6, ink)]
    return parts


def _heart(cx, cy, s, fill, stroke=LINE, width=2):
    d = (f"M{cx} {cy + s * 0.45} C{cx - s * 0.9} {cy - s * 0.1} {cx - s * 0.55} {cy - s * 0.75} {cx} {cy - s * 0.3} "
         f"C{cx + s * 0.55} {cy - s * 0.75} {cx + s * 0.9} {cy - s * 0.1} {cx} {cy + s * 0.45} Z")
    return path(d, fill, stroke, width)


def letter_code_art(w, h, digits):
    """The opened letter: a heart drawn at its head and, written under it, the
    heart lock's five digits, each boxed as the lock's drums are."""
    pic = Picture(w, h, " ".join(digits))
    pw, ph = w * 0.9, h * 0.92
    x0, y0 = (w - pw) / 2, (h - ph) / 2
    pic.add(rect(x0 + 4, y0 + 5, pw, ph, "#000000", None, opacity=0.2), rect(x0, y0, pw, ph, PAPER, LINE, 2),
            line(x0, y0 + ph * 0.33, x0 + pw, y0 + ph * 0.33, tint(PAPER, -0.15), 1.5),  # the fold
            _heart(w / 2, y0 + ph * 0.2, ph * 0.2, "#E0607E"))
    step = pw * 0.8 / len(digits)
    for k, digit in enumerate(digits):
        cx = x0 + pw * 0.1 + step * (k + 0.5)
        pic.add(_drum(cx, y0 + ph * 0.62, step * 0.8, ph * 0.36, digit, INK, frame=None, face=PAPER))
    pic.add(line(x0 + pw * 0.2, y0 + ph * 0.9, x0 + pw * 0.8, y0 + ph * 0.9, "#7A6A55", 1.5))
    return save(pic, "level1/clues/letter_opened")


def _luminance(colour):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def backing_for(colour):
    """White or near black, whichever sets the colour off more (a light colour
    on dark, a dark one on white): at least 4.5 : 1 for the knobs' colours."""
    lum = _luminance(colour)
    return "#FFFFFF" if (1.05 / (lum + 0.05)) > ((lum + 0.05) / 0.06) else "#1A1612"


def _flap_niche(x, y, w, h, colour, open_):
    """One flap of the wall box: shut, a plate with its hinge on top and a pull;
    open, lifted on its hinge over a dark niche with a colour mark inside."""
    plate = tint("#5C6E78", 0.25)
    parts = [rect(x, y, w, h, "#26221E", LINE, 2, r=4)]
    if open_ is None:
        return parts
    if open_:
        r = min(w, h) * 0.3
        if colour:
            parts += [ellipse(x + w / 2, y + h * 0.58 + 3, r, r, "#000000", None, opacity=0.3),
                      ellipse(x + w / 2, y + h * 0.58, r, r, METAL, LINE, 2),
                      ellipse(x + w / 2, y + h * 0.58, r * 0.86, r * 0.86, backing_for(colour), None),
                      ellipse(x + w / 2, y + h * 0.58, r * 0.66, r * 0.66, colour, LINE, 2)]
        parts.append(rect(x - 4, y - h * 0.2, w + 8, h * 0.24, plate, LINE, 2, r=4))  # the lifted plate
    else:
        parts += [rect(x, y, w, h, plate, LINE, 2, r=4), rect(x + 4, y + 4, w - 8, 5, tint(plate, 0.3), None),
                  ellipse(x + w / 2, y + h * 0.82, w * 0.12, h * 0.05, BRASS)]
    return parts


def flaps_art(name, w, h, states, colours, answer=None):
    """The three flaps in a steel frame, each shut (False), open (True) or
    lifting (None: the plate half up); an open flap shows its colour mark."""
    pic = Picture(w, h, answer)
    pic.add(rect(2, 2, w - 4, h - 4, "#5C6E78", LINE, 3, r=8))
    fw, fh = w * 0.26, h * 0.62
    for k, state in enumerate(states):
        x = w * (0.06 + k * 0.32)
        y = h * 0.26
        if state is None:
            pic.add(_flap_niche(x, y, fw, fh, colours[k], True)[:1],
                    rect(x - 2, y - fh * 0.1, fw + 4, fh * 0.55, tint("#5C6E78", 0.25), LINE, 2, r=4))
        else:
            pic.add(_flap_niche(x, y, fw, fh, colours[k], state))
    return save(pic, f"level1/clues/{name}")


def powder_marks_art(w, h, digits):
    """The powder spread flat and sprayed: the stamp's digits stand out of it in
    red, each pressed in a drum's outline as the stamp lock's dials are."""
    pic = Picture(w, h, " ".join(digits))
    pic.add(ellipse(w / 2, h * 0.55, w * 0.47, h * 0.42, POWDER, LINE, 2),
            ellipse(w * 0.3, h * 0.35, w * 0.12, h * 0.06, "#FFFFFF", None, opacity=0.7))
    step = w * 0.7 / len(digits)
    for k, digit in enumerate(digits):
        cx = w * 0.15 + step * (k + 0.5)
        pic.add(rect(cx - step * 0.36, h * 0.3, step * 0.72, h * 0.5, None, STAMP_RED, 3, r=6),
                text(cx, h * 0.68, digit, h * 0.34, STAMP_RED))
    return save(pic, "level1/clues/powder_sprayed")


def note_art(w, h, digits=None):
    """The clue note: blank; or, rubbed with flour, the candle lock's four
    digits show white-edged in the dust, in the drums' row."""
    pic = Picture(w, h, " ".join(digits) if digits else None)
    if not digits:
        pic.add(rect(w * 0.05 + 3, h * 0.06 + 4, w * 0.9, h * 0.88, "#000000", None, opacity=0.18),
                rect(w * 0.05, h * 0.06, w * 0.9, h * 0.88, "#FFF9D8", LINE, 2),
                path(f"M{w * 0.85} {h * 0.06} l{w * 0.1} {h * 0.12} h{-w * 0.1} Z", tint("#FFF9D8", -0.12), LINE, 1.5))
        return save(pic, "level1/clues/note_blank")
    for k in range(9):  # the dust
        a = k * 2.4
        pic.add(ellipse(w * (0.5 + 0.36 * math.cos(a)), h * (0.5 + 0.3 * math.sin(a)), w * 0.08, h * 0.06,
                        "#FFFFFF", None, opacity=0.75))
    step = w * 0.7 / len(digits)
    for k, digit in enumerate(digits):
        cx = w * 0.15 + step * (k + 0.5)
        pic.add(_drum(cx, h * 0.52, step * 0.78, h * 0.46, digit, INK, frame=None, face="#FFFFFF"))
    return save(pic, "level1/clues/note_rubbed")


def banana_art(w, h):
    """The banana up close, on its own; its scratches are drawn over it."""
    pic = Picture(w, h)
    pic.add(path(f"M{w * 0.06} {h * 0.3} Q{w * 0.5} {h * 1.15} {w * 0.94} {h * 0.26} Q{w * 0.98} {h * 0.14} "
                 f"{w * 0.9} {h * 0.17} Q{w * 0.5} {h * 0.62} {w * 0.1} {h * 0.19} Q{w * 0.02} {h * 0.2} "
                 f"{w * 0.06} {h * 0.3} Z", SKIN, LINE, 3),
            path(f"M{w * 0.9} {h * 0.17} l{w * 0.03} {-h * 0.09}", None, "#6B4A2E", 7))
    return save(pic, f"level1/clues/banana_{int(w)}x{int(h)}")


def dial_scratch_art(k, clockwise, size):
    """Scratched on the skin: the dial's number, as its plate shows it, in the
    middle of the turn its wheel wants."""
    pic = Picture(size, size, "clockwise" if clockwise else "anticlockwise")
    c, r = size / 2, size * 0.36
    a0, a1 = (math.radians(-60), math.radians(210)) if clockwise else (math.radians(240), math.radians(-30))
    x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
    x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
    # the head points along the turn at its end
    tx, ty = (-math.sin(a1), math.cos(a1)) if clockwise else (math.sin(a1), -math.cos(a1))
    nx, ny = math.cos(a1), math.sin(a1)
    head = [(x1 + tx * r * 0.75, y1 + ty * r * 0.75), (x1 + nx * r * 0.45, y1 + ny * r * 0.45),
            (x1 - nx * r * 0.45, y1 - ny * r * 0.45)]
    pic.add(path(f"M{x0:.1f} {y0:.1f} A{r:.1f} {r:.1f} 0 1 {1 if clockwise else 0} {x1:.1f} {y1:.1f}", None,
                 SCRATCH, size * 0.07),
            poly(head, SCRATCH, SCRATCH, 1),
            text(c, c + size * 0.15, str(k), size * 0.42, SCRATCH))
    return save(pic, f"level1/clues/banana_dial{k}")


def tile_column_art(w, h, tiles):
    """Scratched into the board's frame beside the right-hand column: the four
    marked tiles as they must stand, top to bottom, each drawn as its tile;
    `tiles` is (numeral, tile art picture parts) per row."""
    pic = Picture(w, h, " ".join(numeral for numeral, _ in tiles))
    cell = min(w * 0.96, h / len(tiles) * 0.92)
    for k, (numeral, parts) in enumerate(tiles):
        y = k * h / len(tiles) + (h / len(tiles) - cell) / 2
        pic.add(group(parts, (w - cell) / 2, y, cell / 100))
    return save(pic, "level1/clues/tile_column")


def heart_latch_art(w, h, open_):
    """The drawer's hasp under the tile board and the heart-shaped padlock on
    it: shut while the heart lock is shut, hanging open once it is open."""
    pic = Picture(w, h)
    pic.add(rect(2, h * 0.3, w - 4, h * 0.66, "#6D4C41", LINE, 2, r=4),  # the drawer's front
            rect(w * 0.42, h * 0.22, w * 0.16, h * 0.3, METAL, LINE, 2, r=2))  # the hasp
    cx, cy, s = w / 2, h * 0.62, h * 0.42
    if open_:
        pic.add(path(f"M{cx + s * 0.5} {cy - s * 0.15} v{-s * 0.55} a{s * 0.28} {s * 0.28} 0 0 0 {-s * 0.56} 0",
                     None, LINE, 4),
                group([_heart(0, 0, s, "#E0607E")], cx + s * 0.55, cy + s * 0.1, 1, 25))
    else:
        pic.add(path(f"M{cx - s * 0.28} {cy - s * 0.2} v{-s * 0.3} a{s * 0.28} {s * 0.28} 0 0 1 {s * 0.56} 0 "
                     f"v{s * 0.3}", None, LINE, 4),
                _heart(cx, cy, s, "#E0607E"), ellipse(cx, cy - s * 0.05, s * 0.07, s * 0.09, LINE, None))
    return save(pic, f"level1/clues/heart_latch_{'open' if open_ else 'shut'}")


def deed_hint_art(kind, w, h):
    """Over a thing that is its own control: only the small arrow of the deed
    (lift it, rub it), drawn on it."""
    size = min(min(w, h) / 60, 1.4)  # a hint, not a sign: never larger than the pot's lid wants
    return save(Picture(w, h).add(deed_arrow(kind, w / 2, h * 0.55, size)), f"level1/clues/{kind}_{w}x{h}")


def banana_skin_midline(t):
    """Where the middle of the banana's skin lies at t (0 the stalk's far end,
    1 the stalk), as fractions of the picture's width and height."""
    def quad(a, b, c):
        return (1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c
    x = (quad(0.06, 0.5, 0.94) + quad(0.1, 0.5, 0.9)) / 2
    y = (quad(0.3, 1.15, 0.26) + quad(0.19, 0.62, 0.17)) / 2
    return x, y


def door_lever_art(w, h):
    """The passage door's lever, drawn on the door where its box is, with the
    small arrow that says press it down."""
    pic = Picture(w, h)
    pic.add(rect(w * 0.55, h * 0.15, w * 0.2, h * 0.7, BRASS, LINE, 2, r=3),
            rect(w * 0.08, h * 0.3, w * 0.62, h * 0.16, BRASS, LINE, 2, r=4),
            ellipse(w * 0.65, h * 0.38, w * 0.06, w * 0.06, tint(BRASS, -0.3), None),
            deed_arrow("down", w * 0.3, h * 0.72, min(w, h) / 70))
    return save(pic, f"level1/clues/door_lever_{w}x{h}")


def deed_of(label):
    """The arrow a control's deed wants, by the words of its label."""
    words = label.lower()
    for kind, verbs in (("up", ("lift", "open", "pull", "pry", "lock 2")), ("turn", ("turn", "unscrew")),
                        ("right", ("shoo", "slide", "sweep", "rub"))):
        if any(verb in words for verb in verbs):
            return kind
    return "down"


def on_object(name, x, y, w, h, label, first, last=None):
    """A control drawn as the part of the object under it: only the arrow of its deed."""
    look = {"width": w, "height": h, "fill": None, "art": deed_hint_art(deed_of(label), w, h)}
    c = {"name": name, "x": x, "y": y, "look": look}
    c["frames"] = {"first": first, "last": last if last is not None else first}
    return c


def controls_on_top(symbols):
    """Each symbol's controls drawn on their object moved above every picture,
    so that a later stage's picture never covers the part to tap."""
    def is_control(c):
        return (c.get("look") or {}).get("art", "").startswith("art/level1/clues/") and c.get("name")
    for symbol in symbols.values():
        if "children" in symbol:
            kids = symbol["children"]
            symbol["children"] = [c for c in kids if not is_control(c)] + [c for c in kids if is_control(c)]
    return symbols

"""Drawing helpers shared by the scripts that write the game's placeholder art:
labelled boxes, timeline children, notes and the close-up's backdrop."""

# Close-ups fill this stage box, clear of the inventory bar on the left, the
# clock above and the shared buttons below.
ZOOM_X, ZOOM_Y, ZOOM_W, ZOOM_H = 150, 52, 570, 360
BACK = (610, 356)  # the wrapper's back button, over the close-up's lower right corner

INK = "#202020"


def box(w, h, fill, label="", size=16, x=0, y=0, outline=INK):
    look = {"width": w, "height": h, "fill": fill, "label": label, "labelSize": size}
    if outline:
        look.update({"outline": outline, "outlineWidth": 2})
    if x or y:
        look.update({"x": x, "y": y})
    return look


def child(name, x, y, first=None, last=None, symbol=None, look=None, text=None, **more):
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
    c.update(more)
    return c


def note(text, x, y, first=None, last=None, width=520, size=18):
    return child("", x, y, first, last, text={"text": text, "width": width, "height": 26, "size": size,
                                               "align": "centre"})


def button(w, h, label, fill="#FFE08A"):
    return box(w, h, fill, label, 18)


def item(label):
    return box(110, 48, "#FFFFFF", label, 16, outline="#B03020")


def zoom_panel(title, frames, drawn=False):
    """The close-up's backdrop and title, at its own origin (the zoom box's corner).
    Drawn, the backdrop is the kit's lit panel and the prop's picture says what it is: no title."""
    if drawn:
        return [child("bg", 0, 0, 1, frames, look=art_box(ZOOM_W, ZOOM_H, save(frame_panel(ZOOM_W, ZOOM_H),
                                                                                "closeup_panel")))]
    return [child("bg", 0, 0, 1, frames, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "", outline="#5A4A30")),
            note(title, 25, 12, 1, frames, size=22)]



def piece_place(label, filled):
    """A place a piece of a counted item goes in: frame 1 empty, frame 2 (its
    last) with the piece in."""
    return {"totalFrames": 2, "autoplay": False,
            "look": box(90, 50, "#FFFFFF", f"{label}: empty", 13, outline="#808080"),
            "frameLooks": {"2": {"label": f"{label}: {filled}", "fill": "#C8E6C9"}}}


def two_piece_frames(target, note_y, covered, pieces, places, pieces_note, then, then_note, then_size=15,
                     cover_note="Tap the box to open it."):
    """Frames 1 to 3 of a close-up that takes both pieces of a counted item: the
    cover `mc` (frame 1), the pieces' target `mc1` beside their places `s1` and
    `s2` (symbols `places`, frame 2), then the next item's target `mc2` (frame 3).
    `target` is the (x, y, width, height) of the cover and of `mc2`."""
    x, y, w, h = target
    return [
        child("mc", x, y, 1, 1, look=box(w, h, "#FFE0B2", covered, 15)),
        note(cover_note, 25, note_y, 1, 1),
        child("mc1", 60, 70, 2, 2, look=box(180, 120, "#FFE0B2", pieces, 14)),
        child("s1", 280, 80, 2, 2, symbol=places[0]),
        child("s2", 400, 80, 2, 2, symbol=places[1]),
        note(pieces_note, 25, note_y, 2, 2),
        child("mc2", x, y, 3, 3, look=box(w, h, "#FFE0B2", then, then_size)),
        note(then_note, 25, note_y, 3, 3),
    ]

# ---------------------------------------------------------------------------
# Drawn art: one SVG file per look, written under assets/art/. Every picture is
# drawn in its box's own units (a viewBox of the box's size), in one flat style:
# a dark ink outline, flat colour, a lighter top edge and a soft shadow.

import json as _json
import math as _math
import os as _os

ART_DIR = _os.path.join(_os.path.dirname(_os.path.abspath(__file__)), "art")


def write_content(script, name, what, symbols):
    """Writes the content file `name` in assets/, headed by what it holds and
    which script made it, so a reader knows where to change it."""
    with open(_os.path.join(_os.path.dirname(ART_DIR), name), "w") as f:
        f.write(f"// {what} Made by {_os.path.basename(script)}.\n")
        _json.dump({"format": "velloran-content", "version": 1, "symbols": symbols}, f, indent=1)
        f.write("\n")
LINE = "#3B2A1E"  # the ink every outline is drawn in
WOOD = "#A0693C"
DARK_WOOD = "#6B4226"
WALL = "#E8DCC4"
FLOOR = "#B98A5A"
METAL = "#B8B8B0"
BRASS = "#D4A940"
PAPER = "#F4EEDC"
GLASS = "#BFE3F0"


def _n(v):
    """Numbers as short text: files stay small and diffs readable."""
    v = round(float(v), 1)
    return str(int(v)) if v == int(v) else str(v)


def tint(colour, amount):
    """`colour` moved toward white (amount > 0) or black (amount < 0), 0..1."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    target = 255 if amount > 0 else 0
    a = abs(amount)
    return "#%02X%02X%02X" % tuple(round(c + (target - c) * a) for c in (r, g, b))


def _style(fill, stroke, width, opacity):
    s = f' fill="{fill or "none"}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{_n(width)}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        s += f' opacity="{_n(opacity * 100 / 100) if opacity >= 0.1 else opacity}"'
    return s


def rect(x, y, w, h, fill, stroke=LINE, width=2, r=0, opacity=None):
    rr = f' rx="{_n(r)}"' if r else ""
    return f'<rect x="{_n(x)}" y="{_n(y)}" width="{_n(w)}" height="{_n(h)}"{rr}{_style(fill, stroke, width, opacity)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=LINE, width=2, opacity=None):
    return (f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}"'
            f'{_style(fill, stroke, width, opacity)}/>')


def poly(points, fill, stroke=LINE, width=2, opacity=None):
    pts = " ".join(f"{_n(x)},{_n(y)}" for x, y in points)
    return f'<polygon points="{pts}"{_style(fill, stroke, width, opacity)}/>'


def path(d, fill=None, stroke=LINE, width=2, opacity=None):
    return f'<path d="{d}"{_style(fill, stroke, width, opacity)}/>'


def line(x1, y1, x2, y2, stroke=LINE, width=2, opacity=None):
    return f'<line x1="{_n(x1)}" y1="{_n(y1)}" x2="{_n(x2)}" y2="{_n(y2)}"{_style(None, stroke, width, opacity)}/>'


def group(parts, dx=0, dy=0, scale=1, rotate=0):
    t = []
    if dx or dy:
        t.append(f"translate({_n(dx)} {_n(dy)})")
    if rotate:
        t.append(f"rotate({_n(rotate)})")
    if scale != 1:
        t.append(f"scale({_n(scale)})")
    head = f'<g transform="{" ".join(t)}">' if t else "<g>"
    return head + "".join(parts) + "</g>"


def text(x, y, words, size=14, fill=LINE, anchor="middle", weight="bold"):
    """Only for what the game shows as text anyway: digits, a clock face."""
    return (f'<text x="{_n(x)}" y="{_n(y)}" font-family="DejaVu Sans, sans-serif" font-size="{_n(size)}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}">{words}</text>')


class Picture:
    """An SVG document of w x h units; parts are drawn in the order added."""

    def __init__(self, w, h, answer=None):
        self.w, self.h = w, h
        self.answer = answer  # a drawn clue's answer, declared for the clue table test
        self.defs = []
        self.parts = []
        self._ids = 0

    def add(self, *parts):
        for p in parts:
            if isinstance(p, (list, tuple)):
                self.add(*p)
            elif p:
                self.parts.append(p)
        return self

    def gradient_id(self, inner, outer, inner_opacity=1, outer_opacity=0):
        """A radial gradient for light; its id is unique in this picture."""
        self._ids += 1
        gid = f"g{self._ids}"
        self.defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="{inner}" '
                         f'stop-opacity="{_n(inner_opacity)}"/><stop offset="1" stop-color="{outer}" '
                         f'stop-opacity="{_n(outer_opacity)}"/></radialGradient>')
        return f"url(#{gid})"

    def svg(self):
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        body = "\n".join(self.parts)
        answer = f' data-answer="{self.answer}"' if self.answer else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {_n(self.w)} {_n(self.h)}" '
                f'width="{_n(self.w)}" height="{_n(self.h)}"{answer}>\n{defs}{body}\n</svg>\n')


def save(picture, name):
    """Writes assets/art/<name>.svg; returns the path a look's `art` gives."""
    path = _os.path.join(ART_DIR, name + ".svg")
    _os.makedirs(_os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(picture.svg())
    return "art/" + name + ".svg"


def drawn(look, art, keep_label=False):
    """The look with its placeholder paint replaced by the picture; the box (the hit area) unchanged."""
    out = dict(look)
    out.update({"art": art, "fill": None, "outline": None})
    out.pop("outlineWidth", None)
    if not keep_label:
        out.pop("label", None)
        out.pop("labelSize", None)
        out.pop("labelColour", None)
    return out


def art_box(w, h, art, x=0, y=0):
    """A look that is only a picture over a w x h box."""
    look = {"width": w, "height": h, "fill": None, "art": art}
    if x or y:
        look.update({"x": x, "y": y})
    return look


def picture(name, w, h, *parts, answer=None):
    """Saves a picture of the parts and returns its art path; `answer` declares a drawn clue's answer."""
    return save(Picture(w, h, answer).add(*parts), name)


# -- The room's pieces. Each returns a list of SVG parts in the caller's units.

def shadow(cx, cy, rx, ry, opacity=0.25):
    return [ellipse(cx, cy, rx, ry, "#000000", None, opacity=opacity)]


def light(pic, cx, cy, r, colour="#FFF6C8", strength=0.7):
    return [ellipse(cx, cy, r, r, pic.gradient_id(colour, colour, strength, 0), None)]


def wood(x, y, w, h, colour=WOOD, vertical=False, planks=0, r=0):
    """A wooden board: grain lines along it, plank seams if asked."""
    parts = [rect(x, y, w, h, colour, r=r)]
    grain = tint(colour, -0.18)
    along, across = (h, w) if vertical else (w, h)
    for k in range(1, 4):
        o = across * k / 4 + (k % 2) * 1.5
        if vertical:
            parts.append(path(f"M{_n(x + o)} {_n(y + 3)} q2 {_n(along / 3)} 0 {_n(along - 6)}", None, grain, 1))
        else:
            parts.append(path(f"M{_n(x + 3)} {_n(y + o)} q{_n(along / 3)} 2 {_n(along - 6)} 0", None, grain, 1))
    for k in range(1, planks):
        o = across * k / planks
        parts.append(line(x + o, y, x + o, y + h, tint(colour, -0.35), 1.5) if vertical
                     else line(x, y + o, x + w, y + o, tint(colour, -0.35), 1.5))
    parts.append(line(x + 2, y + 2, x + w - 2, y + 2, tint(colour, 0.3), 1.5))
    return parts


def wall(w, h, colour=WALL, floor_at=None, floor_colour=FLOOR, pattern="stripes"):
    """A room's back wall from the top, a skirting board and a plank floor from `floor_at` down."""
    fy = floor_at if floor_at is not None else h * 0.72
    parts = [rect(0, 0, w, fy, colour, None)]
    if pattern == "stripes":
        for k in range(0, int(w), 40):
            parts.append(rect(k, 0, 20, fy, tint(colour, -0.05), None))
    elif pattern == "bricks":
        for row, yy in enumerate(range(0, int(fy), 24)):
            parts.append(line(0, yy, w, yy, tint(colour, -0.15), 1))
            for xx in range((row % 2) * 30, int(w), 60):
                parts.append(line(xx, yy, xx, min(yy + 24, fy), tint(colour, -0.15), 1))
    parts += floor(0, fy, w, h - fy, floor_colour)
    parts.append(rect(0, fy - 10, w, 12, tint(colour, -0.45), None))
    return parts


def floor(x, y, w, h, colour=FLOOR):
    parts = [rect(x, y, w, h, colour, None)]
    for k in range(1, 5):
        yy = y + h * k * k / 25
        parts.append(line(x, yy, x + w, yy, tint(colour, -0.2), 1.5))
    for k in range(-6, 7):
        parts.append(line(x + w / 2 + k * w / 14, y, x + w / 2 + k * w / 7, y + h, tint(colour, -0.2), 1))
    return parts


def book(x, y, w, h, colour, lean=0):
    """A book standing on its foot, seen from its spine."""
    parts = [rect(x, y, w, h, colour, r=2), rect(x, y + h * 0.15, w, h * 0.08, tint(colour, 0.45), None),
             rect(x, y + h * 0.77, w, h * 0.08, tint(colour, 0.45), None),
             line(x + w * 0.25, y + 3, x + w * 0.25, y + h - 3, tint(colour, -0.25), 1)]
    return [group(parts, rotate=lean)] if lean else parts


def shelf(x, y, w, h, colour=WOOD):
    """A shelf board with its front edge and the shadow under it."""
    return ([rect(x, y + h, w, 5, "#000000", None, opacity=0.2)] + wood(x, y, w, h, colour))


def door(x, y, w, h, colour=DARK_WOOD, open_=False, knob=BRASS):
    """A panelled door in its frame; open shows the dark way out and the door swung aside."""
    parts = [rect(x - 6, y - 6, w + 12, h + 6, tint(colour, -0.3))]
    if open_:
        parts.append(rect(x, y, w, h, "#1A1410"))
        parts.append(rect(x, y + h * 0.7, w, h * 0.3, "#3A2F25", None, opacity=0.6))
        parts.append(poly([(x, y), (x + w * 0.22, y + h * 0.05), (x + w * 0.22, y + h * 0.97), (x, y + h)],
                          colour))
        return parts
    parts += wood(x, y, w, h, colour, vertical=True)
    for py, ph in ((0.08, 0.38), (0.54, 0.38)):
        parts.append(rect(x + w * 0.15, y + h * py, w * 0.7, h * ph, tint(colour, 0.12), LINE, 1.5, r=2))
    parts.append(ellipse(x + w * 0.84, y + h * 0.52, w * 0.06, w * 0.06, knob))
    return parts


def crate(x, y, w, h, colour=WOOD, lid_open=False):
    """A wooden box; open, its lid stands up behind it and the dark inside shows."""
    parts = shadow(x + w / 2, y + h, w * 0.55, h * 0.08)
    if lid_open:
        parts += wood(x, y - h * 0.45, w, h * 0.4, tint(colour, 0.1))
        parts.append(poly([(x, y), (x + w, y), (x + w * 0.92, y + h * 0.18), (x + w * 0.08, y + h * 0.18)],
                          "#2A1C10"))
    parts += wood(x, y + (h * 0.18 if lid_open else 0), w, h - (h * 0.18 if lid_open else 0), colour, planks=3)
    parts.append(rect(x + w * 0.1, y + (h * 0.18 if lid_open else 0), w * 0.06, h * (0.82 if lid_open else 1),
                      tint(colour, -0.3), None))
    parts.append(rect(x + w * 0.84, y + (h * 0.18 if lid_open else 0), w * 0.06, h * (0.82 if lid_open else 1),
                      tint(colour, -0.3), None))
    return parts


def drawer(x, y, w, h, colour=WOOD, open_=False):
    """A drawer front with its handle; open, it slides down and out showing its inside."""
    if open_:
        return [rect(x, y, w, h, "#2A1C10"),
                poly([(x - w * 0.06, y + h * 0.35), (x + w * 1.06, y + h * 0.35), (x + w, y + h * 0.95),
                      (x, y + h * 0.95)], tint(colour, -0.45)),
                rect(x - w * 0.06, y + h * 0.95, w * 1.12, h * 0.55, colour),
                rect(x + w * 0.4, y + h * 1.12, w * 0.2, h * 0.14, BRASS, r=3)]
    return [rect(x, y, w, h, colour, r=2), line(x + 3, y + 3, x + w - 3, y + 3, tint(colour, 0.3), 1.5),
            rect(x + w * 0.4, y + h * 0.38, w * 0.2, h * 0.24, BRASS, r=3)]


def padlock(cx, cy, s, open_=False, colour=BRASS):
    """A padlock of body width s; open, its shackle is lifted and turned aside."""
    shackle = (f"M{_n(cx - s * 0.3)} {_n(cy)} v{_n(-s * 0.35)} a{_n(s * 0.3)} {_n(s * 0.3)} 0 0 1 {_n(s * 0.6)} 0"
               f" v{_n(s * 0.35)}")
    if open_:
        shackle = (f"M{_n(cx - s * 0.3)} {_n(cy - s * 0.3)} v{_n(-s * 0.35)} a{_n(s * 0.3)} {_n(s * 0.3)} 0 0 1 "
                   f"{_n(s * 0.6)} 0 v{_n(s * 0.1)}")
    return [path(shackle, None, METAL, s * 0.12), path(shackle, None, LINE, 1),
            rect(cx - s / 2, cy, s, s * 0.8, colour, r=s * 0.1),
            ellipse(cx, cy + s * 0.32, s * 0.08, s * 0.08, LINE, None),
            rect(cx - s * 0.03, cy + s * 0.34, s * 0.06, s * 0.22, LINE, None)]


def dial(cx, cy, r, mark=0, colour=METAL):
    """A round dial with ticks; the pointer at `mark` tenths of a turn."""
    import math
    parts = [ellipse(cx, cy + r * 0.08, r, r, "#000000", None, opacity=0.25), ellipse(cx, cy, r, r, colour),
             ellipse(cx, cy, r * 0.72, r * 0.72, tint(colour, 0.25), LINE, 1.5)]
    for k in range(10):
        a = 2 * math.pi * k / 10
        parts.append(line(cx + math.sin(a) * r * 0.8, cy - math.cos(a) * r * 0.8, cx + math.sin(a) * r * 0.95,
                          cy - math.cos(a) * r * 0.95, LINE, 1.5))
    a = 2 * math.pi * mark / 10
    parts.append(line(cx, cy, cx + math.sin(a) * r * 0.6, cy - math.cos(a) * r * 0.6, "#B03020", 3))
    parts.append(ellipse(cx, cy, r * 0.12, r * 0.12, LINE, None))
    return parts


def plant(cx, base, size, pot="#B5562E", leaves="#4C8C3A"):
    """A potted plant whose pot stands on `base`."""
    s = size
    parts = shadow(cx, base, s * 0.32, s * 0.05)
    for dx, dy, rot in ((-0.22, -0.62, -35), (0.22, -0.62, 35), (0, -0.8, 0), (-0.12, -0.5, -60),
                        (0.12, -0.5, 60)):
        parts.append(group([ellipse(0, 0, s * 0.09, s * 0.24, leaves, LINE, 1.5),
                            line(0, -s * 0.2, 0, s * 0.2, tint(leaves, -0.3), 1)],
                           cx + dx * s, base + dy * s, rotate=rot))
    parts.append(poly([(cx - s * 0.25, base - s * 0.35), (cx + s * 0.25, base - s * 0.35), (cx + s * 0.19, base),
                       (cx - s * 0.19, base)], pot))
    parts.append(rect(cx - s * 0.28, base - s * 0.4, s * 0.56, s * 0.08, tint(pot, 0.15), r=2))
    return parts


def paper(x, y, w, h, lines=4, colour=PAPER, rotate=0):
    """A sheet of paper with lines of writing."""
    parts = [rect(x + 2, y + 3, w, h, "#000000", None, opacity=0.15), rect(x, y, w, h, colour, LINE, 1.5)]
    for k in range(lines):
        yy = y + h * (k + 1) / (lines + 1)
        parts.append(line(x + w * 0.12, yy, x + w * (0.88 if k % 3 != 2 else 0.6), yy, "#7A6A55", 1.5))
    return [group(parts, rotate=rotate)] if rotate else parts


def frame_panel(w, h, colour=PAPER):
    """The close-up's backdrop: a soft-lit wall seen up close, in a dark frame."""
    pic = Picture(w, h)
    pic.add(rect(0, 0, w, h, tint(colour, -0.1), LINE, 3, r=6),
            light(pic, w / 2, h * 0.4, max(w, h) * 0.6, "#FFFFFF", 0.55),
            rect(6, 6, w - 12, h - 12, None, tint(colour, -0.35), 2, r=4))
    return pic


def button_art(name, w, h, colour, shape="rect"):
    """A raised button in `colour`: a darker rim below, a light band on top. The
    label stays the look's own text, drawn over it."""
    pic = Picture(w, h)
    r = min(w, h) * 0.22
    if shape == "rect":
        pic.add(rect(1, 3, w - 2, h - 4, tint(colour, -0.45), None, r=r),
                rect(1, 1, w - 2, h - 5, colour, tint(colour, -0.6), 1.5, r=r),
                rect(r * 0.6, 3, w - r * 1.2, (h - 6) * 0.35, "#FFFFFF", None, r=r * 0.6, opacity=0.22))
    else:  # an arrow pointing `shape`: left, right, up or down
        pts = {"right": [(0.08, 0.3), (0.55, 0.3), (0.55, 0.08), (0.95, 0.5), (0.55, 0.92), (0.55, 0.7),
                         (0.08, 0.7)]}
        flip = {"left": lambda x, y: (1 - x, y), "right": lambda x, y: (x, y), "up": lambda x, y: (y, 1 - x),
                "down": lambda x, y: (y, x)}[shape]
        shape_pts = [flip(x, y) for x, y in pts["right"]]
        pic.add(poly([(x * w, y * h + 2) for x, y in shape_pts], tint(colour, -0.45), None),
                poly([(x * w, y * h) for x, y in shape_pts], colour, tint(colour, -0.6), 2))
    return save(pic, name)


def dialog_panel_art(name, w, h, colour="#263238"):
    """A dialog's card: a rounded panel with a soft light at its top."""
    pic = Picture(w, h)
    pic.add(rect(2, 2, w - 4, h - 4, colour, "#FFFFFF", 3, r=14),
            light(pic, w / 2, 0, w * 0.6, "#FFFFFF", 0.18),
            rect(10, 10, w - 20, h - 20, None, tint(colour, 0.25), 1.5, r=10))
    return save(pic, name)


def deed_arrow(kind, x, y, s=1.0):
    """A hint of the deed: a white arrow with an ink edge, `s` its size; up, down, left or
    right, or a bent one clockwise (turn, swing)."""
    if kind in ("up", "down", "left", "right"):
        pts = [(-6, 14), (-6, -2), (-14, -2), (0, -16), (14, -2), (6, -2), (6, 14)]
        turn = {"up": 0, "right": 90, "down": 180, "left": 270}[kind]
        return [group([poly(pts, "#FFFFFF", LINE, 2)], x, y, s, turn)]
    if kind in ("turn", "swing"):  # a bent arrow, clockwise
        sweep = 250 if kind == "turn" else 110
        r = 16
        a0 = _math.radians(-90 - sweep / 2)
        a1 = _math.radians(-90 + sweep / 2)
        x0, y0 = r * _math.cos(a0), r * _math.sin(a0)
        x1, y1 = r * _math.cos(a1), r * _math.sin(a1)
        large = 1 if sweep > 180 else 0
        arc = f"M{x0:.1f} {y0:.1f} A{r} {r} 0 {large} 1 {x1:.1f} {y1:.1f}"
        tx, ty = -_math.sin(a1), _math.cos(a1)  # the way the arc runs at its end
        nx, ny = _math.cos(a1), _math.sin(a1)
        head = [(x1 + tx * 9, y1 + ty * 9), (x1 + nx * 7, y1 + ny * 7), (x1 - nx * 7, y1 - ny * 7)]
        return [group([path(arc, None, LINE, 8), path(arc, None, "#FFFFFF", 4), poly(head, "#FFFFFF", LINE, 2)],
                      x, y, s)]
    raise ValueError(kind)


# The labels of an item panel's two commonest contents, which the game's shared
# builders name (fadesOpen and playsOpen, src/props/item_panel.cpp): shut on
# frame 1, then "open" where a fade ends or "opening" where a stretch starts.
def fades_open_labels():
    return {"shut": 1, "open": 2}


def plays_open_labels(**opened):
    """`opened`: the label of the frame the stretch plays onto, and that frame."""
    return {"shut": 1, "opening": 2, **opened}

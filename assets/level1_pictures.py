"""Level 1's pictures, drawn with the art kit: each prop in each state it shows,
the six rooms' walls and the items. A picture fills the w x h box of its look.

`prop(kind, w, h, state)` saves assets/art/level1/<kind>[_<state>]_<w>x<h>.svg and
returns the look that shows it; scripts call it where a placeholder box stood.
"""
import math

from art_kit import (BRASS, DARK_WOOD, GLASS, LINE, METAL, PAPER, WALL, WOOD, Picture, book, crate, dial,
                     door, drawer, ellipse, floor, group, light, line, padlock, paper, path, plant, poly, rect,
                     save, shadow, shelf, text, tint, wall, wood, art_box)
from level1_controls import spider

BOOK_COLOURS = {"Red": "#E53935", "Blue": "#1E88E5", "Green": "#43A047", "Yellow": "#FDD835",
                "Black": "#263238", "White": "#FAFAFA", "Brown": "#6D4C41", "Grey": "#9E9E9E",
                "Pink": "#F06292"}


def _bookshelf(p, w, h, state):
    parts = shadow(w / 2, h - 2, w * 0.5, 5) + wood(0, 0, w, h, DARK_WOOD, vertical=True)
    parts.append(rect(w * 0.07, h * 0.06, w * 0.86, h * 0.86, "#3A2616", None))
    colours = list(BOOK_COLOURS.values())
    for row in range(3):
        top = h * (0.06 + row * 0.29)
        x = w * 0.1
        for k in range(5 if row != 1 else 4):
            c = colours[(row * 4 + k) % len(colours)]
            bh = h * (0.2 + 0.03 * ((k + row) % 3))
            parts += book(x, top + h * 0.27 - bh, w * 0.11, bh, c)
            x += w * 0.13
        parts += shelf(w * 0.05, top + h * 0.26, w * 0.9, h * 0.04, WOOD)
    if state == "open":
        parts += drawer(w * 0.2, h * 0.8, w * 0.6, h * 0.1, WOOD, open_=True)
    return parts


def _pot(p, w, h, state):
    parts = shadow(w / 2, h - 3, w * 0.45, 6)
    body = tint("#B5562E", 0)
    if state == "tipped":
        parts.append(group([ellipse(0, 0, w * 0.36, h * 0.32, body), ellipse(w * 0.33, 0, w * 0.06, h * 0.26,
                                                                             "#3A1E10")], w * 0.45, h * 0.62))
        return parts
    parts.append(path(f"M{w*0.14} {h*0.3} Q{w*0.05} {h*0.95} {w*0.5} {h*0.95} Q{w*0.95} {h*0.95} {w*0.86} {h*0.3} Z",
                      body))
    parts.append(path(f"M{w*0.2} {h*0.55} Q{w*0.5} {h*0.65} {w*0.8} {h*0.55}", None, tint(body, 0.35), 3))
    if state == "open":
        parts.append(ellipse(w / 2, h * 0.3, w * 0.36, h * 0.08, "#3A1E10"))
    else:
        parts.append(ellipse(w / 2, h * 0.28, w * 0.4, h * 0.1, tint(body, -0.2)))
        parts.append(ellipse(w / 2, h * 0.16, w * 0.07, h * 0.06, tint(body, -0.3)))
    return parts


def _mat(p, w, h, state):
    red = "#B23A3A"
    if state == "rolled":
        return shadow(w / 2, h * 0.9, w * 0.45, h * 0.1) + [
            rect(w * 0.05, h * 0.25, w * 0.9, h * 0.55, red, r=h * 0.27),
            ellipse(w * 0.9, h * 0.52, h * 0.2, h * 0.27, tint(red, -0.3))]
    parts = [poly([(w * 0.1, 0), (w * 0.9, 0), (w, h), (0, h)], red)]
    parts.append(poly([(w * 0.18, h * 0.18), (w * 0.82, h * 0.18), (w * 0.88, h * 0.82), (w * 0.12, h * 0.82)],
                      None, "#F2C14E", 3))
    for k in range(1, 8):
        parts.append(line(w * k / 8, h, w * k / 8, h + 4, "#F2C14E", 2))
    return parts


def _floorboards(p, w, h, state):
    return floor(0, 0, w, h, "#9C7048") + ([rect(w * 0.3, h * 0.3, w * 0.4, h * 0.4, "#2A1C10")]
                                           if state == "open" else [])


def _exit_door(p, w, h, state):
    return door(w * 0.06, h * 0.03, w * 0.88, h * 0.97, DARK_WOOD, open_=(state == "open"))


def _heart_box(p, w, h, state):
    pink = "#E0607E"
    parts = shadow(w / 2, h - 3, w * 0.45, 5)
    heart = (f"M{w*0.5} {h*0.92} C{w*0.05} {h*0.6} {w*0.02} {h*0.18} {w*0.28} {h*0.12} "
             f"C{w*0.42} {h*0.09} {w*0.5} {h*0.22} {w*0.5} {h*0.3} C{w*0.5} {h*0.22} {w*0.58} {h*0.09} "
             f"{w*0.72} {h*0.12} C{w*0.98} {h*0.18} {w*0.95} {h*0.6} {w*0.5} {h*0.92} Z")
    parts.append(path(heart, pink))
    if state == "open":
        parts.append(ellipse(w / 2, h * 0.45, w * 0.22, h * 0.16, "#3A1420"))
    else:
        parts += padlock(w / 2, h * 0.42, min(w, h) * 0.25, colour=BRASS)
    return parts


def _coloured_box(p, w, h, state, colour="#5C7C8A", front=None):
    """A box with its lock on the front, each drawn as the lock up close is:
    `front` draws the face (three knobs, four or three digit drums, a hopper,
    a carrying handle) so that no two scenes show the same box."""
    parts = crate(w * 0.05, h * 0.2, w * 0.9, h * 0.75, colour, lid_open=(state == "open"))
    if state != "open" and front:
        parts += front(w, h)
    return parts


def _knobs_front(w, h):
    """The colour lock's three knobs, grey until turned."""
    return [part for k in range(3) for part in (ellipse(w * (0.3 + k * 0.2), h * 0.58, w * 0.08, w * 0.08, METAL),
                                                ellipse(w * (0.3 + k * 0.2), h * 0.58, w * 0.05, w * 0.05,
                                                        tint(METAL, -0.2), LINE, 1.5))]


def _drums_front(n, emblem=None):
    def front(w, h):
        parts = [rect(w * 0.2, h * 0.45, w * 0.6, h * 0.26, BRASS, LINE, 1.5, r=3)]
        for k in range(n):
            parts.append(rect(w * (0.24 + k * 0.52 / n), h * 0.49, w * 0.4 / n, h * 0.18, "#FBF7EC", LINE, 1, r=2))
        if emblem:
            parts += emblem(w, h)
        return parts
    return front


def _candle_emblem(w, h):
    return [rect(w * 0.47, h * 0.26, w * 0.06, h * 0.14, "#F4EEDC", LINE, 1.5), ellipse(w / 2, h * 0.23, 3, 5, "#FF9800")]


def _stamp_emblem(w, h):
    return [rect(w * 0.46, h * 0.24, w * 0.08, h * 0.08, DARK_WOOD, LINE, 1.5),
            rect(w * 0.42, h * 0.32, w * 0.16, h * 0.06, "#B71C1C", LINE, 1.5)]


def _hopper_front(w, h):
    """The powder box: a funnel-mouthed hopper over a round plate with a keyhole."""
    return [poly([(w * 0.38, h * 0.3), (w * 0.62, h * 0.3), (w * 0.54, h * 0.45), (w * 0.46, h * 0.45)], METAL),
            ellipse(w / 2, h * 0.62, w * 0.1, w * 0.1, tint(METAL, 0.2)), rect(w * 0.49, h * 0.58, w * 0.02, h * 0.1,
                                                                             LINE, None)]


def _handle_front(w, h):
    """The cutter's metal toolbox: a carrying handle over two catches."""
    return [path(f"M{w * 0.35} {h * 0.2} v{-h * 0.12} h{w * 0.3} v{h * 0.12}", None, LINE, 4),
            rect(w * 0.25, h * 0.5, w * 0.1, h * 0.12, METAL, LINE, 1.5), rect(w * 0.65, h * 0.5, w * 0.1, h * 0.12,
                                                                                 METAL, LINE, 1.5)]


def _chair(p, w, h, state):
    c = "#8A5A3C"
    parts = shadow(w / 2, h - 3, w * 0.45, 5)
    parts += wood(w * 0.2, h * 0.02, w * 0.6, h * 0.42, c, vertical=True, r=4)
    parts += [rect(w * 0.18, h * 0.48, w * 0.08, h * 0.5, tint(c, -0.2)), rect(w * 0.74, h * 0.48, w * 0.08,
                                                                               h * 0.5, tint(c, -0.2))]
    parts += wood(w * 0.1, h * 0.44, w * 0.8, h * 0.1, c)
    if state == "open":
        parts += paper(w * 0.3, h * 0.62, w * 0.4, h * 0.16, 2)
    else:  # the cushion still lies on the seat
        parts.append(rect(w * 0.14, h * 0.33, w * 0.72, h * 0.12, "#8E3B46", r=6))
    return parts


def _cushion_prop(p, w, h, state):
    # Lifted off the seat and stood on its edge, as the close-up's control shows it.
    c = "#8E3B46"
    return shadow(w / 2, h - 3, w * 0.3, 4) + [
        path(f"M{w*0.22} {h*0.2} Q{w*0.22} {h*0.06} {w*0.3} {h*0.06} L{w*0.7} {h*0.06} "
             f"Q{w*0.78} {h*0.06} {w*0.78} {h*0.2} L{w*0.78} {h*0.8} Q{w*0.78} {h*0.94} {w*0.7} {h*0.94} "
             f"L{w*0.3} {h*0.94} Q{w*0.22} {h*0.94} {w*0.22} {h*0.8} Z", c),
        path(f"M{w*0.3} {h*0.5} Q{w*0.5} {h*0.62} {w*0.7} {h*0.5}", None, tint(c, -0.3), 2),
        ellipse(w / 2, h * 0.54, 4, 4, tint(c, -0.3), None)]


def _cupboard(p, w, h, state):
    parts = shadow(w / 2, h - 2, w * 0.5, 5) + wood(0, h * 0.04, w, h * 0.94, WOOD, vertical=True)
    if state == "open":
        parts.append(rect(w * 0.06, h * 0.1, w * 0.88, h * 0.82, "#2A1C10"))
        parts.append(poly([(w * 0.06, h * 0.1), (w * 0.0, h * 0.06), (w * 0.0, h * 0.96), (w * 0.06, h * 0.92)],
                          tint(WOOD, 0.1)))
    else:
        parts.append(rect(w * 0.06, h * 0.1, w * 0.42, h * 0.82, tint(WOOD, 0.1), LINE, 1.5))
        parts.append(rect(w * 0.52, h * 0.1, w * 0.42, h * 0.82, tint(WOOD, 0.1), LINE, 1.5))
        parts += [ellipse(w * 0.44, h * 0.5, 3, 3, BRASS), ellipse(w * 0.56, h * 0.5, 3, 3, BRASS)]
    return parts


def _panel(p, w, h, state):
    parts = [rect(0, 0, w, h, METAL, r=4), rect(w * 0.08, h * 0.1, w * 0.84, h * 0.8, tint(METAL, -0.1), LINE, 1)]
    if state == "open":
        parts.append(rect(w * 0.1, h * 0.12, w * 0.8, h * 0.76, "#26221E"))
    else:
        for cx, cy in ((0.1, 0.12), (0.9, 0.12), (0.1, 0.88), (0.9, 0.88)):
            parts += [ellipse(w * cx, h * cy, 5, 5, tint(METAL, 0.3)), line(w * cx - 3, h * cy, w * cx + 3, h * cy)]
        for k in range(3):
            parts.append(line(w * 0.25, h * (0.35 + k * 0.15), w * 0.75, h * (0.35 + k * 0.15), tint(METAL, -0.35), 3))
    return parts


def _parcel(p, w, h, state):
    kraft = "#C9A26B"
    parts = shadow(w / 2, h - 2, w * 0.5, 5)
    parts.append(poly([(0, h * 0.3), (w * 0.2, h * 0.05), (w, h * 0.05), (w, h * 0.75), (w * 0.8, h),
                       (0, h)], tint(kraft, -0.15)))
    parts.append(rect(0, h * 0.3, w * 0.8, h * 0.7, kraft))
    if state == "open":
        parts.append(poly([(0, h * 0.3), (w * 0.8, h * 0.3), (w * 0.9, h * 0.0), (w * 0.1, h * 0.0)], "#3A2A18"))
    else:
        parts += [rect(w * 0.34, h * 0.3, w * 0.12, h * 0.7, "#D9C9A0", None),
                  poly([(w * 0.34, h * 0.3), (w * 0.46, h * 0.3), (w * 0.66, h * 0.05), (w * 0.54, h * 0.05)],
                       "#D9C9A0", None)]
    return parts


def _high_shelf(p, w, h, state):
    parts = shelf(0, h * 0.7, w, h * 0.1, WOOD)
    parts += [rect(w * 0.1, h * 0.8, w * 0.05, h * 0.18, DARK_WOOD), rect(w * 0.85, h * 0.8, w * 0.05, h * 0.18,
                                                                        DARK_WOOD)]
    if state != "open":
        parts.append(path(f"M{w*0.45} {h*0.7} Q{w*0.4} {h*0.3} {w*0.6} {h*0.2} Q{w*0.72} {h*0.35} {w*0.62} {h*0.7} Z",
                          "#F4D03F"))
    parts += plant(w * 0.2, h * 0.7, h * 0.6)
    return parts


def _tiles(p, w, h, state):
    parts = [rect(0, 0, w, h, DARK_WOOD, r=4)]
    s = min(w, h) * 0.27
    ox, oy = (w - s * 3) / 2, (h - s * 3) / 2
    colours = ["#E57373", "#FFB74D", "#FFF176", "#81C784", "#64B5F6", "#BA68C8", "#4DB6AC", "#F06292"]
    for k in range(9):
        if k == 8 and state != "open":
            continue
        x, y = ox + (k % 3) * s, oy + (k // 3) * s
        parts.append(rect(x + 2, y + 2, s - 4, s - 4, colours[k % 8] if k < 8 else "#FFE082", r=3))
    if state == "covered":  # a cloth thrown over the board, its folds hanging
        cloth = "#7E8C6A"
        parts += [path(f"M{w*0.02} {h*0.98} Q{w*0.0} {h*0.1} {w*0.2} {h*0.04} L{w*0.85} {h*0.02} "
                       f"Q{w*1.0} {h*0.1} {w*0.98} {h*0.98} Z", cloth),
                  path(f"M{w*0.3} {h*0.1} Q{w*0.36} {h*0.5} {w*0.26} {h*0.96} M{w*0.62} {h*0.06} "
                       f"Q{w*0.7} {h*0.5} {w*0.6} {h*0.96}", None, tint(cloth, -0.3), 2)]
    return parts


def _broom_cupboard(p, w, h, state):
    parts = _cupboard(p, w, h, "open" if state == "open" else "shut")
    if state == "open":
        parts += [line(w * 0.5, h * 0.15, w * 0.5, h * 0.7, "#C8A060", 4),
                  poly([(w * 0.35, h * 0.7), (w * 0.65, h * 0.7), (w * 0.75, h * 0.9), (w * 0.25, h * 0.9)],
                       "#E0C070")]
    return parts


def _sink(p, w, h, state):
    parts = shadow(w / 2, h - 2, w * 0.5, 5)
    parts += [rect(w * 0.1, h * 0.45, w * 0.8, h * 0.55, "#E8E8E0"), rect(0, h * 0.35, w, h * 0.15, "#F4F4EE", r=4),
              ellipse(w / 2, h * 0.42, w * 0.3, h * 0.06, "#9AA8B0"),
              path(f"M{w*0.5} {h*0.36} v{-h*0.2} h{w*0.12} v{h*0.06}", None, METAL, 5),
              path(f"M{w*0.5} {h*0.36} v{-h*0.2} h{w*0.12} v{h*0.06}", None, LINE, 1)]
    parts += [rect(w * 0.15, h * 0.55, w * 0.32, h * 0.38, tint("#E8E8E0", -0.05), LINE, 1.5),
              rect(w * 0.53, h * 0.55, w * 0.32, h * 0.38, tint("#E8E8E0", -0.05), LINE, 1.5)]
    return parts


def _candle_table(p, w, h, state):
    parts = shadow(w / 2, h - 2, w * 0.5, 5)
    parts += wood(0, h * 0.45, w, h * 0.12, WOOD)
    parts += [rect(w * 0.08, h * 0.57, w * 0.07, h * 0.42, DARK_WOOD), rect(w * 0.85, h * 0.57, w * 0.07, h * 0.42,
                                                                          DARK_WOOD)]
    parts.append(path(f"M{w*0.25} {h*0.3} Q{w*0.25} {h*0.45} {w*0.4} {h*0.45} Q{w*0.55} {h*0.45} {w*0.55} {h*0.3} Z",
                      "#D9D2C0"))
    parts += [rect(w * 0.68, h * 0.15, w * 0.08, h * 0.3, "#FFF3D6"), ellipse(w * 0.72, h * 0.1, 3, 6, "#FFB300")]
    if state == "lit":
        parts += light(p, w * 0.72, h * 0.1, w * 0.25)
    return parts


def _trunk(p, w, h, state):
    parts = crate(w * 0.04, h * 0.25, w * 0.92, h * 0.7, "#6E4A2E", lid_open=(state == "open"))
    if state != "open":
        parts.append(path(f"M{w*0.04} {h*0.35} Q{w*0.5} {h*0.05} {w*0.96} {h*0.35}", tint("#6E4A2E", 0.1)))
        parts.append(rect(w * 0.44, h * 0.45, w * 0.12, h * 0.16, METAL))
    return parts


def _powder_box(p, w, h, state):
    return _coloured_box(p, w, h, state, "#9C7B5C", _hopper_front)


def _covered_light(p, w, h, state):
    parts = [line(w / 2, 0, w / 2, h * 0.2, LINE, 2)]
    if state == "open":
        parts += light(p, w / 2, h * 0.5, w * 0.5)
        parts.append(ellipse(w / 2, h * 0.5, w * 0.15, h * 0.2, "#FFF59D"))
    else:
        parts.append(path(f"M{w*0.2} {h*0.8} Q{w*0.2} {h*0.2} {w*0.5} {h*0.2} Q{w*0.8} {h*0.2} {w*0.8} {h*0.8} Z",
                          "#7E8C6A"))
        parts.append(line(w * 0.2, h * 0.8, w * 0.8, h * 0.8, LINE, 3))
    return parts


def _log(p, w, h, state):
    bark = "#7A5230"
    parts = shadow(w / 2, h - 3, w * 0.5, 6)
    if state == "open":
        for dx in (-0.12, 0.12):
            parts += [rect(w * (0.14 + dx), h * 0.3, w * 0.36, h * 0.6, bark, r=6),
                      ellipse(w * (0.32 + dx * 2), h * 0.3, w * 0.18, h * 0.1, "#D9B27C")]
        return parts
    parts += [rect(w * 0.1, h * 0.3, w * 0.8, h * 0.6, bark, r=8), ellipse(w * 0.5, h * 0.3, w * 0.4, h * 0.12,
                                                                          "#D9B27C"),
              ellipse(w * 0.5, h * 0.3, w * 0.2, h * 0.06, None, tint("#D9B27C", -0.3), 1.5)]
    return parts


def _sack(p, w, h, state):
    jute = "#B08D57"
    parts = shadow(w / 2, h - 3, w * 0.45, 6)
    parts.append(path(f"M{w*0.2} {h*0.25} Q{w*0.05} {h*0.95} {w*0.5} {h*0.95} Q{w*0.95} {h*0.95} {w*0.8} {h*0.25} Z",
                      jute))
    parts.append(path(f"M{w*0.2} {h*0.25} L{w*0.3} {h*0.05} L{w*0.5} {h*0.18} L{w*0.7} {h*0.05} L{w*0.8} {h*0.25}",
                      tint(jute, -0.1)))
    if state == "open":
        parts += [line(w * 0.35, h * 0.5, w * 0.65, h * 0.7, LINE, 2)]
        parts += [ellipse(w * (0.3 + k * 0.1), h * 0.9 + (k % 2) * 3, 4, 3, "#4A2C18") for k in range(5)]
    return parts


def _dial_lock(p, w, h, state):
    parts = [rect(0, h * 0.1, w, h * 0.85, "#50606A", r=6)]
    for k in range(4):
        parts += dial(w * (0.17 + k * 0.22), h * 0.55, min(w * 0.09, h * 0.3), mark=k * 3)
    if state == "open":
        parts.append(rect(w * 0.1, h * 0.0, w * 0.8, h * 0.12, "#26221E"))
    return parts


def _earth(p, w, h, state):
    soil = "#6B4A2E"
    parts = [path(f"M0 {h} Q{w*0.1} {h*0.35} {w*0.5} {h*0.3} Q{w*0.9} {h*0.35} {w} {h} Z", soil)]
    for k in range(6):
        parts.append(ellipse(w * (0.15 + k * 0.14), h * (0.6 + (k % 3) * 0.1), 4, 2, tint(soil, -0.3), None))
    if state == "open":
        parts.append(ellipse(w / 2, h * 0.62, w * 0.25, h * 0.14, "#2A1A0E"))
    return parts


def _cabinet(p, w, h, state, colour="#6F8A96"):
    parts = shadow(w / 2, h - 2, w * 0.5, 5) + [rect(0, h * 0.05, w, h * 0.93, colour, r=3)]
    parts += drawer(w * 0.1, h * 0.15, w * 0.8, h * 0.3, tint(colour, 0.15), open_=(state == "open"))
    if state != "open":
        parts += drawer(w * 0.1, h * 0.55, w * 0.8, h * 0.3, tint(colour, 0.15))
    return parts


def _nook(p, w, h, state):
    parts = [rect(0, 0, w, h, "#8A8A84"), path(f"M{w*0.15} {h} V{h*0.4} Q{w*0.5} {h*0.05} {w*0.85} {h*0.4} V{h} Z",
                                               "#24201C")]
    for k in range(3):
        parts.append(line(0, h * (0.25 + k * 0.25), w * 0.12, h * (0.25 + k * 0.25), tint("#8A8A84", -0.3), 1))
    if state == "shut":  # the spider sits in its web across the dark opening
        parts += spider(w * 0.5, h * 0.55, min(w, h) / 130)
    elif state == "leaving":  # it runs off up the wall, its web torn
        parts.append(path(f"M{w*0.2} {h*0.45} L{w*0.35} {h*0.6} M{w*0.8} {h*0.45} L{w*0.62} {h*0.62}", None,
                          "#FFFFFF", 1, opacity=0.5))
        parts.append(line(w * 0.9, 0, w * 0.9, h * 0.12, "#FFFFFF", 1, opacity=0.7))
        parts += spider(w * 0.9, h * 0.16, min(w, h) / 260, web=False)
    return parts


def _flaps(p, w, h, state):
    parts = [rect(0, 0, w, h, "#5C6E78", r=4)]
    for k in range(3):
        x = w * (0.06 + k * 0.32)
        if state == "open":
            parts.append(rect(x, h * 0.2, w * 0.26, h * 0.6, "#26221E", LINE, 1.5, r=3))
            parts.append(rect(x, h * 0.05, w * 0.26, h * 0.15, tint("#5C6E78", 0.25), LINE, 1.5, r=3))
        else:
            parts.append(rect(x, h * 0.2, w * 0.26, h * 0.6, tint("#5C6E78", 0.25), LINE, 1.5, r=3))
            parts.append(ellipse(x + w * 0.13, h * 0.3, 3, 3, BRASS))
    return parts


def _torch_bracket(p, w, h, state):
    parts = [rect(w * 0.4, h * 0.2, w * 0.2, h * 0.6, METAL, r=3),
             path(f"M{w*0.3} {h*0.45} H{w*0.7} V{h*0.6} H{w*0.3} Z", tint(METAL, -0.2))]
    if state == "open":
        parts += [rect(w * 0.44, h * 0.05, w * 0.12, h * 0.55, "#6B4A2E"), ellipse(w / 2, h * 0.05, 5, 9, "#FF9800")]
        parts += light(p, w / 2, h * 0.1, w * 0.4)
    return parts


def _stamp_box(p, w, h, state):
    return _coloured_box(p, w, h, state, "#8E5E9E", _drums_front(3, _stamp_emblem))


def _candle_box(p, w, h, state):
    return _coloured_box(p, w, h, state, "#C98A3C", _drums_front(4, _candle_emblem))


def _knife_box(p, w, h, state):
    parts = crate(w * 0.05, h * 0.3, w * 0.9, h * 0.65, "#A08670", lid_open=(state == "open"))
    if state == "shut":  # "bare": the box whose locks a close-up draws apart
        parts += padlock(w / 2, h * 0.5, h * 0.22)
    return parts


def _stump(p, w, h, state):
    """A tree stump standing on its roots: hub 6's, where hub 4 has a log lying."""
    bark, wood_ = "#5E3B22", "#E0BA84"
    parts = shadow(w / 2, h - 3, w * 0.45, 6)
    roots = f"M{w * 0.12} {h * 0.95} Q{w * 0.22} {h * 0.7} {w * 0.25} {h * 0.3} H{w * 0.75} Q{w * 0.78} {h * 0.7} {w * 0.88} {h * 0.95} Z"
    parts.append(path(roots, bark))
    if state == "open":  # split down the middle
        parts.append(poly([(w * 0.47, h * 0.3), (w * 0.53, h * 0.3), (w * 0.5, h * 0.8)], "#2A1C10"))
    parts += [ellipse(w / 2, h * 0.3, w * 0.25, h * 0.1, wood_)] + [
        ellipse(w / 2, h * 0.3, w * 0.25 * f, h * 0.1 * f, None, tint(wood_, -0.3), 1.2) for f in (0.66, 0.33)]
    return parts


def _fuse_panel(p, w, h, state):
    """Hub 6's fuse box: a green-grey box on the wall with a warning sign and a cable."""
    body = "#7C8F6E"
    parts = [line(w * 0.5, h, w * 0.5, h * 0.85, LINE, 4), rect(w * 0.08, 0, w * 0.84, h * 0.85, body, r=6)]
    if state == "open":
        parts.append(rect(w * 0.14, h * 0.08, w * 0.72, h * 0.69, "#26221E", r=3))
        parts += [rect(w * (0.2 + k * 0.2), h * 0.25, w * 0.1, h * 0.3, "#C9A33C", LINE, 1) for k in range(3)]
    else:
        parts += [poly([(w * 0.5, h * 0.18), (w * 0.64, h * 0.46), (w * 0.36, h * 0.46)], "#FDD835"),
                  path(f"M{w * 0.51} {h * 0.24} l{-w * 0.04} {h * 0.1} h{w * 0.05} l{-w * 0.04} {h * 0.1}", None,
                       LINE, 2),
                  rect(w * 0.8, h * 0.35, w * 0.05, h * 0.16, METAL, LINE, 1)]
    return parts


def _wall_cabinet(p, w, h, state):
    """Hub 6's white wall cupboard with a round mirror on its door."""
    white = "#ECEBE4"
    parts = shadow(w / 2, h - 2, w * 0.4, 4) + [rect(w * 0.12, 0, w * 0.76, h * 0.95, white, r=4)]
    if state == "open":
        parts += [rect(w * 0.16, h * 0.05, w * 0.68, h * 0.85, "#5A5048"),
                  rect(w * 0.16, h * 0.45, w * 0.68, h * 0.04, white, None)]
    else:
        parts += [ellipse(w / 2, h * 0.42, w * 0.2, h * 0.26, GLASS), ellipse(w * 0.45, h * 0.34, w * 0.06, h * 0.08,
                                                                             "#FFFFFF", None, opacity=0.6),
                  ellipse(w * 0.8, h * 0.55, 3, 3, BRASS)]
    return parts


def _gravel(p, w, h, state):
    """A heap of grey gravel: hub 5's second digging place, beside its mound of earth."""
    stone = "#9A958C"
    parts = [path(f"M0 {h} Q{w * 0.2} {h * 0.4} {w * 0.5} {h * 0.35} Q{w * 0.8} {h * 0.4} {w} {h} Z", stone)]
    for k in range(9):
        parts.append(ellipse(w * (0.12 + k * 0.095), h * (0.62 + (k % 3) * 0.11), 5, 3, tint(stone, 0.3 if k % 2 else -0.3),
                             None))
    if state == "open":
        parts.append(ellipse(w / 2, h * 0.65, w * 0.22, h * 0.14, "#2A2620"))
    return parts


PROPS = {
    "bookshelf": _bookshelf, "pot": _pot, "mat": _mat, "floorboards": _floorboards, "exit_door": _exit_door,
    "heart_box": _heart_box, "colour_box": lambda p, w, h, state: _coloured_box(p, w, h, state, "#5C7C8A", _knobs_front), "chair": _chair, "cushion": _cushion_prop,
    "cupboard": _cupboard,
    "screwed_panel": _panel, "parcel": _parcel, "high_shelf": _high_shelf, "tiles": _tiles,
    "broom_cupboard": _broom_cupboard, "sink": _sink, "candle_table": _candle_table, "trunk": _trunk,
    "powder_box": _powder_box, "covered_light": _covered_light, "log": _log, "sack": _sack,
    "dial_lock": _dial_lock, "earth": _earth, "cabinet": _cabinet, "nook": _nook, "flaps": _flaps,
    "torch_bracket": _torch_bracket, "stump": _stump, "fuse_panel": _fuse_panel, "wall_cabinet": _wall_cabinet,
    "gravel": _gravel, "stamp_box": _stamp_box, "candle_box": _candle_box,
    "knife_box": _knife_box, "cutter_box": lambda p, w, h, state: _coloured_box(p, w, h, state, "#B23A2E", _handle_front),
}


def prop_art(kind, w, h, state="shut"):
    pic = Picture(w, h)
    pic.add(PROPS[kind](pic, w, h, state))
    suffix = "" if state == "shut" else "_" + state
    return save(pic, f"level1/props/{kind}{suffix}_{int(w)}x{int(h)}")


def prop(kind, w, h, state="shut", x=0, y=0):
    """The look of a prop drawn over a w x h box at (x, y)."""
    return art_box(w, h, prop_art(kind, w, h, state), x, y)


# -- The six rooms: the wall, the floor and the light of each.

ROOMS = {
    1: dict(wall="#E8DCC4", floor="#B98A5A", pattern="stripes", window=True),
    2: dict(wall="#CFE0D8", floor="#9C7048", pattern="stripes", window=False),
    3: dict(wall="#F0F0E8", floor="#B0B8BC", pattern="bricks", window=True),
    4: dict(wall="#D8C8A8", floor="#8A6A48", pattern="bricks", window=False),
    5: dict(wall="#C8B8A0", floor="#7A5A3A", pattern="bricks", window=False),
    6: dict(wall="#D8D0E4", floor="#A07850", pattern="stripes", window=True),
}


def room_art(n):
    r = ROOMS[n]
    pic = Picture(800, 480)
    pic.add(wall(800, 480, r["wall"], 360, r["floor"], r["pattern"]))
    if r["window"]:
        pic.add(rect(650, 60, 110, 130, "#9FD0E8", LINE, 4), line(705, 60, 705, 190, LINE, 3),
                line(650, 125, 760, 125, LINE, 3), light(pic, 705, 125, 150, "#FFFFFF", 0.35))
    pic.add(light(pic, 420, 0, 320, "#FFF8E0", 0.45))
    pic.add(rect(0, 0, 800, 480, None, tint(r["wall"], -0.6), 6))
    return save(pic, f"level1/rooms/room{n}")


def page_art(kind):
    """The level's start page and its end page: a dark hall with a door at each
    side, both shut and locked on the start page, the left one open on daylight
    on the end page; the middle stays free for the title and the buttons."""
    pic = Picture(800, 480)
    pic.add(wall(800, 480, "#3E3A4A", 400, "#2E2620", "stripes"))
    for x in (60, 600):
        pic.add(light(pic, x + 70, 200, 170, "#FFE9A8", 0.35))
        if kind == "end" and x == 60:
            pic.add(door(x, 130, 140, 270, DARK_WOOD, open_=True))
            pic.add(rect(x + 6, 136, 128, 264, "#FFF1B8", None, opacity=0.9))
            pic.add(poly([(x + 6, 400), (x + 134, 400), (x + 200, 480), (x - 40, 480)], "#FFF1B8", None,
                         opacity=0.5))
        else:
            pic.add(door(x, 130, 140, 270, DARK_WOOD))
            pic.add(padlock(x + 70, 260, 40))
    return save(pic, f"level1/pages/{kind}")


# -- Items: each drawn in a 100 x 100 square, then fitted into the bar's tile and
# the take's picture.

def _key(c=BRASS):
    return [ellipse(28, 50, 16, 16, c), ellipse(28, 50, 6, 6, PAPER), rect(42, 46, 44, 8, c),
            rect(72, 54, 6, 12, c), rect(82, 54, 6, 10, c)]


def _key_piece(c):
    return [poly([(20, 30), (60, 22), (80, 50), (55, 78), (25, 70)], c), line(40, 40, 60, 60, tint(c, -0.3), 3)]


def _stick(c, w=8):
    return [rect(15, 50 - w / 2, 70, w, c, r=w / 2)]


def _tool(head, c=METAL, handle="#8A5A3C"):
    return [rect(45, 40, 10, 50, handle, r=4)] + head


def _bottle(c, cap=METAL):
    return [rect(32, 34, 36, 56, c, r=8), rect(42, 16, 16, 20, cap, r=3),
            rect(38, 50, 24, 20, PAPER, LINE, 1)]


def _bowl(c):
    return [path("M15 45 Q15 85 50 85 Q85 85 85 45 Z", c), ellipse(50, 45, 35, 8, tint(c, -0.25))]


def _box_item(c):
    return [rect(20, 35, 60, 45, c, r=3), rect(20, 28, 60, 12, tint(c, 0.2), r=3)]


def _flame():
    return [path("M50 20 Q68 45 60 60 Q55 70 50 70 Q45 70 40 60 Q32 45 50 20 Z", "#FF9800"),
            path("M50 40 Q58 55 54 62 Q50 66 46 62 Q42 55 50 40 Z", "#FFEB3B", None)]


def _lighter(lit=False):
    parts = [rect(35, 45, 30, 45, "#D32F2F", r=4), rect(38, 35, 24, 12, METAL)]
    if lit:
        parts += [group(_flame(), 0, -22)]
    return parts


def _candle():
    return [rect(38, 35, 24, 55, "#FFF3D6", r=3), line(50, 35, 50, 25, LINE, 2)]


def _torch(lit=False):
    parts = [poly([(42, 45), (58, 45), (54, 92), (46, 92)], "#8A5A3C"), rect(38, 36, 24, 12, "#5A4A3A", r=3)]
    if lit:
        parts.append(group(_flame(), 0, -18))
    return parts


def _axe(sharp):
    parts = [rect(46, 20, 8, 72, "#8A5A3C", r=3), path("M54 22 Q82 22 84 44 Q70 44 54 44 Z", METAL)]
    if sharp:
        parts.append(path("M82 24 Q86 34 84 44", None, "#FFFFFF", 3))
    return parts


def _letter(c=PAPER):
    return [rect(18, 28, 64, 44, c), path("M18 28 L50 55 L82 28", None)]


ITEMS = {
    1: _lighter(), 2: [ellipse(50, 55, 22, 22, "#7E57C2"), path("M50 33 V18", None, BRASS, 4)],
    3: [ellipse(50, 30, 14, 18, METAL), rect(46, 45, 8, 45, METAL, r=3)],
    4: _key_piece("#B0BEC5"), 5: _candle(), 6: _key(),
    7: [rect(35, 25, 30, 60, "#388E3C", r=4), rect(43, 18, 14, 8, METAL)],
    8: [path("M25 35 L75 35 L68 88 L32 88 Z", "#607D8B"), path("M25 35 Q50 5 75 35", None, LINE, 3)],
    9: [ellipse(35 + (k % 3) * 15, 45 + (k // 3) * 15, 7, 5, "#4A2C18") for k in range(6)],
    10: _stick("#8A5A3C"), 11: [path("M20 40 Q50 95 85 35 Q55 70 20 40 Z", "#FDD835")],
    12: [path("M30 20 L38 70 L30 88", None, METAL, 6), path("M60 20 L68 70 L60 88", None, METAL, 6)],
    13: [ellipse(50, 50, 30, 30, "#BDBDBD"), ellipse(50, 50, 14, 14, PAPER)],
    14: [ellipse(50, 32, 10, 13, METAL), rect(47, 43, 6, 35, METAL, r=3)],
    15: [path("M30 85 L50 45 L70 85", None, "#D32F2F", 8), path("M50 45 L40 15 M50 45 L60 15", None, METAL, 6)],
    16: [rect(30, 40, 40, 20, GLASS, r=8), rect(22, 42, 10, 16, METAL), rect(68, 42, 10, 16, METAL)],
    17: _box_item("#455A64"), 18: [rect(30, 40, 40, 14, METAL, r=7), rect(45, 50, 10, 35, METAL)],
    19: _bottle("#1E88E5"), 20: _key_piece("#90A4AE"),
    21: [poly([(20, 25), (80, 25), (56, 60), (44, 60)], "#FFB74D"), rect(44, 60, 12, 28, "#FFB74D")],
    22: _bowl("#D9D2C0"), 23: _tool([poly([(35, 10), (65, 10), (60, 42), (40, 42)], METAL)]),
    24: [path("M25 70 Q25 25 50 25 Q75 25 75 70", None, LINE, 9)],
    25: [rect(45, 30, 10, 60, "#8A5A3C", r=4), path("M40 30 Q50 5 60 30 Z", METAL)],
    26: [poly([(15, 60), (80, 30), (85, 45), (20, 70)], METAL)],
    27: [line(50, 10, 50, 65, "#C8A060", 6), poly([(32, 65), (68, 65), (78, 92), (22, 92)], "#E0C070")],
    28: [poly([(50, 25), (72, 38), (72, 62), (50, 75), (28, 62), (28, 38)], METAL), ellipse(50, 50, 10, 10, PAPER)],
    29: [ellipse(50, 55, 30, 25, "#6D4C41"), line(50, 32, 50, 78, "#3E2723", 3)],
    30: padlock(50, 48, 40), 31: [ellipse(50, 55, 38, 14, "#ECEFF1"), ellipse(50, 53, 24, 8, None, LINE, 1)],
    32: _box_item("#F5F5F5"), 33: _bottle("#8D6E63") + [path("M62 30 L85 18", None, METAL, 4)],
    34: [rect(20, 45, 60, 14, "#8A5A3C", r=5)] + [line(25 + k * 7, 59, 25 + k * 7, 80, "#424242", 2)
                                                for k in range(8)],
    35: [rect(25, 38, 50, 28, "#F8BBD0", r=12)], 36: [path("M25 35 L75 35 L68 88 L32 88 Z", "#607D8B"),
                                                     ellipse(50, 35, 25, 8, "#FFFFFF")],
    38: _lighter(True), 39: _bowl("#E53935"), 40: [rect(15, 35, 70, 35, "#7A5230", r=10),
                                                    ellipse(82, 52, 8, 17, "#D9B27C")],
    41: [poly([(25, 30), (70, 25), (78, 70), (30, 75)], "#D9B27C")], 42: _axe(True), 43: _torch(),
    44: _letter(), 45: _axe(False), 46: [rect(25, 40, 50, 30, "#FFEB3B", r=6), rect(25, 60, 50, 10, "#4CAF50")],
    47: [rect(20, 46, 30, 10, "#8A5A3C", r=3), poly([(50, 44), (88, 48), (50, 58)], METAL)],
    48: _torch(True), 49: _box_item("#81D4FA"), 50: [rect(35, 20, 30, 40, "#8E5E9E", r=6),
                                                      rect(25, 60, 50, 20, "#5D3F6A", r=3)],
    51: [rect(25, 40, 50, 30, "#FFEB3B", r=6), rect(25, 60, 50, 10, "#4CAF50")] +
        [ellipse(35 + k * 12, 34, 4, 6, "#4FC3F7", None) for k in range(3)],
    52: paper(25, 20, 50, 60, 4),
}


def item_art(n, w, h, kind):
    """Item n fitted, whole and centred, into a w x h box."""
    s = min(w, h) / 100
    pic = Picture(w, h)
    pic.add(group(ITEMS[n], (w - 100 * s) / 2, (h - 100 * s) / 2, s))
    return save(pic, f"level1/items/{kind}{n}")


def item_look(name, w=110, h=48):
    """An item lying in a scene or a close-up, by the name its caption gives, over the
    kit's item box; a name no drawing has keeps the labelled box."""
    from art_kit import item
    from make_inventory_art import LEVEL1_NAMES
    numbers = {full: n for n, (short, full) in LEVEL1_NAMES.items()}
    numbers.update({short: n for n, (short, full) in LEVEL1_NAMES.items()})
    numbers["Key piece"] = 4
    n = numbers.get(name)
    if n not in ITEMS:
        return item(name)
    return art_box(w, h, item_art(n, w, h, f"lying{w}x{h}_"))


def _drawer_prop(p, w, h, state):
    parts = [rect(0, 0, w, h * 0.6, WOOD)]
    parts += drawer(w * 0.1, h * 0.1, w * 0.8, h * 0.4, tint(WOOD, 0.1), open_=(state == "open"))
    return parts


def _padlock_prop(p, w, h, state):
    s = min(w * 0.6, h * 0.75)
    return padlock(w / 2, h * 0.45, s * 0.8, open_=(state == "open"))


def _letter_prop(p, w, h, state):
    if state == "open":
        return paper(w * 0.2, h * 0.05, w * 0.6, h * 0.9, 5)
    return [rect(w * 0.1, h * 0.15, w * 0.8, h * 0.7, PAPER), path(f"M{w*0.1} {h*0.15} L{w*0.5} {h*0.55} L{w*0.9} {h*0.15}"),
            ellipse(w / 2, h * 0.55, h * 0.1, h * 0.1, "#B71C1C")]


def _cover_board(p, w, h, state):
    return wood(1, 1, w - 2, h - 2, WOOD, planks=2, r=3) + [ellipse(w * 0.2, h * 0.2, 2.5, 2.5, METAL),
                                                          ellipse(w * 0.8, h * 0.8, 2.5, 2.5, METAL)]


PROPS.update({"drawer": _drawer_prop, "padlock": _padlock_prop, "letter": _letter_prop,
              "cover_board": _cover_board})

# What a close-up's labelled box shows, by the words of its label: the first
# rule whose word the label holds gives the prop; the state is "open" when the
# label holds one of the rule's open words.
_RULES = [
    ("pot", "pot", {"tipped": "tipped", "lid off": "open"}),
    ("mat,", "mat", {"rolled": "rolled"}),
    ("bare floor", "floorboards", {}),
    ("cushion tipped up", "cushion", {}), ("cushion", "chair", {}), ("bare seat", "chair", {"": "open"}),
    ("cupboard", "cupboard", {"lit": "open", "dark": "open", "swept": "open", "glints": "open", "shelf": "open"}),
    ("panel", "screwed_panel", {"open": "open", "pried": "open"}),
    ("parcel", "parcel", {"open": "open"}),
    ("banana out", "high_shelf", {}),
    ("sink", "sink", {}), ("tap fitted", "sink", {}), ("water running", "sink", {}),
    ("bucket under", "sink", {}), ("drain cover", "sink", {}),
    ("trunk", "trunk", {"open": "open"}),
    ("stump", "stump", {"split": "open"}), ("log", "log", {"split": "open"}),
    ("sack", "sack", {}), ("beans spilled", "sack", {"": "open"}),
    ("gravel heap", "gravel", {}), ("hole in the gravel", "gravel", {"": "open"}),
    ("earth", "earth", {}), ("dug-up hole", "earth", {"": "open"}),
    ("nook", "nook", {"clear": "open", "running off": "leaving"}),
    ("flap", "flaps", {"(open)": "open", "open:": "open"}),
    ("torch in the bracket", "torch_bracket", {"": "open"}),
    ("lamp glowing", "covered_light", {"": "open"}),
    ("table", "candle_table", {"uncovered": "lit"}),
    ("drawer", "drawer", {"open": "open"}),
    ("dials", "dial_lock", {"open": "open"}),
    ("lock 1", "padlock", {"open": "open"}), ("lock 2", "padlock", {"open": "open"}),
    ("passage door", "exit_door", {}), ("door open", "exit_door", {"": "open"}), ("door shut", "exit_door", {}),
    ("mirror cabinet", "wall_cabinet", {"open": "open"}), ("cabinet", "cabinet", {"open": "open"}),
    ("knife box", "knife_box", {"open": "open"}),
    ("toolbox", "cutter_box", {"open": "open"}), ("box (", "colour_box", {"open": "open"}), ("box:", "powder_box", {"open": "open", "powder inside": "open"}),
    ("the box is open", "colour_box", {"": "open"}),
    ("letter", "letter", {}), ("note", "letter", {"": "open"}), ("it reads", "letter", {"": "open"}),
    ("shelf", "high_shelf", {"": "open"}), ("lid swung aside", "trunk", {"": "open"}),
    ("hollow", "log", {"": "open"}), ("board under a cloth", "tiles", {"": "covered"}), ("cover ", "cover_board", {}),
]
_VERBS = ("lift", "open", "tip", "pull", "press", "put", "rub", "scoop", "shoo", "slide", "split", "strike",
          "switch", "turn", "unscrew", "dig", "cut", "pry", "go ", "close")


def _is_control(name, label):
    """A control asks for a deed ("Lift the lid", "Cord: use the knife"); a place
    ("Sink: the tap is missing") only describes what shows."""
    words = label.lower()
    return words.startswith(_VERBS) or "use " in words or "(use" in words or (":" in words and name not in ("", "place"))


# Close-ups of one item, by the words of their label: the item's own drawing.
_ITEM_RULES = [
    ("key piece", 4), ("key is whole", 6), ("back cover", 17), ("batter", 17), ("powder", 32),
    ("soapy water", 36), ("water is grey", 36), ("bucket of suds", 36), ("wax on the seal", 44),
    ("unlit lighter", 1), ("torch, cap on", 43), ("torch shines", 48), ("axe without", 45),
    ("blade fitted", 42), ("charm", 2), ("soap box", 49), ("banana", 11), ("funnel", 21),
    ("candle", 5), ("wick", 5), ("bowl on the stand", 22),
]


def _picture_for(label, w, h):
    from level1_controls import detail_art
    words = label.lower().replace("\n", " ")
    detail = detail_art(label, w, h)
    if detail:
        return detail
    for word, n in _ITEM_RULES:
        if word in words:
            return item_art(n, w, h, f"closeup{int(w)}x{int(h)}_")
    for word, kind, states in _RULES:
        if word in words:
            state = next((s for key, s in states.items() if key in words), "shut")
            return prop_art(kind, w, h, state)
    return None


def dress(symbols):
    """Draws the labelled boxes of level 1's close-ups: an item by its name, a
    prop by the words of its label in the state they say, a control as the
    thing a player touches (level1_controls). A box no rule knows stays as it is."""
    from level1_controls import control_art, detail_art
    from make_inventory_art import LEVEL1_NAMES
    numbers = {full: n for n, (short, full) in LEVEL1_NAMES.items()}
    numbers.update({"Key piece": 4, "Knife": 47, "Lit lighter": 38, "Wet scrubber": 51, "Sharp axe": 42,
                    "Cutter": 15})
    for symbol_name, symbol in symbols.items():
        for c in symbol.get("children", []):
            look = c.get("look")
            if not look or not look.get("label") or look.get("art") or look.get("fill") is None:
                continue
            w, h, label = look.get("width", 0), look.get("height", 0), look["label"]
            if w < 20 or h < 20:
                continue
            if label in numbers and numbers[label] in ITEMS:
                art = item_art(numbers[label], w, h, f"lying{int(w)}x{int(h)}_")
            elif _is_control(c.get("name", ""), label) and w >= 40 and not detail_art(label, w, h):
                art = control_art(symbol_name, label, w, h)
            else:
                art = _picture_for(label, w, h)
            if not art:
                continue
            look.update({"art": art, "fill": None, "outline": None})
            for k in ("outlineWidth", "label", "labelSize", "labelColour"):
                look.pop(k, None)
    return symbols


def book_art(name, colour, w, h):
    """A book of the shelf puzzle, standing, its colour its name; None draws the empty place."""
    pic = Picture(w, h)
    if colour is None:
        pic.add(rect(2, 2, w - 4, h - 4, None, tint(WOOD, -0.3), 1.5, r=3))
    else:
        pic.add(book(w * 0.12, 2, w * 0.76, h - 4, colour))
    return save(pic, f"level1/books/{name.lower()}")


def shelf_thing_art(name, w, h):
    """The shelf puzzle's objects: a clock, a globe, a vase; or the empty place."""
    pic = Picture(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.4
    if name == "Clock":
        pic.add(rect(cx - r, cy - r, 2 * r, 2 * r, DARK_WOOD, r=4), ellipse(cx, cy, r * 0.8, r * 0.8, PAPER),
                line(cx, cy, cx, cy - r * 0.6), line(cx, cy, cx + r * 0.45, cy))
    elif name == "Globe":
        pic.add(line(cx, cy + r, cx, cy + r * 1.2, DARK_WOOD, 3), ellipse(cx, cy, r * 0.9, r * 0.9, "#4FA3D9"),
                path(f"M{cx - r * 0.5} {cy - r * 0.3} q{r * 0.3} {-r * 0.3} {r * 0.6} 0 t{r * 0.2} {r * 0.5}",
                     "#6AB04C", LINE, 1))
    elif name == "Vase":
        pic.add(path(f"M{cx - r * 0.3} {cy - r} h{r * 0.6} q{-r * 0.1} {r * 0.4} {r * 0.4} {r * 0.9} "
                     f"q{r * 0.2} {r * 0.9} {-r * 0.7} {r * 1.0} q{-r * 0.9} {-r * 0.1} {-r * 0.7} {-r * 1.0} "
                     f"q{r * 0.5} {-r * 0.5} {r * 0.4} {-r * 0.9} Z", "#C0504D"))
    else:
        pic.add(rect(2, 2, w - 4, h - 4, None, tint(WOOD, -0.3), 1.5, r=3))
    return save(pic, f"level1/books/{name.lower()}")


def _sun(cx, cy, r):
    rays = [line(cx + math.cos(a) * r * 0.7, cy + math.sin(a) * r * 0.7, cx + math.cos(a) * r, cy + math.sin(a) * r,
                 "#E65100", 2) for a in (k * math.pi / 4 for k in range(8))]
    return rays + [ellipse(cx, cy, r * 0.55, r * 0.55, "#FFB300")]


def _moon(cx, cy, r):
    return [path(f"M{cx + r * 0.2} {cy - r} A{r} {r} 0 1 0 {cx + r * 0.2} {cy + r} A{r * 1.3} {r * 1.3} 0 0 1 "
                 f"{cx + r * 0.2} {cy - r} Z", "#FFF59D")]


def _star(cx, cy, r):
    pts = [(cx + math.sin(k * math.pi / 5) * (r if k % 2 == 0 else r * 0.42),
            cy - math.cos(k * math.pi / 5) * (r if k % 2 == 0 else r * 0.42)) for k in range(10)]
    return [poly(pts, "#FFD54F")]


def _leaf(cx, cy, r):
    return [path(f"M{cx - r} {cy + r * 0.6} Q{cx - r} {cy - r} {cx + r} {cy - r * 0.8} Q{cx + r * 0.6} {cy + r} "
                 f"{cx - r} {cy + r * 0.6} Z", "#66BB6A"), line(cx - r, cy + r * 0.6, cx + r * 0.4, cy - r * 0.3,
                                                                   tint("#66BB6A", -0.4), 1.5)]


_TILE_MARKS = {"Sun": _sun, "Moon": _moon, "Star": _star, "Leaf": _leaf}


def tile_parts(frame, colour, label, size):
    """A tile of the sliding board: frame 1 the dark gap, a plain tile, or a tile
    with its numeral (the order the column wants) and its picture."""
    if frame == 1:
        return [rect(1, 1, size - 2, size - 2, colour, tint(colour, -0.4), 1.5, r=3)]
    parts = [rect(1, 1, size - 2, size - 2, colour, r=5),
             line(5, 4, size - 5, 4, tint(colour, 0.5), 2), line(5, size - 3, size - 5, size - 3,
                                                                    tint(colour, -0.3), 2)]
    if label and label != "tile":
        numeral, mark = label.split()
        parts += _TILE_MARKS[mark](size / 2, size * 0.68, size * 0.2) + [
            text(size / 2, size * 0.4, numeral, size * 0.32, LINE)]
    return parts


def tile_art(frame, colour, label, size):
    """A tile's picture; a marked tile declares its numeral."""
    numeral = label.split()[0] if label and label != "tile" else None
    return save(Picture(size, size, numeral).add(tile_parts(frame, colour, label, size)), f"level1/tiles/tile{frame}")


def stand_view_art(state, w, h):
    """The bowl and candle table's stand, in the scene: empty, with the bowl, or with the red bowl."""
    pic = Picture(w, h)
    iron = tint(METAL, -0.35)
    pic.add(ellipse(w / 2, h * 0.7, w * 0.32, h * 0.2, None, iron, 3),
            line(w * 0.25, h * 0.75, w * 0.18, h, iron, 2.5), line(w * 0.75, h * 0.75, w * 0.82, h, iron, 2.5))
    if state != "empty":
        bowl = "#FFCC80" if state == "bowl" else "#E53935"
        pic.add(path(f"M{w * 0.3} {h * 0.25} Q{w * 0.3} {h * 0.75} {w / 2} {h * 0.75} Q{w * 0.7} {h * 0.75} "
                     f"{w * 0.7} {h * 0.25} Z", bowl), ellipse(w / 2, h * 0.25, w * 0.2, h * 0.1, tint(bowl, -0.3)))
    return save(pic, f"level1/props/stand_{state}_{int(w)}x{int(h)}")


def digit_wheel_look(w, h, size=36):
    """A code lock's digit: a brass-framed drum the digit is read on (the digit stays the look's own label)."""
    pic = Picture(w, h)
    pic.add(rect(1, 1, w - 2, h - 2, BRASS, LINE, 2, r=8), rect(w * 0.1, h * 0.08, w * 0.8, h * 0.84, "#FBF7EC",
                                                                 LINE, 1.5, r=4),
            rect(w * 0.1, h * 0.08, w * 0.8, h * 0.16, "#000000", None, opacity=0.12),
            rect(w * 0.1, h * 0.76, w * 0.8, h * 0.16, "#000000", None, opacity=0.12))
    return {"width": w, "height": h, "fill": None, "art": save(pic, f"level1/locks/digit_{w}x{h}"),
            "labelSize": size}


def colour_knob_art(name, colour, w, h):
    """A colour lock's knob showing one colour, its pointer up; it declares the colour it shows."""
    pic = Picture(w, h, name.lower())
    r = min(w, h) * 0.44
    pic.add(ellipse(w / 2, h / 2 + 3, r, r, "#000000", None, opacity=0.25), ellipse(w / 2, h / 2, r, r, METAL),
            ellipse(w / 2, h / 2, r * 0.8, r * 0.8, colour, LINE, 2),
            ellipse(w / 2 - r * 0.25, h / 2 - r * 0.3, r * 0.3, r * 0.18, "#FFFFFF", None, opacity=0.35),
            poly([(w / 2, h / 2 - r * 0.98), (w / 2 - r * 0.14, h / 2 - r * 0.72), (w / 2 + r * 0.14,
                                                                                   h / 2 - r * 0.72)], LINE))
    return save(pic, f"level1/locks/knob_{name.lower()}")


def code_dial_art(k, opening, w, h):
    """One dial of the four-dial lock, its number above it; opening, its face stands lit."""
    pic = Picture(w, h)
    pic.add(rect(1, 1, w - 2, h - 2, "#50606A", LINE, 2, r=6), text(w * 0.2, h * 0.62, str(k), h * 0.34, PAPER))
    face = "#FFF59D" if opening else METAL
    if opening:
        pic.add(light(pic, w * 0.62, h / 2, h * 0.6))
    pic.add(dial(w * 0.62, h / 2, h * 0.38, mark=0 if opening else k * 2, colour=face))
    return save(pic, f"level1/locks/dial{k}{'_opening' if opening else ''}")


def wheel_disc_art(r):
    """The wheel a dial is turned by: a ribbed metal disc with a grip hole."""
    pic = Picture(2 * r, 2 * r)
    pic.add(ellipse(r, r, r - 1, r - 1, "#7E57C2"), ellipse(r, r, r * 0.82, r * 0.82, "#9575CD", LINE, 1.5))
    for k in range(24):
        a = 2 * math.pi * k / 24
        pic.add(line(r + math.cos(a) * r * 0.86, r + math.sin(a) * r * 0.86, r + math.cos(a) * r * 0.97,
                     r + math.sin(a) * r * 0.97, LINE, 1.5))
    pic.add(ellipse(r, r, r * 0.2, r * 0.2, tint("#7E57C2", -0.4)), ellipse(r - r * 0.3, r - r * 0.35, r * 0.3,
                                                                             r * 0.18, "#FFFFFF", None,
                                                                             opacity=0.25))
    return save(pic, f"level1/locks/wheel_{2 * r}")


def shelf_place_art(kind, w, h):
    """Where the shelf puzzle's pieces are dropped: a shelf's niche with its board, or a wooden tray."""
    pic = Picture(w, h)
    if kind == "tray":
        pic.add(rect(1, h * 0.3, w - 2, h * 0.68, tint(WOOD, 0.15), r=6),
                rect(w * 0.04, h * 0.38, w * 0.92, h * 0.5, tint(WOOD, -0.2), LINE, 1.5, r=4))
    else:
        pic.add(rect(1, 1, w - 2, h - 2, DARK_WOOD, r=3), rect(6, 6, w - 12, h - 18, "#3A2616", None))
        pic.add(shelf(2, h - 14, w - 4, 10, WOOD))
    return save(pic, f"level1/books/{kind}_{int(w)}x{int(h)}")

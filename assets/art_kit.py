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


def zoom_panel(title, frames):
    """The close-up's backdrop and title, at its own origin (the zoom box's corner)."""
    return [child("bg", 0, 0, 1, frames, look=box(ZOOM_W, ZOOM_H, "#F6EEDC", "", outline="#5A4A30")),
            note(title, 25, 12, 1, frames, size=22)]

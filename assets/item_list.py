"""Reads a level's item list, assets/items/level<N>.json: the hand-written facts
of each item (its number, names, drawings, item panel frame and count) that the
game reads too (src/content/item_list.h), so the art and the game cannot tell
two stories. The game checks the file strictly as it loads; here a comment
stands on a line of its own.
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))


def load(level):
    """The level's list as the file gives it."""
    with open(os.path.join(HERE, "items", f"level{level}.json")) as f:
        return json.loads(re.sub(r"^\s*//.*$", "", f.read(), flags=re.M))


def items(level):
    """Each item by number."""
    return {item["number"]: item for item in load(level)["items"]}


def names(level):
    """By number: the bar's short label and the full name the caption and close-ups give."""
    return {n: (item["label"], item["name"]) for n, item in items(level).items()}


def panel_frames(level):
    """Item -> the item panel's frame that holds its close-up."""
    return {n: item["panelFrame"] for n, item in items(level).items() if "panelFrame" in item}


def panel_frame(level, n):
    return panel_frames(level)[n]


def counted(level):
    """The items whose count the bar shows on their icon, by number."""
    return tuple(n for n, item in items(level).items() if "count" in item)

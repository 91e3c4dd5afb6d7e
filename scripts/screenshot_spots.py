#!/usr/bin/env python3
"""Prints where a player taps to open each spot of a level's hubs, read from the
content files: one line "<scene> <spot> <x> <y>" per spot, in stage units (the
centre of the spot's box). scripts/screenshots follows these lines.

Usage: screenshot_spots.py <assets-dir> <level>
"""
import json
import os
import re
import sys


def load(assets):
    symbols = {}
    for name in sorted(os.listdir(assets)):
        if name.endswith(".json"):
            with open(os.path.join(assets, name)) as f:
                text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
            symbols.update(json.loads(text)["symbols"])
    return symbols


def hotspot_look(symbols, hub, zoom_name):
    for c in hub.get("children", []):
        if c.get("name") == "d" + zoom_name[1:] and "symbol" in c:
            return symbols.get(c["symbol"], {}).get("look", {})
    return {}


def main():
    assets, level = sys.argv[1], sys.argv[2]
    symbols = load(assets)
    for scene in range(1, 7):
        hub = symbols.get(f"L{level}SceneHub{scene}", {})
        for c in hub.get("children", []):
            if not re.fullmatch(r"m\d", c.get("name", "")) or "symbol" not in c:
                continue
            # A spot drawn by its children alone is tapped where its hotspot is.
            look = symbols.get(c["symbol"], {}).get("look") or hotspot_look(symbols, hub, c["name"])
            x = c.get("x", 0) + look.get("x", 0) + look.get("width", 0) / 2
            y = c.get("y", 0) + look.get("y", 0) + look.get("height", 0) / 2
            print(scene, c["name"], round(x), round(y))


if __name__ == "__main__":
    main()

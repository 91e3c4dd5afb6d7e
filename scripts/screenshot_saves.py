#!/usr/bin/env python3
"""Writes a level's saved game with some of its values changed, so that
scripts/screenshots can resume a game where a clue shows. The save keeps the
store's envelope: each value typed as the game writes it, and the checksum
(FNV-1a 64 of the content's canonical JSON) made anew.

Usage: screenshot_saves.py <save-in> <save-out> name=value ...
  a value is true or false (a flag), a whole number, or numbers apart by
  commas in brackets for a list of them ("array=[44,32]").
"""
import json
import sys


def typed(text):
    if text in ("true", "false"):
        return ["bool", text == "true"]
    if text.startswith("["):
        return ["list", [["int", int(n)] for n in text.strip("[]").split(",") if n]]
    return ["int", int(text)]


def checksum(content):
    data = json.dumps(content, sort_keys=True, separators=(",", ":"), ensure_ascii=False).encode()
    h = 0xcbf29ce484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def main():
    source, target, changes = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(source) as f:
        save = json.load(f)
    for change in changes:
        name, value = change.split("=", 1)
        if name not in save["content"]:
            sys.exit(f"{source} has no value {name}")
        save["content"][name] = typed(value)
    save["checksum"] = checksum(save["content"])
    with open(target, "w") as f:
        json.dump(save, f, separators=(",", ":"), ensure_ascii=False)


if __name__ == "__main__":
    main()

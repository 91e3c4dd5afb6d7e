#!/usr/bin/env python3
"""Turns a level's saved game into one further on, for scripts/screenshots:
sets the named Boolean flags of the store file (and whole numbers given as
name=value) and writes it back with its checksum, so that the game resumes
with those steps done.

Usage: screenshot_save.py <store.json> <flag>|<name>=<int>...
"""
import json
import sys

FNV_OFFSET, FNV_PRIME = 0xCBF29CE484222325, 0x100000001B3


def fnv1a64(data):
    h = FNV_OFFSET
    for byte in data:
        h = ((h ^ byte) * FNV_PRIME) & 0xFFFFFFFFFFFFFFFF
    return h


def main():
    path, flags = sys.argv[1], sys.argv[2:]
    with open(path, encoding="utf-8") as f:
        store = json.load(f)
    content = store["content"]
    for flag in flags:
        name, _, number = flag.partition("=")
        kind = "int" if number else "bool"
        if content.get(name, [None])[0] != kind:
            sys.exit(f"{path}: no {kind} {name}")
        content[name] = ["int", int(number)] if number else ["bool", True]
    # The checksum is over the content's canonical form: no spaces, keys sorted.
    canonical = json.dumps(content, separators=(",", ":"), sort_keys=True, ensure_ascii=False)
    store["checksum"] = "%016x" % fnv1a64(canonical.encode("utf-8"))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(store, f, separators=(",", ":"), ensure_ascii=False)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes level 1's drawn backgrounds: its six rooms and its start and end pages
(assets/art/level1/rooms/, assets/art/level1/pages/), which assets/level1.json's
document frames name.

Run from anywhere: python3 assets/make_level1_pages_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level1_pictures import page_art, room_art  # noqa: E402


def main():
    for n in range(1, 7):
        room_art(n)
    page_art("start")
    page_art("end")


if __name__ == "__main__":
    main()

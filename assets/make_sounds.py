#!/usr/bin/env python3
"""Makes the game's placeholder sounds in assets/sounds/ as small WAV files.

Python 3 standard library only. The output is the same on every run, so the
committed files can be checked by running this again and comparing.
Usage: python3 assets/make_sounds.py [output directory]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.5 * 32767  # headroom for the mixer


def envelope(i, count, attack=0.005, release=0.3):
    """A short linear attack and an exponential-looking release that ends at zero,
    so no sound ends in a click and a loop joins cleanly."""
    t = i / RATE
    length = count / RATE
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    tail_start = length * (1.0 - release)
    if t <= tail_start:
        fall = 1.0
    else:
        fall = ((length - t) / (length - tail_start)) ** 2
    return rise * fall


def tone(seconds, start_hz, end_hz=None, harmonics=(1.0,), release=0.3):
    """A sine sweep from start_hz to end_hz with optional overtones."""
    end_hz = start_hz if end_hz is None else end_hz
    count = int(seconds * RATE)
    samples = []
    phase = 0.0
    for i in range(count):
        hz = start_hz + (end_hz - start_hz) * i / count
        phase += 2 * math.pi * hz / RATE
        value = sum(weight * math.sin(phase * (n + 1)) for n, weight in enumerate(harmonics))
        value /= sum(harmonics)
        samples.append(value * envelope(i, count, release=release))
    return samples


def noise_burst(seconds):
    """A click: a few milliseconds of filtered noise from a fixed-seed generator."""
    count = int(seconds * RATE)
    state = 12345
    last = 0.0
    samples = []
    for i in range(count):
        state = (1103515245 * state + 12345) % (1 << 31)
        white = state / (1 << 30) - 1.0
        last = 0.6 * last + 0.4 * white
        samples.append(last * envelope(i, count, attack=0.0005, release=0.8))
    return samples


def concat(*parts):
    return [s for part in parts for s in part]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def music_loop():
    """Four seconds of a calm arpeggio over a bass note per half, each note
    faded to zero at its end so the loop has no seam."""
    beat = 0.5
    melody = [440.00, 523.25, 659.25, 587.33, 523.25, 659.25, 783.99, 659.25]
    bass = [110.00, 98.00]
    lead = concat(*(tone(beat, hz, harmonics=(1.0, 0.3), release=0.7) for hz in melody))
    low = concat(*(tone(beat * 4, hz, harmonics=(1.0, 0.5, 0.2), release=0.5) for hz in bass))
    return [0.55 * a + 0.45 * b for a, b in zip(lead, low)]


SOUNDS = {
    # A confirming two-note chime for the main buttons.
    "Button": lambda: concat(tone(0.07, 660, harmonics=(1.0, 0.4), release=0.5),
                             tone(0.10, 880, harmonics=(1.0, 0.4))),
    # A short tick for small buttons.
    "button": lambda: tone(0.06, 1200, harmonics=(1.0, 0.2), release=0.7),
    # Picking an item up: a rising sweep.
    "object": lambda: tone(0.30, 400, 1100, harmonics=(1.0, 0.3)),
    "click": lambda: noise_burst(0.03),
    # A dial or a digit stepping on.
    "numtext": lambda: concat(tone(0.05, 1000, harmonics=(1.0, 0.5), release=0.6), silence(0.02)),
    "bgSound": music_loop,
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * PEAK))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "sounds")
    os.makedirs(target, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(target, name + ".wav")
        write_wav(path, make())
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()

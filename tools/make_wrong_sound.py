#!/usr/bin/env python3
"""Writes sounds/Wrong.wav, the short low buzz of a wrong letter on the
spelling page: two falling tones, 16-bit mono, with soft edges."""
import math
import struct
import sys
import wave

RATE = 22050


def tone(freq, seconds, volume=0.35):
    n = int(RATE * seconds)
    fade = int(RATE * 0.01)
    out = []
    for i in range(n):
        edge = min(1.0, i / fade, (n - 1 - i) / fade)
        # A square-ish wave (first harmonics) sounds like a buzzer.
        t = 2 * math.pi * freq * i / RATE
        v = math.sin(t) + math.sin(3 * t) / 3 + math.sin(5 * t) / 5
        out.append(int(32767 * volume * edge * v / 1.5))
    return out


def main(path):
    samples = tone(330, 0.09) + [0] * int(RATE * 0.02) + tone(220, 0.14)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sounds/Wrong.wav")

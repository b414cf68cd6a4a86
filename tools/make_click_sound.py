"""Writes content/sounds/button.wav, the "Button" click: a soft wooden tap.

  python3 tools/make_click_sound.py           # write
  python3 tools/make_click_sound.py --check   # exit 1 if the committed file differs

Two damped partials (a bright tick and a rounder body) with a short noise burst for the
contact, a 1 ms fade-in so it does not pop and an exponential decay over about 60 ms.
Deterministic: the same file every run.
"""
import io
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 44100
LENGTH_S = 0.07
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "sounds" / "button.wav"


def sample(t, noise):
    attack = min(1.0, t / 0.001)
    tick = 0.45 * math.sin(2 * math.pi * 2400 * t) * math.exp(-t / 0.006)
    body = 0.55 * math.sin(2 * math.pi * 740 * t) * math.exp(-t / 0.018)
    contact = 0.25 * noise * math.exp(-t / 0.002)
    return attack * (tick + body + contact)


def click_wav():
    rng = random.Random(7)
    frames = int(RATE * LENGTH_S)
    values = [sample(i / RATE, rng.uniform(-1, 1)) for i in range(frames)]
    peak = max(abs(v) for v in values)
    gain = 0.6 / peak  # leaves headroom for overlapping clicks
    data = io.BytesIO()
    with wave.open(data, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(v * gain * 32767))) for v in values))
    return data.getvalue()


def main():
    wav = click_wav()
    if "--check" in sys.argv:
        if not OUT.exists() or OUT.read_bytes() != wav:
            sys.exit("out of date (run tools/make_click_sound.py): %s" % OUT)
        return
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(wav)


if __name__ == "__main__":
    main()

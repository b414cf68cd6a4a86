"""Writes the room's sounds into content/sounds/, beside the "Button" click:

  python3 tools/make_room_sounds.py           # write
  python3 tools/make_room_sounds.py --check   # exit 1 if a committed file differs

  take.wav    "Take"    an item picked up: a soft rising bubble
  place.wav   "Place"   an item dropped on the right place: a wooden knock with a warm ring
  refuse.wav  "Refuse"  a drop refused, the item flying back: a soft falling whoop
  step.wav    "Step"    one step of a dial, a wheel, a button or a token: a tiny tick
  open.wav    "Open"    a lock or a board opening: a latch clack and a rising two-note chime
  door.wav    "Door"    a door opening: a low swinging whoosh ending in a soft thud
  escape.wav  "Escape"  the escape, on the final page: a rising four-note bell arpeggio

Every sound is made from sines, filtered noise and envelopes, with a short fade-in and a fade
to silence at its end so that nothing pops. Each is scaled to its own peak, well below full
scale, so that a few of them at once still leave the mixer headroom. The files are 8-bit
mu-law WAV at 16 kHz, mono (every partial lies below 4 kHz): under a fifth of the bytes of
16-bit 44.1 kHz, which keeps all the page's sounds small, and both SDL and the browsers'
audio decoders read them. Deterministic: the same files every run (a fixed seed for the
noise).
"""
import math
import pathlib
import random
import struct
import sys

RATE = 16000
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "sounds"
TAU = 2 * math.pi


def envelope(t, length, attack, decay):
    """A fade-in over `attack`, an exponential fall with time constant `decay`, and a
    20 ms fade to zero at the very end."""
    rise = min(1.0, t / attack)
    tail = min(1.0, (length - t) / 0.02)
    return rise * math.exp(-t / decay) * max(0.0, tail)


class Noise:
    """White noise through `poles` one-pole low-passes in a row: softer, rounder noise, the
    more poles the duller."""

    def __init__(self, seed, cutoff_hz, poles=1):
        self.rng = random.Random(seed)
        self.alpha = 1 - math.exp(-TAU * cutoff_hz / RATE)
        self.values = [0.0] * poles

    def next(self):
        v = self.rng.uniform(-1, 1)
        for k, value in enumerate(self.values):
            v = self.values[k] = value + self.alpha * (v - value)
        return v


def render(length, sample):
    """`sample(t)` at every sample time of `length` seconds, in order (the noise and the
    glides keep state from one sample to the next)."""
    return [sample(i / RATE) for i in range(int(RATE * length))]


class Glide:
    """The phase of a sine whose frequency `freq(t)` moves, summed sample by sample."""

    def __init__(self, freq):
        self.freq = freq
        self.phase = 0.0

    def next(self, t):
        self.phase += TAU * self.freq(t) / RATE
        return self.phase


def take():
    # A sine gliding up from 420 to 880 Hz with a quiet octave: a bubble rising to the panel.
    length = 0.16
    glide = Glide(lambda t: 420 + 460 * (t / length) ** 0.6)

    def sample(t):
        phase = glide.next(t)
        return (math.sin(phase) + 0.25 * math.sin(2 * phase)) * envelope(t, length, 0.004, 0.07)
    return render(length, sample)


def place():
    # A knock (a damped 180 Hz body and a noise contact) under a warm 392 + 784 Hz ring.
    length, noise = 0.26, Noise(3, 2500)

    def sample(t):
        knock = math.sin(TAU * 180 * t) * math.exp(-t / 0.03)
        contact = 0.6 * noise.next() * math.exp(-t / 0.004)
        ring = 0.5 * math.sin(TAU * 392 * t) + 0.2 * math.sin(TAU * 784 * t)
        return (knock + contact + ring * math.exp(-t / 0.08)) * envelope(t, length, 0.002, 1)
    return render(length, sample)


def refuse():
    # A sine falling from 520 to 260 Hz, softened by a little noise: a whoop back to the panel.
    length, noise = 0.22, Noise(5, 900)
    glide = Glide(lambda t: 520 - 260 * (t / length))

    def sample(t):
        phase = glide.next(t)
        tone = math.sin(phase) + 0.15 * math.sin(3 * phase) + 0.5 * noise.next()
        return tone * envelope(t, length, 0.01, 0.09)
    return render(length, sample)


def step():
    # A very short tick: a 1900 Hz ping and a 950 Hz body, gone in 40 ms.
    length, noise = 0.045, Noise(9, 5000)

    def sample(t):
        ping = math.sin(TAU * 1900 * t) * math.exp(-t / 0.004)
        body = 0.7 * math.sin(TAU * 950 * t) * math.exp(-t / 0.01)
        contact = 0.3 * noise.next() * math.exp(-t / 0.0015)
        return (ping + body + contact) * envelope(t, length, 0.0005, 1)
    return render(length, sample)


def bell(t, freq, decay):
    """A soft bell: the note, a quieter octave and a faint inharmonic partial, struck over
    3 ms so that its start does not click; silent before it is struck (t < 0)."""
    if t < 0:
        return 0.0
    return (math.sin(TAU * freq * t) + 0.3 * math.sin(TAU * 2 * freq * t) +
            0.08 * math.sin(TAU * 2.76 * freq * t)) * min(1.0, t / 0.003) * math.exp(-t / decay)


def open_():
    # A latch clack, then two notes a fifth apart (E5 then B5).
    length, noise = 0.5, Noise(11, 3000)

    def sample(t):
        clack = (math.sin(TAU * 260 * t) * math.exp(-t / 0.012) +
                 0.8 * noise.next() * math.exp(-t / 0.005))
        chime = 0.45 * (bell(t - 0.05, 659.3, 0.12) + bell(t - 0.16, 987.8, 0.15))
        return (clack + chime) * envelope(t, length, 0.002, 1)
    return render(length, sample)


def door():
    # Low noise swelling and fading (the swing) over a slowly rising 70 Hz hum, then a thud.
    length, noise = 0.75, Noise(13, 500, poles=3)
    hum = Glide(lambda t: 70 + 30 * t)

    def sample(t):
        swing = math.sin(math.pi * min(1.0, t / 0.6)) ** 2
        whoosh = swing * (4 * noise.next() + 0.35 * math.sin(hum.next(t)))
        u = t - 0.55
        thud = 0.9 * math.sin(TAU * 95 * u) * math.exp(-u / 0.05) if u >= 0 else 0.0
        return (whoosh + thud) * envelope(t, length, 0.01, 1)
    return render(length, sample)


def escape():
    # C5, E5, G5 and C6, 120 ms apart, each ringing on; the last holds the longest.
    length = 1.4
    notes = [(0.0, 523.3, 0.25), (0.12, 659.3, 0.25), (0.24, 784.0, 0.3), (0.36, 1046.5, 0.45)]

    def sample(t):
        chord = sum(bell(t - start, f, d) for start, f, d in notes)
        return 0.5 * chord * envelope(t, length, 0.003, 1)
    return render(length, sample)


# name, maker, peak (of full scale): the step is the quietest, being the most repeated; the
# take, a held tone, sits lower than the struck sounds so that it sounds as loud.
SOUNDS = [
    ("take", take, 0.34),
    ("place", place, 0.45),
    ("refuse", refuse, 0.35),
    ("step", step, 0.30),
    ("open", open_, 0.45),
    ("door", door, 0.45),
    ("escape", escape, 0.45),
]


def mu_law(v):
    """One sample in [-1, 1] as a G.711 mu-law byte."""
    bias, clip = 0x84, 32635
    s = int(round(v * 32767))
    sign = 0x80 if s < 0 else 0
    s = min(abs(s), clip) + bias
    exponent = max(0, s.bit_length() - 8)
    mantissa = (s >> (exponent + 3)) & 0x0F
    return ~(sign | (exponent << 4) | mantissa) & 0xFF


def mu_law_wav(values):
    # The wave module writes PCM only: the header of a mu-law WAV (format 7) is written here.
    data = bytes(mu_law(v) for v in values)
    fmt = struct.pack("<HHIIHHH", 7, 1, RATE, RATE, 1, 8, 0)
    fact = struct.pack("<I", len(values))
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" +
            struct.pack("<I", 4) + fact + b"data" + struct.pack("<I", len(data)) + data)
    if len(data) % 2:
        body += b"\0"
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    check = "--check" in sys.argv
    stale = []
    OUT.mkdir(parents=True, exist_ok=True)
    for name, maker, peak in SOUNDS:
        values = maker()
        gain = peak / max(abs(v) for v in values)
        wav = mu_law_wav([v * gain for v in values])
        out = OUT / (name + ".wav")
        if not check:
            out.write_bytes(wav)
        elif not out.exists() or out.read_bytes() != wav:
            stale.append(str(out))
    if stale:
        sys.exit("out of date (run tools/make_room_sounds.py):\n  " + "\n  ".join(stale))


if __name__ == "__main__":
    main()

"""The sound kit: oscillators, envelopes, filters and a few soft instruments.

Signals are lists of floats at RATE samples a second, nominally within -1..1. Every instrument
starts and ends at rest (short raised-cosine fades), so nothing clicks.
"""

import math
import random

RATE = 22050
TAU = 2 * math.pi


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * samples(seconds)


def mix_into(target, signal, at_seconds=0.0, gain=1.0, wrap=False):
    """Adds `signal` into `target` from `at_seconds` on. With wrap, what runs past the end comes
    back in at the start (the music loop's tails)."""
    start = int(round(at_seconds * RATE))
    n = len(target)
    for i, v in enumerate(signal):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        target[j] += v * gain
    return target


def sweep(f0, f1, seconds, wave="sine", curve="exp", vibrato=(0.0, 0.0)):
    """A tone gliding from f0 to f1 (exponentially or linearly). vibrato = (rate Hz, depth
    semitones)."""
    n = samples(seconds)
    out = [0.0] * n
    phase = 0.0
    rate_v, depth_v = vibrato
    for i in range(n):
        t = i / n
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        if depth_v:
            f *= 2 ** (depth_v * math.sin(TAU * rate_v * i / RATE) / 12.0)
        phase += f / RATE
        out[i] = _wave(wave, phase)
    return out


def tone(freq, seconds, wave="sine"):
    return sweep(freq, freq, seconds, wave)


def _wave(kind, phase):
    p = phase - math.floor(phase)
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if kind == "soft_square":  # a square with rounded edges: few harsh overtones
        return math.tanh(3 * math.sin(TAU * p)) / math.tanh(3)
    raise ValueError(kind)


def noise(seconds, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(samples(seconds))]


def lowpass(signal, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of the position 0..1."""
    out = [0.0] * len(signal)
    y = 0.0
    n = len(signal)
    for i, x in enumerate(signal):
        c = cutoff(i / n) if callable(cutoff) else cutoff
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def decay(signal, seconds_to_silence, attack=0.003):
    """Exponential decay that reaches -60 dB after `seconds_to_silence`, after a short attack."""
    k = math.log(1000) / max(seconds_to_silence, 1e-3)
    a = samples(attack)
    out = []
    for i, v in enumerate(signal):
        t = i / RATE
        g = math.exp(-k * t)
        if i < a:
            g *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        out.append(v * g)
    return out


def envelope(signal, attack, hold, release):
    """Raised-cosine rise over `attack`, flat for `hold`, raised-cosine fall over `release`."""
    a, h, r = samples(attack), samples(hold), samples(release)
    out = []
    for i, v in enumerate(signal):
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        elif i < a + h:
            g = 1.0
        elif i < a + h + r:
            g = 0.5 + 0.5 * math.cos(math.pi * (i - a - h) / r)
        else:
            g = 0.0
        out.append(v * g)
    return out


def fade_edges(signal, fade_in=0.002, fade_out=0.015):
    """Raised-cosine fades at both ends, so the sound starts and stops at rest."""
    out = list(signal)
    n = len(out)
    fi = min(int(round(fade_in * RATE)), n // 2)
    fo = min(int(round(fade_out * RATE)), n // 2)
    for i in range(fi):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(fo):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    return out


def add(*signals):
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        for i, v in enumerate(s):
            out[i] += v
    return out


def scale(signal, gain):
    return [v * gain for v in signal]


def peak(signal):
    return max(abs(v) for v in signal) if signal else 0.0


def normalise(signal, peak_db):
    p = peak(signal)
    if p == 0:
        return list(signal)
    return scale(signal, 10 ** (peak_db / 20.0) / p)


def soft_clip(signal, drive=1.0):
    """Gentle saturation that rounds off peaks (warmth, never harsh)."""
    return [math.tanh(drive * v) / math.tanh(drive) for v in signal]


# ---- instruments ------------------------------------------------------------------------------


# Rise time of struck notes: quick enough to sound struck, slow enough to stay soft.
STRIKE = 0.004


def mallet(freq, seconds, brightness=0.35):
    """A soft marimba-like note: the fundamental and the 4th partial, which dies away fast."""
    n = samples(seconds)
    body = decay(tone(freq, seconds), seconds, attack=STRIKE)
    over = decay(tone(freq * 4.0, seconds), seconds * 0.18, attack=STRIKE)
    out = [b + brightness * o for b, o in zip(body, over)][:n]
    return fade_edges(out, 0.0, 0.02)


def bell(freq, seconds, brightness=0.3):
    """A small glockenspiel: inharmonic partials 1, 2.76 and 5.4, the upper ones shorter."""
    parts = [(1.0, 1.0, 1.0), (2.76, 0.45 * brightness / 0.3, 0.45), (5.4, 0.2 * brightness / 0.3, 0.2)]
    out = [0.0] * samples(seconds)
    for ratio, gain, length in parts:
        if freq * ratio > RATE * 0.45:
            continue
        p = decay(tone(freq * ratio, seconds), seconds * length, attack=STRIKE)
        for i, v in enumerate(p):
            out[i] += gain * v
    return fade_edges(out, 0.0, 0.02)


def pluck(freq, seconds, seed, damping=0.5):
    """A plucked string (Karplus-Strong) with a mellow start: a low-passed noise burst."""
    period = max(2, int(round(RATE / freq)))
    rng = random.Random(seed)
    buf = lowpass([rng.uniform(-1, 1) for _ in range(period)], freq * 3)
    out = []
    idx = 0
    for _ in range(samples(seconds)):
        v = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = (damping * v + (1 - damping) * nxt) * 0.996
        out.append(v)
        idx = (idx + 1) % period
    return fade_edges(normalise(out, 0), 0.002, 0.03)


def blip(f0, f1, seconds, wave="sine"):
    """A short pitched blip gliding from f0 to f1, dying away."""
    return fade_edges(decay(sweep(f0, f1, seconds, wave), seconds, attack=0.002), 0.002, 0.01)


def thump(f0, f1, seconds):
    """A soft low knock: a sine dropping in pitch, quickly damped."""
    return fade_edges(decay(sweep(f0, f1, seconds), seconds, attack=0.002), 0.002, 0.01)


def whoosh(seconds, low, high, seed, rising=True):
    """Breathy filtered noise whose brightness rises (or falls) over the sound."""
    lo, hi = (low, high) if rising else (high, low)
    sig = noise(seconds, seed)
    sig = lowpass(sig, lambda t: lo * (hi / lo) ** t)
    sig = highpass(sig, low * 0.5)
    return envelope(sig, seconds * 0.45, 0, seconds * 0.55)

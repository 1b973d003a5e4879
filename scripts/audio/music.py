"""The background music: a 32 s loop for a toy factory, 16 bars at 120 beats a minute.

Plucked bass on beats 1 and 3, soft mallet chords on beats 2 and 4, a sparse mallet tune over a
I-vi-IV-V progression, and a quiet shaker. Notes that ring past the end of the loop come back in
at its start, so the loop joins without a seam.
"""

import random

from synth import (bell, decay, envelope, highpass, lowpass, mallet, midi_hz, mix_into, noise,
                   silence, soft_clip, tone)

BPM = 120
BEAT = 60.0 / BPM
BARS = 16
LENGTH = BARS * 4 * BEAT

# root (bass), chord tones (middle), scale the tune picks from over this chord
CHORDS = {
    "C": (48, (60, 64, 67)),
    "Am": (57, (57, 60, 64)),
    "F": (53, (57, 60, 65)),
    "G": (55, (55, 59, 62)),
    "Em": (52, (55, 59, 64)),
}
PROGRESSION = ["C", "Am", "F", "G", "C", "Am", "F", "G",
               "F", "G", "Em", "Am", "F", "G", "C", "G"]
PENTATONIC = [72, 74, 76, 79, 81, 84]  # C major pentatonic, around C5

# Tune rhythms for one bar, in eighth notes (onset, length); the tune breathes every 4th bar.
RHYTHMS = [
    [(0, 2), (2, 1), (3, 1), (4, 3)],
    [(0, 3), (3, 1), (4, 2), (6, 2)],
    [(0, 1), (1, 1), (2, 2), (5, 3)],
    [(0, 4), (6, 2)],
]


def bass(out):
    for bar, name in enumerate(PROGRESSION):
        root = CHORDS[name][0]
        t = bar * 4 * BEAT
        for beat, note in ((0, root), (2, root - 5)):  # the root, then the fifth below
            n = pluck_note(note, 0.9, seed=bar * 2 + beat)
            mix_into(out, n, t + beat * BEAT, 0.4, wrap=True)


def pluck_note(note, seconds, seed):
    # A round bass: the fundamental with its 2nd and 3rd harmonics (what small phone speakers
    # can play), under a short muted pluck.
    f = midi_hz(note)
    body = decay(tone(f, seconds), seconds)
    second = decay(tone(2 * f, seconds), seconds * 0.35)
    third = decay(tone(3 * f, seconds), seconds * 0.2)
    rng = random.Random(seed)
    click = lowpass([rng.uniform(-1, 1) for _ in range(60)], 800)
    out = [b + 0.35 * s + 0.12 * h for b, s, h in zip(body, second, third)]
    for i, c in enumerate(click):
        out[i] += 0.15 * c
    return envelope(out, 0.004, seconds - 0.05, 0.046)


def chords(out):
    for bar, name in enumerate(PROGRESSION):
        t = bar * 4 * BEAT
        for beat in (1, 3):
            for note in CHORDS[name][1]:
                mix_into(out, mallet(midi_hz(note), 0.45, brightness=0.12),
                         t + beat * BEAT + 0.004 * (note % 3), 0.14, wrap=True)


def tune(out):
    rng = random.Random(2024)
    previous = 76
    for bar, name in enumerate(PROGRESSION):
        t0 = bar * 4 * BEAT
        chord_tones = {n % 12 for n in CHORDS[name][1]}
        rhythm = RHYTHMS[3] if bar % 4 == 3 else RHYTHMS[(bar // 4 + bar) % 3]
        for onset, length in rhythm:
            strong = onset in (0, 4)
            options = [n for n in PENTATONIC if abs(n - previous) <= 5]
            if strong:
                options = [n for n in options if n % 12 in chord_tones] or options
            note = rng.choice(options)
            previous = note
            start = t0 + onset * BEAT / 2
            seconds = max(0.35, length * BEAT / 2 + 0.25)
            mix_into(out, mallet(midi_hz(note), seconds, brightness=0.25), start, 0.36, wrap=True)
            if strong and bar % 2 == 0:
                mix_into(out, bell(midi_hz(note + 12), 0.5, brightness=0.15), start, 0.05,
                         wrap=True)


def shaker(out):
    grain = highpass(lowpass(noise(0.06, seed=77), 7000), 3000)
    grain = envelope(grain, 0.008, 0.0, 0.05)
    for step in range(BARS * 8):
        accent = 1.0 if step % 2 == 1 else 0.55
        mix_into(out, grain, step * BEAT / 2, 0.08 * accent, wrap=True)


def render():
    out = silence(LENGTH)
    bass(out)
    chords(out)
    tune(out)
    shaker(out)
    return soft_clip(out, 1.2)

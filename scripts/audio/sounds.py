"""The game's sound effects, one function per cue. One family of sounds: soft mallets, small
bells, wooden knocks and breathy air, in C major, rounded and never harsh.

Each function returns a signal; make_audio.py levels it to the cue's peak and writes it.
"""

from synth import (add, bell, blip, decay, fade_edges, lowpass, mallet, midi_hz, mix_into, noise,
                   scale, silence, sweep, thump, whoosh)

C5, D5, E5, G5, A5 = 72, 74, 76, 79, 81
C6, E6, G6 = 84, 88, 91


def tap():
    """A button: a tiny wooden tick."""
    body = blip(1250, 820, 0.045)
    knock = lowpass(decay(noise(0.02, seed=11), 0.012, attack=0.0015), 2500)
    return fade_edges(add(body, scale(knock, 0.25)), 0.0005, 0.008)


def press():
    """The worker's press: a soft thunk with a little springy ping."""
    out = silence(0.2)
    mix_into(out, thump(190, 70, 0.12), 0, 1.0)
    mix_into(out, lowpass(decay(noise(0.04, seed=3), 0.03), 1200), 0, 0.35)
    mix_into(out, blip(midi_hz(G5), midi_hz(G5) * 1.03, 0.14), 0.012, 0.22)
    return fade_edges(out, 0.001, 0.02)


def collect():
    """Money collected: two bright little bells, up a fifth."""
    out = silence(0.42)
    mix_into(out, bell(midi_hz(E6), 0.2), 0.0, 0.8)
    mix_into(out, bell(midi_hz(C6 + 11), 0.32), 0.07, 1.0)  # B6
    mix_into(out, mallet(midi_hz(E5), 0.25), 0.0, 0.3)
    return fade_edges(out, 0.001, 0.03)


def coin_land():
    """A coin arriving at the counter: one short, high tink."""
    out = bell(midi_hz(G6), 0.11, brightness=0.25)
    return fade_edges(add(out, scale(blip(midi_hz(G6) * 2, midi_hz(G6) * 2, 0.03), 0.15)),
                      0.0005, 0.015)


def buy():
    """Something bought (a floor, a factory, a lot): a quick rising mallet arpeggio."""
    out = silence(0.45)
    for i, note in enumerate((C5, E5, G5)):
        mix_into(out, mallet(midi_hz(note), 0.3), i * 0.055, 0.8 + 0.1 * i)
    mix_into(out, bell(midi_hz(C6), 0.3, brightness=0.2), 0.165, 0.35)
    return fade_edges(out, 0.001, 0.03)


def upgrade():
    """A floor upgraded: a bubbly upward glide that lands on a small bell."""
    out = silence(0.36)
    glide = decay(sweep(midi_hz(G5 - 12), midi_hz(G5), 0.14, vibrato=(28, 0.4)), 0.3)
    mix_into(out, fade_edges(glide, 0.003, 0.02), 0, 0.55)
    mix_into(out, bell(midi_hz(D5 + 12), 0.22, brightness=0.2), 0.11, 0.8)
    return fade_edges(out, 0.001, 0.03)


def permit():
    """A zoning permit: a rubber stamp, then a friendly two-note ding."""
    out = silence(0.5)
    mix_into(out, thump(150, 60, 0.09), 0, 0.9)
    mix_into(out, lowpass(decay(noise(0.05, seed=5), 0.04), 900), 0, 0.5)
    mix_into(out, bell(midi_hz(G5), 0.3), 0.11, 0.7)
    mix_into(out, bell(midi_hz(C6), 0.36), 0.2, 0.9)
    return fade_edges(out, 0.001, 0.03)


def factory_complete():
    """A factory's last floor: a little mallet fanfare with a bell chord on top."""
    out = silence(1.3)
    steps = [(C5, 0.0), (E5, 0.09), (G5, 0.18), (C6, 0.27)]
    for note, at in steps:
        mix_into(out, mallet(midi_hz(note), 0.4), at, 0.7)
    for note in (C6, E6, G6):
        mix_into(out, bell(midi_hz(note), 0.95, brightness=0.22), 0.4, 0.32)
    mix_into(out, mallet(midi_hz(C5 - 12), 0.9, brightness=0.15), 0.4, 0.5)
    return fade_edges(out, 0.001, 0.08)


def popup_open():
    """A dialog opening: a breath of air and a small upward pop."""
    out = silence(0.2)
    mix_into(out, whoosh(0.14, 600, 3500, seed=21, rising=True), 0, 0.18)
    mix_into(out, blip(520, 880, 0.11), 0.05, 0.7)
    return fade_edges(out, 0.002, 0.02)


def popup_close():
    """A dialog closing: the same pop going down."""
    out = silence(0.17)
    mix_into(out, whoosh(0.12, 600, 3000, seed=22, rising=False), 0, 0.15)
    mix_into(out, blip(760, 430, 0.1), 0.01, 0.65)
    return fade_edges(out, 0.002, 0.02)


def age_change():
    """The time machine: a warbling rise, then a shimmering chord of small bells."""
    out = silence(1.8)
    rise = sweep(midi_hz(C5 - 24), midi_hz(C5 + 12), 0.9, wave="triangle", vibrato=(9, 0.6))
    rise = lowpass(rise, 1800)
    mix_into(out, fade_edges(rise, 0.25, 0.12), 0, 0.35)
    mix_into(out, whoosh(0.9, 300, 4000, seed=31, rising=True), 0, 0.12)
    for i, note in enumerate((C6, E6, G6, C6 + 12)):
        mix_into(out, bell(midi_hz(note), 0.8, brightness=0.22), 0.82 + 0.06 * i, 0.3)
    mix_into(out, mallet(midi_hz(C5 - 12), 0.9, brightness=0.1), 0.82, 0.45)
    return fade_edges(out, 0.002, 0.1)


# cue -> (function, peak level in dBFS). The frequent ones are the quietest.
CUES = {
    "tap": (tap, -12),
    "press": (press, -9),
    "collect": (collect, -7),
    "coin_land": (coin_land, -13),
    "buy": (buy, -7),
    "upgrade": (upgrade, -8),
    "permit": (permit, -7),
    "factory_complete": (factory_complete, -6),
    "popup_open": (popup_open, -11),
    "popup_close": (popup_close, -12),
    "age_change": (age_change, -6),
}

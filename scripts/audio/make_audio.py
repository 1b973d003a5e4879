#!/usr/bin/env python3
"""Writes every sound of the game into content/audio/, then checks every file.

    python3 scripts/audio/make_audio.py          # write, then check
    python3 scripts/audio/make_audio.py --check  # only check what is in content/audio/

Sound effects are 16-bit mono WAV at 22050 Hz. The music loop is rendered the same way and
encoded as Ogg Vorbis with oggenc (Debian's vorbis-tools), with a fixed stream serial so the
output is the same on every run. The check decodes the music with oggdec.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

sys.dont_write_bytecode = True  # keep the source folder free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sounds  # noqa: E402
from synth import RATE, normalise  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
AUDIO = os.path.join(REPO, "content", "audio")
MUSIC_FILE = "music.ogg"
MUSIC_PEAK_DB = -8.0
MUSIC_QUALITY = "1"  # oggenc -q: about 45 kbit/s for mono 22050 Hz
BUDGET_BYTES = 3 * 1024 * 1024

# Limits the check holds every file to.
MAX_PEAK_DB = -3.0  # headroom for several sounds at once
# No clicks: the first and last samples at rest, and no sudden rise within the first 0.25 ms.
REST_DB = -40.0
ONSET_DB = -18.0
MAX_EFFECT_SECONDS = 2.0


def write_wav(path, signal):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                      for v in signal)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def read_wav(path):
    with wave.open(path, "rb") as w:
        channels, width, rate, n = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()
        raw = w.readframes(n)
    assert width == 2, path
    values = struct.unpack("<%dh" % (len(raw) // 2), raw)
    mono = [sum(values[i:i + channels]) / channels / 32768.0 for i in range(0, len(values), channels)]
    return mono, rate


def db(x):
    return 20 * math.log10(x) if x > 0 else -float("inf")


def analyse(signal, rate):
    n = len(signal)
    onset = max(1, int(0.00025 * rate))
    peak = max(abs(v) for v in signal)
    rms = math.sqrt(sum(v * v for v in signal) / n)
    clipped = sum(1 for v in signal if abs(v) >= 0.999)
    onset_peak = max(abs(v) for v in signal[:onset])
    # The loop joint: the jump from the last sample back to the first.
    joint = abs(signal[0] - signal[-1])
    # Brightness: share of the energy in the sample-to-sample difference (harsh sounds are high).
    diff = math.sqrt(sum((signal[i] - signal[i - 1]) ** 2 for i in range(1, n)) / n)
    return {
        "seconds": n / rate,
        "peak_db": db(peak),
        "rms_db": db(rms),
        "clipped": clipped,
        "first_db": db(abs(signal[0])),
        "last_db": db(abs(signal[-1])),
        "onset_db": db(onset_peak),
        "joint_db": db(joint),
        "bright": diff / rms if rms else 0,
    }


def write_all():
    os.makedirs(AUDIO, exist_ok=True)
    wanted = set()
    for cue, (make, peak_db) in sounds.CUES.items():
        name = cue + ".wav"
        write_wav(os.path.join(AUDIO, name), normalise(make(), peak_db))
        wanted.add(name)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "music.wav")
        write_wav(raw, normalise(music.render(), MUSIC_PEAK_DB))
        subprocess.run(["oggenc", "-Q", "-q", MUSIC_QUALITY, "-s", "1", "-o",
                        os.path.join(AUDIO, MUSIC_FILE), raw], check=True)
    wanted.add(MUSIC_FILE)
    for name in os.listdir(AUDIO):
        if name not in wanted:
            os.remove(os.path.join(AUDIO, name))


def decoded_music(tmp):
    out = os.path.join(tmp, "decoded.wav")
    subprocess.run(["oggdec", "-Q", "-o", out, os.path.join(AUDIO, MUSIC_FILE)], check=True)
    return read_wav(out)


def check_all():
    faults = []
    rows = []
    for cue in sounds.CUES:
        path = os.path.join(AUDIO, cue + ".wav")
        if not os.path.exists(path):
            faults.append("%s: missing" % path)
            continue
        signal, rate = read_wav(path)
        a = analyse(signal, rate)
        rows.append((cue + ".wav", a, os.path.getsize(path)))
        if rate != RATE:
            faults.append("%s: %d Hz" % (cue, rate))
        if a["seconds"] > MAX_EFFECT_SECONDS:
            faults.append("%s: %.2f s long" % (cue, a["seconds"]))
        if max(a["first_db"], a["last_db"]) > REST_DB or a["onset_db"] > ONSET_DB:
            faults.append("%s: starts or stops abruptly, would click" % cue)
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(AUDIO, MUSIC_FILE)
        if not os.path.exists(path):
            faults.append("%s: missing" % path)
        elif shutil.which("oggdec") is None:
            print("oggdec not found (apt-get install vorbis-tools): music not checked")
        else:
            signal, rate = decoded_music(tmp)
            a = analyse(signal, rate)
            rows.append((MUSIC_FILE, a, os.path.getsize(path)))
            if a["joint_db"] > -30:
                faults.append("music: loop joint jumps %.1f dB" % a["joint_db"])
    for name, a, size in rows:
        if a["peak_db"] > MAX_PEAK_DB or a["clipped"]:
            faults.append("%s: peak %.1f dB, %d clipped samples" % (name, a["peak_db"], a["clipped"]))
    total = sum(os.path.getsize(os.path.join(AUDIO, f)) for f in os.listdir(AUDIO))
    if total > BUDGET_BYTES:
        faults.append("content/audio is %d bytes, over the budget of %d" % (total, BUDGET_BYTES))

    print("%-22s %7s %7s %7s %7s %7s %7s %7s %6s %7s" %
          ("file", "seconds", "peak", "rms", "first", "last", "onset", "joint", "bright",
           "bytes"))
    for name, a, size in rows:
        print("%-22s %7.3f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %6.2f %7d" %
              (name, a["seconds"], a["peak_db"], a["rms_db"], a["first_db"], a["last_db"],
               a["onset_db"], a["joint_db"], a["bright"], size))
    print("levels in dBFS; onset: loudest sample in the first 0.25 ms; joint: last to first "
          "sample (the loop's seam)")
    print("total %d bytes in content/audio" % total)
    for f in faults:
        print("FAULT " + f)
    return not faults


def main(argv):
    if "--check" not in argv:
        write_all()
    return 0 if check_all() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the program's background music, traditional public-domain tunes, as standard MIDI files
in assets/Music. The output is committed; run this again only to change a tune.

Each tune is a melody in a small note language and a chord per bar:
  note   = letter [accidental ^ or _] [octave ' or ,] [length]   e.g. c2  ^G  B,/2  e3/2
  letters: C..B is the octave from middle C, c..b the one above; "z" is a rest.
  length  = multiple of the unit note ("2", "/2", "3/2"); default 1.
  "|" separates bars and carries the next chord from the chord list.
"""
import os
import re
import struct
import sys
from fractions import Fraction

TICKS = 480  # per quarter note

BASE = {"C": 60, "D": 62, "E": 64, "F": 65, "G": 67, "A": 69, "B": 71}
CHORDS = {"G": [55, 59, 62], "C": [48, 52, 55], "D": [50, 54, 57], "Em": [52, 55, 59], "Am": [45, 48, 52],
          "E": [52, 56, 59], "D7": [50, 54, 57, 60], "F": [53, 57, 60], "Dm": [50, 53, 57]}

TUNES = {
    # 3/4, unit an eighth note.
    "Greensleeves": dict(
        tempo=84, unit=Fraction(1, 2), program=73, bass_program=24, bar=Fraction(3),
        melody="A | c2 d e3/2 f/2 e | d2 B G3/2 A/2 B | c2 A A3/2 ^G/2 A | B2 ^G E2 A | "
               "c2 d e3/2 f/2 e | d2 B G3/2 A/2 B | c3/2 B/2 A ^G3/2 ^F/2 ^G | A3 A2 z | "
               "g3 g3/2 f/2 e | d2 B G3/2 A/2 B | c2 A A3/2 ^G/2 A | B2 ^G E3 | "
               "g3 g3/2 f/2 e | d2 B G3/2 A/2 B | c3/2 B/2 A ^G3/2 ^F/2 ^G | A3 A2 z |",
        chords="Am C G Am E Am G Am E Am C G Am E C G Am E Am".split()),
    # 3/4, unit a quarter note.
    "Amazing Grace": dict(
        tempo=72, unit=Fraction(1), program=0, bass_program=0, bar=Fraction(3),
        melody="D | G2 B/2 G/2 | B2 A | G2 E | D2 D | G2 B/2 G/2 | B2 A/2 B/2 | d3 | d2 B | "
               "d2 B/2 G/2 | B2 A | G2 E | D2 D | G2 B/2 G/2 | B2 A | G3 | G2 z |",
        chords="G G C G G G D D G G C G G D G G".split()),
    # 6/8, unit an eighth note.
    "Irish Washerwoman": dict(
        tempo=116, unit=Fraction(1, 2), program=40, bass_program=32, bar=Fraction(3),
        melody="d c | B G G D G G | B G B d c B | c A A E A A | c B c e d c | "
               "B G G D G G | B G B d c B | c B c A d c | B G G G2 z | "
               "d c | B G G D G G | B G B d c B | c A A E A A | c B c e d c | "
               "B G G D G G | B G B d c B | c B c A d c | B G G G2 z |",
        chords="G G D D G G D G G G G D D G G D G G".split()),
}

NOTE = re.compile(r"([_^]?)([A-Ga-gz])([',]*)(\d*)(/?)(\d*)")


def parse(melody, unit):
    bars, current = [], []
    for token in melody.split():
        if token == "|":
            bars.append(current)
            current = []
            continue
        m = NOTE.fullmatch(token)
        if not m:
            raise ValueError(f"bad note {token!r}")
        acc, letter, octv, num, slash, den = m.groups()
        length = Fraction(int(num) if num else 1) / (int(den) if den else (2 if slash else 1))
        beats = length * unit
        if letter == "z":
            current.append((None, beats))
            continue
        pitch = BASE[letter.upper()] + (12 if letter.islower() else 0)
        pitch += octv.count("'") * 12 - octv.count(",") * 12
        pitch += 1 if acc == "^" else -1 if acc == "_" else 0
        current.append((pitch, beats))
    if current:
        bars.append(current)
    return bars


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def track(events):
    """events: (tick, bytes) pairs, any order."""
    data, last = b"", 0
    for tick, msg in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        data += var_len(tick - last) + msg
        last = tick
    data += var_len(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def build(tune):
    bars = parse(tune["melody"], tune["unit"])
    melody, accomp = [], []
    tick = 0
    tempo = 60_000_000 // tune["tempo"]
    melody.append((0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")))
    melody.append((0, bytes([0xC0, tune["program"]])))
    accomp.append((0, bytes([0xC1, tune["bass_program"]])))
    chords = iter(tune["chords"])
    for index, bar in enumerate(bars):
        length = sum(b for _, b in bar)
        start = tick
        for pitch, beats in bar:
            ticks = int(beats * TICKS)
            if pitch is not None:
                melody.append((tick, bytes([0x90, pitch, 92])))
                melody.append((tick + ticks - 20, bytes([0x80, pitch, 0])))
            tick += ticks
        # The pick-up bar has no chord; every full bar gets its chord on the beat.
        if length == tune["bar"] and index > 0:
            chord = CHORDS[next(chords, "G")]
            beats = int(tune["bar"])
            beat_ticks = (tick - start) // beats
            for b in range(beats):
                notes = chord[:1] if b == 0 else chord[1:]
                for n in notes:
                    accomp.append((start + b * beat_ticks, bytes([0x91, n, 60 if b else 72])))
                    accomp.append((start + (b + 1) * beat_ticks - 30, bytes([0x81, n, 0])))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, 2, TICKS)
    return header + track(melody) + track(accomp)


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Music")
    os.makedirs(out, exist_ok=True)
    for name, tune in TUNES.items():
        path = os.path.join(out, name + ".mid")
        with open(path, "wb") as f:
            f.write(build(tune))
        print(path)


if __name__ == "__main__":
    sys.exit(main())

"""The two background pieces and the video jingle.

A score has one bar between each pair of "|": a chord, then the melody as note:beats (one beat
when no length is given; "-" is a rest).
"""

import random

from dsp import add, circular, lowpass, reverb, silence
from instruments import bass, bell, guitar, marimba, pad, piano, run

# Two bass notes (on the downbeat and later in the bar), then four accompaniment notes.
CHORDS = {
    "C": "C3 G2 G3 C4 E4 G4",
    "C/E": "E2 G2 G3 C4 E4 G4",
    "C7": "C3 G2 G3 Bb3 C4 E4",
    "Dm": "D3 A2 F3 A3 D4 F4",
    "Em": "E2 B2 G3 B3 E4 G4",
    "F": "F2 C3 F3 A3 C4 F4",
    "F/A": "A2 C3 F3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4 G4",
    "G/B": "B2 G2 G3 B3 D4 G4",
    "Gm": "G2 D3 G3 Bb3 D4 G4",
    "Am": "A2 E2 A3 C4 E4 A4",
    "Bb": "Bb2 F2 F3 Bb3 D4 F4",
}

# Tune, answer, a higher middle, and a sparse last strain that leads back to the start.
JOURNEY = """
    C E5:1.5 D5:.5 C5 G4 | G/B D5:3 G4 | Am C5:1.5 D5:.5 E5 A5 | Em G5:3 - |
    F A5:1.5 G5:.5 F5 C5 | C/E E5:2 G5 E5 | Dm D5:1.5 E5:.5 F5 A4 | G D5:3 - |
    C E5:1.5 D5:.5 C5 G4 | G/B D5:2 G5:2 | Am E5:1.5 D5:.5 C5 E5 | F A5:3 - |
    C/E G5:1.5 E5:.5 C5 E5 | G D5:1.5 C5:.5 B4 D5 | C C5:4 | C7 -:2 E5 G5 |
    F A5:2 C6 A5 | G G5:1.5 A5:.5 G5 D5 | Em E5:2 G5 B5 | Am A5:3 E5 |
    Dm F5:1.5 E5:.5 D5 F5 | C/E G5:2 E5 C5 | F A4 C5 F5 E5 | G D5:3 - |
    Am C5:2 E5:2 | Em B4:3 - | F A4:2 C5:2 | C/E G4:3 - |
    Dm F4 A4 D5:2 | G B4:2 D5:2 | C C5:4 | G -:2 B4 D5
"""

EVENING = """
    F A4:2 C5 | Am E5:2 C5 | Bb D5:1.5 C5:.5 Bb4 | F/A C5:3 |
    Gm Bb4:2 D5 | Dm A4:2 F4 | Gm G4 A4 Bb4 | C G4:3 |
    F A4:2 C5 | Am E5:2 G5 | Bb F5:1.5 E5:.5 D5 | F/A C5:3 |
    Gm D5 Bb4 G4 | C7 C5:1.5 Bb4:.5 G4 | F F4:3 | F -:2 C5 |
    Dm F5:2 E5:.5 D5:.5 | Am E5:2 C5 | Bb D5 F5 G5 | F A5:3 |
    Gm G5:1.5 F5:.5 D5 | Dm F5:2 A4 | Bb Bb4 D5 F5 | C E5:3 |
    Bb D5:3 | F/A C5:2 A4 | Gm Bb4:3 | Dm A4:2 F4 |
    Gm G4:2 Bb4 | C7 E4:2 G4 | F F4:3 | C7 -:2 G4
"""

JINGLE = """
    C G4:.5 C5:.5 E5:.5 G5:.5 E5 G5 | F A5:.5 G5:.5 F5:.5 A5:.5 C6 A5 |
    G B5:.5 A5:.5 G5:.5 F5:.5 D5 B4
"""


def _bars(score, metre):
    """Yields each bar's chord notes and its melody as (beat, note, length)."""
    for bar in score.split("|"):
        chord, *words = bar.split()
        melody, beat = [], 0.0
        for word in words:
            note, _, written = word.partition(":")
            length = float(written or 1)
            if note != "-":
                melody.append((beat, note, length))
            beat += length
        if beat != metre:
            raise ValueError(f"bar '{bar.strip()}' has {beat} beats, not {metre}")
        yield CHORDS[chord].split(), melody


def _perform(score, metre, tempo, arrange):
    """Plays what `arrange` makes of each bar, (beat, signal, gain), into a loop."""
    bars = list(_bars(score, metre))
    pulse = 60 / tempo
    track = silence(len(bars) * metre * pulse)
    hand = random.Random(tempo)  # Slightly uneven timing and touch tire the ear less.
    for number, (chord, melody) in enumerate(bars):
        for beat, signal, gain in arrange(number // 8, chord, melody, pulse):
            at = (number * metre + beat) * pulse + 0.012 * hand.random()
            add(track, signal, at, gain * (0.85 + 0.15 * hand.random()), wrap=True)
    return circular(lambda signal: reverb(lowpass(signal, 3500, 1), 0.3, 1.8), track, 4)


def _journey_bar(strain, chord, melody, pulse):
    root, other, *upper = chord
    yield 0, bass(root, 2.2 * pulse), 0.42
    yield 2, bass(other, 2 * pulse), 0.3
    picking = (0, 2, 1, 2) if strain == 3 else (0, 2, 1, 2, 3, 2, 1, 2)
    for step, string in enumerate(picking):
        yield 4 * step / len(picking), guitar(upper[string], 1.1), 0.26 if step % 2 else 0.36
    for beat, note, length in melody:
        yield beat, piano(note, length * pulse + 0.3), 0.7
        if strain == 2:
            yield beat, bell(note, 1.2), 0.12
    if strain in (1, 2):
        for note in upper[:3]:
            yield 0, pad(note, 4.6 * pulse), 0.05


def _evening_bar(strain, chord, melody, pulse):
    root, _, *upper = chord
    yield 0, bass(root, 3.2 * pulse), 0.38
    figure = ((0.5, 0), (1, 1), (1.5, 2), (2, 3), (2.5, 1))
    if strain in (0, 3):
        figure = ((1, 0), (1.04, 2), (2, 1))
    for beat, key in figure:
        yield beat, piano(upper[key], (3.4 - beat) * pulse), 0.22
    for beat, note, length in melody:
        yield beat, piano(note, length * pulse + 0.35), 0.62
    for note in upper[:3]:
        yield 0, pad(note, 3.6 * pulse), 0.06 if strain == 2 else 0.035


def journey():
    return _perform(JOURNEY, 4, 108, _journey_bar)


def evening():
    return _perform(EVENING, 3, 80, _evening_bar)


def jingle():
    track, pulse = silence(6), 0.37
    for number, (chord, melody) in enumerate(_bars(JINGLE, 4)):
        start = 4 * number * pulse
        for beat, note, _ in melody:
            add(track, marimba(note, 0.6), start + beat * pulse)
        for half in (0, 1):
            at = start + 2 * half * pulse
            add(track, bass(chord[half], 0.45), at, 0.45)
            run(track, lambda note: guitar(note, 0.3), " ".join(chord[3:]), at + pulse, 0.012, 0.3)
    add(track, bass("C3", 1.3), 12 * pulse, 0.45)
    run(track, lambda note: bell(note, 1.3), "C5 E5 G5 C6", 12 * pulse, 0.04, 0.45)
    return reverb(track, 0.2, 0.9)

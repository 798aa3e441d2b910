"""The voices that effects and music share. Notes are named like "C4", "F#5" or "Bb2"."""

import math
from functools import cache

from dsp import (RATE, TAU, add, bandpass, circular, faded, glide, lowpass, noise, normalised,
                 shaped, silence, times)

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
HIGHEST_PARTIAL = 0.4 * RATE


def hertz(note):
    accidental = note.count("#") - note.count("b")
    return 440 * 2 ** ((SEMITONES[note[0]] + accidental) / 12 + int(note[-1]) - 4)


def struck(base, seconds, partials, attack=0.003):
    """Decaying sines, each given as (frequency ratio, gain, decay time)."""
    result, clock = silence(seconds), times(seconds)
    for ratio, gain, decay in partials:
        if base * ratio < HIGHEST_PARTIAL:
            speed = TAU * base * ratio
            add(result, [math.sin(speed * t) * math.exp(-t / decay) for t in clock], gain=gain)
    return faded(result, attack, min(0.3, seconds / 3))


@cache
def bell(note, seconds=0.8):
    partials = ((1, 1, seconds / 4), (2, 0.2, seconds / 7), (4.01, 0.07, seconds / 16))
    return struck(hertz(note), seconds, partials)


@cache
def marimba(note, seconds=0.4):
    return struck(hertz(note), seconds, ((1, 1, seconds / 4), (3.98, 0.2, seconds / 16)))


@cache
def piano(note, seconds):
    # Stiff strings stretch the overtones; a second, detuned string makes the tone breathe.
    partials = [(n * (1 + 0.0002 * n * n), 0.8 / n ** 1.7, 1.2 / n ** 0.7) for n in range(1, 8)]
    return struck(hertz(note), seconds, partials + [(1.0015, 0.2, 1.6)], attack=0.008)


@cache
def guitar(note, seconds):
    partials = [(n, math.sin(n * 0.7) / n ** 1.4, 0.6 / n ** 0.8) for n in range(1, 9)]
    return struck(hertz(note), seconds, partials, attack=0.005)


@cache
def bass(note, seconds):
    # The overtones carry the line on a phone's speaker, which cannot play the fundamental.
    partials = ((1, 1, 0.9), (2, 0.5, 0.6), (3, 0.2, 0.35), (4, 0.08, 0.2))
    return struck(hertz(note), seconds, partials, attack=0.015)


@cache
def pad(note, seconds):
    pitch = hertz(note)
    partials = ((1, 1, 9), (1.003, 0.35, 9), (2, 0.15, 9))
    return faded(struck(pitch, seconds, partials), seconds / 3, seconds / 3)


@cache
def horn(note, seconds):
    pitch = hertz(note)
    tone = glide(seconds, lambda t: pitch * (1 + 0.003 * math.sin(TAU * 5 * t)),
                 (1, 0.6, 0.35, 0.18, 0.08, 0.03))
    return normalised(faded(tone, 0.025, seconds / 2.5))


def coin(pitch):
    partials = ((1, 1, 0.05), (1.51, 0.45, 0.035), (2.32, 0.2, 0.02))
    return struck(pitch, 0.25, partials, attack=0.0015)


def knock(pitch, seconds=0.12):
    partials = ((1, 1, seconds / 6), (2.3, 0.4, seconds / 10), (3.9, 0.15, seconds / 16))
    return struck(pitch, seconds, partials, attack=0.002)


def air(seconds, hertz_at, gain_at, seed, q=1.0):
    """Moving air: swishes, steam and breath."""
    band = lowpass(bandpass(noise(seconds, seed), hertz_at, q), 4000)
    return shaped(normalised(band), gain_at)


def noise_loop(seconds, centre, q, seed):
    """Steady filtered noise whose end joins its start."""
    def colour(signal):
        return lowpass(bandpass(signal, lambda t: centre, q), min(3 * centre, 4000))
    return normalised(circular(colour, noise(seconds, seed)))


def run(track, voice, notes, at, gap, gain=1.0):
    """Plays space-separated notes one after another."""
    for i, note in enumerate(notes.split()):
        add(track, voice(note), at + i * gap, gain)

"""Weather and night. Whatever sways in a loop does so a whole number of times per loop."""

import math
import random

from dsp import TAU, add, circular, curve, faded, glide, reverb, scaled, shaped, silence
from instruments import air, knock, noise_loop

LOOP = 6


def _sway(cycles, phase, depth):
    return lambda t: 1 + depth * math.sin(TAU * (cycles * t / LOOP + phase))


def rain():
    track = shaped(noise_loop(LOOP, 2000, 0.5, 40), _sway(2, 0, 0.06))
    add(track, noise_loop(LOOP, 450, 0.6, 41), gain=0.4)
    chance = random.Random(42)
    for _ in range(260):
        drop = knock(900 + 1700 * chance.random(), 0.03)
        add(track, drop, LOOP * chance.random(), 0.55 * chance.random() ** 2, wrap=True)
    return track


def wind():
    track = scaled(noise_loop(LOOP, 180, 0.7, 43), 0.7)
    # Each band swells a little after the one below it, so that a gust rises in pitch.
    for i, (centre, gain) in enumerate(((320, 0.6), (440, 0.5), (590, 0.35), (800, 0.2))):
        band = shaped(noise_loop(LOOP, centre, 5, 44 + i), _sway(1, -0.09 * i, 0.8))
        add(track, shaped(band, _sway(3, 0.3 * i, 0.2)), gain=gain)
    return track


def _chirp(pitch):
    tone = glide(0.12, lambda t: pitch - 500 * t)
    return shaped(tone, lambda t: math.sin(math.pi * t / 0.04) ** 2)


def _hoot(seconds):
    pitch = curve((0, 345), (0.3 * seconds, 392), (seconds, 350))
    return faded(glide(seconds, pitch, (1, 0.08)), 0.06, 0.6 * seconds)


def night():
    track = scaled(noise_loop(LOOP, 260, 0.6, 50), 0.16)
    chance = random.Random(51)
    for pitch, count, gain in ((3500, 11, 0.2), (3950, 14, 0.1), (3150, 7, 0.07)):
        for i in range(count):
            at = (i + 0.4 + 0.2 * chance.random()) * LOOP / count
            add(track, _chirp(pitch), at, gain * (0.6 + 0.4 * chance.random()), wrap=True)
    for at, length in ((2.1, 0.35), (2.8, 0.18), (3.05, 0.6)):
        add(track, _hoot(length), at, 0.35)
    return circular(lambda signal: reverb(signal, 0.35, 1.3), track, 3)


def thunder():
    track = silence(5.5)
    for i, (at, length, centre, gain) in enumerate(
            ((0, 1.2, 600, 0.7), (0.15, 3, 260, 1), (1.1, 3, 170, 0.7), (2.1, 3.2, 120, 0.5))):
        swell = curve((0, 0), (0.06 + 0.1 * i, 1), (0.35 * length, 0.45), (length, 0))
        add(track, air(length, curve((0, centre), (length, centre / 2.5)), swell, 60 + i), at, gain)
    return reverb(track, 0.4, 1.6)

"""The locomotive, written as it should be heard; generate.py allows for the playback pitch."""

import math

from dsp import TAU, add, circular, curve, faded, glide, reverb, shaped, silence
from instruments import air, hertz, knock, noise_loop

# Two cylinders give four beats to a turn of the wheels, and no two beats are quite equal.
ACCENTS = (1.0, 0.6, 0.8, 0.55)
ROLLING_GAP = 0.25


def _chuff(beat, gap):
    length = min(0.6, 1.4 * gap)
    swell = curve((0, 0), (0.02, 1), (0.35 * length, 0.35), (length, 0))
    puff = air(length, curve((0, 950), (length, 480)), swell, 100 + beat, 0.9)
    add(puff, air(length, lambda t: 190, swell, 200 + beat, 1.5), gain=0.6)
    return puff


def _chuffs(track, start, end, gap_at, gain_at):
    at, beat = start, 0
    while at < end:
        add(track, _chuff(beat, gap_at(at)), at, ACCENTS[beat % 4] * gain_at(at))
        at += gap_at(at)
        beat += 1


def _rail_joint(track, at, gap, gain, wrap=False):
    for offset, pitch in ((0, 260), (gap, 215)):
        add(track, knock(pitch, 0.1), at + offset, gain, wrap)


def _whistle(seconds):
    track = silence(seconds)
    pressure = curve((0, 0.94), (0.14, 1), (seconds - 0.2, 1), (seconds, 0.96))
    for i, note in enumerate(("E4", "G4", "A4", "C5")):
        def pitch(t, base=hertz(note), flutter=4.5 + i):
            return base * pressure(t) * (1 + 0.002 * math.sin(TAU * flutter * t))
        add(track, glide(seconds, pitch, (1, 0.25, 0.2, 0.04)), gain=0.2)
        add(track, air(seconds, lambda t: 2 * pitch(t), lambda t: 1, 20 + i, 8), gain=0.12)
    return faded(track, 0.07, 0.18)


def _steam(seconds, attack, seed):
    swell = curve((0, 0), (attack, 1), (seconds / 2, 0.55), (seconds, 0))
    return air(seconds, curve((0, 2600), (seconds, 1400)), swell, seed, 0.8)


def _brakes(seconds):
    swell = curve((0, 0), (0.5 * seconds, 0.7), (0.85 * seconds, 1), (seconds, 0))
    pitch = curve((0, 1250), (seconds, 930))
    track = air(seconds, pitch, swell, 31, 9)
    singing = glide(seconds, lambda t: pitch(t) + 7 * math.sin(TAU * 3 * t), (1, 0.12))
    add(track, shaped(singing, swell), gain=0.16)
    return track


def start():
    track = silence(7)
    add(track, _whistle(0.45), 0, 0.8)
    add(track, _whistle(1.3), 0.58, 0.8)
    add(track, _steam(1.8, 0.2, 30), 1.2, 0.3)
    _chuffs(track, 1.9, 6.7, curve((1.5, 0.75), (5.8, ROLLING_GAP)), curve((4.5, 1), (7, 0.15)))
    for at, gap in ((3.6, 0.22), (5.0, 0.16), (6.1, 0.13)):
        _rail_joint(track, at, gap, 0.18)
    return faded(reverb(track, 0.25, 1.2), 0.01, 0.6)


def stop():
    track = silence(17)
    _chuffs(track, 0, 13, curve((0, ROLLING_GAP), (15, 1.0)), curve((0, 0.5), (2, 1), (15, 0.3)))
    rumble = curve((0, 0), (1.5, 1), (14.3, 0))
    add(track, air(14.3, curve((0, 170), (14, 80)), rumble, 32), gain=0.3)
    for i, at in enumerate((0.6, 1.7, 3.0, 4.6, 6.6, 9.1, 12.2)):
        _rail_joint(track, at, 0.13 + 0.04 * i, 0.22)
    add(track, _brakes(6.5), 7.7, 0.35)
    for i, pitch in enumerate((150, 185, 135)):  # The couplings close up along the train.
        add(track, knock(pitch, 0.25), 14.0 + 0.16 * i, 0.4 * 0.7 ** i)
    add(track, _steam(2.6, 0.15, 33), 14.3, 0.7)
    return faded(reverb(track, 0.2, 1.0), 0.4, 0.3)


def roll():
    track = silence(16 * ROLLING_GAP)
    add(track, noise_loop(16 * ROLLING_GAP, 140, 1, 34), gain=0.25)
    for beat in range(16):
        add(track, _chuff(beat, ROLLING_GAP), beat * ROLLING_GAP, ACCENTS[beat % 4], wrap=True)
        if beat % 4 == 2:
            _rail_joint(track, (beat + 0.5) * ROLLING_GAP, 0.125, 0.28, wrap=True)
    return circular(lambda signal: reverb(signal, 0.15, 0.6), track, 1.5)


def idle():
    return _steam(2, 0.5, 35)

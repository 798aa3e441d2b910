"""Short sounds for taps, money, cards and rewards, all near C major so that they can overlap."""

import math
import random

from dsp import TAU, add, curve, faded, glide, lowpass, reverb, shaped, silence
from instruments import air, bass, bell, coin, horn, knock, marimba, piano, run


def click():
    return knock(620, 0.07)


def small_tick():
    return knock(1175, 0.05)


def typewriter():
    """Played 45 times a second, so it ends before the next one starts."""
    track = knock(900, 0.02)
    add(track, air(0.02, lambda t: 1800, curve((0, 0), (0.002, 1), (0.02, 0)), 1), gain=0.6)
    return track


def refusal():
    track = silence(0.42)
    add(track, horn("E4", 0.13))
    add(track, horn("C4", 0.24), 0.15)
    return lowpass(track, 1400)


def panel():
    track = air(0.26, curve((0, 400), (0.2, 1400)), curve((0, 0), (0.1, 1), (0.26, 0)), 2, 1.6)
    add(track, knock(392), 0.13, 0.45)
    return track


def card():
    track = air(0.18, curve((0, 1100), (0.1, 2800)), curve((0, 0), (0.06, 1), (0.12, 0)), 3)
    add(track, knock(480, 0.07), 0.095, 0.6)
    return track


def equip():
    track = silence(0.4)
    add(track, knock(330))
    add(track, knock(520), 0.08, 0.8)
    add(track, coin(1568), 0.085, 0.35)
    return track


def _scatter_coins(track, at, count, seed, gain):
    chance = random.Random(seed)
    for i in range(count):
        pitch = 1750 + 900 * chance.random()
        add(track, coin(pitch), at + 0.055 * i + 0.025 * chance.random(), gain * 0.88 ** i)


def coins():
    track = silence(0.7)
    _scatter_coins(track, 0, 7, 4, 1)
    return reverb(track, 0.12, 0.4)


def cash():
    track = silence(0.55)
    add(track, knock(294), gain=0.7)
    _scatter_coins(track, 0.01, 2, 5, 0.35)
    add(track, bell("G6", 0.45), 0.07, 0.7)
    return track


def sold():
    track = silence(0.9)
    add(track, knock(220, 0.18))
    run(track, bell, "G5 C6", 0.06, 0.09, 0.5)
    _scatter_coins(track, 0.16, 4, 6, 0.25)
    return reverb(track, 0.15, 0.6)


def power_up():
    track = silence(1.1)
    run(track, marimba, "C5 E5 G5 C6", 0, 0.07)
    add(track, bell("E6"), 0.28, 0.7)
    return reverb(track, 0.2, 0.7)


def swoosh_shine():
    track = silence(1.5)
    add(track, air(0.6, curve((0, 350), (0.5, 2400)), curve((0, 0), (0.3, 1), (0.6, 0)), 7, 2))
    run(track, bell, "G5 C6 E6 G6", 0.32, 0.07, 0.35)
    return reverb(track, 0.25, 0.9)


def chest():
    track = silence(1.9)
    add(track, knock(440))
    for i in range(14):  # A hinge creaks as a quickening series of tiny slips.
        add(track, knock(300 + 14 * i, 0.05), 0.1 + 0.032 * i - 0.0007 * i * i, 0.25)
    add(track, knock(165, 0.25), 0.46)
    run(track, bell, "C5 G5 C6 D6 E6 G6 A6 C7", 0.5, 0.065, 0.35)
    return reverb(track, 0.3, 1.0)


def legendary():
    track = silence(3.0)
    for at, length, chord in ((0, 0.13, "G4 E4"), (0.15, 0.13, "G4 E4"), (0.3, 0.13, "G4 E4"),
                              (0.45, 0.4, "A4 F4 C4"), (0.88, 0.28, "B4 G4 D4"),
                              (1.18, 1.2, "C5 G4 E4 C4")):
        for i, note in enumerate(chord.split()):
            add(track, horn(note, length), at, 0.5 if i else 1)
    add(track, bass("C3", 1.3), 1.18, 0.5)
    run(track, bell, "C6 E6 G6 C7 G6 C7", 1.2, 0.1, 0.25)
    return reverb(track, 0.3, 1.1)


def deal_won():
    track = silence(1.5)
    run(track, marimba, "G4 C5 E5", 0, 0.11)
    run(track, bell, "E5 G5 C6", 0.36, 0.015, 0.55)
    _scatter_coins(track, 0.45, 5, 8, 0.25)
    return reverb(track, 0.2, 0.8)


def deal_lost():
    track = silence(1.5)
    run(track, lambda note: piano(note, 0.4), "G4 F4", 0, 0.22)
    run(track, lambda note: piano(note, 0.9), "Eb4 C4", 0.46, 0.02, 0.7)
    return reverb(track, 0.2, 0.8)


def collect_reward():
    track = silence(1.0)
    for i in range(14):
        add(track, coin(1047 * 2 ** (i / 13)), 0.058 * i, 0.7 if i % 2 else 0.9)
    return track


def collect_bonus():
    track = silence(0.7)
    run(track, lambda note: bell(note, 0.6), "C6 G6", 0, 0.08)
    return reverb(track, 0.15, 0.5)


def energy_fill():
    hum = glide(10, lambda t: 131 * 3 ** (t / 10), (1, 0.6, 0.3, 0.15, 0.05))
    pulsing = shaped(hum, lambda t: 0.8 + 0.2 * math.sin(TAU * (4 * t + 0.3 * t * t)))
    return faded(pulsing, 0.15, 0.4)

#!/usr/bin/env python3
"""Writes every sound to assets/Sounds/ as 16-bit mono WAV. Give names to write only those."""

import struct
import sys
import wave
from pathlib import Path
from typing import Callable, NamedTuple

import effects
import music
import train
import weather
from dsp import RATE, circular, faded, highpass, normalised, resampled

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "Sounds"
# Sounds that the game slows down lose treble with it, so they are stored at a higher rate.
SLOWED_RATE = 32000
LOWEST_HERTZ = 25


class Sound(NamedTuple):
    make: Callable[[], list]
    peak: float  # At most 0.45, or 0.25 for a loop, to leave room for the rest of the mix.
    loop: bool = False
    pitch: float = 1.0  # The pitch at which the game plays it.


SOUNDS = {
    "click": Sound(effects.click, 0.25),
    "small_tick": Sound(effects.small_tick, 0.2),
    "ShowReceivePresentNoLoop": Sound(effects.typewriter, 0.08),
    "Horn Error": Sound(effects.refusal, 0.2),
    "panel": Sound(effects.panel, 0.18),
    "card": Sound(effects.card, 0.25),
    "equip": Sound(effects.equip, 0.32),
    "coins": Sound(effects.coins, 0.26),
    "yenicash": Sound(effects.cash, 0.24),
    "Sold": Sound(effects.sold, 0.32),
    "PowerUp46": Sound(effects.power_up, 0.32),
    "Swoosh Shine": Sound(effects.swoosh_shine, 0.32, pitch=0.5),
    "chest": Sound(effects.chest, 0.36),
    "legendary": Sound(effects.legendary, 0.44),
    "deal_won": Sound(effects.deal_won, 0.36),
    "deal_lost": Sound(effects.deal_lost, 0.28),
    "CollectReward": Sound(effects.collect_reward, 0.22),
    "CollectBonus": Sound(effects.collect_bonus, 0.28),
    "EnergyFill": Sound(effects.energy_fill, 0.12),
    "TrainStart": Sound(train.start, 0.42, pitch=0.6),
    "TrainStop": Sound(train.stop, 0.38, pitch=0.6),
    "TrainRoll": Sound(train.roll, 0.16, loop=True),
    "StationIdle": Sound(train.idle, 0.12),
    "Rain": Sound(weather.rain, 0.12, loop=True),
    "Wind": Sound(weather.wind, 0.14, loop=True),
    "Night": Sound(weather.night, 0.07, loop=True),
    "Thunder": Sound(weather.thunder, 0.42),
    "VideoJingle": Sound(music.jingle, 0.25),
    "Music/Journey": Sound(music.journey, 0.24, loop=True),
    "Music/Evening": Sound(music.evening, 0.22, loop=True),
}


def render(sound):
    """Returns the finished signal, centred on zero and free of clicks, and its sample rate."""
    signal, rate = sound.make(), RATE
    if sound.loop:
        signal = circular(lambda loop: highpass(loop, LOWEST_HERTZ), signal)
    else:
        if sound.pitch != 1:
            rate = SLOWED_RATE
            signal = resampled(signal, RATE / (rate * sound.pitch))
        release = min(0.15, len(signal) / RATE / 5)
        signal = faded(highpass(signal, LOWEST_HERTZ), 0.001, release)
    return normalised(signal, sound.peak), rate


def write(path, signal, rate):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(x * 32767) for x in signal)))


def main(names):
    unknown = [name for name in names if name not in SOUNDS]
    if unknown:
        sys.exit(f"unknown sound: {', '.join(unknown)}")
    for name in names or SOUNDS:
        signal, rate = render(SOUNDS[name])
        write(OUTPUT / f"{name}.wav", signal, rate)
        print(f"{name}: {len(signal) / rate:.2f} s")


if __name__ == "__main__":
    main(sys.argv[1:])

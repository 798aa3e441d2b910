"""Signal building blocks. A signal is a list of floats sampled at RATE; times are in seconds."""

import math
import random

RATE = 22050
TAU = 2 * math.pi


def frames(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [i / RATE for i in range(frames(seconds))]


def silence(seconds):
    return [0.0] * frames(seconds)


def scaled(signal, gain):
    return [x * gain for x in signal]


def normalised(signal, peak=1.0):
    return scaled(signal, peak / max(map(abs, signal)))


def add(track, signal, at=0.0, gain=1.0, wrap=False):
    """Mixes into the track. With wrap, what runs past the end continues at the start."""
    start = frames(at) % len(track) if wrap else frames(at)
    count = max(0, min(len(signal), len(track) - start))
    span = slice(start, start + count)
    track[span] = [old + new * gain for old, new in zip(track[span], signal)]
    if wrap and count < len(signal):
        add(track, signal[count:], 0.0, gain, wrap)


def ease(x):
    """Rises smoothly from 0 to 1 as x does, and stays there."""
    return 0.5 - 0.5 * math.cos(math.pi * min(1.0, max(0.0, x)))


def curve(*points):
    """A function of time that eases through (time, value) points."""
    def value(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                return v0 + (v1 - v0) * ease((t - t0) / (t1 - t0))
        return points[-1][1]
    return value


def shaped(signal, gain_at):
    return [x * gain_at(i / RATE) for i, x in enumerate(signal)]


def faded(signal, attack, release):
    result = list(signal)
    for i in range(frames(attack)):
        result[i] *= ease(i / frames(attack))
    for i in range(frames(release)):
        result[-1 - i] *= ease(i / frames(release))
    return result


def glide(seconds, hertz_at, harmonics=(1.0,)):
    """A tone whose frequency follows a function of time."""
    phase, result = 0.0, []
    for t in times(seconds):
        result.append(sum(g * math.sin(phase * n) for n, g in enumerate(harmonics, 1)))
        phase += TAU * hertz_at(t) / RATE
    return result


def noise(seconds, seed):
    source = random.Random(seed)
    return [2 * source.random() - 1 for _ in range(frames(seconds))]


def lowpass(signal, hertz, poles=2):
    step = 1 - math.exp(-TAU * hertz / RATE)
    for _ in range(poles):
        level = 0.0
        signal = [level := level + step * (x - level) for x in signal]
    return signal


def highpass(signal, hertz):
    return [x - low for x, low in zip(signal, lowpass(signal, hertz, 1))]


def bandpass(signal, hertz_at, q):
    """A state-variable filter, which stays stable while its centre moves."""
    first = second = 0.0
    result = []
    for i, x in enumerate(signal):
        g = math.tan(math.pi * hertz_at(i / RATE) / RATE)
        band = (first + g * (x - second)) / (1 + g * (g + 1 / q))
        first = 2 * band - first
        second += 2 * g * band
        result.append(band / q)
    return result


def circular(process, loop, run_up=0.5):
    """Runs the loop's end through a process first, so the result joins up with itself."""
    count = frames(run_up)
    return process(loop[-count:] + loop)[count:]


def _comb(signal, delay, decay):
    feedback = 0.001 ** (delay / RATE / decay)
    line, level = [0.0] * delay, 0.0
    for i, x in enumerate(signal):
        level += 0.6 * (line[i] - level)  # Highs die first, as in a wooden room.
        line.append(x + level * feedback)
    return line[:len(signal)]


def _allpass(signal, delay):
    line, result = [0.0] * delay, []
    for i, x in enumerate(signal):
        line.append(x + 0.6 * line[i])
        result.append(line[i] - 0.6 * line[-1])
    return result


def reverb(signal, amount=0.2, decay=1.0):
    combs = [_comb(signal, delay, decay) for delay in (601, 691, 773, 877, 971, 1087)]
    wet = [sum(echoes) / 3 for echoes in zip(*combs)]
    for delay in (241, 109, 37):
        wet = _allpass(wet, delay)
    return [dry + amount * echo for dry, echo in zip(signal, wet)]


def resampled(signal, step):
    """Reads the signal `step` frames at a time, with cubic interpolation."""
    padded = [0.0] + signal + [0.0, 0.0]
    result = []
    for i in range(int(len(signal) / step)):
        whole, f = divmod(i * step, 1)
        a, b, c, d = padded[int(whole):int(whole) + 4]
        bend = 2 * a - 5 * b + 4 * c - d + f * (3 * (b - c) + d - a)
        result.append(b + 0.5 * f * (c - a + f * bend))
    return result

"""The sounds that no instrument makes: bubbles and thuds, rustles and splashes, and a cat's voice."""

import math
import random
from itertools import accumulate

from audio import RATE, frames

NOISE_DAMPING = 0.7
MOUTH_DAMPING = 0.3
# Each harmonic of the voice is this much weaker than the one below.
VOICE_ROLL_OFF = 0.72
VIBRATO_HZ = 24
VIBRATO_DEPTH = 0.012


def _glide(points, count):
    """`count` frequencies that pass through evenly spaced points, in equal musical steps."""
    if len(points) == 1:
        return [points[0]] * count
    positions = (index * (len(points) - 1) / count for index in range(count))
    return [points[int(at)] * (points[int(at) + 1] / points[int(at)]) ** (at % 1) for at in positions]


def _phases(frequencies):
    return accumulate(math.tau * frequency / RATE for frequency in frequencies)


def _band_pass(samples, centres, damping):
    """A state-variable filter whose centre moves; stable up to about 8 kHz."""
    low = band = 0.0
    for sample, centre in zip(samples, centres):
        tuning = 2 * math.sin(math.pi * centre / RATE)
        low += tuning * band
        band += tuning * (sample - low - damping * band)
        yield band


def _tone(layer, count):
    return map(math.sin, _phases(_glide(layer.values, count)))


def _noise(layer, count):
    source = random.Random(repr(layer.values))
    centres = _glide(layer.values, count)
    hiss = (source.random() - 0.5 for _ in range(count))
    return _band_pass(_band_pass(hiss, centres, NOISE_DAMPING), centres, NOISE_DAMPING)


def _voice(layer, count):
    pitches = (pitch * (1 + VIBRATO_DEPTH * math.sin(math.tau * VIBRATO_HZ * index / RATE))
               for index, pitch in enumerate(_glide(layer.values, count)))
    # The closed form of a series of harmonics that fall off geometrically.
    buzz = (math.sin(phase) / (1 - 2 * VOICE_ROLL_OFF * math.cos(phase) + VOICE_ROLL_OFF ** 2)
            for phase in _phases(pitches))
    return _band_pass(buzz, _glide(layer.mouth, count), MOUTH_DAMPING)


# For each kind of layer, its source and the power by which it dies away: a voice holds, the others drop at once.
SOURCES = {"tone": (_tone, 2), "noise": (_noise, 1.5), "voice": (_voice, 0.7)}


def render(layer):
    """One stroke of a synthesised layer, rising over its attack and then falling to silence."""
    source, decay = SOURCES[layer.kind]
    count = frames(layer.length)
    attack = max(1, frames(layer.attack))
    return [sample * (index / attack if index < attack else ((count - index) / (count - attack)) ** decay)
            for index, sample in enumerate(source(layer, count))]

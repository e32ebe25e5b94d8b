#!/usr/bin/env python3
"""Measures the baked sounds, and fails if one is missing, too loud, too quiet or does not loop cleanly."""

import argparse
import math
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio
from bake import WORKERS, find_outputs

# The lowest and highest value allowed for each measure.
MUSIC_LIMITS = {
    "seconds": (30, 90),
    "LUFS": (-21, -19),
    "peak dB": (-12, -1),
    "seam click": (0, 1.5),
    "seam drop dB": (-math.inf, 6),
    "seam level dB": (-55, 0),
}
EFFECT_LIMITS = {
    "seconds": (0.05, 3),
    "LUFS": (-28, -14),
    "peak dB": (-24, -1),
    "delay ms": (0, 30),
    "end dB": (-math.inf, -50),
}
SEAM_FRAMES = audio.frames(0.01)
AUDIBLE_SHARE = 0.02


def _level(samples):
    return audio.decibels(math.hypot(*samples) / math.sqrt(len(samples)))


def _click(channel):
    """How sharply the wave bends at the seam, against the sharpest bend in the music on either side."""
    joined = channel[-SEAM_FRAMES:] + channel[:SEAM_FRAMES]
    bends = [abs(before - 2 * here + after) for before, here, after in zip(joined, joined[1:], joined[2:])]
    first, last = SEAM_FRAMES - 2, SEAM_FRAMES
    return max(bends[first:last]) / max(*bends[:first], *bends[last:], sys.float_info.min)


def _measure_music(samples, channels):
    # The first notes take a moment to speak, so the loop's first instant is only what rings on from its end.
    instant = audio.frames(0.003) * channels
    ending = _level(samples[-SEAM_FRAMES * channels:])
    return {
        "LUFS": audio.integrated_loudness(samples, channels),
        "seam click": max(_click(samples[channel::channels]) for channel in range(channels)),
        "seam drop dB": ending - _level(samples[:instant]),
        "seam level dB": ending,
    }


def _measure_effect(samples, channels):
    threshold = audio.peak(samples) * AUDIBLE_SHARE
    onset = next(index for index, value in enumerate(samples) if abs(value) >= threshold)
    return {
        "LUFS": audio.burst_loudness(samples, channels),
        "delay ms": onset / channels / audio.RATE * 1000,
        "end dB": _level(samples[-audio.frames(0.002) * channels:]),
    }


def inspect(path):
    """Returns a line of measurements and whether all are within their limits."""
    try:
        samples, channels, rate = audio.decode(path)
    except (OSError, audio.SoundError) as error:
        return f"{path.stem}: {error}", False
    if rate != audio.RATE or not samples:
        return f"{path.stem}: {len(samples)} samples at {rate} Hz", False
    measure, limits = (_measure_music, MUSIC_LIMITS) if path.parent.name == "BGM" else (_measure_effect, EFFECT_LIMITS)
    values = measure(samples, channels)
    values.update({"seconds": len(samples) / channels / rate, "peak dB": audio.decibels(audio.peak(samples))})
    outside = [name for name, (low, high) in limits.items() if not low <= values[name] <= high]
    line = f"{path.stem:24}" + "  ".join(f"{name} {values[name]:6.2f}" for name in limits)
    return line + (f"  OUTSIDE: {', '.join(outside)}" if outside else ""), not outside


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of scores and recipes")
    parser.add_argument("assets", type=Path, help="the folder of baked assets")
    arguments = parser.parse_args()

    paths = [arguments.assets / "Sound" / name for names in find_outputs(arguments.sources).values() for name in names]
    with ProcessPoolExecutor(WORKERS) as pool:
        results = list(pool.map(inspect, paths))
    print("\n".join(line for line, _ in results))
    failures = sum(not passed for _, passed in results)
    if failures:
        sys.exit(f"{failures} of {len(results)} sounds are outside their limits")


if __name__ == "__main__":
    main()

"""Sound as arrays of floats, and the programs that render, filter, measure and encode it."""

import math
import os
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
SILENCE_DB = -120.0

# The K-weighting of ITU-R BS.1770 at 44.1 kHz: a high shelf, then a high-pass.
K_WEIGHTING = ("biquad 1.5308412301 -2.6509799952 1.1690790799 1 -1.6636551133 0.7125954281 "
               "biquad 1 -2 1 1 -1.9891696736 0.9891990358")
LOUDNESS_OFFSET = -0.691
ABSOLUTE_GATE = -70
RELATIVE_GATE = -10
HOP = RATE // 10

# Files are baked side by side already; the programs' own threads would only spin.
ONE_THREAD = {**os.environ, "OMP_NUM_THREADS": "1"}


class SoundError(Exception):
    """A fault in a source file, or a program that failed."""


def run(command, data=None):
    """Runs a program and returns what it printed."""
    try:
        result = subprocess.run([str(word) for word in command], input=data, capture_output=True, env=ONE_THREAD)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else SILENCE_DB


def amplitude(level):
    return 10 ** (level / 20)


def frames(seconds):
    return round(seconds * RATE)


def peak(samples):
    return max(max(samples), -min(samples))


def _raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def process(samples, channels, effects):
    """Passes interleaved samples through a chain of sox effects. Sox clips at full scale: leave headroom."""
    return array("f", run(["sox", "-R", *_raw(channels), *_raw(channels), *effects.split()], samples.tobytes()))


def render_midi(midi, sound_font, reverb):
    """Plays a MIDI file on the sound font and returns stereo samples, with the last notes' decay."""
    settings = {
        "synth.dynamic-sample-loading": 1,  # Unpacking the whole font takes longer than playing a piece.
        "synth.chorus.active": 0,
        "synth.reverb.active": int(reverb),
        "synth.reverb.room-size": 0.55,
        "synth.reverb.damp": 0.4,
        "synth.reverb.width": 0.9,
        "synth.reverb.level": 0.6,
    }
    options = [word for name, value in settings.items() for word in ("-o", f"{name}={value}")]
    with tempfile.TemporaryDirectory() as folder:
        source, output, config = (Path(folder, name) for name in ("in.mid", "out.raw", "config"))
        source.write_bytes(midi)
        config.touch()  # Stands in for the user's own settings.
        run(["fluidsynth", "-niq", "-f", config, *options, "-r", RATE, "-T", "raw", "-O", "float", "-F", output,
             sound_font, source])
        return array("f", output.read_bytes())


def encode(samples, channels, gain, path):
    """Writes an Ogg Vorbis file, `gain` decibels louder. The fixed serial number makes it reproducible."""
    pcm = run(["sox", "-D", *_raw(channels), "-t", "s16", "-L", "-", "gain", gain], samples.tobytes())
    path.parent.mkdir(parents=True, exist_ok=True)
    run(["oggenc", "-Q", "-q", 4, "--serial", 1, "-r", "-R", RATE, "-C", channels, "-o", path, "-"], pcm)


def decode(path):
    """Returns a file's interleaved samples, channel count and sample rate."""
    header = path.read_bytes()
    start = header.find(b"\x01vorbis")
    if start < 0:
        raise SoundError("not an Ogg Vorbis file")
    channels, rate = header[start + 11], int.from_bytes(header[start + 12:start + 16], "little")
    return array("f", run(["sox", path, "-t", "f32", "-"])), channels, rate


def _block_powers(samples, channels, hops):
    """The K-weighted power of overlapping blocks of `hops` tenths of a second. Mono counts for both speakers."""
    headroom = 12
    weighted = process(samples, channels, f"gain {-headroom} {K_WEIGHTING}")
    size = HOP * channels
    energies = [math.hypot(*weighted[start:start + size]) ** 2 for start in range(0, len(weighted), size)]
    scale = amplitude(headroom) ** 2 * 2 / (size * hops)
    return [sum(energies[start:start + hops]) * scale for start in range(max(1, len(energies) - hops + 1))]


def _lufs(powers):
    return LOUDNESS_OFFSET + decibels(math.sqrt(sum(powers) / len(powers))) if powers else SILENCE_DB


def integrated_loudness(samples, channels):
    """The gated loudness of a whole piece, in LUFS."""
    powers = [power for power in _block_powers(samples, channels, 4) if _lufs([power]) > ABSOLUTE_GATE]
    gate = _lufs(powers) + RELATIVE_GATE
    return _lufs([power for power in powers if _lufs([power]) > gate])


def burst_loudness(samples, channels):
    """The loudness of the loudest fifth of a second, in LUFS: effects are too short for the gated measure."""
    return _lufs([max(_block_powers(samples, channels, 2))])

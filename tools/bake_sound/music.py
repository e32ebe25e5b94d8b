"""Turns an ABC score into a seamless loop."""

import tempfile
from pathlib import Path

import audio
import midi

LOUDNESS = -20
CHANNELS = 2
# Takes out rumble, and gives the sound font's rather dark instruments a little air.
TONE = "highpass 35 treble 2.5 4000"


def outputs(source):
    return [f"BGM/{source.stem}.ogg"]


def compile_score(source):
    """Returns a score as MIDI. A bar of the wrong length is only a warning to abc2midi, but an error here."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "score.mid")
        report = audio.run(["abc2midi", source, "-o", path]).decode(errors="replace")
        faults = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
        if faults:
            raise audio.SoundError("; ".join(faults))
        return path.read_bytes()


def loop_frames(score):
    """The length of a compiled score, whose voices must all end together."""
    timing = midi.read_timing(score)
    # abc2midi ends each track a few ticks late; the nearest quaver is the written end.
    lengths = [round(beats * 2) / 2 for beats in timing.track_beats]
    if len(set(lengths)) != 1:
        raise audio.SoundError(f"the voices differ in length: {lengths} crotchets")
    if len(timing.beat_seconds) != 1:
        raise audio.SoundError("a score needs exactly one tempo")
    return audio.frames(lengths[0] * timing.beat_seconds.pop())


def fold_tail(samples, size):
    """Cuts to `size` samples and lays what rings on past the end over the beginning, as a repeat would."""
    loop = samples[:size]
    for index, value in enumerate(samples[size:]):
        loop[index] += value
    return loop


def bake(source, folder, sound_font):
    score = compile_score(source)
    size = loop_frames(score) * CHANNELS
    loop = fold_tail(audio.process(audio.render_midi(score, sound_font, reverb=True), CHANNELS, TONE), size)
    audio.encode(loop, CHANNELS, LOUDNESS - audio.integrated_loudness(loop, CHANNELS), folder / outputs(source)[0])

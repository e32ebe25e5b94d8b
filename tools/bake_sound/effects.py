"""Turns a file of recipes into effects."""

from array import array

import audio
import midi
import recipes
import synth

PEAK_CEILING = -3
VELOCITY = 96
# Silence between two layers on the tape, in seconds.
TAPE_GAP = 0.05
# The share of an effect over which it fades out, so that a ringing note is never cut off.
FADE_SHARE = 0.3
# Leaves room for several full-scale layers and their reverberation.
LAYER_LEVEL = -18
# A note has begun once it reaches this share of its peak.
ONSET = 0.002

MELODIC_CHANNELS = [channel for channel in range(16) if channel != midi.DRUM_CHANNEL]
CHANNELS = dict(zip(recipes.INSTRUMENTS, MELODIC_CHANNELS), drum=midi.DRUM_CHANNEL)


def _output(recipe):
    return f"Effect/{recipe.name}.ogg"


def outputs(source):
    return [_output(recipe) for recipe in recipes.read(source)]


def _messages(layer, start, end):
    channel = CHANNELS[layer.kind]
    steps = layer.values * layer.repeat
    for index, keys in enumerate(steps):
        time = start + index * layer.step
        if time >= end:
            raise audio.SoundError(f"a {layer.kind} layer has notes after the end of its effect")
        velocity = round(VELOCITY * (layer.swell + (1 - layer.swell) * (index + 1) / len(steps)))
        for key in keys:
            # A key that is struck again is let go first, or the earlier note's end would stop the later note.
            again = [later for later in range(index + 1, len(steps)) if key in steps[later]]
            held = min(layer.length, (again[0] - index) * layer.step) if again else layer.length
            yield time, (midi.NOTE_ON | channel, key, velocity)
            yield min(time + held, end), (midi.NOTE_OFF | channel, key, 0)
    yield end, (midi.CONTROL | channel, midi.ALL_SOUND_OFF, 0)


def _record(book, sound_font):
    """Yields the samples of each instrument layer in turn. All are played on one tape, as starting up is slow."""
    played = [(recipe, layer) for recipe in book for layer in recipe.layers if layer.kind in CHANNELS]
    used = sorted({layer.kind for _, layer in played} - {"drum"})
    messages = [(0, (midi.PROGRAM | CHANNELS[kind], recipes.INSTRUMENTS[kind])) for kind in used]
    spans = []
    start = TAPE_GAP
    for recipe, layer in played:
        end = start + recipe.length - layer.at
        messages += _messages(layer, start, end)
        spans.append((audio.frames(start), audio.frames(end)))
        start = end + TAPE_GAP
    # The instruments stand in the middle, so one side of the tape holds everything.
    tape = audio.render_midi(midi.write(messages), sound_font, reverb=False)[::2]
    for first, last in spans:
        take = tape[first:last]
        threshold = audio.peak(take) * ONSET
        yield take[next(index for index, value in enumerate(take) if abs(value) >= threshold):]


def _add(mix, samples, start, level):
    """Mixes in samples so that they peak at `level` decibels."""
    highest = audio.peak(samples)
    if highest == 0:
        raise audio.SoundError("a layer is silent; is it outside its instrument's range?")
    scale = audio.amplitude(level) / highest
    end = start + len(samples)
    mix[start:end] = array("f", [old + new * scale for old, new in zip(mix[start:end], samples)])


def _mix(recipe, takes):
    mix = array("f", [0]) * audio.frames(recipe.length)
    for layer in recipe.layers:
        if layer.kind in CHANNELS:
            samples, strokes = next(takes), 1
        else:
            samples, strokes = synth.render(layer), layer.repeat
        for stroke in range(strokes):
            _add(mix, samples, audio.frames(layer.at + stroke * layer.step), LAYER_LEVEL + layer.gain)
    reverb = f"reverb {recipe.reverb} 50 60 0 0 -4" if recipe.reverb else ""
    fade = f"fade h 0.001 {len(mix)}s {recipe.length * FADE_SHARE}"
    return audio.process(mix, 1, f"highpass 50 lowpass 11000 {reverb} channels 1 {fade}")


def bake(source, folder, sound_font):
    book = recipes.read(source)
    takes = _record(book, sound_font)
    for recipe in book:
        mix = _mix(recipe, takes)
        gain = min(recipe.loudness - audio.burst_loudness(mix, 1), PEAK_CEILING - audio.decibels(audio.peak(mix)))
        audio.encode(mix, 1, gain, folder / _output(recipe))

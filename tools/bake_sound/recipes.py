"""Reads effect recipes. Their format is described in assets/sound/README.md."""

import re
from dataclasses import dataclass, field

from audio import SoundError

# General MIDI programs. Each has a channel of its own, so there is room for fifteen.
INSTRUMENTS = {"celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "pizzicato": 45, "harp": 46,
               "strings": 48, "trumpet": 56, "clarinet": 71, "kalimba": 108}
DRUMS = {"kick": 36, "snare": 38, "crash": 49, "tambourine": 54, "cowbell": 56, "low-conga": 64, "claves": 75,
         "woodblock": 76, "low-woodblock": 77, "triangle": 81}
SYNTHESISED = ("tone", "noise", "voice")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Layer:
    """One line of a recipe. `values` are frequencies if it is synthesised, else a list of MIDI keys for each step."""

    kind: str
    values: list
    at: float = 0
    length: float = 0.3
    step: float = 0.1
    repeat: int = 1
    gain: float = 0
    attack: float = 0.003
    swell: float = 1
    mouth: tuple = (1000,)


@dataclass
class Recipe:
    """A named effect: layers mixed, cut to `length` seconds and brought to `loudness`."""

    name: str
    length: float
    loudness: float = -18
    reverb: float = 0
    layers: list = field(default_factory=list)


def _key(kind, name):
    if kind == "drum" and name in DRUMS:
        return DRUMS[name]
    if kind != "drum" and re.fullmatch(r"[A-G][0-8]", name):
        return 12 * (int(name[1]) + 1) + SEMITONES[name[0]]
    raise ValueError(f"{kind} cannot play '{name}'")


def _option(name, text):
    if name == "mouth":
        return tuple(float(value) for value in text.split(","))
    return int(text) if name == "repeat" else float(text)


def _layer(kind, words, options):
    if not words:
        raise ValueError(f"{kind} has nothing to play")
    if kind in SYNTHESISED:
        return Layer(kind, [float(word) for word in words], **options)
    if kind != "drum" and kind not in INSTRUMENTS:
        raise ValueError(f"unknown instrument '{kind}'")
    steps = [[] if word == "-" else [_key(kind, name) for name in word.split("+")] for word in words]
    return Layer(kind, steps, **options)


def read(source):
    recipes = []
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        words = line.partition("#")[0].split()
        if not words:
            continue
        try:
            head, *values = [word for word in words if "=" not in word]
            pairs = [word.split("=") for word in words if "=" in word]
            options = {name: _option(name, text) for name, text in pairs}
            if not line[0].isspace():
                recipes.append(Recipe(head, **options))
            elif recipes:
                recipes[-1].layers.append(_layer(head, values, options))
            else:
                raise ValueError("a layer comes before the first effect")
        except (ValueError, TypeError) as error:
            raise SoundError(f"line {number}: {error}") from None
    return recipes

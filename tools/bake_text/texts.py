"""Reads the text file of a language and finds the faults that would show in the game."""

import re
from pathlib import Path

# In the order of eLanguageType.
LANGUAGES = (
    "English Korean Greek Dutch Norwegian Danish German Russian Malay Vietnamese Swedish Spanish Arabic Italian "
    "Indonesian Japanese ChineseSimplified ChineseTraditional Thai Turkish Persian Portuguese PortugueseBrazil "
    "PortuguesePortugal Polish French Hebrew Hindi"
).split()
SOURCE_LANGUAGE = "English"

ENTRY = re.compile(r"([^\s=]+)\s*=(.*)")
PLACEHOLDER = re.compile(r"\{\d+(?::[^{}]*)?\}")
HIGHLIGHT_MARK = re.compile(r"\({2,3}|\){2,3}")
NOT_ALLOWED_IN_XML = re.compile("[\x00-\x08\x0b-\x1f\ufffe\uffff]")


def has_balanced_highlights(text):
    """Every (( or ((( is closed by as many brackets before the next one opens."""
    awaited = None
    for mark in HIGHLIGHT_MARK.findall(text):
        if mark == awaited:
            awaited = None
        elif awaited is None and mark.startswith("("):
            awaited = ")" * len(mark)
        else:
            return False
    return awaited is None


def describe_placeholders(text):
    return " ".join(sorted(set(PLACEHOLDER.findall(text)))) or "none"


class TextFile:
    """The texts of one language by key, and a line for each fault found in them."""

    def __init__(self, path: Path):
        self.path = path
        self.texts = {}
        self.faults = []
        self._line_numbers = {}
        try:
            lines = path.read_text(encoding="utf-8-sig").split("\n")
        except (OSError, UnicodeError) as error:
            self.faults.append(f"{path}: cannot be read: {error}")
            return
        for number, line in enumerate(lines, start=1):
            self._read_line(number, line.strip())

    def compare_with(self, source: "TextFile"):
        """Holds a translation to the keys and placeholders of the language it was made from."""
        for key in source.texts:
            if key not in self.texts:
                self.faults.append(f"{self.path}: {key}: the text is missing")
        for key, text in self.texts.items():
            if key not in source.texts:
                self._refuse(key, f"{source.path.name} has no such key")
                continue
            found, wanted = describe_placeholders(text), describe_placeholders(source.texts[key])
            if found != wanted:
                self._refuse(key, f"the placeholders are {found}, but in {source.path.name} {wanted}")

    def _read_line(self, number, line):
        if not line or line.startswith("#"):
            return
        entry = ENTRY.fullmatch(line)
        if not entry:
            self.faults.append(f"{self.path}:{number}: expected 'Key = text'")
            return
        key, text = entry[1], entry[2].strip().replace("\\n", "\n")
        if key in self.texts:
            self.faults.append(f"{self.path}:{number}: {key}: a duplicate of line {self._line_numbers[key]}")
            return
        self.texts[key] = text
        self._line_numbers[key] = number
        if not text.strip():
            self._refuse(key, "the text is empty")
        if not has_balanced_highlights(text):
            self._refuse(key, "the highlight marks are unbalanced")
        if NOT_ALLOWED_IN_XML.search(text):
            self._refuse(key, "the text holds a control character")

    def _refuse(self, key, reason):
        self.faults.append(f"{self.path}:{self._line_numbers[key]}: {key}: {reason}")

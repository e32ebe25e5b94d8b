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

# The grades that the game joins to a name, the pattern that joins them, and the ending of the key that gives a name's
# grammatical gender, or the kind of its ending where the name changes before its grade (the Persian ezafe). The
# pattern too may take a form for each of them.
GRADES_WITH_NAMES = ("FoodGradeType_Rare", "FoodGradeType_SuperRare", "FoodGradeType_WithName")
GENDER_OR_ENDING_SUFFIX = "_GenderOrEnding"
NO_GENDER_OR_ENDING = "none"
GENDER_OR_ENDING = re.compile(r"[a-z]+(?:-[a-z]+)*")
# Texts that may take a form for each plural category of the number they hold, "one: {0} coin | other: {0} coins".
WITH_PLURAL_FORMS = ("GoldAmount",)
PLURAL_FORMS = ("zero", "one", "two", "few", "many", "other")
# The forms that may stand for a single number, and so say it by the word alone, as the Arabic dual does.
FORMS_OF_ONE_NUMBER = ("zero", "one", "two")
# An apostrophe inside a word, straight or curly.
STRAIGHT_APOSTROPHE = re.compile(r"(?<=\w)'(?=\w)")
CURLY_APOSTROPHE = re.compile(r"(?<=\w)’(?=\w)")
FORM = re.compile(r"\s*([a-z]+(?:-[a-z]+)*)\s*:\s*(\S.*?)\s*")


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
    # A translation may write a name with a small first letter inside its phrase.
    found = {placeholder.replace(":lower}", "}") for placeholder in PLACEHOLDER.findall(text)}
    return " ".join(sorted(found)) or "none"


def read_forms(text):
    """The forms of a grade by gender or ending, "masculine: Redkiy | feminine: Redkaya"; None for a single word or
    pattern."""
    if ":" not in PLACEHOLDER.sub("", text):
        return None
    forms = {}
    for piece in text.split("|"):
        form = FORM.fullmatch(piece)
        if not form or form[1] in forms:
            return {}
        forms[form[1]] = form[2]
    return forms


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
        self.check_genders_and_endings()
        self.check_plurals()
        self.check_apostrophes()

    def check_genders_and_endings(self):
        """A grade joined to a name has a form for the gender or ending of every name, or one word for all."""
        kinds = {key: text for key, text in self.texts.items() if key.endswith(GENDER_OR_ENDING_SUFFIX)}
        graded = {key: read_forms(self.texts[key]) for key in GRADES_WITH_NAMES if key in self.texts}
        for key, forms in graded.items():
            if forms == {}:
                self._refuse(key, "expected the grade, or forms such as 'masculine: word | feminine: word'")
            wanted = describe_placeholders(self.texts[key])
            for kind, form in (forms or {}).items():
                if describe_placeholders(form) != wanted:
                    self._refuse(key, f"the form for {kind} has the placeholders {describe_placeholders(form)}")
        forms = {key: forms for key, forms in graded.items() if forms}
        for key, kind in kinds.items():
            if key.removesuffix(GENDER_OR_ENDING_SUFFIX) not in self.texts:
                self._refuse(key, "there is no such name")
            if not GENDER_OR_ENDING.fullmatch(kind):
                self._refuse(
                    key,
                    f"'{kind}' is no gender or ending; write one such as masculine, feminine, kasra or "
                    f"{NO_GENDER_OR_ENDING}",
                )
            elif not forms and kind != NO_GENDER_OR_ENDING:
                self._refuse(
                    key, f"no grade has a form for {kind}: write {NO_GENDER_OR_ENDING}, or give the grades forms"
                )
            for grade in (grade for grade, written in forms.items() if kind not in written):
                self._refuse(key, f"{grade} has no form for {kind}")

    def check_plurals(self):
        """A text written in plural forms names only the categories of the rules, has the one for any other number, and
        holds its placeholders in each; the number may be left to the word in a form of one number."""
        for key in (key for key in WITH_PLURAL_FORMS if key in self.texts):
            forms = read_forms(self.texts[key])
            if forms is None:
                continue
            if forms == {} or "other" not in forms:
                self._refuse(key, "expected one text, or forms such as 'one: {0} coin | other: {0} coins'")
            wanted = describe_placeholders(self.texts[key])
            without_number = describe_placeholders(self.texts[key].replace("{0}", ""))
            for name, form in (forms or {}).items():
                found = describe_placeholders(form)
                if name not in PLURAL_FORMS:
                    self._refuse(key, f"'{name}' is no plural form; write {', '.join(PLURAL_FORMS)}")
                elif found != wanted and not (name in FORMS_OF_ONE_NUMBER and found == without_number):
                    self._refuse(key, f"the form for {name} has the placeholders {describe_placeholders(form)}")

    def check_apostrophes(self):
        """A language that writes its apostrophe curly writes it so in every text."""
        if not any(CURLY_APOSTROPHE.search(text) for text in self.texts.values()):
            return
        for key in (key for key, text in self.texts.items() if STRAIGHT_APOSTROPHE.search(text)):
            self._refuse(key, "the apostrophe is straight where the file writes ’")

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

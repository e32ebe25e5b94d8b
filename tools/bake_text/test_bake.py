"""The text baker merges sound files and names what is wrong with the others."""

import contextlib
import io
import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

import bake

ENGLISH = "# A comment\nHello = Hi, (({0}))!\\n<3 & = \nBye = Bye\n"


class BakeTest(unittest.TestCase):
    def bake(self, german, *options, english=ENGLISH):
        """Returns the complaints, and the table if one was written."""
        with tempfile.TemporaryDirectory() as name, contextlib.redirect_stderr(io.StringIO()) as errors:
            folder = Path(name)
            table = folder / "Localization.xml"
            (folder / "English.txt").write_text(english, encoding="utf-8")
            (folder / "German.txt").write_text(german, encoding="utf-8")
            status = bake.main([name, "--output", str(table), *options])
            self.assertEqual(status == 0, table.exists())
            return errors.getvalue(), ElementTree.parse(table).getroot() if table.exists() else None

    def assert_complaints(self, cases, before, english=ENGLISH):
        """Bakes each German text after `before`: it must draw its complaint and write no table, or with None pass."""
        for lines, complaint in cases.items():
            with self.subTest(lines):
                errors, root = self.bake(before + lines, english=english)
                if complaint:
                    self.assertIn(complaint, errors)
                    self.assertIsNone(root)
                else:
                    self.assertEqual(errors, "")

    def test_merges_the_languages(self):
        _, root = self.bake("Bye = Tschüss\nHello = ((({0}))) {0}")
        self.assertEqual(
            [[(cell.tag, cell.text) for cell in row] for row in root.findall("Localization")],
            [
                [("Key", "Hello"), ("English", "Hi, (({0}))!\n<3 & ="), ("German", "((({0}))) {0}")],
                [("Key", "Bye"), ("English", "Bye"), ("German", "Tschüss")],
            ],
        )

    def test_refuses_faults_by_file_and_key(self):
        cases = {
            "": "German.txt: Bye: the text is missing",
            "Bye = a\nMore = b": "German.txt:3: More: English.txt has no such key",
            "Bye = a\nBye = b": "German.txt:3: Bye: a duplicate of line 2",
            "Bye = \\n": "Bye: the text is empty",
            "Bye = {1}": "Bye: the placeholders are {1}",
            "Bye = ((a": "Bye: the highlight marks",
            "Bye = (((a))": "Bye: the highlight marks",
            "Bye = ))a((": "Bye: the highlight marks",
            "Bye a": "German.txt:2: expected",
        }
        self.assert_complaints(cases, before="Hello = {0}\n")

    def test_holds_a_grade_to_the_genders_and_endings_of_the_names(self):
        english = "FoodGradeType_Rare = Rare\nOnion = Onion\nOnion_GenderOrEnding = none\nJoin = (({0})) {1}\n"
        cases = {
            "FoodGradeType_Rare = Rara\nOnion_GenderOrEnding = none\nJoin = {1} (({0}))": None,
            "FoodGradeType_Rare = m: Raro | f: Rara\nOnion_GenderOrEnding = f\nJoin = (({0})) {1:lower}": None,
            "FoodGradeType_Rare = m: Raro | f: Rara\nOnion_GenderOrEnding = n\nJoin = {1} (({0}))": "has no form for n",
            "FoodGradeType_Rare = Rara\nOnion_GenderOrEnding = f\nJoin = {1} (({0}))": "no grade has a form for f",
            "FoodGradeType_Rare = m: Raro | m: Rara\nOnion_GenderOrEnding = m\nJoin = {1} (({0}))": "or forms such as",
            "FoodGradeType_Rare = Rara:\nOnion_GenderOrEnding = none\nJoin = {1} (({0}))": "or forms such as",
            "FoodGradeType_Rare = m: Raro\nOnion_GenderOrEnding = M\nJoin = {1} (({0}))": "'M' is no gender or ending",
            "FoodGradeType_Rare = Rara\nOnion_GenderOrEnding = none\nJoin = (({0}))": "the placeholders are {0}",
            "FoodGradeType_Rare = Rara\nOnion_GenderOrEnding = none\nJoin = {1:upper} (({0}))": "the placeholders are",
        }
        self.assert_complaints(cases, before="Onion = Cebolla\n", english=english)

    def test_lets_the_name_change_before_its_grade(self):
        english = (
            "FoodGradeType_Rare = Rare\nOnion = Onion\nOnion_GenderOrEnding = none\n"
            "FoodGradeType_WithName = (({0})) {1}\n"
        )
        join = "FoodGradeType_WithName = plain: {1} (({0})) | ye: {1}y (({0}))\n"
        cases = {
            join + "FoodGradeType_Rare = Rara\nOnion_GenderOrEnding = ye": None,
            join + "FoodGradeType_Rare = Rara\nOnion_GenderOrEnding = none": (
                "FoodGradeType_WithName has no form for none"
            ),
            "FoodGradeType_WithName = plain: {1} | ye: {1}y (({0}))\nFoodGradeType_Rare = Rara\n"
            "Onion_GenderOrEnding = ye": (
                "the form for plain has the placeholders {1}"
            ),
            "FoodGradeType_WithName = (({0})) {1:lower}\nFoodGradeType_Rare = Rara\nOnion_GenderOrEnding = none": None,
        }
        self.assert_complaints(cases, before="Onion = Cebolla\n", english=english)

    def test_holds_an_amount_to_the_plural_forms(self):
        cases = {
            "GoldAmount = one: {0} moneta | few: {0} monety | other: {0} monet": None,
            "GoldAmount = {0} oro": None,
            "GoldAmount = one: {0} moneta | few: {0} monety": "forms such as 'one: {0} coin | other: {0} coins'",
            "GoldAmount = one: {0} moneta | plenty: {0} monet | other: {0} monet": "'plenty' is no plural form",
            "GoldAmount = one: {0} moneta | few: monety | other: {0} monet": "the form for few has the placeholders none",
            "GoldAmount = two: qit'atan | few: {0} qita' | other: {0} qit'a": None,
        }
        self.assert_complaints(cases, before="", english="GoldAmount = {0} Gold\n")

    def test_writes_the_apostrophe_of_a_file_one_way(self):
        cases = {
            "Hello = l’or {0}\nBye = d’or": None,
            "Hello = l'or {0}\nBye = d'or": None,
            "Hello = l’or {0}\nBye = d'or": "the apostrophe is straight where the file writes ’",
            "Hello = ‘{0}’ l’or\nBye = 'bye'": None,
        }
        self.assert_complaints(cases, before="")

    def test_can_require_every_language(self):
        errors, _ = self.bake("Hello = {0}\nBye = a", "--require-all")
        self.assertIn("Hindi.txt: cannot be read", errors)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Checks the text files and merges them into the game's localisation table.

To check one translation while working on it:  tools/bake_text/bake.py assets/text --language German
"""

import argparse
import sys
from pathlib import Path
from xml.etree import ElementTree

from texts import LANGUAGES, SOURCE_LANGUAGE, TextFile


def choose_languages(options):
    if options.language:
        return [options.language]
    return [name for name in LANGUAGES if options.require_all or (options.folder / f"{name}.txt").exists()]


def read_files(folder, languages):
    source = TextFile(folder / f"{SOURCE_LANGUAGE}.txt")
    files = {SOURCE_LANGUAGE: source}
    for language in languages:
        if language != SOURCE_LANGUAGE:
            files[language] = TextFile(folder / f"{language}.txt")
            if files[language].path.exists():
                files[language].compare_with(source)
    return files


def write_table(files, output):
    root = ElementTree.Element("Localizations")
    for key in files[SOURCE_LANGUAGE].texts:
        row = ElementTree.SubElement(root, "Localization")
        ElementTree.SubElement(row, "Key").text = key
        for language, file in files.items():
            ElementTree.SubElement(row, language).text = file.texts[key]
    ElementTree.indent(root, space="")
    table = ElementTree.tostring(root, encoding="utf-8", xml_declaration=True)
    if not output.exists() or output.read_bytes() != table:
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_bytes(table)


def main(arguments=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", type=Path, help="the folder of the <Language>.txt files")
    parser.add_argument("--output", type=Path, help="the table to write; without it the files are only checked")
    parser.add_argument("--language", choices=LANGUAGES, metavar="NAME", help="read only this translation")
    parser.add_argument("--require-all", action="store_true", help="refuse a language that has no file")
    options = parser.parse_args(arguments)

    files = read_files(options.folder, choose_languages(options))
    faults = [fault for file in files.values() for fault in file.faults]
    strays = [path for path in sorted(options.folder.glob("*.txt")) if path.stem not in LANGUAGES]
    faults += [f"{path}: no language has this name" for path in strays]
    if faults:
        print("\n".join(f"error: {fault}" for fault in faults), file=sys.stderr)
        return 1
    if options.output:
        write_table(files, options.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())

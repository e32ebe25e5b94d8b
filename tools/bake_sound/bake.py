#!/usr/bin/env python3
"""Bakes the scores and effect recipes that have changed into Ogg Vorbis files."""

import argparse
import hashlib
import json
import sys
from collections import Counter
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
import music
from audio import SoundError

BAKERS = {".abc": music, ".sfx": effects}
# The build compiles at the same time, and more workers than this cost more processor time than they save.
WORKERS = 4


def find_outputs(sources):
    """Maps each source file to the files it makes, relative to the Sound folder."""
    outputs = {}
    for source in sorted(path for path in sources.rglob("*") if path.suffix in BAKERS):
        try:
            outputs[source] = BAKERS[source.suffix].outputs(source)
        except SoundError as error:
            sys.exit(f"{source}: {error}")
    if not outputs:
        sys.exit(f"{sources}: no scores or recipes")
    for name, count in Counter(name for names in outputs.values() for name in names).items():
        if count > 1:
            sys.exit(f"{sources}: {name} is defined more than once")
    return outputs


def _toolkit(sound_font):
    """Everything besides its source that a baked file depends on."""
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    return code + f"{sound_font} {sound_font.stat().st_size}".encode()


def _read_state(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _bake(source, folder, sound_font):
    """Bakes one source file and returns what went wrong, if anything."""
    try:
        BAKERS[source.suffix].bake(source, folder, sound_font)
    except SoundError as error:
        return f"{source}: {error}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", type=Path, help="the folder of scores and recipes")
    parser.add_argument("assets", type=Path, help="the folder of baked assets; files go to Sound/ inside it")
    parser.add_argument("--sound-font", type=Path, required=True)
    parser.add_argument("--state", type=Path, required=True, help="the file that remembers what has been baked")
    arguments = parser.parse_args()
    if not arguments.sound_font.is_file():
        sys.exit(f"the sound font {arguments.sound_font} is missing")

    folder = arguments.assets / "Sound"
    outputs = find_outputs(arguments.sources)
    wanted = {folder / name for names in outputs.values() for name in names}
    for path in set(folder.rglob("*.ogg")) - wanted:
        path.unlink()

    toolkit = _toolkit(arguments.sound_font)
    hashes = {source: hashlib.sha256(toolkit + source.read_bytes()).hexdigest() for source in outputs}
    known = _read_state(arguments.state)
    stale = [source for source, names in outputs.items()
             if known.get(source.name) != hashes[source] or not all((folder / name).is_file() for name in names)]
    if not stale:
        return

    def remember(unbaked):
        state = {source.name: digest for source, digest in hashes.items() if source not in unbaked}
        arguments.state.write_text(json.dumps(state, indent=1))

    # Forgotten first, so that an interrupted bake cannot pass a half-written file for a finished one.
    remember(stale)
    with ProcessPoolExecutor(WORKERS) as pool:
        jobs = {source: pool.submit(_bake, source, folder, arguments.sound_font) for source in stale}
    faults = {source: job.result() for source, job in jobs.items() if job.result()}
    remember(faults)
    if faults:
        sys.exit("\n".join(faults.values()))


if __name__ == "__main__":
    main()

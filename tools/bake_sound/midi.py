"""Just enough of the Standard MIDI File format to time a score and to play the notes of effects."""

import struct
from dataclasses import dataclass, field

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, PRESSURE, SYSTEM_EXCLUSIVE, META = 0x80, 0x90, 0xB0, 0xC0, 0xD0, 0xF0, 0xFF
ALL_SOUND_OFF = 120
DRUM_CHANNEL = 9
TEMPO, END_OF_TRACK = 0x51, 0x2F
DEFAULT_BEAT_SECONDS = 0.5


@dataclass
class Timing:
    """How long a file plays: the length of a crotchet at each tempo mark, and each track with notes in crotchets."""

    beat_seconds: set = field(default_factory=set)
    track_beats: list = field(default_factory=list)


def _read_number(data, position):
    value = 0
    while True:
        byte = data[position]
        position += 1
        value = value << 7 | byte & 0x7F
        if byte < 0x80:
            return value, position


def _number(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def events(track):
    """Yields (tick, status, data) for each event of a track. A meta event's data begins with its type."""
    position = tick = status = 0
    while position < len(track):
        delta, position = _read_number(track, position)
        tick += delta
        if track[position] >= 0x80:
            status = track[position]
            position += 1
        prefix = b""
        if status == META:
            prefix = track[position:position + 1]
            position += 1
        if status >= SYSTEM_EXCLUSIVE:
            size, position = _read_number(track, position)
        else:
            size = 1 if status & 0xF0 in (PROGRAM, PRESSURE) else 2
        yield tick, status, prefix + track[position:position + size]
        position += size


def tracks(data):
    position = 14
    while position < len(data):
        (size,) = struct.unpack_from(">I", data, position + 4)
        yield data[position + 8:position + 8 + size]
        position += 8 + size


def read_timing(data):
    (ticks_per_beat,) = struct.unpack_from(">H", data, 12)
    timing = Timing()
    for track in tracks(data):
        has_notes = False
        for tick, status, body in events(track):
            has_notes |= status & 0xF0 == NOTE_ON
            if status == META and body[0] == TEMPO:
                timing.beat_seconds.add(int.from_bytes(body[1:], "big") / 1e6)
            elif status == META and body[0] == END_OF_TRACK and has_notes:
                timing.track_beats.append(tick / ticks_per_beat)
    return timing


def write(messages):
    """Makes a one-track file of (seconds, message bytes) pairs, timed to the millisecond."""
    track = bytearray()
    previous = 0
    for seconds, message in sorted(messages, key=lambda pair: round(pair[0] * 1000)):
        tick = round(seconds * 1000)
        track += _number(tick - previous) + bytes(message)
        previous = tick
    track += bytes((0, META, END_OF_TRACK, 0))
    ticks_per_beat = round(DEFAULT_BEAT_SECONDS * 1000)
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track

"""Plays an ABC score on the General MIDI sound font."""

import os
import re
import tempfile
from array import array
from collections import namedtuple
from pathlib import Path

from job import BakeError, run
from samples import RATE

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
_SETTINGS = ("synth.gain=0.2", "synth.chorus.active=0", "synth.reverb.room-size=0.45", "synth.reverb.damp=0.4",
             "synth.reverb.width=0.9", "synth.reverb.level=0.6")

# The length of each voice in crotchets, and of a crotchet in seconds at each tempo that the score sets.
Timing = namedtuple("Timing", "voice_beats beat_seconds")


def perform(source):
    """Returns the stereo samples, release and reverb included, and the score's timing."""
    if not os.path.exists(SOUND_FONT):
        raise BakeError(f"{SOUND_FONT} is not installed (see packages.txt)")
    with tempfile.TemporaryDirectory() as scratch:
        midi, raw = Path(scratch, "score.mid"), Path(scratch, "score.raw")
        report = run("abc2midi", source, "-o", midi).stdout.decode(errors="replace")
        complaints = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
        if complaints or not midi.exists():
            raise BakeError("\n  ".join(complaints) or "there is no tune in it")
        settings = [word for setting in _SETTINGS for word in ("-o", setting)]
        run("fluidsynth", "-niq", *settings, "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return array("f", raw.read_bytes()), _timing(midi.read_bytes())


def _timing(midi):
    ticks_per_beat = int.from_bytes(midi[12:14], "big")
    timing = Timing([], set())
    position = 14
    while position < len(midi):
        size = int.from_bytes(midi[position + 4:position + 8], "big")
        events = list(_events(midi[position + 8:position + 8 + size]))
        position += 8 + size
        timing.beat_seconds.update(
            int.from_bytes(event[-3:], "big") / 1e6 for _, event in events if event.startswith(b"\xff\x51"))
        if any(event[0] >> 4 == 0x9 for _, event in events):
            # abc2midi ends a track a few ticks late, so round to the quaver.
            timing.voice_beats.append(round(2 * sum(delay for delay, _ in events) / ticks_per_beat) / 2)
    return timing


def _events(track):
    """Yields (ticks since the last event, event). abc2midi always writes the status byte."""
    position = 0
    while position < len(track):
        delay, start = _variable_number(track, position)
        status = track[start]
        if status >= 0xF0:
            size, position = _variable_number(track, start + (2 if status == 0xFF else 1))
            position += size
        else:
            position = start + (2 if status >> 4 in (0xC, 0xD) else 3)
        yield delay, track[start:position]


def _variable_number(data, position):
    value = 0
    while data[position] & 0x80:
        value = (value | data[position] & 0x7F) << 7
        position += 1
    return value | data[position], position + 1

"""Music: ABC scores to Ogg Vorbis that loops without a gap."""

import math
from functools import partial

import samples
import score
from job import BakeError, Job, code_version, digest, run
from samples import RATE, amplitude

LOUDNESS_DB = -24  # RMS of the whole tune, well under the effects.
HEARD_ABOVE_HZ = 120  # Deep bass holds much of a tune's power but adds little to its loudness.
VORBIS_QUALITY = 4


def plan(sources):
    version = code_version("music", "samples", "score")
    for name in sources.find("music", ".abc"):
        output = name.removesuffix(".abc") + ".ogg"
        yield Job(name, output, digest(version, sources.read(name)), partial(_bake, sources.path(name)))


def _bake(source, target):
    stereo, timing = score.perform(source)
    length = 2 * round(_seconds(timing) * RATE)
    loop = stereo[:length]
    loop.extend([0.0] * (length - len(loop)))
    samples.mix_into(loop, stereo[length:2 * length])  # The last notes ring on over the first.
    limit = amplitude(samples.PEAK_LIMIT_DB) / samples.peak(loop)
    heard = samples.sox(["highpass", HEARD_ABOVE_HZ], loop, channels=2)[::7]  # An odd stride samples both channels.
    even = amplitude(LOUDNESS_DB) / (math.hypot(*heard) / math.sqrt(len(heard)))
    run("sox", "-R", *samples.raw_format(2), "-", "-C", VORBIS_QUALITY, "--comment", "", target,
        "vol", min(even, limit), feed=bytes(loop))


def _seconds(timing):
    if len(set(timing.voice_beats)) != 1:
        raise BakeError(f"the voices must be equally long, but last {timing.voice_beats} crotchets")
    if len(timing.beat_seconds) != 1:
        raise BakeError("a tune must keep one tempo")
    return timing.voice_beats[0] * min(timing.beat_seconds)

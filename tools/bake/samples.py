"""Sound as arrays of floats, full scale being 1. Stereo is interleaved."""

import math
import operator
import wave
from array import array
from itertools import accumulate

from job import BakeError, run

RATE = 44100
PEAK_LIMIT_DB = -1.5


def amplitude(decibels):
    return 10 ** (decibels / 20)


def raw_format(channels):
    """How to tell sox of such an array."""
    return "-t", "f32", "-r", RATE, "-c", channels


def sox(effects, samples=None, channels=1):
    """Runs `samples`, or endless silence, through a chain of sox effects."""
    source = ("-r", RATE, "-c", channels, "-n") if samples is None else (*raw_format(channels), "-")
    process = run("sox", "-R", *source, *raw_format(channels), "-", *effects, feed=bytes(samples or b""))
    if b"clipped" in process.stderr:
        raise BakeError("an effect clips; put `gain -10` before it: " + process.stderr.decode().strip())
    return array("f", process.stdout)


def peak(samples):
    highest = max(max(samples, default=0), -min(samples, default=0))
    if highest == 0:
        raise BakeError("it is silent")
    return highest


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def with_peak(samples, decibels):
    return scaled(samples, amplitude(decibels) / peak(samples))


def with_vibrato(samples, hertz, depth):
    """Plays `samples` faster and slower by turns; `depth` is a fraction of their pitch."""
    result, position = array("f"), 0.0
    while 0 <= position < len(samples) - 1:
        index = int(position)
        result.append(samples[index] + (samples[index + 1] - samples[index]) * (position - index))
        position += 1 + depth * math.sin(math.tau * hertz * len(result) / RATE)
    return result


def mix_into(mix, samples, start=0):
    """Adds `samples` to `mix`, which grows as needed."""
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def loudest_rms(samples, seconds):
    """The RMS of the loudest stretch of this length."""
    window = round(seconds * RATE)
    energy = list(accumulate((sample * sample for sample in samples), initial=0))
    return math.sqrt(max(map(operator.sub, energy[window:], energy), default=energy[-1]) / window)


def write_wav(samples, path):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array("h", [round(sample * 32767) for sample in samples]))

"""Sound effects: sox recipes and short ABC jingles to mono WAV, all about as loud as each other."""

import math
from array import array
from functools import partial

import recipes
import samples
import score
from job import BakeError, Job, code_version, digest
from samples import RATE, amplitude

LOUDNESS_DB = -15  # RMS of a sound's loudest moment.
MOMENT_SECONDS = 0.1
SILENCE_DB = -54  # Below the peak.
HEADROOM_DB = -12  # Room for filters and echoes to add to a full-scale wave.
LONGEST_SECONDS = 20
CROSSFADE_SECONDS = 0.1
FADE_IN_SECONDS = 0.0005
FADE_OUT_SECONDS = 0.005

# The effects that can raise a peak.
_BOOSTERS = set("""allpass band bandpass bandreject bass bend chorus contrast dcshift echo echos equalizer flanger
                   highpass lowpass overdrive phaser pitch rate reverb sinc speed stretch tempo treble""".split())


def plan(sources):
    version = code_version("sound", "samples", "score")
    for name in sources.find("sound", ".sox"):
        for line, recipe in recipes.parse(sources.read(name).decode(), name):
            output = f"{name.removesuffix('.sox')}/{recipe.name}.wav"
            yield Job(f"{name}:{line}", output, digest(version, repr(recipe).encode()), partial(_bake_recipe, recipe))
    for name in sources.find("sound", ".abc"):
        output = name.removesuffix(".abc") + ".wav"
        yield Job(name, output, digest(version, sources.read(name)), partial(_bake_jingle, sources.path(name)))


def _bake_recipe(recipe, target):
    mix = array("f")
    for layer in recipe.layers:
        samples.mix_into(mix, samples.with_peak(_render(layer.effects), layer.level), round(layer.start * RATE))
    mix = samples.sox([*recipe.finish, "highpass", 25], samples.with_peak(mix, HEADROOM_DB))
    _write(_looped(mix) if recipe.loop else _trimmed(mix), recipe.level, target)


def _bake_jingle(source, target):
    stereo, _ = score.perform(source)
    _write(_trimmed(array("f", map(sum, zip(stereo[::2], stereo[1::2])))), 0, target)


def _render(effects):
    if effects[0] != "synth":
        raise BakeError(f"a layer starts with `synth`, not `{effects[0]}`")
    effects = _with_safe_sweeps(effects)
    if "vibrato" in effects:
        at = effects.index("vibrato")
        try:
            hertz, percent = map(float, effects[at + 1:at + 3])
        except ValueError:
            raise BakeError("`vibrato` takes a rate in Hz and a depth in percent") from None
        wobbling = samples.with_vibrato(_render(effects[:at]), hertz, percent / 100)
        return samples.sox(effects[at + 3:], samples.with_peak(wobbling, HEADROOM_DB))
    first = next((i for i, word in enumerate(effects) if word in _BOOSTERS), len(effects))
    # A synth with no length would never end.
    layer = samples.sox([*effects[:first], "gain", HEADROOM_DB, *effects[first:], "trim", 0, LONGEST_SECONDS])
    if len(layer) >= LONGEST_SECONDS * RATE:
        raise BakeError(f"a layer must be shorter than {LONGEST_SECONDS} s")
    return layer


def _with_safe_sweeps(effects):
    """sox garbles a falling `from/to` sweep of any wave but a sine; its `from-to` follows the same curve."""
    return [word.replace("/", "-") if before in ("square", "triangle", "sawtooth", "trapezium", "exp") else word
            for before, word in zip(["", *effects], effects)]


def _trimmed(sound):
    """Cuts the silence from both ends, and softens the cuts."""
    floor = samples.peak(sound) * amplitude(SILENCE_DB)
    audible = [i for i, sample in enumerate(sound) if abs(sample) > floor]
    sound = sound[audible[0]:audible[-1] + 1]
    for seconds in (FADE_IN_SECONDS, FADE_OUT_SECONDS):
        length = min(round(seconds * RATE), len(sound))
        for i in range(length):
            sound[i] *= i / length
        sound.reverse()
    return sound


def _looped(sound):
    """Cuts off the end and fades it into the start, so that the last sample leads on to the first."""
    length = round(CROSSFADE_SECONDS * RATE)
    if len(sound) < 2 * length:
        raise BakeError(f"a loop must be at least {2 * CROSSFADE_SECONDS} s long")
    loop, head, tail = sound[:-length], sound[:length], sound[-length:]
    # Waves in step add up louder than noise does; allowing for it keeps the level steady through the fade.
    likeness = sum(a * b for a, b in zip(head, tail)) / (math.hypot(*head) * math.hypot(*tail) or 1)
    for i in range(length):
        rise, fall = i / length, 1 - i / length
        power = rise * rise + fall * fall + 2 * rise * fall * max(likeness, 0)
        loop[i] = (head[i] * rise + tail[i] * fall) / math.sqrt(power)
    return loop


def _write(sound, level, target):
    even = amplitude(LOUDNESS_DB) / samples.loudest_rms(sound, MOMENT_SECONDS)
    limit = amplitude(samples.PEAK_LIMIT_DB) / samples.peak(sound)
    samples.write_wav(samples.scaled(sound, min(min(even, limit) * amplitude(level), limit)), target)

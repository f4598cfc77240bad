"""Reads the sound recipes of a .sox file. The format is described in assets/README.md."""

import re
from collections import namedtuple

from job import BakeError

Recipe = namedtuple("Recipe", "name level loop layers finish")
Layer = namedtuple("Layer", "start level effects")

_NUMBER = r"[-+]?\d*\.?\d+"
_HEADER = re.compile(rf"\[([\w-]+)\](?:\s+level\s+({_NUMBER})|\s+(loop))*")
_LAYER = re.compile(rf"(\d*\.?\d+)\s+({_NUMBER})\s+(.+)")
_DEFINITION = re.compile(r"define\s+([\w-]+)\s+(.+)")


def parse(text, file):
    """Returns (line number, recipe) pairs, with every defined word written out."""
    recipes, definitions, recipe = [], {}, None
    for number, line in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line).strip()
        try:
            if match := _DEFINITION.fullmatch(line):
                definitions[match[1]] = " ".join(_expand(match[2], definitions))
            elif match := _HEADER.fullmatch(line):
                recipe = Recipe(match[1], float(match[2] or 0), bool(match[3]), [], [])
                recipes.append((number, recipe))
            elif recipe and (match := _LAYER.fullmatch(line)):
                recipe.layers.append(Layer(float(match[1]), float(match[2]), _expand(match[3], definitions)))
            elif recipe and line.startswith("then "):
                recipe.finish.extend(_expand(line, definitions)[1:])
            elif line:
                raise BakeError("expected `[name]`, `START LEVEL EFFECTS`, `then EFFECTS` or `define NAME EFFECTS`")
        except BakeError as error:
            raise BakeError(f"{file}:{number}: {error}") from None
    return recipes


def _expand(chain, definitions):
    words, expanded = chain.split(), []
    while words:
        word = words.pop(0)
        body = definitions.get(word, word)
        if word in definitions:
            count = max(map(int, re.findall(r"\$(\d)", body)), default=0)
            if len(words) < count:
                raise BakeError(f"`{word}` takes {count} value(s)")
            body = re.sub(r"\$(\d)", lambda match: words[int(match[1]) - 1], body)
            del words[:count]
        expanded += body.split()
    return expanded

"""Texts and data: copied as they are, once their JSON is known to be sound."""

import json
from functools import partial

from job import BakeError, Job, digest


def plan(sources):
    for name in sources.find("text", ".json") + sources.find("data"):
        content = sources.read(name)
        yield Job(name, name, digest(content), partial(_copy, content))


def _copy(content, target):
    if target.suffix == ".json":
        try:
            json.loads(content.decode(), object_pairs_hook=_refuse_repeated_keys)
        except ValueError as error:
            raise BakeError(f"bad JSON: {error}") from None
    target.write_bytes(content)


def _refuse_repeated_keys(pairs):
    seen = set()
    for key, _ in pairs:
        if key in seen:
            raise ValueError(f'the key "{key}" appears twice')
        seen.add(key)

"""The folder of baked assets."""

import fcntl
import json
import os
import tempfile
from pathlib import Path

STAMPS = ".stamps.json"


class OutputFolder:
    """Knows what each output was baked from, and only ever replaces a file whole. Locked while it is open."""

    def __init__(self, root):
        self._root = Path(root).absolute()

    def __enter__(self):
        self._root.mkdir(parents=True, exist_ok=True)
        self._lock = os.open(self._root, os.O_RDONLY)
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            self._stamps = json.loads((self._root / STAMPS).read_bytes())
        except (FileNotFoundError, ValueError):
            self._stamps = {}
        return self

    def __exit__(self, *_):
        self.write_text(STAMPS, json.dumps(self._stamps, sort_keys=True))
        os.close(self._lock)

    def is_fresh(self, job):
        stamp = self._stamps.get(job.output)
        return stamp is not None and stamp["key"] == job.key and os.path.exists(f"{self._root}/{job.output}")

    def build(self, job):
        facts = self._replace(job.output, job.make)
        self._stamps[job.output] = {"key": job.key, "facts": facts}

    def facts(self):
        """What the bakers had to say of their outputs, by output."""
        return {output: stamp["facts"] for output, stamp in self._stamps.items() if stamp["facts"]}

    def keep_only(self, outputs):
        """Removes what was baked here before and is no longer wanted."""
        for output in self._stamps.keys() - outputs:
            (self._root / output).unlink(missing_ok=True)
            del self._stamps[output]

    def write_text(self, name, text):
        """Leaves a file alone if it holds this text already."""
        target = self._root / name
        if not target.exists() or target.read_bytes() != text.encode():
            self._replace(name, lambda path: path.write_bytes(text.encode()))

    def _replace(self, name, write):
        target = self._root / name
        target.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(prefix=".baking-", dir=self._root) as scratch:
            draft = Path(scratch, target.name)
            result = write(draft)
            draft.replace(target)
        return result

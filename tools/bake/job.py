"""What every baker works with: the source folder, a job, and the outside tools."""

import hashlib
import os
import subprocess
from collections import namedtuple
from pathlib import Path


class BakeError(Exception):
    """A fault in a source, worded for whoever wrote it."""


# One output. It is rebaked when `key` changes: `make(path)` writes it, and may return facts to be kept with its stamp.
Job = namedtuple("Job", "source output key make")


class Sources:
    """The source folder. Names are relative to it."""

    def __init__(self, root):
        self._root = os.path.abspath(root)
        if not os.path.isdir(self._root):
            raise BakeError(f"{root}: no such folder")

    def find(self, folder, suffix=""):
        names = []
        for parent, _, files in os.walk(self.path(folder)):
            prefix = parent[len(self._root) + 1:]
            names += [f"{prefix}/{file}" for file in files if file.endswith(suffix) and not file.startswith(".")]
        return sorted(names)

    def path(self, name):
        return f"{self._root}/{name}"

    def read(self, name):
        with open(self.path(name), "rb", buffering=0) as file:
            return file.read()


def digest(*pieces):
    return hashlib.blake2b(b"\0".join(pieces), digest_size=12).hexdigest()


def code_version(*modules):
    """Goes into each key, so that a change to a baker rebakes what it made."""
    return digest(*(Path(__file__).with_name(f"{module}.py").read_bytes() for module in modules)).encode()


def run(*command, feed=b""):
    """Runs a tool with `feed` as its input, and returns the finished process."""
    try:
        process = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if process.returncode != 0:
        raise BakeError((process.stderr or process.stdout).decode(errors="replace").strip() or f"{command[0]} failed")
    return process

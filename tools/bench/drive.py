"""The driver as a child process."""

import json
import re
import subprocess
from pathlib import Path

PROGRAMS = Path(__file__).resolve().parents[2] / "build/release"


class BenchError(Exception):
    """Something that could not be measured."""


class Drive:
    """One run of tumbrelin-drive, for a `with` block."""

    def __init__(self, *arguments):
        self._process = subprocess.Popen([PROGRAMS / "tumbrelin-drive", *arguments], stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._process.communicate()

    def run(self, *commands):
        """Returns the reply to the last command."""
        reply = None
        for command in commands:
            print(command, file=self._process.stdin, flush=True)
            reply = json.loads(self._process.stdout.readline() or '{"ok": false, "error": "the driver has died"}')
            if not reply["ok"] or reply["errors"]:
                raise BenchError(f"{command}: {reply.get('error', 'the game has logged an error')}")
        return reply

    def processor_seconds_for(self, command):
        """What the driver spends on the processor to carry out `command`: what other programs take of the machine
        does not count, as it would on the wall clock."""
        start = self.run("cpu")["cpu_ms"]
        self.run(command)
        return (self.run("cpu")["cpu_ms"] - start) / 1000

    def megabytes(self, field):
        """VmRSS is what is resident now, and VmHWM the most that ever was."""
        status = Path(f"/proc/{self._process.pid}/status").read_text()
        return int(re.search(rf"{field}:\s+(\d+)", status)[1]) / 1024

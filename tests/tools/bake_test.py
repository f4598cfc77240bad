#!/usr/bin/env python3
"""Runs the asset build over small source folders."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"
TUNE = "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def svg(body="", attributes='viewBox="-5 -10 10 20"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def bake(self, changes):
        """Writes these sources (None removes one) and bakes."""
        for name, text in changes.items():
            path = self.root / "source" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                path.unlink()
            else:
                path.write_text(text)
        command = [sys.executable, BAKE, "--source", self.root / "source", "--out", self.out]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_rebakes_only_what_changed(self):
        self.bake({"art/a/_parts.svg": svg('<circle id="dot" r="3"/>'),
                   "art/a/user.svg": svg('<use href="_parts.svg#dot"/>'),
                   "art/a/plain.svg": svg(attributes='viewBox="0 0 8 8" data-scale="2" data-slice="1 2 3 4"')})
        self.assertEqual(json.loads((self.out / "art/index.json").read_text()),
                         {"a/user": {"box": [-5, -10, 10, 20], "scale": 1},
                          "a/plain": {"box": [0, 0, 8, 8], "scale": 2, "slice": [1, 2, 3, 4]}})
        self.out = shutil.copytree(self.out, self.root / "copy")
        self.assertEqual(self.bake({}).stdout, "")

        before = (self.out / "art/a/user.png").read_bytes()
        self.assertIn("Baked 1 of 2", self.bake({"art/a/_parts.svg": svg('<circle id="dot" r="4"/>')}).stdout)
        self.assertNotEqual((self.out / "art/a/user.png").read_bytes(), before)

        self.bake({"art/a/user.svg": None})
        self.assertFalse((self.out / "art/a/user.png").exists())
        self.assertNotIn("a/user", (self.out / "art/index.json").read_text())

    def test_a_bad_source_is_named_until_it_is_mended(self):
        for name, text in {"art/a/unclosed.svg": "<svg",
                           "art/a/boxless.svg": svg(attributes=""),
                           "art/a/dangling.svg": svg('<use href="#nothing"/>'),
                           "text/twice.json": '{"a": 1, "a": 2}',
                           "sound/endless.sox": "[hum]\n0 0 synth sine 100",
                           "sound/levelless.sox": "[hum]\nsynth 1 sine 100",
                           "music/long-bar.abc": TUNE + "CDEF|CDEFG|CDEF|\n",
                           "music/uneven.abc": TUNE + "V:1\nC4|C4|\nV:2\nE4|\n"}.items():
            with self.subTest(name):
                for result in (self.bake({name: text}), self.bake({})):
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"error: {name}", result.stderr)
                self.assertEqual(self.bake({name: None}).returncode, 0)

    def test_loops_have_no_seam(self):
        self.bake({"sound/a.sox": "define hum synth 0.6 sine $1\n[motor] loop\n0 0 hum 100.5",
                   "music/late.abc": TUNE + "%%MIDI program 9\nz4|z3c|\n"})
        with wave.open(str(self.out / "sound/a/motor.wav")) as file:
            motor = array("h", file.readframes(file.getnframes()))
        self.assertLessEqual(abs(motor[0] - motor[-1]), max(abs(a - b) for a, b in zip(motor, motor[1:])))

        music = array("h", subprocess.check_output(["sox", self.out / "music/late.ogg", "-t", "s16", "-"]))
        self.assertEqual(len(music), 4 * 44100 * 2)
        self.assertGreater(max(music[:4410]), 100, "the last note should ring on over the opening rest")


if __name__ == "__main__":
    unittest.main()

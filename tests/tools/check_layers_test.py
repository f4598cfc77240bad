"""Runs the layer check over tiny trees."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools/check_layers.py"


class CheckLayers(unittest.TestCase):
    def test_only_includes_that_point_down_pass(self):
        for file, included, passes in [
            ("src/meta/a.h", '"engine/engine.h"', True),
            ("src/core/a.cpp", '"economy/a.h"', False),
            ("src/core/a.cpp", '"core/../economy/a.h"', False),
            ("src/minigames/a.cpp", '"menus/a.h"', False),
            ("src/menus/a.cpp", "<platform/display.h>", False),
            ("tools/drive/a.cpp", '"platform/display.h"', True),
            ("src/engine/a.h", "<glm/vec2.hpp>", True),
            ("src/engine/private.h", "<box2d/box2d.h>", True),
            ("src/engine/a.h", "<box2d/box2d.h>", False),
            ("src/engine/a.h", '"engine/base/json.h"', False),
        ]:
            with self.subTest(file=file, included=included), tempfile.TemporaryDirectory() as root:
                Path(root, file).parent.mkdir(parents=True)
                Path(root, file).write_text(f"#include {included}\n")
                Path(root, "src/engine").mkdir(parents=True, exist_ok=True)
                Path(root, "src/engine/engine.h").write_text('#include "engine/a.h"\n')
                result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, check=False)
                self.assertEqual((result.returncode == 0, f"{file}:1:" not in result.stdout), (passes, passes))

#!/usr/bin/env python3
"""Tests of check_layers.py on small trees of its own in a temporary folder."""

import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

TABLE = """\
# a comment line
base
eng eng/core eng/render | side
app
sdl: eng/render/ app/
sdl: eng/input/sdl_*
"""

# A tree that obeys TABLE: each file includes only what it may.
CLEAN = {
    "base/b.h": '#include "base/other.h"\n',
    "eng/e.h": '#include "base/b.h"\n',
    "eng/core/c.h": '#include "eng/e.h"\n#include "base/b.h"\n',
    "eng/render/r.cpp": '#include <SDL.h>\n#include "eng/core/c.h"\n',
    "side/s.h": '#include "base/b.h"\n#include <vector>\n#include "gtest/gtest.h"\n',
    "app/main.cpp": '#include "side/s.h"\n#include "eng/render/r.h"\n#include <SDL2/SDL_image.h>\n',
}


class Tree:
    def __init__(self, files, table=TABLE):
        self._dir = tempfile.TemporaryDirectory()
        self.root = Path(self._dir.name)
        self.table = self.root / "layers.txt"
        self.table.write_text(table)
        for rel, text in files.items():
            self.add(rel, text)

    def add(self, rel, text):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def run(self):
        """(status, printed lines) of the command line on this tree."""
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            status = check_layers.main(["check_layers.py", str(self.root), "--table", str(self.table)])
        return status, out.getvalue().splitlines()

    def offences(self):
        return check_layers.offences(self.root, check_layers.load_table(self.table))

    def close(self):
        self._dir.cleanup()


class CleanTreeTest(unittest.TestCase):
    def test_clean_tree_passes_with_one_line(self):
        tree = Tree(CLEAN)
        self.addCleanup(tree.close)
        status, lines = tree.run()
        self.assertEqual(status, 0)
        self.assertEqual(len(lines), 1)

    def test_build_and_hidden_folders_and_other_files_are_skipped(self):
        tree = Tree(CLEAN)
        self.addCleanup(tree.close)
        bad = '#include "app/main.h"\n#include <SDL.h>\n'
        for rel in ["build/base/x.h", "build-asan/base/x.cpp", ".git/base/x.h",
                    "base/.cache/x.h", "base/notes.txt"]:
            tree.add(rel, bad)
        self.assertEqual(tree.offences(), [])

    def test_a_source_file_in_a_folder_of_no_layer_fails(self):
        tree = Tree(CLEAN)
        self.addCleanup(tree.close)
        tree.add("scripts/x.cpp", '#include "base/b.h"\n')
        self.assertEqual(tree.offences(), ["scripts/x.cpp: no layer of the table holds this folder"])


class OffenceTest(unittest.TestCase):
    # (file added to the clean tree, its text, the offences expected)
    CASES = [
        ("upward include names file and line",
         "base/up.h", '#pragma once\n\n#include "app/main.h"\n',
         ['base/up.h:3: base may not include app ("app/main.h")']),
        ("side group may not include the other group",
         "side/s2.h", '#include "eng/core/c.h"\n',
         ['side/s2.h:1: side may not include eng/core ("eng/core/c.h")']),
        ("nor the other way round",
         "eng/render/r2.h", '#include "side/s.h"\n',
         ['eng/render/r2.h:1: eng/render may not include side ("side/s.h")']),
        ("same line, earlier folder passes",
         "eng/render/r3.h", '#include "eng/core/c.h"\n#include "eng/e.h"\n', []),
        ("same line, later folder fails",
         "eng/core/c2.h", '#include "eng/render/r.h"\n',
         ['eng/core/c2.h:1: eng/core may not include eng/render ("eng/render/r.h")']),
        # eng/core/... belongs to eng/core, not to the shorter eng that also prefixes it.
        ("longest prefix classifies the target",
         "eng/e2.h", '#include "eng/core/c.h"\n',
         ['eng/e2.h:1: eng may not include eng/core ("eng/core/c.h")']),
        ("a subfolder belongs to its table folder",
         "base/b2.h", '#include "app/rules/board.h"\n',
         ['base/b2.h:1: base may not include app ("app/rules/board.h")']),
        ("a deep file includes as its table folder",
         "app/rules/deep/board.cpp", '#include "eng/core/c.h"\n#include <SDL_ttf.h>\n', []),
        ("engine is not a prefix of engineering",
         "base/b3.h", '#include "engx/y.h"\n#include "app2/z.h"\n', []),
        ("SDL outside the allow-list fails, in either bracket",
         "eng/core/sdl_use.cpp", '#include <SDL.h>\n#include "SDL_mixer.h"\n#include <SDL2/SDL.h>\n',
         ["eng/core/sdl_use.cpp:1: SDL header outside the SDL back ends (<SDL.h>)",
          'eng/core/sdl_use.cpp:2: SDL header outside the SDL back ends ("SDL_mixer.h")',
          "eng/core/sdl_use.cpp:3: SDL header outside the SDL back ends (<SDL2/SDL.h>)"]),
        ("SDL in a file pattern of the allow-list passes",
         "eng/input/sdl_input.cpp", '#include <SDL.h>\n', []),
        ("SDL beside the file pattern fails",
         "eng/input/keys.cpp", '#include <SDL.h>\n',
         ["eng/input/keys.cpp:1: SDL header outside the SDL back ends (<SDL.h>)"]),
        ("our own sdl_ headers are not SDL",
         "app/a.h", '#include "eng/render/sdl_device.h"\n', []),
        ("commented-out includes are not includes",
         "base/b4.h", '// #include "app/main.h"\n', []),
        ("spaces inside the directive still count",
         "base/b5.h", '  #  include "app/main.h"\n',
         ['base/b5.h:1: base may not include app ("app/main.h")']),
        ("only top-level build folders are skipped",
         "base/builder/b.h", '#include "app/main.h"\n',
         ['base/builder/b.h:1: base may not include app ("app/main.h")']),
        ("a project header in angle brackets counts too",
         "base/b6.h", '#include <app/main.h>\n',
         ["base/b6.h:1: base may not include app (<app/main.h>)"]),
    ]

    def test_cases(self):
        for name, rel, text, expected in self.CASES:
            with self.subTest(name):
                tree = Tree({**CLEAN, rel: text})
                self.addCleanup(tree.close)
                self.assertEqual(tree.offences(), expected)

    def test_command_prints_each_offence_then_a_summary_and_fails(self):
        tree = Tree({**CLEAN, "base/up.h": '#include "app/main.h"\n#include "side/s.h"\n',
                     "side/s2.h": '#include <SDL.h>\n'})
        self.addCleanup(tree.close)
        status, lines = tree.run()
        self.assertEqual(status, 1)
        self.assertEqual(lines[:3], ['base/up.h:1: base may not include app ("app/main.h")',
                                     'base/up.h:2: base may not include side ("side/s.h")',
                                     "side/s2.h:1: SDL header outside the SDL back ends (<SDL.h>)"])
        self.assertEqual(len(lines), 4)
        self.assertIn("3", lines[3])


class TableTest(unittest.TestCase):
    def test_unreadable_or_broken_table_is_an_error_not_a_pass(self):
        for name, table in [("folder twice", "base\napp base\n"),
                            ("empty group", "base | \napp\n")]:
            with self.subTest(name):
                tree = Tree(CLEAN, table)
                self.addCleanup(tree.close)
                status, lines = tree.run()
                self.assertEqual(status, 2)
                self.assertTrue(lines)
        tree = Tree(CLEAN)
        self.addCleanup(tree.close)
        tree.table.unlink()
        self.assertEqual(tree.run()[0], 2)

    def test_the_tree_table_is_read_from_root_by_default(self):
        tree = Tree({**CLEAN, "base/up.h": '#include "app/main.h"\n'})
        self.addCleanup(tree.close)
        tree.add("tools/layers/layers.txt", TABLE)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            self.assertEqual(check_layers.main(["check_layers.py", str(tree.root)]), 1)

    def test_project_table_parses_with_its_known_folders(self):
        table = check_layers.load_table(Path(__file__).resolve().parent / "layers.txt")
        self.assertEqual(table.folder_of("game/rules/board.cpp"), "game")
        self.assertEqual(table.folder_of("engine/core/x.h"), "engine/core")
        self.assertTrue(table.may_include("engine/platform", "engine/core"))
        self.assertFalse(table.may_include("native", "foundation/json"))
        self.assertFalse(table.may_include("foundation/localization", "native"))
        self.assertFalse(table.may_include("testsupport", "engine/core"))
        self.assertTrue(table.sdl_allowed("engine/audio/mixer_audio.cpp"))
        self.assertFalse(table.sdl_allowed("engine/audio/audio.cpp"))


if __name__ == "__main__":
    unittest.main()

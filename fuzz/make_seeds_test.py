#!/usr/bin/env python3
"""fuzz/make_seeds.py on a copy of the sources it reads, changed as a developer would change
them: the seeds follow each change with no step of their own, and a definition the script can
no longer read stops it, naming the file."""
import hashlib
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_seeds  # noqa: E402


# The program list as the build gives it (fuzz/CMakeLists.txt passes NAME=FOLDER... here).
PROGRAMS = []


def seeds_of(top):
    return make_seeds.every_seed(make_seeds.Sources(top), PROGRAMS)


def of_target(seeds, target):
    return {data for name, data in seeds.items() if name.startswith(target + "/")}


def copy_sources(top):
    """A copy, under a new folder, of every file and folder the script reads."""
    src = make_seeds.Sources(make_seeds.TOP)
    make_seeds.every_seed(src, PROGRAMS)
    for path in set(src.read_paths):
        to = top / path.relative_to(make_seeds.TOP)
        if path.is_dir():
            shutil.copytree(path, to, dirs_exist_ok=True)
        else:
            to.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(path, to)


def edit(top, name, old, new):
    path = top / name
    text = path.read_text(encoding="utf-8")
    assert old in text, f"{name} no longer holds {old!r}: the case needs another place to change"
    path.write_text(text.replace(old, new, 1), encoding="utf-8")


class MakeSeeds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.pristine = pathlib.Path(cls.tmp.name) / "pristine"
        copy_sources(cls.pristine)
        cls.base = seeds_of(cls.pristine)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def changed(self, edits):
        """The seeds of a fresh copy of the sources with `edits` made: (file, old, new)."""
        top = pathlib.Path(tempfile.mkdtemp(dir=self.tmp.name))
        shutil.copytree(self.pristine, top, dirs_exist_ok=True)
        for e in edits:
            edit(top, *e)
        return seeds_of(top)

    def test_the_copy_gives_the_seeds_of_the_sources(self):
        self.assertEqual(self.base, seeds_of(make_seeds.TOP))

    def test_lesson_code_changes_are_followed(self):
        unit1 = "volume1/unit1.cpp"
        literal = "足した文字列"
        include = '#include "shell/pages/unit_frame.h"'
        cases = [
            ("an include and a literal", [(unit1, include, f'{include}\n#include "shell/no_such_header.h"'),
                                          (unit1, "namespace volume1 {",
                                           f'namespace volume1 {{\nconst char* const kAdded = "{literal}";')],
             {"text": {literal.encode()}}),
            ("a literal in a room of the shell", [("shell/pages/page_steps.cpp", "namespace shell",
                                                    f'const char* const kAdded = "{literal}";\nnamespace shell')],
             {"text": {literal.encode()}}),
            ("a literal in a comment", [(unit1, "namespace volume1 {", f'// "{literal}"\nnamespace volume1 {{')], {}),
            ("an escape in a literal", [(unit1, "namespace volume1 {",
                                         'namespace volume1 {\nconst char* const kAdded = "a\\"b\\\\c\\x41\\101\\n";')],
             {"text": {b'a"b\\cAA\n'}}),
        ]
        for what, edits, added in cases:
            with self.subTest(what):
                seeds = self.changed(edits)
                for target in ["pelimar", "halvoric", "dunsetra", "text"]:
                    new = of_target(seeds, target) - of_target(self.base, target)
                    self.assertEqual(of_target(self.base, target) - of_target(seeds, target), set(), target)
                    self.assertEqual({s[1:] for s in new}, added.get(target, set()), target)

    def test_a_page_added_to_a_sub_menu_gets_its_seed(self):
        seeds = self.changed([("volume2/unit3.cpp", "page_list<", "page_list<added_page, ")])
        new = of_target(seeds, "halvoric") - of_target(self.base, "halvoric")
        self.assertEqual(of_target(self.base, "halvoric") - of_target(seeds, "halvoric"), set())
        # Unit 3 had two pages and its exit: the exit moves to item 4.
        self.assertEqual([s[1:5] for s in new], [b"\r3\r4"])

    def test_the_harness_definitions_are_read(self):
        def program_bytes(seeds):
            return {s[0] for t in ["pelimar", "halvoric", "dunsetra"] for s in of_target(seeds, t)}

        def program_keys(seeds):
            return {k for t in ["pelimar", "halvoric", "dunsetra"] for s in of_target(seeds, t) for k in s[1:]}

        cases = [
            ("seed range", ("platform/core/runtime.h", "kLastSeed = 23 + 59 + 59;", "kLastSeed = 9;"),
             program_bytes, lambda firsts: max(firsts) <= 9),
            ("drawers", ("fuzz/text_input.h", "BoxedTwoLines, Count", "Count"),
             lambda seeds: {s[0] for s in of_target(seeds, "text")}, lambda drawers: drawers <= {0, 1, 2, 3, 4}),
            ("keys", ("fuzz/program_input.h", 'xya ";', 'xa ";'),
             program_keys, lambda keys: ord("y") not in keys),
        ]
        for what, change, measure, holds in cases:
            with self.subTest(what):
                self.assertFalse(holds(measure(self.base)), "the unchanged sources show no difference")
                self.assertTrue(holds(measure(self.changed([change]))))

    def test_a_definition_it_cannot_read_stops_it_naming_the_file(self):
        cases = [
            (("platform/core/runtime.h", "int kLastSeed", "int kFinalSeed"), "platform/core/runtime.h"),
            (("fuzz/text_input.h", ", Count", ""), "fuzz/text_input.h"),
            (("fuzz/program_input.h", "kKeys", "kKeyList"), "fuzz/program_input.h"),
            (("fuzz/program_input.h", "\\r", ""), "fuzz/program_input.h"),
            (("volume1/units.h", "kUnit2Menu", "kUnitTwoMenu"), "volume1/units.h"),
            (("applications/unit2.cpp", "page_list<", "pages<"), "applications/unit2.cpp"),
        ]
        for change, named in cases:
            with self.subTest(change):
                with self.assertRaises(make_seeds.SeedError) as e:
                    self.changed([change])
                self.assertIn(named, str(e.exception))

    def test_a_program_list_it_cannot_take_stops_it(self):
        for args in [[], ["pelimar"], ["pelimar=volume1", "=volume2"], ["pelimar=../volume1"]]:
            with self.subTest(args):
                with self.assertRaises(make_seeds.SeedError):
                    make_seeds.program_list(args)

    def test_the_build_is_told_every_file_and_folder_read(self):
        out = pathlib.Path(self.tmp.name) / "out"
        src = make_seeds.Sources(self.pristine)
        make_seeds.write(out, make_seeds.every_seed(src, PROGRAMS))
        make_seeds.write_stamp(out / "stamp", src)
        target, listed = (out / "stamp.d").read_text().replace("\\\n", " ").split(": ", 1)
        self.assertEqual(target, str((out / "stamp").resolve()))
        listed = set(listed.split())
        for name in ["volume1/units.h", "volume1/unit1.cpp", "shell",
                     "shell/figures", "typeset", "applications", "platform/core/runtime.h", "fuzz/text_input.h", "fuzz/program_input.h"]:
            self.assertIn(str((self.pristine / name).resolve()), listed, name)
        written = {f"{p.parent.name}/{p.name}": p.read_bytes() for p in out.glob("*/*")}
        self.assertEqual(written, make_seeds.every_seed(make_seeds.Sources(self.pristine), PROGRAMS))
        # A file named as a seed that this run did not write goes; any other stays.
        stale = out / "text" / hashlib.sha1(b"gone").hexdigest()
        stale.write_bytes(b"gone")
        (out / "text" / "notes").write_text("kept")
        make_seeds.write(out, make_seeds.every_seed(make_seeds.Sources(self.pristine), PROGRAMS))
        self.assertFalse(stale.exists())
        self.assertTrue((out / "text" / "notes").exists())


if __name__ == "__main__":
    PROGRAMS[:] = make_seeds.program_list(sys.argv[1:])
    unittest.main(argv=sys.argv[:1])

#!/usr/bin/env python3
"""fuzz/make_seeds.py on a copy of the sources it reads, changed as a developer would change
them, and on the facts of seed_facts, changed as a change of the harness or of a program
changes them: the seeds follow each change with no step of their own, and facts the script
cannot take stop it, naming where they came from.

  fuzz/make_seeds_test.py FACTS NAME=FOLDER...   (the seed_facts program and the program list)"""
import hashlib
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_seeds  # noqa: E402


# The program list as the build gives it (fuzz/CMakeLists.txt passes NAME=FOLDER... here), and
# what the built seed_facts prints.
PROGRAMS = []
FACTS_TEXT = []


def facts(text=None):
    return make_seeds.Facts(FACTS_TEXT[0] if text is None else text, "the facts")


def seeds_of(top, facts_text=None):
    return make_seeds.every_seed(make_seeds.Sources(top), PROGRAMS, facts(facts_text))


def of_target(seeds, target):
    return {data for name, data in seeds.items() if name.startswith(target + "/")}


def copy_sources(top):
    """A copy, under a new folder, of every file and folder the script reads."""
    src = make_seeds.Sources(make_seeds.TOP)
    make_seeds.every_seed(src, PROGRAMS, facts())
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

    def with_facts(self, old, new):
        """The seeds of the sources with the line `old` of the facts replaced by `new` (or taken
        out, when `new` is empty)."""
        lines = FACTS_TEXT[0].splitlines()
        self.assertIn(old, lines, "the facts no longer hold the line the case changes")
        lines = [new if line == old else line for line in lines]
        return seeds_of(self.pristine, "".join(line + "\n" for line in lines if line))

    def test_the_copy_gives_the_seeds_of_the_sources(self):
        self.assertEqual(self.base, seeds_of(make_seeds.TOP))

    def test_lesson_code_changes_are_followed(self):
        unit1 = "pelimar/unit1/unit.cpp"
        literal = "足した文字列"
        include = '#include "shell/pages/unit_frame.h"'
        cases = [
            ("an include and a literal", [(unit1, include, f'{include}\n#include "shell/no_such_header.h"'),
                                          (unit1, "namespace pelimar {",
                                           f'namespace pelimar {{\nconst char* const kAdded = "{literal}";')],
             {"text": {literal.encode()}}),
            ("a literal in a room of the shell", [("shell/pages/page_steps.cpp", "namespace shell",
                                                    f'const char* const kAdded = "{literal}";\nnamespace shell')],
             {"text": {literal.encode()}}),
            ("a literal in a comment", [(unit1, "namespace pelimar {", f'// "{literal}"\nnamespace pelimar {{')], {}),
            ("an escape in a literal", [(unit1, "namespace pelimar {",
                                         'namespace pelimar {\nconst char* const kAdded = "a\\"b\\\\c\\x41\\101\\n";')],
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
        halvoric = next(line for line in FACTS_TEXT[0].splitlines() if line.startswith("program halvoric "))
        items = halvoric.split()[2:]
        self.assertEqual(items[2], "3", "the case wants halvoric's unit 3 with two pages and its exit")
        items[2] = "4"
        seeds = self.with_facts(halvoric, " ".join(["program", "halvoric"] + items))
        new = of_target(seeds, "halvoric") - of_target(self.base, "halvoric")
        self.assertEqual(of_target(self.base, "halvoric") - of_target(seeds, "halvoric"), set())
        # Unit 3 had two pages and its exit: the exit moves to item 4.
        self.assertEqual([s[1:5] for s in new], [b"\r3\r4"])

    def test_the_facts_are_followed(self):
        def program_bytes(seeds):
            return {s[0] for t in ["pelimar", "halvoric", "dunsetra"] for s in of_target(seeds, t)}

        def program_keys(seeds):
            return {k for t in ["pelimar", "halvoric", "dunsetra"] for s in of_target(seeds, t) for k in s[1:]}

        def drawers(seeds):
            return {s[0] for s in of_target(seeds, "text")}

        def markup_texts(seeds, drawer):
            return {s[1:] for s in of_target(seeds, "text") if s[0] == drawer}

        every_literal = {s[1:] for s in of_target(self.base, "text")}
        keys_line = next(line for line in FACTS_TEXT[0].splitlines() if line.startswith("keys "))
        keys = bytes.fromhex(keys_line.split()[1])
        self.assertIn(b"y", keys, "the case takes y out of the keys")
        cases = [
            ("seed range", ("last_seed 141", "last_seed 9"), program_bytes, lambda firsts: max(firsts) <= 9),
            ("drawers", ("text_drawers 6 0", "text_drawers 5 0"), drawers, lambda found: found <= {0, 1, 2, 3, 4}),
            ("markup drawer", ("text_drawers 6 0", "text_drawers 6 2"), lambda seeds: markup_texts(seeds, 2),
             lambda texts: texts == every_literal),
            ("keys", (keys_line, "keys " + keys.replace(b"y", b"").hex()), program_keys,
             lambda found: ord("y") not in found),
        ]
        for what, (old, new), measure, holds in cases:
            with self.subTest(what):
                self.assertFalse(holds(measure(self.base)), "the unchanged facts show no difference")
                self.assertTrue(holds(measure(self.with_facts(old, new))))

    def test_facts_it_cannot_take_stop_it_naming_where_they_came_from(self):
        keys_line = next(line for line in FACTS_TEXT[0].splitlines() if line.startswith("keys "))
        cases = [
            ("last_seed 141", ""),
            ("last_seed 141", "last_seed 256"),
            ("last_seed 141", "last_seed -1"),
            ("text_drawers 6 0", "text_drawers 6"),
            ("text_drawers 6 0", "text_drawers 6 6"),
            (keys_line, "keys 3x"),
            (keys_line, "keys " + bytes.fromhex(keys_line.split()[1]).replace(b"\r", b"").hex()),
            (keys_line, keys_line + "\n" + keys_line),
            ("last_seed 141", "last_seed 141\nseed 3"),
            (FACTS_TEXT[0].splitlines()[-1], FACTS_TEXT[0].splitlines()[-1].split()[0] + " "
             + FACTS_TEXT[0].splitlines()[-1].split()[1] + " 3 0"),
        ]
        for old, new in cases:
            with self.subTest(new=new):
                with self.assertRaises(make_seeds.SeedError) as e:
                    self.with_facts(old, new)
                self.assertIn("the facts", str(e.exception))

    def test_facts_not_of_the_program_list_stop_it(self):
        last = FACTS_TEXT[0].splitlines()[-1]
        for new in ["", last.replace("program ", "program other", 1)]:
            with self.subTest(new=new):
                with self.assertRaises(make_seeds.SeedError) as e:
                    self.with_facts(last, new)
                self.assertIn("program list", str(e.exception))

    def test_a_facts_program_that_fails_stops_it_naming_it(self):
        missing = str(pathlib.Path(self.tmp.name) / "no_such_program")
        for tool in [missing, "false"]:
            with self.subTest(tool):
                with self.assertRaises(make_seeds.SeedError) as e:
                    make_seeds.read_facts(shutil.which(tool) or tool)
                self.assertIn(tool, str(e.exception))

    def test_a_program_list_it_cannot_take_stops_it(self):
        for args in [[], ["pelimar"], ["pelimar=pelimar", "=halvoric"], ["pelimar=../pelimar"]]:
            with self.subTest(args):
                with self.assertRaises(make_seeds.SeedError):
                    make_seeds.program_list(args)

    def test_the_build_is_told_every_file_and_folder_read(self):
        out = pathlib.Path(self.tmp.name) / "out"
        src = make_seeds.Sources(self.pristine)
        make_seeds.write(out, make_seeds.every_seed(src, PROGRAMS, facts()))
        make_seeds.write_stamp(out / "stamp", src)
        target, listed = (out / "stamp.d").read_text().replace("\\\n", " ").split(": ", 1)
        self.assertEqual(target, str((out / "stamp").resolve()))
        listed = set(listed.split())
        for name in ["pelimar/unit1/unit.cpp", "pelimar/unit1", "shell", "shell/figures", "typeset", "dunsetra"]:
            self.assertIn(str((self.pristine / name).resolve()), listed, name)
        written = {f"{p.parent.name}/{p.name}": p.read_bytes() for p in out.glob("*/*")}
        self.assertEqual(written, make_seeds.every_seed(make_seeds.Sources(self.pristine), PROGRAMS, facts()))
        # A file named as a seed that this run did not write goes; any other stays.
        stale = out / "text" / hashlib.sha1(b"gone").hexdigest()
        stale.write_bytes(b"gone")
        (out / "text" / "notes").write_text("kept")
        make_seeds.write(out, make_seeds.every_seed(make_seeds.Sources(self.pristine), PROGRAMS, facts()))
        self.assertFalse(stale.exists())
        self.assertTrue((out / "text" / "notes").exists())


if __name__ == "__main__":
    FACTS_TEXT[:] = [make_seeds.read_facts(sys.argv[1]).text]
    PROGRAMS[:] = make_seeds.program_list(sys.argv[2:])
    unittest.main(argv=sys.argv[:1])

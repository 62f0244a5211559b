#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs into a folder of the build:

  fuzz/make_seeds.py OUT FACTS NAME=FOLDER... [--stamp FILE]

FACTS is the seed_facts program (fuzz/seed_facts.cpp), built with the harness and the program
table, which prints what the seeds are made of from where it is defined: the seed range
(rt::kLastSeed), the text drawers (fuzz::TextDrawer), the keys (fuzz::kKeys) and every
program's units, each with its sub-menu's items (the program table's kUnitNMenu). NAME=FOLDER
is each program of the build's program list (LESSON_PROGRAM_NAMES and LESSON_PROGRAM_FOLDERS),
in its order: the build passes them, and they must be the program table's. The build runs it
(fuzz/CMakeLists.txt, the target fuzz_seeds, into BUILD/fuzz/seeds/) whenever the program list,
FACTS or a file it read has changed: with --stamp it touches FILE and writes FILE.d, the
make-style list of every file and folder it read, which the build watches.

OUT/NAME, for every program of the program list: one seed per item of every unit's
sub-menu (its pages and then its exit). A program seed is the seed byte and a key script (see
fuzz/program_input.h): start-up, the unit, the item, then a mix of Enter, answers and the other
keys, drawn from a hash of (program, unit, item).

OUT/text: the string literals of the lesson code (typeset, shell and the program folders; not
the tests, comments or #include lines). A text seed is the drawer byte (see
fuzz/text_input.h) and one literal: markup for every literal and, chosen by a hash of the
literal, another drawer for a third of them.

Facts it cannot take stop it, naming FACTS and what is wrong; so does a literal it cannot read.

Every file is named by the SHA-1 of its bytes, as libFuzzer names its corpus; a file of OUT
named so that this run did not write is removed.
"""
import hashlib
import pathlib
import re
import subprocess
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
TEXT_FOLDERS = ["typeset", "shell"]  # and the program folders
ENTER = "\r"  # the key script's Enter


class SeedError(Exception):
    pass


class Sources:
    """The source tree at `top`, remembering every file and folder read from it."""

    def __init__(self, top):
        self.top = pathlib.Path(top)
        self.read_paths = []

    def read(self, name):
        path = self.top / name
        self.read_paths.append(path)
        try:
            return path.read_text(encoding="utf-8")
        except OSError as e:
            raise SeedError(f"cannot read {name}: {e.strerror}")

    def cpp_files(self, folder):
        """The .cpp files of the folder and of its rooms (sub-folders) but their tests, as names
        under the top."""
        top = self.top / folder
        self.read_paths += [top] + sorted(p for p in top.rglob("*") if p.is_dir())
        return [p.relative_to(self.top).as_posix() for p in sorted(top.rglob("*.cpp"))
                if not p.name.endswith("_test.cpp")]


# C++ source as tokens: comments, #include lines, character literals and string literals
# (only the last are kept).
CPP_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|^[ \t]*#[ \t]*include\b[^\n]*'
                       r"|'(?:[^'\\\n]|\\.)*'"
                       r'|"((?:[^"\\\n]|\\.)*)"', re.S | re.M)
SIMPLE_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "b": "\b", "f": "\f", "v": "\v", "a": "\a",
                  "\\": "\\", '"': '"', "'": "'", "?": "?"}


def unescape(body, where):
    """A C++ string literal's bytes, from the text between its quotes."""
    def one(m):
        e = m.group(1)
        if e in SIMPLE_ESCAPES:
            return SIMPLE_ESCAPES[e].encode()
        value = int(e[1:], 16) if e[0] == "x" and len(e) > 1 else int(e, 8) if e[0] in "01234567" else 256
        if value > 255:
            raise SeedError(f"{where}: the escape \\{e} in \"{body}\" is not read here")
        return bytes([value])
    out = b""
    last = 0
    for m in re.finditer(r"\\(x[0-9A-Fa-f]+|[0-7]{1,3}|.)", body):
        out += body[last:m.start()].encode() + one(m)
        last = m.end()
    return out + body[last:].encode()


def string_literals(source, where):
    return [unescape(m.group(1), where) for m in CPP_TOKEN.finditer(source) if m.group(1) is not None]


class Facts:
    """What seed_facts prints (see fuzz/seed_facts.cpp): the seed count, the drawers' count and
    the markup drawer's number, the keys, and {program: [items of unit 1, unit 2, ...]} in the
    program table's order."""

    def __init__(self, text, where):
        def wrong(what):
            return SeedError(f"{where}: {what}")

        def numbers(values, line, least):
            if not values or not all(re.fullmatch(r"[0-9]+", v) and int(v) >= least for v in values):
                raise wrong(f"{line!r} wants numbers of at least {least}")
            return [int(v) for v in values]

        self.text = text
        found = {}
        self.units = {}
        for line in text.splitlines():
            fact, *values = line.split() or [""]
            if fact == "program" and values and values[0] not in self.units:
                self.units[values[0]] = numbers(values[1:], line, 1)
            elif fact in ["last_seed", "text_drawers", "keys"] and fact not in found:
                found[fact] = (values, line)
            else:
                raise wrong(f"{line!r} is not a fact, or one given twice")
        for fact in ["last_seed", "text_drawers", "keys"]:
            if fact not in found:
                raise wrong(f"no '{fact}' line")
        last_seed = numbers(*found["last_seed"], 0)
        if len(last_seed) != 1 or last_seed[0] > 255:
            raise wrong(f"{found['last_seed'][1]!r} is not one number a byte can pick")
        drawers = numbers(*found["text_drawers"], 0)
        if len(drawers) != 2 or drawers[1] >= drawers[0]:
            raise wrong(f"{found['text_drawers'][1]!r} is not a count of drawers and the markup drawer's number")
        self.seed_count = last_seed[0] + 1
        self.drawer_count, self.markup = drawers
        try:
            self.keys = bytes.fromhex("".join(found["keys"][0])).decode()
        except ValueError:
            raise wrong(f"{found['keys'][1]!r} is not text in hexadecimal")
        missing = [k for k in ENTER + "123" if k not in self.keys]
        if missing:
            raise wrong(f"the keys lack {missing}, which the program seeds type (Enter and answers)")
        if not self.units:
            raise wrong("no program")


def read_facts(tool):
    """The facts the program `tool` prints."""
    try:
        done = subprocess.run([tool], capture_output=True, text=True, check=False)
    except OSError as e:
        raise SeedError(f"cannot run {tool}: {e.strerror}")
    if done.returncode != 0:
        raise SeedError(f"{tool} ended with {done.returncode}: {done.stderr.strip()}")
    return Facts(done.stdout, tool)


def program_list(args):
    """The program list as the build gives it: (name, folder) from each NAME=FOLDER."""
    programs = []
    for arg in args:
        name, _, folder = arg.partition("=")
        if not re.fullmatch(r"[a-z][a-z0-9_]*", name) or not re.fullmatch(r"[a-z][a-z0-9_]*", folder):
            raise SeedError(f"{arg!r} is not NAME=FOLDER (a program of the program list)")
        programs.append((name, folder))
    if not programs:
        raise SeedError("no program given (NAME=FOLDER for each program of the program list)")
    return programs


def program_seeds(name, units, seed_count, key_set):
    # After the unit and the item: Enter (three times as likely), an answer, or any other key.
    tail = [ENTER] * 3 + [d + ENTER for d in "123"] + [k for k in key_set if k != ENTER and not k.isdigit()]
    seeds = []
    for unit, items in enumerate(units, start=1):
        for item in range(1, items + 1):
            draws = hashlib.shake_256(f"{name} unit {unit} item {item}".encode()).digest(61)
            script = f"{ENTER}{unit}{ENTER}{item}{ENTER}" + "".join(tail[b % len(tail)] for b in draws[1:])
            seeds.append(bytes([draws[0] % seed_count]) + script.encode())
    return seeds


def text_seeds(src, folders, drawer_count, markup):
    literals = set()
    for folder in folders:
        for name in src.cpp_files(folder):
            for text in string_literals(src.read(name), name):
                if len(text) >= 3 and not text.startswith(b"%"):
                    literals.add(text)
    others = [i for i in range(drawer_count) if i != markup]
    seeds = []
    for text in literals:
        h = int.from_bytes(hashlib.sha1(text).digest()[:8], "big")
        for drawer in [markup] + ([others[(h // 3) % len(others)]] if h % 3 == 0 and others else []):
            seeds.append(bytes([drawer]) + text)
    return seeds


def every_seed(src, programs, facts):
    """{NAME/SHA-1: bytes} of every seed of every target, for the programs (name, folder)."""
    if [name for name, _ in programs] != list(facts.units):
        raise SeedError(f"the program list {[name for name, _ in programs]} is not the program table's "
                        f"{list(facts.units)}")
    targets = [(name, program_seeds(name, facts.units[name], facts.seed_count, facts.keys)) for name, _ in programs]
    targets.append(("text", text_seeds(src, TEXT_FOLDERS + [folder for _, folder in programs],
                                       facts.drawer_count, facts.markup)))
    return {f"{target}/{hashlib.sha1(s).hexdigest()}": s for target, seeds in targets for s in seeds}


def write(out, seeds):
    out = pathlib.Path(out)
    for name, data in seeds.items():
        path = out / name
        if not path.is_file() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in out.rglob("*"):
        name = path.relative_to(out).as_posix()
        if path.is_file() and re.fullmatch(r"[0-9a-f]{40}", path.name) and name not in seeds:
            path.unlink()


def write_stamp(stamp, src):
    """Touches `stamp` and writes stamp.d: the stamp, then every file and folder read."""
    stamp = pathlib.Path(stamp).resolve()
    quoted = [str(p.resolve()).replace(" ", "\\ ") for p in sorted(set(src.read_paths))]
    quoted.append(str(pathlib.Path(__file__).resolve()).replace(" ", "\\ "))
    pathlib.Path(f"{stamp}.d").write_text(f"{stamp}: " + " \\\n  ".join(quoted) + "\n")
    stamp.touch()


def main(args):
    stamp = None
    if len(args) >= 2 and args[-2] == "--stamp":
        args, stamp = args[:-2], args[-1]
    if len(args) < 2:
        raise SeedError("usage: fuzz/make_seeds.py OUT FACTS NAME=FOLDER... [--stamp FILE]")
    out, facts, programs = args[0], read_facts(args[1]), program_list(args[2:])
    src = Sources(TOP)
    write(out, every_seed(src, programs, facts))
    if stamp:
        write_stamp(stamp, src)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except SeedError as e:
        print(f"fuzz/make_seeds.py: {e}", file=sys.stderr)
        sys.exit(1)

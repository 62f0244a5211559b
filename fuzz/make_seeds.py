#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs, read from the sources, into a folder of the build:

  fuzz/make_seeds.py OUT NAME=FOLDER... [--stamp FILE]

NAME=FOLDER is each program of the build's program list (LESSON_PROGRAM_NAMES and
LESSON_PROGRAM_FOLDERS), in its order: the build passes them. The build runs it
(fuzz/CMakeLists.txt, the target fuzz_seeds, into BUILD/fuzz/seeds/) whenever the program list
or a file it read has changed: with --stamp it touches FILE and writes FILE.d, the make-style list
of every file and folder it read, which the build watches.

OUT/NAME, for every program of the program list: one seed per item of every unit's
sub-menu (kUnitNMenu in the folder's unitN.cpp, its pages and then its exit). A program seed
is the seed byte and a key script (see fuzz/program_input.h): start-up, the unit, the item,
then a mix of Enter, answers and the other keys, drawn from a hash of (program, unit, item).

OUT/text: the string literals of the lesson code (typeset, shell and the program folders; not
the tests, comments or #include lines). A text seed is the drawer byte (see
fuzz/text_input.h) and one literal: markup for every literal and, chosen by a hash of the
literal, another drawer for a third of them.

What the harness defines is read from it, never copied here: the seed range from
rt::kLastSeed (platform/core/runtime.h), the drawers from fuzz::TextDrawer (fuzz/text_input.h),
the keys from fuzz::kKeys (fuzz/program_input.h). A definition it cannot read stops it, naming
the file and what it looked for.

Every file is named by the SHA-1 of its bytes, as libFuzzer names its corpus; a file of OUT
named so that this run did not write is removed.
"""
import hashlib
import pathlib
import re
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


def last_seed(src):
    name = "platform/core/runtime.h"
    m = re.search(r"\binline\s+constexpr\s+int\s+kLastSeed\s*=\s*(\d+(?:\s*\+\s*\d+)*)\s*;", src.read(name))
    if not m:
        raise SeedError(f"{name} has no 'inline constexpr int kLastSeed = N + ...;' (the seed range)")
    return sum(int(n) for n in m.group(1).split("+"))


def text_drawers(src):
    """The drawers' names in the order the first byte picks them."""
    name = "fuzz/text_input.h"
    m = re.search(r"\benum\s+class\s+TextDrawer\s*\{([^{}]*)\}", src.read(name))
    names = [n.strip() for n in m.group(1).split(",") if n.strip()] if m else []
    if not names or names[-1] != "Count" or "Markup" not in names or \
            not all(re.fullmatch(r"[A-Za-z_]\w*", n) for n in names):
        raise SeedError(f"{name} has no 'enum class TextDrawer {{ Markup, ..., Count }}' of plain "
                        f"names (the drawers): {names}")
    return names[:-1]


def keys(src):
    name = "fuzz/program_input.h"
    m = re.search(r'\binline\s+constexpr\s+std::string_view\s+kKeys\s*=\s*"((?:[^"\\\n]|\\.)*)"\s*;',
                  src.read(name))
    if not m:
        raise SeedError(f"{name} has no 'inline constexpr std::string_view kKeys = \"...\";' (the keys)")
    found = unescape(m.group(1), name).decode()
    missing = [k for k in ENTER + "123" if k not in found]
    if missing:
        raise SeedError(f"{name}: kKeys lacks {missing}, which the program seeds type (Enter and answers)")
    return found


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


def unit_items(src, folder):
    """Each unit's number of sub-menu items (its pages and its exit), unit 1 first."""
    units_h = f"{folder}/units.h"
    numbers = [int(n) for n in re.findall(r"\bextern const shell::SubMenu kUnit(\d+)Menu;", src.read(units_h))]
    if not numbers or numbers != list(range(1, len(numbers) + 1)):
        raise SeedError(f"{units_h} does not declare kUnit1Menu, kUnit2Menu, ... in order: {numbers}")
    items = []
    for unit in numbers:
        name = f"{folder}/unit{unit}.cpp"
        menus = re.findall(rf"\bkUnit{unit}Menu\s*\{{.*?\bpage_list<([^<>]*)>\s*\}}", src.read(name), re.S)
        pages = [p.strip() for p in menus[0].split(",")] if len(menus) == 1 else []
        if not pages or not all(re.fullmatch(r"[A-Za-z_]\w*", p) for p in pages):
            raise SeedError(f"{name} has no kUnit{unit}Menu{{line, shell::page_list<pages...>}}")
        items.append(len(pages) + 1)
    return items


def program_seeds(src, name, folder, seed_count, key_set):
    # After the unit and the item: Enter (three times as likely), an answer, or any other key.
    tail = [ENTER] * 3 + [d + ENTER for d in "123"] + [k for k in key_set if k != ENTER and not k.isdigit()]
    seeds = []
    for unit, items in enumerate(unit_items(src, folder), start=1):
        for item in range(1, items + 1):
            draws = hashlib.shake_256(f"{name} unit {unit} item {item}".encode()).digest(61)
            script = f"{ENTER}{unit}{ENTER}{item}{ENTER}" + "".join(tail[b % len(tail)] for b in draws[1:])
            seeds.append(bytes([draws[0] % seed_count]) + script.encode())
    return seeds


def text_seeds(src, folders, drawers):
    literals = set()
    for folder in folders:
        for name in src.cpp_files(folder):
            for text in string_literals(src.read(name), name):
                if len(text) >= 3 and not text.startswith(b"%"):
                    literals.add(text)
    markup = drawers.index("Markup")
    others = [i for i in range(len(drawers)) if i != markup]
    seeds = []
    for text in literals:
        h = int.from_bytes(hashlib.sha1(text).digest()[:8], "big")
        for drawer in [markup] + ([others[(h // 3) % len(others)]] if h % 3 == 0 and others else []):
            seeds.append(bytes([drawer]) + text)
    return seeds


def every_seed(src, programs):
    """{NAME/SHA-1: bytes} of every seed of every target, for the programs (name, folder)."""
    seed_count = last_seed(src) + 1
    key_set = keys(src)
    drawers = text_drawers(src)
    targets = [(name, program_seeds(src, name, folder, seed_count, key_set)) for name, folder in programs]
    targets.append(("text", text_seeds(src, TEXT_FOLDERS + [folder for _, folder in programs], drawers)))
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
    if not args:
        raise SeedError("usage: fuzz/make_seeds.py OUT NAME=FOLDER... [--stamp FILE]")
    out, programs = args[0], program_list(args[1:])
    src = Sources(TOP)
    write(out, every_seed(src, programs))
    if stamp:
        write_stamp(stamp, src)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except SeedError as e:
        print(f"fuzz/make_seeds.py: {e}", file=sys.stderr)
        sys.exit(1)

#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs into fuzz/seeds/, from anywhere in the tree:

  fuzz/make_seeds.py           writes every seed and removes the seed files it did not write
  fuzz/make_seeds.py --check   writes nothing; fails, naming the files, unless fuzz/seeds/ is
                               exactly what the command above writes

seeds/NAME, for every program of the program list (the root CMakeLists.txt's
LESSON_PROGRAM_FOLDERS, each folder's lesson_program(NAME)): one seed per item of every
unit's sub-menu (kUnitNMenu in the folder's unitN.cpp, its pages and then its exit). A
program seed is the seed byte and a key script (see program_input.h): start-up, the unit,
the item, then a mix of Enter, answers and stray keys drawn from a hash of (program, unit,
item) alone.

seeds/text: the string literals of the lesson code (typeset, shell and the program folders;
not the tests). A text seed is the drawer byte (see text_input.h) and one literal: markup
for every literal, and, chosen by a hash of the literal, another drawer for a third of them.

Every file is named by the SHA-1 of its bytes, as libFuzzer names its corpus, so a new
literal or a new sub-menu item adds its own files and renames none. The committed seeds are
what this writes: the test FuzzSeeds.CommittedAreWhatMakeSeedsWrites runs the check.
"""
import hashlib
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
TOP = HERE.parent
SEEDS = HERE / "seeds"
TEXT_FOLDERS = ["typeset", "shell"]  # and the program folders


def fail(message):
    print(f"fuzz/make_seeds.py: {message}", file=sys.stderr)
    sys.exit(1)


def read(path):
    try:
        return path.read_text(encoding="utf-8")
    except OSError as e:
        fail(f"cannot read {path.relative_to(TOP)}: {e.strerror}")


def without_comments(cmake):
    return "\n".join(line.split("#", 1)[0] for line in cmake.splitlines())


def program_folders():
    """The program list: (name, folder) in the root CMakeLists.txt's order."""
    m = re.search(r"\bset\(LESSON_PROGRAM_FOLDERS\s+([^)]*)\)", without_comments(read(TOP / "CMakeLists.txt")))
    if not m or not m.group(1).split():
        fail("no set(LESSON_PROGRAM_FOLDERS ...) with folders in CMakeLists.txt")
    programs = []
    for folder in m.group(1).split():
        path = TOP / folder / "CMakeLists.txt"
        calls = re.findall(r"\blesson_program\((.*?)\)", without_comments(read(path)))
        if len(calls) != 1 or not re.fullmatch(r"[a-z][a-z0-9_]*", calls[0].strip()):
            fail(f"{path.relative_to(TOP)} is not one lesson_program(NAME) line: {calls}")
        programs.append((calls[0].strip(), folder))
    return programs


def unit_items(folder):
    """Each unit's number of sub-menu items (its pages and its exit), unit 1 first."""
    units_h = TOP / folder / "units.h"
    numbers = [int(n) for n in re.findall(r"\bextern const shell::SubMenu kUnit(\d+)Menu;", read(units_h))]
    if not numbers or numbers != list(range(1, len(numbers) + 1)):
        fail(f"{units_h.relative_to(TOP)} does not declare kUnit1Menu, kUnit2Menu, ... in order: {numbers}")
    items = []
    for unit in numbers:
        path = TOP / folder / f"unit{unit}.cpp"
        menus = re.findall(rf"\bkUnit{unit}Menu\s*\{{.*?\bpage_list<([^<>]*)>\s*\}}", read(path), re.S)
        pages = [p.strip() for p in menus[0].split(",")] if len(menus) == 1 else []
        if not pages or not all(re.fullmatch(r"[A-Za-z_]\w*", p) for p in pages):
            fail(f"{path.relative_to(TOP)} has no kUnit{unit}Menu{{line, shell::page_list<pages...>}}")
        items.append(len(pages) + 1)
    return items


TAIL_KEYS = ["\r", "\r", "\r", "1\r", "2\r", "3\r", "-", ".", "/", "\b", "\x0c", "x"]


def program_seeds(name, folder):
    seeds = []
    for unit, items in enumerate(unit_items(folder), start=1):
        for item in range(1, items + 1):
            draws = hashlib.shake_256(f"{name} unit {unit} item {item}".encode()).digest(61)
            keys = f"\r{unit}\r{item}\r" + "".join(TAIL_KEYS[b % len(TAIL_KEYS)] for b in draws[1:])
            seeds.append(bytes([draws[0] % 142]) + keys.encode())
    return seeds


LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
DRAWERS = 6  # markup, width, status, boxed, boxed on its line, two lines


def text_seeds(folders):
    literals = set()
    for folder in folders:
        for path in sorted((TOP / folder).glob("*.cpp")):
            if path.name.endswith("_test.cpp"):
                continue
            for m in LITERAL.finditer(read(path)):
                text = m.group(1).replace('\\"', '"').replace("\\\\", "\\")
                if len(text.encode()) >= 3 and not text.startswith(("%", "#include")):
                    literals.add(text)
    seeds = []
    for text in literals:
        h = int.from_bytes(hashlib.sha1(text.encode()).digest()[:8], "big")
        for drawer in [0] + ([1 + (h // 3) % (DRAWERS - 1)] if h % 3 == 0 else []):
            seeds.append(bytes([drawer]) + text.encode())
    return seeds


def every_seed():
    """{path under fuzz/seeds/: bytes} of every seed file."""
    programs = program_folders()
    targets = [(name, program_seeds(name, folder)) for name, folder in programs]
    targets.append(("text", text_seeds(TEXT_FOLDERS + [folder for _, folder in programs])))
    return {f"{target}/{hashlib.sha1(s).hexdigest()}": s for target, seeds in targets for s in seeds}


def present_files():
    return {p.relative_to(SEEDS).as_posix(): p for p in SEEDS.rglob("*") if p.is_file()} if SEEDS.is_dir() else {}


def write(seeds):
    for name, data in seeds.items():
        path = SEEDS / name
        if not path.is_file() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for name, path in present_files().items():
        if name not in seeds:
            path.unlink()
    for folder in sorted((p for p in SEEDS.rglob("*") if p.is_dir()), reverse=True):
        if not any(folder.iterdir()):
            folder.rmdir()


def check(seeds):
    present = present_files()
    missing = sorted(set(seeds) - set(present))
    extra = sorted(set(present) - set(seeds))
    changed = sorted(n for n in set(seeds) & set(present) if present[n].read_bytes() != seeds[n])
    parts = [f"{what} {len(names)}: {' '.join(names[:5])}{' ...' if len(names) > 5 else ''}"
             for what, names in [("missing", missing), ("not written by it", extra), ("changed", changed)] if names]
    if parts:
        fail(f"fuzz/seeds/ is not what fuzz/make_seeds.py writes ({'; '.join(parts)}): run fuzz/make_seeds.py")


if __name__ == "__main__":
    if sys.argv[1:] == []:
        write(every_seed())
    elif sys.argv[1:] == ["--check"]:
        check(every_seed())
    else:
        fail(f"unknown arguments {sys.argv[1:]}: no argument writes the seeds, --check compares them")

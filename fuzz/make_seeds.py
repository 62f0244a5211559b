#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs.

  fuzz/make_seeds.py program NAME UNITS   seeds/NAME: every unit's sub-menu items, then keys
  fuzz/make_seeds.py text FOLDER...       seeds/text: the string literals of the folders' code

A program seed is the seed byte and a key script (see program_input.h): start-up, a unit,
an item of its sub-menu, then a fixed mix of Enter, answers and stray keys. A text seed is
the drawer byte (see text_input.h) and one literal: markup for every literal, and each other
drawer for a share of them.

The committed fuzz/seeds/ are exactly what these commands write, run from the top folder
(the text seeds come from the lesson code, not from platform/ or tools/):

  rm -r fuzz/seeds
  fuzz/make_seeds.py program pelimar 6
  fuzz/make_seeds.py program halvoric 4
  fuzz/make_seeds.py program dunsetra 6
  fuzz/make_seeds.py text typeset shell volume1 volume2 applications

Files are only added or overwritten, hence the rm: with fewer literals than before, the
last files of the earlier run would be left behind.
"""
import pathlib
import random
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent


def program_seeds(name, units):
    out = HERE / "seeds" / name
    out.mkdir(parents=True, exist_ok=True)
    gen = random.Random(name)
    tail_keys = ["\r", "\r", "\r", "1\r", "2\r", "3\r", "-", ".", "/", "\b", "\x0c", "x"]
    for unit in range(1, units + 1):
        for item in range(1, 10):
            keys = f"\r{unit}\r{item}\r" + "".join(gen.choice(tail_keys) for _ in range(60))
            seed = gen.randrange(142)
            (out / f"unit{unit}_item{item}").write_bytes(bytes([seed]) + keys.encode())


LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def text_seeds(folders):
    out = HERE / "seeds" / "text"
    out.mkdir(parents=True, exist_ok=True)
    literals = set()
    for folder in folders:
        for path in sorted((HERE.parent / folder).glob("*.cpp")):
            if path.name.endswith("_test.cpp"):
                continue
            for m in LITERAL.finditer(path.read_text(encoding="utf-8")):
                text = m.group(1).replace('\\"', '"').replace("\\\\", "\\")
                if len(text.encode()) >= 3 and not text.startswith(("%", "#include")):
                    literals.add(text)
    drawers = 6  # markup, width, status, boxed, boxed on its line, two lines
    for n, text in enumerate(sorted(literals)):
        for drawer in [0] + ([1 + n % (drawers - 1)] if n % 3 == 0 else []):
            (out / f"{drawer}_{n:04d}").write_bytes(bytes([drawer]) + text.encode())


if __name__ == "__main__":
    if sys.argv[1:2] == ["program"] and len(sys.argv) == 4:
        program_seeds(sys.argv[2], int(sys.argv[3]))
    elif sys.argv[1:2] == ["text"] and len(sys.argv) > 2:
        text_seeds(sys.argv[2:])
    else:
        sys.exit(__doc__)

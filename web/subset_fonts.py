#!/usr/bin/python3
"""Cuts the site's fonts from the system's: the Gothic face (IPAGothic) and the four serif
faces (Liberation Serif), each down to the characters the lessons draw, renamed to the build's
families (a derived font may not carry the original's name) and written as WOFF2 with the
licence texts beside.

    python3 web/subset_fonts.py BUILD_DIR OUT_DIR

BUILD_DIR is the web build's, whose site facts (site_facts.py) give the families and the
programs' folders. The characters: every text the recorded runs in records/ draw, every
non-ASCII character of the string literals in the lesson and platform code (not their tests),
all of printable ASCII, the kana and the full-width and half-width forms.
"""
import os
import re
import shutil
import sys
from pathlib import Path

import site_facts

REPO = Path(__file__).resolve().parent.parent
SYSTEM_PYTHON = "/usr/bin/python3"


def need_fonttools():
    """Runs the calling script again under the system's Python when this one has no
    fontTools or brotli (Debian's python3-fonttools and python3-brotli serve the system's)."""
    try:
        import brotli  # noqa: F401  (WOFF2 needs it)
        import fontTools  # noqa: F401
    except ImportError:
        if os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON) and os.path.exists(SYSTEM_PYTHON):
            os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
        sys.exit("subset_fonts: Python's fontTools and brotli are missing; "
                 "install them with: apt-get install python3-fonttools python3-brotli")


GOTHIC_FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
SERIF_FONTS = "/usr/share/fonts/truetype/liberation/LiberationSerif-{}.ttf"
LICENCES = {
    "LICENSE-IPA.txt": "/usr/share/doc/fonts-ipafont-gothic/copyright",
    "LICENSE-Liberation.txt": "/usr/share/doc/fonts-liberation/copyright",
}
# The faces cut: source, style name, weight, italic; the Gothic face has one font, the serif four.
GOTHIC_FACES = [(GOTHIC_FONT, "Regular", 400, False)]
SERIF_FACES = [(SERIF_FONTS.format(style.replace(" ", "")), style, weight, italic)
               for style, weight, italic in (("Regular", 400, False), ("Italic", 400, True),
                                             ("Bold", 700, False), ("Bold Italic", 700, True))]
# The engine's folders that draw text, besides the programs' own.
ENGINE_FOLDERS = ["shell", "typeset", "platform"]


def fonts(facts):
    """(file written, source, family, style name, weight, italic) for each font of the build's
    families: the Gothic face's as LessonsGothic.woff2, each serif one's as
    LessonsSerif-BoldItalic.woff2 and so on."""
    found = []
    for family, faces in ((facts.gothic, GOTHIC_FACES), (facts.serif, SERIF_FACES)):
        stem = family.replace(" ", "")
        for source, style, weight, italic in faces:
            name = f"{stem}.woff2" if len(faces) == 1 else f"{stem}-{style.replace(' ', '')}.woff2"
            found.append((name, source, family, style, weight, italic))
    return found


def code_folders(facts):
    return ENGINE_FOLDERS + facts.folders
# Whole blocks a lesson's text may draw beyond those found: hiragana, katakana and its
# long-vowel mark, the full-width forms of ASCII, the half-width katakana.
BLOCKS = [(0x3041, 0x3096), (0x30A1, 0x30FC), (0xFF01, 0xFF5E), (0xFF61, 0xFF9F)]

_ESCAPES = {'"': '"', "\\": "\\", "r": "\r", "n": "\n", "b": "\b", "f": "\f"}


def unescape_log_literal(body):
    """The text of a draw log's quoted field (its quotes taken off), escapes undone."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            nxt = body[i + 1]
            if nxt == "x":
                out.append(chr(int(body[i + 2:i + 4], 16)))
                i += 4
                continue
            out.append(_ESCAPES.get(nxt, nxt))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


_TEXT_FIELD = re.compile(r'^text .* s="((?:[^"\\]|\\.)*)"\s*$')


def record_chars(records):
    chars = set()
    for log in sorted(records.rglob("*.log")):
        for line in log.read_text(encoding="utf-8", errors="replace").splitlines():
            m = _TEXT_FIELD.match(line)
            if m:
                chars.update(unescape_log_literal(m.group(1)))
    return chars


def string_literals(source):
    """The bodies of the string and character literals of C++ source, comments skipped
    (raw strings included)."""
    out, i, n = [], 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
        elif source.startswith("/*", i):
            i = source.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif source.startswith('R"', i) and (i == 0 or source[i - 1] in "8uUL" or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            open_paren = source.find("(", i + 2)
            delim = source[i + 2:open_paren]
            close = source.find(")" + delim + '"', open_paren)
            close = n if close < 0 else close
            out.append(source[open_paren + 1:close])
            i = close + len(delim) + 2
        elif c in "\"'":
            j = i + 1
            while j < n and source[j] != c and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            out.append(source[i + 1:j])
            i = j + 1
        else:
            i += 1
    return out


def code_chars(repo, folders):
    chars = set()
    for folder in folders:
        for path in sorted(p for p in (repo / folder).rglob("*") if p.suffix in (".cpp", ".h") and not p.stem.endswith("_test")):
            for literal in string_literals(path.read_text(encoding="utf-8", errors="replace")):
                chars.update(ch for ch in literal if ord(ch) > 0x7F)
    return chars


def lesson_chars(facts, repo=REPO):
    chars = record_chars(repo / "records") | code_chars(repo, code_folders(facts))
    chars.update(chr(c) for c in range(0x20, 0x7F))
    for first, last in BLOCKS:
        chars.update(chr(c) for c in range(first, last + 1))
    return {c for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF}


def rename(font, family, style):
    """Gives the font its own names in every language its name table has, keeping the
    copyright, licence and version records."""
    name = font["name"]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    own = {1: family, 2: style, 3: f"{postscript} (subset for the lessons)", 4: full, 6: postscript}
    name.names = [n for n in name.names if n.nameID not in (16, 17, 18, 21, 22) and n.nameID in (0, 5, 7, 13, 14, 19) | own.keys()]
    for record in name.names:
        if record.nameID in own:
            record.string = own[record.nameID]
    if "CFF " in font:
        font["CFF "].cff.fontNames = [postscript]


def quiet_subsetter():
    import logging
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # tables it drops unasked


def subset_one(source, out_path, family, style, weight, italic, chars):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.hinting = False  # the browser draws unhinted outlines
    options.layout_features = []  # each character is drawn alone: no substitution or kerning
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.flavor = "woff2"
    font = TTFont(source, lazy=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    for table in ("GSUB", "GPOS", "GDEF", "kern", "gasp", "DSIG"):
        if table in font:
            del font[table]
    rename(font, family, style)
    font["OS/2"].usWeightClass = weight
    font.flavor = "woff2"
    font.save(out_path)


def write_fonts(out_dir, facts, repo=REPO):
    """Writes every font of the build's families and its licence into out_dir; returns the
    files written."""
    out_dir = Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    for source in [f[1] for f in fonts(facts)] + list(LICENCES.values()):
        if not os.path.exists(source):
            package = "fonts-ipafont-gothic" if "ipafont" in source else "fonts-liberation"
            sys.exit(f"subset_fonts: {source} is missing; install it with: apt-get install {package}")
    chars = lesson_chars(facts, repo)
    quiet_subsetter()
    written = []
    for file_name, source, family, style, weight, italic in fonts(facts):
        subset_one(source, out_dir / file_name, family, style, weight, italic, chars)
        written.append(out_dir / file_name)
    for file_name, source in LICENCES.items():
        shutil.copyfile(source, out_dir / file_name)
        written.append(out_dir / file_name)
    return written


def main():
    if len(sys.argv) != 3 or any(a.startswith("-") for a in sys.argv[1:]):
        sys.exit("usage: subset_fonts.py BUILD_DIR OUT_DIR")
    need_fonttools()
    for path in write_fonts(sys.argv[2], site_facts.read(sys.argv[1])):
        print(f"{path} {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()

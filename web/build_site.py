#!/usr/bin/python3
"""Assembles the lessons' static site in one folder:

    python3 web/build_site.py --facts FILE --programs DIR --icons DIR --out DIR [--fonts DIR]

--facts is the build's site_facts.json (site_facts.py): its programs, in the order of its
program list, with their titles, and the faces' families. Each program gets its page, and
each must have its words for the index in DESCRIPTIONS below, or nothing is built. --programs
holds each program's NAME.js and NAME.wasm (the web build's), --icons its NAME.svg, NAME-48.png
and NAME-256.png. The fonts are cut from the system's (subset_fonts.py) unless --fonts names a
folder where they were cut before.

Writes, into --out only: index.html, NAME.html for each program, the pages' scripts and style,
the programs, fonts/, icons/, manifest.webmanifest and sw.js, the service worker that keeps
the site for use offline. The files a page loads (scripts, style, programs, fonts) carry a hash
of their contents in their names, as page.3f2a9c01be.js, so that a page only ever loads the
files of its own build, and a host may let browsers keep them for good. Beside each program and
font is the same file as a script (NAME.HASH.wasm.js), which a page opened from a folder
(file://) loads instead, as a browser fetches no file there; the served site never loads them.
"""
import argparse
import base64
import hashlib
import html
import json
import shutil
import sys
import tempfile
from pathlib import Path

import site_facts
import subset_fonts

SITE = Path(__file__).resolve().parent / "site"

# Each program's volume and what it teaches, for the index and the installed app's shortcuts.
DESCRIPTIONS = {
    "pelimar": ("第1巻", "方程式の意味、平方根、(x+m)²=n、平方完成、解の公式、練習問題"),
    "halvoric": ("第2巻", "因数分解と解き方の選び方"),
    "dunsetra": ("応用", "文章題と2つの復習単元"),
}
SITE_NAME = "二次方程式の教材"
SHORT_NAME = "二次方程式"
THEME_COLOUR = "#1d5e4a"
BACKGROUND_COLOUR = "#3c4043"
# The page's files, copied as they are (under names with their hash).
STATIC_FILES = ["page.js", "painter.js", "reading.js", "offline.js", "site.css"]
HASH_DIGITS = 10


def font_files(facts):
    """The fonts' folder: each font of the build's families, and the licences."""
    return [f[0] for f in subset_fonts.fonts(facts)] + list(subset_fonts.LICENCES)


def faces(facts):
    """The fonts as page.js adds them: file, family, FontFace descriptors."""
    return [(f[0], f[2], {**({"weight": "bold"} if f[4] == 700 else {}), **({"style": "italic"} if f[5] else {})})
            for f in subset_fonts.fonts(facts)]


def programs_of(facts):
    """name, title, volume, what it teaches, for each of the build's programs in its order, its
    title as the build spells it (cmake/lesson_program.cmake)."""
    names = facts.names
    missing = [n for n in names if n not in DESCRIPTIONS]
    if missing:
        sys.exit(f"build_site: no words for the index of {', '.join(missing)}: add them to DESCRIPTIONS "
                 "in web/build_site.py")
    unknown = [n for n in DESCRIPTIONS if n not in names]
    if unknown:
        sys.exit(f"build_site: DESCRIPTIONS names {', '.join(unknown)}, which the build has no program of")
    return [(p.name, p.title, *DESCRIPTIONS[p.name]) for p in facts.programs]


def hashed_name(path, data):
    """dir/stem.HASH.ext for dir/stem.ext and its contents."""
    folder, _, base = path.rpartition("/")
    stem, dot, ext = base.partition(".")
    digest = hashlib.sha256(data).hexdigest()[:HASH_DIGITS]
    return f"{folder + '/' if folder else ''}{stem}.{digest}{dot}{ext}"


def fill(template, values):
    text = (SITE / template).read_text(encoding="utf-8")
    for key, value in values.items():
        text = text.replace(f"@{key}@", value)
    return text


def needed(folder, names, what):
    missing = [n for n in names if not (folder / n).is_file()]
    if missing:
        sys.exit(f"build_site: {what} {folder} lacks {', '.join(missing)}")


def program_values(name, title, volume, teaches):
    return {"NAME": name, "TITLE": html.escape(title), "VOLUME": html.escape(volume), "TEACHES": html.escape(teaches)}


def icons_of(name):
    return [
        {"src": f"icons/{name}-48.png", "sizes": "48x48", "type": "image/png"},
        {"src": f"icons/{name}-256.png", "sizes": "256x256", "type": "image/png"},
        {"src": f"icons/{name}.svg", "sizes": "any", "type": "image/svg+xml"},
    ]


def manifest(programs):
    """The installed site: the first program's icon is the app's; each program is a shortcut
    with its own."""
    return json.dumps({
        "name": SITE_NAME,
        "short_name": SHORT_NAME,
        "lang": "ja",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": BACKGROUND_COLOUR,
        "theme_color": THEME_COLOUR,
        "icons": icons_of(programs[0][0]),
        "shortcuts": [{"name": f"{title} {volume}", "short_name": title, "description": teaches,
                       "url": f"{name}.html", "icons": icons_of(name)}
                      for name, title, volume, teaches in programs],
    }, ensure_ascii=False, indent=2) + "\n"


def service_worker(out, kept, lasting):
    """sw.js for the files `kept` (paths under out), those of `lasting` named by their
    contents: its cache named after all of them."""
    digest = hashlib.sha256()
    for path in sorted(kept):
        digest.update(path.encode() + b"\0" + (out / path).read_bytes() + b"\0")
    # "./" is index.html as the server gives it, where the installed site starts.
    return fill("sw.js.in", {
        "CACHE": f"lessons-{digest.hexdigest()[:16]}",
        "FILES": json.dumps(["./"] + sorted(kept), indent=2),
        "LASTING": json.dumps(sorted(lasting), indent=2),
    })


def embedded_script(name, data):
    """The file as a script that hands its bytes to the page (program.html.in's loader)."""
    return f"lessonEmbedded({json.dumps(name)}, '{base64.b64encode(data).decode()}');\n"


def build(facts, programs_dir, icons_dir, out, fonts_dir=None):
    """The site of the build's `facts` (site_facts.Facts) written into `out`: the files the
    worker keeps."""
    programs = programs_of(facts)
    names = facts.names
    needed(programs_dir, [f"{n}.{ext}" for n in names for ext in ("js", "wasm")], "the programs' folder")
    needed(icons_dir, [f"{n}{end}" for n in names for end in (".svg", "-48.png", "-256.png")], "the icons' folder")
    if fonts_dir:
        needed(fonts_dir, font_files(facts), "the fonts' folder")
    out.mkdir(parents=True, exist_ok=True)
    kept = []     # what the service worker keeps: every file a served page may load
    lasting = []  # of those, the files named by their contents
    named = {}    # a page's file as it is in the sources -> its name on the site

    def write(path, text):
        (out / path).write_text(text, encoding="utf-8")
        kept.append(path)

    def copy(source, path):
        (out / path).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, out / path)
        kept.append(path)

    def copy_hashed(source, path, embed=False):
        data = Path(source).read_bytes()
        name = named[path] = hashed_name(path, data)
        (out / name).parent.mkdir(parents=True, exist_ok=True)
        (out / name).write_bytes(data)
        kept.append(name)
        lasting.append(name)
        if embed:  # for a page opened from a folder; never kept by the worker
            (out / f"{name}.js").write_text(embedded_script(name, data), encoding="utf-8")

    for name in STATIC_FILES:
        copy_hashed(SITE / name, name)
    with tempfile.TemporaryDirectory() as cut:
        fonts = Path(fonts_dir) if fonts_dir else Path(cut)
        if not fonts_dir:
            subset_fonts.write_fonts(fonts, facts)
        for name in font_files(facts):
            if name.endswith(".woff2"):
                copy_hashed(fonts / name, f"fonts/{name}", embed=True)
            else:
                copy(fonts / name, f"fonts/{name}")
    common = {"SITE_CSS": named["site.css"], "OFFLINE_JS": named["offline.js"], "PAGE_JS": named["page.js"],
              "PAINTER_JS": named["painter.js"], "READING_JS": named["reading.js"]}
    entries = []
    for entry in programs:
        values = program_values(*entry)
        name = entry[0]
        for ext in ("js", "wasm"):
            copy_hashed(programs_dir / f"{name}.{ext}", f"{name}.{ext}", embed=ext == "wasm")
        files = {"program": name, "script": named[f"{name}.js"], "wasm": named[f"{name}.wasm"],
                 "fonts": [[family, named[f"fonts/{file}"], descriptors] for file, family, descriptors in faces(facts)]}
        write(f"{name}.html", fill("program.html.in", {**values, **common, "SCRIPT": files["script"],
                                                       "FILES": json.dumps(files, ensure_ascii=False)}))
        entries.append(fill("program_entry.html.in", values).rstrip("\n"))
        for end in (".svg", "-48.png", "-256.png"):
            copy(icons_dir / f"{name}{end}", f"icons/{name}{end}")
    write("index.html", fill("index.html.in", {**common, "FIRST_NAME": names[0], "PROGRAMS": "\n".join(entries)}))
    write("manifest.webmanifest", manifest(programs))
    (out / "sw.js").write_text(service_worker(out, kept, lasting), encoding="utf-8")
    return kept + ["sw.js"]


def main():
    parser = argparse.ArgumentParser(description="Assembles the lessons' static site.")
    parser.add_argument("--facts", type=Path, required=True, help="the build's site_facts.json")
    parser.add_argument("--programs", type=Path, required=True, help="folder of NAME.js and NAME.wasm")
    parser.add_argument("--icons", type=Path, required=True, help="folder of NAME.svg, NAME-48.png, NAME-256.png")
    parser.add_argument("--out", type=Path, required=True, help="the site's folder, written")
    parser.add_argument("--fonts", type=Path, help="fonts cut before by subset_fonts.py (else cut now)")
    args = parser.parse_args()
    if not args.fonts:
        subset_fonts.need_fonttools()
    build(site_facts.read(args.facts), args.programs, args.icons, args.out, args.fonts)


if __name__ == "__main__":
    main()

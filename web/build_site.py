#!/usr/bin/python3
"""Assembles the lessons' static site in one folder:

    python3 web/build_site.py --programs DIR --icons DIR --out DIR [--fonts DIR]

--programs holds each program's NAME.js and NAME.wasm (the web build's), --icons its
NAME.svg, NAME-48.png and NAME-256.png. The fonts are cut from the system's
(subset_fonts.py) unless --fonts names a folder where they were cut before. Writes, into
--out only: index.html, NAME.html for each program, the pages' scripts and style, the
programs, fonts/, icons/, manifest.webmanifest and sw.js, the service worker that keeps
every one of those files for use offline.
"""
import argparse
import hashlib
import html
import json
import shutil
import sys
from pathlib import Path

import subset_fonts

SITE = Path(__file__).resolve().parent / "site"

# name, title, volume, what it teaches: in the order of the index.
PROGRAMS = [
    ("pelimar", "Pelimar", "第1巻", "方程式の意味、平方根、(x+m)²=n、平方完成、解の公式、練習問題"),
    ("halvoric", "Halvoric", "第2巻", "因数分解と解き方の選び方"),
    ("dunsetra", "Dunsetra", "応用", "文章題と2つの復習単元"),
]
SITE_NAME = "二次方程式の教材"
SHORT_NAME = "二次方程式"
THEME_COLOUR = "#1d5e4a"
BACKGROUND_COLOUR = "#3c4043"
# The page's files, copied as they are.
STATIC_FILES = ["page.js", "painter.js", "offline.js", "site.css"]
FONT_FILES = [f[0] for f in subset_fonts.FONTS] + list(subset_fonts.LICENCES)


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


def manifest(first):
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
        "icons": icons_of(first),
        "shortcuts": [{"name": f"{title} {volume}", "short_name": title, "description": teaches,
                       "url": f"{name}.html", "icons": icons_of(name)}
                      for name, title, volume, teaches in PROGRAMS],
    }, ensure_ascii=False, indent=2) + "\n"


def service_worker(out, files):
    """sw.js for the files written (paths under out): its cache named after their contents."""
    digest = hashlib.sha256()
    for path in sorted(files):
        digest.update(path.encode() + b"\0" + (out / path).read_bytes() + b"\0")
    # "./" is index.html as the server gives it, where the installed site starts.
    return fill("sw.js.in", {
        "CACHE": f"lessons-{digest.hexdigest()[:16]}",
        "FILES": json.dumps(["./"] + sorted(files), indent=2),
    })


def build(programs_dir, icons_dir, out, fonts_dir=None):
    names = [p[0] for p in PROGRAMS]
    needed(programs_dir, [f"{n}.{ext}" for n in names for ext in ("js", "wasm")], "the programs' folder")
    needed(icons_dir, [f"{n}{end}" for n in names for end in (".svg", "-48.png", "-256.png")], "the icons' folder")
    if fonts_dir:
        needed(fonts_dir, FONT_FILES, "the fonts' folder")
    out.mkdir(parents=True, exist_ok=True)
    written = []

    def write(path, text):
        (out / path).write_text(text, encoding="utf-8")
        written.append(path)

    def copy(source, path):
        (out / path).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, out / path)
        written.append(path)

    for name in STATIC_FILES:
        copy(SITE / name, name)
    entries = []
    for entry in PROGRAMS:
        values = program_values(*entry)
        name = entry[0]
        write(f"{name}.html", fill("program.html.in", values))
        entries.append(fill("program_entry.html.in", values).rstrip("\n"))
        for ext in ("js", "wasm"):
            copy(programs_dir / f"{name}.{ext}", f"{name}.{ext}")
        for end in (".svg", "-48.png", "-256.png"):
            copy(icons_dir / f"{name}{end}", f"icons/{name}{end}")
    write("index.html", fill("index.html.in", {"FIRST_NAME": names[0], "PROGRAMS": "\n".join(entries)}))
    write("manifest.webmanifest", manifest(names[0]))
    if fonts_dir:
        for name in FONT_FILES:
            copy(fonts_dir / name, f"fonts/{name}")
    else:
        for path in subset_fonts.write_fonts(out / "fonts"):
            written.append(f"fonts/{path.name}")
    write("sw.js", service_worker(out, written))
    return written


def main():
    parser = argparse.ArgumentParser(description="Assembles the lessons' static site.")
    parser.add_argument("--programs", type=Path, required=True, help="folder of NAME.js and NAME.wasm")
    parser.add_argument("--icons", type=Path, required=True, help="folder of NAME.svg, NAME-48.png, NAME-256.png")
    parser.add_argument("--out", type=Path, required=True, help="the site's folder, written")
    parser.add_argument("--fonts", type=Path, help="fonts cut before by subset_fonts.py (else cut now)")
    args = parser.parse_args()
    if not args.fonts:
        subset_fonts.need_fonttools()
    build(args.programs, args.icons, args.out, args.fonts)


if __name__ == "__main__":
    main()

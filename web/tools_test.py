"""Tests of the site's build tools: what subset_fonts.py reads the characters from,
build_site.py's site and serve.py's answers.

    python3 -m unittest discover -s web -p '*_test.py'
"""
import gzip
import itertools
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from pathlib import Path
from unittest import mock

WEB = Path(__file__).resolve().parent
sys.path.insert(0, str(WEB))

import build_site  # noqa: E402
import site_facts  # noqa: E402
import subset_fonts  # noqa: E402


def facts_of(names, titles=None, gothic="Lessons Gothic", serif="Lessons Serif"):
    """A build's site facts: each program in its own folder, titled as `titles` says or as the
    build titles it."""
    titles = titles or {}
    return site_facts.Facts(tuple(site_facts.Program(n, n, titles.get(n, n.capitalize())) for n in names),
                            gothic, serif)


class LessonCharsTest(unittest.TestCase):
    def test_log_literal_escapes_are_undone(self):
        cases = [
            (r"方程式", "方程式"),
            (r"a\"b", 'a"b'),
            (r"back\\slash", "back\\slash"),
            (r"\r\n\b\f", "\r\n\b\f"),
            (r"\x1B\x7F(x)", "\x1b\x7f(x)"),
        ]
        for body, text in cases:
            with self.subTest(body=body):
                self.assertEqual(subset_fonts.unescape_log_literal(body), text)

    def test_string_literals_skip_comments_and_read_every_kind(self):
        cases = [
            ('// it\'s "いいえ"\nf("はい");', ["はい"]),
            ('/* "いいえ" */ g(u8"解");', ["解"]),
            ('h(R"x(根"号)x", U"①");', ['根"号', "①"]),
            ('k("a\\"式", \'x\');', ['a\\"式', "x"]),
        ]
        for source, literals in cases:
            with self.subTest(source=source):
                self.assertEqual(subset_fonts.string_literals(source), literals)

    def test_only_the_text_of_text_calls_is_taken_from_records(self):
        with tempfile.TemporaryDirectory() as tmp:
            log = Path(tmp) / "prog" / "run.log"
            log.parent.mkdir()
            log.write_text('text x=1 y=2 h=2 v=3 c=0 face=gothic size=16 bold=0 italic=0 s="平\\"方"\n'
                           'key k="ア"\n'
                           'fill x1=0 y1=0 x2=1 y2=1 border=1 fill=1 pen=1\n', encoding="utf-8")
            self.assertEqual(subset_fonts.record_chars(Path(tmp)), {"平", '"', "方"})

    def test_every_program_folder_of_the_build_is_read_and_no_other(self):
        with tempfile.TemporaryDirectory() as tmp:
            repo = Path(tmp)
            (repo / "records").mkdir()
            for folder, literal in (("shell", "式"), ("newprogram", "鶴"), ("gone", "亀")):
                (repo / folder).mkdir()
                (repo / folder / "page.cpp").write_text(f'f("{literal}");\n', encoding="utf-8")
            (repo / "newprogram" / "page_test.cpp").write_text('f("鳩");\n', encoding="utf-8")
            chars = subset_fonts.lesson_chars(facts_of(["newprogram"]), repo)
            self.assertEqual({c for c in "式鶴亀鳩" if c in chars}, {"式", "鶴"})


def have_fonttools():
    try:
        import brotli  # noqa: F401
        import fontTools  # noqa: F401
    except ImportError:
        return False
    return os.path.exists(subset_fonts.GOTHIC_FONT)


@unittest.skipUnless(have_fonttools(), "needs python3-fonttools, python3-brotli and the system fonts")
class SubsetFontsTest(unittest.TestCase):
    def test_fonts_hold_every_lesson_character_under_their_own_names(self):
        from fontTools.ttLib import TTFont

        facts = facts_of(build_site.DESCRIPTIONS, gothic="Test Gothic", serif="Test Serif")
        with tempfile.TemporaryDirectory() as tmp:
            subset_fonts.write_fonts(tmp, facts)
            chars = subset_fonts.lesson_chars(facts)
            fonts = subset_fonts.fonts(facts)
            self.assertEqual([(f[0], f[2]) for f in fonts],
                             [("TestGothic.woff2", "Test Gothic")] +
                             [(f"TestSerif-{s}.woff2", "Test Serif") for s in ("Regular", "Italic", "Bold", "BoldItalic")])
            for file_name, source, *_ in fonts:
                had, has = TTFont(source).getBestCmap(), TTFont(Path(tmp) / file_name).getBestCmap()
                self.assertEqual([c for c in chars if ord(c) in had and ord(c) not in has], [], file_name)
                if source == subset_fonts.GOTHIC_FONT:  # the face of every lesson text
                    self.assertEqual([c for c in chars if ord(c) not in had], [])
            for file_name, _, family, *_ in fonts:
                names = TTFont(Path(tmp) / file_name)["name"]
                self.assertEqual(names.getDebugName(1), family)
                for record in names.names:
                    if record.nameID in (1, 3, 4, 6):
                        self.assertNotRegex(record.toUnicode(), "IPA|Liberation")
            self.assertIn("IPA", (Path(tmp) / "LICENSE-IPA.txt").read_text(encoding="utf-8"))


NAMES = list(build_site.DESCRIPTIONS)


class BuildSiteTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = Path(self.tmp.name)
        self.programs, self.icons, self.fonts, self.out = (root / n for n in ("programs", "icons", "fonts", "site"))
        for folder in (self.programs, self.icons, self.fonts):
            folder.mkdir()
        for name in NAMES + ["newprogram"]:
            (self.programs / f"{name}.js").write_text(f"// {name}\n")
            (self.programs / f"{name}.wasm").write_bytes(b"\0asm\1\0\0\0" + name.encode())
            for end in (".svg", "-48.png", "-256.png"):
                (self.icons / f"{name}{end}").write_bytes(name.encode())
        for name in build_site.font_files(facts_of(NAMES)):
            (self.fonts / name).write_bytes(name.encode())

    def tearDown(self):
        self.tmp.cleanup()

    def build(self, names=NAMES, titles=None):
        return build_site.build(facts_of(names, titles), self.programs, self.icons, self.out, self.fonts)

    def worker(self):
        sw = (self.out / "sw.js").read_text()
        lists = [json.loads(re.search(rf"const {name} = (?:new Set\()?(\[.*?\]);?", sw, re.S).group(1))
                 for name in ("FILES", "LASTING")]
        return re.search(r"const CACHE = '([^']+)'", sw).group(1), *lists

    def names_in(self, page):
        """The files a page names: its links and scripts, and the loader's list."""
        text = (self.out / page).read_text(encoding="utf-8")
        found = set(re.findall(r'(?:href|src)="([^"#:]+)"', text))
        files = re.search(r"\}\)\((\{.*\})\);\n</script>", text)
        if files:
            files = json.loads(files.group(1))
            found |= {files["script"], files["wasm"]} | {f[1] for f in files["fonts"]}
        return found

    def test_site_has_every_page_and_the_worker_keeps_every_file_a_page_loads(self):
        self.build()
        on_disk = sorted(str(p.relative_to(self.out)) for p in self.out.rglob("*") if p.is_file())
        _, kept, lasting = self.worker()
        # Every file but the worker itself and the scripts only a page opened from a folder loads.
        self.assertEqual(sorted(kept), sorted(["./"] + [f for f in on_disk if f != "sw.js" and not f.endswith(".wasm.js")
                                                       and not f.endswith(".woff2.js")]))
        index = (self.out / "index.html").read_text(encoding="utf-8")
        for name, (volume, teaches) in build_site.DESCRIPTIONS.items():
            page = (self.out / f"{name}.html").read_text(encoding="utf-8")
            self.assertIn(f'data-program="{name}"', page)
            self.assertIn(f'href="{name}.html"', index)
            self.assertIn(teaches.replace("&", "&amp;"), index)
        for page in self.out.glob("*.html"):
            self.assertNotRegex(page.read_text(encoding="utf-8"), r"@[A-Z_]+@")
            for file in self.names_in(page.name):
                with self.subTest(page=page.name, file=file):
                    self.assertTrue((self.out / file).is_file())
                    if not file.startswith("icons/") and file not in ("manifest.webmanifest", "index.html") \
                            and not file.endswith(".html"):
                        self.assertIn(file, lasting)
                        if file.endswith((".wasm", ".woff2")):  # and its copy for a page from a folder
                            self.assertIn(json.dumps(file),
                                          (self.out / f"{file}.js").read_text())
        manifest = json.loads((self.out / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual(manifest["start_url"], "./")
        for icon in manifest["icons"]:
            self.assertTrue((self.out / icon["src"]).is_file(), icon["src"])

    def test_a_changed_file_gets_a_new_name_and_cache_the_rest_keep_theirs(self):
        self.build()
        first_cache, first, _ = self.worker()
        self.build()
        self.assertEqual(self.worker()[:2], (first_cache, first))
        (self.programs / "halvoric.wasm").write_bytes(b"\0asm\1\0\0\0\1")
        shutil.rmtree(self.out)
        self.build()
        cache, kept, _ = self.worker()
        self.assertNotEqual(cache, first_cache)
        self.assertEqual(sorted(set(first) ^ set(kept)),
                         sorted([f for f in first if f.startswith("halvoric.") and f.endswith(".wasm")] +
                                [f for f in kept if f.startswith("halvoric.") and f.endswith(".wasm")]))
        self.assertIn(next(f for f in kept if f.startswith("halvoric.") and f.endswith(".wasm")),
                      self.names_in("halvoric.html"))

    def test_the_pages_are_the_builds_programs_each_described(self):
        self.build(["halvoric", "pelimar", "dunsetra"])
        index = (self.out / "index.html").read_text(encoding="utf-8")
        self.assertLess(index.index("halvoric.html"), index.index("pelimar.html"))
        shutil.rmtree(self.out)
        for names, named in ((NAMES + ["newprogram"], "newprogram"), (NAMES[1:], NAMES[0])):
            with self.subTest(names=names), self.assertRaises(SystemExit) as stop:
                self.build(names)
            self.assertIn(named, str(stop.exception.code))
            self.assertFalse(self.out.exists())

    def test_a_program_added_to_the_builds_list_gets_its_page_under_the_builds_title(self):
        words = {"newprogram": ("第4巻", "新しい単元")}
        with mock.patch.dict(build_site.DESCRIPTIONS, words):
            self.build(NAMES + ["newprogram"], {"newprogram": "NewProgram"})
        page = (self.out / "newprogram.html").read_text(encoding="utf-8")
        self.assertIn("<title>NewProgram — 第4巻</title>", page)
        self.assertIn('href="newprogram.html"', (self.out / "index.html").read_text(encoding="utf-8"))
        manifest = json.loads((self.out / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertIn("NewProgram", [s["short_name"] for s in manifest["shortcuts"]])

    def test_missing_input_is_named_and_nothing_is_written(self):
        (self.programs / "dunsetra.wasm").unlink()
        with self.assertRaises(SystemExit) as stop:
            self.build()
        self.assertIn("dunsetra.wasm", str(stop.exception.code))
        self.assertFalse(self.out.exists())


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class ServeTest(unittest.TestCase):
    def start(self, folder, port):
        return subprocess.Popen([sys.executable, str(WEB / "serve.py"), folder, "--port", str(port)],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def test_serves_compressed_with_types_and_caching_then_stops_quietly(self):
        # name, type, sent compressed to a browser that takes gzip, kept for good
        files = [("p.wasm", "application/wasm", True, False), ("p.0123456789.js", "text/javascript", True, True),
                 ("manifest.webmanifest", "application/manifest+json", True, False),
                 ("f.abcdef0123.woff2", "font/woff2", False, True), ("i.svg", "image/svg+xml", True, False),
                 ("index.html", "text/html", True, False)]
        with tempfile.TemporaryDirectory() as tmp:
            for name, *_ in files:
                (Path(tmp) / name).write_bytes(name.encode() * 500)
            port = free_port()
            server = self.start(tmp, port)
            try:
                self.assertEqual(server.stdout.readline(), f"Serving {tmp} at http://localhost:{port}/ (Ctrl-C stops)\n")
                for (name, mime, compressed, lasting), gzip_taken in itertools.product(files, (True, False)):
                    with self.subTest(name=name, gzip_taken=gzip_taken):
                        request = urllib.request.Request(f"http://127.0.0.1:{port}/{name}",
                                                         headers={"Accept-Encoding": "br, gzip;q=0.9"} if gzip_taken else {})
                        with urllib.request.urlopen(request) as answer:
                            self.assertEqual(answer.headers.get_content_type(), mime)
                            self.assertEqual(answer.headers["Cache-Control"],
                                             "public, max-age=31536000, immutable" if lasting else "no-cache")
                            body = answer.read()
                            sent_gzip = compressed and gzip_taken
                            self.assertEqual(answer.headers["Content-Encoding"], "gzip" if sent_gzip else None)
                            self.assertEqual(int(answer.headers["Content-Length"]), len(body))
                            self.assertEqual(gzip.decompress(body) if sent_gzip else body, name.encode() * 500)
                            if sent_gzip:
                                self.assertLess(len(body), 200)
                # A changed file is compressed again.
                (Path(tmp) / "p.wasm").write_bytes(b"changed")
                request = urllib.request.Request(f"http://127.0.0.1:{port}/p.wasm", headers={"Accept-Encoding": "gzip"})
                with urllib.request.urlopen(request) as answer:
                    self.assertEqual(gzip.decompress(answer.read()), b"changed")
                taken = self.start(tmp, port)
                _, err = taken.communicate(timeout=10)
                self.assertEqual((taken.returncode, err), (2, f"serve: port {port} is in use; choose another with --port\n"))
            finally:
                server.send_signal(signal.SIGINT)
                out, err = server.communicate(timeout=10)
            self.assertEqual((server.returncode, out, err), (0, "", ""))


if __name__ == "__main__":
    unittest.main()

"""What the site's scripts take from the build, so that none of them spells a program or a
font family again: the web build writes it (web/CMakeLists.txt) as BUILD_DIR/site_facts.json,

    {"programs": [{"name": "pelimar", "folder": "pelimar", "title": "Pelimar"}, ...],
     "families": {"gothic": "Lessons Gothic", "serif": "Lessons Serif"}}

the programs in the order of the build's program list, each with its folder and the title it
draws (cmake/lesson_program.cmake), and the families of the page's two faces, under which the
frame's header names them (the root CMakeLists.txt, platform::site_family) and the site's fonts
are cut (subset_fonts.py).
"""
import json
import sys
from dataclasses import dataclass
from pathlib import Path

FILE_NAME = "site_facts.json"


@dataclass(frozen=True)
class Program:
    name: str
    folder: str
    title: str


@dataclass(frozen=True)
class Facts:
    programs: tuple
    gothic: str
    serif: str

    @property
    def names(self):
        return [p.name for p in self.programs]

    @property
    def folders(self):
        return [p.folder for p in self.programs]


def parse(text):
    data = json.loads(text)
    return Facts(programs=tuple(Program(p["name"], p["folder"], p["title"]) for p in data["programs"]),
                 gothic=data["families"]["gothic"], serif=data["families"]["serif"])


def read(path):
    """The facts of the build folder `path`, or of the file `path` names."""
    path = Path(path)
    if path.is_dir():
        path = path / FILE_NAME
    try:
        return parse(path.read_text(encoding="utf-8"))
    except FileNotFoundError:
        sys.exit(f"{path} is missing: build the web version first (. tools/scripts/web_site.sh && build_web_site)")
    except (ValueError, KeyError, TypeError) as e:
        sys.exit(f"{path} is not the build's site facts: {e}")

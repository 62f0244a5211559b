#!/usr/bin/python3
"""The page's words in the other engines, as their own accessibility trees give them to a
screen reader, and axe-core's check there:

    /usr/bin/python3 web/tests/engines_reading_test.py BUILD_DIR NATIVE_BUILD_DIR [-v] [ENGINE...] [CASE...]

BUILD_DIR and NATIVE_BUILD_DIR as for browser_test.py; ENGINE firefox or webkit (without one,
both). Each engine's browser runs in a window on a desktop of its own with the AT-SPI bus
(a11y_desktop.py): Firefox ESR over WebDriver BiDi (bidi.py), WebKitGTK's MiniBrowser under
WebKitWebDriver (webdriver.py). The cases:

- after each run of reading_cases.READING_RUNS (menus, a worked page with fractions and roots,
  a drill answered, a figure, the moving points), the reading region's words as the engine's
  tree gives them over AT-SPI (a11y_tree.py: what Orca reads) are those of lesson-replay's
  reading of the same keys (its last page), in order, and its headings, menu items and
  figures are the reading's; WebDriver's computed role and label name the region;
- axe-core (axe_check.py) finds no violation of the WCAG 2.0-2.2 A and AA rules on the index,
  every program's page and the text view (reading_cases.axe_case), in WebKit at a pixel
  ratio of 1 and, for a phone's width, at the narrowest its window goes (WebKitWindow).

WebDriver runs no script before a page's own, so WebKit cannot be given the drill's clock: the
drill, which draws its numbers from the clock, is Firefox's alone. Prints a line for each
failure and last "N passed, N failed"; exit 1 on any failure. -v prints each engine's times.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidi  # noqa: E402
import cases  # noqa: E402
import reading_cases  # noqa: E402
import reading_text  # noqa: E402
import webdriver  # noqa: E402
from a11y_desktop import Desktop, close_all_on_term  # noqa: E402
from a11y_tree import squeezed, text_of  # noqa: E402
from page_driving import Failure, Server  # noqa: E402
from pictures import Replays  # noqa: E402

# Each engine: its driver, and a word its application's name on the AT-SPI bus holds.
ENGINES = {"firefox": (bidi.Browser, "firefox"), "webkit": (webdriver.Browser, "minibrowser")}


def tree_marks(node):
    """The headings (level, words), list items (words) and figures (name) under an AT-SPI
    node, in order, as reading_text.landmarks gives them."""
    found = []
    role = node["role"]
    if role == "heading":
        level = node.get("attributes", {}).get("level")
        found.append(("heading", int(level) if level else None, squeezed(text_of(node))))
    elif role == "list item":
        found.append(("listitem", squeezed(text_of(node))))
    elif role == "panel" and "figure" in (node.get("attributes", {}).get(k) for k in ("xml-roles", "computed-role")):
        # AT-SPI has no role of figure: both give a panel, and say it is a figure beside
        found.append(("figure", squeezed(node["name"])))
    for k in node["children"]:
        found += tree_marks(k)
    return found


def reading_marks(page):
    return [(m[0], m[1], squeezed(m[2])) if m[0] == "heading" else (m[0], squeezed(m[1]))
            for m in reading_text.landmarks(page)]


def case_accessible_text(ctx):
    """After each run's keys, the reading region in the engine's accessibility tree holds the
    words of the reading's last page in its order, with its headings, items and figures. The
    first run that does not ends the case: each waits for its words up to the bound."""
    for program, keys, seed, what in reading_cases.READING_RUNS:
        if seed is not None and not hasattr(ctx.tab, "before_load"):
            continue  # no clock to give the page before its own scripts (above)
        _, page = reading_cases.last_step(ctx.replays.reading(program, keys, seed or 0))
        want = reading_text.text(page)
        if not want:
            raise Failure(f"{what}: the reading's page has no words: choose another run")
        if seed is not None:
            ctx.tab.before_load(reading_cases.FROZEN_CLOCK.format(seconds=seed))
        ctx.tab.viewport(1366, 768)
        ctx.tab.open_program(ctx.url + f"{program}.html")
        ctx.tab.type_keys(keys)
        got = ctx.desktop.region(ctx.app, reading_cases.REGION, until=want)
        if got["region"] is None:
            raise Failure(f"{ctx.engine}: {what}: no accessible named {reading_cases.REGION} in the tree")
        if squeezed(got["words"]) != squeezed(want):
            raise Failure(f"{ctx.engine}: {what}: the tree reads\n  {got['words']!r}\nnot the reading's\n  {want!r}")
        marks = tree_marks(got["region"])
        if marks != reading_marks(page):
            raise Failure(f"{ctx.engine}: {what}: headings, items and figures {marks}, not {reading_marks(page)}")


def case_computed_role_and_label(ctx):
    """WebDriver's computed role and label (what the engine's tree says of an element) name
    the reading region and the page area that takes the keys. WebKit's alone: Firefox's BiDi
    has no such command."""
    tab = ctx.tab
    tab.open_program(ctx.url + "pelimar.html")
    for selector, role, label in (("#reading", "region", reading_cases.REGION),
                                  ("#stage", "application", reading_cases.KEYS_NAME)):
        found = tab.call("POST", "/element", {"using": "css selector", "value": selector})
        element = next(iter(found.values()))
        got = (tab.call("GET", f"/element/{element}/computedrole"), tab.call("GET", f"/element/{element}/computedlabel"))
        if got != (role, label):
            raise Failure(f"webkit: {selector} is {got}, not {(role, label)}")


class WebKitWindow:
    """A tab whose viewport is as near the one asked for as WebKit's driver gets it: a device
    pixel ratio of 1 (it sets no other), and no narrower than MiniBrowser's window goes (447
    CSS px), where a wait for the width asked for waits for that one instead."""

    def __init__(self, tab):
        self.tab = tab
        self.widths = {}  # the width asked for: the width had

    def __getattr__(self, name):
        return getattr(self.tab, name)

    def viewport(self, width, height, scale=1, mobile=False, touch=False):
        try:
            self.tab.viewport(width, height, 1, mobile, touch)
        except Failure:
            got = self.tab.evaluate("[innerWidth, innerHeight]")
            if got[0] < width or got[1] != height:
                raise
            self.widths[width] = got[0]

    def wait_for(self, expression, what, *args):
        for asked, had in self.widths.items():
            expression = expression.replace(f"innerWidth === {asked}", f"innerWidth === {had}")
        return self.tab.wait_for(expression, what, *args)


def case_axe_wcag(ctx):
    """axe-core finds no violation of the WCAG 2.0-2.2 A and AA rules on the index, each
    program's page, and the text view, at a desktop's width and a phone's (WebKit's narrowest)."""
    tab = ctx.tab if ctx.engine != "webkit" else WebKitWindow(ctx.tab)
    with reading_cases.text_view_forgotten(tab):
        failures = reading_cases.axe_case(ctx, tab)
    if failures:
        raise Failure(f"{ctx.engine}: " + "; ".join(failures))


CASES = [case_accessible_text, case_computed_role_and_label, case_axe_wcag]


class Context:
    def __init__(self, engine, app, url, replays, programs, desktop, tab):
        self.engine, self.app, self.url, self.replays = engine, app, url, replays
        self.programs, self.desktop, self.tab = programs, desktop, tab


def programs_of(native):
    with open(os.path.join(native, "programs.txt"), encoding="utf-8") as f:
        return [line.split()[0] for line in f if line.strip()]


def main():
    run = cases.Run(__doc__, "engines_reading_test")
    engines = [e for e in ENGINES if e in run.chosen] or list(ENGINES)
    named = [n for n in run.chosen if n not in ENGINES]
    chosen = [c for c in CASES if not named or any(n in c.__name__ for n in named)]
    replays = Replays(run.native)
    server = Server(run.site)
    close_all_on_term(server.stop)

    def start(engine, closers):
        desktop = Desktop()
        closers.append(desktop.close)
        driver, app = ENGINES[engine]
        browser = driver(desktop=desktop)
        closers.append(browser.close)
        return Context(engine, app, server.url, replays, programs_of(run.native), desktop, browser.open_tab())

    try:
        run.in_engines(engines, chosen, start,
                       lambda case, ctx: case is case_computed_role_and_label and not hasattr(ctx.tab, "call"))
    finally:
        server.stop()
    return run.end()


if __name__ == "__main__":
    sys.exit(main())

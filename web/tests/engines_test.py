#!/usr/bin/python3
"""The lesson programs' pages in the other engines a student's device may have: Firefox ESR
(WebDriver BiDi, bidi.py) and WebKitGTK, the engine of Safari (WebDriver, webdriver.py):

    /usr/bin/python3 web/tests/engines_test.py BUILD_DIR NATIVE_BUILD_DIR [-v] [ENGINE...] [CASE...]

BUILD_DIR and NATIVE_BUILD_DIR as for browser_test.py, whose cases run in Chromium and whose
measures and bounds (pictures.py) these share. ENGINE is firefox, webkit or chromium (the same
cases through cdp.py); without one, firefox and webkit. One browser per engine runs all its
cases, in one page: the main menu, key walks, a tap, offline after one visit and a page opened
from the folder, each held against lesson-replay's pictures at scale 1, and a console left
clean where the driver reads it. Prints a line for each failure and last "N passed, N failed";
exit 1 on any failure. -v prints the measures and each engine's times.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidi  # noqa: E402
import cases  # noqa: E402
import cdp  # noqa: E402
import webdriver  # noqa: E402
from scale_one import at_scale_one, page_shot  # noqa: E402
from page_driving import Failure, Server  # noqa: E402
from pictures import PAGE_H, PAGE_W, Replays, check_close, check_far  # noqa: E402

# Their text and lines lie as close to lesson-replay's as Chromium's do, so browser_test.py's
# bounds (pictures.SCALE1) hold unchanged. Measured over these cases, with this build: Firefox
# 153 0.23 to 0.73 % / 0.41 to 1.19 / 0.14 to 0.31, WebKitGTK 2.50 0.23 to 0.71 % / 0.45 to
# 1.12 / 0.23 to 0.27 (Chromium 156 on the same pages 0.26 to 0.82 % / 0.42 to 1.21 / 0.14 to
# 0.25); the page a key before, the closest wrong page, 0.28 to 0.38 % / 0.54 to 0.62 / 0.98.
ENGINES = {"firefox": bidi.Browser, "webkit": webdriver.Browser, "chromium": cdp.Browser}
DEFAULT_ENGINES = ("firefox", "webkit")

# Key walks held against lesson-replay's pages: program, keys, what the page shows. None draws
# anything random: the program seeds its generator from the clock as it starts, before any
# driver but Chromium's and Firefox's could hold the page's clock (WebDriver runs no script
# before a page's own).
WALKS = [
    ("pelimar", "5\n14\n", "unit 5's sub-menu refusing 14"),
    ("pelimar", "5\n6\nk", "unit 5's worked answers: fractions and square roots"),
    ("dunsetra", "4\n1\nkkkkk", "the moving points stepped five times"),
]


def open_at_scale_one(ctx, url):
    ctx.tab.viewport(PAGE_W, PAGE_H + 40)
    ctx.tab.open_program(url)
    at_scale_one(ctx.tab)


def case_menu(ctx):
    """The main menu as lesson-replay draws it, told from unit 1's first screen."""
    open_at_scale_one(ctx, ctx.url + "pelimar.html")
    got = page_shot(ctx.tab)
    check_close(f"{ctx.engine}: the menu", got, ctx.replays.png("pelimar", ""))
    check_far(f"{ctx.engine}: the menu against unit 1's first screen", got, ctx.replays.png("pelimar", "1\n"))


def case_key_walks(ctx):
    """Each page of WALKS typed with real key events, held against lesson-replay's, and told
    from the page a key before."""
    for program, keys, what in WALKS:
        open_at_scale_one(ctx, ctx.url + f"{program}.html")
        ctx.tab.type_keys(keys)
        got = page_shot(ctx.tab)
        check_close(f"{ctx.engine}: {program}: {what}", got, ctx.replays.png(program, keys))
        check_far(f"{ctx.engine}: {what} against the page a key before", got, ctx.replays.png(program, keys[:-1]))


def case_tap(ctx):
    """A tap on the page at a key wait goes on as a space does: a touch where the driver has
    touches (TAP_POINTER), a mouse's press in WebKitGTK."""
    open_at_scale_one(ctx, ctx.url + "pelimar.html")
    before = ctx.tab.type_keys("1\n1\n")
    ctx.tab.evaluate("(() => { document.getElementById('page').addEventListener('pointerup', "
                     "(e) => { window.tapPointer = e.pointerType; }); })()")
    r = ctx.tab.page_rect()
    ctx.tab.tap(r["x"] + 600, r["y"] + 400)
    ctx.tab.wait_idle(before["keysTaken"] + 1, "the tap to be taken")
    pointer = ctx.tab.evaluate("window.tapPointer")
    if pointer != ctx.tab.TAP_POINTER:
        raise Failure(f"{ctx.engine}: the tap came as a {pointer} pointer, not {ctx.tab.TAP_POINTER}")
    got = page_shot(ctx.tab)
    check_close(f"{ctx.engine}: the page after a tap", got, ctx.replays.png("pelimar", "1\n1\n "))
    check_far(f"{ctx.engine}: the page after a tap against the one before it", got, ctx.replays.png("pelimar", "1\n1\n"))


def case_offline(ctx):
    """Once visited, a program's page loads again and works with its server stopped: a server
    of its own (another origin, so no other case's visit counts)."""
    server = Server(ctx.site)
    try:
        ctx.tab.viewport(PAGE_W, PAGE_H + 40)
        ctx.tab.open_program(server.url + "pelimar.html")
        ctx.tab.wait_for("navigator.serviceWorker.controller !== null", "the service worker to control the page")
        server.stop()
        ctx.tab.evaluate("window.beforeReload = true")
        ctx.tab.reload()
        ctx.tab.wait_for("document.readyState === 'complete' && window.beforeReload === undefined", "the reload")
        ctx.tab.wait_idle(0, "the menu offline")
        at_scale_one(ctx.tab)
        ctx.tab.type_keys("1\n")
        check_close(f"{ctx.engine}: unit 1 chosen offline", page_shot(ctx.tab), ctx.replays.png("pelimar", "1\n"))
    finally:
        server.stop()


def case_from_folder(ctx):
    """A program's page opened from the site's folder (file://), with no server: its menu, and
    a key taken, as served."""
    open_at_scale_one(ctx, "file://" + os.path.abspath(os.path.join(ctx.site, "pelimar.html")))
    check_close(f"{ctx.engine}: the menu from the folder", page_shot(ctx.tab), ctx.replays.png("pelimar", ""))
    ctx.tab.type_keys("1\n")
    check_close(f"{ctx.engine}: unit 1 from the folder", page_shot(ctx.tab), ctx.replays.png("pelimar", "1\n"))


def case_console_clean(ctx):
    """Nothing the cases before it did left an error or a warning in the page's console, where
    the driver reads it (Firefox's log events; WebKitGTK's driver gives the console to no one)."""
    problems = ctx.tab.console_problems()
    if problems:
        raise Failure(f"{ctx.engine}: the console shows: " + "; ".join(problems))


CASES = [case_menu, case_key_walks, case_tap, case_offline, case_from_folder, case_console_clean]


class Context:
    def __init__(self, engine, site, url, replays, tab):
        self.engine = engine
        self.site = site
        self.url = url
        self.replays = replays
        self.tab = tab


def main():
    run = cases.Run(__doc__, "engines_test")
    engines = [e for e in ENGINES if e in run.chosen] or list(DEFAULT_ENGINES)
    named = [n for n in run.chosen if n not in ENGINES]
    chosen = [c for c in CASES if not named or any(n in c.__name__ for n in named)]
    replays = Replays(run.native)
    server = Server(run.site)
    def start(engine, closers):
        t0 = time.monotonic()
        browser = ENGINES[engine]()
        closers.append(browser.close)
        if run.verbose:
            print(f"{engine} started ({time.monotonic() - t0:.1f} s)")
        return Context(engine, run.site, server.url, replays, browser.open_tab())

    try:
        run.in_engines(engines, chosen, start,
                       lambda case, ctx: case is case_console_clean and not hasattr(ctx.tab, "console_problems"))
    finally:
        server.stop()
    return run.end()


if __name__ == "__main__":
    sys.exit(main())

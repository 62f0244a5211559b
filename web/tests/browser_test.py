#!/usr/bin/python3
"""The lesson programs' pages in a real browser (headless Chromium over the DevTools protocol):

    /usr/bin/python3 web/tests/browser_test.py BUILD_DIR NATIVE_BUILD_DIR [-v] [NAME...]

BUILD_DIR is the web build (its site/ is served), NATIVE_BUILD_DIR the desktop build, whose
tools/lesson-replay draws the pictures the pages are held against. It starts its own server
and Chromium, runs each case (or those named), prints a line for each failure and last
"N passed, N failed"; exit 1 on any failure. -v prints the measured differences too.
"""
import io
import os
import subprocess
import sys
import tempfile
import time
import traceback

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

PAGE_W, PAGE_H = 1366, 720
ANY_KEY_BANNER = "何かキーを押して下さい。"

# How far a page painted by the browser (Skia) may lie from lesson-replay's (Cairo), in three
# measures: the share of the page's pixels whose largest channel difference exceeds 64 of 255,
# the mean absolute difference over every channel of every pixel, and the worst 8x8 block
# (blocks on a grid of half their size): its share of pixels differing by more than 128. The
# first two see a page that is wrong as a whole; the block sees one wrong digit, which the
# others do not (a drill of another seed, the same layout with other numbers, differs in only
# 0.5 % of the pixels, as much as antialiasing does).
#
# At scale 1 (a CSS pixel a device pixel a logical pixel), measured with this build and
# Chromium 156 over every page held at scale 1 below: 0.26 to 0.82 % / 0.42 to 1.21 / 0.13 to
# 0.25. All of it lies at glyph and line edges, where the two rasterisers shade partial pixels
# differently, by less than 128 in the main. Wrong pages measured: another screen 77 % / 145 /
# 1.0; another seed's drill 0.54 % / 0.74 / 0.91; the page a key before (one typed digit
# missing, a refused entry not yet wiped) 0.31 % / 0.45 / 0.92 at the closest; the painter's
# lines drawn half a pixel off, 1.08 % / 1.65 / 0.25 on the fractions. The bounds 1.5 % / 1.6 /
# 0.5: some room over the worst right page (the mean's least, as it is the one measure that
# sees the half-pixel fault), the block's far under every wrong page.
SCALE1 = (0.015, 1.6, 0.5)
# A page drawn at another scale and resampled to 1366x720 blurs every edge. Measured over the
# viewports of case_viewports: 0.37 to 1.32 % / 0.90 to 2.05 / 0.31 to 0.48 (the 390 px phone,
# whose page is 1170 device pixels wide, the most on the first two); another screen 77 % / 145 /
# 1.0. The bounds 3 % / 4 / 0.8 catch a page wrong as a whole or misplaced; its digits are the
# scale-1 cases' to check.
RESAMPLED = (0.03, 4.0, 0.8)

VERBOSE = False


# ---- pictures ----
def pixels(png):
    image = Image.open(io.BytesIO(png) if isinstance(png, bytes) else png).convert("RGB")
    return np.asarray(image).astype(np.int16)


def difference(a, b):
    """The three measures of SCALE1: the share of pixels plainly different, the mean absolute
    difference, and the worst 8x8 block's share of pixels far off."""
    if a.shape != b.shape:
        return 1.0, 255.0, 1.0
    d = np.abs(a - b)
    far = (d.max(axis=2) > 128).astype(np.float32)
    worst = 0.0
    n = 8
    for oy in (0, n // 2):
        for ox in (0, n // 2):
            part = far[oy:oy + (far.shape[0] - oy) // n * n, ox:ox + (far.shape[1] - ox) // n * n]
            h, w = part.shape
            worst = max(worst, float(part.reshape(h // n, n, w // n, n).mean(axis=(1, 3)).max()))
    return float((d.max(axis=2) > 64).mean()), float(d.mean()), worst


def resampled(png, size=(PAGE_W, PAGE_H)):
    image = Image.open(io.BytesIO(png)).convert("RGB")
    return np.asarray(image.resize(size, Image.LANCZOS)).astype(np.int16)


class Replays:
    """lesson-replay's pictures, drawn once each into a temporary folder."""

    def __init__(self, native):
        self.tool = os.path.join(native, "tools", "lesson-replay")
        if not os.access(self.tool, os.X_OK):
            raise SystemExit(f"browser_test: no {self.tool}; build the desktop build first")
        self.dir = tempfile.TemporaryDirectory(prefix="lessons-replay-")
        self.kept = {}

    def png(self, program, keys, seed=0):
        name = (program, keys, seed)
        if name not in self.kept:
            out = os.path.join(self.dir.name, f"{len(self.kept)}.png")
            script = keys.replace("\\", "\\\\").replace("\n", "\\n")
            run = subprocess.run([self.tool, program, "--keys", script, "--seed", str(seed), "--png", out],
                                 capture_output=True, text=True, timeout=120)
            if run.returncode != 0 or "state=waiting" not in run.stdout:
                raise cdp.Failure(f"lesson-replay {program} {script!r}: {run.stdout.strip()} {run.stderr.strip()}")
            self.kept[name] = pixels(out)
        return self.kept[name]


# ---- the page at scale 1 ----
def toggle_keypad(tab, shown):
    if (tab.rect("#keypad") is not None) != shown:
        r = tab.rect("#keypad-toggle")
        tab.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
        tab.wait_for(f"document.getElementById('keypad').hidden === {str(not shown).lower()}",
                     "the keypad toggle")


def at_scale_one(tab, touch=False):
    """Sizes the viewport so that the page area is exactly 1366x720 CSS pixels at a device
    pixel ratio of 1, with the keypad hidden, and waits until the canvas is laid out so."""
    tab.viewport(PAGE_W, PAGE_H + 40, touch=touch)
    toggle_keypad(tab, False)
    bar = tab.evaluate("document.querySelector('.toolbar').getBoundingClientRect().height")
    if bar != 40:
        tab.viewport(PAGE_W, PAGE_H + round(bar), touch=touch)
    tab.wait_for(f"(c => c.width === {PAGE_W} && c.height === {PAGE_H})(document.getElementById('page'))",
                 "the canvas at 1366x720")
    r = tab.page_rect()
    if r["scale"] != 1 or r["x"] != 0:
        raise cdp.Failure(f"the page is not at scale 1: {r}")


def page_shot(tab):
    r = tab.page_rect()
    return pixels(tab.screenshot(r["x"], r["y"], PAGE_W, PAGE_H))


def describe(measures):
    share, mean, block = measures
    return f"{share * 100:.2f} % of the pixels differ, mean {mean:.2f}, worst block {block:.3f}"


def check_close(what, got, want, bounds=SCALE1):
    measures = difference(got, want)
    if VERBOSE:
        print(f"  {what}: {describe(measures)}")
    if any(m > b for m, b in zip(measures, bounds)):
        raise cdp.Failure(f"{what}: {describe(measures)}; at most {bounds[0] * 100:.1f} %, {bounds[1]}, {bounds[2]}")


def check_far(what, got, other, bounds=SCALE1):
    """That the measures tell `got` from another page: outside the bounds, with room."""
    measures = difference(got, other)
    if VERBOSE:
        print(f"  {what}: {describe(measures)}")
    if all(m <= 1.5 * b for m, b in zip(measures, bounds)):
        raise cdp.Failure(f"{what}: the measures do not tell them apart ({describe(measures)})")


# ---- the cases ----
# Pages held against lesson-replay's at scale 1: program, keys, seed, what the page shows.
# Seed None: a page that draws nothing random, seed 0 given to lesson-replay.
SCREENS = [
    ("pelimar", "", None, "the main menu"),
    ("pelimar", "5\n6\nk", None, "unit 5's worked answers: fractions and square roots"),
    ("pelimar", "5\n3\nkkk25", 7, "a drill's next-step field with 25 typed"),
    ("pelimar", "5\n3\nkkk2\n", 7, "a drill after 2 typed and judged: the next problem"),
    ("dunsetra", "4\n1\nkkkkk", None, "the moving points stepped five times"),
    ("dunsetra", "4\n1\nkkkkk1kkkkkkkk", None, "the moving points in their second run"),
    ("dunsetra", "3\n1\n" + "k" * 24, None,
     "every kind of call: a dashed box, fills with and without a border, polygons, open strokes, discs, lines, text"),
    ("pelimar", "5\n14\n", None, "unit 5's sub-menu refusing 14"),
    ("halvoric", "1\n0\n", None, "unit 1's sub-menu refusing 0"),
]

# Parts of SCREENS' pages held on their own, where a fault would be too small a share of the
# whole page to see: program, keys, what, and the part (x, y, width, height) in page pixels.
# The dashed box of dunsetra's unit 3 page 1: 0.55 % / 0.79 / 0.06 as painted, 4.9 % / 5.5 / 0.16
# with its dashes painted solid.
PARTS = [
    ("dunsetra", "3\n1\n" + "k" * 24, "the dashed box", (876, 104, 222, 132)),
]

# The seeded pages read the clock for their seed (hours + minutes + seconds of the local time):
# the page's clock is held at 00:00:SS UTC, so that the seed is SS.
FROZEN_CLOCK = "Date.now = () => Date.UTC(2026, 0, 1, 0, 0, {seconds});"


def open_at_scale_one(ctx, program, seed=None, touch=False):
    tab = ctx.tab()
    if seed is not None:
        tab.send("Emulation.setTimezoneOverride", {"timezoneId": "UTC"})
        tab.before_load(FROZEN_CLOCK.format(seconds=seed))
    tab.viewport(PAGE_W, PAGE_H + 40, touch=touch)
    tab.open_program(ctx.url + f"{program}.html")
    at_scale_one(tab, touch)
    return tab


def case_screens(ctx):
    """Each page of SCREENS typed in the browser, held against lesson-replay's picture."""
    failures = []
    for program, keys, seed, what in SCREENS:
        tab = open_at_scale_one(ctx, program, seed)
        tab.type_keys(keys)
        got = page_shot(tab)
        try:
            check_close(f"{program}: {what}", got, ctx.replays.png(program, keys, seed or 0))
        except cdp.Failure as e:
            failures.append(str(e))
            tab.close()
            continue
        for _, _, part, (x, y, w, h) in (p for p in PARTS if p[:2] == (program, keys)):
            try:
                check_close(f"{program}: {what}: {part}", got[y:y + h, x:x + w],
                            ctx.replays.png(program, keys, seed or 0)[y:y + h, x:x + w])
            except cdp.Failure as e:
                failures.append(str(e))
        if keys == "":
            # The measure fails a wrong page: the menu against unit 1's first screen.
            check_far("the menu against unit 1's first screen", got, ctx.replays.png(program, "1\n"))
        if keys:
            # ... and the page a key before, one digit or one step short of this one.
            check_far(f"{what} against the page a key before", got, ctx.replays.png(program, keys[:-1], seed or 0))
        if seed is not None:
            # ... and a drill with another seed: the same layout, other numbers.
            check_far(f"{what} against seed {seed + 1}'s", got, ctx.replays.png(program, keys, seed + 1))
        tab.close()
    if failures:
        raise cdp.Failure("; ".join(failures))


def case_resize_paints_what_the_page_shows(ctx):
    """A page resized after many steps (the moving points, whose steps never cover the whole
    page) is painted anew from the calls the program keeps, as lesson-replay draws it."""
    keys = "4\n1\n" + "k" * 40
    tab = ctx.tab()
    tab.viewport(1024, 600)
    tab.open_program(ctx.url + "dunsetra.html")
    before = tab.type_keys(keys)["repaints"]
    at_scale_one(tab)
    tab.wait_for(f"lessonPage.state.repaints > {before}", "the page painted anew at its new size")
    got = page_shot(tab)
    check_close("the moving points after 40 steps, resized", got, ctx.replays.png("dunsetra", keys))
    check_far("the moving points resized against the step before", got, ctx.replays.png("dunsetra", keys[:-1]))
    tab.close()


def case_tap_goes_on_at_key_wait(ctx):
    """A touch tap on the page at a key wait goes on as a key does."""
    tab = open_at_scale_one(ctx, "pelimar", touch=True)
    before = tab.type_keys("1\n1\n")
    check_close("unit 1's first key wait", page_shot(tab), ctx.replays.png("pelimar", "1\n1\n"))
    r = tab.page_rect()
    tab.tap(r["x"] + 600, r["y"] + 400)
    after = tab.wait_idle(before["keysTaken"] + 1, "the tap to be taken")
    if after["frames"] <= before["frames"]:
        raise cdp.Failure(f"no frame painted after the tap: {before} -> {after}")
    got = page_shot(tab)
    check_close("the page after a tap", got, ctx.replays.png("pelimar", "1\n1\n "))
    check_far("the page after a tap against the one before it", got, ctx.replays.png("pelimar", "1\n1\n"))
    tab.close()


def case_keypad_types(ctx):
    """The keypad's 1 and Enter choose the menu's first item."""
    tab = ctx.tab()
    tab.viewport(PAGE_W, PAGE_H + 40)
    tab.open_program(ctx.url + "pelimar.html")
    toggle_keypad(tab, True)
    for label in ("1", "Enter"):
        r = tab.rect(f'#keypad button[data-key="{label}"]')
        if r is None:
            raise cdp.Failure(f"no keypad button {label}")
        taken = tab.evaluate("lessonPage.state.keysTaken")
        tab.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
        tab.wait_idle(taken + 1, f"the keypad's {label} to be taken")
    # The page as typed, laid out again at scale 1 without the keypad.
    at_scale_one(tab)
    check_close("unit 1 chosen on the keypad", page_shot(tab), ctx.replays.png("pelimar", "1\n"))
    tab.close()


# Viewports: CSS width, height, device pixel ratio, a phone's or tablet's (touch) or not.
VIEWPORTS = [(390, 844, 3, True), (820, 1180, 2, True), (1366, 768, 1, False), (3840, 2160, 1, False)]


def case_viewports(ctx):
    """At each viewport the whole page shows, beside or below the keypad and the toolbar, sharp
    at the device's pixel ratio, and reads as the menu."""
    menu = ctx.replays.png("pelimar", "")
    for width, height, ratio, touch in VIEWPORTS:
        name = f"{width}x{height}@{ratio}"
        tab = ctx.tab()
        tab.viewport(width, height, ratio, mobile=touch, touch=touch)
        tab.open_program(ctx.url + "pelimar.html")
        r = tab.page_rect()
        if abs(r["dpr"] - ratio) > 1e-9:
            raise cdp.Failure(f"{name}: devicePixelRatio is {r['dpr']}")
        if r["canvasWidth"] != round(r["cssWidth"] * ratio) or r["canvasHeight"] != round(r["cssHeight"] * ratio):
            raise cdp.Failure(f"{name}: canvas {r['canvasWidth']}x{r['canvasHeight']} for "
                              f"{r['cssWidth']}x{r['cssHeight']} CSS pixels at {ratio}")
        eps = 1.0 / ratio + 1e-6  # a device pixel of rounding
        if r["x"] < -eps or r["y"] < -eps or r["x"] + r["width"] > width + eps or r["y"] + r["height"] > height + eps:
            raise cdp.Failure(f"{name}: the page {r} lies outside the viewport")
        if abs(r["width"] / r["height"] - PAGE_W / PAGE_H) > 2 * PAGE_W / PAGE_H / min(r["height"] * ratio, 720):
            raise cdp.Failure(f"{name}: the page is {r['width']}x{r['height']}, not 1366:720")
        if r["width"] < min(width, height * PAGE_W / PAGE_H) * 0.4:
            raise cdp.Failure(f"{name}: the page is only {r['width']} CSS pixels wide")
        for other in (".toolbar", "#keypad"):
            o = tab.rect(other)
            if o is None:
                continue
            if (r["x"] < o["x"] + o["width"] - eps and o["x"] < r["x"] + r["width"] - eps and
                    r["y"] < o["y"] + o["height"] - eps and o["y"] < r["y"] + r["height"] - eps):
                raise cdp.Failure(f"{name}: the page {r} overlaps {other} {o}")
        if touch and tab.rect("#keypad") is None:
            raise cdp.Failure(f"{name}: no keypad on a touch screen")
        shot = tab.screenshot(r["x"], r["y"], r["width"], r["height"], scale=ratio)
        check_close(f"{name}: the menu resampled", resampled(shot), menu, RESAMPLED)
        check_far(f"{name}: the menu resampled against unit 1's first screen", resampled(shot),
                  ctx.replays.png("pelimar", "1\n"), RESAMPLED)
        tab.close()


def case_offline(ctx):
    """Once loaded, a program's page works with the network cut and its server stopped."""
    server = cdp.Server(ctx.site)
    browser = cdp.Browser()
    try:
        tab = browser.open_tab()
        tab.viewport(PAGE_W, PAGE_H + 40)
        tab.open_program(server.url + "pelimar.html")
        tab.wait_for("navigator.serviceWorker.controller !== null", "the service worker to control the page")
        tab.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                      "downloadThroughput": -1, "uploadThroughput": -1})
        server.stop()
        tab.send("Runtime.evaluate", {"expression": "window.beforeReload = true"})
        tab.reload()
        tab.wait_for("document.readyState === 'complete' && window.beforeReload === undefined", "the reload")
        state = tab.wait_idle(0, "the menu offline")
        if state["frames"] < 1:
            raise cdp.Failure("no frame painted offline")
        at_scale_one(tab)
        check_close("the menu offline", page_shot(tab), ctx.replays.png("pelimar", ""))
    finally:
        browser.close()
        server.stop()


def case_console_clean(ctx):
    """A normal run (the menu, a unit's page to its end, back to the menu) shows no error in the
    console and throws nothing uncaught."""
    tab = ctx.tab()
    tab.viewport(PAGE_W, PAGE_H + 40)
    tab.open_program(ctx.url + "pelimar.html")
    keys = "1\n1\n" + "k" * 15 + "8\n"
    tab.type_keys(keys)
    problems = tab.console_problems()
    line = tab.failure_line()
    if line:
        problems.append(f"the page shows: {line}")
    if problems:
        raise cdp.Failure("; ".join(problems))
    # The run went where it should: back at the menu.
    at_scale_one(tab)
    check_close("back at the menu", page_shot(tab), ctx.replays.png("pelimar", keys))
    tab.close()


def case_exit_goes_to_index(ctx):
    """The main menu's last item (終了) goes back to the index page."""
    tab = ctx.tab()
    tab.viewport(PAGE_W, PAGE_H + 40)
    tab.open_program(ctx.url + "pelimar.html")
    tab.key("8")
    tab.key("\r")
    tab.wait_for("/\\/(index\\.html)?$/.test(location.pathname) && document.readyState === 'complete'",
                 "the index page")
    if not tab.evaluate("document.body.classList.contains('index')"):
        raise cdp.Failure(f"not the index page: {tab.evaluate('location.href')}")
    tab.close()


CASES = [case_screens, case_resize_paints_what_the_page_shows, case_tap_goes_on_at_key_wait, case_keypad_types, case_viewports, case_offline,
         case_console_clean, case_exit_goes_to_index]


class Context:
    def __init__(self, site, replays, server, browser):
        self.site = site
        self.replays = replays
        self.url = server.url
        self.browser = browser

    def tab(self):
        return self.browser.open_tab()


def main():
    global VERBOSE
    args = [a for a in sys.argv[1:] if a != "-v"]
    VERBOSE = len(args) != len(sys.argv) - 1
    if len(args) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build, native, chosen = args[0], args[1], args[2:]
    site = os.path.join(build, "site")
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"browser_test: no site in {site}; build the web build first", file=sys.stderr)
        return 2
    cases = [c for c in CASES if not chosen or any(n in c.__name__ for n in chosen)]
    replays = Replays(native)
    passed = failed = 0
    started = time.monotonic()
    server = cdp.Server(site)
    browser = None
    try:
        browser = cdp.Browser()
        ctx = Context(site, replays, server, browser)
        for case in cases:
            name = case.__name__[len("case_"):]
            t0 = time.monotonic()
            try:
                case(ctx)
                passed += 1
                if VERBOSE:
                    print(f"ok {name} ({time.monotonic() - t0:.1f} s)")
            except cdp.Failure as e:
                failed += 1
                print(f"FAIL {name}: {e}")
            except Exception:
                failed += 1
                print(f"FAIL {name}: " + traceback.format_exc().strip().replace("\n", " | "))
    finally:
        if browser:
            browser.close()
        server.stop()
    print(f"{passed} passed, {failed} failed ({time.monotonic() - started:.0f} s)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""The lesson programs' pages in a real browser (headless Chromium over the DevTools protocol):

    /usr/bin/python3 web/tests/browser_test.py BUILD_DIR NATIVE_BUILD_DIR [-v] [NAME...]

BUILD_DIR is the web build (its site/ is served), NATIVE_BUILD_DIR the desktop build, whose
tools/lesson-replay draws the pictures the pages are held against. It starts its own server
and Chromium, runs each case (or those named), prints a line for each failure and last
"N passed, N failed"; exit 1 on any failure. -v prints the measured differences too.
"""
import io
import json
import os
import re
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases  # noqa: E402
import cdp  # noqa: E402
import loading_cases  # noqa: E402
import memory_cases  # noqa: E402
import reading_cases  # noqa: E402
from pictures import PAGE_H, PAGE_W, RESAMPLED, Replays, check_close, check_far, resampled  # noqa: E402
from scale_one import at_scale_one, page_shot, toggle_keypad  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import build_site  # noqa: E402
import site_facts  # noqa: E402

ANY_KEY_BANNER = "何かキーを押して下さい。"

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


# Viewports: CSS width, height, device pixel ratio, a phone's or tablet's (touch) or not, the
# least share of the widest page the viewport could hold that the page takes (the keypad and the
# toolbar leave the rest), and the same with the keypad hidden. A phone held upright is
# case_upright_phone's. A phone's page, beside a keypad as narrow as its buttons allow, takes
# 0.92; its old layout, the toolbar across the top, took 0.86. A desktop's page beside the
# keypad takes 0.85. A small phone (568x320) gives the keypad's column more of its width: its
# page takes 0.72, and 0.91 beside the controls alone.
PHONE_FILL = 0.9
SMALL_PHONE_FILL = 0.7
# With the keypad hidden, a phone's controls stacked beside the page leave it the whole height
# (a row of them, 0.94).
HIDDEN_FILL = 0.98
VIEWPORTS = [(844, 390, 3, True, PHONE_FILL, HIDDEN_FILL), (568, 320, 2, True, SMALL_PHONE_FILL, 0.9),
             (820, 1180, 2, True, 0.4, HIDDEN_FILL), (1366, 768, 1, False, 0.4, HIDDEN_FILL),
             (3840, 2160, 1, False, 0.4, HIDDEN_FILL)]
# The least width and height of a control a finger works, in CSS pixels.
FINGER = 44
CONTROLS = ".toolbar a, .toolbar button, .keypad button"


def check_controls(tab, name, finger=True):
    """Every shown toolbar control and keypad button lies inside the screen (the viewport), on no
    other and, with `finger`, is at least FINGER CSS pixels each way."""
    least = FINGER if finger else 0
    wrong = tab.evaluate(f"""(() => {{
        const shown = [...document.querySelectorAll({json.dumps(CONTROLS)})]
          .filter(e => !e.hidden && !e.closest('[hidden]'))
          .map(e => [e.id || e.dataset.key || e.textContent.trim(), e.getBoundingClientRect()]);
        const wrong = shown
          .filter(([, r]) => r.width < {least} || r.height < {least} || r.left < -0.01 || r.top < -0.01 ||
                             r.right > innerWidth + 0.01 || r.bottom > innerHeight + 0.01)
          .map(([n, r]) => `${{n}} ${{r.width.toFixed(1)}}x${{r.height.toFixed(1)}} at ` +
                           `(${{r.left.toFixed(1)}}, ${{r.top.toFixed(1)}}) in ${{innerWidth}}x${{innerHeight}}`);
        shown.forEach(([n, a], i) => shown.slice(i + 1).forEach(([m, b]) => {{
          if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5) {{
            wrong.push(`${{n}} on ${{m}}`);
          }}
        }}));
        return wrong;
    }})()""")
    if wrong:
        raise cdp.Failure(f"{name}: controls outside the screen, on another or under {least} CSS px: "
                          f"{', '.join(wrong)}")


def case_viewports(ctx):
    """At each viewport the whole page shows, beside or below the keypad and the toolbar, sharp
    at the device's pixel ratio, and reads as the menu."""
    menu = ctx.replays.png("pelimar", "")
    for width, height, ratio, touch, least_fill, hidden_fill in VIEWPORTS:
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
        widest = min(width, height * PAGE_W / PAGE_H)
        if r["width"] < widest * least_fill:
            raise cdp.Failure(f"{name}: the page is only {r['width']:.1f} CSS pixels wide, "
                              f"{r['width'] / widest:.2f} of the {widest:.0f} the screen could hold")
        for other in (".toolbar", "#keypad"):
            o = tab.rect(other)
            if o is None:
                continue
            if (r["x"] < o["x"] + o["width"] - eps and o["x"] < r["x"] + r["width"] - eps and
                    r["y"] < o["y"] + o["height"] - eps and o["y"] < r["y"] + r["height"] - eps):
                raise cdp.Failure(f"{name}: the page {r} overlaps {other} {o}")
        if touch and tab.rect("#keypad") is None:
            raise cdp.Failure(f"{name}: no keypad on a touch screen")
        check_controls(tab, name, finger=touch)
        shot = tab.screenshot(r["x"], r["y"], r["width"], r["height"], scale=ratio)
        check_close(f"{name}: the menu resampled", resampled(shot), menu, RESAMPLED)
        check_far(f"{name}: the menu resampled against unit 1's first screen", resampled(shot),
                  ctx.replays.png("pelimar", "1\n"), RESAMPLED)
        # The keypad hidden, the page takes all the screen can give it but the toolbar's room.
        toggle_keypad(tab, False)
        tab.wait_for("(c => c.width === Math.round(parseFloat(getComputedStyle(c).width) * devicePixelRatio))"
                     "(document.getElementById('page'))", "the canvas laid out again")
        r = tab.page_rect()
        if r["width"] < widest * hidden_fill:
            raise cdp.Failure(f"{name}: the keypad hidden, the page is only {r['width']:.1f} CSS pixels wide, "
                              f"{r['width'] / widest:.2f} of the {widest:.0f} the screen could hold")
        tab.close()


# A phone held upright: CSS width, height, device pixel ratio; and a small one, with the least
# share of the page's width the screen could hold that the page takes (as VIEWPORTS).
UPRIGHT = (390, 844, 3)
UPRIGHTS = [(*UPRIGHT, PHONE_FILL), (320, 568, 2, SMALL_PHONE_FILL)]


def turned_page(tab, width, ratio):
    """A phone's upright layout, drawn turned a quarter clockwise (its top along the viewport's
    right edge): where the page lies in the layout's own CSS pixels, and the page's picture
    turned back and resampled to 1366x720."""
    got = tab.evaluate("""(() => {
        const c = document.getElementById('page');
        const style = getComputedStyle(c);
        const r = c.getBoundingClientRect();
        const b = document.body.getBoundingClientRect();
        const t = PageTransform.fitting(c.width, c.height);
        return {transform: getComputedStyle(document.body).transform, body: [b.x, b.y, b.width, b.height],
                cssWidth: parseFloat(style.width), cssHeight: parseFloat(style.height),
                canvasWidth: c.width, canvasHeight: c.height, box: [r.x, r.y, r.width, r.height],
                page: [t.x, t.y, t.right - t.x, t.bottom - t.y]};
    })()""")
    # The viewport's (X, Y) is the layout's (Y, width - X).
    x, y, w, h = got["box"]
    left, top = y, width - (x + w)
    k = got["cssWidth"] / got["canvasWidth"]  # CSS pixels a canvas pixel
    px, py, pw, ph = got["page"]
    got["pageRect"] = (left + px * k, top + py * k, pw * k, ph * k)
    # Captured at the device's pixels: `ratio` image pixels a CSS pixel.
    shot = Image.open(io.BytesIO(tab.screenshot(0, 0, width, round(got["body"][3]))))
    if shot.width != width * ratio:
        raise cdp.Failure(f"a screenshot {shot.width} pixels wide of {width} CSS pixels at {ratio}")
    layout = shot.convert("RGB").transpose(Image.ROTATE_90)
    px, py, pw, ph = (round(v * ratio) for v in got["pageRect"])
    page = layout.crop((px, py, px + pw, py + ph)).resize((PAGE_W, PAGE_H), Image.LANCZOS)
    return got, np.asarray(page).astype(np.int16)


def case_upright_phone(ctx):
    """A phone held upright shows the sideways layout turned a quarter: the page as large as the
    screen's height allows, sharp at the device's pixel ratio, its controls finger-sized and inside
    the screen; the keypad and a tap work on it as on the layout unturned."""
    for width, height, ratio, least_fill in UPRIGHTS:
        name = f"upright {width}x{height}@{ratio}"
        tab = ctx.tab()
        tab.viewport(width, height, ratio, mobile=True, touch=True)
        tab.open_program(ctx.url + "pelimar.html")
        got, page = turned_page(tab, width, ratio)
        if got["transform"] != f"matrix(0, 1, -1, 0, {width}, 0)" or got["body"] != [0, 0, width, height]:
            raise cdp.Failure(f"{name}: the layout is not turned a quarter over the screen: "
                              f"{got['transform']}, {got['body']}")
        if (got["canvasWidth"] != round(got["cssWidth"] * ratio) or
                got["canvasHeight"] != round(got["cssHeight"] * ratio)):
            raise cdp.Failure(f"{name}: canvas {got['canvasWidth']}x{got['canvasHeight']} for "
                              f"{got['cssWidth']}x{got['cssHeight']} CSS pixels at {ratio}")
        widest = min(height, width * PAGE_W / PAGE_H)
        if got["pageRect"][2] < widest * least_fill:
            raise cdp.Failure(f"{name}: the page is only {got['pageRect'][2]:.1f} CSS pixels wide of the "
                              f"{widest:.0f} the screen could hold")
        check_controls(tab, name)
        check_close(f"{name}: the menu turned back", page, ctx.replays.png("pelimar", ""), RESAMPLED)
        check_far(f"{name}: the menu against unit 1's first screen", page, ctx.replays.png("pelimar", "1\n"),
                  RESAMPLED)
        # The keypad's buttons where they are drawn, turned: unit 1, its first page.
        for label in ("1", "Enter", "1", "Enter"):
            r = tab.rect(f'#keypad button[data-key="{label}"]')
            taken = tab.evaluate("lessonPage.state.keysTaken")
            tab.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
            tab.wait_idle(taken + 1, f"the keypad's {label} to be taken")
        check_close(f"{name}: unit 1's first page from the keypad", turned_page(tab, width, ratio)[1],
                    ctx.replays.png("pelimar", "1\n1\n"), RESAMPLED)
        taken = tab.evaluate("lessonPage.state.keysTaken")
        x, y, w, h = got["box"]
        tab.tap(x + w / 2, y + h / 2)
        tab.wait_idle(taken + 1, "the tap to be taken")
        check_close(f"{name}: the page after a tap", turned_page(tab, width, ratio)[1],
                    ctx.replays.png("pelimar", "1\n1\n "), RESAMPLED)
        tab.close()


# As WebKit does at times: the page's ResizeObserver hears of the canvas's size only after the
# program's first frame is painted. The canvas's size at that frame is kept in firstFrameSize.
LATE_RESIZE_OBSERVER = """(() => {
  const Real = window.ResizeObserver;
  const held = [];
  let painted = false;
  window.ResizeObserver = class {
    constructor(callback) {
      this.real = new Real((entries, o) => painted ? callback(entries, o) : held.push(() => callback(entries, o)));
    }
    observe(target, options) { this.real.observe(target, options); }
    unobserve(target) { this.real.unobserve(target); }
    disconnect() { this.real.disconnect(); }
  };
  const mark = performance.mark.bind(performance);
  performance.mark = (name, ...rest) => {
    if (name === 'first-frame' && !painted) {
      const c = document.getElementById('page');
      window.firstFrameSize = [c.width, c.height];
      painted = true;
      held.splice(0).forEach((deliver) => deliver());
    }
    return mark(name, ...rest);
  };
})();"""


def case_first_frame_at_size(ctx):
    """The program's first frame is painted on a canvas already at its laid out size, on a desktop
    and on a phone held upright, even where the browser reports the size only after it."""
    for width, height, ratio, phone in ((PAGE_W, PAGE_H + 40, 1, False), (*UPRIGHT, True)):
        name = f"{width}x{height}@{ratio}"
        tab = ctx.tab()
        tab.before_load(LATE_RESIZE_OBSERVER)
        tab.viewport(width, height, ratio, mobile=phone, touch=phone)
        tab.open_program(ctx.url + "pelimar.html")
        first, now, css = tab.evaluate("""(() => {
            const c = document.getElementById('page');
            const style = getComputedStyle(c);
            return [window.firstFrameSize, [c.width, c.height],
                    [parseFloat(style.width) * devicePixelRatio, parseFloat(style.height) * devicePixelRatio]];
        })()""")
        if first != now or any(abs(a - b) > 1 for a, b in zip(now, css)):
            raise cdp.Failure(f"{name}: the first frame on a {first} canvas, now {now}, laid out {css}")
        tab.close()


def case_fullscreen_turns_sideways(ctx):
    """全画面 fills the screen and then asks for landscape; a browser that refuses it (as headless
    Chromium does) leaves no word in the console."""
    tab = ctx.tab()
    tab.before_load("""(() => {
      const lock = screen.orientation.lock.bind(screen.orientation);
      window.locks = [];
      screen.orientation.lock = (to) => {
        window.locks.push([to, !!document.fullscreenElement]);
        return lock(to);
      };
    })();""")
    tab.viewport(*UPRIGHT, mobile=True, touch=True)
    tab.open_program(ctx.url + "pelimar.html")
    r = tab.rect("#fullscreen")
    if r is None:
        raise cdp.Failure("no 全画面 button")
    tab.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
    tab.wait_for("document.fullscreenElement !== null && locks.length > 0", "the full screen and its lock")
    locks = tab.evaluate("locks")
    if locks != [["landscape", True]]:
        raise cdp.Failure(f"asked for {locks}, not landscape once in full screen")
    tab.wait_idle(0)
    problems = tab.console_problems() + tab.evaluate("""[...document.querySelectorAll('#failure:not([hidden])')]
        .map(e => 'the page shows: ' + e.textContent)""")
    if problems:
        raise cdp.Failure("; ".join(problems))
    tab.close()


def case_keypad_erase(ctx):
    """The keypad's ⌫ says what it does, on its face and to a screen reader: it empties the whole
    entry, as Backspace does, not one character."""
    tab = ctx.tab()
    tab.viewport(PAGE_W, PAGE_H + 40)
    tab.open_program(ctx.url + "pelimar.html")
    toggle_keypad(tab, True)
    button = '#keypad button[data-key="Backspace"]'
    words = tab.evaluate(f"(b => [b.textContent, b.getAttribute('aria-label'), b.title])"
                         f"(document.querySelector({json.dumps(button)}))")
    if any("入力を消す" not in w for w in words):
        raise cdp.Failure(f"the ⌫ button reads {words}")
    tab.type_keys("5\n12")
    r = tab.rect(button)
    taken = tab.evaluate("lessonPage.state.keysTaken")
    tab.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
    tab.wait_idle(taken + 1, "the keypad's ⌫ to be taken")
    at_scale_one(tab)
    got = page_shot(tab)
    check_close("12 typed and erased", got, ctx.replays.png("pelimar", "5\n12\b"))
    check_far("12 typed and erased against 1 typed", got, ctx.replays.png("pelimar", "5\n1"))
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


CASES = [case_screens, case_resize_paints_what_the_page_shows, case_tap_goes_on_at_key_wait, case_keypad_types, case_keypad_erase, case_viewports,
         case_upright_phone, case_first_frame_at_size, case_fullscreen_turns_sideways, case_offline,
         case_console_clean, case_exit_goes_to_index]


class Context:
    def __init__(self, build, native, site, replays, server, browser):
        self.site = site
        self.programs_dir = build_site.Path(build) / "programs"
        self.icons_dir = build_site.Path(native) / "desktop" / "icons"
        self.facts = site_facts.read(build)
        # The build's programs, as its site lists them.
        with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
            self.programs = re.findall(r'<li><a href="([a-z]+)\.html"', f.read())
        self.replays = replays
        self.url = server.url
        self.browser = browser

    def tab(self):
        return self.browser.open_tab()


# The loading cases, in loading_cases.py, the page's words, in reading_cases.py, and what the
# page keeps over many steps, in memory_cases.py.
CASES += loading_cases.CASES + reading_cases.CASES + memory_cases.CASES


def main():
    run = cases.Run(__doc__, "browser_test")
    chosen = [c for c in CASES if not run.chosen or any(n in c.__name__ for n in run.chosen)]
    replays = Replays(run.native)
    server = cdp.Server(run.site)
    browser = None
    try:
        browser = cdp.Browser()
        ctx = Context(run.build, run.native, run.site, replays, server, browser)
        for case in chosen:
            run.case(case.__name__[len("case_"):], case, ctx)
    finally:
        if browser:
            browser.close()
        server.stop()
    return run.end()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""The site's figures in headless Chromium, each with its aim (a benchmark: it prints, it does
not judge):

    /usr/bin/python3 web/bench.py BUILD_DIR

- the site's size, compressed as a server would send it (gzip -9, and brotli);
- the time from opening a program's page to its menu painted, median over 5 loads;
- a key's step on the moving points (dunsetra unit 4, page 1): from the key event to the end
  of the painting of the frame that follows it, over 60 steps;
- the processor time the page takes while it waits 20 s: at the menu's prompt, and at a key
  wait;
- a first visit on a school line: what a served visit may fetch (the service worker's files,
  not the copies for a page opened from a folder), compressed as ./run web sends it, and the
  time from opening each program's page to its menu painted at 150 ms latency and 1.6 Mbit/s
  down, in a browser that holds nothing of the site yet (median over 3 visits).
- the painting (painting_figures): what the page keeps of 20,000 steps of the moving points (its
  scripts' memory and DOM nodes after a collection, against those after 2,000, in a Chromium
  whose script compilers are off: memory_cases.py says why), its memory as a browser runs it,
  a resize after them, and the key steps with the processor throttled 4x and 6x (a
  low-end Chromebook) on the moving points and on a drill, from the key event to the last
  canvas call it causes, and to the page's reading kept and said (reading.js, in a task after
  the frame); at 4x also without the reading (the page's ?no-reading, which drops what the
  program hands over), for what the reading costs.

Exit 0 once measured, 1 when something could not be measured.
"""
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tests"))
import cdp  # noqa: E402
import memory_cases  # noqa: E402
import site_facts  # noqa: E402

try:
    import brotli
except ImportError:  # Debian's python3-brotli
    brotli = None

LOADS = 5
STEPS = 60
IDLE_SECONDS = 20
MB = 1024 * 1024


def line(name, value, aim):
    print(f"{name:<48} {value:>16}   aim: {aim}")


def compressed(data):
    gz = len(gzip.compress(data, 9))
    br = len(brotli.compress(data, quality=11)) if brotli else None
    return gz, br


# What build_site.py adds for a page opened from a folder, which no served page fetches.
FOLDER_COPIES = (".wasm.js", ".woff2.js")


def sizes(site):
    """Bytes of the programs and the page's scripts as sent compressed, of the fonts (woff2,
    compressed already), and of the whole folder, with the copies as scripts that only a page
    opened from a folder loads (FOLDER_COPIES)."""
    groups = {"programs": 0, "programs_gz": 0, "programs_br": 0, "fonts": 0, "site": 0, "site_gz": 0, "site_br": 0}
    for folder, _, files in os.walk(site):
        for name in files:
            path = os.path.join(folder, name)
            data = open(path, "rb").read()
            if name.endswith((".woff2", ".png")):  # compressed in their own format
                gz = br = len(data)
            else:
                gz, br = compressed(data)
                br = br if br is not None else gz
            groups["site"] += len(data)
            groups["site_gz"] += gz
            groups["site_br"] += br
            if name.endswith(FOLDER_COPIES):
                continue
            if name.endswith(".woff2"):
                groups["fonts"] += len(data)
            elif name.endswith((".wasm", ".js")):
                groups["programs"] += len(data)
                groups["programs_gz"] += gz
                groups["programs_br"] += br
    return groups


def load_times(browser, url, program):
    """Milliseconds from navigation start to the first frame painted (the menu), each load."""
    times = []
    tab = browser.open_tab()
    tab.viewport(1366, 768)
    try:
        for _ in range(LOADS):
            tab.go("about:blank")
            tab.wait_for("location.href === 'about:blank'", "a blank page")
            tab.open_program(url + f"{program}.html")
            times.append(tab.evaluate("performance.getEntriesByName('first-frame')[0].startTime"))
    finally:
        tab.close()
    return times


def key_steps(browser, url):
    """Milliseconds from each key's event to the end of the painting of the frame after it."""
    tab = browser.open_tab()
    tab.viewport(1366, 768)
    try:
        tab.open_program(url + "dunsetra.html")
        tab.type_keys("4\n1\n")
        steps = []
        for _ in range(STEPS):
            before = tab.evaluate("lessonPage.state")
            tab.key("k")  # any key but 1 moves the points on
            after = tab.wait_idle(before["keysTaken"] + 1, "a step of the moving points")
            if after["frames"] <= before["frames"]:
                raise cdp.Failure("a step painted no frame")
            steps.append(after["paintedAt"] - after["keyAt"])
        return steps
    finally:
        tab.close()


def renderer_cpu(browser):
    """Seconds of processor time of the browser's renderer processes, and of all its processes."""
    info = browser.send("SystemInfo.getProcessInfo")["processInfo"]
    return (sum(p["cpuTime"] for p in info if p["type"] == "renderer"), sum(p["cpuTime"] for p in info))


def idle_cost(browser, url, keys):
    """The page's task and script time, and the processes' processor time, over IDLE_SECONDS
    of the wait that pelimar comes to after `keys`."""
    tab = browser.open_tab()
    tab.viewport(1366, 768)
    try:
        tab.send("Performance.enable", {"timeDomain": "threadTicks"})
        if keys is None:  # the baseline: a blank page
            tab.go("about:blank")
            tab.wait_for("document.readyState === 'complete'", "a blank page")
        else:
            tab.open_program(url + "pelimar.html")
            tab.type_keys(keys)
            # The load's own work ends first: the service worker keeping the site's files.
            tab.wait_for("navigator.serviceWorker.controller !== null", "the service worker")
        time.sleep(3)

        def metrics():
            return {m["name"]: m["value"] for m in tab.send("Performance.getMetrics")["metrics"]}

        m0, cpu0, wall0 = metrics(), renderer_cpu(browser), time.monotonic()
        frames0 = tab.evaluate("window.lessonPage ? lessonPage.state.frames : 0")
        time.sleep(IDLE_SECONDS)
        m1, cpu1, wall1 = metrics(), renderer_cpu(browser), time.monotonic()
        frames1 = tab.evaluate("window.lessonPage ? lessonPage.state.frames : 0")
        return {"wall": wall1 - wall0,
                "task": m1["TaskDuration"] - m0["TaskDuration"],
                "script": m1["ScriptDuration"] - m0["ScriptDuration"],
                "renderer": cpu1[0] - cpu0[0], "all": cpu1[1] - cpu0[1], "frames": frames1 - frames0}
    finally:
        tab.close()


SCHOOL_LINE_VISITS = 3
SCHOOL_LINE = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 0.75e6 / 8}


def served_sizes(site):
    """Bytes of the files a served visit may fetch (sw.js and the files it keeps), raw and as
    ./run web sends them (gzip -9 but the fonts and pictures)."""
    import json
    import re
    text = open(os.path.join(site, "sw.js"), encoding="utf-8").read()
    files = ["sw.js"] + [f for f in json.loads(re.search(r"const FILES = (\[.*?\]);", text, re.S).group(1)) if f != "./"]
    raw = sent = 0
    for name in files:
        data = open(os.path.join(site, name), "rb").read()
        raw += len(data)
        sent += len(data) if name.endswith((".woff2", ".png")) else len(gzip.compress(data, 9))
    return raw, sent


def school_line_visit(url, program):
    """Milliseconds from navigation start to the menu painted, on a school line, a first visit
    (a browser of its own, nothing kept, the HTTP cache off)."""
    browser = cdp.Browser()
    try:
        tab = browser.open_tab()
        tab.viewport(1366, 768)
        tab.send("Network.setCacheDisabled", {"cacheDisabled": True})
        tab.send("Network.emulateNetworkConditions", SCHOOL_LINE)
        tab.open_program(url + f"{program}.html")
        return tab.evaluate("performance.getEntriesByName('first-frame')[0].startTime")
    finally:
        browser.close()


def school_line_figures(site, url, programs):
    raw, sent = served_sizes(site)
    print("\nA first visit on a school line (150 ms latency, 1.6 Mbit/s down):")
    line("what a served visit may fetch, raw", f"{raw / MB:.2f} MB", "-")
    line("  as ./run web sends it (gzip -9)", f"{sent / MB:.2f} MB", "within 0.55 MB")
    for program in programs:
        times = [school_line_visit(url, program) for _ in range(SCHOOL_LINE_VISITS)]
        line(f"{program}: page opened to menu painted, median", f"{statistics.median(times):.0f} ms",
             f"within 3000 ms ({', '.join(f'{t:.0f}' for t in times)})")
    sys.stdout.flush()


# ---- the painting: memory over many steps, a resize, key steps on a slow processor ----
MEMORY_WARM = 2000
MEMORY_STEPS = 20000
THROTTLED_STEPS = 300
FRAME_MS = 1000 / 60
IDLE_HOOK = memory_cases.IDLE_HOOK


def memory_kept(url):
    """What the page keeps (memory_cases.py): its scripts' memory and DOM nodes after a
    collection, after MEMORY_WARM and MEMORY_STEPS steps of the moving points, in a Chromium whose
    script compilers are off, so that the heap holds the page's objects and no compiled code."""
    browser = cdp.Browser(extra_args=[memory_cases.COMPILERS_OFF])
    try:
        tab = browser.open_tab()
        tab.viewport(1366, 768)
        points = memory_cases.MovingPoints(tab, url)
        points.step_to(MEMORY_WARM)
        warm = points.memory()
        points.step_to(MEMORY_STEPS)
        return warm, points.memory()
    finally:
        browser.close()


def memory_and_resize(browser, url):
    """The page's memory (compiled code included) and the program's after MEMORY_STEPS steps of the
    moving points, then the milliseconds its repaint takes at other sizes."""
    tab = browser.open_tab()
    tab.viewport(1366, 768)
    try:
        points = memory_cases.MovingPoints(tab, url)
        points.step_to(MEMORY_STEPS)
        after = points.memory()
        resizes = []
        for width, height in ((1024, 600), (1366, 768), (800, 1280)):
            before = tab.evaluate("lessonPage.state.repaints")
            tab.viewport(width, height)
            resizes.append(tab.wait_for(f"lessonPage.state.repaints > {before} && lessonPage.state.repaintMs",
                                        "the page painted anew at its new size"))
        return after, resizes
    finally:
        tab.close()


def throttled_steps(browser, url, rate, program, opening, keys, query=""):
    """Milliseconds from each key's event to the end of the page's work it causes (its painting,
    its reading), the processor throttled `rate` times: THROTTLED_STEPS keys cycling through
    `keys` after `opening`, on the page with `query` (?no-reading)."""
    tab = browser.open_tab()
    tab.viewport(1366, 768)
    try:
        tab.open_program(url + f"{program}.html{query}")
        state = tab.type_keys(opening)
        tab.evaluate(IDLE_HOOK)
        tab.send("Emulation.setCPUThrottlingRate", {"rate": rate})
        steps, readings = [], []
        for i in range(THROTTLED_STEPS):
            frames = state["frames"]
            tab.key(keys[i % len(keys)])
            state = tab.evaluate(f"__idle({state['keysTaken'] + 1})")
            if state["frames"] > frames:
                steps.append(state["paintedAt"] - state["keyAt"])
                if query != "?no-reading":  # the reading, kept after the frame (page.js)
                    state = tab.wait_for("!lessonPage.state.reading && lessonPage.state", "the reading kept")
                    readings.append(state["readAt"] - state["keyAt"])
        tab.send("Emulation.setCPUThrottlingRate", {"rate": 1})
        return steps, readings
    finally:
        tab.close()


def painting_figures(browser, url):
    warm, later = memory_kept(url)
    after, resizes = memory_and_resize(browser, url)
    print("The painting:")
    line(f"kept after {MEMORY_WARM} steps of the moving points", f"{warm[0] / MB:.3f} MB, {warm[1]} nodes",
         "page's scripts (no compiled code), DOM")
    line(f"  after {MEMORY_STEPS} steps", f"{later[0] / MB:.3f} MB, {later[1]} nodes", f"as after {MEMORY_WARM}")
    line(f"memory after {MEMORY_STEPS} steps, compiled code in", f"{after[0] / MB:.2f} + {after[2] / MB:.1f} MB",
         "page's scripts + program's memory")
    line("a resize after them, the page painted anew", ", ".join(f"{r:.1f}" for r in resizes) + " ms",
         "within a frame or two (16.7-33 ms)")
    sys.stdout.flush()
    for rate, query in ((4, ""), (4, "?no-reading"), (6, "")):
        for what, program, opening, keys in (("moving points", "dunsetra", "4\n1\n", "k"),
                                             ("a drill (pelimar 5-3)", "pelimar", "5\n3\nkkk", "2\n")):
            steps, readings = throttled_steps(browser, url, rate, program, opening, keys, query)
            within = sum(1 for s in steps if s <= FRAME_MS) / len(steps) * 100
            line(f"throttled {rate}x{', no reading' if query else ''}, {what}, {len(steps)} steps: within 16.7 ms",
                 f"{within:.0f} %", "at least 90 % (at 4x)")
            line("  90th percentile, maximum", f"{percentile(steps, 90):.1f}, {max(steps):.1f} ms",
                 "none over 100 ms (at 4x)")
            if readings:
                line("  key to reading kept and said, median, 90th", f"{statistics.median(readings):.1f}, "
                     f"{percentile(readings, 90):.1f} ms", "after the frame, within 100 ms")
            sys.stdout.flush()


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, round(p / 100 * (len(ordered) - 1))))]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    site = cdp.site_of(sys.argv[1], "bench")
    if not site:
        return 1
    programs = site_facts.read(sys.argv[1]).names

    s = sizes(site)
    print(f"The site ({site}):")
    line("programs + page scripts (.wasm, .js), raw", f"{s['programs'] / MB:.2f} MB", "-")
    line("  gzip -9", f"{s['programs_gz'] / MB:.2f} MB", "-")
    if brotli:
        line("  brotli 11", f"{s['programs_br'] / MB:.2f} MB", "-")
    line("fonts (woff2)", f"{s['fonts'] / MB:.2f} MB", "-")
    line("the whole folder, copies for a folder included, raw", f"{s['site'] / MB:.2f} MB", "-")
    line("  gzip -9 (woff2, png as they are)", f"{s['site_gz'] / MB:.2f} MB", "-")
    if brotli:
        line("  brotli 11 (woff2, png as they are)", f"{s['site_br'] / MB:.2f} MB", "-")
    sys.stdout.flush()

    server = cdp.Server(site)
    browser = None
    try:
        browser = cdp.Browser()
        print(f"\nIn headless Chromium, the site on {server.url}:")
        for program in programs:
            times = load_times(browser, server.url, program)
            line(f"{program}: page opened to menu painted, median", f"{statistics.median(times):.0f} ms",
                 f"within 1000 ms ({', '.join(f'{t:.0f}' for t in times)})")
        sys.stdout.flush()

        school_line_figures(site, server.url, programs)

        steps = key_steps(browser, server.url)
        line(f"key to frame painted, moving points, {len(steps)} steps: median", f"{statistics.median(steps):.1f} ms",
             "within 16.7 ms")
        line("  90th percentile", f"{percentile(steps, 90):.1f} ms", "-")
        line("  maximum", f"{max(steps):.1f} ms", "-")
        sys.stdout.flush()

        painting_figures(browser, server.url)

        # The renderer processes' time counts every page of the browser and its service
        # worker: a blank page's is the floor to read the others against.
        for keys, what in ((None, "a blank page (the floor)"),
                           ("", "the menu's prompt (its answer field waiting)"),
                           ("1\n1\n", "a key wait (nothing drawn while it waits)")):
            idle = idle_cost(browser, server.url, keys)
            share = idle["renderer"] / idle["wall"] * 100
            print(f"waiting {idle['wall']:.0f} s at {what}, {idle['frames']} frames painted meanwhile:")
            line("  the page's tasks (Performance.getMetrics)", f"{idle['task'] * 1000:.0f} ms", "about none")
            line("    of which script", f"{idle['script'] * 1000:.0f} ms", "about none")
            line("  renderer processes' processor time", f"{idle['renderer'] * 1000:.0f} ms ({share:.1f} %)",
                 "about none")
            line("  all the browser's processes", f"{idle['all'] * 1000:.0f} ms", "-")
            sys.stdout.flush()
    except cdp.Failure as e:
        print(f"bench: could not measure: {e}", file=sys.stderr)
        return 1
    finally:
        if browser:
            browser.close()
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())

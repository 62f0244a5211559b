"""The browser tests' cases of the site's loading (a first visit side by side, a page opened
from a folder, whole builds) and of memory running out, run by browser_test.py in its browser."""
import glob
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from pictures import PAGE_H, PAGE_W, check_close  # noqa: E402
from scale_one import at_scale_one, page_shot  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import build_site  # noqa: E402


def console_warnings(tab):
    """The warnings and errors the page's console showed since the tab opened (console_problems
    sees errors only): an unused preload, a refused manifest, a failed load."""
    with tab.browser.channel.lock:
        events = [e for e in tab.browser.channel.events if e.get("sessionId") == tab.session]
    found = []
    for e in events:
        method, params = e.get("method"), e.get("params", {})
        if method == "Log.entryAdded" and params["entry"].get("level") in ("warning", "error"):
            found.append(f"{params['entry'].get('source')}: {params['entry'].get('text')}")
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("warning", "error", "assert"):
            found.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
        elif method == "Runtime.exceptionThrown":
            found.append(str(params.get("exceptionDetails", {}).get("text")))
    return found


def loaded_files(tab):
    """The files the page loaded (resource timing), as paths under the site, each with its
    start and end in ms."""
    return tab.evaluate("""performance.getEntriesByType('resource').map((e) => ({
        file: decodeURI(new URL(e.name).pathname).replace(/^.*\\/site[^/]*\\//, '').replace(/^\\//, ''),
        start: e.startTime, end: e.responseEnd}))""")


# A school line: 150 ms each way and 1.6 Mbit/s down (web/bench.py measures the first visit).
SCHOOL_LINE = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 0.75e6 / 8}


def case_fetched_side_by_side(ctx):
    """A program's first visit over a slow line fetches the program, its script and the fonts
    side by side, each started before any of them has come (no waterfall), loads no copy meant
    for a page opened from a folder, and leaves no warning in the console (no unused preload)."""
    browser = cdp.Browser()  # a first visit: nothing kept yet
    try:
        tab = browser.open_tab()
        tab.viewport(PAGE_W, PAGE_H + 40)
        tab.send("Network.setCacheDisabled", {"cacheDisabled": True})
        tab.send("Network.emulateNetworkConditions", SCHOOL_LINE)
        tab.open_program(ctx.url + "dunsetra.html")
        files = {f["file"]: f for f in loaded_files(tab)}
        big = [f for f in files if f.endswith((".wasm", ".woff2")) or f.startswith("dunsetra.")]
        if len([f for f in big if f.endswith(".woff2")]) != 5 or not any(f.endswith(".wasm") for f in big):
            raise cdp.Failure(f"the page did not load the program and the five fonts: {sorted(files)}")
        first_end = min(files[f]["end"] for f in big)
        late = [f"{f} at {files[f]['start']:.0f} ms" for f in big if files[f]["start"] >= first_end]
        if late:
            raise cdp.Failure(f"fetched only once another had come ({first_end:.0f} ms): {', '.join(late)}")
        embedded = [f for f in files if f.endswith(".wasm.js") or f.endswith(".woff2.js")]
        if embedded:
            raise cdp.Failure(f"a served page loaded the folder's copies: {embedded}")
        # The worker's own fetches of every file come after; a later visit reads the fonts from the cache.
        tab.wait_for("navigator.serviceWorker.controller !== null", "the service worker")
        tab.send("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                                      "downloadThroughput": -1, "uploadThroughput": -1})
        tab.send("Network.setCacheDisabled", {"cacheDisabled": False})
        tab.reload()
        tab.wait_for("document.readyState === 'complete' && window.lessonPage && lessonPage.state.frames > 0",
                     "the page again")
        tab.wait_idle(0, "the menu again")
        # Chromium says a preload is unused only seconds later; Firefox, that the fonts came
        # from its own cache: a page that preloads nothing gives neither.
        preloads = tab.evaluate("[...document.querySelectorAll('link[rel=preload]')].map((l) => l.href)")
        if preloads:
            raise cdp.Failure(f"the page preloads {preloads}")
        warnings = console_warnings(tab)
        if warnings:
            raise cdp.Failure("the console shows: " + "; ".join(warnings))
    finally:
        browser.close()


def case_from_folder(ctx):
    """index.html and each program's page opened from the folder (file://), no server: each
    program paints its menu and takes keys as served, and the console shows no warning (the
    worker and the manifest left out there)."""
    for page in ["index.html"] + [f"{p}.html" for p in ctx.programs]:
        tab = ctx.tab()
        tab.viewport(PAGE_W, PAGE_H + 40)
        url = "file://" + os.path.abspath(os.path.join(ctx.site, page))
        if page == "index.html":
            tab.go(url)
            tab.wait_for("document.readyState === 'complete' && document.body.classList.contains('index')",
                         "the index from the folder")
            links = tab.evaluate("[...document.querySelectorAll('main a')].map((a) => a.getAttribute('href'))")
            if links != [f"{p}.html" for p in ctx.programs]:
                raise cdp.Failure(f"the index from the folder links {links}")
        else:
            tab.open_program(url)
            at_scale_one(tab)
            program = page[:-len(".html")]
            check_close(f"{page} from the folder", page_shot(tab), ctx.replays.png(program, ""))
            if program == "pelimar":
                tab.type_keys("1\n")
                check_close("unit 1 from the folder", page_shot(tab), ctx.replays.png(program, "1\n"))
        # The manifest, which Chromium refuses from a folder only after the load.
        if tab.evaluate("document.querySelector('link[rel=manifest]') !== null"):
            raise cdp.Failure(f"{page} from the folder names a manifest")
        warnings = console_warnings(tab)
        if warnings:
            raise cdp.Failure(f"{page} from the folder: the console shows: " + "; ".join(warnings))
        tab.close()


def case_from_folder_missing_file(ctx):
    """From a folder that lacks the program (its copy as a script, or the program's script) or
    a font's copy: one line on the page names the file missing and says to check the folder's
    files."""
    for missing in ("pelimar.*.wasm.js", "pelimar.*[0-9a-f].js", "fonts/LessonsGothic.*.woff2.js"):
        with tempfile.TemporaryDirectory(prefix="lessons-folder-") as folder:
            site = os.path.join(folder, "site")
            shutil.copytree(ctx.site, site)
            removed = glob.glob(os.path.join(site, missing))
            if len(removed) != 1:
                raise cdp.Failure(f"the site holds {len(removed)} files {missing}")
            os.remove(removed[0])
            file = os.path.relpath(removed[0], site)
            tab = ctx.tab()
            tab.go("file://" + os.path.join(site, "pelimar.html"))
            line = tab.wait_for("(f => f && !f.hidden && f.textContent)(document.getElementById('failure'))",
                                f"the failure line without {file}")
            if "フォルダ" not in line or file not in line:
                raise cdp.Failure(f"without {file} the page says: {line}")
            tab.close()


class Builds:
    """Whole builds of the site into `folder`/site, each from the site's sources with page.js
    marked by the build's number (window.lessonBuild) and the fonts cut once, as a new build of
    the lessons makes them."""

    def __init__(self, ctx, folder):
        self.ctx = ctx
        self.sources, self.site, self.fonts = (os.path.join(folder, n) for n in ("site-sources", "site", "fonts"))
        shutil.copytree(build_site.SITE, self.sources)
        os.mkdir(self.fonts)
        for name in build_site.font_files(ctx.facts):
            stem, _, ext = name.partition(".")
            found = glob.glob(os.path.join(ctx.site, "fonts", f"{stem}.{ext}")) or \
                glob.glob(os.path.join(ctx.site, "fonts", f"{stem}.{'[0-9a-f]' * build_site.HASH_DIGITS}.{ext}"))
            shutil.copyfile(found[0], os.path.join(self.fonts, name))

    def build(self, mark):
        """The site built anew as build `mark`: the files its worker keeps."""
        with open(os.path.join(self.sources, "page.js"), "a", encoding="utf-8") as f:
            f.write(f"\nwindow.lessonBuild = {mark};\n")
        shutil.rmtree(self.site, ignore_errors=True)
        build_site.SITE = build_site.Path(self.sources)
        try:
            kept = build_site.build(self.ctx.facts, self.ctx.programs_dir, self.ctx.icons_dir,
                                    build_site.Path(self.site), build_site.Path(self.fonts))
        finally:
            build_site.SITE = build_site.Path(build_site.__file__).resolve().parent / "site"
        return set(kept)


def case_updates_whole(ctx):
    """A page, and the program, fonts and scripts it loads, all come from one build: a site
    built again with one of its scripts changed, then reloaded, shows the new build whole, at
    once, though the old build's worker still holds the old one."""
    with tempfile.TemporaryDirectory(prefix="lessons-update-") as folder:
        builds = Builds(ctx, folder)
        first = builds.build(1)
        server = cdp.Server(builds.site)
        browser = cdp.Browser()
        try:
            tab = browser.open_tab()  # at_scale_one below sizes it
            tab.open_program(server.url + "pelimar.html")
            tab.wait_for("navigator.serviceWorker.controller !== null", "the first build's worker")
            for mark in (2, 3):
                kept = builds.build(mark)
                tab.reload()
                tab.wait_for(f"document.readyState === 'complete' && window.lessonBuild === {mark}",
                             f"build {mark} after a reload")
                tab.wait_idle(0, f"build {mark}'s menu")
                loaded = {f["file"] for f in loaded_files(tab)} | set(tab.evaluate(
                    "[...document.scripts].filter((s) => s.src).map((s) => new URL(s.src).pathname.slice(1))"))
                own = [f for f in loaded if f in kept]
                others = [f for f in loaded if f not in kept and not f.startswith("icons/") and f != "sw.js"]
                if others or not any(f.endswith(".wasm") for f in own):
                    raise cdp.Failure(f"build {mark} reloaded loaded files of no build or another: {sorted(others)}"
                                      f" (its own: {sorted(own)})")
                if first & {f for f in loaded if f.endswith((".js", ".wasm"))} - kept:
                    raise cdp.Failure(f"build {mark} reloaded loaded the first build's files")
            at_scale_one(tab)
            check_close("the menu after two new builds", page_shot(tab), ctx.replays.png("pelimar", ""))
        finally:
            browser.close()
            server.stop()


# Settles once the page's registration has a worker installed and waiting (a new build's, which
# waits while a page of the old one is open): its script's address.
NEW_WORKER_WAITING = """navigator.serviceWorker.getRegistration().then((r) => new Promise((resolve) => {
  const check = () => r.waiting && resolve(r.waiting.scriptURL);
  const follow = (w) => w && w.addEventListener('statechange', check);
  follow(r.installing);
  r.addEventListener('updatefound', () => follow(r.installing));
  check();
}))"""


def case_offline_after_update(ctx):
    """A page opened offline is the newest build the device has seen online: a tab of the first
    build stays open (so the first build's worker still answers), the page is visited online
    after a second build, and then, the network gone, the page opened in another tab is the
    second build, its menu painted from that build's files."""
    with tempfile.TemporaryDirectory(prefix="lessons-update-offline-") as folder:
        builds = Builds(ctx, folder)
        builds.build(1)
        server = cdp.Server(builds.site)
        browser = cdp.Browser()
        try:
            tab = browser.open_tab()
            tab.open_program(server.url + "pelimar.html")
            tab.wait_for("navigator.serviceWorker.controller !== null", "the first build's worker")
            builds.build(2)
            tab.reload()
            tab.wait_for("document.readyState === 'complete' && window.lessonBuild === 2", "build 2 online")
            tab.wait_idle(0, "build 2's menu online")
            tab.evaluate(NEW_WORKER_WAITING)
            server.stop()
            offline = browser.open_tab()
            offline.viewport(PAGE_W, PAGE_H + 40)
            offline.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                              "downloadThroughput": -1, "uploadThroughput": -1})
            offline.go(server.url + "pelimar.html")
            mark = offline.wait_for("document.readyState === 'complete' && window.lessonBuild",
                                    "the page opened offline")
            if mark != 2:
                raise cdp.Failure(f"offline, the page opened is build {mark}, not build 2, the newest seen online")
            offline.wait_idle(0, "build 2's menu offline")
            at_scale_one(offline)
            check_close("build 2's menu offline", page_shot(offline), ctx.replays.png("pelimar", ""))
        finally:
            browser.close()
            server.stop()


REFUSE_GROWTH = """WebAssembly.Memory.prototype.grow = function () {
  throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
};"""
# Takes the heap in ever smaller blocks until an allocation fails, which ends the program (its
# ExitStatus thrown here); what was taken.
TAKE_THE_HEAP = """(() => {
  let taken = 0;
  try {
    for (const size of [1 << 20, 1 << 14, 1 << 8, 1]) {
      while (Module._malloc(size)) taken += size;
    }
  } catch (ended) {
    return taken;
  }
  return -taken;  // an allocation gave null: the program goes on without it
})()"""
SAID = "メモリが足りなくなったため、教材のプログラムが止まりました。ほかのタブやアプリを閉じてから、ページを再読み込みしてください。"


def case_out_of_memory(ctx):
    """Memory running out in a browser: the browser refuses the program's memory any more room
    (WebAssembly.Memory's grow fails, as when it has none to give), and the heap is taken from
    the page's side, through the program's allocator as the runtime takes the stack a key wait
    puts aside, until an allocation fails. The page must then show the out-of-memory line in its
    own words."""
    tab = ctx.tab()
    try:
        tab.before_load(REFUSE_GROWTH)
        tab.open_program(ctx.url + "pelimar.html")
        taken = tab.evaluate(TAKE_THE_HEAP)
        if taken < 0:
            raise cdp.Failure(f"an allocation gave null after {-taken} bytes, and the program went on")
        line = tab.wait_for("document.getElementById('failure').hidden ? '' : "
                            "document.getElementById('failure').textContent", "the page's failure line")
        if line != SAID:
            raise cdp.Failure(f"the page says {line!r}, not {SAID!r}")
    finally:
        tab.close()


CASES = [case_fetched_side_by_side, case_from_folder, case_from_folder_missing_file, case_updates_whole,
         case_offline_after_update, case_out_of_memory]

#!/usr/bin/python3
"""A real screen reader reads the lessons: Debian's Orca (screen_reader.py), on a desktop of its
own (a11y_desktop.py), with Chromium and with Firefox ESR in a window:

    /usr/bin/python3 web/tests/screen_reader_test.py BUILD_DIR NATIVE_BUILD_DIR [-v] [ENGINE...]

BUILD_DIR and NATIVE_BUILD_DIR as for browser_test.py; ENGINE chromium or firefox (without one,
both, side by side). The site is served, a lesson opened, and a unit's keys typed as a student
types them, real X key events (xdotool) once Orca is in focus mode (which the page is to put
it in, unasked), each once the page has taken the one before. After each key Orca must say
the step's new words as lesson-replay's reading of the same keys has them (its `said:` lines,
formulas in Japanese words as the page's live region says them, reading_text.spoken): their
runs of Japanese and of digits, in order, which is what Orca's English voice leaves of them in
its log. Every wait is on the thing itself: Orca's words as it says them, the page's state
for each key, each within a bound that only turns a hang into a failure. Prints a line for
each failure and last "N passed, N failed" with the time taken; exit 1 on any failure. -v
prints what Orca said at each key.
"""
import os
import re
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidi  # noqa: E402
import cases  # noqa: E402
import cdp  # noqa: E402
import reading_cases  # noqa: E402
from a11y_desktop import Desktop, close_all_on_term  # noqa: E402
from page_driving import Failure, Server  # noqa: E402
from pictures import Replays  # noqa: E402
from screen_reader import Orca  # noqa: E402
import reading_text  # noqa: E402

# A unit's steps: program, keys (lesson-replay's script), the seed of a run that draws numbers
# (the page's clock frozen at it, as lesson-replay's --seed), what they reach.
RUNS = [
    ("pelimar", "5\n6\nk", None, "unit 5's worked answers: fractions and square roots"),
    ("pelimar", "5\n3\nkkk2\n", 7, "a drill, its answer typed and judged"),
]
# The X key of each character of a script.
KEYSYMS = {"\n": "Return", " ": "space", "-": "minus", ".": "period", "/": "slash", "\b": "BackSpace"}
# Runs of Japanese (kana, kanji, the long vowel and iteration marks) and of digits: what Orca
# says of a step's words whatever it makes of their formulas.
WORDS = re.compile(r"[\u3041-\u30ff\u3400-\u9fff\uf900-\ufaff\u3005\u30fc]+|[0-9]+")


def opened_on(desktop, url, engine):
    """The browser opened on the page, as one opens it from the address bar or a link, so that
    the page has the keyboard's focus; the page's tab once its program waits for a key."""
    if engine == "chromium":
        browser = cdp.Browser(desktop=desktop, start_url=url)
    else:
        browser = bidi.Browser(desktop=desktop, start_url=url)
    try:
        tab = browser.first_tab()
        tab.wait_for("document.readyState !== 'loading' && location.href !== 'about:blank'", "the page to load")
        tab.wait_idle(0, "the program's first screen")
        return browser, tab
    except Exception:
        browser.close()
        raise


ENGINES = ("chromium", "firefox")


def reading_steps(reading):
    """Of lesson-replay's reading of a run: each step's line (`start`, or the key's `key k=...`)
    and its words as the page is handed them, a paragraph a run (as reading_cases.last_step)."""
    steps = []
    for line in reading.split("\n"):
        if line == "start" or line.startswith("key k="):
            steps.append([line, ""])
        elif line.startswith("said: ") and steps:
            steps[-1][1] += f"<p>{line[len('said: '):]}</p>\n"
    return [(line, f'<div lang="ja">\n{said}</div>\n' if said else "") for line, said in steps]


def words_of(said_html):
    """The runs of Japanese and of digits that a screen reader is to say of a step's words: the
    live region's words (reading_text.spoken, formulas in Japanese words), in order."""
    return WORDS.findall(reading_text.spoken(said_html))


def activate_window(desktop, title):
    """Gives the browser's window (its title holds `title`) the X focus, as a click on it would."""
    found = desktop.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", re.escape(title)], 60,
                        f"a window named {title}").split()
    desktop.run(["xdotool", "windowactivate", "--sync", found[-1]], 60, "the window's activation")


def read_run(engine, replays, url, program, keys, seed, log):
    """Orca reads the run's steps in `engine`: raises Failure at the first step not said."""
    desktop = Desktop()
    orca = browser = None
    try:
        steps = reading_steps(replays.reading(program, keys, seed or 0))
        if len(steps) != len(keys) + 1:
            raise Failure(f"the reading has {len(steps)} steps for {len(keys)} keys")
        orca = Orca(desktop)
        start = orca.mark()
        browser, tab = opened_on(desktop, url + f"{program}.html", engine)
        title = tab.evaluate("document.title").split(" ")[0]
        activate_window(desktop, title)
        # The page is the reader's once Orca has said that it has loaded it.
        orca.wait_said(start, ["Finished loading", title], f"{engine}: the page's load")
        # No Orca+A: the page's place for the keys is to put Orca in focus mode itself.
        orca.wait_focus_mode(start, f"{engine}: Orca in focus mode where the page takes the keys")
        if seed is not None:  # the page again, with the clock the run's numbers come from
            tab.before_load(reading_cases.FROZEN_CLOCK.format(seconds=seed))
            again = orca.mark()
            tab.evaluate("window.beforeReload = true")
            tab.reload()
            tab.wait_for("document.readyState === 'complete' && window.beforeReload === undefined", "the reload")
            tab.wait_idle(0, "the program's first screen")
            # Orca has the new page once it says its first words (the live region's); and it is
            # still in focus mode.
            orca.wait_said(again, words_of(steps[0][1]), f"{engine}: the reloaded page's first words")
            orca.wait_focus_mode(start, f"{engine}: Orca in focus mode after the reload")
        state = tab.wait_idle()
        for ch, (line, said) in zip(keys, steps[1:]):
            start = orca.mark()
            desktop.run(["xdotool", "key", "--clearmodifiers", KEYSYMS.get(ch, ch)], 30, "xdotool")
            try:
                state = tab.wait_idle(state["keysTaken"] + 1, f"{engine}: the page to take {line} from the keyboard")
            except Failure as e:
                raise Failure(f"{e}; Orca said {orca.since(start)}") from None
            want = words_of(said)
            if not want:
                continue
            spoken = orca.wait_said(start, want, f"{engine}: {program} {line}'s words")
            log.append(f"{engine} {line}: Orca said {spoken}")
    except Failure as e:
        if orca:  # Orca's whole debug output, for what it did with each key and event
            kept = os.path.join(tempfile.gettempdir(), f"lessons-orca-{engine}.log")
            with open(kept, "w", encoding="utf-8") as f, orca.lock:
                f.write("\n".join(orca.log) + "\n")
            raise Failure(f"{e} (Orca's debug output: {kept})") from None
        raise
    finally:
        if browser:
            browser.close()
        if orca:
            orca.close()
        desktop.close()


def main():
    run = cases.Run(__doc__, "screen_reader_test")
    engines = [e for e in ENGINES if e in run.chosen] or list(ENGINES)
    replays = Replays(run.native)
    for program, keys, seed, _ in RUNS:
        replays.reading(program, keys, seed or 0)  # made here, not by two threads at once
    server = Server(run.site)
    close_all_on_term(server.stop)
    logs = {e: [] for e in engines}

    def engine_runs(engine):
        for program, keys, seed, what in RUNS:
            run.case(f"{engine} {program} {what}", read_run, engine, replays, server.url, program, keys, seed,
                     logs[engine])
    try:
        # Two sessions at most, side by side: one an engine.
        threads = [threading.Thread(target=engine_runs, args=(e,)) for e in engines]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
    finally:
        server.stop()
    if run.verbose:
        for e in engines:
            print("\n".join(logs[e]))
    return run.end()


if __name__ == "__main__":
    sys.exit(main())

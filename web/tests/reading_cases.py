"""The browser tests' cases of the page's words (web/site/reading.js), run by browser_test.py in
its Chromium: the accessibility tree held against lesson-replay's reading, the live region's
words, the keys with the page area focused, the text view at a phone's width and at 200 % zoom,
and axe-core's WCAG check (axe_check.py)."""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import axe_check  # noqa: E402
import cdp  # noqa: E402
import reading_text  # noqa: E402
from scale_one import toggle_keypad  # noqa: E402

REGION = "画面の文字"
KEYS_NAME = "答えやキーの入力"

# Runs whose page's accessibility tree is held against their reading: program, keys, seed, what.
READING_RUNS = [
    ("pelimar", "", None, "the main menu"),
    ("pelimar", "5\n", None, "unit 5's sub-menu"),
    ("pelimar", "5\n6\nk", None, "unit 5's worked answers: fractions and square roots"),
    ("pelimar", "5\n3\nkkk2\n", 7, "a drill after 2 typed and judged"),
    ("dunsetra", "3\n1\n" + "k" * 24, None, "a figure page"),
    ("dunsetra", "4\n1\nkkkkk", None, "the moving points stepped five times"),
]

FROZEN_CLOCK = "Date.now = () => Date.UTC(2026, 0, 1, 0, 0, {seconds});"


def last_step(reading):
    """Of lesson-replay's reading of a run (a `key k=...` line a key read, a `said: HTML` line a
    run of words the step drew, `page:` and the page's reading after it where it changed): the
    last step's words as the page is handed them, and the page's reading at the end."""
    lines = reading.split("\n")
    keys = [i for i, line in enumerate(lines) if line.startswith("key k=")]
    said = [line[len("said: "):] for line in lines[keys[-1] + 1 if keys else 0:] if line.startswith("said: ")]
    pages = [i for i, line in enumerate(lines) if line == "page:"]
    if not pages:
        raise cdp.Failure("the reading has no page")
    page = []
    for line in lines[pages[-1] + 1:]:
        if line.startswith("key k="):
            break
        page.append(line)
    # As the page is handed them (platform/web/web_page.cpp): a paragraph a run.
    said_html = "".join(f"<p>{s}</p>\n" for s in said)
    return f'<div lang="ja">\n{said_html}</div>\n' if said else "", "\n".join(page)


class text_view_forgotten:
    """Around a case that turns the text view on: the browser's profile, which the other cases
    share, forgets it at the end, whatever the case's end."""

    def __init__(self, tab):
        self.tab = tab

    def __enter__(self):
        return self.tab

    def __exit__(self, *failure):
        try:
            self.tab.evaluate("localStorage.removeItem('lessons.textView')")
        finally:
            self.tab.close()


def open_program(ctx, program, seed=None, width=1366, height=768, ratio=1, phone=False):
    tab = ctx.tab()
    if seed is not None:
        tab.send("Emulation.setTimezoneOverride", {"timezoneId": "UTC"})
        tab.before_load(FROZEN_CLOCK.format(seconds=seed))
    tab.viewport(width, height, ratio, mobile=phone, touch=phone)
    tab.open_program(ctx.url + f"{program}.html")
    return tab


def ax_nodes(tab):
    tab.send("Accessibility.enable")
    nodes = tab.send("Accessibility.getFullAXTree")["nodes"]
    return nodes, {n["nodeId"]: n for n in nodes}


def value(node, key):
    return (node.get(key) or {}).get("value")


def ax_region(nodes, by_id, name=REGION):
    """The reading region's node, and the roles of its ancestors."""
    region = [n for n in nodes if value(n, "role") == "region" and value(n, "name") == name]
    if len(region) != 1:
        raise cdp.Failure(f"{len(region)} regions named {name} in the accessibility tree")
    above, at = [], region[0]
    while at.get("parentId") in by_id:
        at = by_id[at["parentId"]]
        above.append(value(at, "role"))
    return region[0], above


def ax_reading(nodes, by_id, name=REGION):
    """The region's words (its text nodes in order, as reading_text.text joins them) and its
    headings, list items and figures (as reading_text.landmarks gives them)."""
    region, _ = ax_region(nodes, by_id, name)
    runs, marks = [], []

    def words(node):
        found = []
        if value(node, "role") == "ListMarker":
            return found
        if value(node, "role") == "StaticText":
            text = reading_text.fold(plain_letters(value(node, "name") or ""))
            return [text] if text else []
        for child in node.get("childIds", []):
            if child in by_id:
                found += words(by_id[child])
        return found

    def walk(node):
        role = value(node, "role")
        if role == "heading":
            level = next((p["value"]["value"] for p in node.get("properties", []) if p["name"] == "level"), None)
            marks.append(("heading", level, " ".join(words(node))))
        elif role == "listitem":
            marks.append(("listitem", " ".join(words(node))))
        elif role == "figure":
            marks.append(("figure", value(node, "name") or ""))
        if role == "StaticText":
            runs.extend(words(node))
            return
        if role == "ListMarker":
            return
        for child in node.get("childIds", []):
            if child in by_id:
                walk(by_id[child])
    walk(region)
    return " ".join(runs), marks


def plain_letters(words):
    """The words with the mathematical letters that a browser gives for a formula's italic
    identifier (𝑥 for <mi>x</mi>) as the letters the reading has."""
    return "".join(unicodedata.normalize("NFKC", c) if 0x1D400 <= ord(c) <= 0x1D7FF else c for c in words)


def said_text(tab):
    return tab.evaluate("document.getElementById('said').textContent")


def case_reading_in_accessibility_tree(ctx):
    """After each run's keys, the reading region in Chromium's accessibility tree holds the words
    of the reading's last page, in its order, with its headings, menu items and figures, and
    the live region says the last step's new words (a new page's beginning with its title)."""
    failures = []
    for program, keys, seed, what in READING_RUNS:
        said, page = last_step(ctx.replays.reading(program, keys, seed or 0))
        tab = open_program(ctx, program, seed)
        tab.type_keys(keys)
        nodes, by_id = ax_nodes(tab)
        got_text, got_marks = ax_reading(nodes, by_id)
        want_text = reading_text.text(page)
        if not want_text or not said:
            failures.append(f"{what}: the reading's page or its last step has no words: choose another run")
        if got_text != want_text:
            failures.append(f"{what}: the tree reads\n  {got_text!r}\nnot the reading's\n  {want_text!r}")
        if got_marks != reading_text.landmarks(page):
            failures.append(f"{what}: headings, items and figures {got_marks}, not {reading_text.landmarks(page)}")
        got_said, want_said = said_text(tab), reading_text.spoken(said)
        if got_said != want_said:
            failures.append(f"{what}: the live region says {got_said!r}, not {want_said!r}")
        # A step that drew the page's title is a new page's: its words begin with the title.
        title = [m[2] for m in reading_text.landmarks(page) if m[0] == "heading"][:1]
        if title and title[0] in reading_text.text(said) and not got_said.startswith(
                reading_text.fold_spoken(title[0])):
            failures.append(f"{what}: a new page's words {got_said!r} do not begin with its title {title[0][2]!r}")
        tab.close()
    if failures:
        raise cdp.Failure("; ".join(failures))


def case_keys_with_screen_reader(ctx):
    """The page area holds the focus as an application (a screen reader's focus mode) named for
    the keys, at the start and after the toolbar's controls are used; the reading region lies
    outside it, where browse mode reads it; the canvas adds no image; the keys typed there go
    to the lesson once each."""
    tab = open_program(ctx, "pelimar")
    nodes, by_id = ax_nodes(tab)
    focused = [n for n in nodes if value(n, "role") != "RootWebArea" and any(
        p["name"] == "focused" and p["value"]["value"] for p in n.get("properties", []))]
    if [(value(n, "role"), value(n, "name")) for n in focused] != [("application", KEYS_NAME)]:
        raise cdp.Failure(f"focused at the start: {[(value(n, 'role'), value(n, 'name')) for n in focused]}")
    _, above = ax_region(nodes, by_id)
    if "application" in above:
        raise cdp.Failure(f"the reading region lies inside the application: {above}")
    images = [value(n, "name") for n in nodes if value(n, "role") == "image" and not n.get("ignored")]
    if images:
        raise cdp.Failure(f"images in the tree beside the words: {images}")
    # Each control reached with the keyboard and worked with Enter, as a screen reader's user does.
    for control in ("keypad-toggle", "text-view", "text-view", "keypad-toggle"):
        pressed = tab.evaluate(f"document.getElementById('{control}').getAttribute('aria-pressed')")
        tab.evaluate(f"document.getElementById('{control}').focus()")
        tab.key("\r")
        tab.wait_for(f"document.getElementById('{control}').getAttribute('aria-pressed') !== '{pressed}' && "
                     "document.activeElement === document.getElementById('stage')",
                     f"{control} worked and the focus back on the page area")
    if tab.evaluate("lessonPage.state.keysTaken") != 0:
        raise cdp.Failure("the Enter that worked a toolbar control went to the lesson too")
    before = tab.evaluate("lessonPage.state.reads")
    state = tab.type_keys("1\n")
    if state["keysTaken"] != 2:
        raise cdp.Failure(f"two keys typed, {state['keysTaken']} taken")
    _, page = last_step(ctx.replays.reading("pelimar", "1\n"))
    got, _ = ax_reading(*ax_nodes(tab))
    if tab.evaluate("lessonPage.state.reads") <= before or got != reading_text.text(page):
        raise cdp.Failure(f"unit 1 chosen with the page area focused reads {got!r}")
    tab.close()


def scroll_widths(tab):
    return tab.evaluate("""(() => {
        const d = document.documentElement, r = document.getElementById('reading');
        return {page: [d.scrollWidth, d.clientWidth], reading: [r.scrollWidth, r.clientWidth],
                shown: getComputedStyle(r).clip === 'auto' && r.clientWidth > 100,
                canvas: getComputedStyle(document.getElementById('page')).display,
                text: (e => e ? parseFloat(getComputedStyle(e).fontSize) * devicePixelRatio : 0)(
                    r.querySelector('h1, h2, p, li'))};
    })()""")


def after_layout(tab):
    """Waits until the page has been laid out and its resize observers told (they run in a
    rendering step after its animation frame callbacks)."""
    tab.evaluate("new Promise((done) => requestAnimationFrame(() => setTimeout(() => done(true))))")


def click(tab, selector):
    r = tab.rect(selector)
    if r is None:
        raise cdp.Failure(f"{selector} is not shown")
    tab.click(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)


# Viewports of the text view: CSS width, height, device pixel ratio, a phone's, what. 683x384 at
# 2 is a 1366x768 screen at the browser's 200 % zoom.
TEXT_VIEWPORTS = [(1366, 768, 1, False, "a desktop"), (320, 568, 2, True, "a phone 320 px wide, upright"),
                  (683, 384, 2, False, "a desktop at 200 % zoom")]


def case_text_view(ctx):
    """文字で表示 shows the page's words as text in the canvas's place, pressed, and so after a
    reload; at 320 CSS px and at 200 % zoom nothing scrolls sideways and the text is larger on
    the screen when zoomed; keys, the keypad and a tap on the text drive the lesson."""
    keys = "5\n6\nk"
    with text_view_forgotten(open_program(ctx, "pelimar")) as tab:
        text_view_case(ctx, tab, keys)


def text_view_case(ctx, tab, keys):
    click(tab, "#text-view")
    tab.wait_for("document.getElementById('text-view').getAttribute('aria-pressed') === 'true'", "the text view")
    tab.evaluate("window.beforeReload = true")
    tab.reload()
    tab.wait_for("document.readyState === 'complete' && window.beforeReload === undefined", "the reload")
    tab.wait_idle(0, "the menu after the reload")
    pressed = tab.evaluate("[document.getElementById('text-view').getAttribute('aria-pressed'), "
                           "document.body.classList.contains('text-view')]")
    if pressed != ["true", True]:
        raise cdp.Failure(f"the text view after a reload: aria-pressed, shown: {pressed}")
    tab.type_keys(keys)
    sizes = {}  # the first words' font size in device pixels
    for width, height, ratio, phone, what in TEXT_VIEWPORTS:
        tab.viewport(width, height, ratio, mobile=phone, touch=phone)
        tab.wait_for(f"innerWidth === {width} && document.getElementById('reading').clientWidth > 0", what)
        after_layout(tab)
        got = scroll_widths(tab)
        if not got["shown"] or got["canvas"] != "none":
            raise cdp.Failure(f"{what}: the text is not shown in the canvas's place: {got}")
        for part in ("page", "reading"):
            if got[part][0] > got[part][1]:
                raise cdp.Failure(f"{what}: the {part} scrolls sideways: {got[part][0]} px in {got[part][1]}")
        sizes[what] = got["text"]
    if not sizes["a desktop"] or sizes["a desktop at 200 % zoom"] < 1.9 * sizes["a desktop"]:
        raise cdp.Failure(f"the text is {sizes['a desktop at 200 % zoom']:.0f} device px at 200 % zoom, "
                          f"{sizes['a desktop']:.0f} at 100 %")
    # On the phone, upright: the keypad's 5, Enter, and a tap on the text.
    tab.viewport(320, 568, 2, mobile=True, touch=True)
    toggle_keypad(tab, True)
    state = tab.evaluate("lessonPage.state")
    for label in ("Enter",):  # unit 5's worked page goes on to the sub-menu's prompt
        click(tab, f'#keypad button[data-key="{label}"]')
        state = tab.wait_idle(state["keysTaken"] + 1, f"the keypad's {label} to be taken")
    r = tab.rect("#reading")
    tab.tap(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
    state = tab.wait_idle(state["keysTaken"] + 1, "the tap on the text to be taken")
    _, page = last_step(ctx.replays.reading("pelimar", keys + "\n "))
    got, _ = ax_reading(*ax_nodes(tab))
    if got != reading_text.text(page):
        raise cdp.Failure(f"after the keypad's Enter and a tap the text reads {got!r}")
    click(tab, "#text-view")
    tab.wait_for("document.getElementById('page').getBoundingClientRect().width > 0", "the canvas again")


def case_pinch_zoom_allowed(ctx):
    """Pinch zoom is never refused: the viewport allows scaling, and no element's touch-action
    leaves it out, in either view."""
    with text_view_forgotten(open_program(ctx, "pelimar", width=390, height=844, ratio=3, phone=True)) as tab:
        pinch_case(tab)


def pinch_case(tab):
    for view in ("the canvas", "the text view"):
        blocked = tab.evaluate("""(() => {
            const meta = document.querySelector('meta[name=viewport]').content;
            const found = /user-scalable\\s*=\\s*(no|0)|maximum-scale/.test(meta) ? ['viewport: ' + meta] : [];
            for (const e of document.querySelectorAll('*')) {
              const t = getComputedStyle(e).touchAction;
              if (!/^(auto|manipulation)$|pinch-zoom/.test(t)) found.push(`${e.localName}#${e.id}: ${t}`);
            }
            return found;
        })()""")
        if blocked:
            raise cdp.Failure(f"{view}: pinch zoom refused by {blocked}")
        click(tab, "#text-view")


def case_axe_wcag(ctx):
    """axe-core finds no violation of the WCAG 2.0-2.2 A and AA rules on the index, each
    program's page, and the text view."""
    with text_view_forgotten(ctx.tab()) as tab:
        failures = axe_case(ctx, tab)
    if failures:
        raise cdp.Failure("; ".join(failures))


def axe_case(ctx, tab):
    failures = []
    tab.viewport(1366, 768)
    tab.go(ctx.url + "index.html")
    tab.wait_for("document.readyState === 'complete'", "the index")
    failures += [f"index: {v}" for v in axe_check.violations(tab.evaluate)]
    for program in ctx.programs:
        tab.open_program(ctx.url + f"{program}.html")
        tab.type_keys("1\n")
        failures += [f"{program}: {v}" for v in axe_check.violations(tab.evaluate)]
    # The text view of worked answers, whose formulas are wider than a phone.
    tab.open_program(ctx.url + "pelimar.html")
    tab.type_keys("5\n6\nk")
    click(tab, "#text-view")
    tab.wait_for("document.body.classList.contains('text-view')", "the text view")
    failures += [f"the text view: {v}" for v in axe_check.violations(tab.evaluate)]
    tab.viewport(320, 568, 2, mobile=True, touch=True)
    tab.wait_for("innerWidth === 320", "a phone's width")
    after_layout(tab)
    failures += [f"the text view 320 px wide: {v}" for v in axe_check.violations(tab.evaluate)]
    return failures


CASES = [case_reading_in_accessibility_tree, case_keys_with_screen_reader, case_text_view, case_pinch_zoom_allowed,
         case_axe_wcag]

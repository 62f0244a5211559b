"""What the page keeps over many key steps, shared by browser_test.py (case_memory_flat) and
web/bench.py: the moving points (dunsetra unit 4, page 1) stepped as fast as the page takes its
keys, and the page's memory after a collection: its JavaScript heap and its DOM nodes.

The measure is taken in a Chromium whose script compilers are off (COMPILERS_OFF). With them on,
the heap also holds the code compiled as the steps warm the page's functions up, which grows
for thousands of steps (0.90 MB after one step, 1.27 MB after 20,000, where the heap without
it stays at 0.85 MB from the first steps on): that is no object the page keeps, and it would
hide one that is."""
import cdp

COMPILERS_OFF = "--js-flags=--no-opt --no-maglev --no-sparkplug"
# Resolves `__idle(n)` once the program has read n keys and sleeps in a wait with no key queued:
# the page's own waitForKey wrapped, so that no one polls while a step is timed.
IDLE_HOOK = """(() => {
  let wake = [];
  const wait = lessonPage.waitForKey.bind(lessonPage);
  lessonPage.waitForKey = () => {
    const sleeping = wait();
    const woken = wake;
    wake = [];
    for (const f of woken) f();
    return sleeping;
  };
  window.__idle = async (n) => {
    while (!(lessonPage.state.waiting && lessonPage.state.keysTaken >= n)) await new Promise((r) => wake.push(r));
    return lessonPage.state;
  };
})()"""


class MovingPoints:
    """The moving points' page in `tab`, stepped by the page's own key events."""

    def __init__(self, tab, url):
        self.tab = tab
        tab.open_program(url + "dunsetra.html")
        tab.type_keys("4\n1\nk")
        tab.evaluate(IDLE_HOOK)
        self.first = tab.evaluate("lessonPage.state.keysTaken")
        self.steps = 0

    def step_to(self, steps):
        """Steps on until `steps` keys have been taken since the page's first step."""
        self.tab.evaluate(f"""(async () => {{
          for (let i = {self.steps + 1}; i <= {steps}; i++) {{
            window.dispatchEvent(new KeyboardEvent('keydown', {{ key: 'k' }}));
            await __idle({self.first} + i);
          }}
        }})()""", seconds=1800)
        self.steps = steps

    def memory(self):
        """Bytes the page's scripts hold after a collection (the JavaScript heap and the array
        buffers' stores, the program's memory left out), the DOM nodes alive, and the bytes of
        the program's memory (which grows only); its last reading kept first."""
        tab = self.tab
        tab.wait_for("!lessonPage.state.reading", "the last reading kept")
        tab.send("HeapProfiler.enable")
        tab.send("HeapProfiler.collectGarbage")
        usage = tab.send("Runtime.getHeapUsage")
        nodes = tab.send("Memory.getDOMCounters")["nodes"]
        return usage["usedSize"] + usage.get("backingStorageSize", 0), nodes, tab.evaluate("HEAPU8.length")


# The steps the page is measured after: once warm, and ten times as many later.
WARM_STEPS = 500
LATER_STEPS = 5000
# What may differ between them: the page's words differ step to step (the figure's labels), and
# a collection leaves a little behind now and then. A leak of 4 bytes or of one node in 500 a
# step shows.
HEAP_MARGIN = 16 * 1024
NODES_MARGIN = 8


def case_memory_flat(ctx):
    """The page keeps nothing of the steps it has shown: over thousands of steps of the moving
    points its JavaScript heap and its DOM nodes stay as they were once warm."""
    browser = cdp.Browser(extra_args=[COMPILERS_OFF])
    try:
        tab = browser.open_tab()
        tab.viewport(1366, 768)
        points = MovingPoints(tab, ctx.url)
        points.step_to(WARM_STEPS)
        heap, nodes, _ = points.memory()
        points.step_to(LATER_STEPS)
        later_heap, later_nodes, _ = points.memory()
        if later_heap - heap > HEAP_MARGIN or later_nodes - nodes > NODES_MARGIN:
            raise cdp.Failure(f"the page's memory grew from {heap} bytes and {nodes} DOM nodes after {WARM_STEPS} "
                              f"steps to {later_heap} bytes and {later_nodes} nodes after {LATER_STEPS}")
    finally:
        browser.close()


CASES = [case_memory_flat]

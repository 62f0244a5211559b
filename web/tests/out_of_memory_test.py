#!/usr/bin/python3
"""Memory running out in a browser: the page says so in its own words, with what to do.

    /usr/bin/python3 web/tests/out_of_memory_test.py BUILD_DIR

BUILD_DIR is the web build, whose site/ is served. The browser refuses the program's memory any
more room (WebAssembly.Memory's grow fails, as when it has none to give), and the heap is taken
from the page's side, through the program's allocator as the runtime takes the stack a key wait
puts aside, until an allocation fails. The page must then show the out-of-memory line in its
own words. Prints "1 passed" or the failure; exit 1 on failure.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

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


def check(server, browser):
    tab = browser.open_tab()
    try:
        tab.before_load(REFUSE_GROWTH)
        tab.open_program(server.url + "pelimar.html")
        taken = tab.evaluate(TAKE_THE_HEAP)
        if taken < 0:
            raise cdp.Failure(f"an allocation gave null after {-taken} bytes, and the program went on")
        line = tab.wait_for("document.getElementById('failure').hidden ? '' : "
                            "document.getElementById('failure').textContent", "the page's failure line")
        if line != SAID:
            raise cdp.Failure(f"the page says {line!r}, not {SAID!r}")
    finally:
        tab.close()


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    site = cdp.site_of(sys.argv[1], "out_of_memory_test")
    if not site:
        return 2
    server = cdp.Server(site)
    browser = None
    try:
        browser = cdp.Browser()
        check(server, browser)
    except cdp.Failure as e:
        print(f"FAIL out of memory in a browser: {e}")
        return 1
    finally:
        if browser:
            browser.close()
        server.stop()
    print("1 passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

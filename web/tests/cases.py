"""The browser tests' command line and the run of each case, shared by browser_test.py and
engines_test.py: BUILD_DIR NATIVE_BUILD_DIR [-v] [NAME...]."""
import sys
import time
import traceback

import pictures
from page_driving import Failure, site_of


class Run:
    """The command line read (`build`, `native`, `site`, `chosen`: the names after the two
    folders, `verbose`: -v, which pictures.py's measures print too) and the cases' tally."""

    def __init__(self, doc, program):
        args = [a for a in sys.argv[1:] if a != "-v"]
        self.verbose = pictures.VERBOSE = len(args) != len(sys.argv) - 1
        if len(args) < 2:
            print(doc.strip(), file=sys.stderr)
            sys.exit(2)
        self.build, self.native, self.chosen = args[0], args[1], args[2:]
        self.site = site_of(self.build, program)
        if self.site is None:
            sys.exit(2)
        self.passed = self.failed = 0
        self.started = time.monotonic()

    def case(self, name, run, *args):
        """Runs `run(*args)` as the case `name`: a line when it fails (and with -v when it passes)."""
        t0 = time.monotonic()
        try:
            run(*args)
            self.passed += 1
            if self.verbose:
                print(f"ok {name} ({time.monotonic() - t0:.1f} s)")
        except Failure as e:
            self.fail(name, e)
        except Exception:
            self.fail(name, traceback.format_exc().strip().replace("\n", " | "))

    def in_engines(self, engines, chosen, start, skip=lambda case, ctx: False):
        """Runs the cases `chosen` in each engine in turn: `start(engine, closers)` starts what the
        engine's cases need and returns their context, appending to `closers` what ends each
        part, which runs in the reverse order whatever happens; `skip(case, ctx)` passes over a
        case the engine cannot run. A failure to start is the engine's."""
        for engine in engines:
            t0 = time.monotonic()
            closers = []
            try:
                ctx = start(engine, closers)
                for case in chosen:
                    if not skip(case, ctx):
                        self.case(f"{engine} {case.__name__[len('case_'):]}", case, ctx)
            except Failure as e:
                self.fail(engine, e)
            finally:
                for close in reversed(closers):
                    close()
            if self.verbose:
                print(f"{engine}: {time.monotonic() - t0:.1f} s")

    def fail(self, name, why):
        self.failed += 1
        print(f"FAIL {name}: {why}")

    def end(self):
        """Prints the tally; the exit status."""
        print(f"{self.passed} passed, {self.failed} failed ({time.monotonic() - self.started:.0f} s)")
        return 1 if self.failed else 0

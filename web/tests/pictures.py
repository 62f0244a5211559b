"""lesson-replay's pictures of the lesson programs' pages, and the measures that hold a page
painted by a browser against them: shared by the browser tests (browser_test.py, engines_test.py).
"""
import io
import os
import subprocess
import tempfile

import numpy as np
from PIL import Image

from page_driving import Failure

PAGE_W, PAGE_H = 1366, 720

# How far a page painted by the browser (Skia) may lie from lesson-replay's (Cairo), in three
# measures: the share of the page's pixels whose largest channel difference exceeds 64 of 255,
# the mean absolute difference over every channel of every pixel, and the worst 8x8 block
# (blocks on a grid of half their size): its share of pixels differing by more than 128. The
# first two see a page that is wrong as a whole; the block sees one wrong digit, which the
# others do not (a drill of another seed, the same layout with other numbers, differs in only
# 0.5 % of the pixels, as much as antialiasing does).
#
# At scale 1 (a CSS pixel a device pixel a logical pixel), measured with this build and
# Chromium 156 over every page browser_test.py holds at scale 1: 0.26 to 0.82 % / 0.42 to 1.21 / 0.13 to
# 0.25. All of it lies at glyph and line edges, where the two rasterisers shade partial pixels
# differently, by less than 128 in the main. Wrong pages measured: another screen 77 % / 145 /
# 1.0; another seed's drill 0.54 % / 0.74 / 0.91; the page a key before (one typed digit
# missing, a refused entry not yet wiped) 0.31 % / 0.45 / 0.92 at the closest; the painter's
# lines drawn half a pixel off, 1.08 % / 1.65 / 0.25 on the fractions. The bounds 1.5 % / 1.6 /
# 0.5: some room over the worst right page (the mean's least, as it is the one measure that
# sees the half-pixel fault), the block's far under every wrong page.
SCALE1 = (0.015, 1.6, 0.5)
# A page drawn at another scale and resampled to 1366x720 blurs every edge. Measured over the
# viewports of browser_test.py's case_viewports: 0.37 to 1.32 % / 0.90 to 2.05 / 0.31 to 0.48 (the 390 px phone,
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
    """lesson-replay's pictures and readings, made once each into a temporary folder."""

    def __init__(self, native):
        self.tool = os.path.join(native, "tools", "lesson-replay")
        if not os.access(self.tool, os.X_OK):
            raise SystemExit(f"browser_test: no {self.tool}; build the desktop build first")
        self.dir = tempfile.TemporaryDirectory(prefix="lessons-replay-")
        self.kept = {}

    def _replay(self, program, keys, seed, option, read):
        name = (program, keys, seed, option)
        if name not in self.kept:
            out = os.path.join(self.dir.name, f"{len(self.kept)}.{option.lstrip('-')}")
            script = keys.replace("\\", "\\\\").replace("\n", "\\n")
            run = subprocess.run([self.tool, program, "--keys", script, "--seed", str(seed), option, out],
                                 capture_output=True, text=True, timeout=120)
            if run.returncode != 0 or "state=waiting" not in run.stdout:
                raise Failure(f"lesson-replay {program} {script!r}: {run.stdout.strip()} {run.stderr.strip()}")
            self.kept[name] = read(out)
        return self.kept[name]

    def png(self, program, keys, seed=0):
        return self._replay(program, keys, seed, "--png", pixels)

    def reading(self, program, keys, seed=0):
        """What lesson-replay --reading writes of the run, as text."""
        def read(path):
            with open(path, encoding="utf-8") as f:
                return f.read()
        return self._replay(program, keys, seed, "--reading", read)


def describe(measures):
    share, mean, block = measures
    return f"{share * 100:.2f} % of the pixels differ, mean {mean:.2f}, worst block {block:.3f}"


def check_close(what, got, want, bounds=SCALE1):
    measures = difference(got, want)
    if VERBOSE:
        print(f"  {what}: {describe(measures)}")
    if any(m > b for m, b in zip(measures, bounds)):
        raise Failure(f"{what}: {describe(measures)}; at most {bounds[0] * 100:.1f} %, {bounds[1]}, {bounds[2]}")


def check_far(what, got, other, bounds=SCALE1):
    """That the measures tell `got` from another page: outside the bounds, with room."""
    measures = difference(got, other)
    if VERBOSE:
        print(f"  {what}: {describe(measures)}")
    if all(m <= 1.5 * b for m, b in zip(measures, bounds)):
        raise Failure(f"{what}: the measures do not tell them apart ({describe(measures)})")



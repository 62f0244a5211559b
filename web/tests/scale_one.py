"""The lesson page at scale 1 in any engine's tab (page_driving.PageTab): a CSS pixel a device
pixel a logical pixel, so that a screenshot holds against lesson-replay's picture as it is."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driving import Failure  # noqa: E402
from pictures import PAGE_H, PAGE_W, pixels  # noqa: E402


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
        raise Failure(f"the page is not at scale 1: {r}")


def page_shot(tab):
    r = tab.page_rect()
    return pixels(tab.screenshot(r["x"], r["y"], PAGE_W, PAGE_H))

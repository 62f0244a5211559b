"""Drives the site in WebKitGTK over W3C WebDriver (HTTP): Debian's webkit2gtk-driver
(WebKitWebDriver) starts WebKitGTK's MiniBrowser in its automation mode on an X display of its
own (Xvfb, started here), and one session drives its one window. The waits and the page's
geometry are page_driving.PageTab's: WebDriver's execute answers when the script's promise
settles.

WebDriver runs no script before a page's own, so page_hook.js comes with each wait instead
(it is idempotent); and a screenshot is the whole viewport's, cut here.
"""
import base64
import glob
import io
import json
import os
import subprocess
import time
import urllib.error
import urllib.request

from PIL import Image

from page_driving import (HANG_SECONDS, Failure, Navigated, PageTab, free_port, key_actions, press_actions,
                          stop_process)

MINIBROWSERS = "/usr/lib/*/webkit2gtk-4.*/MiniBrowser"

class Display:
    """Xvfb on the first free display, which it names itself once it takes clients."""

    def __init__(self, size="1600x1000"):
        said, told = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", f"{size}x24",
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(told,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(told)
        with os.fdopen(said, "rb") as f:
            number = f.readline().decode().strip()  # "" when Xvfb ended without a display
        if not number.isdigit():
            stop_process(self.proc)
            raise Failure("Xvfb did not start")
        self.name = f":{number}"

    def close(self):
        stop_process(self.proc)


class Browser:
    def __init__(self, desktop=None):
        """On an Xvfb of its own, or on `desktop` (a11y_desktop.Desktop: its display and buses,
        which the desktop closes)."""
        found = sorted(glob.glob(MINIBROWSERS))
        if not found:
            raise Failure(f"no WebKitGTK MiniBrowser ({MINIBROWSERS}); install webkit2gtk-driver")
        self.display = desktop.display if desktop else Display()
        self.own_display = desktop is None
        self.driver = None
        try:
            # WebKit's sandbox (bubblewrap) needs user namespaces, which a CI container may not
            # give; the tests load only the site, and Chromium's run without its sandbox too.
            env = dict(desktop.env if desktop else os.environ, DISPLAY=self.display.name,
                       WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS="1")
            env.pop("WAYLAND_DISPLAY", None)
            for _ in range(5):
                self.port = free_port()
                self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={self.port}"], env=env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                               start_new_session=True)
                if self._ready():
                    break
                stop_process(self.driver)  # the port was taken between the look and the bind
            else:
                raise Failure("WebKitWebDriver did not start")
            session = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": {"binary": found[-1], "args": ["--automation"]}}}})
            self.session = f"/session/{session['sessionId']}"
            self.call("POST", self.session + "/timeouts", {"script": HANG_SECONDS * 1000,
                                                           "pageLoad": HANG_SECONDS * 1000})
        except Exception:
            self.close()
            raise

    def _ready(self):
        """Whether the driver answers on its port; asked again as each refusal comes, until it
        answers or ends (a taken port), within the bound."""
        deadline = time.monotonic() + 60
        while self.driver.poll() is None and time.monotonic() < deadline:
            try:
                self.call("GET", "/status", seconds=10)
                return True
            except Failure:
                try:
                    self.driver.wait(timeout=0.1)  # ends at once if the driver ends
                except subprocess.TimeoutExpired:
                    pass
        return False

    def call(self, method, path, body=None, seconds=HANG_SECONDS):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            # The driver's own bound on a script (HANG_SECONDS) answers first; this one is for a
            # driver that says nothing.
            with urllib.request.urlopen(request, timeout=seconds + 30) as reply:
                return json.load(reply)["value"]
        except urllib.error.HTTPError as e:
            value = json.load(e).get("value", {})
            raise Failure(f"{method} {path}: {value.get('error')}: {value.get('message')}") from None
        except OSError as e:  # refused, or no answer within the bound
            raise Failure(f"{method} {path}: {e}") from None

    def open_tab(self):
        """The session's one window: WebKit's tests use it for all their cases."""
        return Tab(self)

    def close(self):
        if getattr(self, "session", None):
            try:
                self.call("DELETE", self.session, seconds=30)
            except (Failure, OSError):
                pass
        if self.driver:
            stop_process(self.driver)
        if self.own_display:
            self.display.close()


class Tab(PageTab):
    # WebKitGTK's driver takes pointer actions of type touch but gives the page a mouse's
    # pointer events for them (pointerType "mouse", no touch events): its taps are clicks.
    TAP_POINTER = "mouse"

    def __init__(self, browser):
        self.browser = browser

    def call(self, method, path, body=None, seconds=HANG_SECONDS):
        return self.browser.call(method, self.browser.session + path, body, seconds)

    # ---- the page's life ----
    def viewport(self, width, height, scale=1, mobile=False, touch=False):
        """The viewport's size in CSS pixels, by the window's size less MiniBrowser's own bars;
        WebDriver has no pixel ratio, phone or touch screen to emulate: `scale` must be 1, and
        `mobile` and `touch` change nothing."""
        if scale != 1:
            raise Failure("WebKit's driver has no device pixel ratio to set")
        window = self.call("GET", "/window/rect")
        inner = self.evaluate("[innerWidth, innerHeight]")
        self.call("POST", "/window/rect", {"width": window["width"] + width - inner[0],
                                           "height": window["height"] + height - inner[1]})
        inner = self.evaluate("[innerWidth, innerHeight]")
        if inner != [width, height]:
            raise Failure(f"the viewport is {inner[0]}x{inner[1]}, not {width}x{height}")

    def go(self, url):
        self.call("POST", "/url", {"url": url})  # answers once the page has loaded

    def reload(self):
        self.call("POST", "/refresh", {})

    def evaluate(self, expression, seconds=HANG_SECONDS):
        try:
            return self.call("POST", "/execute/sync", {"script": f"return ({expression});", "args": []}, seconds)
        except Failure as e:
            if "unload" in str(e) or "no such frame" in str(e) or "navigat" in str(e):
                raise Navigated(str(e)) from None
            raise

    # ---- keys, taps ----
    def key(self, ch):
        self.call("POST", "/actions", {"actions": key_actions(ch)})

    def _pointer(self, kind, x, y):
        self.call("POST", "/actions", {"actions": press_actions(kind, x, y)})
        self.call("DELETE", "/actions")

    def tap(self, x, y):
        self._pointer("touch", x, y)

    def click(self, x, y):
        self._pointer("mouse", x, y)

    # ---- pictures ----
    def screenshot(self, x, y, width, height, scale=1):
        """The PNG of the viewport's area (CSS pixels; the pixel ratio is 1), once the page's
        last painting has reached the screen: WebKit's snapshot may otherwise show the frame
        before (seen after a reload), so it waits for the page's next two animation frames,
        the first of which carries the canvas's new content to the screen."""
        self.evaluate("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(true))))")
        whole = Image.open(io.BytesIO(base64.b64decode(self.call("GET", "/screenshot"))))
        out = io.BytesIO()
        whole.crop((round(x), round(y), round(x + width), round(y + height))).save(out, "PNG")
        return out.getvalue()

    def close(self):
        pass  # the window is the session's, closed with it

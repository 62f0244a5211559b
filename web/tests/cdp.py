"""Drives the site in headless Chromium over the DevTools protocol, for the browser tests
(browser_test.py) and the benchmark (web/bench.py): the site's server and the browser as
child processes, a page to load, keys and taps to give it, its state to wait on (lessonPage.state
in page.js) and its canvas to capture.

Run with Debian's Python (/usr/bin/python3), which has python3-websocket.
"""
import base64
import os
import shutil
import subprocess
import tempfile

# Server, Failure and site_of are here for browser_test.py and bench.py too.
from page_driving import (HANG_SECONDS, Channel, ChannelBrowser, Failure, Navigated, PageTab, Server,  # noqa: F401
                          read_line_within, site_of)  # noqa: F401


class Browser(ChannelBrowser):
    """Headless Chromium with a profile of its own (so no service worker of an old build
    answers), and one page (a tab) attached over the browser's DevTools socket."""

    def __init__(self, extra_args=(), desktop=None, start_url="about:blank"):
        """Headless, or in a window on `desktop` (a11y_desktop.Desktop), where it exposes its
        accessibility tree over AT-SPI; its first tab opens `start_url` (first_tab())."""
        self.profile = tempfile.mkdtemp(prefix="lessons-chromium-")
        shown = ["--force-renderer-accessibility"] if desktop else ["--headless=new"]
        if desktop:  # no offer to translate a Japanese page, which a screen reader would read out
            os.makedirs(os.path.join(self.profile, "Default"))
            with open(os.path.join(self.profile, "Default", "Preferences"), "w") as f:
                f.write('{"translate": {"enabled": false}}')
        args = [shutil.which("chromium") or "chromium", *shown, "--no-sandbox",
                "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
                "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                "--disable-background-networking", "--disable-sync", "--disable-gpu",
                "--mute-audio", "--hide-scrollbars", "--window-size=1366,768", *extra_args,
                start_url]
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True,
                                     env=desktop.env if desktop else None)
        try:
            m = read_line_within(self.proc.stderr, r"DevTools listening on (ws://\S+)", 60, "Chromium")
            self.channel = Channel(m.group(1))
        except Exception:
            self.close()
            raise

    def send(self, method, params=None, session=None, seconds=HANG_SECONDS):
        message = {"method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        reply = self.channel.request(message, seconds)
        if "error" in reply:
            raise Failure(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def open_tab(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Tab(self, target, session)

    def first_tab(self):
        """The tab the browser opened with `start_url`, as one opens a page from the address bar:
        the page, not the address bar, then has the keyboard's focus (a tab made by
        open_tab() leaves it in the address bar)."""
        targets = self.send("Target.getTargets")["targetInfos"]
        target = next(t["targetId"] for t in targets if t["type"] == "page")
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Tab(self, target, session)


class Tab(PageTab):
    TAP_POINTER = "touch"  # what the page's pointer events say a tap() is
    # Key names and DOM codes for the keys the lessons read.
    KEYS = {"\r": ("Enter", "Enter", 13), "\n": ("Enter", "Enter", 13), "\b": ("Backspace", "Backspace", 8),
            "\f": ("Delete", "Delete", 46), " ": (" ", "Space", 32), "-": ("-", "Minus", 189),
            ".": (".", "Period", 190), "/": ("/", "Slash", 191)}

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.seen = 0  # events of this tab looked at by console_problems()
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(f"{domain}.enable")

    def send(self, method, params=None, seconds=HANG_SECONDS):
        return self.browser.send(method, params, self.session, seconds)

    # ---- the page's life ----
    def viewport(self, width, height, scale=1, mobile=False, touch=False):
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1})
        self.send("Emulation.setEmitTouchEventsForMouse", {"enabled": False})

    def before_load(self, script):
        """Runs `script` in every document this tab loads, before the page's own scripts."""
        self.send("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def go(self, url):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def evaluate(self, expression, seconds=HANG_SECONDS):
        start = self.browser.channel.mark()
        try:
            reply = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                    "awaitPromise": True}, seconds)
        except Failure as e:
            if not any(gone in str(e) for gone in ("context was destroyed", "Cannot find default execution context",
                                                   "Inspected target navigated")):
                raise
            # The document went away: Navigated once the next one's scripts can run.
            self.browser.channel.wait_event(
                lambda ev: ev.get("sessionId") == self.session and ev.get("method") == "Runtime.executionContextCreated"
                and ev["params"]["context"].get("auxData", {}).get("isDefault"), start, "the next document", seconds)
            raise Navigated(f"{e}") from None
        if "exceptionDetails" in reply:
            raise Failure(f"{expression}: {reply['exceptionDetails'].get('text')} "
                          f"{reply['exceptionDetails'].get('exception', {}).get('description', '')}")
        return reply["result"].get("value")

    # ---- keys, taps ----
    def key(self, ch):
        name, code, vk = self.KEYS.get(ch, (ch, f"Digit{ch}" if ch.isdigit() else f"Key{ch.upper()}",
                                              ord(ch.upper()) if ch.isalnum() else 0))
        text = "\r" if name == "Enter" else (ch if len(name) == 1 else "")
        down = {"type": "keyDown" if text else "rawKeyDown", "key": name, "code": code,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.send("Input.dispatchKeyEvent", down)
        self.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": name, "code": code,
                                             "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk})

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            params = {"type": kind, "x": x, "y": y}
            if kind != "mouseMoved":
                params.update(button="left", buttons=1 if kind == "mousePressed" else 0, clickCount=1)
            self.send("Input.dispatchMouseEvent", params)

    # ---- pictures ----
    def screenshot(self, x, y, width, height, scale=1):
        """The PNG of the viewport's area (CSS pixels), `scale` image pixels a CSS one."""
        reply = self.send("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False, "fromSurface": True,
            "clip": {"x": x, "y": y, "width": width, "height": height, "scale": scale}})
        return base64.b64decode(reply["data"])

    # ---- the console ----
    def console_problems(self):
        """The errors the page's console showed, and the exceptions it did not catch, since the
        last call."""
        with self.browser.channel.lock:
            events = [e for e in self.browser.channel.events if e.get("sessionId") == self.session]
        fresh, self.seen = events[self.seen:], len(events)
        problems = []
        for e in fresh:
            method, params = e.get("method"), e.get("params", {})
            if method == "Runtime.exceptionThrown":
                d = params.get("exceptionDetails", {})
                problems.append(f"uncaught: {d.get('exception', {}).get('description') or d.get('text')}")
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                problems.append("console." + params["type"] + ": " +
                                " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                entry = params["entry"]
                problems.append(f"log ({entry.get('source')}): {entry.get('text')} {entry.get('url', '')}")
        return problems

    def close(self):
        try:
            self.browser.send("Target.closeTarget", {"targetId": self.target}, seconds=10)
        except Failure:
            pass

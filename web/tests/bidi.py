"""Drives the site in headless Firefox ESR over WebDriver BiDi, the protocol built into Firefox
(no geckodriver): Firefox started with --headless --remote-debugging-port=0 says the websocket
it listens on, and one session on it drives its pages. The waits and the page's geometry are
page_driving.PageTab's.

Run with Debian's Python (/usr/bin/python3), which has python3-websocket.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile

from page_driving import (HANG_SECONDS, Channel, ChannelBrowser, Failure, Navigated, PageTab, key_actions, press_actions,
                          read_line_within)

# A profile of its own: no first-run pages, no update or telemetry traffic, and touch events on,
# which Linux's Firefox leaves off without a touch screen.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "app.update.disabledForTesting": True,
    "dom.w3c_touch_events.enabled": 1,
    "browser.aboutwelcome.enabled": False,
}


class Browser(ChannelBrowser):
    def __init__(self, desktop=None, start_url=None):
        """Headless, or in a window on `desktop` (a11y_desktop.Desktop), where it exposes its
        accessibility tree over AT-SPI; its first tab opens `start_url` (first_tab())."""
        self.profile = tempfile.mkdtemp(prefix="lessons-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFS.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        env = dict(desktop.env if desktop else os.environ, MOZ_CRASHREPORTER_DISABLE="1")
        firefox = shutil.which("firefox-esr") or "firefox-esr"
        shown = ["--width", "1366", "--height", "768"] if desktop else ["--headless"]
        self.proc = subprocess.Popen([firefox, *shown, "--remote-debugging-port=0", "--no-remote",
                                      "--profile", self.profile, *([start_url] if start_url else [])], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, start_new_session=True)
        try:
            m = read_line_within(self.proc.stderr, r"WebDriver BiDi listening on (ws://\S+)", 60, "Firefox")
            self.channel = Channel(m.group(1) + "/session")
            self.send("session.new", {"capabilities": {}})
            self.send("session.subscribe", {"events": ["log.entryAdded", "script.realmCreated",
                                                       "script.realmDestroyed"]})
        except Exception:
            self.close()
            raise

    def send(self, method, params=None, seconds=HANG_SECONDS, gone=None):
        reply = self.channel.request({"method": method, "params": params or {}}, seconds, gone)
        if reply.get("type") == "error":
            raise Failure(f"{method}: {reply.get('error')}: {reply.get('message')}")
        return reply.get("result", {})

    def open_tab(self):
        context = self.send("browsingContext.create", {"type": "tab"})["context"]
        return Tab(self, context)

    def first_tab(self):
        """The tab the browser opened with `start_url`, as one opens a page from the address
        bar: the page then has the keyboard's focus."""
        return Tab(self, self.send("browsingContext.getTree", {"maxDepth": 0})["contexts"][0]["context"])


class Tab(PageTab):
    TAP_POINTER = "touch"  # what the page's pointer events say a tap() is

    def __init__(self, browser, context):
        self.browser = browser
        self.context = context
        self.seen = 0  # events looked at by console_problems()

    def send(self, method, params, seconds=HANG_SECONDS):
        return self.browser.send(method, {"context": self.context, **params}, seconds)

    # ---- the page's life ----
    def before_load(self, script):
        """Runs `script` in every document this tab loads, before the page's own scripts."""
        self.browser.send("script.addPreloadScript", {"functionDeclaration": f"() => {{ {script}\n }}",
                                                      "contexts": [self.context]})

    def viewport(self, width, height, scale=1, mobile=False, touch=False):
        """The viewport's size in CSS pixels and its device pixel ratio; Firefox has no phone or
        touch screen to emulate, so `mobile` and `touch` change nothing."""
        self.send("browsingContext.setViewport", {"viewport": {"width": width, "height": height},
                                                  "devicePixelRatio": scale})

    def go(self, url):
        self.send("browsingContext.navigate", {"url": url, "wait": "complete"})

    def reload(self):
        self.send("browsingContext.reload", {"wait": "complete"})

    def evaluate(self, expression, seconds=HANG_SECONDS):
        """Runs in the document's realm, so that its end (script.realmDestroyed: a navigation)
        ends the wait for the answer, which Firefox then never gives."""
        channel = self.browser.channel
        start = channel.mark()
        realms = self.browser.send("script.getRealms", {"context": self.context, "type": "window"})["realms"]
        if not realms:  # between two documents
            channel.wait_event(lambda e: e.get("method") == "script.realmCreated"
                               and e["params"].get("context") == self.context, start, "the next document", seconds)
            raise Navigated("the document went away")
        realm = realms[-1]["realm"]
        # The value comes back as JSON, not as BiDi's description of a remote object.
        wrapped = f"Promise.resolve(({expression})).then(v => JSON.stringify(v === undefined ? null : v))"
        try:
            reply = self.browser.send(
                "script.evaluate", {"expression": wrapped, "awaitPromise": True, "target": {"realm": realm}}, seconds,
                gone=lambda e: e.get("method") == "script.realmDestroyed" and e["params"].get("realm") == realm)
        except Navigated:
            raise
        except Failure as e:
            if "no such" in str(e):  # the realm or the frame gone before the request came
                raise Navigated(str(e)) from None
            raise
        if reply.get("type") == "exception":
            details = reply.get("exceptionDetails", {})
            raise Failure(f"{expression[:200]}: {details.get('text')}")
        return json.loads(reply["result"]["value"])

    # ---- keys, taps ----
    def key(self, ch):
        self.send("input.performActions", {"actions": key_actions(ch)})

    def _pointer(self, kind, x, y):
        self.send("input.performActions", {"actions": press_actions(kind, x, y)})
        self.send("input.releaseActions", {})

    def tap(self, x, y):
        self._pointer("touch", x, y)

    def click(self, x, y):
        self._pointer("mouse", x, y)

    # ---- pictures ----
    def screenshot(self, x, y, width, height, scale=1):
        """The PNG of the viewport's area (CSS pixels), at the viewport's own device pixel ratio
        (`scale` is there for cdp.Tab's sake: it must be that ratio)."""
        reply = self.send("browsingContext.captureScreenshot", {
            "origin": "viewport", "clip": {"type": "box", "x": x, "y": y, "width": width, "height": height}})
        return base64.b64decode(reply["data"])

    # ---- the console ----
    def console_problems(self):
        """The errors and warnings the page's console showed since the last call."""
        with self.browser.channel.lock:
            events = [e for e in self.browser.channel.events
                      if e.get("params", {}).get("source", {}).get("context") == self.context]
        fresh, self.seen = events[self.seen:], len(events)
        return [f"{e['params'].get('level')}: {e['params'].get('text')}" for e in fresh
                if e["params"].get("level") in ("error", "warn")]

    def close(self):
        try:
            self.browser.send("browsingContext.close", {"context": self.context}, seconds=10)
        except Failure:
            pass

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
import threading
import time

import websocket

from page_driving import HANG_SECONDS, Failure, Navigated, PageTab, read_line_within, stop_process

# A profile of its own: no first-run pages, no update or telemetry traffic, and touch events on,
# which Linux's Firefox leaves off without a touch screen.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "app.update.disabledForTesting": True,
    "dom.w3c_touch_events.enabled": 1,
}

# WebDriver's codes for the keys the lessons read that are no characters.
KEYS = {"\r": "\ue007", "\n": "\ue007", "\b": "\ue003", "\f": "\ue017"}


def key_value(ch):
    return KEYS.get(ch, ch)


class Browser:
    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="lessons-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in PREFS.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        env = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
        firefox = shutil.which("firefox-esr") or "firefox-esr"
        self.proc = subprocess.Popen([firefox, "--headless", "--remote-debugging-port=0", "--no-remote",
                                      "--profile", self.profile], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, start_new_session=True)
        self.next_id = 0
        self.replies = {}
        self.events = []
        self.lock = threading.Condition()
        self.closed = False
        try:
            m = read_line_within(self.proc.stderr, r"WebDriver BiDi listening on (ws://\S+)", 60, "Firefox")
            self.ws = websocket.create_connection(m.group(1) + "/session", timeout=HANG_SECONDS,
                                                  suppress_origin=True)
            self.ws.settimeout(None)  # the reader waits for as long as the browser says nothing
            threading.Thread(target=self._read, daemon=True).start()
            self.send("session.new", {"capabilities": {}})
            self.send("session.subscribe", {"events": ["log.entryAdded"]})
        except Exception:
            self.close()
            raise

    def _read(self):
        while True:
            try:
                message = json.loads(self.ws.recv())
            except Exception:
                with self.lock:
                    self.closed = True
                    self.lock.notify_all()
                return
            with self.lock:
                if message.get("type") == "event":
                    self.events.append(message)
                elif "id" in message:
                    self.replies[message["id"]] = message
                self.lock.notify_all()

    def send(self, method, params=None, seconds=HANG_SECONDS):
        with self.lock:
            self.next_id += 1
            mid = self.next_id
        self.ws.send(json.dumps({"id": mid, "method": method, "params": params or {}}))
        deadline = time.monotonic() + seconds
        with self.lock:
            while mid not in self.replies:
                left = deadline - time.monotonic()
                if self.closed or left <= 0:
                    raise Failure(f"no answer to {method}")
                self.lock.wait(left)
            reply = self.replies.pop(mid)
        if reply.get("type") == "error":
            raise Failure(f"{method}: {reply.get('error')}: {reply.get('message')}")
        return reply.get("result", {})

    def open_tab(self):
        context = self.send("browsingContext.create", {"type": "tab"})["context"]
        return Tab(self, context)

    def close(self):
        try:
            if getattr(self, "ws", None):
                self.ws.close()
        except Exception:
            pass
        stop_process(self.proc)
        shutil.rmtree(self.profile, ignore_errors=True)


class Tab(PageTab):
    TAP_POINTER = "touch"  # what the page's pointer events say a tap() is

    def __init__(self, browser, context):
        self.browser = browser
        self.context = context
        self.seen = 0  # events looked at by console_problems()

    def send(self, method, params, seconds=HANG_SECONDS):
        return self.browser.send(method, {"context": self.context, **params}, seconds)

    # ---- the page's life ----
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
        # The value comes back as JSON, not as BiDi's description of a remote object.
        wrapped = f"Promise.resolve(({expression})).then(v => JSON.stringify(v === undefined ? null : v))"
        try:
            reply = self.browser.send("script.evaluate", {"expression": wrapped, "awaitPromise": True,
                                                          "target": {"context": self.context}}, seconds)
        except Failure as e:
            if "no such frame" in str(e) or "discarded" in str(e) or "realm" in str(e):
                raise Navigated(str(e)) from None
            raise
        if reply.get("type") == "exception":
            details = reply.get("exceptionDetails", {})
            raise Failure(f"{expression[:200]}: {details.get('text')}")
        return json.loads(reply["result"]["value"])

    # ---- keys, taps ----
    def key(self, ch):
        value = key_value(ch)
        self.send("input.performActions", {"actions": [{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}]})

    def _pointer(self, kind, x, y):
        self.send("input.performActions", {"actions": [{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": [
                {"type": "pointerMove", "x": round(x), "y": round(y)},
                {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})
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
        with self.browser.lock:
            events = [e for e in self.browser.events
                      if e.get("params", {}).get("source", {}).get("context") == self.context]
        fresh, self.seen = events[self.seen:], len(events)
        return [f"{e['params'].get('level')}: {e['params'].get('text')}" for e in fresh
                if e["params"].get("level") in ("error", "warn")]

    def close(self):
        try:
            self.browser.send("browsingContext.close", {"context": self.context}, seconds=10)
        except Failure:
            pass

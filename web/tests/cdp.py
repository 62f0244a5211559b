"""Drives the site in headless Chromium over the DevTools protocol, for the browser tests
(browser_test.py) and the benchmark (web/bench.py): the site's server and the browser as
child processes, a page to load, keys and taps to give it, its state to wait on (lessonPage.state
in page.js) and its canvas to capture.

Run with Debian's Python (/usr/bin/python3), which has python3-websocket.
"""
import base64
import json
import os
import queue
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "serve.py")

# Every wait on the page ends in a failure after this long: it only turns a hang into one.
HANG_SECONDS = 90


class Failure(Exception):
    pass


def site_of(build, tool):
    """The site of the web build BUILD (its site/ folder); None, said on stderr, where it has none."""
    site = os.path.join(build, "site")
    if os.path.isfile(os.path.join(site, "index.html")):
        return site
    print(f"{tool}: no site in {site}; build the web build first", file=sys.stderr)
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _read_line_within(stream, pattern, seconds, what):
    """The first line of `stream` matching `pattern`, read on a thread so that a child that
    says nothing fails after `seconds`."""
    found = queue.Queue()

    def read():
        for raw in stream:
            line = raw.decode(errors="replace") if isinstance(raw, bytes) else raw
            m = re.search(pattern, line)
            if m:
                found.put(m)
                break
        else:
            found.put(None)
        for _ in stream:  # keep draining, so the child never blocks on a full pipe
            pass

    threading.Thread(target=read, daemon=True).start()
    try:
        m = found.get(timeout=seconds)
    except queue.Empty:
        m = None
    if m is None:
        raise Failure(f"{what} did not start")
    return m


class Server:
    """web/serve.py on a free port; retried on another if the port was taken meanwhile."""

    def __init__(self, site):
        for _ in range(5):
            port = free_port()
            self.proc = subprocess.Popen([sys.executable, SERVE, site, "--port", str(port)],
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
            try:
                _read_line_within(self.proc.stdout, r"Serving .* at (http://localhost:\d+/)", 30, "the site's server")
            except Failure:
                if self.proc.wait(timeout=30) == 2:
                    continue  # the port was taken between the look and the bind
                raise
            self.url = f"http://localhost:{port}/"
            return
        raise Failure("the site's server found no free port")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Browser:
    """Headless Chromium with a profile of its own (so no service worker of an old build
    answers), and one page (a tab) attached over the browser's DevTools socket."""

    def __init__(self, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="lessons-chromium-")
        args = [shutil.which("chromium") or "chromium", "--headless=new", "--no-sandbox",
                "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
                "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                "--disable-background-networking", "--disable-sync", "--disable-gpu",
                "--mute-audio", "--hide-scrollbars", "--window-size=1366,768", *extra_args,
                "about:blank"]
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
        try:
            m = _read_line_within(self.proc.stderr, r"DevTools listening on (ws://\S+)", 60, "Chromium")
            self.ws = websocket.create_connection(m.group(1), timeout=HANG_SECONDS, suppress_origin=True)
            self.ws.settimeout(None)  # the reader waits for as long as the browser says nothing
        except Exception:
            self.close()
            raise
        self.next_id = 0
        self.replies = {}
        self.events = []
        self.lock = threading.Condition()
        self.closed = False
        threading.Thread(target=self._read, daemon=True).start()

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
                if "id" in message:
                    self.replies[message["id"]] = message
                else:
                    self.events.append(message)
                self.lock.notify_all()

    def send(self, method, params=None, session=None, seconds=HANG_SECONDS):
        with self.lock:
            self.next_id += 1
            mid = self.next_id
        message = {"id": mid, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.ws.send(json.dumps(message))
        deadline = time.monotonic() + seconds
        with self.lock:
            while mid not in self.replies:
                left = deadline - time.monotonic()
                if self.closed or left <= 0:
                    raise Failure(f"no answer to {method}")
                self.lock.wait(left)
            reply = self.replies.pop(mid)
        if "error" in reply:
            raise Failure(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def open_tab(self):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Tab(self, target, session)

    def close(self):
        try:
            if getattr(self, "ws", None):
                self.ws.close()
        except Exception:
            pass
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


class Tab:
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
        reply = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, seconds)
        if "exceptionDetails" in reply:
            raise Failure(f"{expression}: {reply['exceptionDetails'].get('text')} "
                          f"{reply['exceptionDetails'].get('exception', {}).get('description', '')}")
        return reply["result"].get("value")

    def wait_for(self, expression, what, seconds=HANG_SECONDS):
        """Polls `expression` in the page until it is truthy; its value. A navigation under way
        (the context gone) is waited out too."""
        deadline = time.monotonic() + seconds
        last = None
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(f"(() => {{ try {{ return {expression}; }} catch (e) {{ return null; }} }})()")
                if value:
                    return value
            except Failure as e:
                last = e
            time.sleep(0.05)
        raise Failure(f"waited {seconds} s for {what}" + (f" ({last})" if last else ""))

    def failure_line(self):
        return self.evaluate("(() => { const f = document.getElementById('failure'); "
                             "return f && !f.hidden ? f.textContent : ''; })()")

    def wait_idle(self, keys_taken=None, what="the page to wait for a key"):
        """Waits until the program sleeps in a key wait with no key queued, having read
        `keys_taken` keys in all when given; the page's state then."""
        cond = "window.lessonPage && lessonPage.state.waiting"
        if keys_taken is not None:
            cond += f" && lessonPage.state.keysTaken >= {keys_taken}"
        deadline = time.monotonic() + HANG_SECONDS
        while True:
            try:
                return self.wait_for(f"({cond}) ? lessonPage.state : false", what, seconds=2)
            except Failure:
                line = self.failure_line()
                if line:
                    raise Failure(f"the page shows a failure: {line}")
                if time.monotonic() > deadline:
                    raise Failure(f"waited {HANG_SECONDS} s for {what}")

    def open_program(self, url):
        """Loads a program's page and waits until its first screen waits for a key."""
        self.go(url)
        self.wait_for("document.readyState !== 'loading' && location.href !== 'about:blank'", "the page to load")
        return self.wait_idle(0, "the program's first screen")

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

    def type_keys(self, keys):
        """Types `keys` (lesson-replay's script, '\\n' for Enter), each once the program has
        read the one before and waits again; the page's state after the last."""
        state = self.wait_idle()
        for ch in keys:
            self.key(ch)
            state = self.wait_idle(state["keysTaken"] + 1, f"the page to take key {ch!r}")
        return state

    def tap(self, x, y):
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            params = {"type": kind, "x": x, "y": y}
            if kind != "mouseMoved":
                params.update(button="left", buttons=1 if kind == "mousePressed" else 0, clickCount=1)
            self.send("Input.dispatchMouseEvent", params)

    def rect(self, selector):
        """The element's box in CSS pixels: x, y, width, height (None when not shown)."""
        return self.evaluate(f"""(() => {{
            const e = document.querySelector({json.dumps(selector)});
            if (!e || e.hidden || e.offsetParent === null && getComputedStyle(e).position !== 'fixed') return null;
            const r = e.getBoundingClientRect();
            return {{x: r.x, y: r.y, width: r.width, height: r.height}};
        }})()""")

    # ---- pictures ----
    def screenshot(self, x, y, width, height, scale=1):
        """The PNG of the viewport's area (CSS pixels), `scale` image pixels a CSS one."""
        reply = self.send("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False, "fromSurface": True,
            "clip": {"x": x, "y": y, "width": width, "height": height, "scale": scale}})
        return base64.b64decode(reply["data"])

    def page_rect(self):
        """Where the page (1366x720 logical pixels) lies on the canvas, in CSS pixels of the
        viewport, as page.js placed it: PageTransform.fitting of the canvas's device pixels."""
        return self.evaluate("""(() => {
            const c = document.getElementById('page');
            const r = c.getBoundingClientRect();
            const t = PageTransform.fitting(c.width, c.height);
            const k = r.width / c.width;  // CSS pixels a canvas pixel
            return {x: r.x + t.x * k, y: r.y + t.y * k, width: (t.right - t.x) * k, height: (t.bottom - t.y) * k,
                    scale: t.scale, canvasWidth: c.width, canvasHeight: c.height,
                    cssWidth: r.width, cssHeight: r.height, dpr: devicePixelRatio};
        })()""")

    # ---- the console ----
    def console_problems(self):
        """The errors the page's console showed, and the exceptions it did not catch, since the
        last call."""
        with self.browser.lock:
            events = [e for e in self.browser.events if e.get("sessionId") == self.session]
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

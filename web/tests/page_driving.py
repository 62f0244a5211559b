"""What the web tests' browser drivers share (cdp.py for Chromium, bidi.py for Firefox,
webdriver.py for WebKitGTK): the site's server, the bound on every wait, and PageTab, a lesson
page as the tests read it, whatever drives it.

Every wait is on the page's own state (lessonPage.state in page.js), awaited in the page: the
driver evaluates `lessonTestWait.until(...)` of page_hook.js, whose promise settles when the
state is reached, and the protocol's answer comes then. Only HANG_SECONDS bounds it, which turns
a hang into a failure; nothing is polled on a clock.
"""
import json
import os
import queue
import re
import shutil
import socket
import subprocess
import sys
import threading
import time

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "serve.py")
with open(os.path.join(HERE, "page_hook.js"), encoding="utf-8") as f:
    HOOK = f.read()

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


class Navigated(Failure):
    """The document an evaluation ran in went away (a navigation, a reload) before it answered."""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def read_line_within(stream, pattern, seconds, what):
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


def stop_process(proc, seconds=10):
    """Ends a child started in a session of its own (start_new_session) with all its children."""
    if proc.poll() is None:
        try:
            os.killpg(proc.pid, 15)
        except ProcessLookupError:
            pass
        try:
            proc.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, 9)
            proc.wait()


class Server:
    """web/serve.py on a free port; retried on another if the port was taken meanwhile."""

    def __init__(self, site):
        for _ in range(5):
            port = free_port()
            self.proc = subprocess.Popen([sys.executable, SERVE, site, "--port", str(port)],
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
            try:
                read_line_within(self.proc.stdout, r"Serving .* at (http://localhost:\d+/)", 30, "the site's server")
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


# WebDriver's codes for the keys the lessons read that are no characters.
WEBDRIVER_KEYS = {"\r": "\ue007", "\n": "\ue007", "\b": "\ue003", "\f": "\ue017"}


def key_actions(ch):
    """The W3C WebDriver actions (BiDi's and HTTP's alike) of a press of the key typing `ch`."""
    value = WEBDRIVER_KEYS.get(ch, ch)
    return [{"type": "key", "id": "keyboard", "actions": [
        {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}]


def press_actions(kind, x, y):
    """The W3C WebDriver actions of a press and release at (x, y), CSS pixels of the viewport,
    by a pointer of `kind` (mouse, touch)."""
    return [{"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": [
        {"type": "pointerMove", "x": round(x), "y": round(y)},
        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]


class Channel:
    """A browser's JSON websocket (DevTools, WebDriver BiDi): each request numbered, its answer
    matched by its number on a reader thread; every message without a number kept in `events`
    (read under `lock`)."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=HANG_SECONDS, suppress_origin=True)
        self.ws.settimeout(None)  # the reader waits for as long as the browser says nothing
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

    def mark(self):
        """Where the events stand: what comes later has an index from this on."""
        with self.lock:
            return len(self.events)

    def request(self, message, seconds=HANG_SECONDS, gone=None):
        """Sends `message` (a dict with its method) numbered; the browser's answer. An event
        come after the sending for which `gone(event)` says that no answer will come (the
        document the request runs in went away) ends the wait as Navigated."""
        with self.lock:
            self.next_id += 1
            mid = self.next_id
            seen = len(self.events)
        self.ws.send(json.dumps({"id": mid, **message}))
        deadline = time.monotonic() + seconds
        with self.lock:
            while mid not in self.replies:
                if gone and any(gone(e) for e in self.events[seen:]):
                    raise Navigated(f"{message.get('method')}: the document went away")
                seen = len(self.events)
                left = deadline - time.monotonic()
                if self.closed or left <= 0:
                    raise Failure(f"no answer to {message.get('method')}")
                self.lock.wait(left)
            return self.replies.pop(mid)

    def wait_event(self, wanted, start, what, seconds=HANG_SECONDS):
        """The first event from index `start` (mark()) on for which `wanted(event)`."""
        deadline = time.monotonic() + seconds
        with self.lock:
            while True:
                for e in self.events[start:]:
                    if wanted(e):
                        return e
                start = len(self.events)
                left = deadline - time.monotonic()
                if self.closed or left <= 0:
                    raise Failure(f"waited {seconds} s for {what}")
                self.lock.wait(left)

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass


class ChannelBrowser:
    """A browser started here (`proc`, in a session of its own) with a profile folder of its own
    (`profile`), driven over a Channel (`channel`)."""

    def close(self):
        if getattr(self, "channel", None):
            self.channel.close()
        stop_process(self.proc)
        shutil.rmtree(self.profile, ignore_errors=True)


class PageTab:
    """A page of the site in a browser. A driver gives evaluate(expression, seconds) (the value
    of a JavaScript expression, a promise awaited, as JSON's Python value; Navigated when its
    document goes away first) and the input and pictures (go, key, tap, click, screenshot,
    viewport); the waits and the page's geometry are here."""

    def evaluate(self, expression, seconds=HANG_SECONDS):
        raise NotImplementedError

    def wait_for(self, expression, what, seconds=HANG_SECONDS):
        """The first truthy value of `expression` in the page, awaited there (page_hook.js); a
        document that goes away meanwhile (a navigation) is followed to the next."""
        deadline = time.monotonic() + seconds
        wait = f"(() => {{ {HOOK}\n return lessonTestWait.until(() => ({expression})); }})()"
        last = None
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"waited {seconds} s for {what}" + (f" ({last})" if last else ""))
            try:
                return self.evaluate(wait, left)
            except Navigated as e:
                last = e  # the next document is asked again: each try ends with a document's end
            except Failure as e:
                raise Failure(f"waiting for {what}: {e}") from None

    def failure_line(self):
        return self.evaluate("(() => { const f = document.getElementById('failure'); "
                             "return f && !f.hidden ? f.textContent : ''; })()")

    def wait_idle(self, keys_taken=None, what="the page to wait for a key"):
        """Waits until the program sleeps in a key wait with no key queued, its reading kept,
        having read `keys_taken` keys in all when given; the page's state then. The page's failure line,
        once shown, ends the wait as a failure."""
        cond = "window.lessonPage && lessonPage.state.waiting && !lessonPage.state.reading"
        if keys_taken is not None:
            cond += f" && lessonPage.state.keysTaken >= {keys_taken}"
        found = self.wait_for(f"""(() => {{
            const f = document.getElementById('failure');
            if (f && !f.hidden) return {{failure: f.textContent}};
            return ({cond}) ? {{state: lessonPage.state}} : false;
        }})()""", what)
        if "failure" in found:
            raise Failure(f"the page shows a failure: {found['failure']}")
        return found["state"]

    def open_program(self, url):
        """Loads a program's page and waits until its first screen waits for a key."""
        self.go(url)
        self.wait_for("document.readyState !== 'loading' && location.href !== 'about:blank'", "the page to load")
        return self.wait_idle(0, "the program's first screen")

    def type_keys(self, keys):
        """Types `keys` (lesson-replay's script, '\\n' for Enter), each once the program has
        read the one before and waits again; the page's state after the last."""
        state = self.wait_idle()
        for ch in keys:
            self.key(ch)
            state = self.wait_idle(state["keysTaken"] + 1, f"the page to take key {ch!r}")
        return state

    def rect(self, selector):
        """The element's box in CSS pixels: x, y, width, height (None when not shown)."""
        return self.evaluate(f"""(() => {{
            const e = document.querySelector({json.dumps(selector)});
            if (!e || e.hidden || e.offsetParent === null && getComputedStyle(e).position !== 'fixed') return null;
            const r = e.getBoundingClientRect();
            return {{x: r.x, y: r.y, width: r.width, height: r.height}};
        }})()""")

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

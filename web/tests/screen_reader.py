"""Debian's Orca, the screen reader, on a desktop of the tests' own (a11y_desktop.Desktop), and
what it says, as its debug output records it: each "SPEECH DISPATCHER: Speaking" line is an
utterance sent to the speech synthesiser (speech-dispatcher, with its sound thrown away).

What it took to run it here, found making it:
- speech-dispatcher needs a sound output that takes the sound, or it stops answering after the
  first words and Orca waits on it for ever: it gets ALSA with a null default device.
- Orca's launcher kills (SIGKILL) or gives way to every process named `orca` of the same user on
  the machine; its start has a 10 s watchdog that trips on a busy machine; its debug output is
  written in blocks. Orca runs from a copy of the launcher (launcher_copy) named orca-solo, with
  no other Orcas seen, no watchdog and the output written a line at a time, into a pipe read here
  as it comes, so that a wait for words ends when they are said.
- In browse mode Orca takes digits and letters for its own moves ("1" is "heading level 1"):
  the lesson gets its keys where the page takes them as an application, which puts Orca in
  its focus mode (it says "Focus mode").
- Orca reads a page whole as it loads (its "say all"), until the sound of it has been played:
  with no sound device that is never, and while it reads Orca stays in browse mode whatever
  has the focus. The copy does not (sayAllOnLoad, a setting of Orca's own).
- Orca 43 speaks Japanese with the English voice by default; the text it sends is what counts.
"""
import html
import os
import re
import shutil
import subprocess
import threading
import time

from page_driving import HANG_SECONDS, Failure, stop_process

SPEAKING = re.compile(r"SPEECH DISPATCHER: Speaking '(.*)' *$")
# The launcher's lines that the copy changes, and what they become.
LAUNCHER_CHANGES = [
    ("    setProcessName('orca')\n",
     "    setProcessName('orca-solo')\n"
     "    from orca import settings as _settings\n"
     "    _settings.timeoutTime = 0\n"
     "    _settings.enableKeyEcho = False\n"  # the key's name is not the page's words
     "    _settings.sayAllOnLoad = False\n"),  # below
    ("def otherOrcas():\n", "def otherOrcas():\n    return []\n"),
    ("debug.debugFile = open(args.debug_file, 'w')", "debug.debugFile = open(args.debug_file, 'w', buffering=1)"),
]


def launcher_copy(path):
    """Orca's launcher as it runs here (above), written to `path`."""
    with open(shutil.which("orca") or "/usr/bin/orca", encoding="utf-8") as f:
        source = f.read()
    for old, new in LAUNCHER_CHANGES:
        if old not in source:
            raise Failure(f"Orca's launcher has no line {old.strip()!r} to change: a version this was not made for")
        source = source.replace(old, new, 1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)


def utterance(line):
    """The words of a Speaking line's SSML, its marks and tags left out; None for another line."""
    m = SPEAKING.search(line)
    if not m:
        return None
    return html.unescape(re.sub(r"<[^>]*>", "", m.group(1))).strip()


class Orca:
    """Orca started on `desktop`; `said` holds its utterances so far, in order (read under
    `lock`), and `log` every line of its debug output."""

    def __init__(self, desktop, seconds=HANG_SECONDS):
        self.desktop = desktop
        self.lock = threading.Condition()
        self.said, self.log = [], []
        self.ended = False
        env = desktop.env
        config = env["XDG_CONFIG_HOME"]
        conf = subprocess.run(["dpkg", "-L", "speech-dispatcher"], capture_output=True, text=True).stdout
        speechd = next((line for line in conf.split("\n") if line.endswith("/speechd.conf")), None)
        if not speechd:
            raise Failure("no speechd.conf: install speech-dispatcher")
        shutil.copytree(os.path.dirname(speechd), os.path.join(config, "speech-dispatcher"))
        conf_path = os.path.join(config, "speech-dispatcher", "speechd.conf")
        with open(conf_path, encoding="utf-8") as f:
            conf = re.sub(r"(?m)^#? *AudioOutputMethod .*$", 'AudioOutputMethod "alsa"', f.read())
        with open(conf_path, "w", encoding="utf-8") as f:
            f.write(conf)
        with open(os.path.join(env["HOME"], ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        solo = os.path.join(desktop.home, "orca-solo")
        launcher_copy(solo)
        pipe = os.path.join(desktop.home, "orca-debug")
        os.mkfifo(pipe)
        self.wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        # Debian's python3, whose modules Orca is made of, whatever python3 comes first on PATH.
        self.errors = open(os.path.join(desktop.home, "orca.err"), "w+")
        self.proc = subprocess.Popen(["/usr/bin/python3", solo, f"--debug-file={pipe}"], env=env,
                                     stdout=self.errors, stderr=self.errors, start_new_session=True)
        threading.Thread(target=self._read, args=(pipe,), daemon=True).start()
        try:
            self.wait_said(0, ["Screen reader on"], "Orca to start", seconds)
        except Failure:
            self.close()
            raise

    def _read(self, pipe):
        with open(pipe, encoding="utf-8", errors="replace") as f:  # opens as Orca opens it to write
            for line in f:
                words = utterance(line)
                with self.lock:
                    self.log.append(line.rstrip("\n"))
                    if words is not None:
                        self.said.append(words)
                    self.lock.notify_all()
        with self.lock:
            self.ended = True
            self.lock.notify_all()

    def mark(self):
        """Where the utterances stand: what is said later has an index from this on."""
        with self.lock:
            return len(self.said)

    def since(self, start):
        with self.lock:
            return list(self.said[start:])

    def wait_until(self, start, holds, what, seconds=HANG_SECONDS):
        """Waits until holds(utterances from index `start` on) is true; those utterances. Orca's
        end, or `seconds`, ends the wait as a failure saying what was said."""
        deadline = time.monotonic() + seconds
        with self.lock:
            while True:
                spoken = self.said[start:]
                if holds(spoken):
                    return list(spoken)
                left = deadline - time.monotonic()
                if self.ended or left <= 0:
                    why = f"Orca ended ({self.error_output()})" if self.ended else f"waited {seconds} s"
                    raise Failure(f"{why} for {what}; Orca said {spoken}")
                self.lock.wait(left)

    def wait_said(self, start, parts, what, seconds=HANG_SECONDS):
        """Waits until the utterances from index `start` on, joined, hold each of `parts` in
        order (spaces aside); those utterances."""
        return self.wait_until(start, lambda spoken: holds_in_order("".join(spoken), parts),
                               f"{what}: {parts} said in order", seconds)

    def wait_focus_mode(self, start, what):
        """Waits until Orca has said, since the utterance `start`, that it is in focus mode, and
        has not said since that it is back in browse mode: where the page takes the keys as an
        application, Orca goes into focus mode on its own and says so."""
        def in_focus_mode(spoken):
            modes = [u for u in spoken if u in ("Focus mode", "Browse mode")]
            return modes[-1:] == ["Focus mode"]
        return self.wait_until(start, in_focus_mode, what)

    def error_output(self):
        self.errors.seek(0)
        return " | ".join(self.errors.read().strip().split("\n")[-5:])

    def close(self):
        self.errors.close()
        stop_process(self.proc)
        stop_process(self.wm)


def holds_in_order(text, parts):
    """Whether `text` holds each of `parts` (spaces left out of both), one after the other."""
    text = "".join(text.split())
    at = 0
    for p in parts:
        i = text.find("".join(p.split()), at)
        if i < 0:
            return False
        at = i + len("".join(p.split()))
    return True

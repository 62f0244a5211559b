"""A desktop of the tests' own on which assistive technology reads the browsers: an X display
(Xvfb), a D-Bus session whose bus lives in a folder of its own, and the AT-SPI bus on it (which
the session starts on the first ask, at-spi2-core's service). Browsers started with `env` on it
expose their accessibility trees there; `documents(app)` reads them as a screen reader does
(a11y_tree.py, over AT-SPI); Orca can run on it (screen_reader_test.py).

Nothing is shared with the machine's own desktop or with another Desktop: each has its own
HOME, runtime folder and buses, and close() ends every process that the session started (each
found by the session bus's address in its environment, which only they have).
"""
import json
import os
import shutil
import signal
import subprocess
import tempfile

from page_driving import Failure, HANG_SECONDS, stop_process
from webdriver import Display

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.join(HERE, "a11y_tree.py")


OPEN = set()  # the desktops not closed yet


def close_all_on_term(*also):
    """Makes SIGTERM (a bound on the whole test, as `timeout` gives) close every desktop open,
    with all it started, and call each of `also` (the site's server's stop), before the
    process ends."""
    def on_term(signum, frame):
        for desktop in list(OPEN):
            desktop.close()
        for stop in also:
            stop()
        os._exit(128 + signum)
    signal.signal(signal.SIGTERM, on_term)


class Desktop:
    def __init__(self, size="1366x768"):
        self.home = tempfile.mkdtemp(prefix="lessons-a11y-")
        OPEN.add(self)
        self.display = None
        self.bus = None
        try:
            self.display = Display(size)
            runtime = os.path.join(self.home, "run")
            config = os.path.join(self.home, ".config")
            os.makedirs(runtime, mode=0o700)
            os.makedirs(config)
            address = f"unix:path={os.path.join(runtime, 'bus')}"
            self.env = {
                "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "TZ": "UTC",
                "HOME": self.home, "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": config,
                "DISPLAY": self.display.name, "DBUS_SESSION_BUS_ADDRESS": address,
                # Each toolkit's way to say that assistive technology is on, whatever its
                # settings: GTK's (Firefox, WebKitGTK) and Chromium's.
                "GNOME_ACCESSIBILITY": "1", "ACCESSIBILITY_ENABLED": "1", "NO_AT_BRIDGE": "0",
            }
            # The bus starts the services it is asked for (the AT-SPI bus) with its own
            # environment: this desktop's, so that their sockets are in its runtime folder.
            said, told = os.pipe()
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--address={address}",
                                         f"--print-address={told}"], pass_fds=(told,), env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
            os.close(told)
            with os.fdopen(said, "rb") as f:
                if not f.readline().strip():  # the address, once the bus takes clients
                    raise Failure("the D-Bus session did not start")
            self.address = address
            # The AT-SPI bus, started by the session on this first ask, which answers once it runs.
            self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                      "org.a11y.Bus.GetAddress"], 60, "the AT-SPI bus")
            # Screen reader on, as Orca says it when it starts: toolkits that ask turn their trees on.
            self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                      "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                      "variant:boolean:true"], 60, "the AT-SPI bus's switch")
        except Exception:
            self.close()
            raise

    def run(self, argv, seconds, what):
        """Runs a short command on this desktop; its output. One that hangs fails after `seconds`."""
        try:
            done = subprocess.run(argv, env=self.env, capture_output=True, timeout=seconds)
        except subprocess.TimeoutExpired:
            raise Failure(f"{what}: no answer in {seconds} s") from None
        if done.returncode != 0:
            raise Failure(f"{what}: {done.stderr.decode(errors='replace').strip()[:300]}")
        return done.stdout.decode()

    def region(self, app, name, until=None, seconds=HANG_SECONDS):
        """The accessible named `name` in the web documents of the application `app` (a word its
        name holds), read over AT-SPI as a screen reader reads it (a11y_tree.py): {"region":
        its node or None, "words": its words, "documents": all}. With `until`, the words it is
        to have: read again at each event the browser sends until they are, within `seconds`."""
        argv = ["/usr/bin/python3", TREE, app, "--region", name, "--seconds", str(seconds)]
        if until is not None:
            argv += ["--until", until]
        return json.loads(self.run(argv, seconds + 30, "reading the accessibility tree"))

    def started(self):
        """The processes this desktop's session started (by the session bus's address in their
        environment), but the bus itself."""
        mine = []
        needle = f"DBUS_SESSION_BUS_ADDRESS={getattr(self, 'address', None)}".encode()
        for pid in os.listdir("/proc"):
            if not pid.isdigit() or int(pid) == os.getpid():
                continue
            try:
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if needle in f.read().split(b"\0"):
                        mine.append(int(pid))
            except OSError:
                pass
        return mine

    def close(self):
        OPEN.discard(self)
        if getattr(self, "address", None):
            for pid in self.started():
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
        if self.bus:
            stop_process(self.bus)
        if self.display:
            self.display.close()
        shutil.rmtree(self.home, ignore_errors=True)


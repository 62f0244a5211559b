"""lesson-replay.js under node keeps lesson-replay's promises on what it writes (README, "Run in a
browser"): a file a standard stream goes to refused by any other name, exit 2; the stream's own
names written to the stream; a failed write taken back from a file, never from a device; a
stream's failure line counting what reached it.

    python3 -m unittest discover -s web -p '*_test.py'     (once build-web/ is built)
"""
import os
import resource
import subprocess
import tempfile
import unittest
from pathlib import Path

REPLAY = Path(__file__).resolve().parent.parent / "build-web" / "tools" / "lesson-replay.js"
KEYS = r"1\n"  # the first unit's aim screen: a log of about 12 KB
LIMIT = 4096   # a file size limit (bytes) that log passes


def replay(cwd, log, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, fd3=None, limit=None):
    """Runs lesson-replay.js pelimar with --log LOG in `cwd`, with descriptor 3 open on the file
    `fd3` and the file size limit `limit` where given; the finished process."""
    def set_up_child():
        if fd3 is not None:
            os.dup2(fd3.fileno(), 3)  # inheritable, unlike the parent's descriptors
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return subprocess.run(["node", str(REPLAY), "pelimar", "--keys", KEYS, "--log", log], cwd=cwd, stdout=stdout,
                          stderr=stderr, preexec_fn=set_up_child, timeout=600,
                          close_fds=fd3 is None)  # the parent's own are closed on exec anyway (PEP 446)


@unittest.skipUnless(REPLAY.exists(), f"needs the web build's {REPLAY}")
class NodeReplayTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = Path(self.tmp.name)
        done = replay(self.dir, "plain.log")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.log = (self.dir / "plain.log").read_bytes()

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_file_a_standard_stream_goes_to_is_refused_by_any_other_name(self):
        os.symlink("x", self.dir / "link")
        cases = [  # --log, the stream that goes to x, x also open as descriptor 3
            ("x", "standard output", False),
            ("link", "standard output", False),
            ("/dev/fd/3", "standard output", True),
            ("x", "standard error", False),
        ]
        for log, stream, fd3 in cases:
            with self.subTest(log=log, stream=stream):
                x = self.dir / "x"
                with open(x, "wb") as to_x, open(x, "wb") as also_x:
                    if stream == "standard output":
                        done = replay(self.dir, log, stdout=to_x, fd3=also_x if fd3 else None)
                        said = done.stderr
                    else:
                        done = replay(self.dir, log, stderr=to_x)
                        said = x.read_bytes()
                self.assertEqual(done.returncode, 2)
                self.assertEqual(said.decode(), f"lesson-replay: --log '{log}' is the file {stream} goes to: "
                                                 "each needs its own\n")
                if stream == "standard output":
                    self.assertEqual(x.read_bytes(), b"")

    def test_a_streams_own_name_writes_to_the_stream(self):
        for log in ["/dev/stdout", "/dev/fd/1"]:
            with self.subTest(log=log):
                out = self.dir / "out"
                out.write_bytes(b"before\n")
                with open(out, "ab") as appended:
                    done = replay(self.dir, log, stdout=appended)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(out.read_bytes(), b"before\n" + self.log + b"state=waiting\n")

    def test_a_failed_write_takes_back_a_file_and_leaves_a_device(self):
        (self.dir / "there.log").write_bytes(b"before\n")
        cases = [  # --log, the size limit, what is left: None for no file, "device" for a device
            ("new.log", LIMIT, None),
            ("there.log", LIMIT, b""),
            ("/dev/full", None, "device"),
        ]
        for log, limit, left in cases:
            with self.subTest(log=log):
                done = replay(self.dir, log, limit=limit)
                why = "File too large" if limit else "No space left on device"
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), f"lesson-replay: cannot write '{log}': {why}\n")
                if left is None:
                    self.assertFalse((self.dir / log).exists())
                elif left != "device":
                    self.assertEqual((self.dir / log).read_bytes(), left)

    def test_a_streams_failure_line_counts_what_reached_it(self):
        cases = [  # where the stream goes, the size limit, what the line says reached it
            ("out", LIMIT, f"{LIMIT:,} bytes of it reached the stream and stay there"),
            ("/dev/full", None, "none of it reached the stream"),
        ]
        for where, limit, reached in cases:
            with self.subTest(where=where):
                with open(self.dir / where, "wb") as stream:
                    done = replay(self.dir, "/dev/stdout", stdout=stream, limit=limit)
                why = "File too large" if limit else "No space left on device"
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), f"lesson-replay: cannot write '/dev/stdout': {why} ({reached})\n")
                if limit:
                    self.assertEqual((self.dir / where).read_bytes(), self.log[:limit])


if __name__ == "__main__":
    unittest.main()

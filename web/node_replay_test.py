"""lesson-replay.js under node keeps lesson-replay's promises on what it writes (README, "Run in a
browser"): a file a standard stream goes to refused by any other name, exit 2; the stream's own
names written to the stream, and a descriptor open on a file to that descriptor, never cut back;
a closed standard stream refused; a failed write taken back from a file it made or emptied, never
from a device, a stream or a link to it; a stream's failure line counting what reached it; two
names a folder holds as one refused. The cases on a disk that fills mount a small tmpfs, and the
case-folding folder an exFAT image through FUSE, which takes root (as CI runs them).

    python3 -m unittest discover -s web -p '*_test.py'     (once build-web/ is built)
"""
import contextlib
import os
import resource
import subprocess
import tempfile
import unittest
from pathlib import Path

REPLAY = Path(__file__).resolve().parent.parent / "build-web" / "tools" / "lesson-replay.js"
KEYS = r"1\n"  # the first unit's aim screen: a log of about 12 KB
LIMIT = 4096   # a file size limit (bytes) that log passes


def replay(cwd, log, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, fd3=None, limit=None, closed=(),
           more=()):
    """Runs lesson-replay.js pelimar with --log LOG, then `more` arguments, in `cwd`, with
    descriptor 3 open on the file `fd3`, the file size limit `limit` where given and the
    descriptors `closed` closed; the finished process."""
    def set_up_child():
        if fd3 is not None:
            os.dup2(fd3.fileno(), 3)
            os.set_inheritable(3, True)  # unlike the parent's descriptors; dup2 onto itself leaves it so
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        for fd in closed:
            os.close(fd)
    return subprocess.run(["node", str(REPLAY), "pelimar", "--keys", KEYS, "--log", log, *more], cwd=cwd,
                          stdout=stdout, stderr=stderr, preexec_fn=set_up_child, timeout=600,
                          close_fds=fd3 is None)  # the parent's own are closed on exec anyway (PEP 446)


def mounted(what, *command):
    """A context that runs the mount `command` on a new temporary folder, yields the folder and
    unmounts it after; the test is skipped, saying why, where it cannot be mounted."""
    @contextlib.contextmanager
    def context():
        if os.geteuid() != 0:
            raise unittest.SkipTest(f"mounting {what} takes root (CI runs the tests as root)")
        with tempfile.TemporaryDirectory() as at:
            done = subprocess.run([*command, at], capture_output=True)
            if done.returncode != 0:
                raise unittest.SkipTest(f"cannot mount {what}: {done.stderr.decode().strip()}")
            try:
                yield Path(at)
            finally:
                subprocess.run(["umount", at], check=True)
    return context()


def small_disk(kib):
    """A tmpfs of `kib` KiB, mounted for the test."""
    return mounted(f"a tmpfs of {kib} KiB", "mount", "-t", "tmpfs", "-o", f"size={kib}k", "tmpfs")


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
        os.symlink("/dev/stdout", self.dir / "link")
        cases = [  # --log, the stream it names
            ("/dev/stdout", 1), ("/dev/fd/1", 1), ("/proc/self/fd/1", 1), ("link", 1),
            ("/dev/stderr", 2), ("/dev/fd/2", 2), ("/proc/self/fd/2", 2),
        ]
        for log, stream in cases:
            with self.subTest(log=log):
                out = self.dir / "out"
                out.write_bytes(b"before\n")
                with open(out, "ab") as appended:
                    if stream == 1:
                        done = replay(self.dir, log, stdout=appended)
                    else:
                        done = replay(self.dir, log, stderr=appended)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(out.read_bytes(), b"before\n" + self.log + (b"state=waiting\n" if stream == 1 else b""))

    def test_a_descriptor_open_on_a_file_is_written_at_its_place(self):
        cases = [  # --log, how descriptor 3 is opened on x (as `3>>x`, `3>x`), what x then holds
            ("/dev/fd/3", "ab", b"before\n" + self.log),
            ("/proc/self/fd/3", "ab", b"before\n" + self.log),
            ("/dev/fd/3", "wb", self.log),
        ]
        for log, mode, after in cases:
            with self.subTest(log=log, mode=mode):
                x = self.dir / "x"
                x.write_bytes(b"before\n")
                with open(x, mode) as fd3:
                    done = replay(self.dir, log, fd3=fd3)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(x.read_bytes(), after)

    def test_a_closed_standard_output_is_refused(self):
        cases = [  # how standard output is set up, the exit code, the line
            ("closed", 1, "lesson-replay: cannot write '/dev/stdout': Bad file descriptor\n"),
            ("on /dev/null", 0, ""),  # written only, as a shell's >/dev/null opens it: written there
        ]
        for how, code, said in cases:
            with self.subTest(how=how), open(os.devnull, "wb") as null:
                done = replay(self.dir, "/dev/stdout", stdout=null, closed=(1,) if how == "closed" else ())
                self.assertEqual(done.returncode, code)
                self.assertEqual(done.stderr.decode(), said)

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

    def test_on_a_disk_that_fills_a_stream_keeps_what_reached_it_and_a_made_file_goes(self):
        cases = [  # --log, what there is before, what is left after: None for nothing
            ("/dev/fd/3", "a stream", "the head of the log"),
            ("new.log", None, None),
            ("link", "a dangling link", "the link alone"),
        ]
        for log, before, after in cases:
            with self.subTest(log=log), small_disk(8) as disk:
                if before == "a dangling link":
                    os.symlink("target", disk / "link")
                with contextlib.ExitStack() as files:
                    fd3 = files.enter_context(open(disk / "x", "wb")) if before == "a stream" else None
                    done = replay(disk, log, fd3=fd3)
                self.assertEqual(done.returncode, 1)
                names = sorted(p.name for p in disk.iterdir())
                if after == "the head of the log":
                    kept = (disk / "x").read_bytes()
                    self.assertTrue(0 < len(kept) < len(self.log))
                    self.assertEqual(kept, self.log[:len(kept)])
                    self.assertEqual(done.stderr.decode(), f"lesson-replay: cannot write '{log}': No space left on "
                                                          f"device ({len(kept):,} bytes of it reached the stream "
                                                          "and stay there)\n")
                    self.assertEqual(names, ["x"])
                else:
                    self.assertEqual(done.stderr.decode(), f"lesson-replay: cannot write '{log}': "
                                                          "No space left on device\n")
                    self.assertEqual(names, ["link"] if after == "the link alone" else [])
                    if after == "the link alone":
                        self.assertEqual(os.readlink(disk / "link"), "target")

    def test_two_new_names_a_folder_holds_as_one_are_refused(self):
        if os.geteuid() != 0:
            self.skipTest("mounting an exFAT image takes root (CI runs the tests as root)")
        with contextlib.ExitStack() as stack:
            image = Path(stack.enter_context(tempfile.TemporaryDirectory())) / "disk.img"
            with open(image, "wb") as f:
                f.truncate(8 << 20)
            if subprocess.run(["mkfs.exfat", str(image)], capture_output=True).returncode != 0:
                self.skipTest("cannot make an exFAT image (mkfs.exfat, from exfatprogs)")
            loop = subprocess.run(["losetup", "--find", "--show", str(image)], capture_output=True)
            if loop.returncode != 0:
                self.skipTest("no loop device can be had (losetup --find)")
            device = loop.stdout.decode().strip()
            stack.callback(subprocess.run, ["losetup", "-d", device], capture_output=True)
            disk = stack.enter_context(mounted("an exFAT image through FUSE", "mount.exfat-fuse", device))
            done = replay(disk, "OUT.LOG", more=("--png", "out.log"))
            self.assertEqual(done.returncode, 2)
            self.assertEqual(done.stderr.decode(), "lesson-replay: --log 'OUT.LOG' and --png 'out.log' name one file: "
                                                   "each needs its own\n")
            self.assertEqual(list(disk.iterdir()), [])


if __name__ == "__main__":
    unittest.main()

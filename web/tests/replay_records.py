#!/usr/bin/env python3
"""Plays every run of records/runs.txt with the web build's lesson-replay under node and holds
each drawing log and reading against its records (NAME.log, NAME.reading): the WebAssembly
build draws, and gives a screen reader, what the desktop build does.

    web/tests/replay_records.py BUILD_WEB [RECORDS_DIR]

A run passes when its log and its reading equal their records byte for byte: the float maths of the lessons gives the
same float on every C library (platform/core/runtime.h). Prints one line per run that fails
(with its first difference) and last "N passed, N failed"; exits 1 when any failed.
"""
import concurrent.futures
import os
import subprocess
import sys
import tempfile


def runs(records_dir):
    with open(os.path.join(records_dir, "runs.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if fields and not fields[0].startswith("#"):
                name, program, seed, keys = fields  # the run list's own reader refuses any other line
                yield name, program, seed, keys


def first_difference(got, want):
    got_lines, want_lines = got.split(b"\n"), want.split(b"\n")
    for i, (g, w) in enumerate(zip(got_lines, want_lines)):
        if g != w:
            return f"line {i + 1}: {g[:120]!r}, recorded {w[:120]!r}"
    return f"{len(got_lines)} lines, recorded {len(want_lines)}"


def play(replay, records_dir, out_dir, run):
    name, program, seed, keys = run
    out = os.path.join(out_dir, name.replace("/", "_"))
    done = subprocess.run(["node", replay, program, "--seed", seed, "--keys", keys, "--log", out + ".log",
                           "--reading", out + ".reading"], capture_output=True, timeout=600)
    if done.returncode not in (0, 3):
        return f"{name}: lesson-replay.js exited {done.returncode}: {done.stderr.decode(errors='replace').strip()}"
    for kind, what in ((".log", "log"), (".reading", "reading")):
        with open(out + kind, "rb") as f:
            got = f.read()
        with open(os.path.join(records_dir, name + kind), "rb") as f:
            want = f.read()
        if got != want:
            return f"{name}: the {what} differs from its record at {first_difference(got, want)}"
    return None


def main():
    build_web = sys.argv[1]
    records_dir = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "..", "..", "records")
    replay = os.path.join(build_web, "tools", "lesson-replay.js")
    all_runs = list(runs(records_dir))
    with tempfile.TemporaryDirectory() as out_dir, \
            concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        outcomes = list(pool.map(lambda r: play(replay, records_dir, out_dir, r), all_runs))
    failures = [o for o in outcomes if o]
    for f in failures:
        print(f)
    print(f"{len(all_runs) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures or not all_runs else 0


if __name__ == "__main__":
    sys.exit(main())

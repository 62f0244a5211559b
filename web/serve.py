#!/usr/bin/env python3
"""Serves the built site on this machine alone, as a host should serve it:

    python3 web/serve.py DIR [--port N]

- each file with its type (.wasm as application/wasm, so that a browser compiles it as it
  comes);
- compressed with gzip for a browser that takes it (Content-Encoding), where the type is one
  that compresses (not the fonts and pictures, compressed already): a NAME.gz beside a file is
  sent as it is, else the file is compressed once and kept while it is unchanged;
- a file whose name carries its contents' hash (page.3f2a9c01be.js, build_site.py) marked to
  be kept for good, every other answer to be checked again, so that a new build is seen at
  once.

Ctrl-C stops it.
"""
import argparse
import errno
import functools
import gzip
import http.server
import io
import os
import re
import signal
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}


COMPRESSED = (".html", ".js", ".css", ".wasm", ".webmanifest", ".json", ".svg", ".txt")
LASTING = re.compile(r"\.[0-9a-f]{10}\.[^/]+$")
# path -> (mtime, size, gzip bytes), for the files compressed here.
_gzipped = {}
_gzipped_lock = threading.Lock()


def gzipped(path):
    """The file's bytes compressed, from NAME.gz beside it or compressed once here."""
    if os.path.isfile(path + ".gz"):
        with open(path + ".gz", "rb") as f:
            return f.read()
    st = os.stat(path)
    with _gzipped_lock:
        kept = _gzipped.get(path)
        if kept and kept[:2] == (st.st_mtime_ns, st.st_size):
            return kept[2]
    with open(path, "rb") as f:
        data = gzip.compress(f.read(), 9, mtime=0)
    with _gzipped_lock:
        _gzipped[path] = (st.st_mtime_ns, st.st_size, data)
    return data


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        lasting = LASTING.search(self.path.split("?", 1)[0])
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if lasting else "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        takes_gzip = any(part.split(";")[0].strip() == "gzip"
                         for part in self.headers.get("Accept-Encoding", "").split(","))
        if not (takes_gzip and path.endswith(COMPRESSED) and os.path.isfile(path)):
            return super().send_head()
        try:
            data = gzipped(path)
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        return io.BytesIO(data)

    def log_message(self, format, *args):
        pass  # one line when it starts, nothing for each request


def main():
    parser = argparse.ArgumentParser(description="Serves the lessons' site on localhost.")
    parser.add_argument("folder", help="the site's folder")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        print(f"serve: {args.folder} is no folder; build the site first", file=sys.stderr)
        sys.exit(2)
    handler = functools.partial(SiteHandler, directory=args.folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            print(f"serve: port {args.port} is in use; choose another with --port", file=sys.stderr)
        else:
            print(f"serve: cannot listen on port {args.port}: {e.strerror}", file=sys.stderr)
        sys.exit(2)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"Serving {args.folder} at http://localhost:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()

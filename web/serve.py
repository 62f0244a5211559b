#!/usr/bin/env python3
"""Serves the built site on this machine alone, every answer marked to be checked again (so
that a new build is seen at once):

    python3 web/serve.py DIR [--port N]

Ctrl-C stops it.
"""
import argparse
import errno
import functools
import http.server
import os
import signal
import sys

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


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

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

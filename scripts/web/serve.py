#!/usr/bin/env python3
"""Serves the web build (build/web/site) over HTTP with the content types the browser needs
(application/wasm for the game, application/manifest+json for the manifest), compressed with
gzip for browsers that take it, and revalidated on every load (so a new build is seen at once).
Prints the address, then serves until stopped with Ctrl-C.
    scripts/web/serve.py [--dir DIR] [--host ADDRESS] [--port N]
--host 127.0.0.1 (the default) serves this machine only; --host 0.0.0.0 also phones on the same
network. --port 0 takes a free port; --isolated makes the pages cross-origin isolated (the
browser's clock then reads to microseconds: for measurements)."""
import argparse
import gzip
import http.server
import os
import socketserver
import sys
from email.utils import formatdate, parsedate_to_datetime
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".svg", ".txt"}


class Handler(http.server.BaseHTTPRequestHandler):
    root: Path = Path(".")
    isolated = False
    gzipped: dict = {}  # path -> (mtime, size, compressed bytes)
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # quiet: one line per failed request only
        if len(args) > 1 and str(args[1]).startswith(("4", "5")):
            sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    @classmethod
    def compress(cls, target):
        """The file's gzip form, made once per version of the file."""
        stat = target.stat()
        cached = cls.gzipped.get(target)
        if not cached or cached[0] != stat.st_mtime_ns or cached[1] != stat.st_size:
            cached = (stat.st_mtime_ns, stat.st_size, gzip.compress(target.read_bytes(), 6, mtime=0))
            cls.gzipped[target] = cached
        return cached[2]

    def resolve(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        parts = [p for p in path.split("/") if p not in ("", ".")]
        if any(p == ".." or p.startswith(".") for p in parts):
            return None
        target = self.root.joinpath(*parts) if parts else self.root
        if target.is_dir():
            target = target / "index.html"
        return target if target.is_file() else None

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def respond(self, body):
        target = self.resolve()
        if target is None:
            self.send_error(404, "Not found")
            return
        stat = target.stat()
        tag = '"%x-%x"' % (stat.st_mtime_ns, stat.st_size)
        if self.headers.get("If-None-Match") == tag or self.not_modified_since(stat.st_mtime):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        suffix = target.suffix.lower()
        encoding = None
        if suffix in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", ""):
            data, encoding = self.compress(target), "gzip"
        else:
            data = target.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(suffix, "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", formatdate(stat.st_mtime, usegmt=True))
        self.send_header("X-Content-Type-Options", "nosniff")
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def not_modified_since(self, mtime):
        since = self.headers.get("If-Modified-Since")
        if not since or self.headers.get("If-None-Match"):
            return False
        try:
            return int(mtime) <= parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            return False


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    default_dir = Path(__file__).resolve().parents[2] / "build" / "web" / "site"
    parser = argparse.ArgumentParser(description="Serves the web build of Smokestack.")
    parser.add_argument("--dir", type=Path, default=default_dir)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--isolated", action="store_true")
    args = parser.parse_args()
    if not (args.dir / "index.html").is_file():
        sys.exit("serve: no web build in %s (./play --web builds it)" % args.dir)
    Handler.root = args.dir.resolve()
    Handler.isolated = args.isolated
    # Compressed before the first visit, which would otherwise wait for it.
    for file in Handler.root.iterdir():
        if file.is_file() and file.suffix.lower() in COMPRESSED:
            Handler.compress(file)
    server = Server((args.host, args.port), Handler)
    port = server.server_address[1]
    shown = "localhost" if args.host in ("127.0.0.1", "localhost") else args.host
    print("Smokestack is served on http://%s:%d/ (Ctrl-C stops it)" % (shown, port), flush=True)
    if args.host in ("0.0.0.0", "::"):
        print("On a phone on the same network open http://<this machine's address>:%d/" % port, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()

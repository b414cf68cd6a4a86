#!/usr/bin/python3
"""Serves the browser build's folder on 127.0.0.1 as a static web host would: each file with
its content type, compressed (the .br or .gz made beside it, as the browser accepts), and
revalidated on every load so that a new build shows at once (the page's service worker
keeps it for offline play). Each answer carries validators (an ETag of the bytes sent and
Last-Modified), and a request that names the copy it has (If-None-Match, If-Modified-Since)
is answered 304 without the body, so nothing comes down twice.

  serve_web.py DIR [--port N]     (port 0: any free port; the address is printed)
"""
import argparse
import email.utils
import functools
import hashlib
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".wav": "audio/wav",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}


class StaticHost(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if self.path.split("?")[0].endswith("/"):
            path = path.rstrip("/") + "/index.html"
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted:
                try:
                    body = open(path + suffix, "rb")
                except OSError:
                    continue
                return self.answer(body, path, encoding)
        try:
            return self.answer(open(path, "rb"), path, None)
        except OSError:
            self.send_error(404, "File not found")
            return None

    def answer(self, body, path, encoding):
        stat = os.fstat(body.fileno())
        tag = self.entity_tag(body, stat)
        modified = email.utils.formatdate(int(stat.st_mtime), usegmt=True)
        fresh = self.unchanged(tag, int(stat.st_mtime))
        self.send_response(304 if fresh else 200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", modified)
        self.send_header("Cache-Control", "no-cache")
        if fresh:
            self.end_headers()
            body.close()
            return None
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        return body

    def unchanged(self, tag, mtime):
        """Whether the browser's copy is the one it would get (If-None-Match wins)."""
        matches = self.headers.get("If-None-Match")
        if matches is not None:
            return matches.strip() == "*" or tag in (t.strip() for t in matches.split(","))
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return mtime <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            return False  # a date that does not read asks for the file

    # The tag of the bytes sent (each encoding is its own), remembered while the file stays
    # as it was: a rebuild that gives the same bytes keeps the tag.
    tags = {}

    def entity_tag(self, body, stat):
        key = (body.name, stat.st_mtime_ns, stat.st_size)
        if key not in self.tags:
            self.tags[key] = '"' + hashlib.sha256(body.read()).hexdigest()[:20] + '"'
            body.seek(0)
        return self.tags[key]

    def log_message(self, format, *args):  # quiet: one line per request is noise here
        pass


class Host(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that leaves mid-file (a closed tab) is no fault of the host's.
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8016)
    args = parser.parse_args()
    handler = functools.partial(StaticHost, directory=args.dir)
    server = Host(("127.0.0.1", args.port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())

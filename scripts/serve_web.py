#!/usr/bin/python3
"""Serves the browser build's folder on 127.0.0.1 as a static web host would: each file with
its content type, compressed (the .br or .gz made beside it, as the browser accepts), and
revalidated on every load so that a new build shows at once (the page's service worker
keeps it for offline play).

  serve_web.py DIR [--port N]     (port 0: any free port; the address is printed)
"""
import argparse
import os
import functools
import http.server
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".ttf": "font/ttf",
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
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(self.fstat_size(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

    @staticmethod
    def fstat_size(body):
        return os.fstat(body.fileno()).st_size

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

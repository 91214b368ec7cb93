"""The built site served over HTTP on 127.0.0.1 at a free port, in a thread,
as docs/hosting.md tells a static host to serve it: each file with its MIME
type, text and the wasm module gzip-compressed when the browser takes it,
revalidated on every visit, under the page's policy sent as a header with
frame-ancestors. It can be stopped, and the page must then work from its
service worker."""
import functools
import gzip
import http.server
import pathlib
import re
import threading

MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".svg"}


def content_security_policy(site_dir):
    """The page's own policy (its meta element), and what only a header can
    say: no other site may frame the page."""
    page = (site_dir / "index.html").read_text(encoding="utf-8")
    policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page).group(1)
    return f"{policy}; frame-ancestors 'none'"


class _HostHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **MIME_TYPES}

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        self.server.requested.append(self.path)

    def do_GET(self):  # noqa: N802 - the base class's name
        self._serve(with_body=True)

    def do_HEAD(self):  # noqa: N802 - the base class's name
        self._serve(with_body=False)

    def _serve(self, with_body):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if not path.is_file():
            self.send_error(404)
            return
        body = path.read_bytes()
        gzipped = path.suffix in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", "")
        if gzipped:
            body = gzip.compress(body, mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", MIME_TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        if gzipped:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        # The names carry no content hash: every visit asks whether a file
        # changed, and the service worker keeps the page working offline.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Content-Security-Policy", self.server.policy)
        self.end_headers()
        if with_body:
            self.wfile.write(body)


class SiteServer:
    def __init__(self, site_dir):
        handler = functools.partial(_HostHandler, directory=str(site_dir))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.requested = []
        self._server.policy = content_security_policy(site_dir)
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.origin = f"http://127.0.0.1:{self._server.server_address[1]}"
        self.stopped = False

    @property
    def requested(self):
        return list(self._server.requested)

    def stop(self):
        if not self.stopped:
            self._server.shutdown()
            self._server.server_close()
            self.stopped = True

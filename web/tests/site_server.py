"""The built site served over HTTP on 127.0.0.1 at a free port, in a thread,
as a static host serves it (the wasm module as application/wasm); it can be
stopped and the page must then work from its service worker."""
import functools
import http.server
import threading


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        self.server.requested.append(self.path)


class SiteServer:
    def __init__(self, site_dir):
        handler = functools.partial(_QuietHandler, directory=str(site_dir))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self._server.requested = []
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

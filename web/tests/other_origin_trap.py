"""A proxy that forwards nothing: it notes what the browser asked of any
origin other than the loopback site and refuses it. For an engine whose
driver reports no network requests (WebKitGTK)."""
import socketserver
import threading


class _Handler(socketserver.StreamRequestHandler):
    def handle(self):
        line = self.rfile.readline(65536).decode("latin-1").strip()
        if line:
            # "GET http://host/path HTTP/1.1" or "CONNECT host:443 HTTP/1.1"
            self.server.requested.append(line.split(" ")[1] if " " in line else line)
        self.wfile.write(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")


class _Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


class OtherOriginTrap:
    def __init__(self):
        self._server = _Server(("127.0.0.1", 0), _Handler)
        self._server.requested = []
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        self.address = f"127.0.0.1:{self._server.server_address[1]}"

    def take_requests(self):
        taken = list(self._server.requested)
        del self._server.requested[:len(taken)]
        return taken

    def stop(self):
        self._server.shutdown()
        self._server.server_close()

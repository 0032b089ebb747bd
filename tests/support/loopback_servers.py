#!/usr/bin/env python3
"""HTTP and FTP servers of the transfer tests, on 127.0.0.1 only.

  loopback_servers.py start <state file> <files folder> [<payload folder>]
      Starts both servers in the background and returns once their ports are in the state
      file ("http ftp pid" on one line). HTTP serves:
        /files/<name>    a file of the files folder (the tests write their lists there)
        /payload/<name>  a file of the payload folder
        /missing         404 with an error page
        /trickle         200 announcing 1 MB, sending 16 bytes every 0.1 s
        /bytes/<n>       n bytes of a repeating pattern
        /unannounced/<n> the same without a length: the body ends when the connection closes
      FTP: user "caelix", password "loopback-test", home <files folder>/ftp, passive mode.
      Both end after 90 minutes without a request or in all (CI's whole budget): ctest runs
      the window suites and the tour (half an hour under load) between the start and the tests.
  loopback_servers.py stop <state file>
      Ends them.
"""
import http.server
import os
import signal
import sys
import threading
import time

IDLE_LIMIT = 5400
TOTAL_LIMIT = 5400
last_request = time.monotonic()


def touch():
    global last_request
    last_request = time.monotonic()


def make_handler(files, payload):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def send_bytes(self, status, body):
            self.send_response(status)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def from_folder(self, folder, name):
            if not folder or "/" in name or "\\" in name or name.startswith("."):
                return None
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                return None
            with open(path, "rb") as f:
                return f.read()

        def do_GET(self):
            touch()
            path = self.path.split("?", 1)[0]
            body = None
            if path.startswith("/files/"):
                body = self.from_folder(files, path[len("/files/"):])
            elif path.startswith("/payload/"):
                body = self.from_folder(payload, path[len("/payload/"):])
            elif path.startswith("/bytes/") and path[len("/bytes/"):].isdigit():
                n = min(int(path[len("/bytes/"):]), 64 * 1024 * 1024)
                body = (b"0123456789abcdef" * (n // 16 + 1))[:n]
            elif path.startswith("/unannounced/") and path[len("/unannounced/"):].isdigit():
                n = min(int(path[len("/unannounced/"):]), 64 * 1024 * 1024)
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                try:
                    pattern = b"0123456789abcdef" * 64
                    for start in range(0, n, len(pattern)):
                        self.wfile.write(pattern[:min(len(pattern), n - start)])
                except OSError:
                    pass
                self.close_connection = True
                return
            elif path == "/trickle":
                self.send_response(200)
                self.send_header("Content-Length", str(1024 * 1024))
                self.end_headers()
                try:
                    for _ in range(600):
                        self.wfile.write(b"x" * 16)
                        self.wfile.flush()
                        touch()
                        time.sleep(0.1)
                except OSError:
                    pass
                self.close_connection = True
                return
            if body is None:
                self.send_bytes(404, b"<html><body>Not Found</body></html>")
            else:
                self.send_bytes(200, body)

    return Handler


def serve(state, files, payload):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    http_server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(files, payload))
    ftp_home = os.path.join(files, "ftp")
    os.makedirs(ftp_home, exist_ok=True)
    authorizer = DummyAuthorizer()
    authorizer.add_user("caelix", "loopback-test", ftp_home, perm="elradfmw")

    class Ftp(FTPHandler):
        def on_connect(self):
            touch()

        def on_file_received(self, file):
            touch()

    Ftp.authorizer = authorizer
    ftp_server = FTPServer(("127.0.0.1", 0), Ftp)
    ftp_port = ftp_server.socket.getsockname()[1]
    threading.Thread(target=http_server.serve_forever, daemon=True).start()
    threading.Thread(target=lambda: ftp_server.serve_forever(timeout=0.5, blocking=True), daemon=True).start()
    with open(state + ".tmp", "w") as f:
        f.write("%d %d %d\n" % (http_server.server_address[1], ftp_port, os.getpid()))
    os.replace(state + ".tmp", state)
    started = time.monotonic()
    while time.monotonic() - last_request < IDLE_LIMIT and time.monotonic() - started < TOTAL_LIMIT:
        time.sleep(0.5)
    os._exit(0)


def start(state, files, payload):
    if os.path.exists(state):
        stop(state)
    os.makedirs(files, exist_ok=True)
    files, payload = os.path.abspath(files), os.path.abspath(payload) if payload else ""
    if os.fork() == 0:
        os.setsid()
        if os.fork() != 0:
            os._exit(0)
        null = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(null, fd)
        try:
            serve(state, files, payload)
        finally:
            os._exit(1)
    for _ in range(100):
        if os.path.exists(state):
            return 0
        time.sleep(0.1)
    print("loopback servers did not start", file=sys.stderr)
    return 1


def stop(state):
    try:
        with open(state) as f:
            pid = int(f.read().split()[2])
        os.kill(pid, signal.SIGTERM)
    except (OSError, ValueError, IndexError):
        pass
    try:
        os.remove(state)
    except OSError:
        pass
    return 0


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "start":
        sys.exit(start(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else ""))
    if len(sys.argv) == 3 and sys.argv[1] == "stop":
        sys.exit(stop(sys.argv[2]))
    print(__doc__, file=sys.stderr)
    sys.exit(2)

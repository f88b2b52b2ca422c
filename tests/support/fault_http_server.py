#!/usr/bin/env python3
"""A loopback HTTP server for the download tests that misbehaves on request.

Started by a test (tests/support/fault_http_server.h); it prints "PORT <n>"
on its first line and serves until its standard input closes (the test ends).
With "--tls CERT KEY" it serves the same paths over TLS as well and prints
"TLSPORT <n>" on the second line, and over TLS 1.0 and 1.1 only on the port
of the third line "OLDTLSPORT <n>" (0 when the TLS library refuses them).

Paths (the query gives the numbers):
  /ok?size=N&ms=M       200, N bytes (default 32) named after the full request, after M ms
  /empty                200 with an empty body
  /status?code=C        C with a short body
  /slow?ms=M            200 after M ms
  /stall?after=N        headers with Content-Length 1000, N bytes, then silence
  /silent               accepts, reads the request, never answers
  /reset                closes the connection at once without an answer (RST)
  /truncated?size=N     Content-Length 2N, N bytes, then closes
  /redirect?to=URL&code=C  C (default 302) to URL
  /gzip?size=N          200, N bytes of 'z' gzip-encoded
  /echo                 200, the request's method, headers and body
  /hits                 the request log: one "path?query" line per request so far,
                        in arrival order, then "max <n>" (most requests in flight at once)
"""
import gzip
import socket
import ssl
import struct
import sys
import threading
import time
import urllib.parse
import warnings
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOCK = threading.Lock()
LOG = []
IN_FLIGHT = [0, 0]  # now, most


def body_for(target, size):
    seed = target.encode("utf-8")
    out = bytearray()
    while len(out) < size:
        out += seed + b"|"
    return bytes(out[:size])


class Server(ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = 128  # many workers connect at once

    def handle_error(self, request, client_address):
        pass  # a reset or a client that gave up: nothing to report


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def number(self, query, name, default):
        try:
            return int(query.get(name, [default])[0])
        except ValueError:
            return default

    def answer(self, code, body, headers=()):
        self.send_response(code)
        self.send_header("Content-Length", str(len(body)))
        for k, v in headers:
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        self.do_GET()

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(parts.query)
        path = parts.path
        if path == "/hits":
            with LOCK:
                text = "".join(line + "\n" for line in LOG) + "max %d\n" % IN_FLIGHT[1]
            self.answer(200, text.encode("utf-8"))
            return
        with LOCK:
            LOG.append(self.path)
            IN_FLIGHT[0] += 1
            IN_FLIGHT[1] = max(IN_FLIGHT[1], IN_FLIGHT[0])
        try:
            self.serve(path, query)
        finally:
            with LOCK:
                IN_FLIGHT[0] -= 1

    def serve(self, path, query):
        length = int(self.headers.get("Content-Length") or 0)
        request_body = self.rfile.read(length) if length > 0 else b""
        if path == "/ok":
            time.sleep(self.number(query, "ms", 0) / 1000.0)
            self.answer(200, body_for(self.path, self.number(query, "size", 32)))
        elif path == "/empty":
            self.answer(200, b"")
        elif path == "/status":
            self.answer(self.number(query, "code", 500), b"error page")
        elif path == "/slow":
            time.sleep(self.number(query, "ms", 1000) / 1000.0)
            self.answer(200, b"slow answer")
        elif path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"s" * self.number(query, "after", 10))
            self.wfile.flush()
            time.sleep(120)
        elif path == "/silent":
            time.sleep(120)
        elif path == "/reset":
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
        elif path == "/truncated":
            n = self.number(query, "size", 100)
            self.send_response(200)
            self.send_header("Content-Length", str(2 * n))
            self.end_headers()
            self.wfile.write(b"t" * n)
            self.wfile.flush()
            self.close_connection = True
        elif path == "/redirect":
            self.answer(self.number(query, "code", 302), b"", [("Location", query.get("to", ["/ok"])[0])])
        elif path == "/gzip":
            packed = gzip.compress(b"z" * self.number(query, "size", 1000))
            self.answer(200, packed, [("Content-Encoding", "gzip")])
        elif path == "/echo":
            head = "%s %s\n" % (self.command, self.path)
            head += "".join("%s: %s\n" % (k, v) for k, v in self.headers.items())
            self.answer(200, head.encode("utf-8") + b"\n" + request_body)
        else:
            self.answer(404, b"not found")


def main():
    warnings.filterwarnings("ignore", category=DeprecationWarning)  # the old TLS versions are the point
    server = Server(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    if len(sys.argv) == 4 and sys.argv[1] == "--tls":
        secure = Server(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        secure.socket = context.wrap_socket(secure.socket, server_side=True)
        threading.Thread(target=secure.serve_forever, daemon=True).start()
        print("TLSPORT %d" % secure.server_address[1], flush=True)
        # the same over TLS 1.0 and 1.1 only, which clients must refuse
        old = Server(("127.0.0.1", 0), Handler)
        old_context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        old_port = 0
        try:
            old_context.set_ciphers("DEFAULT:@SECLEVEL=0")
            old_context.minimum_version = ssl.TLSVersion.TLSv1
            old_context.maximum_version = ssl.TLSVersion.TLSv1_1
            old_context.load_cert_chain(sys.argv[2], sys.argv[3])
            old.socket = old_context.wrap_socket(old.socket, server_side=True)
            threading.Thread(target=old.serve_forever, daemon=True).start()
            old_port = old.server_address[1]
        except (ssl.SSLError, ValueError):
            pass
        print("OLDTLSPORT %d" % old_port, flush=True)
    sys.stdin.read()  # the test closes our input when it ends
    server.shutdown()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""A WMS server on loopback for the tests: a small HTTP server that hands
every GET request to the map server's CGI program with the given config
file, and answers with what the program printed. Prints the port it
listens on as the first line of its output, then serves until it is
killed. Every request is appended to the log file when one is given.

    wms_test_server.py <mapserv> <config file> [log file] [version]

With a version, a capabilities request is answered in that version, as an
older server that knows no later one answers.
"""
import http.server
import os
import subprocess
import sys


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path, _, query = self.path.partition("?")
        if version and "GETCAPABILITIES" in query.upper():
            query = "&".join("VERSION=" + version if p.upper().startswith("VERSION=") else p
                             for p in query.split("&"))
        if log:
            with open(log, "a") as f:
                f.write(query + "\n")
        env = dict(os.environ, REQUEST_METHOD="GET", QUERY_STRING=query, SCRIPT_NAME=path,
                   SERVER_NAME="127.0.0.1", SERVER_PORT=str(self.server.server_port),
                   MAPSERVER_CONFIG_FILE=config)
        out = subprocess.run([mapserv], env=env, capture_output=True).stdout
        head, _, body = out.partition(b"\r\n\r\n")
        if not _:
            head, _, body = out.partition(b"\n\n")
        status, headers = 200, []
        for line in head.decode("latin-1").splitlines():
            name, _, value = line.partition(":")
            if name.lower() == "status":
                status = int(value.split()[0])
            elif name:
                headers.append((name, value.strip()))
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


mapserv, config = sys.argv[1], sys.argv[2]
log = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
version = sys.argv[4] if len(sys.argv) > 4 else None
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()

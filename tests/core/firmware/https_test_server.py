#!/usr/bin/env python3
"""A small HTTPS server on loopback for the web update tests.

Makes its certificates at start with openssl in FOLDER: ca.pem (the CA that signed the server's
certificate, for 127.0.0.1 and localhost) and other_ca.pem (a CA that signed nothing here), then
listens on 127.0.0.1 on a free port, prints the port on a line of its own and serves until killed.
Every request's path is appended to FOLDER/requests.log.

The first part of a path chooses the answer; the rest of the path is ignored:
  /text/WORDS/...   status 200, body WORDS (percent-decoded)
  /status/N/...     status N, a short body
  /stall/...        reads the request and never answers
  /size/N/...       status 200, N bytes of generated data, streamed (nothing stored)
  /stream/N/...     the same without announcing the length: the body ends when the connection
                    closes
  /trickle/N/WORDS/...  status 200, announces N + len(WORDS) bytes, sends N blanks one every
                    0.25 s, then WORDS
  /slow/N/RATE/...  status 200, N bytes of generated data at about RATE bytes a second
  /cab/N/EXTRA/...  status 200, a body that begins with a cabinet header giving the cabinet's
                    length as N, then generated data up to N + EXTRA bytes (EXTRA may be
                    negative), its length announced; EXTRA "endless": data without end, no
                    length announced
  /file/NAME/...    status 200, the bytes of FOLDER/NAME
  /site/NAME/.../F  the bytes of FOLDER/NAME/F (the last part of the path), 404 when absent
"""

import argparse
import http.server
import os
import socketserver
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def make_ca(folder, name):
    key = os.path.join(folder, name + ".key")
    cert = os.path.join(folder, name + ".pem")
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=" + name,
            "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    return key, cert


def make_certificates(folder):
    ca_key, ca_cert = make_ca(folder, "ca")
    make_ca(folder, "other_ca")
    key = os.path.join(folder, "server.key")
    csr = os.path.join(folder, "server.csr")
    cert = os.path.join(folder, "server.pem")
    ext = os.path.join(folder, "server.ext")
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
            "-keyout", key, "-out", csr, "-subj", "/CN=localhost")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                "basicConstraints=CA:FALSE\n"
                "extendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", csr, "-CA", ca_cert, "-CAkey", ca_key, "-CAcreateserial",
            "-out", cert, "-days", "2", "-extfile", ext)
    return cert, key


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    folder = "."

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        with open(os.path.join(self.folder, "requests.log"), "a") as log:
            log.write(self.path + "\n")
        parts = self.path.split("/")
        kind = parts[1] if len(parts) > 1 else ""
        arg = urllib.parse.unquote(parts[2]) if len(parts) > 2 else ""
        if kind == "text":
            self.send_body(200, arg.encode("latin-1"))
        elif kind == "status":
            self.send_body(int(arg), b"not here\n")
        elif kind == "stall":
            while True:
                time.sleep(3600)
        elif kind == "size":
            self.send_generated(int(arg))
        elif kind == "stream":
            self.send_generated(int(arg), announce=False)
        elif kind == "trickle":
            self.send_trickle(int(arg), urllib.parse.unquote(parts[3]).encode("latin-1"))
        elif kind == "slow":
            self.send_slow(int(arg), int(parts[3]))
        elif kind == "cab":
            self.send_cabinet(int(arg), parts[3])
        elif kind == "file":
            with open(os.path.join(self.folder, os.path.basename(arg)), "rb") as f:
                self.send_body(200, f.read())
        elif kind == "site":
            path = os.path.join(self.folder, os.path.basename(arg), os.path.basename(parts[-1]))
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    self.send_body(200, f.read())
            else:
                self.send_body(404, b"not here\n")
        else:
            self.send_body(404, b"unknown\n")

    def send_body(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_trickle(self, count, words):
        self.send_response(200)
        self.send_header("Content-Length", str(count + len(words)))
        self.end_headers()
        try:
            for _ in range(count):
                self.wfile.write(b" ")
                time.sleep(0.25)
            self.wfile.write(words)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def send_slow(self, size, rate):
        self.send_response(200)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        piece = bytes(max(rate // 10, 1))
        left = size
        try:
            while left > 0:
                chunk = piece[:min(left, len(piece))]
                self.wfile.write(chunk)
                left -= len(chunk)
                time.sleep(0.1)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def send_cabinet(self, length, extra):
        header = b"MSCF" + bytes(4) + length.to_bytes(4, "little")
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        endless = extra == "endless"
        if endless:
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(length + int(extra)))
        self.end_headers()
        piece = bytes(range(256)) * 1024  # 256 KiB
        left = None if endless else length + int(extra) - len(header)
        try:
            self.wfile.write(header)
            while left is None or left > 0:
                chunk = piece if left is None else piece[:min(left, len(piece))]
                self.wfile.write(chunk)
                if left is not None:
                    left -= len(chunk)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass  # the client stopped reading

    def send_generated(self, size, announce=True):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if announce:
            self.send_header("Content-Length", str(size))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        piece = bytes(range(256)) * 1024  # 256 KiB
        left = size
        try:
            while left > 0:
                chunk = piece[:min(left, len(piece))]
                self.wfile.write(chunk)
                left -= len(chunk)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass  # the client stopped reading at its cap


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    args = parser.parse_args()
    cert, key = make_certificates(args.folder)
    Handler.folder = args.folder
    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())

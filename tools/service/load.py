#!/usr/bin/env python3
"""Measures deadhall-service under hostile and busy clients, on 127.0.0.1 only.

Starts the built service on a free port with a throw-away data directory, then:
  idle       opens IDLE connections that never send, and times genuine requests;
  slowloris  opens SLOW connections that trickle a request header forever, and times
             genuine requests;
  keepalive  sends COUNT requests over one kept-alive connection, then COUNT requests
             each on a new connection (Connection: close), and prints both rates.
Every scenario has a fixed number of requests and a deadline; the script stops the
service and exits 1 when a genuine request takes longer than --limit seconds.

usage: tools/service/load.py [--service build/tools/service/deadhall-service]
                             [--idle 30] [--slow 20] [--count 2000] [--limit 1.0]
"""

import argparse
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

HOST = "127.0.0.1"
DEADLINE = 30.0  # seconds any one scenario may take
REQUEST = "GET /region HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n"


def start_service(binary, data_dir):
    root = os.path.dirname(os.path.abspath(__file__))
    process = subprocess.Popen(
        [binary, "--port", "0", "--data-dir", data_dir, "--game-info", os.path.join(root, "game-info.json")],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    if not line.startswith("listening on "):
        process.kill()
        sys.exit("load: the service did not start: " + line.strip())
    return process, int(line.rsplit(":", 1)[1])


def read_answer(sock, buffered=b""):
    """Reads one HTTP answer; returns (status, rest of the stream already read)."""
    data = buffered
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(65536)
        if not chunk:
            raise ConnectionError("closed before the answer's head")
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(rest) < length:
        chunk = sock.recv(65536)
        if not chunk:
            raise ConnectionError("closed inside the answer's body")
        rest += chunk
    return int(head.split(b" ", 2)[1]), rest[length:]


def genuine(port):
    """Seconds one request on a new connection takes to be answered."""
    began = time.monotonic()
    with socket.create_connection((HOST, port), timeout=DEADLINE) as sock:
        sock.sendall(REQUEST.format("Connection: close\r\n").encode())
        status, _ = read_answer(sock)
    if status != 200:
        raise RuntimeError("status %d" % status)
    return time.monotonic() - began


def time_genuine(port, label, limit, tries=5, spacing=0.3):
    worst = 0.0
    for _ in range(tries):
        try:
            worst = max(worst, genuine(port))
        except (OSError, RuntimeError) as error:
            print("%-10s genuine request failed: %s" % (label, error))
            return False
        time.sleep(spacing)
    print("%-10s slowest of %d genuine requests: %.3f s" % (label, tries, worst))
    return worst <= limit


def idle(port, count, limit):
    held = [socket.create_connection((HOST, port)) for _ in range(count)]
    time.sleep(0.2)
    try:
        return time_genuine(port, "idle x%d" % count, limit)
    finally:
        for sock in held:
            sock.close()


def slowloris(port, count, limit):
    stop = threading.Event()
    held = []

    def trickle(sock):
        # A header that never ends: one byte every half second.
        try:
            sock.sendall(b"POST /highscores HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ")
            while not stop.wait(0.5):
                sock.sendall(b"a")
        except OSError:
            pass

    threads = []
    for _ in range(count):
        sock = socket.create_connection((HOST, port))
        held.append(sock)
        threads.append(threading.Thread(target=trickle, args=(sock,), daemon=True))
        threads[-1].start()
    time.sleep(0.5)
    try:
        return time_genuine(port, "slow x%d" % count, limit)
    finally:
        stop.set()
        for sock in held:
            sock.close()
        for thread in threads:
            thread.join()


def keepalive(port, count):
    deadline = time.monotonic() + DEADLINE
    began = time.monotonic()
    done = 0
    connections = 0
    while done < count and time.monotonic() < deadline:
        # The service ends a kept-alive connection after many requests; open the next.
        connections += 1
        with socket.create_connection((HOST, port), timeout=DEADLINE) as sock:
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            rest = b""
            try:
                while done < count and time.monotonic() < deadline:
                    sock.sendall(REQUEST.format("").encode())
                    status, rest = read_answer(sock, rest)
                    if status != 200:
                        return False
                    done += 1
            except ConnectionError:
                pass
    kept = done / (time.monotonic() - began)

    began = time.monotonic()
    closed = 0
    while closed < count and time.monotonic() < deadline + DEADLINE:
        genuine(port)
        closed += 1
    fresh = closed / (time.monotonic() - began)
    print("keepalive  %d requests on %d connection(s): %.0f requests/s" % (done, connections, kept))
    print("close      %d requests on new connections: %.0f requests/s" % (closed, fresh))
    return done == count and kept >= fresh


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--service", default=os.path.join(here, "..", "..", "build", "tools", "service", "deadhall-service"))
    parser.add_argument("--idle", type=int, default=30)
    parser.add_argument("--slow", type=int, default=20)
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--limit", type=float, default=1.0)
    args = parser.parse_args()
    if not (0 <= args.idle <= 2000 and 0 <= args.slow <= 500 and 1 <= args.count <= 100000):
        sys.exit("load: --idle up to 2000, --slow up to 500, --count from 1 to 100000")

    with tempfile.TemporaryDirectory() as data_dir:
        process, port = start_service(args.service, data_dir)
        try:
            results = [idle(port, args.idle, args.limit), slowloris(port, args.slow, args.limit),
                       keepalive(port, args.count)]
        finally:
            process.terminate()
            process.wait(timeout=10)
    if not all(results):
        print("load: FAILED")
        return 1
    print("load: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

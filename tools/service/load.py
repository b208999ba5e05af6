#!/usr/bin/env python3
"""Measures deadhall-service under hostile and busy clients, on 127.0.0.1 only.

Starts the built service (and, with --compare, another build of it, one after the other
in the same run) on a free port with a throw-away data directory, then:
  held        keeps IDLE connections that never send and SLOW connections that trickle a
              request head forever open (reopening those the service closes), and times
              GENUINE requests, each on a new connection, beside them;
  throughput  drives the highscore list route over kept-alive connections with the C++
              driver deadhall-service-keepalive-load for SECONDS, the service pinned to
              --cores cores (the new service with as many --workers), the driver to others.
Each scenario is bounded in time; nothing here is a pass or fail, only figures.

usage: tools/service/load.py [--service build/tools/service/deadhall-service] [--compare OLD-BINARY]
                             [--idle 10000] [--slow 500] [--genuine 300] [--seconds 5] [--cores 4]
"""

import argparse
import hashlib
import os
import resource
import selectors
import socket
import subprocess
import sys
import tempfile
import threading
import time

HOST = "127.0.0.1"
HERE = os.path.dirname(os.path.abspath(__file__))
GENUINE_DEADLINE = 20.0  # seconds one genuine request may take before it counts as failed
HELD_DEADLINE = 90.0     # seconds the genuine requests of one held scenario may take in all
LIST_BODY = "game=room&days=0&amount=10"


def raise_fd_limit(wanted):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    target = hard if hard != resource.RLIM_INFINITY else wanted
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(max(soft, wanted), target), hard))
    return resource.getrlimit(resource.RLIMIT_NOFILE)[0]


def start_service(binary, data_dir, extra=(), cores=None):
    command = [binary, "--port", "0", "--data-dir", data_dir, "--game-info", os.path.join(HERE, "game-info.json")]
    command += list(extra)
    if cores:
        command = ["taskset", "-c", cores] + command
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = process.stdout.readline()
    if not line.startswith("listening on "):
        process.kill()
        sys.exit("load: the service did not start: " + line.strip())
    return process, int(line.rsplit(":", 1)[1])


def stop_service(process):
    process.terminate()
    try:
        process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def read_answer(sock):
    data = b""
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
    return int(head.split(b" ", 2)[1])


def list_request(connection_header=""):
    return ("POST /highscores HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: %d\r\n%s\r\n%s" % (len(LIST_BODY), connection_header, LIST_BODY)).encode()


def seed_scores(port, count=50):
    """Valid submissions, one per player, so that the list route has rows to read."""
    with open(os.path.join(HERE, "score-addend.txt")) as f:
        addend = int(f.readline().strip())
    md5 = lambda text: hashlib.md5(text.encode()).hexdigest()
    for player in range(1, count + 1):
        scores, time_game, data = 100 * player, 60 + player, "[]"
        body = ("game=room&version=1.0&name=Player%03d&player=%d&scores=%d&time_game=%d&data=%s&russian=False"
                "&hash=%s&hash_data=%s" % (player, player, scores, time_game, data,
                                           md5("room1.0" + str(time_game + scores + addend)), md5("room1.0" + data)))
        with socket.create_connection((HOST, port), timeout=10) as sock:
            sock.sendall(("POST /highscores HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s"
                          % (len(body), body)).encode())
            read_answer(sock)


class HeldConnections:
    """IDLE silent and SLOW trickling connections, reopened whenever the service closes one."""

    def __init__(self, port, idle, slow):
        self.port, self.stop = port, threading.Event()
        self.selector = selectors.DefaultSelector()
        self.reopened = 0
        self.slow = set()
        self.started = set()  # trickling sockets that have sent the start of their head
        for i in range(idle + slow):
            self.open(trickle=i >= idle)
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def open(self, trickle):
        sock = socket.socket()
        sock.setblocking(False)
        sock.connect_ex((HOST, self.port))
        self.selector.register(sock, selectors.EVENT_READ, trickle)
        if trickle:
            self.slow.add(sock)

    def run(self):
        next_trickle = time.monotonic()
        while not self.stop.is_set():
            for key, _ in self.selector.select(timeout=0.1):
                try:
                    gone = not key.fileobj.recv(65536)
                except BlockingIOError:
                    gone = False
                except OSError:
                    gone = True
                if gone:
                    self.selector.unregister(key.fileobj)
                    self.slow.discard(key.fileobj)
                    self.started.discard(key.fileobj)
                    key.fileobj.close()
                    self.reopened += 1
                    self.open(key.data)
            if time.monotonic() >= next_trickle:
                next_trickle += 0.5
                for sock in list(self.slow):
                    try:
                        sock.send(b"a" if sock in self.started else
                                  b"POST /highscores HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ")
                        self.started.add(sock)
                    except OSError:
                        pass

    def close(self):
        self.stop.set()
        self.thread.join()
        for key in list(self.selector.get_map().values()):
            key.fileobj.close()


def held(port, idle, slow, genuine):
    began = time.monotonic()
    connections = HeldConnections(port, idle, slow)
    opened = time.monotonic() - began
    time.sleep(1.0)
    times, failed = [], 0
    deadline = time.monotonic() + HELD_DEADLINE
    try:
        for _ in range(genuine):
            if time.monotonic() > deadline:
                break
            start = time.monotonic()
            try:
                with socket.create_connection((HOST, port), timeout=GENUINE_DEADLINE) as sock:
                    sock.sendall(list_request("Connection: close\r\n"))
                    if read_answer(sock) != 200:
                        failed += 1
                        continue
                times.append(time.monotonic() - start)
            except OSError:
                failed += 1
            time.sleep(0.01)
    finally:
        connections.close()
    times.sort()
    pick = lambda q: times[min(len(times) - 1, int(q * len(times)))] * 1000 if times else float("nan")
    return ("%d idle + %d slow held (opened in %.1f s, %d reopened): %d genuine answered, %d failed;"
            " p50 %.1f ms, p99 %.1f ms, max %.1f ms"
            % (idle, slow, opened, connections.reopened, len(times), failed, pick(0.5), pick(0.99), pick(1.0)))


def throughput(port, driver, seconds, cores):
    with tempfile.NamedTemporaryFile("wb", delete=False) as request:
        request.write(list_request())
    try:
        command = [driver, str(port), "64", "4", str(seconds), request.name]
        if cores:
            command = ["taskset", "-c", cores] + command
        run = subprocess.run(command, capture_output=True, text=True, timeout=seconds + 60)
        return (run.stdout + run.stderr).strip()
    finally:
        os.unlink(request.name)


def measure(label, binary, args, new):
    serve_cores = "0-%d" % (args.cores - 1)
    drive_cores = "%d-%d" % (args.cores, 2 * args.cores - 1)
    driver = os.path.join(os.path.dirname(os.path.abspath(args.service)), "deadhall-service-keepalive-load")
    with tempfile.TemporaryDirectory() as data_dir:
        process, port = start_service(binary, data_dir)
        try:
            seed_scores(port)
            print("%-8s held       %s" % (label, held(port, args.idle, args.slow, args.genuine)), flush=True)
        finally:
            stop_service(process)
        extra = ["--workers", str(args.cores)] if new else []
        process, port = start_service(binary, data_dir, extra, serve_cores)
        try:
            print("%-8s throughput %s (list route, %d cores%s)"
                  % (label, throughput(port, driver, args.seconds, drive_cores), args.cores,
                     ", %d workers" % args.cores if new else ""), flush=True)
        finally:
            stop_service(process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--service", default=os.path.join(HERE, "..", "..", "build", "tools", "service", "deadhall-service"))
    parser.add_argument("--compare", help="another build of the service, measured the same way after this one")
    parser.add_argument("--idle", type=int, default=10000)
    parser.add_argument("--slow", type=int, default=500)
    parser.add_argument("--genuine", type=int, default=300)
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--cores", type=int, default=4)
    args = parser.parse_args()
    if not (0 <= args.idle <= 15000 and 0 <= args.slow <= 2000 and 1 <= args.genuine <= 10000
            and 0 < args.seconds <= 60 and 1 <= args.cores <= (os.cpu_count() or 2) // 2):
        sys.exit("load: --idle up to 15000, --slow up to 2000, --genuine 1 to 10000, --seconds up to 60, "
                 "--cores up to half the machine's")
    limit = raise_fd_limit(args.idle + args.slow + 256)
    if limit < args.idle + args.slow + 256:
        sys.exit("load: the descriptor limit (%d) cannot hold that many connections" % limit)
    measure("service", args.service, args, True)
    if args.compare:
        measure("compare", args.compare, args, False)
    return 0


if __name__ == "__main__":
    sys.exit(main())

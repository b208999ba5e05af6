#!/usr/bin/env python3
"""Measures deadhall-service's stores on 127.0.0.1 only, each scenario bounded in size.

  board   fills a leaderboard of ROWS results (SQLite, then a throw-away PostgreSQL
          cluster that syncs to disk as a server would), then times REQUESTS submissions
          and REQUESTS best lists through the service, one at a time on a kept-alive
          connection, and prints their p50, p99 and worst times;
  shared  starts three services on one PostgreSQL database and sends them a mixed load
          from several clients at once (new results, a repeat of each client's last
          result to another service, one player's results spread over all three, best
          lists), then counts the rows against the "added" answers and compares each
          service's best list;
  outage  the same three services under new results while PostgreSQL is stopped at once
          and started again: counts the 503 answers, and checks that every result
          answered "added" is stored once.
Exits 1 when a count or a list disagrees.

usage: tools/service/store_load.py [--service build/tools/service/deadhall-service]
         [--cluster build/tests/support/deadhall-test-postgres] [--rows 1000000]
         [--requests 2000] [--scenario board|shared|outage|all]
"""

import argparse
import hashlib
import http.client
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

HOST = "127.0.0.1"
ROOT = os.path.dirname(os.path.abspath(__file__))
GAME, VERSION, DATA = "room", "1.4", "kills: 3,"
MAX_PER_HOUR = 20  # the service's limit of results per player and hour


def addend():
    with open(os.path.join(ROOT, "score-addend.txt")) as f:
        return int(f.readline().strip())


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


def submission(name, player, scores, time_game=600):
    return {"game": GAME, "version": VERSION, "player": str(player), "name": name, "scores": str(scores),
            "time_game": str(time_game), "hash": md5(GAME + VERSION + str(time_game + scores + addend())),
            "russian": "False", "data": DATA, "hash_data": md5(GAME + VERSION + DATA)}


def best_list(days=7, amount=100):
    return {"game": GAME, "days": str(days), "amount": str(amount), "version": VERSION, "russian": "False"}


class Service:
    def __init__(self, binary, data_dir, database=None):
        args = [binary, "--port", "0", "--data-dir", data_dir, "--game-info", os.path.join(ROOT, "game-info.json")]
        if database:
            args += ["--database", database]
        self.process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("listening on "):
            self.process.kill()
            sys.exit("store_load: the service did not start: " + line.strip())
        self.port = int(line.rsplit(":", 1)[1])

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Client:
    """One kept-alive connection; post() returns (status, body, seconds)."""

    def __init__(self, port):
        self.port = port
        self.connection = http.client.HTTPConnection(HOST, port, timeout=10)

    def post(self, fields):
        body = urllib.parse.urlencode(fields)
        headers = {"Content-Type": "application/x-www-form-urlencoded"}
        for attempt in range(2):
            start = time.perf_counter()
            try:
                self.connection.request("POST", "/highscores", body, headers)
                answer = self.connection.getresponse()
                text = answer.read().decode()
                return answer.status, text, time.perf_counter() - start
            except (http.client.HTTPException, ConnectionError):
                # The server closed an idle kept-alive connection; open another once.
                self.connection.close()
                self.connection = http.client.HTTPConnection(HOST, self.port, timeout=10)
                if attempt:
                    raise
        raise AssertionError("unreachable")


def percentile(times, fraction):
    ordered = sorted(times)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def report(what, times):
    ms = [t * 1000 for t in times]
    print(f"  {what:<11} n={len(ms):<6} p50 {percentile(ms, 0.50):6.2f} ms   p99 {percentile(ms, 0.99):6.2f} ms"
          f"   worst {max(ms):7.2f} ms", flush=True)


def psql(url, sql):
    return subprocess.run(["psql", "-q", "-At", "-v", "ON_ERROR_STOP=1", url, "-c", sql], check=True,
                          capture_output=True, text=True).stdout.strip()


# Results of `players` names over the last 30 days; scores spread widely.
FILL_SQL = {
    "sqlite": "WITH RECURSIVE g(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM g WHERE x < {rows})"
              " INSERT INTO score (received_at, game, version, player, name, scores, time_game, russian, data, peer)"
              " SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-' || (abs(random()) % 2592000) || ' seconds'),"
              " 'room', '1.4', x % {players}, 'Player ' || (x % {players}), abs(random()) % 1000000, 600, 0, '',"
              " 'fill' FROM g",
    "postgresql": "INSERT INTO score (received_at, game, version, player, name, scores, time_game, russian, data,"
                  " peer) SELECT now() - random() * interval '30 days', 'room', '1.4', x % {players},"
                  " 'Player ' || (x % {players}), (random() * 1000000)::bigint, 600, 0, '', 'fill'"
                  " FROM generate_series(1, {rows}) x",
}


def measure_board(service, requests, first_player):
    client = Client(service.port)
    submit_times, list_times = [], []
    for k in range(requests):
        status, body, seconds = client.post(submission(f"Load {k}", first_player + k, 1000 + k))
        if status != 200 or body != "players:added":
            sys.exit(f"store_load: submission {k} answered {status} {body[:80]}")
        submit_times.append(seconds)
        days = 7 if k % 2 == 0 else 0
        status, body, seconds = client.post(best_list(days=days, amount=100))
        if status != 200 or not body.startswith("players:{"):
            sys.exit(f"store_load: list {k} answered {status} {body[:80]}")
        list_times.append(seconds)
    report("submission", submit_times)
    report("best list", list_times)


def board_sqlite(args, work):
    data_dir = os.path.join(work, "sqlite")
    service = Service(args.service, data_dir)
    try:
        start = time.time()
        with sqlite3.connect(os.path.join(data_dir, "service.sqlite"), timeout=30) as db:
            db.execute(FILL_SQL["sqlite"].format(rows=args.rows, players=args.rows // 20))
            db.execute("ANALYZE")
        print(f"SQLite: {args.rows} results filled in {time.time() - start:.1f} s", flush=True)
        measure_board(service, args.requests, args.rows)
        # For comparison: the list as the service used to read it, grouping every result
        # of the game, timed in the database alone on the same file.
        with sqlite3.connect(os.path.join(data_dir, "service.sqlite"), timeout=30) as db:
            times = []
            for _ in range(20):
                begin = time.perf_counter()
                db.execute("SELECT name, MAX(scores) AS best, id FROM score WHERE game = ? AND received_at >="
                           " strftime('%Y-%m-%dT%H:%M:%fZ', 'now', '-7 days') GROUP BY name"
                           " ORDER BY best DESC, id ASC LIMIT 100", (GAME,)).fetchall()
                times.append(time.perf_counter() - begin)
            report("old query", times)
    finally:
        service.stop()


def board_postgres(args, work, base):
    url = base + "board"
    psql(base + "postgres", "CREATE DATABASE board")
    service = Service(args.service, os.path.join(work, "pg-board"), url)
    try:
        start = time.time()
        psql(url, FILL_SQL["postgresql"].format(rows=args.rows, players=args.rows // 20))
        psql(url, "ANALYZE score")
        print(f"PostgreSQL: {args.rows} results filled in {time.time() - start:.1f} s", flush=True)
        measure_board(service, args.requests, args.rows)
    finally:
        service.stop()


def shared(args, work, base):
    url = base + "shared"
    psql(base + "postgres", "CREATE DATABASE shared")
    services = [Service(args.service, os.path.join(work, f"pg-shared-{i}"), url) for i in range(3)]
    added, refused, failed = [0], [0], []
    guard = threading.Lock()
    per_client = max(args.requests // 4, 50)
    busy_player = 999999

    def client_load(c):
        clients = [Client(s.port) for s in services]
        last = None
        for k in range(per_client):
            here = clients[(c + k) % 3]
            if k % 10 == 9 and last:
                # The client's last result again, to another service: never stored twice.
                fields, expected = last, "players:This result was already sent"
            elif k % 7 == 3:
                # One player's results over all services: the hourly limit holds for all.
                fields, expected = submission("Busy Player", busy_player, 10 * per_client * c + k), None
            else:
                fields, expected = submission(f"Mixed {c}-{k}", 100000 * (c + 1) + k, 5000 + k), "players:added"
                last = fields
            status, body, _ = here.post(fields)
            with guard:
                if status == 200 and body == "players:added":
                    added[0] += 1
                elif status == 200:
                    refused[0] += 1
                if status != 200 or (expected and body != expected):
                    failed.append(f"client {c} request {k}: {status} {body[:60]}")
            here.post(best_list())

    clients = [threading.Thread(target=client_load, args=(c,)) for c in range(args.clients)]
    start = time.time()
    for thread in clients:
        thread.start()
    for thread in clients:
        thread.join()
    seconds = time.time() - start
    rows = int(psql(url, "SELECT count(*) FROM score"))
    doubled = psql(url, "SELECT count(*) FROM (SELECT name, scores FROM score WHERE name <> 'Busy Player'"
                        " GROUP BY name, scores HAVING count(*) > 1) d")
    busy = int(psql(url, "SELECT count(*) FROM score WHERE name = 'Busy Player'"))
    lists = [Client(s.port).post(best_list())[1] for s in services]
    for s in services:
        s.stop()
    print(f"three services on one PostgreSQL, {args.clients} clients, {seconds:.1f} s:")
    print(f"  answered added {added[0]}, refused {refused[0]}; rows stored {rows}; names stored twice {doubled};"
          f" the busy player's rows {busy} (limit {MAX_PER_HOUR})")
    print(f"  best lists of the three services identical: {lists[0] == lists[1] == lists[2]}"
          f" ({lists[0].count('position')} rows)")
    ok = rows == added[0] and doubled == "0" and busy == MAX_PER_HOUR and lists[0] == lists[1] == lists[2]
    for line in failed[:10]:
        print("  unexpected answer:", line)
    return ok and not failed


def outage(args, work, base, state):
    url = base + "outage"
    psql(base + "postgres", "CREATE DATABASE outage")
    services = [Service(args.service, os.path.join(work, f"pg-outage-{i}"), url) for i in range(3)]
    sending = threading.Event()
    sending.set()
    guard = threading.Lock()
    added, statuses, player = [], {}, [0]

    def client_load(c):
        client = Client(services[c % 3].port)
        while sending.is_set():
            with guard:
                player[0] += 1
                k = player[0]
            try:
                status, body, _ = client.post(submission(f"Outage {k}", k, 100 + k))
            except (OSError, http.client.HTTPException):
                status, body = 0, ""
            with guard:
                statuses[status] = statuses.get(status, 0) + 1
                if status == 200 and body == "players:added":
                    added.append(f"Outage {k}")

    clients = [threading.Thread(target=client_load, args=(c,)) for c in range(args.clients)]
    for thread in clients:
        thread.start()
    time.sleep(1.0)
    subprocess.run([args.cluster, "pause", state], check=True)
    time.sleep(1.0)
    subprocess.run([args.cluster, "resume", state], check=True)
    time.sleep(1.5)
    sending.clear()
    for thread in clients:
        thread.join()
    alive = all(s.process.poll() is None for s in services)
    for s in services:
        s.stop()
    stored = psql(url, "SELECT name FROM score").split("\n")
    counts = {}
    for name in stored:
        counts[name] = counts.get(name, 0) + 1
    lost = [name for name in added if counts.get(name, 0) != 1]
    doubled = sum(1 for n in counts.values() if n > 1)
    print("three services while PostgreSQL is stopped for a second and started again:")
    print(f"  answers by status {dict(sorted(statuses.items()))}; answered added {len(added)}, rows stored"
          f" {len(stored)}; added but not stored once {len(lost)}; stored twice {doubled};"
          f" services still running {alive}")
    return not lost and doubled == 0 and alive and statuses.get(503, 0) > 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--service", default="build/tools/service/deadhall-service")
    parser.add_argument("--cluster", default="build/tests/support/deadhall-test-postgres")
    parser.add_argument("--rows", type=int, default=1000000)
    parser.add_argument("--requests", type=int, default=2000)
    parser.add_argument("--clients", type=int, default=12)
    parser.add_argument("--scenario", choices=["board", "shared", "outage", "all"], default="all")
    args = parser.parse_args()
    if not shutil.which("psql"):
        sys.exit("store_load: psql is missing (Debian's postgresql-client)")

    work = tempfile.mkdtemp(prefix="deadhall-store-load-")
    state = os.path.join(work, "cluster.state")
    ok = True
    try:
        if args.scenario in ("board", "all"):
            board_sqlite(args, work)
        started = subprocess.run([args.cluster, "start", state, "--durable"], capture_output=True, text=True)
        if started.returncode != 0:
            sys.exit("store_load: cannot start PostgreSQL: " + started.stderr.strip())
        base = started.stdout.strip()
        try:
            if args.scenario in ("board", "all"):
                board_postgres(args, work, base)
            if args.scenario in ("shared", "all"):
                ok = shared(args, work, base) and ok
            if args.scenario in ("outage", "all"):
                ok = outage(args, work, base, state) and ok
        finally:
            subprocess.run([args.cluster, "stop", state], check=False)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()

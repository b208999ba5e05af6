#!/usr/bin/env python3
"""Writes the scripted input files of the played runs that are built from rounds rather
than recorded: the whole clearing corridor and the barricade that falls.

    python3 tests/app/played_runs.py
"""
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent


def tap(events, frame, x, y):
    events.append({"frame": frame, "kind": "press", "x": x, "y": y})
    events.append({"frame": frame + 2, "kind": "release", "x": x, "y": y})


def shots(events, start, end, x, y, every=16):
    for frame in range(start, end, every):
        tap(events, frame, x, y)


def hold(events, start, end, key):
    events.append({"frame": start, "kind": "key", "key": key})
    events.append({"frame": end, "kind": "keyup", "key": key})


def write(name, events):
    events.sort(key=lambda e: e["frame"])
    with open(HERE / name, "w", encoding="utf-8") as out:
        for event in events:
            out.write(json.dumps(event) + "\n")


def clearing_corridor():
    events = []
    tap(events, 12, 436, 72)  # main menu: the clearing mode
    tap(events, 40, 640, 138)  # start screen: into the fight
    # The same round again and again: shoot towards the door the zombies come from, walk
    # on to the exit still shooting, press the use button. The exit takes him only once the
    # room is clear and its area has grown, so a round that comes early is repeated.
    frame = 220
    for _ in range(14):
        shots(events, frame, frame + 740, 980, 200)
        hold(events, frame + 540, frame + 740, "D")
        tap(events, frame + 760, 220, 302)
        frame += 800
    write("clearing_corridor_run.jsonl", events)


def barricade_fall():
    events = []
    tap(events, 12, 436, 379)  # main menu: the barricade mode
    tap(events, 40, 640, 138)  # start screen: into the fight
    # No shot until the zombies have broken the wall, then fight and walk to the finish.
    shots(events, 1230, 2100, 1000, 230)
    hold(events, 1500, 1860, "D")
    write("barricade_fall_run.jsonl", events)


if __name__ == "__main__":
    clearing_corridor()
    barricade_fall()

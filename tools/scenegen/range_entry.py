#!/usr/bin/env python3
"""Puts the shooting range in reach: a button on the hand-kept training start screen opens
it (the range itself, with its pause and way back, is written by player_scenes.py). Running
it again changes nothing more."""

import json
import pathlib

from ui import button, call

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"
SETUP = "Canvas/Setup"


def add_range_button(scene):
    setup = next(c for c in scene["objects"][0]["children"] if c["name"] == "Setup")
    setup["children"] = [c for c in setup["children"] if c["name"] != "Range"]
    setup["children"].append(button("Range", "Тир", "Range", (310, -250), (150, 52), 24,
                                    calls=[call(SETUP + "/Range", "GameMenu.LoadScene", "range")],
                                    extra=[{"type": "GameMenu"}]))
    return scene


def main():
    path = SCENES / "training_start.json"
    scene = add_range_button(json.loads(path.read_text(encoding="utf-8")))
    path.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("patched training_start")


if __name__ == "__main__":
    main()

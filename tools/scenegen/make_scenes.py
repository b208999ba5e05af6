#!/usr/bin/env python3
"""Writes the room mode's menu and level scenes into assets/scenes. Run it after changing
the scene builders here; the scene files it writes are kept in the repository."""

import json
import pathlib

import main_menu

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"


def write(name, data):
    (SCENES / (name + ".json")).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote", name)


def main():
    start = json.loads((SCENES / "room_start.json").read_text(encoding="utf-8"))
    write("main_menu", main_menu.scene(start))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the room mode's menu and level scenes into assets/scenes. Run it after changing
the scene builders here; the scene files it writes are kept in the repository."""

import json
import pathlib

import damage_preparation
import lives_store
import main_menu
import restyle
import rooms
import weapons

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"


def write(name, data):
    (SCENES / (name + ".json")).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote", name)


def main():
    room = weapons.fill_scene_store(json.loads((SCENES / "room_start.json").read_text(encoding="utf-8")))
    start = lives_store.add_lives_store(restyle.drop_barricade(restyle.restyle_start_screen(room)))
    write("room_start", start)
    # The clearing mode's start screen is kept by hand; it takes the same finish.
    clearing = weapons.fill_scene_store(json.loads((SCENES / "clearing_start.json").read_text(encoding="utf-8")))
    write("clearing_start", lives_store.add_life_button(restyle.drop_barricade(restyle.restyle_start_screen(clearing))))
    write("main_menu", main_menu.add_placements(main_menu.scene(start)))
    write("room_level", rooms.loading_scene(damage_preparation.damage_lists()))
    for room in rooms.ROOMS:
        write(room.name, rooms.level_scene(room))


if __name__ == "__main__":
    main()

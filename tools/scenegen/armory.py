#!/usr/bin/env python3
"""Writes the armory (assets/scenes/armory.json): the eight weapons hung on two racks in a
room, each with its name on a plaque, and their rounds and effects on a bench below, each
group labelled. Run it again after changing it here."""

import json
import pathlib

import weapons
from ui import BONE, obj, panel, text

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
# The camera shows 12.8 x 7.2 metres; the label canvas is scaled from 1280 x 720, so one
# canvas pixel is a centimetre of the room and a label sits at 100 times its place.
PIXELS_PER_METRE = 100
FLOOR = -2.95

# Each rack holds two rows of two weapons; its picture is 5.8 x 4.4 metres.
RACKS = [(-3.1, 0.8), (3.1, 0.8)]
PLACE_OFFSETS = [(-1.45, 1.1), (1.45, 1.1), (-1.45, -1.1), (1.45, -1.1)]

# The bench's groups: label, and (sprite, offset, scale) for each thing shown.
BENCH_Y = FLOOR + 0.42
ON_BENCH = FLOOR + 0.95  # just above the bench's top
EFFECTS = [
    (("Гильзы", "Shells"), [("shell_pistol", (-0.35, 0), 2.5), ("shell_rifle", (0, 0), 2.5),
                            ("shell_shotgun", (0.38, 0), 2.5)]),
    (("Вспышки", "Muzzle flashes"), [("fx_muzzle_1", (-0.5, 0.45), 0.6), ("fx_muzzle_2", (-0.25, 0.1), 0.6),
                                     ("fx_muzzle_3", (0.0, 0.6), 0.6)]),
    (("Взрыв", "Explosion"), [("fx_explosion_3", (0, 0.42), 0.7)]),
    (("Струя огня", "Flame jet"), [("fx_fire_2", (0.6, 0), 0.9)]),
    (("Горение", "Burning"), [("fx_burn_2", (0, -0.13), 1.1)]),
    (("Ракета", "Rocket"), [("rocket", (0, 0), 1.6)]),
    (("Болты", "Bolts"), [("arrow_bolt", (0, 0.35), 1.4), ("arrow_bolt_hit", (0, 0.0), 1.4)]),
]
EFFECT_SPACING = 1.75


def sprite_object(name, sprite, at, scale, order):
    return {"name": name, "position": [round(at[0], 3), round(at[1], 3), 0], "scale": [scale, scale],
            "components": [{"type": "SpriteRenderer", "sprite": "@sprites/" + sprite, "sortingOrder": order}]}


def plaque(name, russian, english, at, width):
    """A name plate in the game's style at a place of the room (metres)."""
    size = (width, 34)
    label = text("Name", russian, english, (0, 0), size, 19, BONE)
    return panel(name, (at[0] * PIXELS_PER_METRE, at[1] * PIXELS_PER_METRE), size, [label])


def weapon_places():
    places = []
    for rack in RACKS:
        for dx, dy in PLACE_OFFSETS:
            places.append((rack[0] + dx, rack[1] + dy))
    return places


def hung_weapon(weapon, place):
    """The weapon's picture (drawn by tools/artgen/WeaponArt.cpp) has the size in pixels and
    the pivot, as a share of that size from the lower left, that its definition's armory entry
    gives, so it can be centred on its place on the rack at the scale it hangs at."""
    art = weapon["armory"]
    (w, h), (px, py), scale = art["pictureSize"], art["pivot"], art["scale"]
    # The picture's centre on the place, a little above the plaque.
    at = (place[0] - (0.5 - px) * w / PIXELS_PER_METRE * scale,
          place[1] + 0.25 - (0.5 - py) * h / PIXELS_PER_METRE * scale)
    name = weapon["id"]
    return {"name": name, "position": [round(at[0], 3), round(at[1], 3), 0], "scale": [scale, scale],
            "children": [{"template": "weapon_" + name, "name": name}]}


def armory_scene():
    places = weapon_places()
    hung = weapons.definitions()  # the racks hold the first eight
    room = [{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0.04, 0.035, 0.035, 1]}]},
            sprite_object("Room", "room_background", (0, 0), 1, -100)]
    room[1]["position"][2] = 20
    racks = [sprite_object("Rack %d" % (i + 1), "armory_rack", at, 1, -60) for i, at in enumerate(RACKS)]
    hanging = {"name": "Weapons", "components": [{"type": "WeaponRack"}],
               "children": [hung_weapon(weapon, place) for weapon, place in zip(hung, places)]}
    bench = sprite_object("Bench", "armory_bench", (0, BENCH_Y), 1, -50)
    shown = []
    labels = []
    first = -EFFECT_SPACING * (len(EFFECTS) - 1) / 2
    for i, ((russian, english), things) in enumerate(EFFECTS):
        x = first + i * EFFECT_SPACING
        group = {"name": "Show " + english, "position": [round(x, 3), ON_BENCH, 0],
                 "children": [sprite_object(sprite, sprite, offset, scale, 10) for sprite, offset, scale in things]}
        shown.append(group)
        labels.append(plaque("Label " + english, russian, english, (x, BENCH_Y - 0.05), 160))
    for weapon, place in zip(hung, places):
        names = weapon["names"]
        labels.append(plaque("Label " + weapon["id"], names["russian"], names["english"], (place[0], place[1] - 0.72),
                             230))
    board = obj("Labels", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5},
                           {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
                labels)
    return {"objects": room + racks + [hanging, bench] + shown + [board]}


def main():
    path = ASSETS / "scenes" / "armory.json"
    path.write_text(json.dumps(armory_scene(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote scenes/armory.json")


if __name__ == "__main__":
    main()

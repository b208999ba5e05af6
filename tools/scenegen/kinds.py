"""The zombie kinds and the person to be saved, each defined once in
assets/data/kinds/<kind>.json. tools/bodies/make_bodies.py writes their bodies, state
machines, characters and damage lists from these; the scene generators read which kinds
the range sends."""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFINITIONS = ROOT / "assets" / "data" / "kinds"
REQUIRED = ("id", "order", "name", "skins", "character", "mass", "sounds", "layout")
CHARACTER = ("health", "damageStrike", "animationStart", "slide", "colorsBody", "colorsLegs")
GAIT = ("walk", "speed", "fast", "run", "swing", "step", "arms", "head", "bob", "strikeLength")
SOUNDS = ("rage", "pain", "die", "sever")


def check(kind, path):
    missing = [key for key in REQUIRED if key not in kind]
    missing += ["character." + key for key in CHARACTER if key not in kind.get("character", {})]
    missing += ["sounds." + key for key in SOUNDS if key not in kind.get("sounds", {})]
    if not kind.get("crawls"):
        missing += ["gait." + key for key in GAIT if key not in kind.get("gait", {})]
    if not kind.get("living"):
        missing += ["wounds." + part for part in kind.get("layout", {}) if part not in kind.get("wounds", {})]
    if missing:
        sys.exit("%s: missing %s" % (path.relative_to(ROOT), ", ".join(missing)))
    if kind["id"] != path.stem:
        sys.exit("%s: id %r differs from the file's name" % (path.relative_to(ROOT), kind["id"]))
    return kind


def definitions():
    """Every kind by its id, in the order of the definitions' `order`."""
    found = [check(json.loads(p.read_text(encoding="utf-8")), p) for p in sorted(DEFINITIONS.glob("*.json"))]
    return {k["id"]: k for k in sorted(found, key=lambda k: k["order"])}


def spawn_row(kind, priority):
    """A spawner's row for the kind: its body and its character."""
    return {"priority": priority, "zombie": "@templates/zombies/" + kind, "characters": "@data/zombies/" + kind}


def range_rows():
    """The kinds the shooting range sends, each with its `rangePriority`."""
    return [spawn_row(k["id"], k["rangePriority"]) for k in definitions().values() if "rangePriority" in k]

"""The game modes, each defined once in assets/data/modes/<id>.json: its names, its start
scene, its help page, and where it has them its highscore game at the service, whether its
result names the level reached, and its levels (a mode with levels runs them with mines and
sells mines on its start screen). The main menu, the help scene and the minefield
generators list the modes from here; each mode's own scenes come from its generator."""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DEFINITIONS = ROOT / "assets" / "data" / "modes"
REQUIRED = ("id", "order", "names", "startScene", "help")


def check(mode, path):
    missing = [key for key in REQUIRED if key not in mode]
    missing += ["names." + key for key in ("russian", "english") if key not in mode.get("names", {})]
    missing += ["help." + key for key in ("picture", "russian", "english") if key not in mode.get("help", {})]
    if missing:
        sys.exit("%s: missing %s" % (path.relative_to(ROOT), ", ".join(missing)))
    if mode["id"] != path.stem:
        sys.exit("%s: id %r differs from the file's name" % (path.relative_to(ROOT), mode["id"]))
    return mode


def definitions():
    """Every mode, in the order the main menu lists them."""
    found = [check(json.loads(p.read_text(encoding="utf-8")), p) for p in sorted(DEFINITIONS.glob("*.json"))]
    return sorted(found, key=lambda m: m["order"])


def names(mode_id):
    """(Russian, English) name of the mode."""
    mode = next((m for m in definitions() if m["id"] == mode_id), None)
    if mode is None:
        sys.exit("assets/data/modes: no mode %r" % mode_id)
    return mode["names"]["russian"], mode["names"]["english"]


def with_highscores():
    """(mode, game at the service) of each mode whose run ends in a result."""
    return [(m["id"], m["highscoreGame"]) for m in definitions() if "highscoreGame" in m]


def naming_level():
    return [m["id"] for m in definitions() if m.get("resultNamesLevel")]


def levels():
    """The levels of each mode that has them, by mode."""
    return {m["id"]: m["levels"] for m in definitions() if "levels" in m}

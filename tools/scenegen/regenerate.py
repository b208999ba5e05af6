#!/usr/bin/env python3
"""Writes every generated scene and template again, in the order they depend on: some
generators patch what others wrote (the minefield patches the levels, the damage
preparation the hand-kept rooms), so running one alone can undo another's work."""

import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ORDER = [
    HERE.parent / "bodies" / "make_bodies.py",
    HERE / "make_scenes.py",
    HERE / "barricade.py",
    HERE / "crowd.py",
    HERE / "help_scenes.py",
    HERE / "player_scenes.py",
    HERE / "armory.py",
    HERE / "host_ad.py",
    HERE / "hand_kept_patches.py",
    HERE / "damage_preparation.py",
    HERE / "minefield_screen.py",
    HERE / "minefield_levels.py",
]


def main():
    for script in ORDER:
        if subprocess.run([sys.executable, str(script)], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"regenerate: {script.name} failed")


if __name__ == "__main__":
    main()

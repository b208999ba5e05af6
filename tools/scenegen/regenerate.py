#!/usr/bin/env python3
"""Writes every generated scene, template and scripted input file again, in the order
they depend on: some generators patch what others wrote (the minefield patches the
levels, the damage preparation the hand-kept rooms), so running one alone can undo
another's work.

    python3 tools/scenegen/regenerate.py           # rewrites the files in the tree
    python3 tools/scenegen/regenerate.py --check   # regenerates into a temporary copy and
                                                   # fails when the committed files differ
"""

import filecmp
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
ORDER = [
    "tools/scenegen/weapons.py",
    "tools/bodies/make_bodies.py",
    "tools/scenegen/make_scenes.py",
    "tools/scenegen/barricade.py",
    "tools/scenegen/crowd.py",
    "tools/scenegen/help_scenes.py",
    "tools/scenegen/player_scenes.py",
    "tools/scenegen/armory.py",
    "tools/scenegen/host_ad.py",
    "tools/scenegen/hand_kept_patches.py",
    "tools/scenegen/damage_preparation.py",
    "tools/scenegen/minefield_screen.py",
    "tools/scenegen/minefield_levels.py",
    "tests/app/played_runs.py",
]
# What the generators read and write; a check copies these and nothing else.
GENERATED_TREES = ["assets", "tests/app"]
GENERATOR_TREES = ["tools/scenegen", "tools/bodies"]


def run_all(root):
    for script in ORDER:
        if subprocess.run([sys.executable, str(root / script)], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit(f"regenerate: {script} failed")


def differences(left, right, relative=pathlib.Path()):
    """Paths under `relative` that differ between the two trees, or exist in one only."""
    found = []
    compared = filecmp.dircmp(left / relative, right / relative, ignore=["__pycache__"])
    found += [relative / name for name in compared.left_only + compared.right_only]
    found += [relative / name for name in compared.diff_files + compared.funny_files]
    _, mismatched, errors = filecmp.cmpfiles(left / relative, right / relative, compared.same_files, shallow=False)
    found += [relative / name for name in mismatched + errors]
    for sub in compared.common_dirs:
        found += differences(left, right, relative / sub)
    return found


def copy_trees(destination):
    """The generators and what they read and write, copied where they can run apart from the tree."""
    for tree in GENERATOR_TREES + GENERATED_TREES:
        shutil.copytree(ROOT / tree, destination / tree, ignore=shutil.ignore_patterns("__pycache__"))


def check():
    with tempfile.TemporaryDirectory(prefix="deadhall-regenerate-") as scratch:
        copy = pathlib.Path(scratch)
        copy_trees(copy)
        run_all(copy)
        stale = [path for tree in GENERATED_TREES for path in differences(ROOT, copy, pathlib.Path(tree))]
    if stale:
        print("These committed files differ from what the generators write:")
        for path in sorted(stale):
            print(f"  {path}")
        print("Change the generator, not the file, then run: python3 tools/scenegen/regenerate.py")
        return 1
    print("Every generated file is as the generators write it.")
    return 0


def main():
    if sys.argv[1:] == ["--check"]:
        sys.exit(check())
    if sys.argv[1:]:
        sys.exit("usage: regenerate.py [--check]")
    run_all(ROOT)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The damaged copies of the zombies' sprites are prepared by the room mode's loading
screen. Levels that open without one (the clearing corridor, training, the range) prepare
them as they wake through a "Damage Preparation" object at the front of the scene.

Run from anywhere: it adds the object to the hand-kept clearing levels and training, or
replaces it where it is. The range is written with it by player_scenes.py.
"""
import json
import pathlib
import re

ASSETS = pathlib.Path(__file__).resolve().parents[2] / 'assets'
SCENES = ASSETS / 'scenes'
NAME = 'Damage Preparation'
HAND_KEPT = ['clearing_%d' % n for n in range(1, 6)] + ['training']


def damage_lists():
    """Every shared damage list of the zombie kinds, by asset name."""
    return sorted(f.stem for f in (ASSETS / 'data').glob('damages_*.json'))


REFERENCE = re.compile(r'"@((?:templates|data)/[^"]+)"')


def _referenced(text, seen):
    """Adds to `seen` every template and data asset `text` names, and those they name."""
    for name in REFERENCE.findall(text):
        if name in seen:
            continue
        seen.add(name)
        path = ASSETS / (name + '.json')
        if path.exists():
            _referenced(path.read_text(encoding='utf-8'), seen)


def lists_used_by(scene_name):
    """The damage lists that the scene's objects, templates and data name, in the order of
    damage_lists(): what its loading screen prepares."""
    seen = set()
    _referenced((SCENES / (scene_name + '.json')).read_text(encoding='utf-8'), seen)
    return [name for name in damage_lists() if 'data/' + name in seen]


def level_preparations(scene_names):
    """The loading screen's steps for each level it may open (CorridorScene.preparations)."""
    return [{'scene': name, 'steps': ['data/' + n for n in lists_used_by(name)]} for name in scene_names]


def preparation():
    return {'name': NAME, 'components': [
        {'type': 'LoadingOnStart', 'objects': ['@data/' + name for name in damage_lists()]}]}


def patch(name):
    path = SCENES / (name + '.json')
    scene = json.loads(path.read_text(encoding='utf-8'))
    scene['objects'] = [preparation()] + [o for o in scene['objects'] if o.get('name') != NAME]
    path.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + '\n', encoding='utf-8')
    print('patched', name)


def main():
    for name in HAND_KEPT:
        patch(name)


if __name__ == '__main__':
    main()

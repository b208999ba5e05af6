#!/usr/bin/env python3
"""The damaged copies of the zombies' sprites are prepared by the room mode's loading
screen. Levels that open without one (the clearing corridor, training, the range) prepare
them as they wake through a "Damage Preparation" object at the front of the scene.

Run from anywhere: it adds the object to the hand-kept clearing levels and training, or
replaces it where it is. The range is written with it by player_scenes.py.
"""
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[2] / 'assets'
SCENES = ASSETS / 'scenes'
NAME = 'Damage Preparation'
HAND_KEPT = ['clearing_%d' % n for n in range(1, 6)] + ['training']


def damage_lists():
    """Every shared damage list of the zombie kinds, by asset name."""
    return sorted(f.stem for f in (ASSETS / 'data').glob('damages_*.json'))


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

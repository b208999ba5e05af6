#!/usr/bin/env python3
"""Adds the mine control to the level scenes of every mode with a run: a button over the
player's controls that tosses a mine from the mode's stock, its count, and a small button
that goes to the next kind owned. The object "Mines" is added, or replaced where it is.
The control layout editor gets the two buttons beside the player's, so they can be moved.

The room, barricade, crowd and rescue levels and the editor are written by other
generators, so run this after them (the clearing levels are kept by hand and patched in
place):
    python3 tools/scenegen/make_scenes.py
    python3 tools/scenegen/barricade.py
    python3 tools/scenegen/crowd.py
    python3 tools/scenegen/help_scenes.py
    python3 tools/scenegen/minefield_levels.py
"""
import json
import pathlib

import modes

SCENES = pathlib.Path(__file__).resolve().parents[2] / 'assets' / 'scenes'

# The store screen's mine ids, cheapest first.
KINDS = ['pmn', 'ozm', 'tm62']

# Right of the reload button and below the weapon button, clear of both.
BUTTON = {'anchoredPosition': [-230, 225], 'sizeDelta': [100, 100]}
SWITCH = {'anchoredPosition': [-320, 250], 'sizeDelta': [56, 56]}
INK = [0.9, 0.86, 0.8, 1]


def rect(place, anchor):
    return {'type': 'RectTransform', 'anchoredPosition': place['anchoredPosition'], 'sizeDelta': place['sizeDelta'],
            'anchorMin': anchor, 'anchorMax': anchor}


def control(mode):
    kinds = [{'id': k, 'mine': '@templates/mine_' + k, 'icon': '@sprites/icon_mine_' + k} for k in KINDS]
    count = {'name': 'Count',
             'components': [{'type': 'RectTransform', 'anchoredPosition': [-6, 4], 'sizeDelta': [60, 34],
                             'anchorMin': [1, 0], 'anchorMax': [1, 0], 'pivot': [1, 0]},
                            {'type': 'Text', 'text': '0', 'fontSize': 26, 'alignment': 8, 'color': INK,
                             'raycastTarget': False}]}
    return {
        'name': 'Mines',
        'components': [
            {'type': 'RectTransform'},
            {'type': 'Canvas', 'sortingOrder': 11},
            {'type': 'CanvasScaler', 'referenceResolution': [1280, 720], 'matchWidthOrHeight': 1.0},
            {'type': 'ButtonsControll', 'version': 1, 'buttons': ['Mines/Mine', 'Mines/Mine Kind']},
            {'type': 'MineLayer', 'gameMode': mode, 'kinds': kinds, 'player': 'Player', 'button': 'Mines/Mine',
             'buttonSwitch': 'Mines/Mine Kind', 'icon': 'Mines/Mine', 'textCount': 'Mines/Mine/Count',
             'keyPlace': 'F', 'keySwitch': 'G', 'distance': 3.0, 'beyondBarricade': 1.0, 'spacing': 0.8,
             'heightHand': 1.2,
             'maxOnStage': 3},
        ],
        'children': [
            {'name': 'Mine',
             'components': [rect(BUTTON, [1, 0]),
                            {'type': 'Image', 'sprite': '@sprites/icon_mine_pmn', 'color': [1, 1, 1, 1]},
                            {'type': 'Button'}],
             'children': [count]},
            {'name': 'Mine Kind',
             'components': [rect(SWITCH, [1, 0]),
                            {'type': 'Image', 'sprite': '@sprites/control_mine_switch', 'color': [1, 1, 1, 1]},
                            {'type': 'Button'}]},
        ],
    }


def load(name):
    return json.loads((SCENES / (name + '.json')).read_text(encoding='utf-8'))


def save(name, scene):
    (SCENES / (name + '.json')).write_text(json.dumps(scene, ensure_ascii=False, indent=1) + '\n', encoding='utf-8')
    print('patched', name)


def patch(name, mode):
    scene = load(name)
    objects = [o for o in scene['objects'] if o.get('name') != 'Mines']
    at = next((i + 1 for i, o in enumerate(objects) if o.get('name') == 'Player'), len(objects))
    objects.insert(at, control(mode))
    scene['objects'] = objects
    save(name, scene)


def child(o, name):
    return next(c for c in o['children'] if c.get('name') == name)


def patch_editor():
    """The editor's copies of the two buttons, without the count."""
    scene = load('controls_editor')
    editor = child(next(o for o in scene['objects'] if o.get('name') == 'Canvas'), 'Editor')
    holder = child(editor, 'Buttons')
    names = [b['name'] for b in control('')['children']]
    copies = [{'name': b['name'], 'components': b['components']} for b in control('')['children']]
    holder['children'] = [c for c in holder['children'] if c.get('name') not in names] + copies
    paths = ['Canvas/Editor/Buttons/' + n for n in names]
    for component in editor['components'] + holder['components']:
        if 'buttons' in component:
            component['buttons'] = [b for b in component['buttons'] if b not in paths] + paths
    save('controls_editor', scene)


def main():
    for mode, levels in modes.levels().items():
        for name in levels:
            patch(name, mode)
    patch_editor()


if __name__ == '__main__':
    main()

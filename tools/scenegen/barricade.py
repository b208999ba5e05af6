#!/usr/bin/env python3
"""Writes the barricade mode's scenes: its start screen, its loader and its three levels.

They are built on the room mode's scenes (their art, canvas, pause and titles), so run it
again after those change: python3 tools/scenegen/barricade.py
"""
import copy
import json
import os

import lives_store
import modes
from ui import back_key

SCENES = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'scenes')
MODE = 'barricade'


def load(name):
    with open(os.path.join(SCENES, name + '.json'), encoding='utf-8') as f:
        return json.load(f)


def save(name, scene):
    with open(os.path.join(SCENES, name + '.json'), 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


def rect(pos, size, **extra):
    r = {'type': 'RectTransform', 'anchoredPosition': list(pos), 'sizeDelta': list(size)}
    r.update(extra)
    return r


def text(value, size, color, align=4):
    return {'type': 'Text', 'text': value, 'fontSize': size, 'alignment': align, 'color': color}


def label(name, pos, size, eng, rus, font, color):
    return {'name': name, 'components': [rect(pos, size), text(eng, font, color),
                                         {'type': 'SimpleLocalisation', 'russian': rus, 'eng': eng}]}


def button(name, pos, size, eng, rus):
    return {'name': name, 'components': [rect(pos, size),
                                         {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': '@sprites/ui_button', 'imageType': 2},
                                         {'type': 'Button'}],
            'children': [{'name': 'Label', 'components': [
                rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
                text(eng, 22, [0.88, 0.84, 0.78, 1]),
                {'type': 'SimpleLocalisation', 'russian': rus, 'eng': eng}]}]}


def child(obj, name):
    return next(c for c in obj['children'] if c['name'] == name)


def component(obj, kind):
    return next(c for c in obj['components'] if c['type'] == kind)


PALE = [0.6, 0.58, 0.55, 1]
LIGHT = [0.85, 0.82, 0.78, 1]


def start_screen():
    scene = lives_store.drop_lives_store(load('room_start'))
    canvas = scene['objects'][0]
    screen = child(canvas, 'Start Screen')
    settings = component(screen, 'SettingsStartGame')
    settings.update({'nameGameMode': MODE, 'formHigscores': MODE, 'startNumLives': 1,
                     'sceneGameLevel': 'barricade_level', 'showImageNumLives': []})
    del settings['numLivesText']
    # One life: a run is one level, so the hearts say nothing here.
    screen['children'] = [c for c in screen['children'] if c['name'] not in ('Lives Label', 'Lives', 'Life 1', 'Life 2', 'Life 3')]
    title = child(screen, 'Title')
    russian, english = modes.names(MODE)
    component(title, 'Text')['text'] = english
    component(title, 'SimpleLocalisation').update({'russian': russian, 'eng': english})
    # The loader opens the furthest level the player has reached, not a run's corridor.
    screen['children'].remove(child(screen, 'Level Label'))
    screen['children'].remove(child(screen, 'Level'))
    del settings['gameLevelDisplay']
    screen['children'].insert(0, {'name': 'Wall', 'components': [
        rect((-290, 60), (150, 216)), {'type': 'Image', 'color': [0.8, 0.78, 0.76, 1], 'preserveAspect': True,
                                         'sprite': '@sprites/barricade_1'}]})
    barricade_label = label('Barricade Label', (-290, 190), (200, 30), 'Barricade', 'Баррикада', 20, PALE)
    screen['children'].insert(1, barricade_label)
    # The barricade's health, under its picture.
    screen['children'].insert(screen['children'].index(child(screen, 'Health')) + 1, {'name': 'Barricade', 'components': [
        rect((-290, -70), (140, 30)), text('', 24, PALE)]})
    settings['healthBarricade'] = 'Canvas/Start Screen/Barricade'
    child(screen, 'Health')['components'][0]['anchoredPosition'] = [300, 60]
    child(screen, 'Zombies')['components'][0]['anchoredPosition'] = [300, 25]
    child(screen, 'Store')['components'][0]['anchoredPosition'] = [-120, -105]
    screen['children'].append(button('Repair', (120, -105), (220, 52), 'Repair', 'Ремонт'))

    store = child(canvas, 'Weapon Store')
    repair = {'name': 'Repair Screen', 'components': [
        rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1]),
        {'type': 'Image', 'color': [1, 1, 1, 1], 'sprite': '@sprites/ui_panel', 'imageType': 2},
        {'type': 'RepairBarricade', 'gameMode': MODE,
         'buttonShow': 'Canvas/Start Screen/Repair', 'buttonClose': 'Canvas/Repair Screen/Close',
         'addHelath': 'Canvas/Repair Screen/Buy', 'healthBarricade': 'Canvas/Repair Screen/Health',
         'healthIndicator': 'Canvas/Repair Screen/Bar Back/Bar', 'colorMin': [0.75, 0.12, 0.08, 1],
         'colorMax': [0.3, 0.7, 0.25, 1], 'money': 'Canvas/Repair Screen/Money', 'cost': 150,
         'sizeRecoveryHelath': 25, 'storeWeapon': 'Canvas/Weapon Store'}],
        'children': [
            label('Title', (0, 230), (500, 60), 'Repair the barricade', 'Ремонт баррикады', 36, LIGHT),
            {'name': 'Coin', 'components': [rect((205, 170), (34, 34)),
                                             {'type': 'Image', 'color': [1, 1, 1, 1], 'preserveAspect': True, 'sprite': '@sprites/ui_coin'}]},
            {'name': 'Money', 'components': [rect((315, 170), (180, 40)), text('$0', 28, [0.55, 0.8, 0.35, 1], 3)]},
            {'name': 'Wall', 'components': [rect((-200, 10), (180, 260)),
                                             {'type': 'Image', 'color': [1, 1, 1, 1], 'preserveAspect': True, 'sprite': '@sprites/barricade_0'}]},
            {'name': 'Bar Back', 'components': [rect((110, 40), (300, 30)), {'type': 'Image', 'color': [0.08, 0.07, 0.07, 1]}],
             'children': [{'name': 'Bar', 'components': [
                 rect((0, 0), (0, 0), anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5]),
                 {'type': 'Image', 'color': [0.3, 0.7, 0.25, 1]}]}]},
            {'name': 'Health', 'components': [rect((110, 90), (200, 50)), text('100', 40, LIGHT)]},
            label('Price', (110, -20), (300, 30), '+25 for $150', '+25 за $150', 20, PALE),
            button('Buy', (110, -80), (220, 60), 'Repair', 'Починить'),
            back_key(button('Close', (0, -230), (200, 52), 'Back', 'Назад')),
        ]}
    canvas['children'].insert(canvas['children'].index(store), repair)
    save('barricade_start', scene)


def level_loader():
    scene = load('room_level')
    canvas = next(o for o in scene['objects'] if o['name'] == 'Canvas')
    loading = child(canvas, 'Loading')
    component(loading, 'LoadingGameObject')['openScene'] = 'barricade_1'
    corridor = component(loading, 'CorridorScene')
    corridor.update({'scenes': ['barricade_1', 'barricade_2', 'barricade_3'], 'sceneOnError': 'barricade_start',
                     'levelByStatistic': MODE})
    save('barricade_level', scene)


WALKER = {'priority': 3, 'zombie': '@templates/zombies/walker', 'characters': '@data/zombies/barricade_walker'}
RUNNER = {'priority': 1, 'zombie': '@templates/zombies/runner', 'characters': '@data/zombies/runner'}
BRUTE = {'priority': 1, 'zombie': '@templates/zombies/brute', 'characters': '@data/zombies/brute'}

LEVELS = [
    # room, spawners (total, limit, period, kinds), walls, wave time; the walls behind the
    # player's start make the waves the barricade meets at once.
    ('room_1', [(10, 4, 3.0, [WALKER])], [1.0, 2.0, 6.5, 8.5], 14.0),
    ('room_2', [(12, 4, 2.6, [WALKER]), (6, 2, 4.0, [RUNNER])], [0.5, 1.5, 2.5, 6.5, 8.5], 12.0),
    ('room_3', [(14, 5, 2.2, [WALKER, RUNNER]), (4, 1, 6.0, [BRUTE])], [0.5, 1.5, 2.5, 6.0, 7.5, 9.0], 10.0),
]

BARRICADE_X = 5.4
FLOOR_Y = -2.95


def level(index, room, spawners, walls, wave_time):
    scene = load(room)
    objects = scene['objects']
    zombies = next(o for o in objects if o['name'] == 'Zombies')
    positions = component(zombies, 'ManagerZombies')['positions']
    components = []
    for total, limit, period, kinds in spawners:
        components.append({'type': 'ManagerZombies', 'timeStart': 1.0, 'quantity': 1, 'periodAdd': period,
                           'limitOnStage': limit, 'total': total, 'randomEntity': True, 'zombies': kinds,
                           'scaleSpeedMove': 0.9, 'scaleSpeedMoveMax': 1.3, 'randomPosition': True,
                           'positions': positions})
    components.append({'type': 'ZombiesAreaWave', 'player': 'Player', 'numZombies': 'Canvas/Level/Zombies/Count',
                       'walls': walls, 'scaleWalls': 1.0, 'finishWall': 9.4, 'waveTime': wave_time,
                       'sceneComplete': 'main_menu', 'titleLevel': 'Canvas/Level/Title', 'level': index})
    zombies['components'] = components
    barricade = {'name': 'Barricade', 'position': [BARRICADE_X, FLOOR_Y, 0], 'components': [
        {'type': 'AudioSource', 'playOnAwake': False, 'volume': 0.9},
        {'type': 'ZombieBarricade', 'health': 100, 'indicatorHealth': 'Barricade/Indicator/Bar',
         'player': 'Player', 'targetPositionX': 1.6, 'animatorWall': 'Barricade/Wall',
         'sourceAudio': 'Barricade', 'soundDamage': '@sounds/sfx_barricade_hit',
         'soundBreak': '@sounds/sfx_barricade_break', 'angleBreak': -9,
         'buttonsControlls': ['Player/Controls/Move Left', 'Player/Controls/Move Right', 'Player/Controls/Kick']}],
        'children': [
            {'name': 'Wall', 'components': [
                {'type': 'SpriteRenderer', 'sprite': '@sprites/barricade_0'},
                {'type': 'AnimatorSprite', 'initialAnimation': 'break', 'playStart': False, 'speed': 8, 'loop': False,
                 'animations': [{'name': 'break', 'frames': ['@sprites/barricade_%d' % k for k in range(5)]}]}]},
            {'name': 'Indicator', 'position': [0, 2.55, 0], 'active': False, 'children': [
                {'name': 'Frame', 'position': [0, 0, 0.1], 'components': [{'type': 'SpriteRenderer', 'sprite': '@sprites/barricade_bar_frame'}]},
                {'name': 'Bar', 'position': [-0.32, 0, 0],
                 'components': [{'type': 'SpriteRenderer', 'sprite': '@sprites/barricade_bar'}]}]}]}
    objects.insert(objects.index(zombies), barricade)
    canvas = next(o for o in objects if o['name'] == 'Canvas')
    title = child(child(canvas, 'Level'), 'Title')
    for part in title['children']:
        words = {'Start': (' УРОВЕНЬ', ' LEVEL'), 'Complete': ('РУБЕЖ ПРОЙДЕН', 'LINE HELD')}[part['name']]
        component(part, 'Text')['text'] = words[0]
        component(part, 'SimpleLocalisation').update({'russian': words[0], 'eng': words[1]})
    save('barricade_%d' % (index + 1), scene)


def walker_data():
    path = os.path.join(SCENES, '..', 'data', 'zombies')
    with open(os.path.join(path, 'walker.json'), encoding='utf-8') as f:
        data = json.load(f)
    # Walkers that tear at boards: a few strikes' worth of wood each.
    data['damageStrike'] = 3.0
    with open(os.path.join(path, 'barricade_walker.json'), 'w', encoding='utf-8') as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    start_screen()
    level_loader()
    walker_data()
    for i, (room, spawners, walls, wave_time) in enumerate(LEVELS):
        level(i, room, spawners, walls, wave_time)

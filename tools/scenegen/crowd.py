#!/usr/bin/env python3
"""Writes the crowd mode's scenes: its start screen, its loader and its three levels, built
on the room mode's scenes and the barricade mode's builders: python3 tools/scenegen/crowd.py
"""
import barricade as base

MODE = 'crowd'

WALKER = {'priority': 3, 'zombie': '@templates/zombies/walker', 'characters': '@data/zombies/walker'}
RUNNER = {'priority': 1, 'zombie': '@templates/zombies/runner', 'characters': '@data/zombies/runner'}
CRAWLER = {'priority': 1, 'zombie': '@templates/zombies/crawler', 'characters': '@data/zombies/crawler'}
BRUTE = {'priority': 1, 'zombie': '@templates/zombies/brute', 'characters': '@data/zombies/brute'}

LEVELS = [
    # room, spawners (total, limit, period, kinds), seconds until the crowd is at its worst
    ('room_4', [(14, 4, 3.0, [WALKER])], 90.0),
    ('room_5', [(16, 5, 2.6, [WALKER, CRAWLER]), (6, 2, 4.0, [RUNNER])], 80.0),
    ('room_6', [(20, 6, 2.2, [WALKER, RUNNER]), (5, 1, 6.0, [BRUTE])], 70.0),
]


def start_screen():
    scene = base.load('room_start')
    screen = base.child(scene['objects'][0], 'Start Screen')
    settings = base.component(screen, 'SettingsStartGame')
    settings.update({'nameGameMode': MODE, 'formHigscores': MODE, 'startNumLives': 1,
                     'sceneGameLevel': 'crowd_level', 'showImageNumLives': []})
    for key in ('numLivesText', 'gameLevelDisplay', 'healthBarricade'):
        del settings[key]
    # A run is one level: no lives to count, and the loader picks the level.
    drop = ('Lives Label', 'Lives', 'Life 1', 'Life 2', 'Life 3', 'Level Label', 'Level', 'Barricade')
    screen['children'] = [c for c in screen['children'] if c['name'] not in drop]
    title = base.child(screen, 'Title')
    base.component(title, 'Text')['text'] = 'Crowd'
    base.component(title, 'SimpleLocalisation').update({'russian': 'Толпа', 'eng': 'Crowd'})
    base.save('crowd_start', scene)


def level_loader():
    scene = base.load('room_level')
    canvas = next(o for o in scene['objects'] if o['name'] == 'Canvas')
    loading = base.child(canvas, 'Loading')
    base.component(loading, 'LoadingGameObject')['openScene'] = 'crowd_1'
    base.component(loading, 'CorridorScene').update({'scenes': ['crowd_1', 'crowd_2', 'crowd_3'],
                                                      'sceneOnError': 'crowd_start', 'levelByStatistic': MODE})
    base.save('crowd_level', scene)


def level(index, room, spawners, time_crowd):
    scene = base.load(room)
    zombies = next(o for o in scene['objects'] if o['name'] == 'Zombies')
    positions = base.component(zombies, 'ManagerZombies')['positions']
    components = [{'type': 'ManagerZombies', 'timeStart': 2.0, 'quantity': 1, 'periodAdd': period,
                   'limitOnStage': limit, 'total': total, 'randomEntity': True, 'zombies': kinds,
                   'scaleSpeedMove': 0.9, 'scaleSpeedMoveMax': 1.4, 'randomPosition': True, 'positions': positions}
                  for total, limit, period, kinds in spawners]
    components.append({'type': 'ZombiesCrowd', 'playerContainer': 'Player', 'timeCrowd': time_crowd, 'wallRoom': 8,
                       'sceneComplete': 'main_menu', 'titleLevel': 'Canvas/Level/Title',
                       'numZombies': 'Canvas/Level/Zombies/Count', 'level': index})
    zombies['components'] = components
    canvas = next(o for o in scene['objects'] if o['name'] == 'Canvas')
    for part in base.child(base.child(canvas, 'Level'), 'Title')['children']:
        words = {'Start': (' ТОЛПА', ' CROWD'), 'Complete': ('ТОЛПА РАЗБИТА', 'CROWD BROKEN')}[part['name']]
        base.component(part, 'Text')['text'] = words[0]
        base.component(part, 'SimpleLocalisation').update({'russian': words[0], 'eng': words[1]})
    base.save('crowd_%d' % (index + 1), scene)


if __name__ == '__main__':
    start_screen()
    level_loader()
    for i, (room, spawners, time_crowd) in enumerate(LEVELS):
        level(i, room, spawners, time_crowd)

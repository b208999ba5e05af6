#!/usr/bin/env python3
"""Writes the crowd and rescue modes' scenes: for each its start screen, its loader and its
three levels, built on the room mode's scenes: python3 tools/scenegen/crowd.py
"""
import barricade as base
import lives_store
import modes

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


def start_screen(mode):
    russian, english = modes.names(mode)
    scene = lives_store.drop_lives_store(base.load('room_start'))
    screen = base.child(scene['objects'][0], 'Start Screen')
    settings = base.component(screen, 'SettingsStartGame')
    settings.update({'nameGameMode': mode, 'formHigscores': mode, 'startNumLives': 1,
                     'sceneGameLevel': mode + '_level', 'showImageNumLives': []})
    for key in ('numLivesText', 'gameLevelDisplay'):
        del settings[key]
    # A run is one level: no lives to count, and the loader picks the level.
    drop = ('Lives Label', 'Lives', 'Life 1', 'Life 2', 'Life 3', 'Level Label', 'Level')
    screen['children'] = [c for c in screen['children'] if c['name'] not in drop]
    title = base.child(screen, 'Title')
    base.component(title, 'Text')['text'] = russian
    base.component(title, 'SimpleLocalisation').update({'russian': russian, 'eng': english})
    base.save(mode + '_start', scene)


def level_loader(mode):
    scene = base.load('room_level')
    canvas = next(o for o in scene['objects'] if o['name'] == 'Canvas')
    loading = base.child(canvas, 'Loading')
    base.component(loading, 'LoadingGameObject')['openScene'] = mode + '_1'
    base.component(loading, 'CorridorScene').update({'scenes': [mode + '_%d' % k for k in (1, 2, 3)],
                                                      'sceneOnError': mode + '_start', 'levelByStatistic': mode})
    base.save(mode + '_level', scene)


def level(mode, index, room, spawners, time_crowd):
    scene = base.load(room)
    zombies = next(o for o in scene['objects'] if o['name'] == 'Zombies')
    positions = base.component(zombies, 'ManagerZombies')['positions']
    components = [{'type': 'ManagerZombies', 'timeStart': 2.0, 'quantity': 1, 'periodAdd': period,
                   'limitOnStage': limit, 'total': total, 'randomEntity': True, 'zombies': kinds,
                   'scaleSpeedMove': 0.9, 'scaleSpeedMoveMax': 1.4, 'randomPosition': True, 'positions': positions}
                  for total, limit, period, kinds in spawners]
    controller = {'playerContainer': 'Player', 'timeCrowd': time_crowd, 'wallRoom': 8, 'sceneComplete': 'main_menu',
                  'titleLevel': 'Canvas/Level/Title', 'level': index}
    canvas = next(o for o in scene['objects'] if o['name'] == 'Canvas')
    if mode == 'crowd':
        controller.update({'type': 'ZombiesCrowd', 'numZombies': 'Canvas/Level/Zombies/Count'})
        titles = {'Start': (' ТОЛПА', ' CROWD'), 'Complete': ('ТОЛПА РАЗБИТА', 'CROWD BROKEN')}
    else:
        # The view is 3.6 high each way; the close-up on a dead person shows half as much.
        controller.update({'type': 'GameSavingPeople', 'scoresCurrent': 'Canvas/Level/Zombies/Count', 'canvas': 'Canvas/Level',
                           'targetCameraSize': 1.8})
        titles = {'Start': (' СПАСЕНИЕ', ' RESCUE'), 'Complete': ('ВСЕ СПАСЕНЫ', 'EVERYONE SAVED')}
        label = base.child(base.child(base.child(canvas, 'Level'), 'Zombies'), 'Label')
        base.component(label, 'Text')['text'] = 'Спасено:'
        base.component(label, 'SimpleLocalisation').update({'russian': 'Спасено:', 'eng': 'Saved:'})
    components.append(controller)
    zombies['components'] = components
    for part in base.child(base.child(canvas, 'Level'), 'Title')['children']:
        words = titles[part['name']]
        base.component(part, 'Text')['text'] = words[0]
        base.component(part, 'SimpleLocalisation').update({'russian': words[0], 'eng': words[1]})
    base.save(mode + '_%d' % (index + 1), scene)


PERSON = {'priority': 1, 'zombie': '@templates/zombies/person', 'characters': '@data/zombies/person'}

RESCUE_LEVELS = [
    ('room_1', [(10, 3, 3.2, [WALKER]), (3, 1, 7.0, [PERSON])], 100.0),
    ('room_2', [(12, 4, 2.8, [WALKER, CRAWLER]), (4, 1, 6.0, [PERSON])], 90.0),
    ('room_3', [(14, 4, 2.4, [WALKER, RUNNER]), (5, 1, 5.0, [PERSON])], 80.0),
]


if __name__ == '__main__':
    for mode, levels in (('crowd', LEVELS), ('rescue', RESCUE_LEVELS)):
        start_screen(mode)
        level_loader(mode)
        for i, (room, spawners, time_crowd) in enumerate(levels):
            level(mode, i, room, spawners, time_crowd)

"""The room mode's loading screen and its level scenes. Each room is one level: a room
dressed at load by the decorations, spawners on the room controller's object, and the
level's screen (title, zombies left, pause, fade)."""

from ui import (BLOOD, BONE, CENTER, LEFT, MUTED, RIGHT, back_key, backdrop, button, call, canvas, full_rect, image, music,
                obj, panel, rect, text, value_text)

START_SCREEN = "room_start"
# The room's left wall stands at x = 0; its pieces of background follow to the right, each
# 12.8 wide, so the repeating strip measures from its own left end.
PIECE = 12.8
SHIFT = PIECE / 2  # the builders below give x from the middle of the first piece
MAIN_MENU = "main_menu"
ZOMBIE_Y = -2.9


def sprite_renderer(sprite, order=0, color=None):
    r = {"type": "SpriteRenderer", "sprite": "@sprites/" + sprite, "sortingOrder": order}
    if color:
        r["color"] = list(color)
    return r


def world_obj(name, position, components=(), children=(), rotation=None, scale=None, active=True):
    o = {"name": name, "position": list(position), "components": list(components)}
    if children:
        o["children"] = list(children)
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = list(scale)
    if not active:
        o["active"] = False
    return o


def detail(tag):
    """Marks an object as detail that the options' "Room details" switch leaves out of the room."""
    return {"type": "RenderDetail", "tagRender": tag}


def decor(name, position, sprites, mode=3, order=-40, slide=(0.0, 0.0), tilt=0, flip=False, range_random=0,
          once=False):
    """A decorative sprite that picks one of `sprites` when the room loads."""
    room = {"type": "SpriteRoom", "modeSelect": mode, "sprites": ["@sprites/" + s for s in sprites],
            "slideX": slide[0], "slideY": slide[1], "rotateRandom": tilt, "flipX": flip, "rangeRandom": range_random,
            "showAllOnce": once}
    return world_obj(name, (position[0] + SHIFT, *position[1:]), [sprite_renderer(sprites[0], order), room, detail("decoration")])


def furniture_group(name, position, choices, order=-30):
    """One place with alternative furniture; the generator keeps one of them."""
    members = [world_obj(c, (0, 0), [sprite_renderer(c, order)]) for c in choices]
    return world_obj(name, (position[0] + SHIFT, *position[1:]), [detail("furniture")], members)


class Room:
    def __init__(self, number, title, width, skins_id, zombies, props, decorations, limit_bonus=0,
                 open_window=False, painting=None):
        self.number = number
        self.painting = painting  # where the run-wide painting hangs, if the room has one
        self.open_window = open_window  # the sky outside shows through the windows
        self.title = title
        self.width = width          # how many background pieces side by side
        self.skins_id = skins_id
        self.zombies = zombies      # spawner data
        self.props = props          # furniture groups: (x, [choices])
        self.decorations = decorations

    @property
    def name(self):
        return "room_%d" % self.number


def background(room):
    suffix = "_open" if room.open_window else ""
    wall = "room_background" + suffix
    pieces = [world_obj("Piece %d" % i, (SHIFT + PIECE * i, 0, 20), [sprite_renderer(wall, -100)])
              for i in range(room.width)]
    paths = ["Room/Walls/Piece %d" % i for i in range(room.width)]
    skins = [{"name": "rust", "colorCamera": [0.06, 0.04, 0.03, 1],
              "sprites": ["@sprites/room_background_rust" + suffix]},
             {"name": "ward", "colorCamera": [0.04, 0.05, 0.06, 1],
              "sprites": ["@sprites/room_background_ward" + suffix]}]
    walls = world_obj("Walls", (0, 0, 0), [{"type": "BackgroundRepeat", "renders": paths}], pieces)
    return walls, {"type": "BackgroundRandom", "ID": room.skins_id, "currentSprite": ["@sprites/" + wall],
                   "skins": skins}


SKIES = ["sky_night", "sky_storm"]


def sky():
    """The sky behind the open windows, carried by the camera: it slides across the view as
    the camera goes from one wall of the room to the other. Its left edge starts at the
    view's left edge; the windows' panes sit about 0.65 above the camera's centre."""
    return world_obj("Sky", (-6.4, 0.65, 30), [sprite_renderer(SKIES[0], -110),
                                                {"type": "BackgroundMoveSky",
                                                 "skin": ["@sprites/" + s for s in SKIES],
                                                 "render": "Main Camera/Sky", "gameCamera": "Main Camera"}])


def corridor_painting(position):
    """A painting whose picture follows the wallpaper the room was given: the same wallpaper
    hangs the same painting for the whole run of the application."""
    return world_obj("Painting", (position[0] + SHIFT, *position[1:]),
                     [sprite_renderer(FRAMES[0], -40), {"type": "SpriteCorridor", "skins": ["@sprites/" + f for f in FRAMES]}])


def spawner(total, limit, period, kinds, start=2.0, speed=(0.9, 1.2), random_entity=True, far=7.5):
    """`far` is how far right of the room's start the spawn points are, beyond the right end
    of the view. Zombies only walk left, toward a player who can never pass these points:
    one made at his back would walk away for good and the room would never be clear."""
    x = far + SHIFT
    rows = [{"priority": weight, "zombie": "@templates/zombies/" + kind, "characters": "@data/zombies/" + kind}
            for kind, weight in kinds]
    return {"type": "ManagerZombies", "timeStart": start, "quantity": 1, "periodAdd": period, "limitOnStage": limit,
            "total": total, "randomEntity": random_entity, "zombies": rows, "scaleSpeedMove": speed[0],
            "scaleSpeedMoveMax": speed[1], "randomPosition": True,
            "positions": [[x, ZOMBIE_Y - 0.05 * i] for i in range(3)]}


def level_canvas():
    ui = "Canvas/Level"
    title = obj("Title", [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.35]}, {"type": "AudioSource"},
                          {"type": "ScreenTitleLevel", "titleStart": ui + "/Title/Start",
                           "titleComplete": ui + "/Title/Complete"}],
                [text("Start", " КОМНАТА", " ROOM", (0, 40), (700, 90), 64, BONE, CENTER, 1),
                 text("Complete", "КОМНАТА ЗАЧИЩЕНА", "ROOM CLEARED", (0, 40), (760, 90), 54, BLOOD, CENTER, 1)],
                active=False)
    counter = obj("Zombies", [rect((70, -30), (170, 40), (0.5, 1), (0.5, 1))],
                  [text("Label", "Зомби:", "Zombies:", (-35, 0), (110, 40), 20, MUTED, RIGHT),
                   value_text("Count", (58, 0), (60, 40), 24, BONE, LEFT)])
    pause_frame = panel("Frame", (0, 0), (420, 330),
                        [text("Title", "Пауза", "Paused", (0, 110), (300, 50), 40),
                         back_key(button("Resume", "Продолжить", "Resume", (0, 20), (280, 56))),
                         button("Menu", "В меню", "Main menu", (0, -60), (280, 56))])
    pause_screen = obj("Paused", [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.55]}], [pause_frame],
                       active=False)
    pause_button = back_key(button("Pause", "II", None, (0, 0), (64, 56), 24))
    pause_button["components"][0] = rect((-60, -34), (64, 56), (0.5, 1), (0.5, 1))
    # No dead time after the start: the fight can be paused from its first frame.
    pause = obj("Pause", [full_rect(), {"type": "GamePause", "timeFreeze": 0, "resumeButton": ui + "/Pause/Paused/Frame/Resume",
                                        "exitInMenu": ui + "/Pause/Paused/Frame/Menu", "pauseBtn": ui + "/Pause/Pause",
                                        "sceneMenu": START_SCREEN,
                                        "switchingActive": [ui + "/Pause/Paused", ui + "/Pause/Pause"]}],
                [pause_button, pause_screen])
    fade = obj("Fade", [full_rect(), {"type": "Image", "color": [0, 0, 0, 1]}, {"type": "ScreenApperance", "time": 0.6}])
    # Above the player's controls, so the pause button is not taken for an aimed shot. The title
    # and the fade-in hold back taps on the fight, but not on the pause, which lies over them.
    return canvas([obj("Level", [full_rect()], [counter, title, fade, pause])], sorting_order=20)


def level_scene(room):
    walls, skin = background(room)
    decor_objects = [decor(*d[:3], **(d[3] if len(d) > 3 else {})) for d in room.decorations]
    if room.painting:
        decor_objects.append(corridor_painting(room.painting))
    furniture = world_obj("Furniture", (0, 0, 0), [{"type": "BackgroundGenerator"}],
                          [furniture_group("Place %d" % i, (x, y, 5), choices) for i, (x, y, choices) in enumerate(room.props)])
    room_root = world_obj("Room", (0, 0, 0), [skin], [walls, world_obj("Decor", (0, 0, 10), children=decor_objects), furniture])
    controller = {"type": "ZombiesInRoom", "room": room.number - 1, "roomMax": 15, "zombiesMax": 40, "wallRoom": 0,
                  "timeCrowd": 150, "sceneReplay": START_SCREEN, "sceneGameOver": MAIN_MENU,
                  "titleLevel": "Canvas/Level/Title", "numZombies": "Canvas/Level/Zombies/Count",
                  "saveZombiesNum": True}
    zombies = world_obj("Zombies", (0, 0, 0), [*room.zombies, controller])
    left, right = 0.0, PIECE * room.width
    camera = world_obj("Main Camera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 3.6,
                                                     "backgroundColor": [0.04, 0.035, 0.035, 1]},
                                                    {"type": "CameraGame", "width": 6.4, "slide": -3.6,
                                                     "leftWall": left, "rightWall": right}],
                       [sky()] if room.open_window else ())
    camera["tag"] = "MainCamera"
    player = {"template": "player", "name": "Player", "position": [2.9, ZOMBIE_Y, 0]}
    floor = {"name": "Ragdoll Floor", "layer": "Floor", "position": [0, -20.5, 0],
             "components": [{"type": "BoxCollider2D", "size": [400, 1]}]}
    return {"objects": [camera, music("music_fight", 0.4), room_root, floor, player, zombies, level_canvas()]}


POSTERS = ["decor_poster_1", "decor_poster_2", "decor_poster_3"]
STAINS = ["decor_stain_1", "decor_stain_2", "decor_stain_3"]
FRAMES = ["decor_frame_1", "decor_frame_2"]

ROOMS = [
    Room(1, "Прихожая", 2, "rooms.hall",
         [spawner(7, 3, 3.8, [("walker", 1)], start=3.0)],
         [(-3.5, -1.9, ["prop_table", "prop_crate"])],
         [("Poster", (-1.5, 0.6), POSTERS, {"tilt": 3}), ("Stain", (3.0, -0.6), STAINS, {"mode": 2, "range_random": 4}),
          ("Clock", (1.2, 1.6), ["decor_clock"], {"mode": 2, "range_random": 2})]),
    Room(2, "Кухня", 2, "rooms.kitchen",
         [spawner(9, 4, 3.4, [("walker", 4), ("runner", 1)])],
         [(-4.0, -1.9, ["prop_table", "decor_cabinet"]), (4.5, -2.0, ["prop_barrel", "prop_crate"])],
         [("Frame", (-0.5, 0.9), FRAMES, {"tilt": 4, "flip": True}), ("Stain", (2.0, 0.2), STAINS, {"mode": 2, "range_random": 5}),
          ("Lamp", (0.0, 2.4), ["decor_lamp"]), ("Poster 2", (6.0, 0.5), POSTERS, {"mode": 1})]),
    Room(3, "Коридор", 3, "rooms.corridor",
         [spawner(7, 3, 3.2, [("walker", 3), ("runner", 1), ("crawler", 1)]),
          spawner(5, 2, 4.2, [("walker", 1), ("crawler", 1)], start=6.0, far=9.5)],
         [(-5.0, -1.9, ["decor_cabinet", "prop_crate", "prop_barrel"]), (6.0, -1.9, ["prop_table", "decor_bed"])],
         [("Poster", (-2.5, 0.5), POSTERS, {"tilt": 4}), ("Poster 2", (7.5, 0.4), POSTERS, {"mode": 2, "range_random": 4}),
          ("Stain", (3.5, -0.4), STAINS, {"mode": 2, "range_random": 3, "slide": (0.6, 0.2)})],
         open_window=True, painting=(1.0, 0.9)),
    Room(4, "Палата", 2, "rooms.ward",
         [spawner(8, 4, 3.0, [("walker", 3), ("runner", 2), ("brute", 1)]),
          spawner(5, 2, 4.0, [("crawler", 1), ("walker", 1)], start=8.0, far=9.5)],
         [(-3.0, -1.9, ["decor_bed", "decor_cabinet"]), (3.5, -1.9, ["decor_bed", "prop_table"])],
         [("Frame", (0.5, 0.8), FRAMES, {"tilt": 2}), ("Stain", (-1.5, -0.2), STAINS, {"mode": 2, "range_random": 3}),
          ("Lamp", (-0.5, 2.4), ["decor_lamp"]), ("Clock", (3.0, 1.4), ["decor_clock"], {"mode": 2, "range_random": 3}),
          ("Notice", (5.5, 0.5), POSTERS, {"mode": 4})]),
    Room(5, "Подвал", 3, "rooms.cellar",
         [spawner(11, 5, 2.7, [("runner", 3), ("walker", 2), ("crawler", 1)], speed=(1.0, 1.35)),
          spawner(7, 2, 3.3, [("brute", 1), ("walker", 2)], start=5.0, far=9.5)],
         [(-6.0, -2.0, ["prop_barrel", "prop_crate"]), (0.5, -2.0, ["prop_crate", "prop_barrel"]), (6.5, -1.9, ["decor_cabinet", "prop_table"])],
         [("Stain", (-3.0, 0.1), STAINS, {"mode": 2, "range_random": 3}), ("Stain 2", (4.0, 0.6), STAINS, {"mode": 3}),
          ("Poster", (2.0, 0.5), POSTERS, {"mode": 2, "range_random": 5, "tilt": 6}),
          ("Frame", (8.0, 0.8), FRAMES, {"mode": 0})],
         painting=(-1.0, 0.9)),
    Room(6, "Операционная", 3, "rooms.theatre",
         [spawner(13, 5, 2.6, [("walker", 3), ("runner", 2), ("brute", 1)], speed=(1.05, 1.4)),
          spawner(9, 3, 2.8, [("runner", 2), ("crawler", 1)], start=4.0, far=9.5)],
         [(-5.5, -1.9, ["decor_bed", "prop_table"]), (0.0, -1.9, ["decor_cabinet", "decor_bed"]), (5.5, -2.0, ["prop_crate", "prop_barrel"])],
         [("Lamp", (-2.0, 2.4), ["decor_lamp"]), ("Lamp 2", (4.0, 2.4), ["decor_lamp"]),
          ("Frame", (1.5, 0.8), FRAMES, {"tilt": 5, "flip": True}), ("Stain", (-4.0, -0.1), STAINS, {"mode": 2, "range_random": 3}),
          ("Stain 2", (6.5, 0.3), STAINS, {"mode": 2, "range_random": 3})],
         open_window=True),
]


def progress_figure():
    """The spot of the wound being prepared, named so the figure does not stand alone; the
    name hides with it when loading ends."""
    figure = value_text("Current", (60, -185), (200, 30), 16, MUTED, LEFT)
    figure["children"] = [text("Caption", "Готовим раны, точка", "Preparing wounds at", (-225, 0), (240, 30), 16, MUTED,
                               RIGHT)]
    return figure


# A frame at 60 Hz, a little under it so that one such frame counts it down.
READY_TIME = 0.0166


def loading_scene(preparations):
    """`preparations`: for each room, the shared damage lists whose sprite copies are
    prepared here before it opens."""
    ui = "Canvas/Loading"
    bar_frame = image("Bar", "ui_panel", (0, -140), (520, 34), sliced=True,
                      children=[image("Fill", "ui_slider_fill", rect_component=rect((-250, 0), (500, 18), pivot=(0, 0.5)),
                                      color=(0.75, 0.12, 0.08, 1))])
    loading = obj("Loading", [full_rect(),
                              {"type": "LoadingGameObject", "progressBar": ui + "/Bar/Fill", "objectComplete": ui + "/Done",
                               "textCurrentObject": ui + "/Current", "openScene": ROOMS[0].name,
                               "objects": [],
                               # One frame of "Ready": that frame stays on screen while the
                               # room loads, which is the wait before it opens.
                               "timerRunScene": READY_TIME},
                              {"type": "CorridorScene", "scenes": [r.name for r in ROOMS], "loader": ui,
                               "errorText": ui + "/Error", "sceneOnError": START_SCREEN,
                               "preparations": preparations}],
                  [image("Logo", "logo", (0, 150), (430, 120), aspect=True),
                   text("Title", "Загрузка", "Loading", (0, -90), (400, 40), 28, BONE),
                   bar_frame,
                   progress_figure(),
                   obj("Done", [rect((0, -140), (400, 40))], [text("Label", "Готово", "Ready", (0, 0), (400, 40), 26, BLOOD)],
                       active=False),
                   obj("Error", [rect((0, -240), (700, 40)), {"type": "Text", "text": "", "fontSize": 18, "alignment": CENTER,
                                                             "color": BLOOD}], active=False)])
    camera = obj("Main Camera", [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0.03, 0.03, 0.04, 1]}])
    return {"objects": [camera, music("music_menu", 0.4), canvas([*backdrop(sway=False), loading])]}

#!/usr/bin/env python3
"""Writes the control layout editor and the help scene (tutorial pages, the game modes,
falling ash). The editor shows the buttons of the player's template, read from
assets/templates/player.json, so run player_scenes.py first when those change."""

import json
import pathlib

import modes
from ui import (BLOOD, BONE, CENTER, LEFT, MUTED, back_key, button, call, full_rect, image, music, obj, panel, rect, text,
                value_text)

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
EDITOR = "Canvas/Editor"
HELP = "Canvas/Help"
TUTORIAL = HELP + "/Как играть"
MODES = HELP + "/Режимы"


def write(relative, data):
    (ASSETS / relative).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote", relative)


def camera():
    return obj("Main Camera", [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0.03, 0.03, 0.04, 1]}])


def wide_canvas(children):
    """The canvas of the level controls: positions mean the same here as in a level."""
    return obj("Canvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10},
                          {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
               children)


def menu_loader():
    return obj("Menu", [full_rect(), {"type": "GameMenu"}])


def level_controls():
    """The player's buttons with their designed places, placed by the stored layout."""
    player = json.loads((ASSETS / "templates" / "player.json").read_text(encoding="utf-8"))
    controls = next(c for c in player["children"] if c["name"] == "Controls")
    layout = next(c for c in controls["components"] if c["type"] == "ButtonsControll")
    names = [path.split("/")[-1] for path in layout["buttons"]]
    buttons = [json.loads(json.dumps(c)) for c in controls["children"] if c["name"] in names]
    paths = [EDITOR + "/Buttons/" + n for n in names]
    return obj("Buttons", [full_rect(), {"type": "ButtonsControll", "version": layout["version"], "buttons": paths}],
               buttons), layout["version"], paths


def editor_scene():
    buttons, version, paths = level_controls()
    handle = image("Handle", "ui_panel", (0, 0), (100, 100), (0.72, 0.1, 0.08, 0.55), sliced=True,
                   components=[{"type": "TouchButtonPointer"}], active=False)
    bar = panel("Bar", (0, -70), (760, 110), [
        text("Title", "Расположение кнопок", "Button layout", (0, 28), (700, 36), 28),
        text("Hint", "Перетащите кнопки туда, где вам удобно", "Drag the buttons where they suit you",
             (0, -8), (700, 26), 18, MUTED),
        device_text("Device", EDITOR_CONTROLS, (0, -34), (740, 24), 14, MUTED),
        button("Reset", "Сбросить", "Reset", (-270, -100), (160, 50), 20),
        button("Resize", "Размер", "Size", (-90, -100), (160, 50), 20),
        button("Save", "Сохранить", "Save", (90, -100), (160, 50), 20),
        back_key(button("Back", "Назад", "Back", (270, -100), (160, 50), 20,
                        calls=[call("Canvas/Menu", "GameMenu.LoadScene", "main_menu")])),
    ], components=())
    bar["components"][0] = rect((0, -70), (760, 110), (0.5, 1), (0.5, 1))
    editor = obj("Editor", [full_rect(),
                            {"type": "EditorControlls", "version": version, "canvas": "Canvas", "sizeGrid": 10,
                             "areaButton": EDITOR + "/Handle", "buttons": paths, "reset": EDITOR + "/Bar/Reset",
                             "resize": EDITOR + "/Bar/Resize", "save": EDITOR + "/Bar/Save"}],
                 [bar, handle, buttons])
    backdrop = image("Backdrop", "room_background", rect_component=full_rect(), color=(0.32, 0.32, 0.36, 1))
    vignette = image("Vignette", "room_vignette", rect_component=full_rect(), color=(1, 1, 1, 0.9))
    return {"objects": [camera(), wide_canvas([backdrop, vignette, menu_loader(), editor])]}


# Each page: its picture, then the wording of its controls on a touch screen, on a desktop
# (keys and mouse) and on a pad, each in Russian and English.
PAGES = [
    ("control_left",
     ("Держите стрелки, чтобы идти влево и вправо.", "Hold the arrows to walk left and right."),
     ("A и D или стрелки ← → — идти влево и вправо.", "A and D or the ← → arrows walk left and right."),
     ("Левый стик или крестовина — идти влево и вправо.", "The left stick or the d-pad walks left and right.")),
    ("weapon_ak12",
     ("Ведите пальцем по экрану: герой целится и стреляет.", "Drag across the screen to aim and fire."),
     ("Мышь целится, левая кнопка стреляет. Без мыши: W и S целятся, Ctrl стреляет.",
      "The mouse aims, its left button fires. Without a mouse: W and S aim, Ctrl fires."),
     ("Правый стик целится, правый курок [RT] стреляет.", "The right stick aims, the right trigger [RT] fires.")),
    ("control_kick",
     ("Удар ногой отбрасывает мертвецов, подошедших вплотную.", "The kick throws back the dead that get too close."),
     ("Пробел — удар ногой: он отбрасывает мертвецов, подошедших вплотную.",
      "Space kicks: it throws back the dead that get too close."),
     ("[A] — удар ногой: он отбрасывает мертвецов, подошедших вплотную.",
      "[A] kicks: it throws back the dead that get too close.")),
    ("control_reload",
     ("Перезарядите оружие, пока вокруг никого нет.", "Reload while nobody is near."),
     ("R — перезарядка. Перезаряжайтесь, пока вокруг никого нет.", "R reloads. Reload while nobody is near."),
     ("[X] — перезарядка. Перезаряжайтесь, пока вокруг никого нет.", "[X] reloads. Reload while nobody is near.")),
    ("control_switch",
     ("Меняйте основное и запасное оружие.", "Switch between the main and the backup weapon."),
     ("1 и 2 или колесо мыши меняют основное и запасное оружие.",
      "1 and 2 or the mouse wheel switch between the main and the backup weapon."),
     ("[Y] меняет основное и запасное оружие. [RB] бросает мину, [Start] — пауза.",
      "[Y] switches between the main and the backup weapon. [RB] tosses a mine, [Start] pauses.")),
    ("ui_coin", ("За убитых платят: покупайте оружие и жизни в магазине.", "Kills pay: buy weapons and lives in the store."),
     None, None),
]

# The control layout editor's line on the controls of the device in use; the buttons it
# places are the touch screen's.
EDITOR_CONTROLS = (
    ("Кнопки на экране — для сенсорного экрана", "The on-screen buttons are for a touch screen"),
    ("A/D — идти, мышь или W/S и Ctrl — огонь, Пробел — удар, R — перезарядка, Esc — пауза",
     "A/D walk, the mouse or W/S and Ctrl fire, Space kicks, R reloads, Esc pauses"),
    ("Стики — идти и целиться, [RT] огонь, [A] удар, [X] перезарядка, [Y] оружие, [RB] мина",
     "Sticks walk and aim, [RT] fires, [A] kicks, [X] reloads, [Y] weapon, [RB] mine"),
)


def device_text(name, wordings, pos, size, font, color):
    """A text that names the controls of the device in use (touch, desktop, pad)."""
    (touch_ru, touch_en), desktop, pad = wordings
    t = text(name, touch_ru, None, pos, size, font, color)
    wording = {"type": "DeviceWording", "touch": touch_ru, "touchEng": touch_en}
    if desktop:
        wording.update({"desktop": desktop[0], "desktopEng": desktop[1]})
    if pad:
        wording.update({"pad": pad[0], "padEng": pad[1]})
    t["components"].append(wording)
    return t


def mode_list():
    """(start scene, names, picture, about, shown first) of each mode, in the menu's order."""
    return [(m["startScene"], m["names"]["russian"], m["names"]["english"], m["help"]["picture"], m["help"]["russian"],
             m["help"]["english"], m["help"].get("shownFirst", False)) for m in modes.definitions()]


def tutorial_screen():
    descriptions = [device_text("Page %d" % (i + 1), wordings, (0, -120), (560, 60), 20, BONE)
                    for i, (_, *wordings) in enumerate(PAGES)]
    for d in descriptions[1:]:
        d["active"] = False
    frame = TUTORIAL + "/Frame"
    children = [text("Title", "Как играть", "How to play", (0, 205), (460, 44), 32),
                image("Picture", PAGES[0][0], (0, 40), (240, 200), aspect=True),
                *descriptions,
                value_text("Counter", (-180, -200), (120, 30), 20, MUTED, LEFT),
                button("Next", "Дальше", "Next", (150, -200), (200, 50), 22)]
    how = {"type": "HowToPlay", "imageFrame": frame + "/Picture", "textCurrentFrame": frame + "/Counter",
           "frames": ["@sprites/" + page[0] for page in PAGES],
           "description": [frame + "/Page %d" % (i + 1) for i in range(len(PAGES))],
           "buttonNextFrame": frame + "/Next"}
    return obj("Как играть", [full_rect(), {"type": "ScreenMenu", "group": "help"}],
               [panel("Frame", (0, -20), (620, 480), children, components=[how])])


def modes_screen():
    frame = MODES + "/Frame"
    listed = mode_list()
    children = [text("Title", "Режимы", "Game modes", (0, 205), (460, 44), 32),
                image("Picture", listed[0][3], (90, 60), (320, 180)),
                button("Play", "Играть", "Play", (90, -200), (220, 50), 22)]
    helps = []
    for i, (scene, ru, en, picture, about_ru, about_en, default) in enumerate(listed):
        children.append(button(scene, ru, en, (-200, 130 - i * 58), (180, 48), 20, enabled=not default))
        children[-1]["components"][-1].pop("interactable", None)
        if default:
            children[-1]["components"][-1]["interactable"] = False
        children.append(text(ru, ru, en, (90, -55), (320, 34), 24, BLOOD))
        children.append(text(ru + " text", about_ru, about_en, (90, -122), (350, 86), 17, BONE))
        helps.append({"type": "GameModeHelp", "buttonShow": frame + "/" + scene, "buttonPlay": frame + "/Play",
                      "image": frame + "/Picture", "title": frame + "/" + ru, "text": frame + "/" + ru + " text",
                      "screenshot": "@sprites/" + picture, "sceneName": scene})
    for c in children:
        if c["name"] in [m[0] for m in listed]:
            c["components"][1]["color"] = [1, 1, 1, 1]
            c["children"][0]["components"][1]["color"] = BONE
    return obj("Режимы", [full_rect(), {"type": "ScreenMenu", "group": "help"}],
               [panel("Frame", (0, -20), (620, 480), children, components=helps)], active=False)


def ash():
    """Grey flakes drifting down behind the panels."""
    return obj("Ash", [{"type": "SpriteRenderer", "color": [0.8, 0.78, 0.76, 0.7], "sortingOrder": 5},
                       {"type": "Showfall", "quantity": 70, "gravity": [0.15, -0.45],
                        "ground": {"x": -6.6, "y": -3.8, "width": 13.2, "height": 1.2},
                        "sprities": ["@sprites/fx_ash_%d" % i for i in (1, 2, 3)]}],
               [])


def help_scene():
    tabs = obj("Tabs", [rect((0, 262), (760, 50))], [
        button("Tutorial", "Как играть", "How to play", (-250, 0), (220, 46), 20, calls=[call(TUTORIAL, "ScreenMenu.Show")]),
        button("Modes", "Режимы", "Game modes", (0, 0), (220, 46), 20, calls=[call(MODES, "ScreenMenu.Show")]),
        back_key(button("Menu", "В меню", "Menu", (250, 0), (220, 46), 20,
                        calls=[call("Canvas/Menu", "GameMenu.LoadScene", "main_menu")])),
    ])
    help_root = obj("Help", [full_rect()], [tutorial_screen(), modes_screen()])
    vignette = image("Vignette", "room_vignette", rect_component=full_rect(), color=(1, 1, 1, 0.6))
    canvas = obj("Canvas", [{"type": "RectTransform"}, {"type": "Canvas"},
                            {"type": "CanvasScaler", "referenceResolution": [800, 600], "matchWidthOrHeight": 1.0}],
                 [vignette, menu_loader(), help_root, tabs])
    back = obj("Room", [{"type": "SpriteRenderer", "sprite": "@sprites/room_background_rust",
                         "color": [0.4, 0.4, 0.44, 1], "sortingOrder": -10}])
    snow = ash()
    snow["position"] = [0, 4.0]
    return {"objects": [camera(), music("music_menu"), back, snow, canvas]}


def main():
    write("scenes/controls_editor.json", editor_scene())
    write("scenes/help.json", help_scene())


if __name__ == "__main__":
    main()

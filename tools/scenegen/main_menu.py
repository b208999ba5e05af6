"""The main menu: the entries of the game modes, the weapon store, the highscore list, the options, and the result of the run that has
just ended with its highscore submission."""

import json

import modes
from ui import (BLOOD, BONE, CENTER, LEFT, MONEY, MUTED, RIGHT, back_key, backdrop, button, call, canvas, full_rect, image,
                music, obj, panel, rect, text, value_text)

SERVICE = "http://127.0.0.1:8790/"
MENU = "Canvas/Menu"
SCREENS = "Canvas/Menu/Screens"
MAIN = SCREENS + "/Главное меню"
OPTIONS = SCREENS + "/Настройки"
RECORDS = SCREENS + "/Рекорды"
RESULT = "Canvas/Menu/Результат"
LATER = SCREENS + "/Отправка"


def back_button(screen, pos=(0, -250)):
    return back_key(button("Back", "Назад", "Back", pos, (200, 50), calls=[call(screen, "ScreenMenu.CloseBack")]))


def main_screen():
    children = [image("Logo", "logo", (0, 215), (430, 120), aspect=True),
                text("Modes Title", "Режимы", "Game modes", (-170, 128), (300, 30), 20, MUTED)]
    # Each mode's entry opens its start screen.
    for i, mode in enumerate(modes.definitions()):
        names = mode["names"]
        children.append(button(names["english"], names["russian"], names["english"], (-170, 80 - i * 64), (290, 56),
                               24, True, [call(MENU, "GameMenu.LoadScene", mode["startScene"])]))
    children += [
        button("Weapons", "Оружие", "Weapons", (170, 80), (250, 56), 22),
        button("Records", "Рекорды", "Highscores", (170, 16), (250, 56), 22,
               calls=[call(RECORDS, "ScreenMenu.Show"), call(RECORDS + "/Frame/Best", "Highscores.LoadList")]),
        button("Options", "Настройки", "Options", (170, -48), (250, 56), 22,
               calls=[call(OPTIONS, "ScreenMenu.Show")]),
        button("Quit", "Выход", "Quit", (170, -112), (250, 56), 22),
        button("Help", "Помощь", "Help", (107, -166), (120, 40), 18, calls=[call(MENU, "GameMenu.LoadScene", "help")]),
        button("Share", "Поделиться", "Share", (233, -166), (120, 40), 16,
               extra=[{"type": "ShareImage", "button": MAIN + "/Share", "notice": MAIN + "/Share Notice"}]),
        value_text("Share Notice", (0, 284), (790, 30), 14, MONEY),
        image("Coin", "ui_coin", (118, -218), (34, 34), aspect=True),
        obj("Money", [rect((196, -218), (130, 34)), {"type": "Text", "text": "$0", "fontSize": 24, "alignment": LEFT,
                                                     "color": MONEY}, {"type": "DisplayMoney"}]),
        version_line(),
        # Above the right column, clear of the modes: shown only while a result is kept.
        button("Send Kept", "Отправить результат", "Submit the kept result", (170, 134), (250, 40), 17),
    ]
    return obj("Главное меню", [full_rect(), {"type": "ScreenMenu", "group": "menu"}], children)


def version_line():
    # Five quick taps on the version line open the advertisement test scene.
    # Right-aligned and only as wide as its text needs, so it never takes a tap meant for a mode.
    line = value_text("Version", (230, -278), (300, 24), 14, MUTED, RIGHT)
    line["components"] += [{"type": "KorvelGame.HiddenSceneEntry", "sceneName": "ad_test"},
                           {"type": "Button", "onClick": [{"target": MAIN + "/Version",
                                                           "method": "KorvelGame.HiddenSceneEntry.Tap"}]}]
    return line


def toggle(name, russian, english, y, x=0):
    check = image("Check", "ui_heart", (0, 0), (26, 26), aspect=True)
    box = image("Box", "ui_panel", (-150, 0), (40, 40), (1, 1, 1, 1), sliced=True, children=[check])
    label = text("Label", russian, english, (40, 0), (300, 40), 20, BONE, LEFT)
    return obj(name, [rect((x, y), (380, 44)), {"type": "Toggle", "isOn": True, "graphic": OPTIONS + "/Frame/" + name + "/Box/Check"}],
               [box, label])


def dropdown(name, pos, size, choices, path):
    """A drop-down of fixed choices; `path` is its own object path."""
    caption = value_text("Caption", (0, 0), size, 20, BONE, CENTER, choices[0])
    caption["components"][0] = full_rect()
    return image(name, "ui_button", pos, size, sliced=True,
                 components=[{"type": "Dropdown", "options": [{"text": t} for t in choices],
                              "captionText": path + "/Caption", "listSprite": "@sprites/ui_panel",
                              "listColor": [1, 1, 1, 1], "selectedColor": [0.6, 0.12, 0.1, 0.75]}], children=[caption])


def slider(name, pos, width, path, value=1.0, low=0.0, high=1.0, whole=False):
    """A slider on the game's track; `path` is its own object path."""
    fill = image("Fill", "ui_slider_fill", rect_component=rect((0, 0), (0, 0), (0, 0), (0, 1)),
                 components=[])
    fill["components"][1]["raycastTarget"] = False
    handle = image("Handle", "ui_slider_handle", rect_component=rect((0, 0), (32, 32), (0, 0.5), (0, 0.5)))
    return image(name, "ui_slider_track", pos, (width, 20),
                 components=[{"type": "Slider", "fillRect": path + "/Fill", "handleRect": path + "/Handle",
                              "minValue": low, "maxValue": high, "wholeNumbers": whole, "value": value,
                              "targetGraphic": path + "/Handle"}], children=[fill, handle])


def slider_value(name, pos, slider_path, scale=1.0, decimals=0, unit_russian="", unit_english=None):
    """The figure a slider stands at, in the chosen language's number form."""
    shown = value_text(name, pos, (80, 32), 18, BONE, LEFT)
    shown["components"].append({"type": "SliderValueText", "slider": slider_path, "scale": scale,
                                "decimals": decimals, "unitRussian": unit_russian,
                                "unitEnglish": unit_russian if unit_english is None else unit_english})
    return shown


def volume_row(name, russian, english, y):
    """A volume slider of the right column, with its name and its percentage."""
    path = OPTIONS + "/Frame/" + name
    return [text(name + " Label", russian, english, (95, y), (150, 36), 18, BONE, LEFT),
            slider(name, (240, y), 120, path),
            slider_value(name + " Value", (375, y), path, 100, 0, " %")]


def options_screen():
    # Left column: the switches; right column: the language, the body count and the volumes,
    # each volume beside the sound switch it belongs to.
    rows = [("Shells", "Гильзы", "Shells"), ("Damage", "Повреждения тел", "Body damage"),
            ("Effects", "Эффекты попаданий", "Hit effects"), ("Sound", "Звук", "Sound"),
            ("Details", "Детали обстановки", "Room details")]
    frame_children = [text("Title", "Настройки", "Options", (0, 200), (400, 44), 32)]
    for i, (name, russian, english) in enumerate(rows):
        frame_children.append(toggle(name, russian, english, 140 - i * 50, -190))
    frame_children += [text("Language Label", "Язык / Language", "Язык / Language", (125, 140), (210, 40), 18, BONE, LEFT),
                       dropdown("Language", (320, 140), (140, 44), ["Русский", "English"], OPTIONS + "/Frame/Language"),
                       text("Ragdolls Label", "Тела на полу", "Bodies on the floor", (125, 90), (210, 40), 18, BONE, LEFT),
                       dropdown("Ragdolls", (320, 90), (140, 44), ["5", "10", "15", "20"], OPTIONS + "/Frame/Ragdolls"),
                       *volume_row("Music", "Музыка", "Music", -10),
                       *volume_row("Effects Volume", "Эффекты", "Effects", -60),
                       button("Controls", "Расположение кнопок", "Button layout", (0, -166), (300, 38), 18,
                              calls=[call(MENU, "GameMenu.LoadScene", "controls_editor")]),
                       button("Save", "Сохранить", "Save", (-110, -214), (200, 46)),
                       back_button(OPTIONS, (110, -214))]
    frame_children += window_options()
    return obj("Настройки", [full_rect(), {"type": "ScreenMenu", "group": "menu"}],
               [panel("Frame", (0, 0), (820, 500), frame_children)], active=False)


def window_options():
    """The window's options in the frame's free cells: fullscreen under the switches, the frame
    cap between the body count and the volumes."""
    full = toggle("Fullscreen", "Полный экран", "Fullscreen", -110, -190)
    full["components"][1]["isOn"] = False
    cap = dropdown("Frame Cap", (320, 40), (140, 44), ["30", "60", "120", "0"], OPTIONS + "/Frame/Frame Cap")
    cap["components"][-1]["value"] = 1
    cap["children"][0]["components"][1]["text"] = "60"
    return [full, text("Frame Cap Label", "Кадров в секунду", "Frames a second", (125, 40), (210, 40), 18, BONE, LEFT),
            cap]


def window_settings():
    return {"type": "WindowOptions", "fullscreen": OPTIONS + "/Frame/Fullscreen", "frameCap": OPTIONS + "/Frame/Frame Cap"}


def options_settings():
    """The options behind the options screen's controls. They sit on an object that is active as the menu loads,
    so that the stored options are in force from the game's start, not only once the screen has been opened."""
    return {"type": "SettingsGame", "maxRagdollsDropdown": OPTIONS + "/Frame/Ragdolls",
            "shellWeaponToggle": OPTIONS + "/Frame/Shells", "damageToggle": OPTIONS + "/Frame/Damage",
            "effectsHitBulletToggle": OPTIONS + "/Frame/Effects", "playSound": OPTIONS + "/Frame/Sound",
            "renderDetail": OPTIONS + "/Frame/Details", "buttonSave": OPTIONS + "/Frame/Save",
            "languageDropdown": OPTIONS + "/Frame/Language", "musicVolume": OPTIONS + "/Frame/Music",
            "effectsVolume": OPTIONS + "/Frame/Effects Volume",
            "bloodEffectsHits": "@data/effects_hits_bullet"}


def best_name(name, mode):
    """The room keeps the plain name, so that its list keeps the path it has always had."""
    return name if mode == "room" else name + " " + mode.capitalize()


def highscore_list(root, name, y, rows=8, mode="room", game="deadhall-room"):
    """A best list filled by the highscore client; `root` is the list's own path."""
    row = obj("Row", [rect((0, 0), (420, 30)), {"type": "ElementHighscores", "position": root + "/List/Row/Position",
                                                "name": root + "/List/Row/Name", "scores": root + "/List/Row/Scores",
                                                "mark": root + "/List/Row/Mark"}],
              [image("Mark", "ui_panel", (0, 0), (420, 30), (0.6, 0.12, 0.1, 0.55), sliced=True),
               value_text("Position", (-180, 0), (50, 30), 18, MUTED, RIGHT),
               value_text("Name", (-20, 0), (250, 30), 18, BONE, LEFT),
               value_text("Scores", (165, 0), (100, 30), 18, MONEY, RIGHT)])
    return obj(name, [rect((0, y), (440, 40 + rows * 32)),
                      {"type": "Highscores", "ID": mode, "URL": SERVICE + "highscores", "game": game,
                       "days": 100000, "amount": rows, "status": root + "/Status", "elementOfList": root + "/List/Row",
                       "containerList": root + "/List", "showOnLoad": True}],
               [value_text("Status", (0, 0), (420, 60), 18, MUTED),
                obj("List", [rect((0, (rows * 32) / 2 - 16), (420, 30))], [row])])


def records_screen():
    return obj("Рекорды", [full_rect(), {"type": "ScreenMenu", "group": "menu"}],
               [panel("Frame", (0, 0), (540, 520),
                      [text("Title", "Лучшие игроки", "Best players", (0, 215), (460, 44), 30),
                       text("Mode", "Комнаты", "Rooms", (0, 180), (300, 26), 18, BLOOD),
                       highscore_list(RECORDS + "/Frame/Best", "Best", 10),
                       back_button(RECORDS, (0, -215))])],
               active=False)


def result_screen():
    rows = [("Scores", "Очки: ", "Score: ", "scores"), ("Time", "Время: ", "Time: ", "timeLives"),
            ("Kills", "Убито: ", "Kills: ", "kills"), ("Room", "Комната: ", "Room: ", "room")]
    frame = RESULT + "/Frame"
    children = [text("Title", "Игра окончена", "Game over", (0, 235), (520, 50), 36, BLOOD)]
    for i, (name, russian, english, _) in enumerate(rows):
        children.append(text(name, russian, english, (0, 180 - i * 34), (420, 32), 22, BONE))
    # The room reached and the last wave share a line, each shown when its mode sets it.
    children.append(text("Wave", "Волна: ", "Wave: ", (0, 180 - 3 * 34), (420, 32), 22, BONE))
    for line in children[-2:]:
        line["active"] = False
    form = RESULT + "/Frame/Form"
    name_text = value_text("Text", (0, 0), (270, 40), 20, BONE, LEFT)
    placeholder = text("Placeholder", "Ваше имя", "Your name", (0, 0), (270, 40), 20, MUTED, LEFT)
    field = image("Name", "ui_panel", (-60, 0), (300, 46), sliced=True,
                  components=[{"type": "InputField", "characterLimit": 20, "textComponent": form + "/Fill/Name/Text",
                               "placeholder": form + "/Fill/Name/Placeholder"}],
                  children=[name_text, placeholder])
    fill = obj("Fill", [rect((0, 0), (520, 60))],
               [field, button("Send", "Отправить", "Submit", (170, 0), (170, 50), 20)])
    sending = obj("Sending", [rect((0, 0), (520, 60))],
                  [text("Label", "Отправка...", "Sending...", (0, 0), (400, 40), 20, MUTED)], active=False)
    kept = text("Kept", "Сохранено: отправьте из меню", "Kept: submit it from the menu", (140, -30), (260, 36), 15,
                MONEY, LEFT)
    kept["active"] = False
    error = obj("Error", [rect((0, 0), (520, 90))],
                [value_text("Message", (0, 14), (500, 56), 16, BLOOD),
                 button("Retry", "Назад", "Back", (-95, -30), (170, 36), 16),
                 button("Keep", "Отправить позже", "Submit later", (95, -30), (170, 36), 16), kept], active=False)
    panels = {"playerName": form + "/Fill/Name", "buttonSend": form + "/Fill/Send",
              "screenFrom": form + "/Fill", "screenSending": form + "/Sending", "screenError": form + "/Error",
              "errorDisplay": form + "/Error/Message"}
    children += [obj("Form", [rect((0, -10), (520, 90)), *mode_forms(frame, panels)], [fill, sending, error]),
                 *mode_lists(frame, -150),
                 back_key(button("Close", "В меню", "Menu", (0, -262), (220, 50), 20,
                                 calls=[call(MENU, "SwitchUI.Show", 0)]))]
    return obj("Результат", [full_rect()], [panel("Frame", (0, 0), (600, 590), children)], active=False)


def mode_forms(frame, panels):
    """One submission per mode on the same panels: only the one whose id the finished run names
    answers the send button, and it opens its own mode's best list."""
    forms = []
    for mode, game in modes.with_highscores():
        best = frame + "/" + best_name("Best", mode)
        forms.append({"type": "SendHighscores", "id": mode, "URL": SERVICE + "highscores", "game": game, **panels,
                      "highscores": best, "showHighscores": mode, "screenHighscores": best,
                      "sent": [call(MENU, "SendResultLater.ForgetSent")]})
    return forms


def mode_lists(frame, y):
    """The modes' best lists in one place, each hidden until its form has sent."""
    lists = []
    for mode, game in modes.with_highscores():
        name = best_name("Best", mode)
        best = highscore_list(frame + "/" + name, name, y, 5, mode, game)
        best["active"] = False
        lists.append(best)
    return lists


def later_screen():
    """The submission of a result kept from a run the service could not take."""
    frame = LATER + "/Frame"
    name_text = value_text("Text", (0, 0), (270, 40), 20, BONE, LEFT)
    placeholder = text("Placeholder", "Ваше имя", "Your name", (0, 0), (270, 40), 20, MUTED, LEFT)
    field = image("Name", "ui_panel", (-60, 0), (300, 46), sliced=True,
                  components=[{"type": "InputField", "characterLimit": 20, "textComponent": frame + "/Form/Fill/Name/Text",
                               "placeholder": frame + "/Form/Fill/Name/Placeholder"}],
                  children=[name_text, placeholder])
    fill = obj("Fill", [rect((0, 0), (520, 60))], [field, button("Send", "Отправить", "Submit", (170, 0), (170, 50), 20)])
    sending = obj("Sending", [rect((0, 0), (520, 60))],
                  [text("Label", "Отправка...", "Sending...", (0, 0), (400, 40), 20, MUTED)], active=False)
    error = obj("Error", [rect((0, 0), (520, 90))],
                [value_text("Message", (0, 14), (500, 56), 16, BLOOD),
                 button("Retry", "Назад", "Back", (0, -30), (170, 36), 16)], active=False)
    panels = {"playerName": frame + "/Form/Fill/Name", "buttonSend": frame + "/Form/Fill/Send",
              "scoresDisplay": frame + "/Score", "screenFrom": frame + "/Form/Fill", "screenSending": frame + "/Form/Sending",
              "screenError": frame + "/Form/Error", "errorDisplay": frame + "/Form/Error/Message"}
    return obj("Отправка", [full_rect(), {"type": "ScreenMenu", "group": "menu"}],
               [panel("Frame", (0, 0), (600, 560),
                      [text("Title", "Сохранённый результат", "Kept result", (0, 225), (520, 44), 30),
                       text("Score Label", "Очки", "Score", (0, 170), (300, 26), 18, MUTED),
                       value_text("Score", (0, 140), (300, 36), 30, BONE),
                       obj("Form", [rect((0, 60), (520, 90)), *mode_forms(frame, panels)], [fill, sending, error]),
                       *mode_lists(frame, -120),
                       button("Forget", "Забыть", "Forget it", (-120, -240), (200, 46), 18,
                              calls=[call(LATER, "ScreenMenu.CloseBack")]),
                       back_button(LATER, (120, -240))])],
               active=False)


def result_parameters():
    rows = [("Scores", "scores"), ("Time", "timeLives"), ("Kills", "kills"), ("Room", "room"), ("Wave", "lastWave")]
    # A won level names itself in place of the game-over title.
    won = {"name": "won", "title": False, "text": RESULT + "/Frame/Title"}
    return [{"name": key, "title": True, "text": RESULT + "/Frame/" + name} for name, key in rows] + [won]


def store_from(start_screen):
    """The weapon store of the start screen, opened here by the menu's Weapons button."""
    store = next(c for c in start_screen["objects"][0]["children"] if c["name"] == "Weapon Store")
    return json.loads(json.dumps(store).replace("Canvas/Start Screen/Store", MAIN + "/Weapons"))


def scene(start_screen):
    menu = obj("Menu", [full_rect(),
                        {"type": "GameMenu", "screenMainMenu": MAIN, "gameResult": MENU,
                         "textVersionGame": MAIN + "/Version", "quitGameButton": MAIN + "/Quit"},
                        {"type": "GameResult", "container": RESULT, "buttonClose": RESULT + "/Frame/Close",
                         "displayParameters": result_parameters()},
                        {"type": "SwitchUI", "showDefault": 3, "list": [SCREENS, RESULT]},
                        {"type": "SendResultLater", "buttonSave": RESULT + "/Frame/Form/Error/Keep",
                         "buttonSend": MAIN + "/Send Kept", "buttonRemove": LATER + "/Frame/Forget",
                         "screenSend": LATER, "savedNotice": RESULT + "/Frame/Form/Error/Kept"}],
               [obj("Screens", [full_rect(), options_settings(), window_settings()], [main_screen(), options_screen(), records_screen(), later_screen()]),
                result_screen()])
    camera = obj("Main Camera", [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0.03, 0.03, 0.04, 1]}])
    return {"objects": [camera, music("music_menu"), canvas([*backdrop(), menu, store_from(start_screen)])]}


NOTICE = "Canvas/Version Notice"
STORE_PAGE = "https://play.google.com/store/apps/details?id=com.korvel.deadhall"


def version_check():
    """Asks the version service once per run whether a newer build is out."""
    frame = NOTICE + "/Frame"
    return obj("Version Check", [rect((0, 0), (10, 10)),
                                 {"type": "ScreenNewVersion", "URL": SERVICE + "version", "game": "deadhall",
                                  "text": frame + "/Version", "googlePlayURL": STORE_PAGE,
                                  "buttonOpenURL": frame + "/Download", "buttonOpenGoogle": frame + "/Store Page",
                                  "buttonClose": frame + "/Close", "screenNotice": NOTICE}])


def version_notice():
    frame = panel("Frame", (0, 0), (540, 330),
                  [text("Title", "Вышла новая версия", "A new version is out", (0, 120), (480, 44), 30),
                   text("Version Label", "Версия", "Version", (0, 72), (300, 26), 18, MUTED),
                   value_text("Version", (0, 36), (440, 44), 32, MONEY),
                   button("Download", "Скачать", "Download", (-125, -40), (230, 54), 22),
                   button("Store Page", "Страница игры", "Store page", (125, -40), (230, 54), 20),
                   back_key(button("Close", "Позже", "Later", (0, -115), (200, 46), 20))])
    return obj("Version Notice", [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.7]}], [frame], active=False)


LAST_BEST = MAIN + "/Last Best"
# The modes whose runs the result form submits, each with its best list.
LAST_BEST_MODES = [("deadhall-room", "door_corridor")]


def last_best_widget(rows=5):
    """The best players of one mode, from the second visit of the menu on. The list puts its
    content back at its origin when it shows, so the rows sit in a content object of their
    own under the title."""
    content = LAST_BEST + "/List/Content"
    row = obj("Row", [rect((0, 0), (200, 24)),
                      {"type": "ElementHighscores", "position": content + "/Row/Position",
                       "name": content + "/Row/Name", "scores": content + "/Row/Scores",
                       "mark": content + "/Row/Mark"}],
              [image("Mark", "ui_panel", (0, 0), (200, 24), (0.6, 0.12, 0.1, 0.55), sliced=True),
               value_text("Position", (-76, 0), (34, 24), 15, MUTED, RIGHT),
               value_text("Name", (-4, 0), (100, 24), 15, BONE, LEFT),
               value_text("Scores", (64, 0), (56, 24), 15, MONEY, RIGHT)])
    height = 60 + rows * 26
    top = height / 2
    return panel("Last Best", (412, 40), (216, height),
                 [image("Icon", LAST_BEST_MODES[0][1], (-80, top - 24), (30, 30), aspect=True),
                  text("Title", "Лучшие", "Best", (10, top - 24), (150, 30), 20, BLOOD),
                  value_text("Status", (0, -10), (210, 60), 14, MUTED),
                  obj("List", [rect((0, top - 58), (200, 24))], [obj("Content", [rect((0, 0), (200, 24))], [row])])],
                 components=[{"type": "Highscores", "ID": "last", "URL": SERVICE + "highscores",
                              "game": LAST_BEST_MODES[0][0], "days": 100000, "amount": rows,
                              "status": LAST_BEST + "/Status", "elementOfList": content + "/Row",
                              "containerList": content, "showOnLoad": True},
                             {"type": "ListLastBestPlayers", "icon": LAST_BEST + "/Icon",
                              "games": [{"game": g, "icon": "@sprites/" + s} for g, s in LAST_BEST_MODES]}])


LINKS = OPTIONS + "/Publisher"


def publisher_links():
    """The publisher's links under the options; each shows only where its host offers it."""
    # The mini-game privacy link takes the Android one's place: the two never show together.
    links = [("Privacy", "Конфиденциальность", "Privacy", "OnBtnPrivacyClick", "BtnAndroidActive", -304),
             ("Sdk", "SDK", "SDK", "OnBtnSdkInfoClick", "BtnAndroidActive", -152),
             ("Personal", "Личные данные", "Personal data", "OnBtnPersonalClick", "BtnAndroidActive", 0),
             ("Contact", "Поддержка", "Support", "OnBtnContactClick", "NativePlatformBtn", 152),
             ("Logout", "Выйти из игры", "Log out", "OnBtnLogoutClick", "NativePlatformBtn", 304),
             ("More", "Ещё игры", "More games", "OnBtnMoreClick", "BtnMoreActive", 456),
             ("Mini Privacy", "Конфиденциальность", "Privacy", "OnBtnPrivacyClick", "BtnHwMiniGameActive", -304)]
    children = []
    for name, russian, english, method, marker, x in links:
        children.append(button(name, russian, english, (x, 0), (148, 30), 12,
                               calls=[call(LINKS, "KorvelGame.BtnCommonKorvel." + method)],
                               extra=[{"type": "KorvelGame." + marker}], label_color=MUTED))
    return obj("Publisher", [rect((0, -275), (940, 32)), {"type": "KorvelGame.BtnCommonKorvel"}], children)


def level_lines():
    """One line per mode whose result names the level its run reached under the mode's own
    name, shown only after a run of that mode; the room and the barricade have lines of their
    own on the result screen."""
    lines = []
    for mode in modes.naming_level():
        path = RESULT + "/Frame/Level " + mode + "/Text"
        label = text("Text", "Уровень: ", "Level: ", (0, 0), (420, 32), 22, BONE)
        label["active"] = False
        lines.append(obj("Level " + mode, [rect((0, 180 - 3 * 34), (420, 32)),
                                           {"type": "GameResultVariable", "nameVariable": mode, "title": True,
                                            "text": path, "show": [call(path, "GameObject.SetActive", True)]}],
                         [label]))
    return lines


def add_placements(menu_scene):
    """The version check, the best-list widget, the publisher's links and the level lines of
    the result, put into the menu."""
    canvas = menu_scene["objects"][2]
    menu = next(c for c in canvas["children"] if c["name"] == "Menu")
    frame = next(c for c in menu["children"] if c["name"] == "Результат")["children"][0]
    frame["children"] = [c for c in frame["children"] if not c["name"].startswith("Level ")] + level_lines()
    screens = menu["children"][0]["children"]
    main, options = screens[0], screens[1]
    main["children"] = [c for c in main["children"] if c["name"] not in ("Version Check", "Last Best")]
    main["children"] += [last_best_widget(), version_check()]
    options["children"] = [c for c in options["children"] if c["name"] != "Publisher"] + [publisher_links()]
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "Version Notice"] + [version_notice()]
    return menu_scene

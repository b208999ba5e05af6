"""The in-level weapon choice: an overlay that stops the level and lists every weapon of
the shipped weapon store (no prices), with the store's detail panel. The entries are
derived from the store's cells so both show the same weapons with the same figures."""

import json

from ui import BONE, MUTED, back_key, button, full_rect, image, obj, panel, rect, text

ENTRY_COLOR = [0.3, 0.3, 0.32, 1]
SELECTED_COLOR = [0.6, 0.45, 0.15, 1]
FIGURES = ("id", "nameFull", "damage", "magazineSize", "speedShot", "timeReload", "icon")


def store_of(start_scene):
    return next(c for c in start_scene["objects"][0]["children"] if c["name"] == "Weapon Store")


def cells(store):
    grid = next(c for c in store["children"] if c["name"] == "View")["children"][0]
    for cell in grid["children"]:
        yield cell["name"], next(k for k in cell["components"] if k["type"] == "WeaponOfStore")


def entry(name, weapon, pos):
    element = {"type": "WeaponElementList", "colorSelected": SELECTED_COLOR, **{k: weapon[k] for k in FIGURES}}
    return image(name, "ui_panel", pos, (170, 118), ENTRY_COLOR, sliced=True, components=[element],
                 children=[obj("Icon", [rect((0, 12), (140, 56)),
                                        {"type": "Image", "sprite": weapon["icon"], "preserveAspect": True,
                                         "raycastTarget": False}]),
                           text("Name", weapon["nameFull"], None, (0, -38), (160, 28), 16, BONE)])


def detail_panel(store, root):
    """The store's weapon panel, moved to the overlay."""
    select = json.loads(json.dumps(next(c for c in store["children"] if c["name"] == "Select"))
                        .replace("Canvas/Weapon Store/Select", root + "/Select"))
    # Nothing is sold here: the store's price and buy button stay behind.
    select["children"] = [c for c in select["children"] if c["name"] not in ("Price", "Buy")]
    select["components"][0] = rect((0, 0), select["components"][0]["sizeDelta"])
    select["active"] = False
    return select


def overlay(start_scene, root, show_button, main="pistol", backup=""):
    """`root` is the overlay's path; `show_button` the path of the button that opens it."""
    store = store_of(start_scene)
    entries = [entry(name, weapon, (-285 + (i % 4) * 190, 85 - (i // 4) * 135))
               for i, (name, weapon) in enumerate(cells(store))]
    frame = panel("Frame", (0, 0), (800, 470),
                  [text("Title", "Оружие", "Weapons", (0, 200), (400, 44), 30),
                   text("Hint", "Выберите основное и запасное", "Pick the main and the backup weapon", (0, 166),
                        (600, 26), 16, MUTED),
                   obj("List", [rect((0, 0), (780, 300))], entries),
                   back_key(button("Close", "Готово", "Done", (0, -196), (220, 50), 22))])
    choice = {"type": "SelectWeapons", "mainWeapon": main, "backupWeapon": backup, "showScreen": show_button,
              "closeAndSave": root + "/Frame/Close", "screenSelect": root + "/Select",
              "textNameWpn": root + "/Select/Name", "textPropertiesWpn": root + "/Select/Properties",
              "iconSelectedWeapon": root + "/Select/Icon", "iconMainWeapon": root + "/Select/Main Icon",
              "iconBackupWeapon": root + "/Select/Backup Icon", "buttonMainWpn": root + "/Select/Main",
              "buttonBackupWpn": root + "/Select/Backup", "buttonCloseSelect": root + "/Select/Close"}
    name = root.rsplit("/", 1)[1]
    return obj(name, [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.6]}, choice],
               [frame, detail_panel(store, root)])

"""Gives the hand-kept start screen of the room mode and its weapon store the look of the
other menus: the dimmed room behind, framed panels, art buttons, the menu music. Running it
again changes nothing more."""

from ui import BONE, LEFT, MONEY, MUTED, RIGHT, backdrop, button, music, obj, rect, text, value_text

STORE = "Canvas/Weapon Store"

FLAT_BUTTON = [0.45, 0.08, 0.06, 1]
FLAT_SCREEN = [0.07, 0.07, 0.08, 1]
FLAT_VIEW = [0.11, 0.11, 0.12, 1]


def restyle_images(o):
    for c in o.get("components", []):
        if c["type"] != "Image" or "sprite" in c:
            continue
        if c.get("color") == FLAT_BUTTON:
            c.update({"sprite": "@sprites/ui_button", "imageType": 2, "color": [1, 1, 1, 1]})
        elif c.get("color") == FLAT_VIEW:
            c.update({"sprite": "@sprites/ui_panel", "imageType": 2, "color": [0.55, 0.55, 0.58, 0.9]})
    for child in o.get("children", []):
        restyle_images(child)


def caption_scores(screen):
    """Names the run's score and the best one beside their bare numbers."""
    for name, russian, english in (("Scores", "Очки", "Score"), ("Best", "Рекорд", "Best")):
        value = next(c for c in screen["children"] if c["name"] == name)
        if any(c["name"] == "Caption" for c in value.get("children", [])):
            continue
        value.setdefault("children", []).append({"name": "Caption", "components": [
            rect((-110, 0), (120, 30)),
            {"type": "Text", "text": russian, "fontSize": 18, "alignment": RIGHT, "color": MUTED},
            {"type": "SimpleLocalisation", "russian": russian, "eng": english}]})


def replace_children(o, names, children, first=False):
    kept = [c for c in o.get("children", []) if c["name"] not in names]
    o["children"] = children + kept if first else kept + children


def place(o, pos=None, size=None, y=None):
    r = next(c for c in o["components"] if c["type"] == "RectTransform")
    if pos is not None:
        r["anchoredPosition"] = list(pos)
    if y is not None:
        r["anchoredPosition"][1] = y
    if size is not None:
        r["sizeDelta"] = list(size)


def weapon_cell(o):
    for c in o.get("components", []):
        if c["type"] == "WeaponOfStore":
            return c
    for child in o.get("children", []):
        found = weapon_cell(child)
        if found:
            return found
    return None


def price_and_buy(store):
    """The weapon popup names the price and sells the weapon; a click beside it stays in it
    instead of reaching the cells and tabs behind."""
    select = next(c for c in store["children"] if c["name"] == "Select")
    blocker = obj("Blocker", [rect((0, 0), (4000, 4000)), {"type": "Image", "color": [0, 0, 0, 0]}])
    replace_children(select, ("Blocker",), [blocker], first=True)
    # The popup grows downwards by a row for the price and the buy button.
    place(select, (0, -50), (520, 440))
    for name, y in (("Main Label", -90), ("Main Icon", -130), ("Main", -210), ("Backup Label", -90),
                    ("Backup Icon", -130), ("Backup", -210), ("Close", 195)):
        place(next(c for c in select["children"] if c["name"] == name), y=y)
    place(next(c for c in select["children"] if c["name"] == "Name"), y=185)
    place(next(c for c in select["children"] if c["name"] == "Icon"), y=90)
    property_units(select)
    price = value_text("Price", (-130, -28), (220, 32), 22, MONEY)
    buy = button("Buy", "Купить", "Buy", (130, -28), (180, 44), 20)
    replace_children(select, ("Price", "Buy"), [price, buy])
    seller = next(c for c in store["components"] if c["type"] == "StoreWeapons")
    seller.update({"textPriceWpn": STORE + "/Select/Price", "buttonBuyWpn": STORE + "/Select/Buy"})


def property_units(select):
    """The popup's figures say what they count: rounds, shots a second, seconds."""
    labels = next(c for c in select["children"] if c["name"] == "Labels")
    place(labels, (70, 90), (200, 120))
    russian = "Урон\nПатронов\nВыстрелов в с\nПерезарядка, с"
    english = "Damage\nRounds\nShots a second\nReload, s"
    for c in labels["components"]:
        if c["type"] == "Text":
            c["text"] = english
        elif c["type"] == "SimpleLocalisation":
            c.update({"russian": russian, "eng": english})
    place(next(c for c in select["children"] if c["name"] == "Properties"), (230, 90), (100, 120))


def colour_legend(store):
    """What the colours of the weapon cells mean, under the grid."""
    cell = weapon_cell(store)
    entries = [("Selected", cell["colorSelected"], "В руках", "In hand"),
               ("Bought", cell["colorBought"], "Куплено", "Owned"),
               ("Not Bought", cell["colorNotBought"], "Продаётся", "For sale"),
               ("Blocked", cell["colorBlock"], "Не хватает денег", "Cannot afford")]
    items = []
    for i, (name, colour, russian, english) in enumerate(entries):
        x = -270 + i * 140
        items.append(obj(name + " Swatch", [rect((x, 0), (18, 18)), {"type": "Image", "color": colour}]))
        items.append(text(name, russian, english, (x + 78, 0), (130, 30), 14, BONE, LEFT))
    legend = obj("Legend", [rect((0, -215), (560, 30))], items)
    replace_children(store, ("Legend",), [legend])
    select = next(i for i, c in enumerate(store["children"]) if c["name"] == "Select")
    store["children"].insert(select, store["children"].pop())  # under the popup


def focus_first(scene, path):
    """The keyboard or pad player starts on the screen's main action."""
    o = {"children": scene["objects"]}
    for name in path.split("/"):
        o = next(c for c in o["children"] if c["name"] == name)
    if not any(c["type"] == "DefaultFocus" for c in o["components"]):
        o["components"].append({"type": "DefaultFocus"})


def drop_barricade(scene):
    """A mode without a barricade shows no barricade health on its start screen."""
    screen = next(c for c in scene["objects"][0]["children"] if c["name"] == "Start Screen")
    screen["children"] = [c for c in screen["children"] if c["name"] != "Barricade"]
    for c in screen["components"]:
        if c["type"] == "SettingsStartGame":
            c.pop("healthBarricade", None)
    return scene


def restyle_start_screen(scene):
    canvas = scene["objects"][0]
    names = [c["name"] for c in canvas["children"]]
    if "Backdrop" not in names:
        canvas["children"][0:0] = backdrop(sway=False)
    for screen in canvas["children"]:
        for c in screen.get("components", []):
            if c["type"] == "Image" and c.get("color") == FLAT_SCREEN:
                if screen["name"] == "Weapon Store":
                    c.update({"sprite": "@sprites/ui_panel", "imageType": 2, "color": [1, 1, 1, 1]})
                else:
                    c["color"] = [0, 0, 0, 0.3]
        restyle_images(screen)
        if screen["name"] == "Start Screen":
            caption_scores(screen)
        if screen["name"] == "Weapon Store":
            price_and_buy(screen)
            colour_legend(screen)
    focus_first(scene, "Canvas/Start Screen/Start")
    if not any(o.get("name") == "Music" for o in scene["objects"]):
        scene["objects"].append(music("music_menu"))
    return scene

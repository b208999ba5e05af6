#!/usr/bin/env python3
"""The weapons, each defined once in assets/data/weapons/<id>.json: its names, its store
entry, how it hangs in the armory, how far the player's body turns with a shot (optional
`angleBodyOnShot`, degrees: a swing), and its template, cartridge and animation clip. Run
alone, it writes each weapon's template (templates/weapon_<id>) and data (data/cartridge_<id>,
data/clip_<id>); the scene generators read the rest from here (the store cells, the
player's arm, the range, the armory)."""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
DEFINITIONS = ASSETS / "data" / "weapons"
REQUIRED = ("id", "order", "names", "store", "armory", "template", "cartridge", "clip")
STORE_FIELDS = ("cell", "tab", "cost", "nameFull", "damage", "magazineSize", "speedShot", "timeReload", "icon")

# The look of a store cell, the same for every weapon.
CELL_COLOURS = {"colorIconBuy": [0.45, 0.45, 0.45, 1], "colorSelected": [0.6, 0.45, 0.15, 1],
                "colorNotBought": [0.32, 0.13, 0.11, 1], "colorBought": [0.18, 0.3, 0.18, 1],
                "colorBlock": [0.3, 0.3, 0.3, 1]}
PRICE_COLOUR = [0.55, 0.8, 0.35, 1]
NAME_COLOUR = [0.85, 0.82, 0.78, 1]


def check(weapon, path):
    missing = [key for key in REQUIRED if key not in weapon]
    missing += ["names." + key for key in ("russian", "english") if key not in weapon.get("names", {})]
    missing += ["store." + key for key in STORE_FIELDS if key not in weapon.get("store", {})]
    missing += ["armory." + key for key in ("pictureSize", "pivot", "scale") if key not in weapon.get("armory", {})]
    if missing:
        sys.exit("%s: missing %s" % (path.relative_to(ROOT), ", ".join(missing)))
    if weapon["id"] != path.stem:
        sys.exit("%s: id %r differs from the file's name" % (path.relative_to(ROOT), weapon["id"]))
    wrong = [spelt for spelt, meant in own_names(weapon) if spelt != meant]
    if wrong:
        sys.exit("%s: the template names another weapon in %s" % (path.relative_to(ROOT), ", ".join(wrong)))
    return weapon


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def own_names(weapon):
    """(as written, as it must read) of every name in the template that carries the weapon's
    id: its root, its id, its cartridge and clip, and its object paths, which start at the root."""
    wid = weapon["id"]
    template = weapon["template"]
    found = [(template.get("name"), wid)]
    for c in template.get("components", []):
        if c["type"] == "WeaponHands":
            found += [(c.get("ID"), wid), (c.get("cartridge"), "@data/cartridge_" + wid)]
        if c["type"] == "AnimatorCurve":
            found.append((c.get("clip"), "@data/clip_" + wid))
    root = template.get("name", "") + "/"
    found += [(text, wid + "/" + text[len(root):]) for text in strings(template) if text.startswith(root)]
    return found


def definitions():
    """Every weapon, in the order the player carries them."""
    found = [check(json.loads(p.read_text(encoding="utf-8")), p) for p in sorted(DEFINITIONS.glob("*.json"))]
    orders = [w["order"] for w in found]
    if len(set(orders)) != len(orders):
        sys.exit("assets/data/weapons: two weapons share an order")
    return sorted(found, key=lambda w: w["order"])


def ids():
    return [w["id"] for w in definitions()]


def cell(weapon, grid):
    """The weapon's cell of a store grid at path `grid`."""
    entry = weapon["store"]
    path = grid + "/" + entry["cell"]
    icon = "@sprites/" + entry["icon"]
    figures = {k: entry[k] for k in ("cost", "nameFull", "damage", "magazineSize", "speedShot", "timeReload")}
    offer = {"type": "WeaponOfStore", "id": weapon["id"], **figures, "icon": icon, "iconImage": path + "/Icon",
             "background": path, **CELL_COLOURS}
    return {"name": entry["cell"],
            "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [100, 100]},
                           {"type": "Image", "color": [1, 1, 1, 1]}, offer],
            "children": [
                {"name": "Price", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, -40], "sizeDelta": [150, 30]},
                    {"type": "Text", "text": "", "fontSize": 22, "alignment": 4, "color": PRICE_COLOUR}]},
                {"name": "Icon", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, 12], "sizeDelta": [140, 56]},
                    {"type": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]},
                {"name": "Name", "components": [
                    {"type": "RectTransform", "anchoredPosition": [0, -18], "sizeDelta": [150, 30]},
                    {"type": "Text", "text": entry["nameFull"], "fontSize": 16, "alignment": 4, "color": NAME_COLOUR,
                     "raycastTarget": False}]}]}


def fill_store(store, root="Canvas/Weapon Store"):
    """Puts one cell per weapon into the store object at path `root`, each listed under the
    tab its definition names; the tabs themselves belong to the scene."""
    grid_path = root + "/View/Grid"
    grid = next(c for c in store["children"] if c["name"] == "View")["children"][0]
    weapons = definitions()
    grid["children"] = [cell(w, grid_path) for w in weapons]
    seller = next(c for c in store["components"] if c["type"] == "StoreWeapons")
    tabs = {category["tab"].rsplit("/Tab ", 1)[1]: category for category in seller["weaponCategory"]}
    for category in tabs.values():
        category["list"] = []
    for w in weapons:
        tab = w["store"]["tab"]
        if tab not in tabs:
            sys.exit("weapon %s: the store has no tab %r (it has %s)" % (w["id"], tab, ", ".join(tabs)))
        tabs[tab]["list"].append(grid_path + "/" + w["store"]["cell"])
    return store


def fill_scene_store(scene):
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    fill_store(next(c for c in canvas["children"] if c["name"] == "Weapon Store"))
    return scene


def write(relative, data):
    (ASSETS / relative).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote", relative)


def main():
    for w in definitions():
        write("templates/weapon_%s.json" % w["id"], w["template"])
        write("data/cartridge_%s.json" % w["id"], w["cartridge"])
        write("data/clip_%s.json" % w["id"], w["clip"])


if __name__ == "__main__":
    main()

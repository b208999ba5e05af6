"""Gives the hand-kept start screen of the room mode and its weapon store the look of the
other menus: the dimmed room behind, framed panels, art buttons, the menu music. Running it
again changes nothing more."""

from ui import backdrop, music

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
    if not any(o.get("name") == "Music" for o in scene["objects"]):
        scene["objects"].append(music("music_menu"))
    return scene

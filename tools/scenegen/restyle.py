"""Gives the hand-kept start screen of the room mode and its weapon store the look of the
other menus: the dimmed room behind, framed panels, art buttons, the menu music. Running it
again changes nothing more."""

from ui import MUTED, RIGHT, backdrop, music, rect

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
    if not any(o.get("name") == "Music" for o in scene["objects"]):
        scene["objects"].append(music("music_menu"))
    return scene

#!/usr/bin/env python3
"""Writes the player's template (rig, weapons under the arm, touch controls), his animator
states and the shooting range scene. Run it after changing them here; the files it writes
are kept in the repository."""

import json
import pathlib

import damage_preparation
import kinds
import ui
import weapon_choice
import weapons
from ui import back_key, button, call, canvas, full_rect, localised, obj, rect

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

LOOKS = 3
# The rig in metres: the hip above the soles, the neck and shoulder above the hip, the hand
# at the end of the level arm (the artgen pictures put their pivots at these joints).
HIP = 0.94
NECK = (-0.01, 0.62)
SHOULDER = (0.0, 0.52)
HAND = (0.678, -0.006)
BL, BR, TL, TR = (0, 0), (1, 0), (0, 1), (1, 1)


def write(relative, data):
    path = ASSETS / relative
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote", relative)


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": "@sprites/" + name, "sortingOrder": order}
    c.update(extra)
    return c


def image(name=None, color=(1, 1, 1, 1)):
    c = {"type": "Image", "color": list(color)}
    if name:
        c["sprite"] = "@sprites/" + name
    return c


def label(text, size, align, color):
    return {"type": "Text", "text": text, "fontSize": size, "alignment": align, "color": list(color)}


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def controller():
    # Legs swing about the hip, the body bobs; the torso, head and arm belong to the aim.
    walk = [curve("Leg Front", "rotation", [(0, 22), (0.2, 0), (0.4, -22), (0.6, 0), (0.8, 22)]),
            curve("Leg Back", "rotation", [(0, -22), (0.2, 0), (0.4, 22), (0.6, 0), (0.8, -22)]),
            curve("Body", "y", [(0, HIP - 0.03), (0.2, HIP), (0.4, HIP - 0.03), (0.6, HIP), (0.8, HIP - 0.03)])]
    back = [curve("Leg Front", "rotation", [(0, -16), (0.45, 16), (0.9, -16)]),
            curve("Leg Back", "rotation", [(0, 16), (0.45, -16), (0.9, 16)]),
            curve("Body", "y", [(0, HIP), (0.22, HIP - 0.02), (0.45, HIP), (0.67, HIP - 0.02), (0.9, HIP)])]
    stand = [curve("Leg Front", "rotation", [(0, 4), (2, 4)]), curve("Leg Back", "rotation", [(0, -6), (2, -6)]),
             curve("Body", "y", [(0, HIP), (1, HIP - 0.012), (2, HIP)])]
    kick = [curve("Leg Front", "rotation", [(0, 4), (0.15, 95), (0.35, 100), (0.65, 4)]),
            curve("Leg Back", "rotation", [(0, -6), (0.15, -14), (0.65, -6)]),
            curve("Body", "y", [(0, HIP), (0.15, HIP + 0.03), (0.65, HIP)])]
    death = [curve("", "rotation", [(0, 0), (0.5, 70), (0.8, 90), (1.2, 90)]),
             curve("Leg Front", "rotation", [(0, 4), (0.8, 30), (1.2, 30)])]
    return {
        "type": "AnimatorController",
        "states": [
            {"name": "Stand", "tag": "stand", "length": 2.0, "loop": True, "curves": stand},
            {"name": "Walk", "tag": "move", "length": 0.8, "loop": True, "curves": walk},
            {"name": "WalkBack", "tag": "move", "length": 0.9, "loop": True, "curves": back},
            {"name": "StrikeLeg", "tag": "kick", "length": 0.65, "loop": False, "curves": kick},
            {"name": "Death", "tag": "death", "length": 1.2, "loop": False, "curves": death},
        ],
        "transitions": [{"from": "StrikeLeg", "to": "Stand", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}],
        "defaultState": "Stand",
    }


def controls():
    def button(name, pos, size, anchor, art, kind):
        return {"name": name, "components": [rect(pos, size, anchor, anchor), image(art), {"type": kind}]}

    return {
        "name": "Controls", "layer": "UI",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 10},
                       {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0},
                       {"type": "ButtonsControll", "version": 1,
                        "buttons": ["Player/Controls/" + b for b in
                                    ("Move Left", "Move Right", "Kick", "Reload", "Main Weapon", "Backup Weapon")]},
                       {"type": "PlayerHud", "player": "Player", "ammo": "Player/Controls/Ammo",
                        "carriedHealth": "Player/Controls/Carried Health"}],
        "children": [
            {"name": "Aim Area", "components": [rect((0, 0), (0, 0), (0, 0), (1, 1)), image(color=(1, 1, 1, 0)),
                                                {"type": "TouchButton"}]},
            button("Move Left", (90, 90), (120, 120), BL, "control_left", "TouchButtonPointer"),
            button("Move Right", (230, 90), (120, 120), BL, "control_right", "TouchButtonPointer"),
            button("Kick", (-90, 90), (130, 130), BR, "control_kick", "TouchButtonPointer"),
            button("Reload", (-230, 80), (100, 100), BR, "control_reload", "Button"),
            button("Main Weapon", (-90, 240), (100, 100), BR, "control_switch", "Button"),
            button("Backup Weapon", (-90, 240), (100, 100), BR, "control_switch", "Button"),
            # Laid over a door or an exit by its interaction area while the player is near it.
            dict(button("Use", (0, 0), (100, 100), BL, "ui_button", "Button"), active=False),
            {"name": "Health", "components": [rect((130, -36), (204, 24), TL, TL), image("control_health_frame")],
             "children": [{"name": "Bar", "components": [rect((4, 0), (196, 16), (0, 0.5), (0, 0.5), (0, 0.5)),
                                                         image("control_health_fill", (1, 1, 0, 1))]}]},
            {"name": "Health Label", "components": [rect((130, -14), (204, 20), TL, TL),
                                                    label("Здоровье", 16, 3, (0.62, 0.58, 0.54, 1)),
                                                    localised("Здоровье", "Health")]},
            {"name": "Ammo", "components": [rect((232, -66), (420, 30), TL, TL), label("", 20, 3, (0.9, 0.86, 0.8, 1))]},
            dict({"name": "Carried Health", "components": [rect((0, -110), (700, 36), (0.5, 1), (0.5, 1)),
                                                           label("", 22, 4, (0.95, 0.75, 0.3, 1))]}, active=False),
            {"name": "Scores Label", "components": [rect((-200, -34), (120, 44), TR, TR),
                                                    label("Очки", 18, 5, (0.62, 0.58, 0.54, 1)),
                                                    localised("Очки", "Score")]},
            {"name": "Scores", "components": [rect((-140, -34), (240, 44), TR, TR), label("0", 30, 5, (0.9, 0.86, 0.8, 1))]},
            {"name": "Money", "components": [rect((-140, -76), (240, 40), TR, TR), label("$0", 26, 5, (0.55, 0.8, 0.35, 1))]},
        ]}


def wound(name, at, angle):
    """A wound that bleeds in pulses once the player is being eaten."""
    return {"name": name, "position": [at[0], at[1], 0], "components": [{
        "type": "SourceOfBlood", "drops": "@templates/zombies/blood_drop", "angle": angle, "entity": "Player",
        "deviationAngle": 25, "elementsInSeconds": 24, "totalElements": 60, "totalMax": 90, "speedMin": 1.2,
        "speedMax": 3.0, "spreadSpeed": True, "timePulse": 0.4}]}


def eaten_area():
    """The gore of being eaten: the zombie's first bite opens the neck and the chest."""
    return {"type": "AreaDamage", "areaName": "eaten", "radius": 0.4, "health": 1,
            "listComps": ["Player/Body/Neck Wound", "Player/Body/Chest Wound"]}


def player():
    arm = "Player/Body/Shoulder/Arm/"
    skins = [{"sprite": "@sprites/player1_" + part,
              "sprites": ["@sprites/player%d_%s" % (look, part) for look in range(1, LOOKS + 1)]}
             for part in ("leg_back", "leg_front", "torso", "head", "arm")]
    return {
        "name": "Player", "tag": "Player", "layer": "Player",
        "components": [
            {"type": "AudioSource", "playOnAwake": False},
            {"type": "Animator", "controller": "@data/player_controller"},
            {"type": "Player", "mainWeapon": arm + "pistol", "backupWeapon": arm + "ak12",
             # Every weapon stays under the arm, so the in-level choice can hand any of them.
             "clearOtherWeapon": False, "head": "Player/Body/Head", "body": "Player/Body",
             "health": 6, "recoveryHealth": 4, "timeRecoveryHealth": 2, "mover": "Player",
             "soundDamage": "@sounds/sfx_person_pain_1", "soundDeath": "@sounds/sfx_person_death",
             "soundEathDeath": "@sounds/sfx_zombie_eat_1",
             "textScores": "Player/Controls/Scores", "textMoney": "Player/Controls/Money",
             "displayHealth": "Player/Controls/Health/Bar", "buttonAimShot": "Player/Controls/Aim Area",
             "buttonMainWeapon": "Player/Controls/Main Weapon", "buttonAddonWeapon": "Player/Controls/Backup Weapon",
             "buttonReload": "Player/Controls/Reload", "buttonUse": "Player/Controls/Use", "canvas": "Player/Controls",
             "rotateBodyShot": [{"idWeapon": w["id"], "angleBody": w["angleBodyOnShot"]}
                                for w in weapons.definitions() if "angleBodyOnShot" in w]},
            {"type": "PlayerMove", "leftWall": -10, "rightWall": 10, "speedAimMode": 2.2, "speedFreeMode": 3.2,
             "timeStrike": 0.35, "buttonMoveRight": "Player/Controls/Move Right",
             "buttonMoveLeft": "Player/Controls/Move Left", "buttonStrikeLeg": "Player/Controls/Kick",
             "stateMove": "Walk", "stateMoveFree": "Walk", "stateMoveBack": "WalkBack", "stateStand": "Stand",
             "modeMove": 1, "soundLeg": "@sounds/sfx_kick", "soundHitLeg": "@sounds/sfx_flesh_impact"},
            {"type": "PlayerSkinSwitcher", "skin": skins},
            {"type": "DesktopControls"},
        ],
        "children": [
            {"name": "Leg Back", "position": [-0.04, HIP, 0], "components": [sprite("player1_leg_back", 49)]},
            {"name": "Body", "position": [0, HIP, 0], "components": [sprite("player1_torso", 52), eaten_area()],
             "children": [
                {"name": "Head", "position": [NECK[0], NECK[1], 0], "components": [sprite("player1_head", 53)]},
                {"name": "Shoulder", "position": [SHOULDER[0], SHOULDER[1], 0], "children": [
                    {"name": "Arm", "components": [sprite("player1_arm", 67)],
                     "children": [{"template": "weapon_" + w, "name": w, "position": [HAND[0], HAND[1], 0]}
                                  for w in weapons.ids()]}]},
                wound("Neck Wound", (NECK[0], NECK[1] - 0.04), 90),
                wound("Chest Wound", (0.06, 0.34), 60)]},
            {"name": "Leg Front", "position": [0.03, HIP, 0], "components": [sprite("player1_leg_front", 54)]},
            controls(),
        ]}


def leave_range():
    """The way out of the range to the main menu; the back key presses it too."""
    menu = obj("Menu", [full_rect(), {"type": "GameMenu"}])
    leave = back_key(button("Leave", "В меню", "Menu", (0, 0), (180, 52), 20,
                            calls=[call("Range Board/Menu", "GameMenu.LoadScene", "main_menu")]))
    leave["components"][0] = rect((0, -34), (180, 52), (0.5, 1), (0.5, 1))
    return [menu, leave]


def range_legend():
    """The range's weapons by their keys, on a panel in the game's style; the row of the
    weapon in hand is marked by WeaponRange."""
    rows = []
    for i, weapon in enumerate(weapons.definitions()):
        russian, english = weapon["names"]["russian"], weapon["names"]["english"]
        rows.append(obj("Row %d" % (i + 1), [rect((0, -58 - 30 * i), (268, 28), (0.5, 1), (0.5, 1)), image()], [
            ui.text("Key", str(i + 1), None, (-116, 0), (28, 28), 20, ui.MUTED, ui.CENTER),
            ui.text("Name", russian, english, (16, 0), (220, 28), 19, ui.BONE, ui.LEFT)]))
    legend = ui.panel("Legend", (0, 0), (290, 64 + 30 * len(rows)), [
        ui.text("Title", "Оружие: клавиши 1–%d" % len(rows), "Weapons: keys 1–%d" % len(rows),
                (0, -24), (270, 30), 19, ui.MUTED)] + rows)
    legend["components"][0] = rect((20, -80), (290, 64 + 30 * len(rows)), TL, TL, (0, 1))
    for title in legend["children"][:1]:
        title["components"][0] = rect((0, -24), (270, 30), (0.5, 1), (0.5, 1))
    return legend


def range_death_screen():
    """Shown once the player has fallen: another go at the range, or the way out."""
    frame = ui.panel("Frame", (0, 0), (460, 250), [
        ui.text("Title", "Вы погибли", "You died", (0, 70), (420, 60), 40, ui.BLOOD),
        button("Again", "Ещё раз", "Try again", (0, -10), (300, 56), 22,
               calls=[call("Range Board/Menu", "GameMenu.SceneReset")]),
        button("Leave", "В меню", "Menu", (0, -80), (300, 56), 22,
               calls=[call("Range Board/Menu", "GameMenu.LoadScene", "main_menu")])])
    # On a canvas of its own above the range's others, so the dimming covers their buttons.
    return {"name": "Range Death", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 30},
        {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0}],
        "children": [obj("Death", [full_rect(), image(color=(0, 0, 0, 0.55))], [frame], active=False)]}


def range_scene():
    floor = -2.9
    return {"objects": [
        damage_preparation.preparation(),
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0.04, 0.035, 0.035, 1]},
            {"type": "CameraGame", "width": 6.4, "slide": -3.6, "leftWall": -12, "rightWall": 22}]},
        {"name": "Range", "children": [
            {"name": "Background %d" % (i + 1), "position": [x, 0, 20],
             "components": [sprite("room_background", -100)]} for i, x in enumerate((-6, 6, 18))]},
        {"name": "Ragdoll Floor", "layer": "Floor", "position": [0, -20.5, 0],
         "components": [{"type": "BoxCollider2D", "size": [400, 1]}]},
        {"template": "player", "name": "Player", "position": [-7, floor, 0]},
        # Dummies stand behind the zombies' way in, a walk to the right; the next one rises when
        # one falls.
        {"name": "Dummies", "position": [9.5, floor - 0.05, 0], "components": [
            {"type": "ManagerTestDummy", "timeStart": 0.5, "entities": ["@templates/zombies/dummy"]}]},
        {"name": "Zombies", "position": [4.5, floor, 0], "components": [
            {"type": "ManagerZombies", "timeStart": 1.0, "quantity": 1, "periodAdd": 3.0, "limitOnStage": 3,
             "total": 1000, "positions": [[0, 0], [1.5, 0.08], [3, -0.06]],
             "zombies": kinds.range_rows()}]},
        {"name": "Range Board", "components": [
            # Above the player's controls, so the way out is not taken for an aimed shot.
            {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 20},
            {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1.0},
            {"type": "WeaponRange", "deathScreen": "Range Death/Death",
             "rows": ["Range Board/Legend/Row %d" % (i + 1) for i in range(len(weapons.ids()))]}],
         "children": [range_legend(), *leave_range()]},
        range_weapons(),
        range_death_screen(),
    ]}


def range_weapons():
    """The choice of the weapons to try, opened beside the way out."""
    # Sized as the range board's own button beside it: this canvas is scaled from 800 x 600.
    weapons = button("Weapons", "Оружие", "Weapons", (0, 0), (150, 43), 17)
    weapons["components"][0] = rect((167, -28), (150, 43), (0.5, 1), (0.5, 1))
    start = json.loads((ASSETS / "scenes" / "room_start.json").read_text(encoding="utf-8"))
    return canvas([weapons, weapon_choice.overlay(start, "Canvas/Choice", "Canvas/Weapons")], sorting_order=20)


def main():
    write("data/player_controller.json", controller())
    write("templates/player.json", player())
    write("scenes/range.json", range_scene())


if __name__ == "__main__":
    main()

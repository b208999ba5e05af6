#!/usr/bin/env python3
"""Patches the hand-kept scenes with what the game places in them from here: the range's
button on the training start screen, the native advertisement marker of the training
screens, the reward icon of the advertisement test, the launchers' reward-icon switch and
the fights' pause.
Running it again changes nothing more."""

import json
import pathlib

import restyle
import weapons
from ui import BONE, LEFT, button, call, image, value_text

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENES = ROOT / "assets" / "scenes"
SETUP = "Canvas/Setup"
NATIVE_AD = {"type": "KorvelGame.SceneModeNativeAd"}


def named(objects, name):
    return next(o for o in objects if o.get("name") == name)


def add_range_button(scene):
    setup = named(scene["objects"][0]["children"], "Setup")
    setup["children"] = [c for c in setup["children"] if c["name"] != "Range"]
    setup["children"].append(button("Range", "Тир", "Range", (310, -250), (150, 52), 24,
                                    calls=[call(SETUP + "/Range", "GameMenu.LoadScene", "range")],
                                    extra=[{"type": "GameMenu"}]))
    return scene


def add_slider_values(scene):
    """Each setup slider shows the figure it stands at beside its right end."""
    setup = named(scene["objects"][0]["children"], "Setup")
    shown = []
    for name, y, decimals, floor, ru, en in (("Limit", -20, 0, True, "", ""), ("Period", -90, 1, False, " с", " s")):
        value = value_text(name + " Value", (240, y), (110, 32), 22, BONE, LEFT)
        value["components"].append({"type": "SliderValueText", "slider": SETUP + "/" + name, "decimals": decimals,
                                    "floorValue": floor, "unitRussian": ru, "unitEnglish": en})
        shown.append(value)
    setup["children"] = [c for c in setup["children"] if c["name"] not in ("Limit Value", "Period Value")] + shown
    return scene


def store_popup_and_legend(scene):
    """The training's weapon store sells the weapons and explains itself as the start screens'
    stores do."""
    store = weapons.fill_store(named(named(scene["objects"], "Canvas")["children"], "Weapon Store"))
    restyle.price_and_buy(store)
    restyle.colour_legend(store)
    return scene


def add_native_ad_marker(scene):
    """These screens have no menu screen of their own to ask for the advertisement."""
    canvas = scene["objects"][0]
    canvas["components"] = [c for c in canvas["components"] if c["type"] != NATIVE_AD["type"]] + [dict(NATIVE_AD)]
    return scene


def add_video_icon(scene):
    reward = named(named(scene["objects"], "Canvas")["children"], "RewardShow")
    reward["children"] = [c for c in reward["children"] if c["name"] != "Video"]
    reward["children"].append(image("Video", "ui_video", (-118, 0), (40, 30), aspect=True,
                                    components=[{"type": "KorvelGame.VideoIcon"}]))
    return scene


def enable_reward_icons(scene):
    for o in scene["objects"]:
        for c in o.get("components", []):
            if c["type"] == "KorvelGame.AdComponent":
                c["m_RewardIconEnable"] = True
    return scene


def pause_from_the_start(scene):
    """The fight's pause lies over the fade-in, which holds back taps, and has no dead time."""
    level = named(named(scene["objects"], "Canvas")["children"], "Level")
    pause = named(level["children"], "Pause")
    level["children"] = [c for c in level["children"] if c is not pause] + [pause]
    next(c for c in pause["components"] if c["type"] == "GamePause")["timeFreeze"] = 0
    return scene


PATCHES = {
    "training_start": [add_range_button, add_slider_values, add_native_ad_marker],
    "training_result": [add_native_ad_marker],
    "training": [store_popup_and_legend, pause_from_the_start],
    **{"clearing_%d" % n: [pause_from_the_start] for n in range(1, 6)},
    "ad_test": [add_video_icon],
    "launcher": [enable_reward_icons],
    "launcher_android": [enable_reward_icons],
}


def main():
    for name, patches in PATCHES.items():
        path = SCENES / (name + ".json")
        scene = json.loads(path.read_text(encoding="utf-8"))
        for patch in patches:
            scene = patch(scene)
        path.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
        print("patched", name)


if __name__ == "__main__":
    main()

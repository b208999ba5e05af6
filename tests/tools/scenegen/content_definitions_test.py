#!/usr/bin/env python3
"""A weapon, a zombie kind and a mode added as one definition file each reach every scene
and template that lists them, and a faulty definition stops the generators with a message
that names it. Runs the generators on a temporary copy of the tree."""

import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "scenegen"))
import regenerate  # noqa: E402


def load(root, relative):
    return json.loads((root / relative).read_text(encoding="utf-8"))


def save(root, relative, data):
    (root / relative).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def walk(o):
    yield o
    for child in o.get("children", []):
        yield from walk(child)


def components(scene, kind):
    return [c for top in scene["objects"] for o in walk(top) for c in o.get("components", []) if c["type"] == kind]


def new_weapon(root):
    weapon = load(root, "assets/data/weapons/pistol.json")
    weapon.update({"id": "testgun", "order": 99, "names": {"russian": "Тестган", "english": "Testgun"}})
    weapon["store"].update({"cell": "Testgun", "tab": "Heavy", "cost": 123, "nameFull": "Test Gun"})
    text = json.dumps(weapon["template"]).replace('"pistol', '"testgun').replace("_pistol", "_testgun")
    weapon["template"] = json.loads(text.replace("@templates/shell_testgun", "@templates/shell_pistol")
                                    .replace("@templates/magazine_testgun", "@templates/magazine_pistol"))
    return weapon


def new_kind(root):
    kind = load(root, "assets/data/kinds/walker.json")
    kind.update({"id": "testkind", "order": 99, "name": "Testkind", "rangePriority": 3})
    return kind


def new_mode(root):
    mode = load(root, "assets/data/modes/crowd.json")
    mode.update({"id": "testmode", "order": 99, "names": {"russian": "Тест", "english": "Testmode"},
                 "highscoreGame": "deadhall-testmode", "resultNamesLevel": True})
    del mode["levels"]  # the crowd's levels stay the crowd's
    return mode


class AddedContentTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="deadhall-content-")
        cls.root = pathlib.Path(cls.scratch.name)
        regenerate.copy_trees(cls.root)
        cls.weapon = new_weapon(cls.root)
        save(cls.root, "assets/data/weapons/testgun.json", cls.weapon)
        save(cls.root, "assets/data/kinds/testkind.json", new_kind(cls.root))
        save(cls.root, "assets/data/modes/testmode.json", new_mode(cls.root))
        regenerate.run_all(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def scene(self, name):
        return load(self.root, "assets/scenes/%s.json" % name)

    def test_weapon_is_sold_in_every_store_under_its_tab(self):
        for name in ("room_start", "clearing_start", "training", "main_menu", "barricade_start", "crowd_start",
                     "rescue_start"):
            with self.subTest(scene=name):
                scene = self.scene(name)
                offers = [c for c in components(scene, "WeaponOfStore") if c["id"] == "testgun"]
                self.assertEqual(len(offers), 1)
                self.assertEqual(offers[0]["cost"], 123)
                self.assertEqual(offers[0]["nameFull"], "Test Gun")
                heavy = [cat for c in components(scene, "StoreWeapons") for cat in c["weaponCategory"]
                         if cat["tab"].endswith("/Tab Heavy")]
                self.assertEqual(len(heavy), 1)
                self.assertEqual(heavy[0]["list"][-1].rsplit("/", 1)[1], "Testgun")

    def test_weapon_template_cartridge_and_clip_are_written_from_its_definition(self):
        self.assertEqual(load(self.root, "assets/templates/weapon_testgun.json"), self.weapon["template"])
        self.assertEqual(load(self.root, "assets/data/cartridge_testgun.json"), self.weapon["cartridge"])
        self.assertEqual(load(self.root, "assets/data/clip_testgun.json"), self.weapon["clip"])

    def test_weapon_is_carried_and_listed_in_the_range(self):
        arm = [o for o in walk(load(self.root, "assets/templates/player.json")) if o.get("name") == "Arm"][0]
        self.assertEqual(arm["children"][-1]["template"], "weapon_testgun")
        scene = self.scene("range")
        legend = [o for top in scene["objects"] for o in walk(top) if o.get("name") == "Legend"][0]
        names = [c["eng"] for o in walk(legend) for c in o.get("components", []) if c["type"] == "SimpleLocalisation"]
        self.assertIn("Testgun", names)
        self.assertIn("testgun", [c["id"] for c in components(scene, "WeaponElementList")])
        self.assertEqual(len(components(scene, "WeaponRange")[0]["rows"]), len(arm["children"]))

    def test_kind_gets_body_character_machine_and_damage_lists(self):
        template = load(self.root, "assets/templates/zombies/testkind.json")
        self.assertEqual(template["name"], "Testkind")
        self.assertEqual(template["components"][0]["character"], "@data/zombies/testkind")
        character = load(self.root, "assets/data/zombies/testkind.json")
        self.assertEqual(character["animatorController"], "@data/zombies/controller_testkind")
        self.assertTrue((self.root / "assets/data/zombies/controller_testkind.json").exists())
        for part in ("head", "torso", "pelvis", "upperarm", "forearm", "thigh", "shin"):
            with self.subTest(part=part):
                damages = load(self.root, "assets/data/damages_testkind_%s.json" % part)
                self.assertEqual(damages["spriteSource"], "@sprites/testkind1_%s" % part)
                self.assertEqual(damages["damages"], load(self.root, "assets/data/damages_walker_%s.json" % part)["damages"])

    def test_kind_is_sent_by_the_range_and_its_wounds_prepared(self):
        rows = [r for c in components(self.scene("range"), "ManagerZombies") for r in c["zombies"]]
        self.assertIn({"priority": 3, "zombie": "@templates/zombies/testkind", "characters": "@data/zombies/testkind"},
                      rows)
        prepared = components(self.scene("room_level"), "LoadingGameObject")[0]["objects"]
        self.assertIn("@data/damages_testkind_head", prepared)

    def test_mode_has_its_menu_entry_result_form_and_help_page(self):
        menu = self.scene("main_menu")
        entry = [o for top in menu["objects"] for o in walk(top) if o.get("name") == "Testmode"]
        self.assertEqual(len(entry), 1)
        clicks = [c for c in entry[0]["components"] if c["type"] == "Button"][0]["onClick"]
        self.assertEqual(clicks, [{"target": "Canvas/Menu", "method": "GameMenu.LoadScene", "arg": "crowd_start"}])
        forms = [c for c in components(menu, "SendHighscores") if c["id"] == "testmode"]
        self.assertEqual([f["game"] for f in forms], ["deadhall-testmode"] * 2)  # the result and the kept one
        self.assertIn("testmode", [c["nameVariable"] for c in components(menu, "GameResultVariable")])
        helps = [c["sceneName"] for c in components(self.scene("help"), "GameModeHelp")]
        self.assertEqual(helps.count("crowd_start"), 2)


class FaultyDefinitionTest(unittest.TestCase):
    def run_generator(self, script, relative, data):
        with tempfile.TemporaryDirectory(prefix="deadhall-content-") as scratch:
            root = pathlib.Path(scratch)
            regenerate.copy_trees(root)
            save(root, relative, data)
            return subprocess.run([sys.executable, str(root / script)], capture_output=True, text=True)

    def expect_refused(self, done, *words):
        self.assertNotEqual(done.returncode, 0)
        self.assertNotIn("Traceback", done.stderr)
        for word in words:
            self.assertIn(word, done.stderr)

    def test_weapon_without_a_price(self):
        weapon = new_weapon(pathlib.Path(ROOT))
        del weapon["store"]["cost"]
        done = self.run_generator("tools/scenegen/weapons.py", "assets/data/weapons/testgun.json", weapon)
        self.expect_refused(done, "assets/data/weapons/testgun.json", "store.cost")

    def test_weapon_whose_template_still_names_the_one_it_was_copied_from(self):
        weapon = new_weapon(pathlib.Path(ROOT))
        hands = next(c for c in weapon["template"]["components"] if c["type"] == "WeaponHands")
        hands["cartridge"] = "@data/cartridge_pistol"
        done = self.run_generator("tools/scenegen/weapons.py", "assets/data/weapons/testgun.json", weapon)
        self.expect_refused(done, "assets/data/weapons/testgun.json", "@data/cartridge_pistol")

    def test_weapon_in_a_tab_the_store_lacks(self):
        weapon = new_weapon(pathlib.Path(ROOT))
        weapon["store"]["tab"] = "Lasers"
        done = self.run_generator("tools/scenegen/make_scenes.py", "assets/data/weapons/testgun.json", weapon)
        self.expect_refused(done, "testgun", "Lasers", "Pistols")

    def test_kind_with_a_wound_spot_missing(self):
        kind = new_kind(pathlib.Path(ROOT))
        kind["wounds"]["head"] = kind["wounds"]["head"][:1]
        done = self.run_generator("tools/bodies/make_bodies.py", "assets/data/kinds/testkind.json", kind)
        self.expect_refused(done, "testkind", "head")

    def test_kind_without_the_spots_of_a_part_or_a_step_of_its_gait(self):
        kind = new_kind(pathlib.Path(ROOT))
        del kind["wounds"]["shin"]
        del kind["gait"]["strikeLength"]
        done = self.run_generator("tools/bodies/make_bodies.py", "assets/data/kinds/testkind.json", kind)
        self.expect_refused(done, "assets/data/kinds/testkind.json", "wounds.shin", "gait.strikeLength")

    def test_mode_named_after_another_file(self):
        mode = new_mode(pathlib.Path(ROOT))
        done = self.run_generator("tools/scenegen/help_scenes.py", "assets/data/modes/other.json", mode)
        self.expect_refused(done, "assets/data/modes/other.json", "testmode")


if __name__ == "__main__":
    unittest.main()

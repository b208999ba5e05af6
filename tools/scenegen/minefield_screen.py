#!/usr/bin/env python3
"""Gives the start screen of every mode with runs its minefield: a "Mines" button beside
"Fight" and a panel with the mines owned in that mode and a store window that sells more.

It patches the start screens in place and replaces what an earlier run added, so run it
last, after make_scenes.py, barricade.py and crowd.py: python3 tools/scenegen/minefield_screen.py
"""
import json
import pathlib

import modes
from ui import BONE, CENTER, LEFT, MONEY, MUTED, RIGHT, back_key, button, call, full_rect, image, obj, panel, rect, text

SCENES = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes"
PANEL = "Minefield"
ROOT = "Canvas/" + PANEL

# id, Russian and English name, Russian and English line, price
MINES = [
    ("pmn", "ПМН", "PMN", "Нажимная, малый радиус", "Pressure mine, small blast", 60),
    ("ozm", "ОЗМ-72", "OZM-72", "Выпрыгивает и бьёт по пояс", "Jumps up, hits waist high", 110),
    ("tm62", "ТМ-62", "TM-62", "Противотанковая, рвёт всех", "Anti-tank, huge blast", 180),
]
SPACING = 230


def mine_button(index, mine_id, russian, english):
    x = (index - 1) * SPACING
    return image("Mine " + mine_id, "ui_panel", (x, 0), (200, 210), (1, 1, 1, 0.95), sliced=True,
                 components=[{"type": "Button"}], children=[
                     image("Icon", "mine_" + mine_id, (0, 25), (150, 110), aspect=True),
                     text("Name", russian, english, (0, -60), (190, 34), 24, BONE),
                     text("Amount Label", "есть", "owned", (20, 80), (80, 28), 16, MUTED, RIGHT),
                     obj("Amount", [rect((62, 80), (70, 36)),
                                    {"type": "Text", "text": "0", "fontSize": 26, "alignment": RIGHT,
                                     "color": MONEY}]),
                 ])


def store_row(index, mine_id, russian, english, line_ru, line_en, cost):
    y = 95 - index * 105
    base = ROOT + "/Store/Window/Row " + mine_id
    return obj("Row " + mine_id, [rect((0, y), (560, 96))], [
        image("Back", "ui_panel", (0, 0), (560, 96), (0.75, 0.75, 0.8, 0.9), sliced=True),
        image("Icon", "mine_" + mine_id, (-220, 0), (90, 70), aspect=True),
        text("Name", russian, english, (-60, 18), (200, 32), 24, BONE, LEFT),
        text("Line", line_ru, line_en, (-35, -18), (260, 28), 15, MUTED, LEFT),
        obj("Owned", [rect((118, 0), (50, 34)),
                      {"type": "Text", "text": "0", "fontSize": 24, "alignment": CENTER, "color": BONE}]),
        button("Buy", "$%d" % cost, "$%d" % cost, (205, 0), (130, 56), 24),
    ]), {"id": mine_id, "buttonBuy": base + "/Buy", "textAmount": base + "/Owned", "cost": cost}


def minefield(mode):
    rows = [store_row(k, *m) for k, m in enumerate(MINES)]
    window = panel("Window", (0, -10), (640, 470), tint=(1, 1, 1, 1), children=[
        text("Title", "Склад мин", "Mine store", (0, 195), (400, 50), 32, BONE),
        image("Coin", "ui_coin", (170, 150), (30, 30), aspect=True),
        obj("Money", [rect((260, 150), (150, 36)),
                      {"type": "Text", "text": "$0", "fontSize": 26, "alignment": LEFT, "color": MONEY}]),
        text("Owned Label", "есть", "owned", (118, 150), (80, 28), 16, MUTED),
        *[row for row, _ in rows],
        back_key(button("Close", "Готово", "Done", (0, -195), (200, 52))),
    ])
    # The window dims the minefield behind it.
    store = obj("Store", [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.6]}], [window], active=False)
    screen = {"type": "MinefiledScreen", "gameMode": mode, "containerButtons": ROOT + "/Mines",
              "storeWeapon": "Canvas/Weapon Store", "windowStore": ROOT + "/Store",
              "moneyStore": ROOT + "/Store/Window/Money", "closeStore": ROOT + "/Store/Window/Close",
              "mines": [{"id": m[0], "buttonSelect": ROOT + "/Mines/Mine " + m[0],
                         "textAmount": ROOT + "/Mines/Mine " + m[0] + "/Amount"} for m in MINES],
              "minesStore": [entry for _, entry in rows]}
    return obj(PANEL, [full_rect(), {"type": "Image", "sprite": "@sprites/ui_panel", "imageType": 2,
                                     "color": [1, 1, 1, 1]}, screen], [
        text("Title", "Минное поле", "Minefield", (0, 235), (500, 60), 36, BONE),
        text("Hint", "Мины ставятся в бою: кнопка с миной или F", "Lay mines in a fight: the mine button or F",
             (0, 180), (640, 30), 18, MUTED),
        obj("Mines", [rect((0, 25), (3 * SPACING, 210))], [mine_button(k, *m[:3]) for k, m in enumerate(MINES)]),
        button("Buy", "Купить мины", "Buy mines", (-120, -150), (220, 56),
               calls=[call(ROOT, "MinefiledScreen.ShowStore")]),
        back_key(button("Back", "Назад", "Back", (120, -150), (220, 56), calls=[call(ROOT, "GameObject.SetActive", False)])),
        store,
    ], active=False)


def patch(mode):
    path = SCENES / (mode + "_start.json")
    scene = json.loads(path.read_text(encoding="utf-8"))
    canvas = scene["objects"][0]
    canvas["children"] = [c for c in canvas["children"] if c["name"] != PANEL]
    start = next(c for c in canvas["children"] if c["name"] == "Start Screen")
    start["children"] = [c for c in start["children"] if c["name"] != "Mines"]
    start["children"].append(button("Mines", "Мины", "Mines", (270, -185), (180, 56),
                                    calls=[call(ROOT, "GameObject.SetActive", True)]))
    # An overlay like the weapon store: the start screen stays where it is beneath it.
    store = next(k for k, c in enumerate(canvas["children"]) if c["name"] == "Weapon Store")
    canvas["children"].insert(store, minefield(mode))
    path.write_text(json.dumps(scene, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("patched", path.name)


if __name__ == "__main__":
    for m in modes.levels():
        patch(m)

#!/usr/bin/env python3
"""Writes the desktop host's stand-in advertisement (templates/host_ad.json): what the
simulated host shows where a real host would show an advertisement, with its close button.
"Card" is the small native or banner advertisement in a corner; "Full" covers the screen."""

import json
import pathlib

from ui import BLOOD, BONE, MUTED, back_key, button, canvas, full_rect, obj, panel, text, value_text

ROOT = pathlib.Path(__file__).resolve().parents[2]


def template():
    card = panel("Card", (-405, 255), (240, 84),
                 [text("Title", "Реклама", "Advertisement", (-20, 18), (180, 30), 18, BLOOD),
                  value_text("Kind", (-20, -14), (190, 28), 14, MUTED),
                  back_key(button("Close", "X", None, (92, 18), (40, 36), 18))], active=False)
    full = obj("Full", [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.82]}],
               [panel("Frame", (0, 0), (540, 330),
                      [text("Title", "Реклама", "Advertisement", (0, 120), (480, 44), 32, BLOOD),
                       value_text("Kind", (0, 72), (480, 30), 20, MUTED),
                       text("Body", "Здесь хост показал бы рекламу", "The host would show an advertisement here",
                            (0, 10), (480, 60), 20, BONE),
                       back_key(button("Close", "Закрыть", "Close", (0, -110), (220, 52), 22))])], active=False)
    root = canvas([card, full], sorting_order=200)
    root["name"] = "Host Advertisement"
    return root


def main():
    path = ROOT / "assets" / "templates" / "host_ad.json"
    path.write_text(json.dumps(template(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print("wrote templates/host_ad.json")


if __name__ == "__main__":
    main()

"""Extra lives for game money on a mode's start screen: a lives store screen with one
button per life, or a single life button beside the hearts. Adding them again to a scene
that has them replaces them."""

from ui import BONE, MONEY, MUTED, back_key, button, full_rect, image, obj, panel, text, value_text

CANVAS = "Canvas"
SCREEN = CANVAS + "/Lives Store"
FRAME = SCREEN + "/Frame"
STORE = CANVAS + "/Weapon Store"
# Button k sells life k + 2: the lives a run already has show as sold out.
LIFE_BUTTONS = 4
PRICE = 500


def start_screen(scene):
    return next(c for c in scene["objects"][0]["children"] if c["name"] == "Start Screen")


def life_button(k):
    # The price comes first among the texts: a sold life hides the button's first text.
    b = button("Life %d" % (k + 2), "", None, (0, 90 - k * 66), (360, 56), 22)
    # A life the run already has, or one the balance cannot pay, reads as out of reach.
    next(c for c in b["components"] if c["type"] == "Button")["colors"] = {"disabledColor": [0.35, 0.33, 0.33, 0.75]}
    b["children"] = [value_text("Cost", (110, 0), (110, 40), 22, MONEY, initial="$%d" % PRICE),
                     image("Heart", "ui_heart", (-140, 0), (30, 30), aspect=True),
                     text("Label", "Жизнь %d" % (k + 2), "Life %d" % (k + 2), (-30, 0), (160, 40), 22, BONE)]
    return b


def lives_screen():
    frame = panel("Frame", (0, 0), (480, 470),
                  [text("Title", "Жизни", "Lives", (0, 190), (400, 50), 34),
                   text("Hint", "Жизнь на весь забег; тёмные уже ваши", "A life for the whole run; dark ones are yours",
                        (0, 150), (440, 28), 16, MUTED),
                   *[life_button(k) for k in range(LIFE_BUTTONS)],
                   image("Coin", "ui_coin", (-60, -178), (30, 30), aspect=True),
                   value_text("Money", (20, -178), (130, 36), 24, MONEY, initial="$0"),
                   back_key(button("Close", "Назад", "Back", (0, -222), (200, 46), 20))])
    return obj("Lives Store", [full_rect(), {"type": "Image", "color": [0, 0, 0, 0.72]}], [frame], active=False)


def add_lives_store(scene):
    """A lives store opened by a "Lives" button under the hearts; the store sells through the
    weapon store's balance."""
    screen = start_screen(scene)
    canvas = scene["objects"][0]
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "Lives Store"] + [lives_screen()]
    screen["children"] = [c for c in screen["children"] if c["name"] != "Buy Lives"]
    screen["children"].append(button("Buy Lives", "Купить жизни", "Buy lives", (-300, -105), (180, 52), 20))
    seller = {"type": "StoreLives", "cost": PRICE, "buttonShow": CANVAS + "/Start Screen/Buy Lives",
              "buttonClose": FRAME + "/Close", "storeWeapons": STORE, "textMoney": FRAME + "/Money",
              "buttons": [FRAME + "/Life %d" % (k + 2) for k in range(LIFE_BUTTONS)], "screen": SCREEN}
    screen["components"] = [c for c in screen["components"] if c["type"] != "StoreLives"] + [seller]
    return scene


def add_life_button(scene, cost=400):
    """One life for sale beside the hearts of the start screen."""
    screen = start_screen(scene)
    screen["children"] = [c for c in screen["children"] if c["name"] != "Buy Life"]
    b = button("Buy Life", "", None, (-300, -105), (180, 52), 20,
               extra=[{"type": "BuyingLives", "storeWeapons": STORE, "cost": cost}])
    b["children"] = [value_text("Cost", (40, 0), (90, 40), 22, MONEY, initial="$%d" % cost),
                     image("Heart", "ui_heart", (-62, 0), (28, 28), aspect=True),
                     text("Label", "+1", None, (-22, 0), (50, 40), 22, BONE)]
    screen["children"].append(b)
    return scene


def drop_lives_store(scene):
    """A mode whose run has a single life sells none: the start screens built on the room
    mode's leave its lives store out."""
    screen = start_screen(scene)
    canvas = scene["objects"][0]
    canvas["children"] = [c for c in canvas["children"] if c["name"] != "Lives Store"]
    screen["children"] = [c for c in screen["children"] if c["name"] not in ("Buy Lives", "Buy Life")]
    screen["components"] = [c for c in screen["components"] if c["type"] != "StoreLives"]
    return scene

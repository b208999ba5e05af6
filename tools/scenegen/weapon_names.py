"""The weapons' names as the range and the armory label them (Russian, English), in the
order the player carries them."""

WEAPON_NAMES = [
    ("pistol", "ПМ", "Makarov"),
    ("deagle", "Дезерт Игл", "Desert Eagle"),
    ("ak12", "АК-12", "AK-12"),
    ("shotgun", "Помповое ружьё", "Pump shotgun"),
    ("crossbow", "Арбалет", "Crossbow"),
    ("rpg", "РПГ-7", "RPG-7"),
    ("flamer", "Огнемёт", "Flamethrower"),
    ("axe", "Пожарный топор", "Fire axe"),
]

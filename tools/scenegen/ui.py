"""Building blocks of the game's menu scenes: framed panels, art buttons, texts in the
game's palette. Every helper returns one scene object as the scene files spell it."""

BONE = [0.86, 0.82, 0.76, 1]
MUTED = [0.62, 0.58, 0.54, 1]
BLOOD = [0.72, 0.1, 0.08, 1]
MONEY = [0.55, 0.8, 0.35, 1]
GREYED = [0.42, 0.4, 0.4, 1]
CENTER, LEFT, RIGHT = 4, 3, 5


def rect(pos=(0, 0), size=(100, 100), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=None):
    r = {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size),
         "anchorMin": list(anchor_min), "anchorMax": list(anchor_max)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def full_rect():
    return rect(size=(0, 0), anchor_min=(0, 0), anchor_max=(1, 1))


def obj(name, components, children=(), active=True):
    o = {"name": name, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def localised(russian, english):
    return {"type": "SimpleLocalisation", "russian": russian, "eng": english}


def text(name, russian, english, pos, size, font=22, color=BONE, align=CENTER, style=None):
    t = {"type": "Text", "text": russian, "fontSize": font, "alignment": align, "color": color}
    if style:
        t["fontStyle"] = style
    comps = [rect(pos, size), t]
    if english is not None:
        comps.append(localised(russian, english))
    return obj(name, comps)


def value_text(name, pos, size, font=24, color=BONE, align=CENTER, initial=""):
    return obj(name, [rect(pos, size), {"type": "Text", "text": initial, "fontSize": font, "alignment": align,
                                        "color": color}])


def image(name, sprite, pos=(0, 0), size=(100, 100), color=(1, 1, 1, 1), sliced=False, aspect=False,
          components=(), children=(), rect_component=None, active=True):
    img = {"type": "Image", "sprite": "@sprites/" + sprite, "color": list(color)}
    if sliced:
        img["imageType"] = 2
    if aspect:
        img["preserveAspect"] = True
    return obj(name, [rect_component or rect(pos, size), img, *components], children, active)


def panel(name, pos, size, children=(), components=(), active=True, tint=(1, 1, 1, 0.96)):
    """A framed dark panel (nine-slice)."""
    return image(name, "ui_panel", pos, size, tint, sliced=True, components=components, children=children,
                 active=active)


def button(name, russian, english, pos, size=(260, 56), font=22, enabled=True, calls=(), extra=(),
           label_color=None):
    """An art button with a centred label; `calls` are persistent onClick calls."""
    b = {"type": "Button", "onClick": list(calls)}
    if not enabled:
        b["interactable"] = False
    color = (1, 1, 1, 1) if enabled else (0.55, 0.55, 0.55, 1)
    label = text("Label", russian, english, (0, 0), size, font, label_color or (BONE if enabled else GREYED))
    label["components"][0] = full_rect()
    return image(name, "ui_button", pos, size, color, sliced=True, components=[b, *extra], children=[label])


def back_key(control):
    """Marks `control` (a button) as what Escape or a phone's back button presses on its screen."""
    control["components"].append({"type": "BackKey"})
    return control


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def canvas(children, sorting_order=0):
    return obj("Canvas", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": sorting_order},
                          {"type": "CanvasScaler", "referenceResolution": [800, 600], "matchWidthOrHeight": 1.0}],
               children)


def backdrop(sprite="room_background", tint=(0.42, 0.42, 0.46, 1), sway=True):
    """The dimmed room behind a menu, gently swaying, under a vignette."""
    comps = [{"type": "BackgroundImage", "angleMax": 0.5, "scaleMax": 1.035, "timeStep": 0.30769}] if sway else []
    back = image("Backdrop", sprite, rect_component=rect((0, 0), (1160, 652)), color=tint, components=comps)
    vignette = image("Vignette", "room_vignette", rect_component=full_rect(), color=(1, 1, 1, 0.9))
    return [back, vignette]


def music(clip, volume=0.55):
    """The scene's music loop, in the "Music" sound group the options mute."""
    return {"name": "Music", "components": [{"type": "AudioSource", "clip": "@sounds/" + clip, "loop": True,
                                             "playOnAwake": True, "group": "Music", "volume": volume}]}

#!/usr/bin/env python3
"""Writes the body templates and data of the zombie kinds, the person to be saved, the
scenery corpses and the test dummy into assets/ (templates/zombies, data/zombies), and each
kind's damage lists (data/damages_<kind>_<part>), from the kinds' definitions in
assets/data/kinds.

The art's layout (picture sizes, pivots and joints in pixels, 100 to the unit) is the one
tools/artgen draws; bodies face left in the game, so every x is mirrored and the sprites
flipped. Run it from the repository root after changing a kind; the JSON it writes is
kept in the repository.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scenegen"))
import kinds as kind_definitions  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FLOOR = -20.0          # the physics floor every corpse falls onto
PPU = 100.0

# --- the art ---------------------------------------------------------------------------

# Each kind is defined in assets/data/kinds/<kind>.json (read by tools/scenegen/kinds.py):
# its art's layout, weight, gait, sounds, wound spots and character. A layout gives per part
# the picture size (w, h), the pivot (x, y) and the lower joint (x, y), pixels from the top
# left; the torso gives the neck and the shoulder instead.

def layout_of(kind):
    def joints(part, e):
        if part == "head":
            return (tuple(e["size"]), tuple(e["pivot"]))
        if part == "torso":
            return (tuple(e["size"]), tuple(e["pivot"]), tuple(e["neck"]), tuple(e["shoulder"]))
        return (tuple(e["size"]), tuple(e["pivot"]), tuple(e["joint"]))
    return {part: joints(part, e) for part, e in kind["layout"].items()}


KINDS = kind_definitions.definitions()
LAYOUTS = {name: layout_of(kind) for name, kind in KINDS.items()}
# The scenery corpses: the first wears the person's clothes.
LAYOUTS["corpse1"] = LAYOUTS["person"]
LAYOUTS["corpse2"] = {"head": ((46, 42), (20, 39)), "torso": ((42, 68), (21, 62), (22, 9), (21, 16.7)),
                      "pelvis": ((51, 34), (25.5, 6), (25.5, 18.2)), "upperarm": ((19, 52), (9.5, 9.2), (9.5, 40.2)),
                      "forearm": ((23, 56), (10.5, 8.4), (11, 41.8)), "thigh": ((22, 68), (11, 11), (11, 55)),
                      "shin": ((42, 70), (11, 10), (11, 56))}

# The first art, drawn before the kinds: one kind in two skins, no pelvis picture.
PLACEHOLDER = {"head": ((40, 46), (18, 44)), "torso": ((52, 70), (26, 66), (26, 5), (26, 12)),
               "upperarm": ((18, 44), (9, 7), (9, 40)), "forearm": ((16, 56), (8, 6), (8, 52)),
               "thigh": ((22, 52), (11, 7), (11, 48)), "shin": ((36, 62), (11, 6), (11, 58))}

ART = "kinds"  # "placeholder": the first art, before the kinds were drawn


def sprite_names(kind, skin):
    """The picture of each part for a kind's skin, and the torn-flesh overlays."""
    if ART == "placeholder":
        base = "zombie%d" % (1 + (skin % 2))
        return {p: "@sprites/%s_%s" % (base, p) for p in PLACEHOLDER}, {}
    numbered = kind in KINDS and KINDS[kind]["skins"] > 1
    prefix = kind + (str(skin + 1) if numbered else "")
    names = {p: "@sprites/%s_%s" % (prefix, p) for p in LAYOUTS[kind]}
    meat = {p: ["@sprites/%s_%s_meat1" % (kind, p), "@sprites/%s_%s_meat2" % (kind, p)] for p in LAYOUTS[kind]}
    return names, meat


def cut_sprite(which):
    if ART == "placeholder":
        return "@sprites/gore_hole_blood" if which == "blood" else "@sprites/gore_hole"
    return "@sprites/damage_cut_" + which


def layout(kind):
    return PLACEHOLDER if ART == "placeholder" else LAYOUTS[kind]


# --- geometry --------------------------------------------------------------------------

def px(v):
    return round(v / PPU, 4)


def offset(pivot, joint):
    """A joint relative to a pivot, facing right, in units (y up)."""
    return ((joint[0] - pivot[0]) / PPU, -(joint[1] - pivot[1]) / PPU)


def mirror(p):
    return [round(-p[0], 4), round(p[1], 4)]


class Part:
    def __init__(self, key, name, sprite, parent, at, size, pivot, order, colour, mass, limits, legs=False):
        self.key, self.name, self.sprite, self.parent = key, name, sprite, parent
        self.at, self.size, self.pivot, self.order = at, size, pivot, order
        self.colour, self.mass, self.limits, self.legs = colour, mass, limits, legs
        self.path = None
        self.meat = []

    def box(self):
        """The picture's box around its pivot, facing left: (size, offset)."""
        w, h = self.size
        cx = (w / 2 - self.pivot[0]) / PPU
        cy = -(h / 2 - self.pivot[1]) / PPU
        return [round(w / PPU * 0.8, 3), round(h / PPU * 0.9, 3)], [round(-cx, 3), round(cy, 3)]


def build_parts(kind, skin):
    lay = layout(kind)
    sprites, meat = sprite_names(kind, skin)
    back = [0.62, 0.6, 0.6, 1.0]
    front = [1, 1, 1, 1]
    torso_size, torso_pivot, neck, shoulder = lay["torso"]
    has_pelvis = "pelvis" in lay
    has_shin = "shin" in lay
    parts = []

    def hang(key):
        size, pivot, joint = lay[key]
        return size, pivot, offset(pivot, joint)

    # Heights: the waist stands above the soles.
    leg = 0.0
    if has_pelvis:
        psize, ppivot, hip = hang("pelvis")
        leg += -hip[1]
    tsize, tpivot, knee = hang("thigh")
    leg += -knee[1]
    if has_shin:
        ssize, spivot, _ = hang("shin")
        leg += (ssize[1] - spivot[1]) / PPU
    waist = round(leg, 4)

    heavy = KINDS[kind]["mass"] if kind in KINDS else 1.0
    parts.append(Part("torso", "Тело", sprites["torso"], None, (0.0, waist), torso_size, torso_pivot, 12, front,
                      9.0 * heavy, None))
    hsize, hpivot = lay["head"][0], lay["head"][1]
    parts.append(Part("head", "Голова", sprites["head"], "torso", offset(torso_pivot, neck), hsize, hpivot, 14, front,
                      2.4 * heavy, (-40, 30)))
    sh = offset(torso_pivot, shoulder)
    usize, upivot, elbow = hang("upperarm")
    fsize, fpivot, _ = hang("forearm")
    for side, order, colour in (("Back", 2, back), ("Front", 20, front)):
        parts.append(Part("upperarm" + side, "Arm" + side, sprites["upperarm"], "torso", (sh[0] + (0.02 if side == "Back" else 0), sh[1]),
                          usize, upivot, order, colour, 1.2 * heavy, (-150, 150)))
        parts.append(Part("forearm" + side, "Forearm" + side, sprites["forearm"], "upperarm" + side, elbow, fsize, fpivot,
                          order + 2, colour, 0.9 * heavy, (0, 140)))
    legs_parent = "torso"
    hip = (0.0, 0.0)
    if has_pelvis:
        parts.append(Part("pelvis", "Pelvis", sprites["pelvis"], "torso", (0.0, 0.0), psize, ppivot, 10, front,
                          6.0 * heavy, (-35, 35), legs=True))
        legs_parent = "pelvis"
        _, _, hip = hang("pelvis")
    for side, order, colour, dx in (("Back", 4, back, 0.03), ("Front", 16, front, -0.03)):
        parts.append(Part("thigh" + side, "Thigh" + side, sprites["thigh"], legs_parent, (hip[0] + dx, hip[1]), tsize, tpivot,
                          order, colour, 2.7 * heavy, (-100, 30), legs=True))
        if has_shin:
            parts.append(Part("shin" + side, "Shin" + side, sprites["shin"], "thigh" + side, knee, ssize, spivot,
                              order + 2, colour, 1.8 * heavy, (-130, 0), legs=True))
    by_key = {p.key: p for p in parts}
    for p in parts:
        p.path = p.name if not p.parent else by_key[p.parent].path + "/" + p.name
        p.meat = meat.get(p.key.replace("Back", "").replace("Front", ""), [])
    return parts, by_key, waist


# --- animation -------------------------------------------------------------------------

def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), round(v, 2)] for t, v in keys]}


def sampled(path, prop, length, fn, n=8):
    return curve(path, prop, [(length * i / n, fn(2 * math.pi * i / n)) for i in range(n + 1)])


def ev(time, function, f=None, s=None):
    e = {"time": round(time, 3), "function": function}
    if f is not None:
        e["floatParameter"] = f
    if s is not None:
        e["stringParameter"] = s
    return e


class Rig:
    """Paths of the animated nodes, and the mirroring of angles for a body facing left."""

    def __init__(self, by_key, waist):
        self.p = {k: v.path for k, v in by_key.items()}
        self.waist = waist
        self.has_shin = "shinFront" in by_key
        self.has_pelvis = "pelvis" in by_key

    def rot(self, key, length, fn, n=8):
        return sampled(self.p[key], "rotation", length, lambda a: -fn(a), n) if key in self.p else None

    def still(self, key, value, length):
        return curve(self.p[key], "rotation", [(0, -value), (length, -value)]) if key in self.p else None

    def poses(self, key, keys):
        return curve(self.p[key], "rotation", [(t, -v) for t, v in keys]) if key in self.p else None

    def lift(self, length, fn, n=8):
        return sampled(self.p["torso"], "y", length, lambda a: self.waist + fn(a), n)

    def lift_keys(self, keys):
        return curve(self.p["torso"], "y", [(t, self.waist + v) for t, v in keys])


def state(name, tag, length, curves, events=(), loop=True, speed=1.0, speed_param="speedMove"):
    s = {"name": name, "tag": tag, "length": length, "speed": speed, "loop": loop,
         "curves": [c for c in curves if c], "events": list(events)}
    if speed_param:
        s["speedParameter"] = speed_param
    return s


def walk_cycle(rig, name, length, step, swing, arms, arm_swing, lean_head, bob, move_speed, extra=()):
    s = math.sin
    c = math.cos
    curves = [
        rig.rot("thighFront", length, lambda a: swing * s(a) - 5),
        rig.rot("thighBack", length, lambda a: -swing * s(a) - 5),
        rig.rot("shinFront", length, lambda a: -8 - step * max(0.0, c(a))),
        rig.rot("shinBack", length, lambda a: -8 - step * max(0.0, -c(a))),
        rig.rot("upperarmFront", length, lambda a: arms + arm_swing * s(a)),
        rig.rot("upperarmBack", length, lambda a: arms - 10 - arm_swing * s(a)),
        rig.still("forearmFront", 15, length),
        rig.still("forearmBack", 25, length),
        rig.rot("head", length, lambda a: lean_head + 4 * s(2 * a)),
        rig.lift(length, lambda a: -bob * abs(s(a))),
        rig.still("pelvis", 0, length),
    ]
    return state(name, "move", length, curves + list(extra), [ev(0.01, "StartMove", move_speed), ev(length * 0.5, "PlaySoundRage")])


def strike(rig, name, length, lunge, hit_at, speed_before=0.0, tag="attack"):
    k = lambda *pairs: [(length * t, v) for t, v in pairs]
    curves = [
        rig.poses("upperarmFront", k((0, 75), (0.35, 155), (0.55, 35), (1, 75))),
        rig.poses("upperarmBack", k((0, 65), (0.4, 140), (0.6, 45), (1, 65))),
        rig.poses("forearmFront", k((0, 15), (0.35, 40), (0.55, 5), (1, 15))),
        rig.poses("forearmBack", k((0, 25), (0.4, 45), (0.6, 10), (1, 25))),
        rig.poses("torso", k((0, 0), (0.35, 6), (0.55, -lunge), (1, 0))),
        rig.poses("head", k((0, 0), (0.35, 10), (0.55, -10), (1, 0))),
        rig.poses("thighFront", k((0, 15), (0.55, 25), (1, 15))),
        rig.poses("thighBack", k((0, -15), (0.55, -20), (1, -15))),
        rig.poses("shinFront", k((0, -10), (1, -10))),
        rig.poses("shinBack", k((0, -12), (1, -12))),
        rig.lift_keys(k((0, 0), (0.55, -0.04), (1, 0))),
    ]
    events = [ev(0.01, "StartMove", speed_before), ev(length * hit_at, "AttackStrike")]
    if speed_before != 0.0:
        events.append(ev(length * (hit_at + 0.05), "StartMove", 0.0))
    return state(name, tag, length, curves, events, loop=False)


def reaction(rig, name, length, back, crouch, push):
    k = lambda *pairs: [(length * t, v) for t, v in pairs]
    curves = [
        rig.poses("torso", k((0, 0), (0.25, back), (1, 0))),
        rig.poses("head", k((0, 0), (0.2, 25), (1, 0))),
        rig.poses("upperarmFront", k((0, 75), (0.25, 120), (1, 75))),
        rig.poses("upperarmBack", k((0, 65), (0.25, 110), (1, 65))),
        rig.poses("thighFront", k((0, 0), (0.3, 30 if crouch else -10), (1, 0))),
        rig.poses("shinFront", k((0, -8), (0.3, -60 if crouch else -15), (1, -8))),
        rig.poses("thighBack", k((0, 0), (0.3, 20 if crouch else 10), (1, 0))),
        rig.poses("shinBack", k((0, -8), (0.3, -50 if crouch else -8), (1, -8))),
        rig.lift_keys(k((0, 0), (0.3, -crouch), (1, 0))),
    ]
    return state(name, "stand", length, curves, [ev(0.01, "StartMove", push), ev(length * 0.4, "StartMove", 0.0)],
                 loop=False)


def eat(rig, length):
    curves = [
        rig.still("torso", -45, length),
        rig.rot("head", length, lambda a: 25 + 10 * math.sin(2 * a)),
        rig.rot("upperarmFront", length, lambda a: 110 + 20 * math.sin(2 * a)),
        rig.rot("upperarmBack", length, lambda a: 95 - 20 * math.sin(2 * a)),
        rig.still("forearmFront", 50, length),
        rig.still("forearmBack", 60, length),
        rig.still("thighFront", 70, length),
        rig.still("shinFront", -120, length),
        rig.still("thighBack", 50, length),
        rig.still("shinBack", -110, length),
        rig.lift(length, lambda a: -0.38 - 0.02 * math.sin(2 * a)),
    ]
    return state("Жрать", "eat", length, curves, [ev(0.01, "StartMove", 0.0), ev(0.05, "PlayerEventEath")])


def idle(rig, length):
    curves = [
        rig.rot("head", length, lambda a: 8 + 5 * math.sin(a)),
        rig.rot("upperarmFront", length, lambda a: 70 + 6 * math.sin(a)),
        rig.rot("upperarmBack", length, lambda a: 60 + 6 * math.sin(a + 1)),
        rig.still("thighFront", 0, length),
        rig.still("thighBack", 0, length),
        rig.still("shinFront", -5, length),
        rig.still("shinBack", -5, length),
        rig.lift(length, lambda a: -0.015 * (1 + math.sin(a))),
    ]
    return state("Стоять", "stand", length, curves, [ev(0.01, "StartMove", 0.0)])


def crawl_states(rig, crawl_speed):
    """The body on the floor, pulling itself along by the arms."""
    length = 1.4
    low = -(rig.waist - 0.22)
    def lying(name, tag, speed, arm_amp):
        curves = [
            rig.still("torso", -78, length),
            rig.rot("head", length, lambda a: 55 + 6 * math.sin(a)),
            rig.rot("upperarmFront", length, lambda a: 120 + arm_amp * math.sin(a)),
            rig.rot("upperarmBack", length, lambda a: 110 - arm_amp * math.sin(a)),
            rig.rot("forearmFront", length, lambda a: 20 + 25 * max(0.0, math.cos(a))),
            rig.rot("forearmBack", length, lambda a: 25 + 25 * max(0.0, -math.cos(a))),
            rig.still("pelvis", 10, length),
            rig.rot("thighFront", length, lambda a: 85 + 8 * math.sin(a)),
            rig.rot("thighBack", length, lambda a: 80 - 8 * math.sin(a)),
            rig.still("shinFront", -20, length),
            rig.still("shinBack", -30, length),
            rig.lift(length, lambda a: low + 0.02 * abs(math.sin(a))),
        ]
        return state(name, tag, length, curves, [ev(0.01, "StartMove", speed)])
    k = lambda *pairs: [(0.9 * t, v) for t, v in pairs]
    strike_curves = [
        rig.still("torso", -70, 0.9),
        rig.poses("upperarmFront", k((0, 120), (0.4, 200), (0.6, 90), (1, 120))),
        rig.poses("upperarmBack", k((0, 110), (0.45, 190), (0.65, 95), (1, 110))),
        rig.poses("head", k((0, 55), (0.5, 40), (1, 55))),
        rig.still("pelvis", 10, 0.9),
        rig.still("thighFront", 85, 0.9),
        rig.still("thighBack", 80, 0.9),
        rig.lift_keys(k((0, low + 0.08), (0.5, low + 0.12), (1, low + 0.08))),
    ]
    kicked = [
        rig.poses("torso", [(0, -78), (0.15, -60), (0.6, -78)]),
        rig.poses("head", [(0, 55), (0.15, 80), (0.6, 55)]),
        rig.lift_keys([(0, low), (0.6, low)]),
    ]
    return [
        lying("Ползти", "move", crawl_speed, 30),
        lying("Идти", "move", crawl_speed, 30),
        lying("ИдтиБыстро", "move", crawl_speed * 1.3, 35),
        lying("Стоять", "stand", 0.0, 4),
        state("Удар", "attack", 0.9, strike_curves, [ev(0.01, "StartMove", 0.0), ev(0.5, "AttackStrike")], loop=False),
        state("ПолучитьУдар", "stand", 0.6, kicked, [ev(0.01, "StartMove", 1.0), ev(0.3, "StartMove", 0.0)], loop=False),
        state("Жрать", "eat", 1.0, [rig.still("torso", -78, 1.0), rig.rot("head", 1.0, lambda a: 70 + 12 * math.sin(2 * a)),
                                    rig.lift_keys([(0, low), (1, low)])],
              [ev(0.01, "StartMove", 0.0), ev(0.05, "PlayerEventEath")]),
    ]


PARAMETERS = [
    {"name": "speedMove", "type": 0, "defaultFloat": 1.0},
    {"name": "move", "type": 2, "defaultBool": True},
    {"name": "lame", "type": 2},
    {"name": "breakLeg", "type": 2},
    {"name": "pain", "type": 3},
]


def back_to(state_name, target, duration=0.1):
    return {"from": state_name, "to": target, "hasExitTime": True, "exitTime": 1.0, "duration": duration}


def controller(kind, rig):
    """The living kind's state machine."""
    if KINDS[kind].get("crawls"):
        return crawler_controller(rig)
    t = KINDS[kind]["gait"]
    states = [
        idle(rig, 2.0),
        walk_cycle(rig, "Идти", t["walk"], t["step"], t["swing"], t["arms"], 8, t["head"], t["bob"], t["speed"]),
        walk_cycle(rig, "ИдтиБыстро", t["walk"] * 0.7, t["step"] + 8, t["swing"] + 8, t["arms"], 12, t["head"], t["bob"],
                   t["fast"]),
        walk_cycle(rig, "Бег", 0.62, t["step"] + 30, t["swing"] + 22, t["arms"] - 20, 30, t["head"] - 8, t["bob"] + 0.03,
                   t["run"], extra=[rig.still("torso", -14, 0.62)]),
        walk_cycle(rig, "Хромать", t["walk"] * 1.3, 6, t["swing"] * 0.6, t["arms"], 4, t["head"] + 6, t["bob"] + 0.05,
                   t["speed"] * 0.55, extra=[rig.still("shinBack", -60, t["walk"] * 1.3)]),
        strike(rig, "Удар", t["strikeLength"], 18, 0.55),
        strike(rig, "УдарРазбег", 0.8, 28, 0.45, speed_before=t["run"] * 0.5),
        eat(rig, 1.2),
        reaction(rig, "ПолучитьУдар", 0.7, 24, 0.0, 1.6),
        reaction(rig, "ПолучитьУдарСтоять", 0.5, 12, 0.0, 0.6),
        reaction(rig, "ПолучитьУдарПрисесть", 0.8, -10, 0.55, 0.9),
        reaction(rig, "Боль", 0.45, 10, 0.0, 0.0),
    ]
    for s in states:
        if s["name"] == "Боль":
            s["tag"] = "stand"
    transitions = [
        {"from": "Стоять", "to": "Идти", "conditions": [{"parameter": "move", "mode": 0}], "duration": 0.2},
        {"from": "Идти", "to": "Стоять", "conditions": [{"parameter": "move", "mode": 1}], "duration": 0.2},
        {"from": "ИдтиБыстро", "to": "Стоять", "conditions": [{"parameter": "move", "mode": 1}], "duration": 0.2},
        {"from": "Бег", "to": "Стоять", "conditions": [{"parameter": "move", "mode": 1}], "duration": 0.2},
        {"from": "Идти", "to": "Хромать", "conditions": [{"parameter": "lame", "mode": 0}], "duration": 0.2},
        {"from": "ИдтиБыстро", "to": "Хромать", "conditions": [{"parameter": "lame", "mode": 0}], "duration": 0.2},
        {"from": "Бег", "to": "Хромать", "conditions": [{"parameter": "lame", "mode": 0}], "duration": 0.2},
        {"from": "Идти", "to": "Боль", "conditions": [{"parameter": "pain", "mode": 0}], "duration": 0.05},
        back_to("Боль", "Идти"),
        back_to("Удар", "Идти"),
        back_to("УдарРазбег", "Идти"),
        back_to("ПолучитьУдар", "Идти"),
        back_to("ПолучитьУдарСтоять", "Бег"),
        back_to("ПолучитьУдарПрисесть", "Идти"),
    ]
    default = "Идти"
    return {"type": "AnimatorController", "parameters": PARAMETERS, "states": states, "transitions": transitions,
            "defaultState": default}


def crawler_controller(rig, speed=-0.45):
    states = crawl_states(rig, speed)
    transitions = [back_to("Удар", "Ползти"), back_to("ПолучитьУдар", "Ползти")]
    return {"type": "AnimatorController", "parameters": PARAMETERS, "states": states, "transitions": transitions,
            "defaultState": "Ползти"}


# --- bodies ----------------------------------------------------------------------------

def sprite_object(part, by_key):
    """The drawn part: its picture, the hit trigger and the torn flesh under it."""
    size, off = part.box()
    comps = [
        {"type": "SpriteRenderer", "sprite": part.sprite, "flipX": True, "sortingOrder": part.order,
         "color": part.colour},
        {"type": "BoxCollider2D", "isTrigger": True, "sharedMaterial": "@physics/flesh", "size": size, "offset": off},
    ]
    children = []
    for i, m in enumerate(part.meat):
        children.append({"name": "Meat%d" % (i + 1), "active": False, "layer": "BodyTriggers",
                         "components": [{"type": "SpriteRenderer", "sprite": m, "flipX": True,
                                         "sortingOrder": part.order + 1}]})
    at = mirror(part.at)
    return {"name": part.name, "layer": "BodyTriggers", "position": [at[0], at[1], 0], "components": comps,
            "children": children}


def body_object(part, by_key, root_name):
    """The part's rigid body, still while the zombie lives."""
    size, off = part.box()
    comps = [
        {"type": "Rigidbody2D", "simulated": False, "mass": round(part.mass, 3), "angularDrag": 1.5, "drag": 0.1},
        {"type": "BoxCollider2D", "size": [round(size[0] * 0.9, 3), round(size[1] * 0.95, 3)], "offset": off},
    ]
    if part.parent:
        lo, hi = part.limits
        comps.append({"type": "HingeJoint2D", "connectedBody": root_name + "/Ragdoll/" + by_key[part.parent].name + "Body",
                      "anchor": [0, 0], "connectedAnchor": mirror(part.at), "autoConfigureConnectedAnchor": False,
                      "useLimits": True, "limits": {"min": -hi, "max": -lo}})
    world = world_position(part, by_key)
    return {"name": part.name + "Body", "layer": "Ragdoll", "position": [world[0], world[1], 0], "components": comps}


def world_position(part, by_key):
    x, y = 0.0, 0.0
    p = part
    while p:
        m = mirror(p.at)
        x += m[0]
        y += m[1]
        p = by_key[p.parent] if p.parent else None
    return [round(x, 4), round(y, 4)]


def nest(parts, by_key):
    objects = {p.key: sprite_object(p, by_key) for p in parts}
    roots = []
    for p in parts:
        if p.parent:
            objects[p.parent]["children"].append(objects[p.key])
        else:
            roots.append(objects[p.key])
    return roots


def area(name, radius, health, comps, events=(), position=(0, 0), reuse=False, angle=0, limit=0):
    a = {"type": "AreaDamage", "areaName": name, "radius": radius, "health": health, "position": list(position),
         "listComps": comps, "events": list(events), "reuse": reuse}
    if limit:
        a["angle"] = angle
        a["limitAngle"] = limit
    return a


def add_components(objects_by_path, path, comps):
    objects_by_path[path]["components"].extend(comps)


def index_objects(roots, prefix=""):
    found = {}
    for o in roots:
        path = prefix + o["name"]
        found[path] = o
        found.update(index_objects(o.get("children", []), path + "/"))
    return found


def child(index, path, name, comps, at=(0.0, 0.0)):
    """A component of an area on its own object under the part, so that the area's list
    can name it by path."""
    o = {"name": name, "position": [at[0], at[1], 0], "components": comps}
    index[path]["children"].append(o)
    index[path + "/" + name] = o
    return path + "/" + name


def gore(root, parts, by_key, kind, index):
    """Damage areas and what they fire, in order: the damaged picture, the wound, the torn
    joint; the head and the arms come off, the legs break, the torso is cut in two."""
    R = root + "/"
    p = by_key
    torso = p["torso"].path

    def damaged(key, path, number):
        if ART == "placeholder" or KINDS[kind].get("living"):
            return []
        part = key.replace("Back", "").replace("Front", "")
        return [R + child(index, path, "Damage", [{"type": "DamageOfSprite", "idDamage": "%s_%d" % (part, number),
                                                    "list": [R + path],
                                                    "sources": ["@data/damages_%s_%s" % (kind, part)]}])]

    def wound(path, name, at, angle):
        return [R + child(index, path, name, [{
            "type": "SourceOfBlood", "drops": "@templates/zombies/blood_drop", "localPosition": [0, 0],
            "angle": angle, "scaleAngleObject": 1, "entity": root, "deviationAngle": 18,
            "elementsInSeconds": 30, "totalElements": 50, "totalMax": 80, "speedMin": 1.6, "speedMax": 3.4,
            "spreadSpeed": True, "scale": 1.0, "timePulse": 0.3}], at)]

    def sever(path, body, impulse, torque):
        return [R + child(index, path, "Sever", [{"type": "DestroyBodyJoints", "body": R + "Ragdoll/" + body,
                                                   "impulse": impulse, "torque": torque}])]

    def add_area(path, a):
        index[path]["components"].append(a)

    head = p["head"].path
    add_area(head, area("head", 0.24, 4.0,
                        damaged("head", head, 1) + wound(torso, "NeckWound", tuple(mirror(p["head"].at)), 90) +
                        sever(head, "ГоловаBody", 3, 40), position=[0.0, 0.2]))
    for side in ("Front", "Back"):
        upper = p["upperarm" + side].path
        add_area(upper, area("arm" + side, 0.2, 5.0,
                             damaged("upperarm" + side, upper, 1) +
                             wound(torso, "ShoulderWound" + side, tuple(mirror(p["upperarm" + side].at)), 150) +
                             sever(upper, "Arm" + side + "Body", 2, 25), position=[0.0, -0.2]))
        fore = p["forearm" + side].path
        add_area(fore, area("forearm" + side, 0.18, 2.5, damaged("forearm" + side, fore, 1), position=[0.0, -0.25],
                            reuse=False))
    if "thighFront" in p:
        for side in ("Front", "Back"):
            thigh = p["thigh" + side].path
            events = [] if lies_down(kind) else ["Ползти"]
            add_area(thigh, area("leg" + side, 0.2, 6.0,
                                 damaged("thigh" + side, thigh, 1) +
                                 wound(thigh, "KneeWound", (0.0, -0.3), 270) +
                                 sever(thigh, "Thigh" + side + "Body", 1, 15), events=events, position=[0.0, -0.25]))
    # The torso is cut in two above the waist.
    upper_parts = ["Голова", "ArmFront", "ArmBack"]
    lower_parts = ["Pelvis"] if "pelvis" in p else ["ThighFront", "ThighBack"]
    tsize = p["torso"].size
    line = round((p["torso"].pivot[1] - tsize[1] * 0.5) / PPU, 3)
    splice = R + child(index, torso, "Splice", [{
        "type": "SpliceBody", "body": R + "Ragdoll/ТелоBody", "parentRenders": R + torso, "lineSplice": line,
        "impulse": 2.0, "angleImpulse": 30, "massBody1": 1.6, "massBody2": 1.4,
        "jointsBody1": [R + "Ragdoll/" + n + "Body" for n in upper_parts],
        "jointsBody2": [R + "Ragdoll/" + n + "Body" for n in lower_parts],
        "blood": cut_sprite("blood"), "hole": cut_sprite("hole"), "groupDamage": kind, "renders": [R + torso]}])
    reach = round(max(0.3, tsize[0] / 2 / PPU + 0.05), 2)  # a contact lands on the outline
    add_area(torso, area("torso", reach, 16.0, damaged("torso", torso, 1) + wound(torso, "WaistWound", (0.0, line), 90) +
                         [splice], position=[0.0, line]))


def lies_down(kind):
    """A kind that already crawls, or a person, does not drop to crawl on a broken leg."""
    return bool(KINDS[kind].get("crawls") or KINDS[kind].get("living"))


def zombie_template(kind):
    parts, by_key, waist = build_parts(kind, 0)
    rig = Rig(by_key, waist)
    name = KINDS[kind]["name"]
    roots = nest(parts, by_key)
    index = index_objects(roots)
    gore(name, parts, by_key, kind, index)
    bodies = [body_object(p, by_key, name) for p in parts]
    ragdoll = {"name": "Ragdoll", "children": bodies}
    R = name + "/"
    body_sprites = [R + p.path for p in parts if not p.legs and p.colour[0] == 1]
    leg_sprites = [R + p.path for p in parts if p.legs and p.colour[0] == 1]
    snd = sounds(kind)
    triggers = [{"partBody": R + by_key["head"].path, "health": 1.0},
                {"partBody": R + by_key["torso"].path, "health": 3.0}]
    for k in ("upperarmFront", "upperarmBack", "forearmFront", "forearmBack", "pelvis"):
        if k in by_key:
            triggers.append({"partBody": R + by_key[k].path, "health": 6.0})
    for k in ("thighFront", "thighBack", "shinFront", "shinBack"):
        if k in by_key:
            triggers.append({"partBody": R + by_key[k].path, "health": 8.0})
    zombie = {
        "type": "ZombieInHome",
        "character": "@data/zombies/" + kind,
        "materialBody": "@physics/flesh",
        "materialHolesSkin": "@materials/holes_skin",
        "floor": FLOOR,
        "body": R + "Тело",
        "rigidbodies": [R + "Ragdoll/" + p.name + "Body" for p in parts],
        "spritesRigidbodies": [R + p.path for p in parts],
        "muscleJoints": [R + "Ragdoll/" + p.name + "Body" for p in parts if p.parent],
        "spritesOfBody": body_sprites,
        "spritesOfLegs": leg_sprites,
        "timerBullet": 3.0,
        "controllerBreakLegs": "@data/zombies/controller_breaklegs",
        "soundsRage": snd["rage"], "soundsPain": snd["pain"], "soundsDie": snd["die"],
        "soundsSliceJoints": snd["sever"],
        "triggetHealth": triggers,
        "triggersBreakLegs": [R + by_key[k].path for k in ("thighFront", "thighBack", "shinFront", "shinBack") if k in by_key],
        "playAnimationArea": [] if lies_down(kind) else [{"state": "Ползти", "method": 3}],
        "maxScores": 40,
    }
    template = {
        "name": name, "tag": "Zombie",
        "components": [zombie, {"type": "Animator", "controller": "@data/zombies/controller_" + kind},
                       {"type": "AudioSource", "volume": 0.8}, {"type": "SortingGroup"}],
        "children": roots + [ragdoll],
    }
    return template, controller(kind, rig), rig


def sounds(kind):
    if ART == "placeholder":
        groan = ["@sounds/sfx_zombie_groan_1", "@sounds/sfx_zombie_groan_2"]
        return {"rage": groan, "pain": groan, "die": groan, "sever": ["@sounds/sfx_flesh_impact"]}
    return KINDS[kind]["sounds"]


def characteristic(kind):
    k = KINDS[kind]["character"]
    living = KINDS[kind].get("living", False)
    skins = 1 if ART == "placeholder" else KINDS[kind]["skins"]
    random_sprites = []
    if skins > 1:
        for part in layout(kind):
            random_sprites.append({"replace": "@sprites/%s1_%s" % (kind, part),
                                   "sprites": ["@sprites/%s%d_%s" % (kind, s + 1, part) for s in range(skins)]})
    elif ART == "placeholder" and not living:
        for part in PLACEHOLDER:
            random_sprites.append({"replace": "@sprites/zombie1_%s" % part,
                                   "sprites": ["@sprites/zombie1_%s" % part, "@sprites/zombie2_%s" % part]})
    return {"type": "AlivePersonCharacter" if living else "ZombieCharacteristic",
            "slide": k["slide"], "damageStrike": k["damageStrike"], "health": k["health"],
            "animatorController": "@data/zombies/controller_" + kind, "animationStart": k["animationStart"],
            "colorsBody": k["colorsBody"], "colorsLegs": k["colorsLegs"], "randomSprites": random_sprites,
            "damageSkin": not living}


# The decals of each body part's damage list, in order: (blood, hole or None). A kind's
# definition gives the spot of each on its picture.
WOUNDS = {
    "head": [("damage_blood_2", "damage_hole_1"), ("damage_blood_3", None)],
    "torso": [("damage_blood_4", "damage_hole_2"), ("damage_blood_3", None), ("damage_blood_2", None)],
    "pelvis": [("damage_blood_3", None)],
    "upperarm": [("damage_blood_1", None)],
    "forearm": [("damage_blood_1", None)],
    "thigh": [("damage_blood_2", None)],
    "shin": [("damage_blood_1", None)],
}


def damage_list(kind, part):
    """The damaged copies of one part's picture, shared by every zombie of the kind."""
    spots = KINDS[kind]["wounds"][part]
    if len(spots) != len(WOUNDS[part]):
        sys.exit("kind %s: the %s takes %d wound spots, not %d" % (kind, part, len(WOUNDS[part]), len(spots)))
    damages = []
    for number, ((blood, hole), spot) in enumerate(zip(WOUNDS[part], spots), 1):
        damage = {"idDamage": "%s_%d" % (part, number), "blood": "@sprites/" + blood, "positionPixels": spot}
        if hole:
            damage["hole"] = "@sprites/" + hole
        damages.append(damage)
    skins = KINDS[kind]["skins"]
    return {"type": "ListDamagesSprites", "spriteSource": "@sprites/%s1_%s" % (kind, part), "group": part,
            "skins": ["@sprites/%s%d_%s" % (kind, s, part) for s in range(2, skins + 1)], "damages": damages}


# A wound's drop: it tumbles or stretches through four frames in flight and leaves the
# splat of the frame it lands on; at most two splats crowd one spot.
DROP_FRAMES = ["@sprites/particle_blood_drop_%d" % i for i in range(1, 5)]
BLOOD_DROP = {
    "name": "BloodDrop", "active": False, "layer": "Effects",
    "components": [
        {"type": "SpriteRenderer", "sprite": DROP_FRAMES[0], "sortingOrder": 60},
        {"type": "AnimatorSprite", "initialAnimation": "tumble", "playStart": False, "speed": 30,
         "animations": [{"name": "tumble", "frames": DROP_FRAMES},
                        {"name": "stretch", "frames": [DROP_FRAMES[i] for i in (2, 1, 0, 3)]}]},
        {"type": "Blood", "angleHit": 90, "angleScatter": 35, "speedOnHit": 1.6, "addSpeedInPoint": 0.4,
         "maxDistSpeed": 0.12, "gravity": [0, -9.0],
         "sprites": ["@sprites/particle_blood_drop_floor_%d" % i for i in range(1, 5)],
         "renderOnFloor": "BloodDrop/Splat"},
    ],
    "children": [{"name": "Splat", "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": "@sprites/particle_blood_drop_floor_1", "sortingOrder": -50}]}],
}


def corpse_template(kind, name, pose):
    """Scenery: a body lying where it fell, dressed and holed once by DeadZombie."""
    parts, by_key, waist = build_parts(kind, 0)
    roots = nest(parts, by_key)
    index = index_objects(roots)
    for key, angle in pose.items():
        if key in by_key:
            index[by_key[key].path]["rotation"] = -angle
    torso = index[by_key["torso"].path]
    torso["position"] = [0.0, 0.12, 0]
    for o in index.values():
        for c in o["components"]:
            if c["type"] == "BoxCollider2D":
                o["components"].remove(c)
                break
    R = name + "/"
    return {"name": name, "components": [{
        "type": "DeadZombie", "materialHolesSkin": "@materials/holes_skin",
        "spritesOfBody": [R + p.path for p in parts if not p.legs],
        "spritesOfLegs": [R + p.path for p in parts if p.legs]}, {"type": "SortingGroup", "sortingOrder": -5}],
        "children": roots}


def dummy_template():
    """The practice target: a padded body on a post, its parts still until a kick."""
    def part(name, sprite, at, size, pivot, order, joint=None, children=()):
        w, h = size
        box = [round(w / PPU * 0.85, 3), round(h / PPU * 0.9, 3)]
        off = [round((w / 2 - pivot[0]) / PPU, 3), round(-(h / 2 - pivot[1]) / PPU, 3)]
        comps = [{"type": "SpriteRenderer", "sprite": "@sprites/dummy_" + sprite, "sortingOrder": order},
                 {"type": "Rigidbody2D", "bodyType": 1, "mass": 2.0, "angularDrag": 2.0},
                 {"type": "BoxCollider2D", "isTrigger": True, "sharedMaterial": "@physics/flesh", "size": box, "offset": off},
                 {"type": "BoxCollider2D", "size": box, "offset": off}]
        if joint:
            comps.append({"type": "HingeJoint2D", "connectedBody": joint[0], "anchor": [0, 0],
                          "connectedAnchor": joint[1], "autoConfigureConnectedAnchor": False, "useLimits": True,
                          "limits": {"min": joint[2][0], "max": joint[2][1]}})
        return {"name": name, "tag": "Dummy", "layer": "BodyTriggers", "position": [at[0], at[1], 0], "components": comps,
                "children": list(children)}
    top = 1.14
    torso = part("Torso", "torso", (0, top), (58, 76), (29, 72), 10)
    head = part("Head", "head", (0, top + 0.66), (40, 44), (20, 41), 12, ("Dummy/Torso", [0, 0.66], (-30, 30)))
    arms = []
    for side, order, dx in (("Back", 4, 0.03), ("Front", 16, -0.03)):
        upper = part("Arm" + side, "upperarm", (dx, top + 0.56), (22, 48), (11, 8), order,
                     ("Dummy/Torso", [dx, 0.56], (-120, 120)))
        fore = part("Forearm" + side, "forearm", (dx, top + 0.28), (22, 46), (11, 8), order + 1,
                    ("Dummy/Arm" + side, [0, -0.28], (-10, 130)))
        arms += [upper, fore]
    parts = [torso, head] + arms
    return {"name": "Dummy", "tag": "Dummy", "components": [
        {"type": "TestDummy", "materialHolesSkin": "@materials/holes_skin",
         "spritesRigidbodies": ["Dummy/" + p["name"] for p in parts],
         "rigidbodies": ["Dummy/" + p["name"] for p in parts]},
        {"type": "SortingGroup"}],
        "children": [{"name": "Stand", "position": [0, top, 0],
                      "components": [{"type": "SpriteRenderer", "sprite": "@sprites/dummy_stand", "sortingOrder": 1}]}] + parts}


def write(path, data):
    full = os.path.join(ROOT, "assets", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    global ART
    if "--placeholder" in sys.argv:
        ART = "placeholder"
    write("materials/holes_skin.json", {"shader": "Sprites/Holes", "textures": {"_HoleTex": "textures/gore_hole",
                                                                         "_BloodTex": "textures/gore_hole_blood"}})
    write("templates/zombies/blood_drop.json", BLOOD_DROP)
    walker_rig = None
    for kind in KINDS:
        template, machine, rig = zombie_template(kind)
        if kind == "walker":
            walker_rig = rig
        write("templates/zombies/%s.json" % kind, template)
        write("data/zombies/controller_%s.json" % kind, machine)
        write("data/zombies/%s.json" % kind, characteristic(kind))
        if ART != "placeholder" and not KINDS[kind].get("living"):
            for part in LAYOUTS[kind]:
                write("data/damages_%s_%s.json" % (kind, part), damage_list(kind, part))
    write("data/zombies/controller_breaklegs.json", crawler_controller(walker_rig, -0.4))
    if ART != "placeholder":
        write("templates/zombies/corpse1.json", corpse_template("corpse1", "Corpse1", {
            "torso": 92, "head": 20, "upperarmFront": 150, "forearmFront": 30, "upperarmBack": 60, "forearmBack": 70,
            "pelvis": 0, "thighFront": 10, "shinFront": -30, "thighBack": 40, "shinBack": -70}))
        write("templates/zombies/corpse2.json", corpse_template("corpse2", "Corpse2", {
            "torso": -88, "head": -25, "upperarmFront": -40, "forearmFront": -60, "upperarmBack": -150,
            "forearmBack": -20, "pelvis": 5, "thighFront": -20, "shinFront": 40, "thighBack": 15, "shinBack": 10}))
        write("templates/zombies/dummy.json", dummy_template())


if __name__ == "__main__":
    main()

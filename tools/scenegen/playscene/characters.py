# The people of a play scene: a character's rig (mesh sprites, bones, hands, head, garments, its
# animation clips), clothing items and hats. Positions come from the art's layout
# (content/art/characters/layout.json, written by tools/artgen/characters.py).
#
#   from playscene.characters import character, clothing_item, hands_of, hat
#   room.add(character("Mia", (2, -3.6), areas=["Bed", "Chair"]))
#   room.add(thing("Cup", ..., areas=["Shelf"] + hands_of("Mia")))
#
# A character placed under another object (a standing point of the character bar) passes its
# full path as `path`, since the rig names its own parts by path.

import json
import math
import os

from .pieces import box, sprite
from .scene import CONTENT, component, find_component, obj, write_json
from .taps import person_answer, thing_answer

with open(os.path.join(CONTENT, "art", "characters", "layout.json"), encoding="utf-8") as _f:
    LAYOUT = json.load(_f)

PEOPLE = {p["name"]: p for p in LAYOUT["people"]}
CATEGORIES = {"Shirt": "arrayOfShirts", "Pent": "arrayOfPents", "Shoes": "arrayOfShoes"}
GARMENT_COUNT = 3

# Relative sorting orders of the parts, back to front. The forearms are at the back: they hang
# beside the body and come to the front only on a cue of a clip (eating).
ORDER = dict(arm_left=0, arm_right=1, legs=2, body=3, shoes=4, pent_legs=5, pent_waist=6, shirt=7, sleeves=8,
             head=9, eyelids=10, mouth=10)
# The state names the areas play (their clipToPlay names a clip; only its name counts).
SIT = "anim/characters/child_sit.json"
# Lying: how deep the body is drawn (its upright width times this), and how high its middle line
# is above the bed's lying point.
LIE_DEPTH = 0.5
LIE_LINE = 0.1
# How far left of the lying point the head's middle lies, whatever the body's size: on the pillow
# (the bed's pillow is 1.7 left of its lying point).
LIE_HEAD_LEFT = 1.7
LIE = "anim/characters/child_lie.json"

SPINE = "Bones/Hips/Spine"
LEFT_ARM = SPINE + "/LeftArm_1"
RIGHT_ARM = SPINE + "/RightArm_1"
LEFT_HAND = LEFT_ARM + "/LeftArm_3/Left Hand"
RIGHT_HAND = RIGHT_ARM + "/RightArm_3/Right Hand"
HEAD_AREA = SPINE + "/Neck/Head Area"


def hands_of(path):
    """The paths of the two hands of the character at `path`: areas a cup may be given to."""
    return [path + "/" + LEFT_HAND, path + "/" + RIGHT_HAND]


def head_of(path):
    """The path of the head area of the character at `path`: where hats go."""
    return path + "/" + HEAD_AREA


def world_order(y, screen_height=1024):
    """The draw order of something standing at world height y (lower draws in front)."""
    return abs(int(screen_height / 2) - int(y * 100))


# A natural blink: the eyes stay open a few seconds, then close for a tenth or two.
EYES_OPEN_SECONDS = (2.0, 5.0)
EYES_SHUT_SECONDS = (0.1, 0.2)


def _blink(eyelids, bones, base):
    """The closed eyes again, shown now and then by a blink of their own, so that they never get
    in the way of the clips that shut the eyes for longer (lying down to sleep)."""
    lids = _mesh("Blink", eyelids["picture"], eyelids["center"], bones, ORDER["eyelids"], base)
    find_component(lids, "MeshSprite")["color"] = [1, 1, 1, 0]  # open eyes until the blink starts
    lids["components"].append(component("BlinkEffectMesh", hiddenSecondsMin=EYES_OPEN_SECONDS[0],
                                        hiddenSecondsMax=EYES_OPEN_SECONDS[1], shownSecondsMin=EYES_SHUT_SECONDS[0],
                                        shownSecondsMax=EYES_SHUT_SECONDS[1]))
    return lids


def _mesh(name, picture, center, bones, order, base, active=None, rows=None, rotation=None):
    return obj(name, component("MeshSprite", sprite=picture, bones=bones, sortingOrder=base + order,
                               meshColumns=1 if rows else None, meshRows=rows),
               position=[round(center[0], 4), round(center[1], 4)], active=active, rotation=rotation)


# The arms hang a little away from the body.
ARM_SPREAD = 9


def _arm(s, side):
    """Where an arm's parts are at rest, in the spine's space: side -1 is the left (screen) arm."""
    angle = -90 + side * ARM_SPREAD
    d = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
    shoulder = (side * (s["torso_w"] / 2 + s["arm_w"] * 0.3), s["shoulder_y"] - s["hip"])
    forearm = round(s["fore"] - s["hand"], 4)

    def along(t):
        return (shoulder[0] + d[0] * t, shoulder[1] + d[1] * t)

    return dict(angle=angle, shoulder=shoulder, forearm=forearm, sleeve=along(s["upper"] / 2 - 0.04),
                lower=along(s["upper"] + s["fore"] / 2 - 0.06), tip=along(s["upper"] + forearm))


def _clips(size, s):
    """Writes the clips of a body size and returns their content paths: idle (first: the resting
    state), sit, lie, eat."""
    legs = [("Bones/Hips/LeftLeg_1", -1), ("Bones/Hips/RightLeg_1", 1)]
    breathe = {"path": SPINE, "property": "localScale.y", "interpolation": "smooth",
               "keys": [[0, 1], [1.5, 1.03], [3, 1]]}

    def pose(t, start, end):
        """Keys from `start` to `end` in t seconds; held at `end` from the start when t is None
        (a looping clip starts each loop at its first key: a pose that moved there would be
        taken again every loop)."""
        return [[0, end]] if t is None else [[0, start], [t, end]]

    def sit_pose(t):
        curves = [{"path": "Bones/Hips", "property": "localPosition.y", "keys": pose(t, s["hip"], 0.12)}]
        for leg, side in legs:
            curves.append({"path": leg, "property": "localScale.x", "keys": pose(t, 1, 0.32)})
            curves.append({"path": leg + "/" + leg.split("/")[-1][:-1] + "3", "property": "localScale.x",
                           "keys": pose(t, 1, round(1 / 0.32, 4))})
            curves.append({"path": leg, "property": "rotation", "keys": pose(t, -90, -90 + side * 14)})
        return curves

    idle = {"name": "Idle", "loop": True, "length": 3,
            "curves": [breathe, {"path": SPINE + "/Neck", "property": "rotation", "interpolation": "smooth",
                                 "keys": [[0, 0], [0.75, 2], [2.25, -2], [3, 0]]}]}
    # Sitting and lying hold their pose while they breathe, loop after loop.
    sit = {"name": "Sit", "loop": True, "length": 3, "curves": sit_pose(None) + [breathe]}
    # Lying on its back across a bed: the whole body turns a right angle at the hips, head to the
    # left on the pillow, eyes shut (the blink stops; every other state brings it back). Seen lying,
    # the body is only half as deep (its width across the shoulders, upright), so the blanket
    # covers it arms and all; the head keeps its shape.
    lying = [round(s["head_cy"] - s["hip"] - LIE_HEAD_LEFT, 4), LIE_LINE]
    lie = {"name": "Lie", "loop": True, "length": 3,
           "curves": [{"path": "Bones/Hips", "property": "rotation", "keys": pose(None, 0, 90)},
                      {"path": "Bones/Hips", "property": "localPosition", "keys": pose(None, [0, s["hip"]], lying)},
                      {"path": "Bones/Hips", "property": "localScale.x", "keys": pose(None, 1, LIE_DEPTH)},
                      {"path": SPINE + "/Neck", "property": "localScale.x", "keys": pose(None, 1, round(1 / LIE_DEPTH, 4))},
                      {"path": "SpriteMeshes/Eyelids", "property": "active", "keys": pose(None, False, True)},
                      {"path": "SpriteMeshes/Blink", "property": "active", "keys": pose(None, True, False)},
                      {"path": SPINE, "property": "localScale.y", "interpolation": "smooth",
                       "keys": [[0, 1], [1.5, 1.05], [3, 1]]}]}
    # Eating at the table: sitting, the right hand goes to the mouth twice; the arm comes in front
    # of the body for it and goes back behind at the end.
    tip = _arm(s, 1)["tip"]
    rest = [round(tip[0], 4), round(tip[1], 4)]
    mouth = [round(s["head_w"] * 0.12, 4), round(s["torso_h"] + s["neck"] + s["head_h"] * 0.2, 4)]
    out = [round(tip[0] + 0.25, 4), round(s["torso_h"] * 0.4, 4)]
    eat = {"name": "EatNow", "loop": False, "length": 2,
           "curves": sit_pose(0.01) + [
               {"path": SPINE + "/Right Hand Goal", "property": "localPosition", "interpolation": "smooth",
                "keys": [[0, rest], [0.25, out], [0.5, mouth], [0.8, out], [1.1, mouth], [1.5, out], [1.9, rest]]},
               {"path": "SpriteMeshes/Mouth", "property": "active",
                "keys": [[0, False], [0.45, True], [0.7, False], [1.05, True], [1.3, False]]}],
           "events": [{"time": 0.05, "method": "ResetMyAnimatorEventValues"},
                      {"time": 0.06, "method": "ChangeRightHandSorting", "argument": 1},
                      {"time": 0.07, "method": "ResetMyAnimatorEventValues"},
                      {"time": 1.9, "method": "ChangeRightHandSorting", "argument": 0},
                      {"time": 1.95, "method": "ResetMyAnimatorEventValues"}]}
    paths = []
    for clip, suffix in ((idle, "idle"), (sit, "sit"), (lie, "lie"), (eat, "eat")):
        relative = f"anim/characters/{size}_{suffix}.json"
        write_json(relative, clip, comment=f"{clip['name']} of the {size} body; written by tools/scenegen/playscene/characters.py")
        paths.append(relative)
    return paths


def character(name, position, areas=(), shirt=0, pent=0, shoes=0, path=None, in_bar=False, sounds=None, seated_on=None,
              clips=None):
    """The rig of character `name` (one of the art's people) with its feet at `position`. It may
    sit or lie on the areas named in `areas` (whose clipToPlay is sit_clip() or lie_clip()), and
    wears garments `shirt`, `pent` and `shoes` (indices that mean the same garment on everyone).
    A character that starts sitting on a point of area `seated_on` is placed under that point
    (`path` is then that point's path and its name, `position` (0, 0)) and starts in "Sit" at the
    area's draw order, given as `seated_on` = (area path, order). `clips(size)` returns the content
    paths of more clips for the body size (the toys' rides, the instruments)."""
    person = PEOPLE[name]
    size = person["size"]
    s = dict(LAYOUT["sizes"][size])
    s["hand"] = round(s["arm_w"] * 0.55, 4)
    full = path or name
    parts = person["parts"]
    garments = s["parts"]
    base = world_order(position[1]) if not seated_on else seated_on[1]

    def at(rel):
        return full + "/" + rel

    hip, torso_h, upper = s["hip"], s["torso_h"], s["upper"]
    arms = {-1: _arm(s, -1), 1: _arm(s, 1)}

    def hand(side_name, a):
        # Turned back upright, so that what it holds stands up.
        return obj(side_name, box([0.7, 0.7], trigger=True),
                   component("PlacingObjectData", isAutoGet=True, objectForReference_SMI=at("SpriteMeshes/Eyelids")),
                   position=[a["forearm"], 0], rotation=-a["angle"], children=[obj("Point", position=[0, 0.1])])

    def arm(prefix, side):
        a = arms[side]
        hand_name = "Left Hand" if side < 0 else "Right Hand"
        return obj(prefix + "_1", component("Bone2D", length=upper), position=[round(v, 4) for v in a["shoulder"]],
                   rotation=a["angle"],
                   children=[obj(prefix + "_3", component("Bone2D", length=a["forearm"]), position=[upper, 0],
                                 children=[hand(hand_name, a)])])

    def goal(goal_name, prefix, side):
        return obj(goal_name, component("IkCCD2D", target=at(f"{SPINE}/{prefix}_1/{prefix}_3"), numBones=2, iterations=12),
                   position=[round(v, 4) for v in arms[side]["tip"]])

    def leg(prefix, x):
        return obj(prefix + "_1", component("Bone2D", length=s["thigh"]), position=[x, 0], rotation=-90,
                   children=[obj(prefix + "_3", component("Bone2D", length=s["shin"]), position=[s["thigh"], 0])])

    def in_body(p):
        """A point of the spine's space in the character's own space (the spine starts at the hips)."""
        return (p[0], p[1] + hip)

    head_top = person["headTop"] - s["neck_y"]
    bones = obj("Bones", children=[obj("Hips", component("Bone2D", length=0.2), position=[0, hip], children=[
        obj("Spine", component("Bone2D", length=torso_h), children=[
            obj("Neck", component("Bone2D", length=0.2), position=[0, torso_h], children=[
                obj("Head Area", box([1.0, 0.7], offset=[0, -0.3], trigger=True),
                    component("PlacingObjectData", isAutoGet=True, objectForReference_SMI=at("SpriteMeshes/Eyelids")),
                    position=[0, round(head_top - 0.02, 4)], children=[obj("Point", position=[0, 0])])]),
            arm("LeftArm", -1), arm("RightArm", 1),
            goal("Left Hand Goal", "LeftArm", -1), goal("Right Hand Goal", "RightArm", 1)]),
        leg("LeftLeg", -s["leg_x"]), leg("RightLeg", s["leg_x"])])])

    spine, neck = at(SPINE), at(SPINE + "/Neck")
    left_leg = [at("Bones/Hips/LeftLeg_1"), at("Bones/Hips/LeftLeg_1/LeftLeg_3")]
    right_leg = [at("Bones/Hips/RightLeg_1"), at("Bones/Hips/RightLeg_1/RightLeg_3")]
    meshes = obj("SpriteMeshes", children=[
        _mesh("LeftArm_2", parts["arm_left"]["picture"], in_body(arms[-1]["lower"]), [at(LEFT_ARM + "/LeftArm_3")],
              ORDER["arm_left"], base, rotation=arms[-1]["angle"] + 90),
        _mesh("RightArm_2", parts["arm_right"]["picture"], in_body(arms[1]["lower"]), [at(RIGHT_ARM + "/RightArm_3")],
              ORDER["arm_right"], base, rotation=arms[1]["angle"] + 90),
        _mesh("LeftLeg_2", parts["leg_left"]["picture"], parts["leg_left"]["center"], left_leg, ORDER["legs"], base, rows=8),
        _mesh("RightLeg_2", parts["leg_right"]["picture"], parts["leg_right"]["center"], right_leg, ORDER["legs"], base, rows=8),
        _mesh("Body", parts["body"]["picture"], parts["body"]["center"], [spine], ORDER["body"], base),
        _mesh("Head", parts["head"]["picture"], parts["head"]["center"], [neck], ORDER["head"], base),
        _mesh("Eyelids", parts["eyelids"]["picture"], parts["eyelids"]["center"], [neck], ORDER["eyelids"], base, active=False),
        _mesh("Mouth", parts["mouth"]["picture"], parts["mouth"]["center"], [neck], ORDER["mouth"], base, active=False),
        _blink(parts["eyelids"], [neck], base)])

    def g(key):
        return garments[key]["picture"], garments[key]["center"]

    shirts = []
    for i in range(GARMENT_COUNT):
        shirts.append(obj(f"Shirt {i}", active=i == shirt, children=[
            _mesh("Body", *g(f"shirt{i}"), [spine], ORDER["shirt"], base),
            _mesh("Left Sleeve", garments[f"shirt{i}_left"]["picture"], in_body(arms[-1]["sleeve"]), [at(LEFT_ARM)],
                  ORDER["sleeves"], base, rotation=arms[-1]["angle"] + 90),
            _mesh("Right Sleeve", garments[f"shirt{i}_right"]["picture"], in_body(arms[1]["sleeve"]), [at(RIGHT_ARM)],
                  ORDER["sleeves"], base, rotation=arms[1]["angle"] + 90)]))
    pents = []
    for i in range(GARMENT_COUNT):
        pieces = [_mesh("Waist", *g(f"pent{i}_waist"), [at("Bones/Hips")], ORDER["pent_waist"], base)]
        if f"pent{i}_left" in garments:
            pieces.append(_mesh("Left Leg", *g(f"pent{i}_left"), left_leg, ORDER["pent_legs"], base, rows=6))
            pieces.append(_mesh("Right Leg", *g(f"pent{i}_right"), right_leg, ORDER["pent_legs"], base, rows=6))
        pents.append(obj(f"Pent {i}", active=i == pent, children=pieces))
    shoe_pairs = []
    for i in range(GARMENT_COUNT):
        shoe_pairs.append(obj(f"Shoes {i}", active=i == shoes, children=[
            _mesh("Left", *g(f"shoes{i}_left"), [left_leg[1]], ORDER["shoes"], base),
            _mesh("Right", *g(f"shoes{i}_right"), [right_leg[1]], ORDER["shoes"], base)]))

    width = max(s["torso_w"] + 0.3, 1.0)
    height = person["height"]
    manager = component(
        "CharacterManager", AutoGetParts=True, isInCharacterBar=in_bar, arrayOfAreasToCollideWith=list(areas),
        arrayOfShirts=[at(f"Shirts/Shirt {i}") for i in range(GARMENT_COUNT)],
        arrayOfPents=[at(f"Pents/Pent {i}") for i in range(GARMENT_COUNT)],
        arrayOfShoes=[at(f"Shoes/Shoes {i}") for i in range(GARMENT_COUNT)],
        currentShirtNumber=shirt, currentPentNumber=pent, currentShoesNumber=shoes,
        tappingSound="audio/tap.wav", arrayOfObjectPlacedSounds=sounds or ["audio/place_low.wav"],
        lastInteractedWithObject=seated_on[0] if seated_on else None)
    return obj(name, box([round(width, 4), round(height - 0.1, 4)], offset=[0, round(height / 2, 4)]), manager,
               person_answer(name),
               component("AnimationController", clips=_clips(size, s) + (list(clips(size)) if clips else []), defaultState="Sit" if seated_on else None),
               tag="Character", position=list(position),
               children=[meshes, bones, obj("Shirts", children=shirts), obj("Pents", children=pents),
                         obj("Shoes", children=shoe_pairs)])


def clothing_item(name, category, index, areas=(), position=(0, 0), order=None, sounds=("audio/cloth.wav",)):
    """A folded garment of `category` ("Shirt", "Pent" or "Shoes") holding garment `index`, that
    may land on `areas` when it does not dress anyone."""
    pictures = LAYOUT["garments"][category]
    # The collider fits the folded picture, but never narrower than a small finger (0.8 units,
    # 80 pixels): flat shoes are drawn lower than that.
    w, h = pictures[index]["foldedSize"]
    collider = component("BoxCollider2D") if min(w, h) >= 0.8 else box([max(w, 0.8), max(h, 0.8)])
    return obj(name, sprite(pictures[index]["folded"], order if order is not None else world_order(position[1])),
               collider,
               component("ClothAttacherObjects", targetObjectTag="Character", currentIndexHolding=index,
                         arrayOfFoldedTextures=[p["folded"] for p in pictures],
                         arrayOfUnFoldedTextures=[p["unfolded"] for p in pictures],
                         arrayOfAreasToCollideWith=list(areas), tappingSound="audio/tap.wav",
                         arrayOfObjectPlacedSounds=list(sounds)),
               thing_answer(), tag=category, position=list(position))


def hat(name, areas=(), position=(0, 0), order=0):
    """A hat (its name contains "Hat", which a press on the character that wears it looks for),
    that may go on the heads and areas named in `areas`."""
    picture = LAYOUT["hats"][name]["picture"]
    return obj(name, sprite(picture, order), component("BoxCollider2D"),
               component("Interactable", arrayOfAreasToCollideWith=list(areas), tappingSound="audio/tap.wav",
                         arrayOfObjectPlacedSounds=["audio/cloth.wav"]),
               thing_answer(), position=list(position))


def sit_clip():
    """The clip an area plays on a character to sit it down (every body has its own "Sit")."""
    return SIT


def lie_clip():
    """The clip an area plays on a character to lay it down."""
    return LIE


def mouth_of(path):
    """The path of the mouth of the character at `path`, once it has one (character_mouth)."""
    return path + "/" + SPINE + "/Neck/Mouth"


def character_mouth(name, path, order):
    """(where, mouth): the feeding area over the head of character `name` at `path`, to add under
    `where` (its neck bone, so the mouth follows the head when the character sits or eats). Food
    let go over the head is eaten there as from the character's bowl; it is drawn at `order`."""
    from .eaters import mouth

    s = LAYOUT["sizes"][PEOPLE[name]["size"]]
    head_middle = round(s["head_cy"] - s["neck_y"], 4)
    mouth_y = round(s["neck"] + s["head_h"] * 0.2, 4)
    area = mouth("Mouth", (0, 0), [round(s["head_w"] + 0.3, 4), round(s["head_h"] + 0.5, 4)], point=(0, round(mouth_y - 0.35, 4)),
                 eater=path, order=order, offset=[0, round(head_middle - 0.15, 4)])
    return path + "/" + SPINE + "/Neck", area

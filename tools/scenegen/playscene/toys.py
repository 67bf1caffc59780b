# The toys of the playground and the caves, and the clips that make characters ride, jump and
# play instruments.
#
#   from playscene.toys import slide, trampoline, toy_clips
#   scene.add(character("Mia", (2, -3.6), areas=["Slide"], clips=toy_clips))
#   slide(scene, "Slide", foot=(-8, -3.6))
#
# Each piece takes where it stands (the middle of its foot, on the ground line) and adds its
# objects to the scene; the names the toys look up ("sand castle", "sand layer", "dragon 1",
# "dragon 2", "Pop") are the pieces' own.

import json
import math
import os

from .pieces import audio_source, box, sprite
from .praise import praise
from .scene import CONTENT, component, local, obj, write_json
from .taps import big_furniture_answer, furniture_answer

G = "art/playground/"
C = "art/caves/"

with open(os.path.join(CONTENT, "art", "characters", "layout.json"), encoding="utf-8") as _f:
    _SIZES = json.load(_f)["sizes"]

SPINE = "Bones/Hips/Spine"
ARM_SPREAD = 9


def _goal_rest(s, side):
    """Where a hand's goal rests in the spine's space (as the rig puts it)."""
    angle = math.radians(-90 + side * ARM_SPREAD)
    hand = round(s["arm_w"] * 0.55, 4)
    shoulder = (side * (s["torso_w"] / 2 + s["arm_w"] * 0.3), s["shoulder_y"] - s["hip"])
    reach = s["upper"] + round(s["fore"] - hand, 4)
    return shoulder, (round(shoulder[0] + math.cos(angle) * reach, 4), round(shoulder[1] + math.sin(angle) * reach, 4)), reach


def _hands(s, left_angle, right_angle, share=0.95):
    """Goal positions of both hands with the arms turned to the given angles (degrees, 90 = up)."""
    out = []
    for side, a in ((-1, left_angle), (1, right_angle)):
        shoulder, _, reach = _goal_rest(s, side)
        r = math.radians(a)
        out.append([round(shoulder[0] + math.cos(r) * reach * share, 4), round(shoulder[1] + math.sin(r) * reach * share, 4)])
    return out


def _goal_curves(s, frames):
    """Curves of both hand goals through `frames` = [(time, left angle, right angle)]."""
    left, right = [], []
    for t, la, ra in frames:
        lp, rp = _hands(s, la, ra)
        left.append([t, lp])
        right.append([t, rp])
    return [{"path": SPINE + "/Left Hand Goal", "property": "localPosition", "interpolation": "smooth", "keys": left},
            {"path": SPINE + "/Right Hand Goal", "property": "localPosition", "interpolation": "smooth", "keys": right}]


def toy_clips(size):
    """Writes the toy clips of a body size and returns their content paths: "Take Slide" (arms up
    all the way down), "TrampolineJump" (bouncing with the arms up), "PlayGuitar" (strumming the
    right hand), "PlayBaja" (beating the drum with both hands) and "Ideal Position" (standing
    still again, breathing)."""
    s = _SIZES[size]
    down = (-99, -81)
    breathe = {"path": SPINE, "property": "localScale.y", "interpolation": "smooth", "keys": [[0, 1], [1.5, 1.03], [3, 1]]}
    clips = [
        {"name": "Take Slide", "loop": False, "length": 1.5,
         "curves": _goal_curves(s, [(0, *down), (0.3, 135, 45), (1.5, 140, 40)])},
        {"name": "TrampolineJump", "loop": True, "length": 0.8,
         "curves": [{"path": "Bones", "property": "localPosition.y", "interpolation": "smooth",
                     "keys": [[0, 0], [0.4, 1.1], [0.8, 0]]}]
         + _goal_curves(s, [(0, 200, -20), (0.4, 140, 40), (0.8, 200, -20)])},
        {"name": "PlayGuitar", "loop": True, "length": 0.6,
         "curves": _goal_curves(s, [(0, -60, -20), (0.3, -60, 10), (0.6, -60, -20)])},
        {"name": "PlayBaja", "loop": True, "length": 0.5,
         "curves": _goal_curves(s, [(0, -40, -140), (0.25, -10, -170), (0.5, -40, -140)])},
        {"name": "Ideal Position", "loop": True, "length": 3, "curves": [breathe] + _goal_curves(s, [(0, *down), (0.3, *down)])},
    ]
    paths = []
    for clip in clips:
        relative = f"anim/toys/{size}_{clip['name'].lower().replace(' ', '_')}.json"
        write_json(relative, clip, comment=f"{clip['name']} of the {size} body; written by tools/scenegen/playscene/toys.py")
        paths.append(relative)
    return paths


def clip(relative, name, length, curves, loop=False, events=None):
    """Writes a clip of a toy and returns its content path."""
    value = {"name": name, "loop": loop, "length": length, "curves": curves}
    if events:
        value["events"] = events
    write_json(relative, value, comment=f"{name}; written by tools/scenegen/playscene/toys.py")
    return relative


def _point_with(area_obj, *components):
    """Puts `components` on the area's first point and returns the area."""
    point = area_obj["children"][0]
    point.setdefault("components", []).extend(components)
    return area_obj


def _area_at(name, position, size, point, picture, order, sounds, offset=None, extras=(), point_components=()):
    data = {"isAutoGet": not extras, "objectForReference_SP": name, "arrayOfObjectPlacedSounds": list(sounds)}
    if extras:
        data["arrayOfPoints"] = [local("Point 1")]
    return obj(name, sprite(picture, order), box(size, offset), component("PlacingObjectData", **data),
               furniture_answer(), position=list(position),
               children=[obj("Point 1", *point_components, position=list(point))] + list(extras))


# ---------------------------------------------------------------- playground toys
def slide(scene, name, foot, order=200):
    """The spiral slide: a character dropped anywhere on the tower goes up to its platform and
    slides down the middle, behind the chute's front turns, to the foot."""
    centre = [foot[0], round(foot[1] + 2.68, 4)]
    scene.add(_area_at(name, centre, [3.0, 5.4], (0.04, 1.09), G + "slide_tower.svg", order, ["audio/slide.wav"],
                       offset=[0, -0.1], point_components=[component("SlideController")]))
    scene.add(obj(f"{name} Front", sprite(G + "slide_front.svg", order + 40), position=centre, tag="Scenery"))


def trampoline(scene, name, foot, order=200):
    """The trampoline: a character dropped on it bounces on the mat until it is tapped or taken off."""
    centre = [foot[0], round(foot[1] + 0.75, 4)]
    bounce = clip("anim/toys/trampoline_bounce.json", "Bounce", 0.8, [
        {"path": "", "property": "localScale.y", "interpolation": "smooth", "keys": [[0, 1], [0.1, 0.55], [0.3, 1.15], [0.5, 1], [0.8, 1]]}],
        loop=True)
    mat = obj("Mat", sprite(G + "trampoline_mat.svg", order + 1),
              component("AnimationController", clips=[bounce], enabled=False), position=[0, 0.05])
    scene.add(_area_at(name, centre, [3.4, 3.0], (0, 0.15), G + "trampoline_frame.svg", order, ["audio/boing.wav"],
                       offset=[0, 1.0], extras=[mat],
                       point_components=[component("TrampolineController", trampoline=f"{name}/Mat")]))


def archery(scene, name, foot, target_x, order=200):
    """The archery spot: a character dropped on the mat turns into the archer, shoots an arrow at
    the target and comes back home."""
    mat_y = round(foot[1] + 0.1, 4)
    archer_x, archer_y = foot[0], round(foot[1] + 1.45, 4)
    bow_local = [0.76, 0.3]
    bow_world_x = archer_x + bow_local[0]
    flight = round(target_x - bow_world_x - 0.1, 4)
    shot = clip("anim/toys/archer_shot.json", "Archer 1", 1.0, [
        {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.3, 0.75], [0.35, 1.1], [0.45, 1]]},
        {"path": "Arrow", "property": "active", "keys": [[0, True], [0.95, False]]},
        {"path": "Arrow", "property": "localPosition", "keys": [[0, [0.2, 0]], [0.3, [0.05, 0]], [0.35, [0.2, 0]],
                                                                [0.75, [flight, 0.35]]]}],
        events=[{"time": 0.35, "method": "Play"}, {"time": 0.8, "method": "yahoo"}])
    arrow = obj("Arrow", sprite(G + "arrow.svg", order + 12), position=[0.2, 0], active=False)
    # An arrow in the target is praised.
    bow_praise, bow_stars = praise("Archer/Bow")
    bow = obj("Bow", sprite(G + "bow.svg", order + 11), audio_source("audio/twang.wav", play_on_awake=False),
              component("AnimationController", clips=[shot], enabled=False), bow_praise, position=bow_local,
              children=[arrow] + bow_stars)
    scene.add(obj("Target", sprite(G + "target.svg", order - 5), *big_furniture_answer(),
                  position=[target_x, round(foot[1] + 1.8, 4)]))
    scene.add(obj("Archer", sprite(G + "archer.svg", order + 10), position=[archer_x, archer_y], active=False,
                  children=[bow]))
    scene.add(_area_at(name, [foot[0], mat_y], [2.8, 2.4], (0, 0), G + "archery_mat.svg", order - 1, ["audio/place_low.wav"],
                       offset=[0, 0.9], point_components=[component("ArcherController", archer="Archer", bow="Archer/Bow")]))


def sandpit(scene, foot, order=150):
    """The sandpit with the castle ("sand castle": a tap knocks it down) and the heap of sand
    ("sand layer": a tap builds the castle again). The castle, once built, cheers."""
    base_y = round(foot[1] + 0.5, 4)
    stand = clip("anim/toys/castle_stand.json", "Castle Stand", 0.1, [{"path": "", "property": "localScale", "keys": [[0, [1, 1]]]}])
    destroy = clip("anim/toys/castle_destroy.json", "Castle Destroy", 0.5, [
        {"path": "", "property": "localScale", "keys": [[0, [1, 1]], [0.15, [1.15, 0.8]], [0.5, [1.3, 0.08]]]}])
    build = clip("anim/toys/castle_build.json", "Castle Build", 1.0, [
        {"path": "", "property": "localScale", "interpolation": "smooth",
         "keys": [[0, [1.3, 0.08]], [0.6, [0.95, 1.1]], [0.8, [1.05, 0.95]], [1.0, [1, 1]]]}],
        events=[{"time": 1.0, "method": "yahoo"}])
    rest = clip("anim/toys/heap_rest.json", "Heap Rest", 0.1, [{"path": "", "property": "localScale", "keys": [[0, [0.45, 0.45]]]}])
    grow = clip("anim/toys/heap_build.json", "Build", 0.6, [
        {"path": "", "property": "localScale", "keys": [[0, [0.45, 0.45]], [0.6, [1, 1]]]}])
    shrink = clip("anim/toys/heap_destroy.json", "Mud Destroy", 0.8, [
        {"path": "", "property": "localScale", "keys": [[0, [1, 1]], [0.8, [0.45, 0.45]]]}])
    castle_praise, castle_stars = praise("sand castle")
    scene.add(obj("Sand Pit", sprite(G + "sandpit.svg", order), audio_source(play_on_awake=False),
                  component("SandCastleController", objects=["sand castle", "sand layer"], audio="audio/crumble.wav",
                            particles="Sand Pit/Sand Puff"),
                  position=[foot[0], round(foot[1] + 0.6, 4)], tag="Scenery",
                  children=[obj("Sand Puff", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.5,
                                                       startLifetime=0.7, startSpeed=[1.5, 3.5], startSize=0.22,
                                                       gravity=5, direction=90, spread=150, emissionRate=0,
                                                       bursts=[{"time": 0, "count": 26}], radius=0.6,
                                                       sprite=G + "sand_grain.svg", sortingOrder=order + 20),
                                position=[-0.6, 0.2])]))
    scene.add(obj("sand castle", box([2.6, 2.2], offset=[0, 1.15]),
                  component("AnimationController", clips=[stand, destroy, build]),
                  castle_praise, position=[foot[0] - 0.9, base_y],
                  children=[obj("Picture", sprite(G + "sand_castle.svg", order + 5), position=[0, 1.15])] + castle_stars))
    scene.add(obj("sand layer", box([2.4, 2.0], offset=[0, 0.8]),
                  component("AnimationController", clips=[rest, grow, shrink]),
                  position=[foot[0] + 1.5, base_y], scale=[0.45, 0.45, 1],
                  children=[obj("Picture", sprite(G + "sand_heap.svg", order + 6), position=[0, 0.45])]))


def digger(scene, foot, order=150):
    """The toy digger: its bucket follows the finger and the arm bends to reach it."""
    body_centre = [foot[0], round(foot[1] + 1.13, 4)]
    shoulder = [round(body_centre[0] - 1.05, 4), round(body_centre[1] + 0.33, 4)]
    boom_len, stick_len, boom_angle, stick_angle = 2.0, 1.8, 135, -105
    # the tip where the arm rests, for the target to start on
    a1 = math.radians(boom_angle)
    a2 = math.radians(boom_angle + stick_angle)
    tip = [round(shoulder[0] + boom_len * math.cos(a1) + stick_len * math.cos(a2), 4),
           round(shoulder[1] + boom_len * math.sin(a1) + stick_len * math.sin(a2), 4)]
    bucket = obj("Bucket", sprite(G + "digger_bucket.svg", order + 12), component("CircleCollider2D", radius=0.7),
                 component("HingeMachinesObjects", IK_CCD="Digger Target"),
                 position=[stick_len, 0], rotation=-(boom_angle + stick_angle))
    stick = obj("Stick", component("Bone2D", length=stick_len), position=[boom_len, 0], rotation=stick_angle,
                children=[obj("Picture", sprite(G + "digger_boom.svg", order + 11), position=[0.85, 0]), bucket])
    boom = obj("Boom", component("Bone2D", length=boom_len), position=[-1.05, 0.33], rotation=boom_angle,
               children=[obj("Picture", sprite(G + "digger_boom.svg", order + 10), position=[0.95, 0]), stick])
    scene.add(obj("Digger", sprite(G + "digger_body.svg", order), *big_furniture_answer(), position=body_centre,
                  children=[boom]))
    scene.add(obj("Digger Target", component("IkCCD2D", target="Digger/Boom/Stick", numBones=2, iterations=12),
                  position=tip))


def plane_corner(scene, centre, order=120):
    """A board with a plane built of pieces: each piece breathes as a hint, follows the finger with
    a glow and flies back into its place when let go; when the plane is whole again, it cheers."""
    pieces = [("Plane Body", "plane_body.svg", (0.25, 0.1), [4.0, 0.9], 1.0),
              ("Plane Wing", "plane_wing.svg", (0.6, -0.35), [2.4, 0.9], 1.0),
              ("Plane Tail", "plane_tail.svg", (-1.55, 0.75), [1.1, 1.3], 1.0),
              ("Propeller", "plane_propeller.svg", (2.35, 0.1), [0.9, 1.6], 1.0)]
    helpers, stars = praise("Plane Board", task_sound="audio/applause_2.wav")
    scene.add(obj("Plane Board", sprite(G + "plane_board.svg", order), helpers,
                  component("PiecesInPlacePraise", pieces=[name for name, *_ in pieces]),
                  position=list(centre), children=stars, tag="Scenery"))
    for i, (name, picture, (dx, dy), size, s) in enumerate(pieces):
        glow = obj("Glow", component("SpriteRenderer", sprite=G + "piece_glow.svg", sortingOrder=order + 1, color=[1, 1, 1, 0]),
                   scale=[round(max(size) / 1.6, 4), round(max(size) / 1.6, 4), 1])
        scene.add(obj(name, sprite(G + picture, order + 5 + (1 if name == "Plane Wing" else 0)), box(size),
                      component("ItemsDrag", originalScale=[s, s, 1], isAssembling=True, isTranslate=True,
                                showIndicator=True, ind=f"{name}/Glow"),
                      component("ScaleUpDownIndication"),
                      position=[round(centre[0] + dx, 4), round(centre[1] + dy, 4)], scale=[s, s, 1], children=[glow]))


def cheer_button(scene, name, position, sparkles_at=(0, 0)):
    """A star button in the world: a tap plays a cheer and bursts sparkles around it."""
    scene.add(obj(f"{name} Sparkles", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.5,
                                                 startLifetime=0.9, startSpeed=[2, 4], startSize=0.35, gravity=1,
                                                 spread=360, emissionRate=0, bursts=[{"time": 0, "count": 24}],
                                                 sprite=G + "star.svg", sortingOrder=950), position=list(sparkles_at)))
    scene.add(obj(f"{name} Canvas", component("RectTransform", sizeDelta=[1.3, 1.3]),
                  component("Canvas", renderMode="WorldSpace", sortingOrder=6), position=list(position),
                  children=[obj(name, component("RectTransform", sizeDelta=[1.3, 1.3]),
                                component("Image", sprite=G + "cheer_button.svg", preserveAspect=True),
                                component("Button"), audio_source(play_on_awake=False),
                                component("SoundParticlesController", sound="audio/hooray.wav",
                                          particles=f"{name} Sparkles"))]))


# ---------------------------------------------------------------- caves
def gold_heap(scene, foot, order=150):
    """A heap of gold: a press sprays coins where the finger is, with a clink."""
    scene.add(obj("Gold Heap", sprite(C + "gold_heap.svg", order), box([3.6, 1.6], offset=[0, -0.1]),
                  audio_source(play_on_awake=False),
                  component("GoldHeapController", coin="Gold Heap/Coins", followFinger=True, audio="audio/coins.wav"),
                  position=[foot[0], round(foot[1] + 0.85, 4)],
                  children=[obj("Coins", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.4,
                                                   startLifetime=1.0, startSpeed=[3, 5.5], startSize=0.4, gravity=9,
                                                   direction=90, spread=80, emissionRate=0,
                                                   bursts=[{"time": 0, "count": 14}], sprite=C + "coin.svg",
                                                   sortingOrder=order + 30), position=[0, 0.4])]))


def dragons(scene, left, right, order=120):
    """Two dragons on their ledges; a tap on them makes them swap ledges with a pop."""
    def pair(name, first, second, active):
        return obj(name, box([round(right[0] - left[0] + 3.0, 4), 3.0], offset=[round((right[0] - left[0]) / 2, 4), 1.4]),
                   position=list(left), active=active,
                   children=[obj("Left", sprite(C + first, order), position=[0, 1.4]),
                             obj("Right", component("SpriteRenderer", sprite=C + second, sortingOrder=order, flipX=True),
                                 position=[round(right[0] - left[0], 4), round(right[1] - left[1] + 1.4, 4)])])
    scene.add(pair("dragon 1", "dragon_green.svg", "dragon_pink.svg", None))
    scene.add(pair("dragon 2", "dragon_pink.svg", "dragon_green.svg", False))
    scene.add(obj("Dragons", component("DragonCaveInt", dragon1="dragon 1", dragon2="dragon 2")))
    scene.add(obj("Pop", audio_source("audio/dragon_pop.wav", play_on_awake=False)))

# Writes content/scenes/Car Game.json: the car race, portrait 1024 x 1368, the view 10.24 x 13.68
# units. The camera climbs the road with the car and the hearts as its children; the lanes are
# at x -3.5, 0 and 3.5.
#
# The road is made of tiles 45.9 units long (three road pictures of 15.3 each), centred on their
# position. The scene's first tile lies at y 0; the car (at y -3) drives into its "Front
# Collider" at once, which lays the first tile at y 45.9, and so on. A laid tile's "Back
# Collider" lies 12 units beyond its far end: the car reaches it when the tile is well below the
# screen, and that tile is then the oldest one laid. The first tile has no back trigger.
# Run it again after changing the layout: python3 tools/scenegen/carrace.py
from playscene.minigames import *
from playscene.ui import call

C = "art/carrace/"
TILE = 45.9
PIECE = TILE / 3
LANES = (-3.5, 0, 3.5)
CAR_Y = -3.0           # the car's height in the view, below the middle
CAR_SCALE = 0.8        # the car's picture is 2.2 units wide; the kerbs' inner edges are at x -4.52 and 4.52


def trigger(name, y):
    return {"name": name, "position": [0, y],
            "components": [{"class": "BoxCollider2D", "size": [12, 0.6], "isTrigger": True},
                           {"class": "GenerateBG", "bg": "Road Tile"}]}


def road_tile(name, position, back=True, active=True):
    pieces = [picture(f"Road {i + 1}", C + "road.svg", (0, (i - 1) * PIECE), -100) for i in range(3)]
    triggers = [trigger("Front Collider", 2)] + ([trigger("Back Collider", TILE / 2 + 12)] if back else [])
    o = {"name": name, "position": list(position), "children": pieces + triggers}
    if not active:
        o["active"] = False
    return o


def road_object(name, art, order, collider):
    """A template of what stands on the road (inactive; the race places copies)."""
    return picture(name, art, (0, -40), order, active=False,
                   extra=[dict(collider, isTrigger=True), {"class": "HandleHurdle"}])


hearts = [picture(f"Life {i + 1}", M + "heart.svg", (i * 1.05, 0), 40) for i in range(3)]
life_paths = [f"Main Camera/Health Bar/Life {i + 1}" for i in range(3)]
# Drawn at CAR_SCALE, the car in an outer lane stays clear of the kerb.
car = picture("car", C + "car.svg", (0, CAR_Y, 10), 20, scale=CAR_SCALE,
              extra=[{"class": "BoxCollider2D", "size": [2.0, 3.3]}, {"class": "RigidBody2D", "bodyType": "Kinematic"}])
bar = {"name": "Health Bar", "position": [-4.2, 6.1, 10], "children": hearts}

objects = ["Hurdle Cone", "Hurdle Barrier", "Hurdle Rock", "star", "star"]
cam = camera(6.84, {"class": "CarGame", "lifes": life_paths, "hurdlePositions": [f"Lane {i + 1}" for i in range(3)],
                    "objects": objects, "car": "Main Camera/car", "healthBar": "Main Camera/Health Bar",
                    "retryPopup": "Canvas/Lost Game", "particle": "Sparkle", "explosionParticle": "Explosion",
                    "buttons": ["Canvas/Left", "Canvas/Right"]},
             background=(0.61, 0.85, 0.45, 1),
             extra=[reward_component(), {"class": "SwipeSteering"}, gesture_hint("Main Camera/Swipe Hint", ui_press_is_a_try=True),
                    keep_width(top=["Main Camera/Health Bar"])])
# Over the road ahead of the car, riding with the camera.
swipe_hint = hint("Swipe Hint", M + "hint_swipe.svg", "anim/minigames/hint_swipe.json", (0, 1.2, 10))
cam["children"] = [car, bar, reward_stars(), swipe_hint]

sparkle = {"name": "Sparkle", "position": [0, -40],
           "components": [{"class": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.8,
                           "emissionRate": 0, "bursts": [{"time": 0, "count": 45}], "startLifetime": [0.5, 1.0],
                           "startSpeed": [3, 7], "startSize": [0.25, 0.6], "gravity": 2, "fadeOut": True,
                           "startColor": [1, 0.88, 0.3, 1], "sortingOrder": 30, "simulationSpace": "World"}]}
explosion = {"name": "Explosion", "position": [0, -40],
             "components": [{"class": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1,
                             "emissionRate": 0, "bursts": [{"time": 0, "count": 90}], "startLifetime": [0.6, 1.3],
                             "startSpeed": [3, 9], "startSize": [0.5, 1.3], "endSize": 0.3, "gravity": 1, "fadeOut": True,
                             "startColor": [1, 0.55, 0.15, 1], "sortingOrder": 30, "simulationSpace": "World"}],
             "children": [{"name": "Smoke", "components": [
                 {"class": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1, "emissionRate": 0,
                  "bursts": [{"time": 0.1, "count": 35}], "startLifetime": [1.0, 1.6], "startSpeed": [1, 4],
                  "startSize": [0.8, 1.6], "fadeOut": True, "startColor": [0.55, 0.5, 0.5, 0.8], "sortingOrder": 29,
                  "simulationSpace": "World"}]}]}


def lane_button(name, art, x, direction):
    return {"name": name, "position": [x, -560],
            "components": [{"class": "RectTransform", "sizeDelta": [210, 210]},
                           {"class": "Image", "sprite": art, "preserveAspect": True},
                           {"class": "Button", "onClickCalls": [call("Main Camera", "ControlButtons", direction, cls="CarGame")]}]}


scene = minigame_scene("Car Game")
for o in [cam,
          road_tile("Road", (0, 0), back=False),
          road_tile("Road Tile", (0, -100), active=False),
          *[{"name": f"Lane {i + 1}", "position": [x, 0]} for i, x in enumerate(LANES)],
          road_object("Hurdle Cone", C + "cone.svg", 10, {"class": "BoxCollider2D", "size": [1.3, 1.6]}),
          road_object("Hurdle Barrier", C + "barrier.svg", 10, {"class": "BoxCollider2D", "size": [2.6, 1.0]}),
          road_object("Hurdle Rock", C + "rock.svg", 10, {"class": "BoxCollider2D", "size": [1.8, 1.2]}),
          road_object("star", C + "star.svg", 11, {"class": "CircleCollider2D", "radius": 0.7}),
          sparkle, explosion,
          {"name": "Spring", "components": [{"class": "AudioSource", "clip": "audio/spring.wav", "playOnAwake": False}]},
          {"name": "explosionSound", "components": [{"class": "AudioSource", "clip": "audio/boom.wav", "playOnAwake": False}]},
          ui_canvas("Canvas", PORTRAIT, [reward_counter(M + "reward_star.svg"), lane_button("Left", C + "button_left.svg", -370, "left"),
                                         lane_button("Right", C + "button_right.svg", 370, "right"),
                                         lost_popup("Canvas", "Car Game", M + "reward_star.svg")])]:
    scene.add(o)
shell(scene)
scene.write()

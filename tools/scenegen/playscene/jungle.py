# The three screens of the jungle map. Each is one view wide (no pan: a swipe leads to the next
# screen), centred on the middle of its background, which goes on beyond a 4:3 view's sides for
# wider screens (tools/artgen/jungle.py): its background, the places
# a child taps (found by the screen's script by their names), the sparkles and the click that
# answer a tap, the arrows to the neighbouring screens (a sideways swipe does the same), and the
# signs that lead beyond the map.

import json
import os

from .minigames import button, in_corner, ui_canvas
from .pieces import audio_source, box, picture_position, play_scene, sprite
from .scene import CONTENT, component, obj
from .taps import bush_answer, flowers_answer, palm_answer, sun_answer
from .settings_panel import settings_panel, transitions

A = "art/jungle/"
SCREENS = ["Jungle Map 1", "Jungle Map 2", "Jungle Map 3"]
LANDSCAPE = [1368, 1024]
ARROW = (170, 170)

# The palm trees of each screen, as tools/artgen/jungle.py draws them and writes them down in
# art/jungle/layout.json: the foot of the trunk in screen pixels and the size (the picture is
# art/jungle/palm_<size in hundredths>.svg, its pivot at the foot). They stand between the screen's
# back picture and its front (the near grass and the path, which hide their feet), and answer a
# tap; the sun of the first screen does too. The bushes (centre, size, dark leaves; pivot at the
# bottom) and the patches of flowers (the flowers' centres, their row's height) stand in front of
# the path.
with open(os.path.join(CONTENT, "art", "jungle", "layout.json"), encoding="utf-8") as _f:
    _LAYOUT = json.load(_f)
PALMS = {int(k): v for k, v in _LAYOUT["palms"].items()}
SUN = tuple(_LAYOUT["sun"])
BUSHES = {int(k): v for k, v in _LAYOUT["bushes"].items()}
FLOWERS = {int(k): v for k, v in _LAYOUT["flowers"].items()}
FLOWER_MARGIN = 18
PALM_ORDER, FRONT_ORDER, GROWING_ORDER = -900, -800, -700


def target(name, picture, position, size, offset=(0, 0)):
    """A place on the map that answers a tap: its picture and the box a finger hits."""
    return obj(name, sprite(picture, 100), box(size, offset), position=list(position))


def palm(name, x, y, size):
    """A palm tree with its foot at (x, y) in screen pixels: a finger hits its crown or its trunk."""
    crown = box([2.9 * size, 1.9 * size], [0.4 * size, 3.2 * size])
    trunk = box([0.9, 2.4 * size], [0.2 * size, 1.2 * size])  # at least a finger wide
    return obj(name, sprite(A + f"palm_{round(size * 100)}.svg", PALM_ORDER), crown, trunk, palm_answer(),
               position=picture_position(x, y, LANDSCAPE))


def map_screen(number, script):
    """Screen `number` (1 to 3) with the screen's script component `script` on "Map"."""
    name = SCREENS[number - 1]
    scene = play_scene(name, background=A + f"map{number}.svg", music="audio/jungle_music.ogg", music_volume=0.35,
                       pan=False)
    scene.add(obj("Background Front", sprite(A + f"map{number}_front.svg", FRONT_ORDER), tag="Scenery"))
    scene.add(obj("Button Click", audio_source("audio/button.wav", play_on_awake=False)))
    scene.add(obj("Sparkles", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.6,
                                        startLifetime=0.8, startSpeed=3.2, startSize=0.32, gravity=-0.6, spread=360,
                                        emissionRate=0, bursts=[{"time": 0, "count": 22}], sprite=A + "sparkle.svg",
                                        sortingOrder=500)))
    left = SCREENS[number - 2] if number > 1 else None
    right = SCREENS[number] if number < len(SCREENS) else None
    scene.add(obj("Map", script, component("MapNavigation", leftScene=left, rightScene=right)))
    transitions(scene)
    settings_panel(scene)
    return scene


def trees_and_sun(scene, number):
    """Adds the palm trees, the bushes and the flowers of screen `number` (and the sun of the
    first), each answering a tap. Called after the
    screen's targets: where a palm's box overlaps a target's, the target (drawn over the palm)
    is the one the screen's script finds under a tap, being the earlier collider."""
    if number == 1:
        scene.add(obj("Sun", sprite(A + "sun.svg", PALM_ORDER), component("CircleCollider2D", radius=1.1), sun_answer(),
                      position=picture_position(*SUN, LANDSCAPE)))
    for i, (x, y, size) in enumerate(PALMS[number], 1):
        scene.add(palm(f"Palm Tree {i}", x, y, size))
    for i, (x, y, r, dark) in enumerate(BUSHES[number], 1):
        picture = A + f"bush_{r}{'_dark' if dark else ''}.svg"
        scene.add(obj(f"Bush {i}", sprite(picture, GROWING_ORDER), box([3 * r / 100, 2.1 * r / 100], [0, 1.05 * r / 100]),
                      bush_answer(), position=picture_position(x, y + 0.8 * r, LANDSCAPE)))
    patches, row = FLOWERS[number]
    for i, xs in enumerate(patches, 1):
        width = (max(xs) - min(xs) + 2 * FLOWER_MARGIN) / 100
        # a finger-sized box, even round a single flower
        scene.add(obj(f"Flowers {i}", sprite(A + f"flowers{number}_{i}.svg", GROWING_ORDER),
                      box([max(0.9, width + 0.2), 0.9]), flowers_answer(),
                      position=picture_position((min(xs) + max(xs)) / 2, row, LANDSCAPE)))


def arrows(number):
    """The arrow buttons of screen `number`, for the screen's canvas, in the bottom corners of the
    screen whatever its shape."""
    out = []
    if number > 1:
        out.append(in_corner(button("Left Arrow", A + "arrow_left.svg", (110, 108), ARROW,
                                    [{"target": "Map", "component": "MapNavigation", "method": "GoLeft"}], "Canvas"),
                             (0, 0)))
    if number < len(SCREENS):
        out.append(in_corner(button("Right Arrow", A + "arrow_right.svg", (-110, 108), ARROW,
                                    [{"target": "Map", "component": "MapNavigation", "method": "GoRight"}], "Canvas"),
                             (1, 0)))
    return out


def place_sign(name, picture, position, scene):
    """A sign on the canvas that leads to `scene` beyond the map (hidden while it does not exist)."""
    return button(name, A + picture, position, (230, 265),
                  [{"target": "Map", "component": "MapNavigation", "method": "GoTo", "argument": scene}], "Canvas")


def canvas(children):
    return ui_canvas("Canvas", LANDSCAPE, children)


def cave_button(name, position, scene):
    """A round button in the world over a cave, shown by a tap on the cave, that leads inside."""
    return obj(f"{name} Canvas", component("RectTransform", sizeDelta=[1.5, 1.5]),
               component("Canvas", renderMode="WorldSpace", sortingOrder=5),
               position=list(position),
               children=[obj(f"{name} Button", component("RectTransform", sizeDelta=[1.5, 1.5]),
                             component("Image", sprite=A + "go_in.svg", preserveAspect=True),
                             component("Button", onClickCalls=[{"target": "Map", "component": "MapNavigation",
                                                                "method": "GoTo", "argument": scene}]),
                             active=False)])

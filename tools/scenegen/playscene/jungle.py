# The three screens of the jungle map. Each is one view wide (no pan): its background, the places
# a child taps (found by the screen's script by their names), the sparkles and the click that
# answer a tap, the arrows to the neighbouring screens (a sideways swipe does the same), and the
# signs that lead beyond the map.

from .minigames import button, ui_canvas
from .pieces import box, play_scene, sprite, audio_source
from .scene import component, obj
from .settings_panel import settings_panel, transitions

A = "art/jungle/"
SCREENS = ["Jungle Map 1", "Jungle Map 2", "Jungle Map 3"]
LANDSCAPE = [1368, 1024]
ARROW = (170, 170)


def target(name, picture, position, size, offset=(0, 0)):
    """A place on the map that answers a tap: its picture and the box a finger hits."""
    return obj(name, sprite(picture, 100), box(size, offset), position=list(position))


def map_screen(number, script):
    """Screen `number` (1 to 3) with the screen's script component `script` on "Map"."""
    name = SCREENS[number - 1]
    scene = play_scene(name, background=A + f"map{number}.svg", music="audio/jungle_music.ogg", music_volume=0.35)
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


def arrows(number):
    """The arrow buttons of screen `number`, for the screen's canvas."""
    out = []
    if number > 1:
        out.append(button("Left Arrow", A + "arrow_left.svg", (-574, -404), ARROW,
                          [{"target": "Map", "component": "MapNavigation", "method": "GoLeft"}], "Canvas"))
    if number < len(SCREENS):
        out.append(button("Right Arrow", A + "arrow_right.svg", (574, -404), ARROW,
                          [{"target": "Map", "component": "MapNavigation", "method": "GoRight"}], "Canvas"))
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

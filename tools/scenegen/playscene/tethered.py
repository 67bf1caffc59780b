# Toys on a string: balloons and a kite tied to a hook on the wall. The string is drawn from the
# hook's knot to the toy wherever the child drags it; let go, the toy lands on a free place of an
# allowed area (the hook's places, a character's hand) or glides back.
#
#   from playscene.tethered import balloon, hook, kite
#   room.add(hook("Balloon Hook", (6.5, 0.4), [(-0.9, 1.7), (0, 2.0), (0.9, 1.7)]))
#   room.add(balloon("Red Balloon", "red", ["Balloon Hook"] + HANDS, "Balloon Hook/Knot"),
#            under="Balloon Hook/Point 1")

from .pieces import area, box, sprite
from .scene import component, local, obj
from .taps import thing_answer

A = "art/bar/"
THREAD = "templates/toys/thread.json"
STRING_COLOR = [0.36, 0.23, 0.16, 1]  # the outline brown of the art
# The hook's picture (tools/artgen/character_bar.py) is 140 x 110 pixels; strings are tied at the
# bottom of its curve.
KNOT = (0.22, -0.41)


def hook(name, position, points, order=105, sounds=("audio/balloon.wav",)):
    """A hook on the wall at `position`: an area whose `points` (relative to the hook) are where
    tied toys float, and a child "Knot" where their strings are tied."""
    return area(name, position, [3.2, 3.6], points, picture=A + "hook.svg", order=order, sounds=list(sounds),
                offset=[0, 1.4], extras=[obj("Knot", position=list(KNOT))])


def _tied(name, picture, size, tie, areas, knot, order, sound):
    return obj(name, sprite(picture, order), box(size),
               component("AttacherObjects", arrayOfAreasToCollideWith=list(areas), startingStaticPoint=knot,
                         endingMovingPoint=local("Tie"), ThreadPrefab=THREAD, threadColor=STRING_COLOR,
                         threadWidth=0.035, tappingSound="audio/tap.wav", arrayOfObjectPlacedSounds=[sound]),
               thing_answer(), children=[obj("Tie", position=list(tie))])


def balloon(name, colour, areas, knot, order=110):
    """A balloon ("red", "yellow" or "blue") on a string tied at `knot` (a path), that may float
    on the places of `areas`. Put it under the point it starts on."""
    return _tied(name, f"{A}balloon_{colour}.svg", [1.2, 1.5], (0, -0.72), areas, knot, order, "audio/balloon.wav")


def kite(name, areas, knot, order=110):
    """A kite on its line tied at `knot` (a path), that may fly on the places of `areas`."""
    return _tied(name, A + "kite.svg", [1.8, 2.2], (0, -1.1), areas, knot, order, "audio/kite.wav")

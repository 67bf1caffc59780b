# The character bar of a play scene: the strip that holds the characters not out in the room,
# under the main camera, and the panel button that opens it (a canvas of its own). One call:
#
#   from playscene.character_bar import character_bar
#   character_bar(scene, [("Papa", dict(areas=SEATS, shirt=1)), ("Grandma", dict(areas=SEATS))])
#   HANDS += [h for p in paths_in_bar(["Papa", "Grandma"]) for h in hands_of(p)]   # before the things
#
# puts "Character Bar" under "Main Camera" (local z 10: world z 0, where touch points are, and it
# stays in view while the camera pans) with its standing points "Point 1" ... and the characters
# named (built by playscene.characters.character, with the other arguments given) standing on
# the first points, in order, and adds "Character Panel" with "Panel Button". The characters
# stand side by side from the first point on: a character dragged along the bar then opens a gap
# where the finger is, and the others close up behind one taken out.
# Call it after the camera exists (play_scene makes it) and before the save service, which lists
# the bar's characters with the rest.

from .scene import component, local, obj
from .pieces import sprite

BAR = "Main Camera/Character Bar"
PICTURE = "art/bar/bar.svg"
BUTTON_PICTURE = "art/bar/panel_button.svg"
# The picture's size in world units (tools/artgen/character_bar.py): 2600 x 300 pixels.
WIDTH, HEIGHT = 26.0, 3.0
POINT_COUNT = 7
POINT_GAP = 2.6
FIRST_X = -5.2  # the first point, in the first view
FEET_Y = -1.25  # where the characters stand, below the middle of the bar
# The panel button: at the bottom left, just above the bar's top edge while it is open. Canvas
# units of the 1368 x 1024 reference (100 a world unit when the view is 10.24 units high).
BUTTON_SIZE = 150
BUTTON_X = 24
BUTTON_HIDDEN_Y = 20


def point_path(k):
    """The path of standing point k (from 0)."""
    return f"{BAR}/Point {k + 1}"


def _point_x(k):
    return round(FIRST_X + k * POINT_GAP, 4)


def paths_in_bar(names):
    """The paths the characters `names` will have once character_bar put them in the bar (in the
    same order): for the things that may go into their hands (playscene.characters.hands_of)."""
    return [f"{point_path(k)}/{name}" for k, name in enumerate(names)]


def character_bar(scene, people=(), camera_size=5.12, order=0, first_time_open=True, scrolling_off=False):
    """Adds the bar and its panel button to `scene`; `people` are (name, keyword arguments of
    playscene.characters.character) of the characters that start in the bar. Returns the bar."""
    if len(people) > POINT_COUNT:
        raise ValueError(f"{scene.name}: the bar has {POINT_COUNT} standing points, not {len(people)}")
    points = [obj(f"Point {k + 1}", position=[_point_x(k), FEET_Y, 0]) for k in range(POINT_COUNT)]
    hidden_y = round(-camera_size - HEIGHT / 2, 4)  # its top edge at the view's lower edge
    shown_y = BUTTON_HIDDEN_Y + round(HEIGHT * 1024 / (2 * camera_size))
    bar = obj("Character Bar", sprite(PICTURE, order),
              component("CharacterBarController", firstTimeOpen=first_time_open, isScrollingOff=scrolling_off,
                        arrayOfStandingPoints=[local(p["name"]) for p in points],
                        characterPanelTransform="Character Panel/Panel Button",
                        ButtonYPositionWithHiddenPanel=BUTTON_HIDDEN_Y, ButtonYPositionWithShowingPanel=shown_y),
              position=[0, hidden_y, 10], children=points, tag="Scenery")
    scene.add(bar, under="Main Camera")
    if people:
        from .characters import character
        for path, (name, fields) in zip(paths_in_bar([n for n, _ in people]), people):
            scene.add(character(name, (0, 0), path=path, in_bar=True, **fields), under=path.rsplit("/", 1)[0])
    scene.add(obj("Character Panel",
                  component("Canvas", sortingOrder=20),
                  component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1368, 1024],
                            matchWidthOrHeight=1),
                  component("RectTransform"),
                  children=[obj("Panel Button",
                                component("RectTransform", anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0],
                                          sizeDelta=[BUTTON_SIZE, BUTTON_SIZE]),
                                component("Image", sprite=BUTTON_PICTURE, preserveAspect=True),
                                component("AudioSource", clip="audio/button.wav", playOnAwake=False),
                                component("Button", audioSource="Character Panel/Panel Button"),
                                position=[BUTTON_X, BUTTON_HIDDEN_Y])]))
    return bar

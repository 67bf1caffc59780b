# The pieces every play scene is made of: its services (camera, touch, drag, sound, music), the
# background and the floor, placement areas with their points, and the things a child moves.

from .scene import Scene, component, local, obj
from .taps import furniture_answer, has_answer, thing_answer

PIXELS_PER_UNIT = 100


def sprite(picture, order=0, layer=None):
    return component("SpriteRenderer", sprite=picture, sortingOrder=order, sortingLayerName=layer)


def box(size, offset=None, trigger=None):
    return component("BoxCollider2D", size=list(size), offset=list(offset) if offset else None, isTrigger=trigger)


def audio_source(clip=None, loop=None, volume=None, play_on_awake=None):
    return component("AudioSource", clip=clip, loop=loop, volume=volume, playOnAwake=play_on_awake)


def picture_position(px, py, background_size):
    """World position of a point given in background pixels (origin top left, y down), with the
    background centred on the world origin."""
    w, h = background_size
    return [round((px - w / 2) / PIXELS_PER_UNIT, 4), round((h / 2 - py) / PIXELS_PER_UNIT, 4)]


# A first view at one end of the pan: the camera pan keeps the view on the background, so these
# are the pan's ends on a screen of any shape, and people and buttons need only stay clear of the
# edges of the two end views (the first view is one of them) to be seen whole on every screen.
LEFT_END = -13
RIGHT_END = 13


def play_scene(name, background, music, floor=None, camera_x=0, camera_size=5.12, sky=(0.98, 0.93, 0.84, 1),
               drag=None, music_volume=0.45, button_click="audio/button.wav", pan=True):
    """A new play scene with the objects every play scene has:
    "Main Camera" (at `camera_x`, z -10, tag "MainCamera", with the camera pan CameraController),
    "Background" (the picture `background`, may be wider than the view; the pan stops at its edges),
    "Touch" (the touch dispatcher MainScript), "Drag" (the drag controller ItemMover; `drag` overrides
    its fields), "Sound" (the sound service SoundManager with its children "Effects" and "Loop"),
    "Music" (MainScene) with "BGSound" playing `music`, and, when `floor` = (position, size) is
    given, "Floor", a ground tagged "Ground" where dropped things fall. Without `pan` the camera
    stays where it is put (a screen a swipe leaves, whose background only goes on for wider
    screens)."""
    scene = Scene(name)
    scene.add(obj("Main Camera", component("Camera", orthographicSize=camera_size, backgroundColor=list(sky)),
                  *([component("CameraController")] if pan else []), tag="MainCamera", position=[camera_x, 0, -10]))
    scene.add(obj("Background", sprite(background, -1000), tag="Scenery"))
    scene.add(obj("Touch", component("MainScript", bgTransform="Background", multiTouch=False)))
    mover = {"interactableLayer": ["InteractableObject"], "BottomYLimit": -3.5, "minScaling": 0.85, "maxScaling": 1}
    mover.update(drag or {})
    scene.add(obj("Drag", component("ItemMover", **mover)))
    scene.add(obj("Sound",
                  component("SoundManager", effectSource=local("Effects"), loopSource=local("Loop"),
                            buttonClick=button_click),
                  children=[obj("Effects", audio_source(play_on_awake=False)),
                            obj("Loop", audio_source(play_on_awake=False, loop=True, volume=0.6))]))
    scene.add(obj("Music", component("MainScene", bgMusicInstance="BGSound")))
    scene.add(obj("BGSound", audio_source(music, loop=True, volume=music_volume)))
    if floor:
        floor_ground(scene, *floor, camera_size=camera_size)
    return scene


# How far below the view's lower edge the floor's box reaches.
FLOOR_REACH = 0.5


def floor_ground(scene, position, size, camera_size=5.12):
    """The floor: a ground whose line is the y of `position`, with a box of `size` centred there
    whose lower edge reaches down below the view's lower edge (where the open character bar's top
    edge is): a thing or a person let go anywhere over the floor in view, down to the bar, rests
    there instead of flying back."""
    top = position[1] + size[1] / 2
    bottom = min(position[1] - size[1] / 2, -camera_size - FLOOR_REACH)
    return scene.add(obj("Floor", box([size[0], round(top - bottom, 4)], offset=[0, round((top + bottom) / 2 - position[1], 4)]),
                         tag="Ground", position=list(position)))


def ground(scene, name, position, size):
    """A ground: things let go above it fall to its line (the y of its position)."""
    return scene.add(obj(name, box(size), tag="Ground", position=list(position)))


def area(name, position, size, points, picture=None, order=0, reference=None, sounds=None, offset=None,
         extras=(), components=(), **fields):
    """A placement area: a box collider of `size` (centred at `offset`), the PlacingObjectData, and
    one child "Point 1", "Point 2", ... at each local position of `points`. With `picture` it is
    drawn at sorting `order` and places things one order above itself; else `reference` names the
    object whose sprite placed things are drawn above. `sounds` play when a thing lands. `extras`
    are more children that are not points (the points are then listed by name); `components` more
    components. Other keyword arguments are fields of PlacingObjectData (isTouchedObjectReset=True).
    """
    comps = []
    if picture:
        comps.append(sprite(picture, order))
    comps.append(box(size, offset))
    data = {"isAutoGet": True}
    if reference or picture:
        data["objectForReference_SP"] = reference or name
    if sounds:
        data["arrayOfObjectPlacedSounds"] = list(sounds)
    point_objects = [obj(f"Point {i + 1}", position=list(p)) for i, p in enumerate(points)]
    if extras:
        data["isAutoGet"] = False
        data["arrayOfPoints"] = [local(p["name"]) for p in point_objects]
    data.update(fields)
    comps.append(component("PlacingObjectData", **data))
    comps.extend(components)
    if picture and not has_answer(comps):
        comps.append(furniture_answer())  # a drawn piece of furniture rocks when tapped
    return obj(name, *comps, position=list(position), children=point_objects + list(extras))


def thing(name, template, areas, picture=None, size=None, order=None, position=None, offset=None, components=(),
          **fields):
    """A thing a child can pick up, made from `template` (a content path such as
    "templates/things/item.json"), that may land on the areas named in `areas` (paths of objects
    with a PlacingObjectData). `picture`, `size`, `offset` and `order` set its sprite and its box
    collider (a picture whose pivot is at its lowest pixel wants offset [0, height / 2]);
    `components` are added or merged by class; other keyword arguments are Interactable fields."""
    comps = []
    if picture:
        comps.append(sprite(picture, order if order is not None else 0))
    if size:
        comps.append(box(size, offset))
    comps.append(component("Interactable", arrayOfAreasToCollideWith=list(areas), **fields))
    comps.extend(components)
    if not has_answer(comps):
        comps.append(thing_answer())  # tapped rather than carried, it bounces
    return obj(name, *comps, template=template, position=list(position) if position else [0, 0])

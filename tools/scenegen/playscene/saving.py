# The save service of a free-play place, its back key and its doors.
#
#   from playscene.saving import save_service
#   kitchen.add(door("Bedroom Door", -11.7, -2.96, "Bedroom Interior"))   # x, floor line
#   save_service(kitchen, back_to="Jungle Map 2")      # last, once everything is in the scene
#
# adds "Save" (StateSaverAndLoader) with its lists filled from the scene as it stands, and
# "Back Key" (BackButtonScript). Every thing a child can move (an object with an Interactable,
# CharacterManager or ClothAttacherObjects, in the scene or in its template) is saved; the parent
# links are saved for every saved thing and every placement area with their children (the
# points) and all their ancestors, so that restoring a link never cuts a point from its area or a
# hand from its arm; every ObjectGenerator, SwitcherObject and StateChangerObject is saved; plain
# things lying loose get their draw order from their height on the first visit. Areas settle their
# things again (each runs its drop, with its sound) only where the generator asks for it with
# `refresh`: a place whose things are laid out on their points needs none.

import json
import os
import re

from .pieces import sprite
from .scene import CONTENT, component, obj

THING_CLASSES = {"Interactable", "CharacterManager", "ClothAttacherObjects", "AttacherObjects"}
FURNITURE_LISTS = {"ObjectGenerator": "arrayOfGeneratorsObjects", "SwitcherObject": "arrayOfSwitcherObjects",
                   "StateChangerObject": "arrayOfStateChangerObjects"}


def _template(path):
    with open(os.path.join(CONTENT, path), encoding="utf-8") as f:
        text = re.sub(r"^\s*//.*$", "", f.read(), flags=re.M)
    return json.loads(text)["object"]


def _expanded(o):
    """The object as built: a template's components and children with the entry's on top."""
    if "template" not in o:
        return o.get("components", []), o.get("children", [])
    base = _template(o["template"])
    classes = [c["class"] for c in base.get("components", [])]
    components = list(base.get("components", []))
    components += [c for c in o.get("components", []) if c["class"] not in classes]
    own = {c["name"] for c in o.get("children", [])}
    children = [c for c in base.get("children", []) if c["name"] not in own] + list(o.get("children", []))
    return components, children


def _walk(objects, prefix=""):
    """(path, object, components, children) of every object, parents first, in scene order."""
    for o in objects:
        path = prefix + o["name"]
        components, children = _expanded(o)
        yield path, o, components, children
        yield from _walk(children, path + "/")


def _classes(components):
    return {c["class"] for c in components}


def _ancestors(path):
    parts = path.split("/")
    return ["/".join(parts[:k]) for k in range(1, len(parts))]


def save_lists(scene, sort_loose=True, refresh=()):
    """The StateSaverAndLoader fields for `scene` as it stands."""
    walked = list(_walk(scene.objects))
    things = [p for p, _, comps, _ in walked if _classes(comps) & THING_CLASSES]
    areas = [(p, [p + "/" + c["name"] for c in children]) for p, _, comps, children in walked
             if "PlacingObjectData" in _classes(comps)]
    # The character bar's standing points hold characters as areas' points hold things.
    bars = [(p, [p + "/" + c["name"] for c in children]) for p, _, comps, children in walked
            if "CharacterBarController" in _classes(comps)]
    structured = []
    for path in things + [a for a, _ in areas] + [c for _, kids in areas + bars for c in kids]:
        for p in _ancestors(path) + [path]:
            if p not in structured:
                structured.append(p)
    order = {p: i for i, (p, *_rest) in enumerate(walked)}
    structured.sort(key=lambda p: (p not in things, things.index(p) if p in things else order[p]))

    def inside(path, area):
        return path.startswith(area + "/")

    # Loose things: plain things lying in the scene, not in an area, not a generator's stock and
    # not a character or a garment (those keep the layers their rigs are drawn on).
    kinds = {p: _classes(comps) for p, _, comps, _ in walked}
    stock_holders = [p for p, k in kinds.items() if "ObjectGenerator" in k]
    loose = [t for t in things if "Interactable" in kinds[t] and not kinds[t] & (THING_CLASSES - {"Interactable"})
             and not any(inside(t, a) for a, _ in areas) and not any(inside(t, g) for g in stock_holders)]
    fields = {"arrayOfObjectStateToSave": things, "arrayOfPlacingObjectsToRefresh": list(refresh),
              "arrayOfAllObjects": structured,
              "arrayOfInteractableForInitStoringOrder": loose if sort_loose else []}
    for cls, field in FURNITURE_LISTS.items():
        fields[field] = [p for p, _, comps, _ in walked if cls in _classes(comps)]
    return fields


def save_service(scene, back_to, sort_loose=True, refresh=()):
    """Adds the save service (its lists from the scene as it stands: call it last) and the back
    key that saves and leads to `back_to`. `refresh` names the areas whose things settle again
    after the start and after a restore. Returns the save service's object."""
    saver = scene.add(obj("Save", component("StateSaverAndLoader", **save_lists(scene, sort_loose, refresh))))
    scene.add(obj("Back Key", component("BackButtonScript", goToSceneName=back_to)))
    return saver


# The door's picture (art/doors, from tools/artgen/jungle.py): 2.3 x 4.64 units, its lowest row
# on the floor line. The leaf is 4.34 units tall, 1.2 times the tallest grown-up.
DOOR_SIZE = (2.3, 4.64)
GO_IN_SIZE = 1.3  # the button's side in world units: 130 pixels, big enough for a small finger


def door(name, x, floor_y, target_scene, order=90):
    """A room door standing on the floor line `floor_y` at `x` (its middle) that leads to
    `target_scene`: its closed and open pictures, and the button that leads through, in the world
    in the open doorway's light, clear of the leaf swung in on the left (shown while the door is
    open). Tapping the door opens or closes it."""
    half_height = DOOR_SIZE[1] / 2
    button = (0.25, 0.75)  # from the door's middle: the upper part of the doorway
    return obj(name, component("DoorScripts", openDoor=f"{name}/Open", closeDoor=f"{name}/Closed",
                               nextButton=f"{name}/Canvas/Go In", nextSceneName=target_scene,
                               openingSound="audio/door_open.wav", closingSound="audio/door_close.wav"),
               position=[x, round(floor_y + half_height, 4)],
               children=[obj("Closed", sprite("art/doors/door_closed.svg", order)),
                         obj("Open", sprite("art/doors/door_open.svg", order), active=False),
                         obj("Canvas", component("RectTransform", sizeDelta=[GO_IN_SIZE, GO_IN_SIZE]),
                             component("Canvas", renderMode="WorldSpace", sortingOrder=5),
                             position=list(button),
                             children=[obj("Go In", component("RectTransform", sizeDelta=[GO_IN_SIZE, GO_IN_SIZE]),
                                           component("Image", sprite="art/jungle/go_in.svg", preserveAspect=True),
                                           component("Button"))])])

# Toys of the houses: the kettle that pours tea into cups and the salt shaker for the kitchen,
# the instruments that make a character play for the bedroom.
#
#   tea_set(kitchen, "Kettle", ["Red Cup", "Blue Cup"], places=["Fridge Top/Point 2"])
#   kitchen.add(salt_shaker(areas), under="Tray/Point 3")
#   instruments(bedroom, ["Mama", "Leo"], areas=TOY_AREAS, spots=[(-8, -4.3), (7, -4.3)])

from .pieces import box, sprite
from .praise import praise
from .scene import component, find_component, local, obj
from .toys import clip

K = "art/kitchen/"
B = "art/bedroom/"
ITEM = "templates/things/item.json"

# Where the kettle stands on a cup's point while it pours: on the cup's rim, a little to the right,
# so that the spout on its left tips over the cup.
POUR_POINT = (0.3, 0.85)


def tea_set(scene, kettle, cups, places):
    """Makes each cup of `cups` (things already in the scene) a place for `kettle` too: the kettle
    dropped on a cup pours tea into it ("Put Tea"), the cup steams, and the kettle goes back to
    the first free point of `places`. The kettle may then also land on the cups. At the end of
    each pour the child is praised (a cheer and stars in the middle of the view), just before the
    kettle goes back: AfterAnimation switches the kettle's animation off, so no later event of
    the clip would run."""
    pour = clip("anim/kitchen/kettle_pour.json", "Put Tea", 1.6, [
        {"path": "", "property": "rotation", "interpolation": "smooth", "keys": [[0, 0], [0.4, 38], [1.2, 38], [1.6, 0]]}],
        events=[{"time": 1.6, "method": "yahoo"}, {"time": 1.6, "method": "AfterAnimation"}])
    k = scene.find(kettle)
    helpers, stars = praise(kettle)
    k.setdefault("components", []).extend([
        component("AnimationController", clips=[pour], enabled=False),
        component("Kattle", placingAreas=list(places)), helpers])
    k.setdefault("children", []).extend(stars)
    find_component(k, "Interactable")["arrayOfAreasToCollideWith"] += list(cups)
    for path in cups:
        cup = scene.find(path)
        cup.setdefault("components", []).extend([
            component("PlacingObjectData", arrayOfPoints=[local("Point")], objectForReference_SP=path,
                      arrayOfObjectPlacedSounds=["audio/pour.wav"]),
            component("CupController", Jug=kettle, smokeParticles=f"{path}/Steam")])
        cup.setdefault("children", []).extend([
            obj("Point", position=list(POUR_POINT)),
            obj("Steam", component("ParticleSystem", playOnAwake=False, looping=False, duration=1.5, startLifetime=1.4,
                                   startSpeed=0.5, startSize=0.3, endSize=2.2, gravity=-0.3, direction=90, spread=30,
                                   emissionRate=10, startColor=[1, 1, 1, 0.8], sortingOrder=400),
                position=[0, 1.0])])


def spice_shelf(scene, name, position, order=100):
    """A little wall shelf with one point, for the salt shaker; returns its name."""
    from .pieces import area
    scene.add(area(name, position, [1.7, 1.2], [(0, 0.22)], picture=K + "spice_shelf.svg", order=order,
                   sounds=["audio/clink.wav"], offset=[0, 0.5]))
    return name


def salt_shaker(areas, order=None):
    """A salt shaker: held, it tips over and sprinkles salt with a shaking sound."""
    return obj("Salt Shaker", sprite(K + "salt_shaker.svg", order or 0), box([0.9, 1.4], offset=[0, 0.7]),
               component("Interactable", arrayOfAreasToCollideWith=list(areas)),
               component("InteractableEventHandler", rotationAngle=150, grainPS=local("Salt"),
                         soundToPlay="audio/shake.wav"),
               template=ITEM, position=[0, 0],
               children=[obj("Salt", component("ParticleSystem", playOnAwake=False, looping=True, duration=1,
                                               startLifetime=0.9, startSpeed=1.2, startSize=0.12, gravity=6,
                                               direction=90, spread=40, emissionRate=40, sprite=K + "salt.svg",
                                               simulationSpace="World", sortingOrder=900),
                             position=[0, 1.35])])


def instruments(scene, people, areas, spots):
    """A guitar and a drum ("Guitar", "Baja") lying at `spots`; put in a hand of one of `people`
    (whose rigs carry the toy clips), the character plays it ("PlayGuitar", "PlayBaja") until it
    is taken away ("Ideal Position")."""
    from .characters import hands_of, world_order
    for path in people:
        for hand in hands_of(path):
            scene.find(hand).setdefault("components", []).append(component("PlacingObjectDataEventHandler", character=path))
    for (name, picture, size, sound), (x, y) in zip((("Guitar", "guitar.svg", [1.2, 2.2], "audio/strum.wav"),
                                                      ("Baja", "drum.svg", [1.6, 1.3], "audio/drum.wav")), spots):
        scene.add(obj(name, sprite(B + picture, world_order(y)), box(size, offset=[0, size[1] / 2]),
                      component("Interactable", arrayOfAreasToCollideWith=list(areas), tappingSound=sound),
                      template=ITEM, position=[x, y], scale=[0.7, 0.7, 1]))

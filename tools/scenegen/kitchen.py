# Writes content/scenes/Kitchen Interior.json: the kitchen laid out on its background picture
# (positions in world units, the background centred on the origin; see content/art/README.md).
# Run it again after changing the layout: python3 tools/scenegen/kitchen.py
import json
import os
S = []
def area(name, pos, size, points, sprite=None, order=0, ref_self=True, sounds=None, extra=None, children_extra=None, collider_offset=None):
    comps = []
    if sprite:
        comps.append({"class": "SpriteRenderer", "sprite": sprite, "sortingOrder": order})
    box = {"class": "BoxCollider2D", "size": size}
    if collider_offset: box["offset"] = collider_offset
    comps.append(box)
    pod = {"class": "PlacingObjectData", "isAutoGet": True}
    if sprite and ref_self: pod["objectForReference_SP"] = name
    if sounds: pod["arrayOfObjectPlacedSounds"] = sounds
    if extra: pod.update(extra)
    comps.append(pod)
    ch = [{"name": f"Point {i+1}", "position": list(p)} for i, p in enumerate(points)]
    o = {"name": name, "position": list(pos), "components": comps, "children": ch}
    return o

def item(name, sprite, size, order, food=False, color=None, pos=(0, 0)):
    o = {"name": name, "template": "templates/kitchen/food.json" if food else "templates/kitchen/item.json",
         "position": list(pos),
         "components": [{"class": "SpriteRenderer", "sprite": sprite, "sortingOrder": order},
                        {"class": "BoxCollider2D", "size": size}]}
    if food and color: o["components"].append({"class": "ColorHandler", "myColor": color})
    return o

def put(area_obj, point_index, thing):
    area_obj["children"][point_index].setdefault("children", []).append(thing)

K = "art/kitchen/"
objs = []
objs.append({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"class": "Camera", "orthographicSize": 5.12, "backgroundColor": [0.98, 0.93, 0.84, 1]},
                            {"class": "CameraController"}]})
objs.append({"name": "Background", "components": [{"class": "SpriteRenderer", "sprite": K + "background.svg", "sortingOrder": -1000}]})
objs.append({"name": "Touch", "components": [{"class": "MainScript", "bgTransform": "Background", "multiTouch": False}]})
objs.append({"name": "Drag", "components": [{"class": "ItemMover", "interactableLayer": ["InteractableObject"],
                                             "BottomYLimit": -3.5, "minScaling": 0.85, "maxScaling": 1}]})
objs.append({"name": "Sound", "components": [{"class": "SoundManager", "effectSource": "Sound/Effects", "loopSource": "Sound/Loop",
                                              "buttonClick": "audio/button.wav"}],
             "children": [{"name": "Effects", "components": [{"class": "AudioSource", "playOnAwake": False}]},
                          {"name": "Loop", "components": [{"class": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.6}]}]})
objs.append({"name": "Music", "components": [{"class": "MainScene", "bgMusicInstance": "BGSound"}]})
objs.append({"name": "BGSound", "components": [{"class": "AudioSource", "clip": "audio/kitchen_music.ogg", "loop": True, "volume": 0.45}]})
# The open floor, where dropped things fall; under the counter and the fridge there is none, so
# a thing let go there that nothing takes goes back to its place.
objs.append({"name": "Floor", "tag": "Ground", "position": [5.85, -3.6], "components": [{"class": "BoxCollider2D", "size": [14.3, 1.3]}]})

# Furniture (pictures) and the places on them.
fridge = {"name": "Fridge", "position": [-10.6, -0.44], "components": [{"class": "SpriteRenderer", "sprite": K + "fridge.svg", "sortingOrder": 200}]}
objs.append(fridge)
fridge_top = area("Fridge Top", (-10.6, 2.74), [2.8, 1.2], [(-0.75, 0), (0.75, 0)], sounds=["audio/place_low.wav"],
                  extra={"objectForReference_SP": "Fridge"})
objs.append(fridge_top)

counter = {"name": "Counter", "position": [-4.8, -1.74], "components": [{"class": "SpriteRenderer", "sprite": K + "counter.svg", "sortingOrder": 150}]}
objs.append(counter)
tray = area("Tray", (-6.9, -0.12), [2.6, 1.3], [(-0.8, 0.6), (0, 0.6), (0.8, 0.6)], sprite=K + "tray.svg", order=160,
            sounds=["audio/clink.wav"], collider_offset=[0, 0.45])
objs.append(tray)
stove = area("Stove", (-2.6, 0.43), [2.4, 1.4], [(0.54, 0)], sounds=["audio/place_low.wav"],
             extra={"objectForReference_SP": "Counter"})
objs.append(stove)
basket = {"name": "Fruit Basket", "position": [-4.6, 0.38],
          "components": [{"class": "SpriteRenderer", "sprite": K + "fruit_basket.svg", "sortingOrder": 170},
                         {"class": "BoxCollider2D", "size": [2.4, 1.5], "offset": [0, 0.2]},
                         {"class": "PlacingObjectData"}],
          "children": []}
objs.append(basket)

table = {"name": "Table", "position": [3.0, -1.74], "components": [{"class": "SpriteRenderer", "sprite": K + "table.svg", "sortingOrder": 300}]}
objs.append(table)
table_top = area("Table Top", (2.9, -0.08), [1.6, 1.1], [(-0.45, 0), (0.45, 0)], sounds=["audio/place_low.wav"],
                 extra={"objectForReference_SP": "Table"})
objs.append(table_top)
plate = area("Plate", (1.2, -0.33), [1.8, 1.2], [(0, 0.3)], sprite=K + "plate.svg", order=310, sounds=["audio/clink.wav"],
             collider_offset=[0, 0.35])
objs.append(plate)
feeding = area("Feeding Plate", (4.6, -0.33), [2.0, 1.3], [(0, 0.3)], sprite=K + "feeding_plate.svg", order=310,
               sounds=["audio/eat.wav"], extra={"isTouchedObjectReset": True}, collider_offset=[0, 0.4])
feeding["components"].append({"class": "ColorHandler", "eatingParticles": "Feeding Plate/Crumbs", "character": "Bear"})
feeding["children"] = []  # points are listed by hand: the crumbs are a child too
feeding["components"][2]["isAutoGet"] = False
feeding["components"][2]["arrayOfPoints"] = ["Feeding Plate/Point 1"]
feeding["children"].append({"name": "Point 1", "position": [0, 0.3]})
feeding["children"].append({"name": "Crumbs", "position": [0, 0.3],
    "components": [{"class": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.8,
                    "startLifetime": 0.7, "startSpeed": 2.2, "startSize": 0.16, "gravity": 5, "spread": 70,
                    "emissionRate": 0, "bursts": [{"time": 0, "count": 14}], "sprite": K + "crumb.svg",
                    "sortingOrder": 600}]})
objs.append(feeding)

bear = {"name": "Bear", "position": [7.0, -1.58],
        "components": [{"class": "SpriteRenderer", "sprite": "art/characters/bear.svg", "sortingOrder": 400},
                       {"class": "AnimationController", "clips": ["anim/kitchen/bear_idle.json", "anim/kitchen/bear_eat.json"]}]}
objs.append(bear)

upper = area("Upper Shelf", (10.7, 1.52), [4.2, 1.3], [(-1.3, 0.69), (0, 0.69), (1.3, 0.69)], sprite=K + "shelf.svg", order=100,
             sounds=["audio/clink.wav"], collider_offset=[0, 0.5])
lower = area("Lower Shelf", (10.7, -0.78), [4.2, 1.3], [(-1.3, 0.69), (0, 0.69), (1.3, 0.69)], sprite=K + "shelf.svg", order=100,
             sounds=["audio/clink.wav"], collider_offset=[0, 0.5])
objs.append(upper)
objs.append(lower)

# The things, where the kitchen keeps them.
put(upper, 0, item("Red Cup", K + "cup_red.svg", [1.0, 0.95], 101))
put(upper, 1, item("Blue Cup", K + "cup_blue.svg", [1.0, 0.95], 101))
put(upper, 2, item("Yellow Cup", K + "cup_yellow.svg", [1.0, 0.95], 101))
put(lower, 0, item("Mug", K + "mug.svg", [1.1, 1.05], 101))
put(lower, 1, item("Small Plate", K + "small_plate.svg", [1.4, 0.5], 101))
put(fridge_top, 0, item("Cheese", K + "cheese.svg", [1.2, 0.85], 201, food=True, color=[1, 0.85, 0.3, 1]))
put(tray, 0, item("Loaf", K + "loaf.svg", [1.9, 1.0], 161, food=True, color=[0.85, 0.56, 0.29, 1]))
put(fridge_top, 1, item("Kettle", K + "kettle.svg", [1.8, 1.6], 201))
put(stove, 0, item("Pot", K + "pot.svg", [2.0, 1.4], 151))
put(table_top, 0, item("Carrot", K + "carrot.svg", [1.5, 0.75], 301, food=True, color=[0.96, 0.57, 0.16, 1]))
fruit = [("Apple", "apple.svg", [0.9, 0.95], [0.91, 0.27, 0.24, 1], (-0.75, 0.55)),
         ("Banana", "banana.svg", [1.4, 0.8], [1, 0.8, 0.24, 1], (0.1, 0.7)),
         ("Pear", "pear.svg", [0.9, 1.15], [0.7, 0.82, 0.25, 1], (0.75, 0.6)),
         ("Orange", "orange.svg", [0.95, 0.95], [0.96, 0.57, 0.16, 1], (-0.3, 0.45)),
         ("Grapes", "grapes.svg", [1.0, 1.25], [0.56, 0.36, 0.77, 1], (0.4, 0.5))]
for i, (n, f, size, color, p) in enumerate(fruit):
    o = item(n, K + f, size, 460 + i, food=True, color=color, pos=p)
    basket["children"].append(o)

scene = {"scene": "Kitchen Interior", "referenceResolution": [1368, 1024], "orientation": "landscape", "objects": objs}
here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "..", "content", "scenes", "Kitchen Interior.json"), "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")

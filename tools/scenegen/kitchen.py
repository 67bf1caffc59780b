# Writes content/scenes/Kitchen Interior.json: the kitchen laid out on its background picture
# (positions in world units, the background centred on the origin; see content/art/README.md).
# Run it again after changing the layout: python3 tools/scenegen/kitchen.py
from playscene import area, box, component, local, obj, play_scene, sprite, thing
from playscene.characters import character, hands_of
from playscene.eating_corner import eating_corner

K = "art/kitchen/"
ITEM = "templates/things/item.json"
FOOD = "templates/things/food.json"

# Which areas each kind of thing may land on.
DISH_AREAS = ["Upper Shelf", "Lower Shelf", "Fridge Top", "Tray", "Stove", "Table Top", "Plate", "Feeding Plate"]
FOOD_AREAS = DISH_AREAS + ["Fruit Basket"]

# The family: Leo sits at the little table (he eats from its bowl); the others stand about and sit
# on its chairs when carried there. Cups and food fit in every hand; food also goes in the bowl.
FAMILY = [("Papa", (-0.6, -3.55)), ("Mama", (8.9, -3.9)), ("Mia", (12.6, -3.75))]
LEO = "Left Chair/Point 1/Leo"
HANDS = [h for name, _ in FAMILY for h in hands_of(name)] + hands_of(LEO)
DISH_AREAS = DISH_AREAS + HANDS
FOOD_AREAS = FOOD_AREAS + HANDS + ["Bowl"]

# The open floor, where dropped things fall; under the counter and the fridge there is none, so
# a thing let go there that nothing takes goes back to its place.
kitchen = play_scene("Kitchen Interior", background=K + "background.svg", music="audio/kitchen_music.ogg",
                     floor=([5.85, -3.6], [14.3, 1.3]))

# Furniture (pictures) and the places on them.
kitchen.add(obj("Fridge", sprite(K + "fridge.svg", 200), position=[-10.6, -0.44]))
kitchen.add(area("Fridge Top", (-10.6, 2.74), [2.8, 1.2], [(-0.75, 0), (0.75, 0)], reference="Fridge",
                 sounds=["audio/place_low.wav"]))

kitchen.add(obj("Counter", sprite(K + "counter.svg", 150), position=[-4.8, -1.74]))
kitchen.add(area("Tray", (-6.9, -0.12), [2.6, 1.3], [(-0.8, 0.6), (0, 0.6), (0.8, 0.6)], picture=K + "tray.svg",
                 order=160, sounds=["audio/clink.wav"], offset=[0, 0.45]))
kitchen.add(area("Stove", (-2.6, 0.43), [2.4, 1.4], [(0.54, 0)], reference="Counter", sounds=["audio/place_low.wav"]))
# The basket has no points: fruit lies in it where it was let go, sorted by height.
kitchen.add(obj("Fruit Basket", sprite(K + "fruit_basket.svg", 170), box([2.4, 1.5], offset=[0, 0.2]),
                component("PlacingObjectData"), position=[-4.6, 0.38]))

kitchen.add(obj("Table", sprite(K + "table.svg", 300), position=[3.0, -1.74]))
kitchen.add(area("Table Top", (2.9, -0.08), [1.6, 1.1], [(-0.45, 0), (0.45, 0)], reference="Table",
                 sounds=["audio/place_low.wav"]))
kitchen.add(area("Plate", (1.2, -0.33), [1.8, 1.2], [(0, 0.3)], picture=K + "plate.svg", order=310,
                 sounds=["audio/clink.wav"], offset=[0, 0.35]))
crumbs = obj("Crumbs", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.8, startLifetime=0.7,
                                 startSpeed=2.2, startSize=0.16, gravity=5, spread=70, emissionRate=0,
                                 bursts=[{"time": 0, "count": 14}], sprite=K + "crumb.svg", sortingOrder=600),
             position=[0, 0.3])
# The bear's plate eats what lands on it: the bear chews and the crumbs fly in the food's colour.
kitchen.add(area("Feeding Plate", (4.6, -0.33), [2.0, 1.3], [(0, 0.3)], picture=K + "feeding_plate.svg", order=310,
                 sounds=["audio/eat.wav"], offset=[0, 0.4], extras=[crumbs], isTouchedObjectReset=True,
                 components=[component("ColorHandler", eatingParticles=local("Crumbs"), character="Bear")]))

kitchen.add(obj("Bear", sprite("art/characters/bear.svg", 400),
                component("AnimationController", clips=["anim/kitchen/bear_idle.json", "anim/kitchen/bear_eat.json"]),
                position=[7.0, -1.58]))

shelf_points = [(-1.3, 0.69), (0, 0.69), (1.3, 0.69)]
kitchen.add(area("Upper Shelf", (10.7, 1.52), [4.2, 1.3], shelf_points, picture=K + "shelf.svg", order=100,
                 sounds=["audio/clink.wav"], offset=[0, 0.5]))
kitchen.add(area("Lower Shelf", (10.7, -0.78), [4.2, 1.3], shelf_points, picture=K + "shelf.svg", order=100,
                 sounds=["audio/clink.wav"], offset=[0, 0.5]))


# The things, where the kitchen keeps them.
def dish(name, picture, size, order):
    return thing(name, ITEM, DISH_AREAS, K + picture, size, order)


def food(name, picture, size, order, color, position=None):
    return thing(name, FOOD, FOOD_AREAS, K + picture, size, order, position=position,
                 components=[component("ColorHandler", myColor=color)])


kitchen.add(dish("Red Cup", "cup_red.svg", [1.0, 0.95], 101), under="Upper Shelf/Point 1")
kitchen.add(dish("Blue Cup", "cup_blue.svg", [1.0, 0.95], 101), under="Upper Shelf/Point 2")
kitchen.add(dish("Yellow Cup", "cup_yellow.svg", [1.0, 0.95], 101), under="Upper Shelf/Point 3")
kitchen.add(dish("Mug", "mug.svg", [1.1, 1.05], 101), under="Lower Shelf/Point 1")
kitchen.add(dish("Small Plate", "small_plate.svg", [1.4, 0.5], 101), under="Lower Shelf/Point 2")
kitchen.add(food("Cheese", "cheese.svg", [1.2, 0.85], 201, [1, 0.85, 0.3, 1]), under="Fridge Top/Point 1")
kitchen.add(food("Loaf", "loaf.svg", [1.9, 1.0], 161, [0.85, 0.56, 0.29, 1]), under="Tray/Point 1")
kitchen.add(dish("Kettle", "kettle.svg", [1.8, 1.6], 201), under="Fridge Top/Point 2")
kitchen.add(dish("Pot", "pot.svg", [2.0, 1.4], 151), under="Stove/Point 1")
kitchen.add(food("Carrot", "carrot.svg", [1.5, 0.75], 301, [0.96, 0.57, 0.16, 1]), under="Table Top/Point 1")
fruit = [("Apple", "apple.svg", [0.9, 0.95], [0.91, 0.27, 0.24, 1], (-0.75, 0.55)),
         ("Banana", "banana.svg", [1.4, 0.8], [1, 0.8, 0.24, 1], (0.1, 0.7)),
         ("Pear", "pear.svg", [0.9, 1.15], [0.7, 0.82, 0.25, 1], (0.75, 0.6)),
         ("Orange", "orange.svg", [0.95, 0.95], [0.96, 0.57, 0.16, 1], (-0.3, 0.45)),
         ("Grapes", "grapes.svg", [1.0, 1.25], [0.56, 0.36, 0.77, 1], (0.4, 0.5))]
for i, (name, picture, size, color, position) in enumerate(fruit):
    kitchen.add(food(name, picture, size, 460 + i, color, position), under="Fruit Basket")

eating_corner(kitchen, centre_px=2400, eater=LEO)
SEATS = ["Left Chair", "Right Chair"]
for (name, feet), (shirt, pent, shoes) in zip(FAMILY, [(1, 0, 1), (0, 1, 2), (2, 1, 2)]):
    kitchen.add(character(name, feet, areas=SEATS, shirt=shirt, pent=pent, shoes=shoes))
kitchen.add(character("Leo", (0, 0), areas=SEATS, shirt=1, pent=2, shoes=0, path=LEO, seated_on=("Left Chair", 241)),
            under="Left Chair/Point 1")

kitchen.write()

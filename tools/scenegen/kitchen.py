# Writes content/scenes/Kitchen Interior.json: the kitchen laid out on its background picture
# (positions in world units, the background centred on the origin; see content/art/README.md).
# Run it again after changing the layout: python3 tools/scenegen/kitchen.py
from playscene import (RIGHT_END, area, box, component, ground, local, obj, picture_position, play_scene, sprite, thing,
                       write_json)
from playscene.character_bar import character_bar, paths_in_bar
from playscene.characters import character, character_mouth, hands_of, mouth_of
from playscene.eaters import mouth
from playscene.eating_corner import eating_corner
from playscene.furniture import effect_switch, generator, picture_locker, swing_door
from playscene.home_toys import salt_shaker, spice_shelf, tea_set
from playscene.praise import praise
from playscene.saving import door, save_service
from playscene.taps import big_furniture_answer, furniture_answer, tap_answer
from playscene.settings_panel import settings_panel, splash_curtain
from playscene.cue import place_goes_on_cue

K = "art/kitchen/"
FLOOR_LINE = -2.96  # where the wall meets the floor (background y 804 and its edge line)
ITEM = "templates/things/item.json"
FOOD = "templates/things/food.json"

# Which areas each kind of thing may land on: only food goes on the bear's plate and in the basket.
STORES = ["Left Cupboard", "Right Cupboard", "Fridge Upper Shelf", "Fridge Lower Shelf"]  # behind doors
DISH_AREAS = ["Upper Shelf", "Lower Shelf", "Fridge Top", "Tray", "Stove", "Table Top", "Plate"] + STORES
FOOD_AREAS = DISH_AREAS + ["Feeding Plate", "Fruit Basket"]

# The family: Leo and Mia sit at the little table (he eats from its bowl); Papa stands in front of
# the counter, clear of the fruit crate, which hands fruit out to its right. Anyone sits on the
# little table's chairs when carried there. Cups and food fit in every hand; food also goes in the
# bowl. Nobody sits or stands where the edge of the pan's end views (on any screen shape) would cut
# them in half.
FAMILY = [("Papa", (-1.75, -4.55))]
LEO = "Left Chair/Point 1/Leo"
MIA = "Right Chair/Point 1/Mia"
# Grandma and Mama wait in the character bar.
IN_BAR = [("Grandma", (2, 1, 1)), ("Mama", (0, 1, 2))]
HANDS = [h for name, _ in FAMILY for h in hands_of(name)] + hands_of(LEO) + hands_of(MIA)
HANDS += [h for p in paths_in_bar([name for name, _ in IN_BAR]) for h in hands_of(p)]
DISH_AREAS = DISH_AREAS + HANDS
# The eaters are fed at the mouth as at their plate: the bear, and Leo at the little table.
FOOD_AREAS = FOOD_AREAS + HANDS + ["Soup Bowl", "Bear Mouth", mouth_of(LEO)]

# The things' pictures have their pivot at their lowest pixel (art/kitchen/*.svg.json), so a point
# lies on the surface a thing stands on, and one point fits every thing that may land there.
# The first view, at the right end of the pan, shows the big table, the bear and the little table.
# The floor, where dropped things fall, runs the whole width of the kitchen, in front of the
# fridge and the counter too: a thing let go over the floor rests there, as in every place.
kitchen = play_scene("Kitchen Interior", background=K + "background.svg", music="audio/kitchen_music.ogg",
                     floor=([0, -3.6], [26, 1.3]), camera_x=RIGHT_END)

# Furniture (pictures) and the places on them; each area sits at the surface line of its picture.
kitchen.add(obj("Fridge", sprite(K + "fridge.svg", 200), *big_furniture_answer(), position=[-8.05, -0.44]))
kitchen.add(area("Fridge Top", (-8.05, 2.25), [2.8, 1.2], [(-0.75, 0), (0.75, 0)], reference="Fridge",
                 sounds=["audio/place_low.wav"], offset=[0, 0.5]))

# The counter's drawers, cupboards, sink and stove answer taps; the counter itself is the kitchen's
# wall of furniture they sit in (a press on it would hide the stove's knobs, which draw nothing).
kitchen.add(obj("Counter", sprite(K + "counter.svg", 150), position=[-3.2, -1.74], tag="Scenery"))
# The upper cupboards on the wall above the counter (background pixels x 630 to 1060, y 70 to
# 310): a tap rattles a door with a creak or a knock.
for side, centre_px in (("Left", 735), ("Right", 955)):
    kitchen.add(obj(f"{side} Wall Cupboard", sprite(K + f"wall_cupboard_{side.lower()}.svg", -990),
                    component("BoxCollider2D", isTrigger=True),
                    tap_answer("wiggle", ["audio/door_open.wav", "audio/door_close.wav"], wiggleAngle=2,
                               wiggleDuration=0.45),
                    position=picture_position(centre_px, 190, (2600, 1024))))
# The worktop is a ground: a thing let go over it (and not over the sink, the stove or the basket)
# comes to rest on it where it was let go. Its line is the worktop's top face (18 px below the
# picture's top edge).
WORKTOP = round(-1.74 + 1.5 - 0.18, 4)
ground(kitchen, "Worktop", (-3.2, WORKTOP), [6.8, 0.5])
# The sink under the tap: its drainer on the left (the bread starts there), its basin on the right
# (the third point). The basin's front wall is drawn over the tap's water, which falls into it.
kitchen.add(area("Tray", (-5.3, -0.12), [2.6, 1.3], [(-0.9, 0.16), (0, 0.16), (0.8, 0.16)], picture=K + "sink.svg",
                 order=160, sounds=["audio/clink.wav"], offset=[0, 0.45],
                 extras=[obj("Basin Front", sprite(K + "sink_front.svg", 167), position=[0.71, -0.12])]))
# On the right burner.
kitchen.add(area("Stove", (-0.46, -0.33), [2.0, 1.4], [(0, 0)], reference="Counter", sounds=["audio/place_low.wav"],
                 offset=[0, 0.6]))
# The basket has no points: what lands in it lies where it was let go, sorted by its height in the
# world. The fruit it starts with is drawn just above the basket, below anything put in later, so
# what a child puts in last is seen.
kitchen.add(obj("Fruit Basket", sprite(K + "fruit_basket.svg", 170), box([2.4, 1.5], offset=[0, 0.2]),
                component("PlacingObjectData"), furniture_answer(), position=[-2.55, 0.38]))

kitchen.add(obj("Table", sprite(K + "table.svg", 300), *big_furniture_answer(), position=[3.9, -1.74]))
kitchen.add(area("Table Top", (3.35, -0.5), [1.6, 1.1], [(-0.45, 0), (0.45, 0)], reference="Table",
                 sounds=["audio/place_low.wav"], offset=[0, 0.42]))
kitchen.add(area("Plate", (1.95, -0.33), [1.8, 1.2], [(0, 0)], picture=K + "plate.svg", order=310,
                 sounds=["audio/clink.wav"], offset=[0, 0.35]))
crumbs = obj("Crumbs", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.8, startLifetime=0.7,
                                 startSpeed=2.2, startSize=0.16, gravity=5, spread=70, emissionRate=0,
                                 bursts=[{"time": 0, "count": 14}], sprite=K + "crumb.svg", sortingOrder=600))
# The bear's plate eats what lands on it: the bear chews and the crumbs fly in the food's colour.
kitchen.add(area("Feeding Plate", (4.75, -0.33), [2.0, 1.3], [(0, 0)], picture=K + "feeding_plate.svg", order=310,
                 sounds=["audio/eat.wav"], offset=[0, 0.4], extras=[crumbs], isTouchedObjectReset=True,
                 components=[component("ColorHandler", eatingParticles=local("Crumbs"), character="Bear")]))

# The bear stands on the floor line (its picture's pivot is at its feet); a tap makes it giggle
# and wiggle, but it is not a thing to carry around. Once it has eaten what it was given, the
# child is praised.
bear_eat = "anim/kitchen/bear_eat_praised.json"
write_json(bear_eat, {"name": "EatNow", "loop": False, "length": 1.2, "curves": [
    {"path": "", "property": "sprite", "interpolation": "constant",
     "keys": [[0, "art/characters/bear_eat.svg"], [0.9, "art/characters/bear.svg"]]},
    {"path": "", "property": "localScale.y", "interpolation": "smooth",
     "keys": [[0, 1], [0.3, 1.08], [0.6, 0.96], [0.9, 1.04], [1.2, 1]]}],
    "events": [{"time": 1.2, "method": "yahoo"}]}, comment="EatNow, then praise; written by tools/scenegen/kitchen.py")
bear_praise, bear_stars = praise("Bear", task_sound="audio/yum.wav")
kitchen.add(obj("Bear", sprite("art/characters/bear.svg", 400),
                component("AnimationController", clips=["anim/kitchen/bear_idle.json", bear_eat]),
                box([2.1, 3.1], offset=[0, 1.6]), component("TapReaction", sounds=["audio/giggle.wav", "audio/yum.wav"]), bear_praise,
                position=[6.8, -3.24], children=bear_stars))

# Over the bear's head (its middle 2.24 above its feet, in the picture): food held at its mouth is
# eaten as from its plate, with the same crumbs and chewing.
kitchen.add(mouth("Bear Mouth", (6.8, -3.24 + 2.24), [2.1, 2.4], point=(0, -0.75), eater="Bear", order=410,
                  offset=[0, -0.2]))

shelf_points = [(-0.9, 0.22), (0.25, 0.22), (1.4, 0.22)]
kitchen.add(area("Upper Shelf", (10.7, 1.52), [4.2, 1.3], shelf_points, picture=K + "shelf.svg", order=100,
                 sounds=["audio/clink.wav"], offset=[0, 0.5]))
kitchen.add(area("Lower Shelf", (10.7, -0.2), [4.2, 1.3], shelf_points, picture=K + "shelf.svg", order=100,
                 sounds=["audio/clink.wav"], offset=[0, 0.5]))


# The things, where the kitchen keeps them; their colliders stand on their pivots.
def dish(name, picture, size, order):
    return thing(name, ITEM, DISH_AREAS, K + picture, size, order, offset=[0, size[1] / 2])


def food(name, picture, size, order, color, position=None):
    return thing(name, FOOD, FOOD_AREAS, K + picture, size, order, position=position, offset=[0, size[1] / 2],
                 components=[component("ColorHandler", myColor=color)])


kitchen.add(dish("Red Cup", "cup_red.svg", [1.0, 0.95], 101), under="Upper Shelf/Point 1")
kitchen.add(dish("Blue Cup", "cup_blue.svg", [1.0, 0.95], 101), under="Upper Shelf/Point 2")
kitchen.add(dish("Yellow Cup", "cup_yellow.svg", [1.0, 0.95], 101), under="Upper Shelf/Point 3")
kitchen.add(dish("Mug", "mug.svg", [1.1, 1.05], 101), under="Lower Shelf/Point 1")
# Colliders are at least 0.8 units (80 pixels) across, so a small finger finds even the flat things.
kitchen.add(dish("Small Plate", "small_plate.svg", [1.4, 0.8], 101), under="Lower Shelf/Point 2")
kitchen.add(food("Cheese", "cheese.svg", [1.2, 0.85], 201, [1, 0.85, 0.3, 1]), under="Fridge Top/Point 1")
kitchen.add(food("Loaf", "loaf.svg", [1.9, 1.0], 161, [0.85, 0.56, 0.29, 1]), under="Tray/Point 1")
kitchen.add(dish("Kettle", "kettle.svg", [1.8, 1.6], 201), under="Fridge Top/Point 2")
kitchen.add(dish("Pot", "pot.svg", [2.0, 1.4], 151), under="Stove/Point 1")
# The kettle pours tea into a cup it is put on, and goes back to a free spot; the salt shaker
# sprinkles while it is held.
tea_set(kitchen, "Fridge Top/Point 2/Kettle", [f"{shelf}/{cup}" for shelf, cup in (
    ("Upper Shelf/Point 1", "Red Cup"), ("Upper Shelf/Point 2", "Blue Cup"), ("Upper Shelf/Point 3", "Yellow Cup"),
    ("Lower Shelf/Point 1", "Mug"))], places=["Fridge Top/Point 2", "Fridge Top/Point 1", "Table Top/Point 2"])
spice = spice_shelf(kitchen, "Spice Shelf", (7.8, 0.9))
kitchen.add(salt_shaker(DISH_AREAS + [spice], 101), under=spice + "/Point 1")
kitchen.add(food("Carrot", "carrot.svg", [1.5, 0.8], 301, [0.96, 0.57, 0.16, 1]), under="Table Top/Point 1")
# Local positions of the fruit's lowest points in the basket.
# The banana lies in front, where the tall grapes would hide it.
fruit = [("Apple", "apple.svg", [0.9, 0.95], [0.91, 0.27, 0.24, 1], (-0.75, 0.09)),
         ("Pear", "pear.svg", [0.9, 1.15], [0.7, 0.82, 0.25, 1], (0.85, 0.04)),
         ("Orange", "orange.svg", [0.95, 0.95], [0.96, 0.57, 0.16, 1], (-0.3, -0.02)),
         ("Grapes", "grapes.svg", [1.0, 1.25], [0.56, 0.36, 0.77, 1], (0.3, -0.13)),
         ("Banana", "banana.svg", [1.4, 0.8], [1, 0.8, 0.24, 1], (0.05, -0.2))]
for i, (name, picture, size, color, position) in enumerate(fruit):
    kitchen.add(food(name, picture, size, 171 + i, color, position), under="Fruit Basket")


# Behind the counter's two doors, cupboards; the doors swing open on their hinges (the left one
# on its left edge, the right one on its right edge) and lock what stands inside while shut. The
# right one opens less far, to a narrow strip beside its hinge: wide open it would lie over the
# oven's front and its knobs.
for side, hinge_x, inside_x in (("Left", -6.46, -5.44), ("Right", -2.34, -3.36)):
    kitchen.add(obj(f"{side} Cupboard Inside", sprite(K + "cupboard_inside.svg", 151), position=[inside_x, -2.17],
                    tag="Scenery"))
    kitchen.add(area(f"{side} Cupboard", (inside_x, -2.17), [1.9, 1.4], [(-0.45, -0.59), (0.45, -0.59)],
                     reference=f"{side} Cupboard Inside", sounds=["audio/place_low.wav"]))
    kitchen.add(swing_door(f"{side} Cupboard Door", (hinge_x, -2.17), K + f"cupboard_door_{side.lower()}.svg",
                           [2.04, 1.54], 158, [f"{side} Cupboard"], hinge_on_right=side == "Right",
                           opens_to=110 if side == "Right" else 150))
kitchen.add(dish("Bowl", "bowl.svg", [1.1, 0.8], 152), under="Left Cupboard/Point 1")
kitchen.add(food("Honey", "honey_jar.svg", [0.8, 0.9], 152, [1, 0.8, 0.24, 1]), under="Left Cupboard/Point 2")
kitchen.add(food("Cereal", "cereal_box.svg", [0.8, 1.04], 152, [0.96, 0.57, 0.16, 1]), under="Right Cupboard/Point 1")

# The fridge opens by showing its inside (a picture over its lower part, the door swung to the
# left); a tap on that door shuts it. What stands on its shelves hides while it is shut.
fridge_open = obj("Open", sprite(K + "fridge_open.svg", 205), box([0.95, 3.3], offset=[-1.5, 0]), position=[-0.45, -0.825])
fridge_shut = obj("Closed", box([2.7, 4.5]), position=[0, -0.3])
kitchen.add(picture_locker("Fridge Door", (-8.05, -0.44), fridge_shut, fridge_open,
                           ["Fridge Upper Shelf", "Fridge Lower Shelf"], "audio/fridge_open.wav", "audio/fridge_close.wav"))
fridge_points = [(-0.75, -0.385), (0, -0.385), (0.75, -0.385)]  # on the shelves
kitchen.add(area("Fridge Upper Shelf", (-8.0, -0.22), [2.3, 0.9], fridge_points, reference="Fridge Door/Open",
                 sounds=["audio/clink.wav"]))
kitchen.add(area("Fridge Lower Shelf", (-8.0, -1.32), [2.3, 0.9], fridge_points, reference="Fridge Door/Open",
                 sounds=["audio/clink.wav"]))
kitchen.add(food("Milk", "milk.svg", [0.8, 0.96], 206, [1, 1, 1, 1]), under="Fridge Upper Shelf/Point 1")
kitchen.add(food("Juice", "juice.svg", [0.8, 0.96], 206, [0.96, 0.57, 0.16, 1]), under="Fridge Upper Shelf/Point 3")
kitchen.add(food("Yogurt", "yogurt.svg", [0.8, 0.8], 206, [0.95, 0.48, 0.65, 1]), under="Fridge Lower Shelf/Point 2")

# The tap over the sink runs water into its basin until tapped again (each drop ends behind the
# basin's front wall); the stove's knobs light its flames.
water = obj("Water", component("ParticleSystem", playOnAwake=False, looping=True, duration=1, emissionRate=60,
                               startLifetime=0.4, startSpeed=0.6, startSize=0.18, gravity=7, direction=270, spread=8,
                               radius=0.04, sprite=K + "water_drop.svg", sortingOrder=165),
            position=[0.5, -0.5])
kitchen.add(effect_switch("Tap", (-5.0, 1.05), [1.3, 1.1], ["Tap/Water"], "audio/water.wav", picture=K + "faucet.svg",
                          order=166, children=[water]))
flames = [obj(f"Flame {i + 1}", component("ParticleSystem", playOnAwake=False, looping=True, duration=1, emissionRate=38,
                                          startLifetime=0.45, startSpeed=0.7, startSize=0.26, endSize=0.35, gravity=-0.6,
                                          spread=26, radius=0.22, fadeOut=True, sprite=K + "flame.svg", sortingOrder=150),
              position=[x, 0.62]) for i, x in enumerate((-0.47, 0.61))]
kitchen.add(effect_switch("Stove Knobs", (-1.07, -1.08), [1.9, 0.85], ["Stove Knobs/Flame 1", "Stove Knobs/Flame 2"],
                          "audio/flame.wav", children=flames))

# The cooker hood blows: a tap sends a puff of steam from the pot up into it, with its whoosh, and
# every tap puffs again.
steam = obj("Steam", component("ParticleSystem", playOnAwake=False, looping=False, duration=1.2, emissionRate=0,
                               bursts=[{"time": 0, "count": 10}, {"time": 0.25, "count": 8}], startLifetime=0.9,
                               startSpeed=0.7, startSize=0.3, endSize=2.4, gravity=-1.2, spread=50, radius=0.3,
                               fadeOut=True, startColor=[1, 1, 1, 0.85], sortingOrder=160),
            position=[0.35, -0.75])
kitchen.add(effect_switch("Cooker Hood", (-0.85, 2.55), [2.2, 1.5], ["Cooker Hood/Steam"], "audio/hood.wav",
                          looping=False, children=[steam]))

# A crate of fruit at the front of the floor, between the counter and the table, hands out one
# fruit a press, straight into the finger: pressed on and dragged, the fruit is carried to where
# the child lets go (to its right, "Out" is where one lands when the finger cannot take it).
crate_fruit = [food(f"Crate {n}", picture, size, 470 + i, color)
               for i, (n, picture, size, color, _) in enumerate(next(f for f in fruit if f[0] == n)
                                                                for n in ("Apple", "Banana", "Pear", "Orange"))]
# The crate draws behind everybody standing on the floor, so a person let go over it stands in
# front of it, never inside it. It stands right of x 1.3: on a 4:3 screen the first view's left
# edge runs near x -0.7 and the character bar's button covers its corner up to x 1.1.
kitchen.add(generator("Fruit Crate", (2.3, -3.85), K + "fruit_crate.svg", [2.0, 1.3], 800, crate_fruit, drop_at=(1.6, 0.6),
                      into_finger=True))

eating_corner(kitchen, centre_px=2290, eater=LEO)
SEATS = ["Left Chair", "Right Chair"]
for (name, feet), (shirt, pent, shoes) in zip(FAMILY, [(1, 0, 1)]):
    kitchen.add(character(name, feet, areas=SEATS, shirt=shirt, pent=pent, shoes=shoes))
kitchen.add(character("Leo", (0, 0), areas=SEATS, shirt=1, pent=2, shoes=0, path=LEO, seated_on=("Left Chair", 241)),
            under="Left Chair/Point 1")
kitchen.add(character("Mia", (0, 0), areas=SEATS, shirt=2, pent=1, shoes=2, path=MIA, seated_on=("Right Chair", 241)),
            under="Right Chair/Point 1")
leo_neck, leo_mouth = character_mouth("Leo", LEO, order=262)
kitchen.add(leo_mouth, under=leo_neck)
character_bar(kitchen, [(name, dict(areas=SEATS, shirt=shirt, pent=pent, shoes=shoes))
                        for name, (shirt, pent, shoes) in IN_BAR])

settings_panel(kitchen)
# The curtain a door lets fall while it waits to leave, lifting again in the room arrived at.
splash_curtain(kitchen)

# The door to the bedroom, at the kitchen's left end beyond the fridge (its door swings open
# clear of it), standing on the floor line.
kitchen.add(door("Bedroom Door", -11.7, FLOOR_LINE, "Bedroom Interior"))

# A first visit shows, once, that the place goes on beyond the screen's edge.
place_goes_on_cue(kitchen)

# Last: the save service lists what the kitchen holds now; the back key leads to the houses.
save_service(kitchen, back_to="Jungle Map 2")
kitchen.write()

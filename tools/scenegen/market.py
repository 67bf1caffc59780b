# Writes content/scenes/Market.json: the market street with a fruit stall and a vegetable stall,
# crates that hand out fruit and vegetables, a counter with the scales and the till, a basket to
# fill, and two children shopping. Run it again after changing the layout: python3 tools/scenegen/market.py
from playscene import LEFT_END, area, component, ground, obj, play_scene, sprite, thing
from playscene.character_bar import character_bar, paths_in_bar
from playscene.characters import character, hands_of
from playscene.furniture import generator, object_switch
from playscene.saving import save_service
from playscene.settings_panel import settings_panel
from playscene.taps import big_furniture_answer, furniture_answer
from playscene.cue import place_goes_on_cue

M = "art/market/"
K = "art/kitchen/"
FOOD = "templates/things/food.json"
FLOOR_Y = -2.92  # the street's line in the background picture

market = play_scene("Market", background=M + "background.svg", music="audio/market_music.ogg",
                    floor=([0, -3.4], [26, 1.4]), camera_x=LEFT_END, sky=(0.8, 0.92, 0.96, 1))

SHOPPERS = [("Mia", (-1.9, -3.45), 2, 1), ("Leo", (4.2, -3.5), 1, 0)]
IN_BAR = ["Grandma"]  # waits in the character bar
HANDS = [h for name, *_ in SHOPPERS for h in hands_of(name)] + [h for p in paths_in_bar(IN_BAR) for h in hands_of(p)]
SHELVES = ["Fruit Upper Shelf", "Fruit Lower Shelf", "Vegetable Upper Shelf", "Vegetable Lower Shelf"]
AREAS = SHELVES + ["Counter Top", "Scale Pan", "Basket"] + HANDS


def stall(name, picture, x, prefix):
    """A stall standing on the street at `x`, its two shelves as areas of four points."""
    centre_y = FLOOR_Y + 3.0
    market.add(obj(name, sprite(M + picture, 100), *big_furniture_answer(), position=[x, centre_y]))
    for shelf, surface in (("Upper Shelf", 0.5), ("Lower Shelf", -1.2)):
        market.add(area(f"{prefix} {shelf}", (x, centre_y + surface + 0.45), [5.8, 1.1],
                        [(-2.1, -0.45), (-0.7, -0.45), (0.7, -0.45), (2.1, -0.45)], reference=name,
                        sounds=["audio/place_low.wav"]))


stall("Fruit Stall", "fruit_stall.svg", -7.0, "Fruit")
stall("Vegetable Stall", "veg_stall.svg", 0.9, "Vegetable")

# The counter with the scales and the till.
counter_y = FLOOR_Y + 1.5
market.add(obj("Counter", sprite(K + "table.svg", 140), *big_furniture_answer(), position=[7.4, counter_y]))
top = counter_y + 1.16
# The free part of the counter between the scales and the till. Its box reaches down over the
# cloth's front, where a small hand lets go of a thing it means for the counter; what stands there
# is drawn in front of the till and the scales, so it is never hidden behind them.
market.add(area("Counter Top", (7.6, top + 0.45), [1.8, 1.5], [(-0.45, -0.45), (0.35, -0.45)],
                sounds=["audio/place_low.wav"], offset=[0, -0.25], isManualMode=True, sortingOrderOfPlacingObject=160,
                sortingLayerNameOfPlacingObject="Default"))
scales_y = top + 1.15
market.add(obj("Scales", sprite(M + "scales.svg", 150), *big_furniture_answer(), position=[5.9, scales_y]))
# The pan takes what is let go anywhere over the scales' picture, its dial and foot included, down
# to the counter's top face.
market.add(area("Scale Pan", (5.9, scales_y + 0.23 + 0.35), [2.2, 2.2], [(0, -0.35)], reference="Scales",
                sounds=["audio/clink.wav"], offset=[0, -0.57]))
# The counter's top face is a ground: what is let go over the counter and taken by nothing on it
# rests there where it was let go, as on the kitchen's worktop.
ground(market, "Counter Line", (7.4, top), [5.0, 0.5])
market.add(object_switch("Till", (9.2, top + 1.1), [2.4, 2.2], ["Till/Open Drawer"], sound="audio/till.wav",
                         picture=M + "till.svg", order=150,
                         children=[obj("Open Drawer", sprite(M + "till_open.svg", 151), active=False)]))

# A basket on the street to fill; it has no points: things lie where they are let go.
market.add(obj("Basket", sprite(K + "fruit_basket.svg", 330), furniture_answer(),
               component("BoxCollider2D", size=[2.4, 1.5], offset=[0, 0.2]),
               component("PlacingObjectData"), position=[11.4, FLOOR_Y + 0.1]))


def food(name, picture, size, order, color, position=None):
    return thing(name, FOOD, AREAS, picture, size, order, position=position, offset=[0, size[1] / 2],
                 components=[component("ColorHandler", myColor=color)])


RED, ORANGE, YELLOW, GREEN, PURPLE = ([0.91, 0.27, 0.24, 1], [0.96, 0.57, 0.16, 1], [1, 0.8, 0.24, 1],
                                      [0.43, 0.75, 0.27, 1], [0.56, 0.36, 0.77, 1])
FRUIT = [("Apple", K + "apple.svg", [0.9, 0.95], RED), ("Banana", K + "banana.svg", [1.4, 0.8], YELLOW),
         ("Pear", K + "pear.svg", [0.9, 1.15], GREEN), ("Orange", K + "orange.svg", [0.95, 0.95], ORANGE),
         ("Grapes", K + "grapes.svg", [1.0, 1.25], PURPLE)]
VEGETABLES = [("Tomato", M + "tomato.svg", [1.0, 0.96], RED), ("Cucumber", M + "cucumber.svg", [1.6, 0.8], GREEN),
              ("Carrot", K + "carrot.svg", [1.5, 0.8], ORANGE)]

for i, (name, picture, size, color) in enumerate(FRUIT[:4]):
    market.add(food(name, picture, size, 101, color), under=f"Fruit {'Upper' if i < 2 else 'Lower'} Shelf/Point {1 + 2 * (i % 2)}")
market.add(food("Grapes", FRUIT[4][1], FRUIT[4][2], 101, PURPLE), under="Fruit Lower Shelf/Point 4")
for i, (name, picture, size, color) in enumerate(VEGETABLES):
    market.add(food(name, picture, size, 101, color), under=f"Vegetable {'Upper' if i < 2 else 'Lower'} Shelf/Point {2 + i % 2}")

# Crates on the street hand out one more with each press, straight into the finger: a child who
# presses on the fruit in the crate and drags carries one away to where they let go. (The point
# "Out", on the side of the crate where no shopper stands, is where one lands when the finger
# cannot take it.)
fruit_stock = [food(f"Crate {n}", p, s, 331 + i, c) for i, (n, p, s, c) in enumerate(FRUIT[:4])]
market.add(generator("Fruit Crate", (-3.9, FLOOR_Y - 0.05), K + "fruit_crate.svg", [2.0, 1.3], 320, fruit_stock,
                     drop_at=(-1.4, 1.0), into_finger=True))
veg_stock = [food(f"Crate {n}", p, s, 331 + i, c) for i, (n, p, s, c) in enumerate(VEGETABLES)]
market.add(generator("Vegetable Crate", (2.9, FLOOR_Y - 0.05), M + "veg_crate.svg", [2.2, 1.5], 320, veg_stock,
                     drop_at=(-1.4, 1.0), into_finger=True))

for name, feet, shirt, pent in SHOPPERS:
    market.add(character(name, feet, areas=[], shirt=shirt, pent=pent))

character_bar(market, [(name, dict(areas=[], shirt=2)) for name in IN_BAR])
settings_panel(market)
# A first visit shows, once, that the place goes on beyond the screen's edge.
place_goes_on_cue(market)

# Last: the save service lists what the market holds now; the back key leads to the stall on the map.
save_service(market, back_to="Jungle Map 1")
market.write()

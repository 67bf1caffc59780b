# Writes content/scenes/Bedroom Interior.json: the bedroom laid out on its background picture, from
# the layout its art writes (content/art/bedroom/layout.json). Five characters stand in the room;
# they sit on the sofa and the armchair, lie in the bed, hold toys and wear hats and the clothes
# of the wardrobe. Run it again after changing the layout: python3 tools/scenegen/bedroom.py
import json
import os

from playscene import RIGHT_END, area, box, component, obj, picture_position, play_scene, sprite, thing
from playscene.character_bar import character_bar
from playscene.tethered import balloon, hook, kite
from playscene.characters import character, clothing_item, hands_of, hat, head_of, lie_clip, sit_clip, world_order
from playscene.furniture import generator, object_switch, picture_locker, sprite_changer, swing_door
from playscene.saving import door, save_service
from playscene.home_toys import instruments
from playscene.scene import CONTENT
from playscene.toys import toy_clips
from playscene.settings_panel import settings_panel, splash_curtain
from playscene.taps import big_furniture_answer
from playscene.cue import place_goes_on_cue

with open(os.path.join(CONTENT, "art", "bedroom", "layout.json"), encoding="utf-8") as f:
    L = json.load(f)
BG = L["background"]["size"]
ITEM = "templates/things/item.json"


def centre(key):
    """World position of the centre of a piece's picture."""
    p = L[key]
    x, y = p["topLeft"]
    w, h = p["size"]
    return picture_position(x + w / 2, y + h / 2, BG)


def local(key, px, py):
    """A point given in a piece's picture pixels, relative to the piece's centre, in world units."""
    w, h = L[key]["size"]
    return (round((px - w / 2) / 100, 4), round((h / 2 - py) / 100, 4))


def size(key):
    w, h = L[key]["size"]
    return [w / 100, h / 100]


room = play_scene("Bedroom Interior", background=L["background"]["picture"], music="audio/bedroom_music.ogg",
                  floor=([0, -3.7], [26, 1.9]), camera_x=RIGHT_END)
room.add(obj("Rug", sprite(L["rug"]["picture"], -900), position=centre("rug"), tag="Scenery"))

# The wardrobe: a plain open cabinet with three shelves of folded clothes. Its two hinge points
# mark where doors go in front of it.
wardrobe = room.add(obj("Wardrobe", sprite(L["wardrobe"]["picture"], 100), *big_furniture_answer(),
                        position=centre("wardrobe"), children=[
    obj("Left Door Hinge", position=list(local("wardrobe", *L["wardrobe"]["doorHinges"][0]))),
    obj("Right Door Hinge", position=list(local("wardrobe", *L["wardrobe"]["doorHinges"][1])))]))
SHELF_NAMES = ["Top Shelf", "Middle Shelf", "Bottom Shelf"]
ww = L["wardrobe"]["size"][0]
for name, top in zip(SHELF_NAMES, L["wardrobe"]["shelfTops"]):
    cx, cy = local("wardrobe", ww / 2, top - 70)
    points = [(dx, 0.2) for dx in (-1.35, 0, 1.35)]
    wardrobe["children"].append(area(name, (cx, cy), [4.1, 1.4], points, reference="Wardrobe", sounds=["audio/cloth.wav"]))
WARDROBE = [f"Wardrobe/{n}" for n in SHELF_NAMES]

# Clothes dropped into the laundry basket vanish and come back folded where they were.
room.add(area("Laundry Basket", centre("laundryBasket"), [1.9, 1.5], [(0, 0.3)], picture=L["laundryBasket"]["picture"],
              order=300, sounds=["audio/cloth.wav"], isTouchedObjectReset=True))

# Wall shelves: hats above, toys below. The wardrobe's right door, open, reaches over the left end
# of the toy shelf: the toys stand further right, so that the door never hides one.
for key, name in (("upperShelf", "Hat Shelf"), ("lowerShelf", "Toy Shelf")):
    rest = local(key, 0, L[key]["restY"])[1]
    lift = 0.13 if key == "upperShelf" else 0.0  # a hat rests by its brim, below its pivot
    xs = (-1.4, 0, 1.4) if key == "upperShelf" else (-0.6, 0.55, 1.6)
    room.add(area(name, centre(key), [4.2, 1.2], [(x, rest + lift) for x in xs],
                  picture=L[key]["picture"], order=100, sounds=["audio/clink.wav"], offset=[0, 0.5]))

# Seats: the armchair and the sofa sit characters down; the bed lays them down under the blanket.
# A child carries a person onto a seat by the body: with the hips over the cushion the feet hang
# in front of the seat, down to the floor, so the seats' boxes reach that far below them.
SEAT_REACH = 0.8


def seat_box(key):
    w, h = size(key)
    return dict(size=[w, round(h + SEAT_REACH, 4)], offset=[0, -SEAT_REACH / 2])


arm = L["armchair"]
room.add(area("Armchair", centre("armchair"), points=[local("armchair", x, arm["seatY"]) for x in arm["seatsX"]],
              picture=arm["picture"], order=200, sounds=["audio/sit.wav"], clipToPlay=sit_clip(), **seat_box("armchair")))
sofa = L["sofa"]
room.add(area("Sofa", centre("sofa"), points=[local("sofa", x, sofa["seatY"]) for x in sofa["seatsX"]],
              picture=sofa["picture"], order=200, sounds=["audio/sit.wav"], clipToPlay=sit_clip(), **seat_box("sofa")))
bed = L["bed"]
room.add(area("Bed", centre("bed"), size("bed"), [local("bed", bed["lieX"], bed["mattressY"])], picture=bed["picture"],
              order=250, sounds=["audio/bed.wav"], clipToPlay=lie_clip(), components=[component("HatsOffInBed")]))
room.add(obj("Blanket", sprite(L["blanket"]["picture"], 280), position=centre("blanket"), tag="Scenery"))

# The people, standing about the room until the character bar holds them.
SEATS = ["Armchair", "Sofa", "Bed"]
# Where they stand leaves the wardrobe, the laundry basket and the room's door in sight, and nobody
# stands where the edge of the pan's end views (on any screen shape) would cut them in half.
PEOPLE = [("Leo", (-4.3, -4.5), (1, 2, 0)), ("Grandma", (2.0, -3.55), (2, 1, 1)), ("Mama", (6.25, -4.5), (1, 1, 2)),
          ("Mia", (8.15, -4.0), (0, 1, 2)), ("Papa", (11.5, -4.3), (1, 0, 0))]
for name, feet, (shirt, pent, shoes) in PEOPLE:
    room.add(character(name, feet, areas=SEATS, shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips))
HANDS = [h for name, _, _ in PEOPLE for h in hands_of(name)]
HEADS = [head_of(name) for name, _, _ in PEOPLE]

# Clothes in the wardrobe: shirts on the top shelf, trousers and skirts in the middle, shoes below.
CLOTHES = {"Shirt": ["Red Shirt", "Striped Shirt", "Dotty Shirt"], "Pent": ["Blue Trousers", "Purple Skirt", "Green Shorts"],
           "Shoes": ["Red Sneakers", "Yellow Boots", "Pink Shoes"]}
for shelf, category in zip(WARDROBE, ("Shirt", "Pent", "Shoes")):
    for i, label in enumerate(CLOTHES[category]):
        room.add(clothing_item(label, category, i, areas=WARDROBE + ["Laundry Basket"], order=101),
                 under=f"{shelf}/Point {i + 1}")

# Hats on their shelf; toys on theirs and on the floor. Toys fit in every hand.
for i, name in enumerate(["Sun Hat", "Party Hat", "Woolly Hat"]):
    room.add(hat(name, areas=["Hat Shelf"] + HEADS, order=101), under=f"Hat Shelf/Point {i + 1}")
TOY_AREAS = ["Toy Shelf"] + HANDS


def toy(name, key, position=None, order=101):
    """A toy; its picture's pivot is at its bottom, so it stands on points and on the floor."""
    t = L["toys"][key]
    w, h = round(t["size"][0] / 100, 2), round(t["size"][1] / 100, 2)
    return thing(name, ITEM, TOY_AREAS, t["picture"], None, order, position=position,
                 components=[box([w, h], offset=[0, round(h / 2, 2)])])


room.add(toy("Teddy", "teddy"), under="Toy Shelf/Point 1")
room.add(toy("Toy Car", "toy_car"), under="Toy Shelf/Point 2")
room.add(toy("Duck", "duck"), under="Toy Shelf/Point 3")
room.add(toy("Ball", "ball", position=(-8.6, -3.4), order=world_order(-3.4)))
# The blocks lie at the front of the rug, by Grandma's feet: on a 4:3 screen the first view's
# left edge runs near x -0.5 and the character bar's button covers its corner up to x 1.2 and
# y -3.4, so further left they lay half under the button (and further back, over the sofa's
# seat, a tap would put them on it).
room.add(toy("Blocks", "blocks", position=(1.8, -4.5), order=world_order(-4.5)))
# A guitar and a drum: put in a hand, they make the character play.
instruments(room, [name for name, _, _ in PEOPLE], TOY_AREAS, spots=[(-3.3, -4.4), (9.3, -4.4)])

# The wardrobe's doors swing open on their hinges and lock the clothes in while shut; the left
# one opens less, the room's door being close.
F = "art/bedroom/furniture/"
door_y = centre("wardrobe")[1] + local("wardrobe", 0, 52 + 268)[1]
for side, hinge, opens_to in (("Left", 0, 100), ("Right", 1, 150)):
    hx = centre("wardrobe")[0] + local("wardrobe", *L["wardrobe"]["doorHinges"][hinge])[0]
    room.add(swing_door(f"Wardrobe {side} Door", (hx, door_y), F + f"wardrobe_door_{side.lower()}.svg", [2.06, 5.36], 110,
                        WARDROBE, opens_to=opens_to, hinge_on_right=side == "Right"))

# Under the bed, a drawer: pulled out (in front of the blanket) it shows the socks in it; a tap on
# its front shuts it again.
bed_x, bed_y = centre("bed")
# It sits low on the bed's frame, over its legs, smaller than drawn (scale 0.9).
drawer_x, drawer_top = 9.9, bed_y + local("bed", 0, 250)[1] - 0.06
shut = obj("Closed", sprite(F + "bed_drawer.svg", 260), box([3.1, 0.9]), position=[0, -0.43])
pulled = obj("Open", sprite(F + "bed_drawer_open.svg", 290), box([3.3, 0.84], offset=[0, -0.22]), position=[0, -0.7])
bed_drawer = picture_locker("Bed Drawer", (drawer_x, drawer_top), shut, pulled, ["Bed Drawer Inside"],
                            "audio/drawer.wav", "audio/door_close.wav")
bed_drawer["scale"] = [0.9, 0.9, 1]
room.add(bed_drawer)
room.add(area("Bed Drawer Inside", (drawer_x, drawer_top - 0.2), [2.7, 0.8], [(-0.75, -0.29), (0.75, -0.29)],
              reference="Bed Drawer/Open", sounds=["audio/cloth.wav"]))
room.add(thing("Socks", ITEM, WARDROBE + ["Bed Drawer Inside", "Laundry Basket"] + HANDS, F + "socks.svg", None, 291,
               components=[box([1.0, 0.8], offset=[0, 0.4])]), under="Bed Drawer Inside/Point 1")

# A lamp hangs from the ceiling; a tap lights it and its light on the wall.
room.add(object_switch("Ceiling Lamp", (6.9, 3.62), [1.4, 1.2], ["Ceiling Lamp/Light", "Ceiling Lamp/Lit Shade"],
                       picture=F + "ceiling_lamp.svg", order=120, offset=[0, -1.0], children=[
                           obj("Light", sprite(F + "lamp_light.svg", -500), position=[0, -1.4], active=False),
                           obj("Lit Shade", sprite(F + "ceiling_lamp_lit.svg", 121), position=[0, -1.0], active=False)]))
# A little television on its wall shelf: a tap shows the next picture, and then it is off again.
room.add(obj("Television Shelf", sprite(F + "tv_shelf.svg", 118), position=[11.2, 0.55], scale=[0.6, 0.6, 1]))
television = sprite_changer("Television", (11.2, 1.4), [2.6, 2.1], [F + "tv_fish.svg", F + "tv_rainbow.svg",
                                                                   F + "tv_stars.svg", F + "tv.svg"], 119)
television["scale"] = [0.6, 0.6, 1]
room.add(television)

# The toy box hands out one toy a press straight into the finger, to be carried off at once; a
# plain tap lands it on the floor just left of the box ("Out", between the box and the sofa), so
# the next tap hands out the next toy instead of picking the last one up again.
box_toys = []
for name, picture, (w, h) in (("Rocket", "rocket.svg", (0.8, 1.2)), ("Red Ball", "ball.svg", (0.96, 0.96)),
                              ("Toy Blocks", "blocks.svg", (1.1, 1.0)), ("Rubber Duck", "duck.svg", (1.1, 0.96))):
    box_toys.append(thing(name, ITEM, TOY_AREAS, F + picture, None, 101, components=[box([w, h], offset=[0, h / 2])]))
toy_box = generator("Toy Box", (4.3, -4.3), F + "toy_box.svg", [2.5, 1.6], world_order(-4.3), box_toys, into_finger=True,
                    drop_at=(-2.0, 0.4))
toy_box["scale"] = [0.8, 0.8, 1]
toy_box["components"][1]["offset"] = [0, 0.85]
room.add(toy_box)

# Balloons and a kite on strings, tied to hooks under the window sill: the balloons float before
# the left pane, the kite flies in the right one; they float on their hook's places or in a hand,
# and a string always runs back to the hook.
room.add(hook("Balloon Hook", (0.4, -0.05), [(-0.9, 1.8), (0, 2.1), (0.9, 1.8)]))
for i, colour in enumerate(("red", "yellow", "blue")):
    room.add(balloon(f"{colour.title()} Balloon", colour, ["Balloon Hook"] + HANDS, "Balloon Hook/Knot"),
             under=f"Balloon Hook/Point {i + 1}")
room.add(hook("Kite Hook", (4.2, -0.05), [(-0.4, 2.2)], sounds=["audio/kite.wav"]))
room.add(kite("Kite", ["Kite Hook"] + HANDS, "Kite Hook/Knot"), under="Kite Hook/Point 1")

# Everyone starts out in the room; the bar holds whoever the child puts there.
character_bar(room)

settings_panel(room)
# The curtain a door lets fall while it waits to leave, lifting again in the room arrived at.
splash_curtain(room)

# The door to the kitchen, at the bedroom's left end beside the wardrobe, standing on the floor line.
room.add(door("Kitchen Door", -11.7, -2.96, "Kitchen Interior"))

# A first visit shows, once, that the place goes on beyond the screen's edge.
place_goes_on_cue(room)

# Last: the save service lists what the bedroom holds now; the back key leads to the houses.
save_service(room, back_to="Jungle Map 2")
room.write()

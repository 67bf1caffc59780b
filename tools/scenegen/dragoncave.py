# Writes content/scenes/Dragon Cave.json: the dragon's cave, where two little dragons swap their
# ledges with a pop when tapped, a heap of gold sprays coins where it is pressed, crystals
# twinkle, and two children play with what they find while the grown-ups wait in the character
# bar. The back key leads to the third map screen.
from playscene import LEFT_END, component, find_component, obj, play_scene, sprite, thing
from playscene.character_bar import character_bar, paths_in_bar
from playscene.characters import character, hands_of, world_order
from playscene.saving import save_service
from playscene.settings_panel import settings_panel
from playscene.taps import crystal_answer
from playscene.toys import C, G, cheer_button, dragons, gold_heap, toy_clips
from playscene.cue import place_goes_on_cue

PEOPLE_Y = -3.9

cave = play_scene("Dragon Cave", background=C + "dragon_cave.svg", music="audio/cave_music.ogg",
                  floor=([0, -3.75], [26, 1.9]), camera_x=LEFT_END, sky=(0.3, 0.25, 0.4, 1))

# The ledges, and the dragons on them.
LEFT, RIGHT = (-4.2, 0.2), (3.4, 0.6)
for name, (x, y) in (("Left Ledge", LEFT), ("Right Ledge", RIGHT)):
    cave.add(obj(name, sprite(C + "ledge.svg", 110), position=[x, y - 0.1], tag="Scenery"))
dragons(cave, LEFT, RIGHT, order=120)

gold_heap(cave, (5.2, -3.3))
for i, (x, y) in enumerate(((-10.8, 2.2), (-8.0, 3.4), (9.6, 3.0))):
    cave.add(obj(f"Crystals {i + 1}", sprite(C + "crystals.svg", 60), component("BoxCollider2D"), crystal_answer(),
                 position=[x, y],
                 children=[obj("Twinkle", sprite(C + "twinkle.svg", 61), component("BlinkEffect"), position=[0.3, 0.6])]))

# Clear of the character bar's button at the bottom left of the first view.
CHILDREN = [("Leo", (-2.2, PEOPLE_Y), (1, 0, 0)), ("Mia", (2.0, PEOPLE_Y), (2, 0, 2))]
for name, feet, (shirt, pent, shoes) in CHILDREN:
    child = cave.add(character(name, feet, shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips))
    find_component(child, "CharacterManager")["originalPosition"] = [feet[0], feet[1], 0]
# The grown-ups wait in the character bar.
IN_BAR = [("Mama", (0, 1, 2)), ("Papa", (1, 2, 1)), ("Grandma", (2, 1, 1))]
character_bar(cave, [(name, dict(shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips)) for name, (shirt, pent, shoes) in IN_BAR])
HANDS = [h for name, _, _ in CHILDREN for h in hands_of(name)]
HANDS += [h for p in paths_in_bar([name for name, _ in IN_BAR]) for h in hands_of(p)]
ITEM = "templates/things/item.json"
cave.add(thing("Gold Coin", ITEM, HANDS, C + "coin_big.svg", [1.8, 1.8], world_order(-4.3), position=(2.2, -4.4)))
# The crystal lies at the back of the floor, above the height of the character bar's button (at
# the pan's right end on a 16:10 screen it lay mostly under it at the front).
cave.add(thing("Crystal", ITEM, HANDS, C + "crystals_small.svg", [1.08, 0.96], world_order(-3.35), position=(-6.2, -3.35)))

cheer_button(cave, "Cheer", (-11.5, -0.8), sparkles_at=(-11.5, -0.8))
settings_panel(cave)
# A first visit shows, once, that the place goes on beyond the screen's edge.
place_goes_on_cue(cave)

save_service(cave, back_to="Jungle Map 3")
cave.write()

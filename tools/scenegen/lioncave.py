# Writes content/scenes/Lion Cave.json: the lion's cave, where a sleepy lion blinks, crystals
# twinkle, a lantern lights up with a tap, a rattle rattles and sparkles while it is shaken and
# springs back to its rock, and two children play with a bone and a ball of wool while the
# grown-ups wait in the character bar. The back key leads to the third map screen.
from playscene import LEFT_END, box, component, find_component, obj, play_scene, sprite, thing, write_json
from playscene.character_bar import character_bar, paths_in_bar
from playscene.characters import character, hands_of, world_order
from playscene.eaters import mouth
from playscene.furniture import object_switch
from playscene.pieces import audio_source
from playscene.saving import save_service
from playscene.settings_panel import settings_panel
from playscene.taps import crystal_answer, tap_answer
from playscene.toys import C, G, cheer_button, toy_clips
from playscene.cue import place_goes_on_cue

PEOPLE_Y = -3.9

cave = play_scene("Lion Cave", background=C + "lion_cave.svg", music="audio/cave_music.ogg",
                  floor=([0, -3.75], [26, 1.9]), camera_x=LEFT_END, sky=(0.45, 0.33, 0.25, 1))
cave.add(obj("Drag Sound", audio_source("audio/cloth.wav", play_on_awake=False)))

# The lion lies at the back; its eyelids close and open by themselves. A bone held at its mouth
# is eaten: the lion chews (it stretches and squashes) and the bone comes back to where it was.
lion_rest = "anim/caves/lion_rest.json"
write_json(lion_rest, {"name": "Rest", "loop": True, "length": 1,
                       "curves": [{"path": "", "property": "localScale.y", "keys": [[0, 1], [1, 1]]}]},
           comment="the lion at rest; written by tools/scenegen/lioncave.py")
lion_eat = "anim/caves/lion_eat.json"
write_json(lion_eat, {"name": "EatNow", "loop": False, "length": 1.2, "curves": [
    {"path": "", "property": "localScale.y", "interpolation": "smooth",
     "keys": [[0, 1], [0.3, 1.07], [0.6, 0.95], [0.9, 1.04], [1.2, 1]]},
    {"path": "", "property": "localScale.x", "interpolation": "smooth",
     "keys": [[0, 1], [0.3, 0.97], [0.6, 1.03], [0.9, 0.98], [1.2, 1]]}]},
    comment="the lion chews; written by tools/scenegen/lioncave.py")
# A tap on it and it giggles and rocks; a tap on a crystal rings it.
cave.add(obj("Lion", sprite(C + "lion.svg", 120), component("AnimationController", clips=[lion_rest, lion_eat]),
             component("BoxCollider2D"), tap_answer("wiggle", ["audio/giggle.wav", "audio/whee.wav"], wiggleAngle=3),
             position=[-1.0, -1.6],
             children=[obj("Eyelids", sprite(C + "lion_eyelids.svg", 121), component("BlinkEffect"),
                           position=[-1.1, 0.47])]))
# Over the lion's head (its eyes at picture x 130 and 210, y 128: the middle of the face is 1.1
# left of and 0.3 above the picture's middle).
cave.add(mouth("Lion Mouth", (-2.1, -1.3), [2.6, 2.4], point=(0, -0.45), eater="Lion", order=125))

# Crystals in the rock, each with a twinkle that comes and goes.
for i, (x, y) in enumerate(((-10.5, 1.8), (-6.2, 3.3), (5.6, 3.1), (10.2, 1.4))):
    cave.add(obj(f"Crystals {i + 1}", sprite(C + "crystals.svg", 60), component("BoxCollider2D"), crystal_answer(),
                 position=[x, y],
                 children=[obj("Twinkle", sprite(C + "twinkle.svg", 61), component("BlinkEffect"), position=[0.3, 0.6])]))

# A lantern on a hook: a tap lights it and its glow.
cave.add(object_switch("Lantern", (4.2, 1.2), [1.4, 2.0], ["Lantern/Flame", "Lantern/Glow"], picture=C + "lantern.svg",
                       order=130, children=[obj("Flame", sprite(C + "lantern_light.svg", 131), active=False),
                                            obj("Glow", sprite(C + "lantern_glow.svg", 40), active=False)]))

# The rattle on its rock: held, it shakes with its sound, sparkles and a ring; let go, it springs back.
cave.add(obj("Rattle Rock", sprite(G + "sand_heap.svg", 140), position=[8.0, -2.9], tag="Scenery"))
cave.add(obj("Rattle", sprite(C + "rattle.svg", 150), box([1.1, 2.0]),
             component("ItemDrag", originalScale=[0.8, 0.8, 1], isTranslate=True, showIndicator=True, ind="Rattle/Ring",
                       particlesOnTap="Rattle/Stars", audioOnInteraction="Rattle/Shake"),
             position=[8.0, -1.75], scale=[0.8, 0.8, 1],
             children=[obj("Ring", component("SpriteRenderer", sprite=C + "rattle_ring.svg", sortingOrder=149, color=[1, 1, 1, 0]),
                           position=[0, 0.45], active=False),
                       obj("Stars", component("ParticleSystem", playOnAwake=False, looping=True, duration=1,
                                              startLifetime=0.8, startSpeed=1.5, startSize=0.3, spread=360,
                                              emissionRate=14, sprite=G + "star.svg", sortingOrder=160),
                           position=[0, 0.5]),
                       obj("Shake", audio_source("audio/whirr.wav", loop=True, play_on_awake=False))]))

# Clear of the character bar's button at the bottom left of the first view, and of the lion's face (a
# child standing in front of it hides the mouth that eats the bone).
CHILDREN = [("Mia", (-7.2, PEOPLE_Y), (0, 2, 1)), ("Leo", (2.2, PEOPLE_Y), (2, 2, 2))]
for name, feet, (shirt, pent, shoes) in CHILDREN:
    child = cave.add(character(name, feet, shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips))
    find_component(child, "CharacterManager")["originalPosition"] = [feet[0], feet[1], 0]
# The grown-ups wait in the character bar.
IN_BAR = [("Mama", (1, 1, 2)), ("Papa", (1, 0, 1)), ("Grandma", (2, 1, 0))]
character_bar(cave, [(name, dict(shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips)) for name, (shirt, pent, shoes) in IN_BAR])
HANDS = [h for name, _, _ in CHILDREN for h in hands_of(name)]
HANDS += [h for p in paths_in_bar([name for name, _ in IN_BAR]) for h in hands_of(p)]
ITEM = "templates/things/item.json"
# The bone lies at the back of the floor, above the height of the character bar's button, which
# covers the screen's bottom-left corner: at the pan's right end on a 16:10 screen the bone, at
# the front of the floor, lay mostly under it.
cave.add(thing("Bone", ITEM, HANDS + ["Lion Mouth"], C + "bone.svg", [1.5, 0.9], world_order(-3.35), position=(-2.2, -3.35),
               components=[component("ColorHandler", myColor=[0.98, 0.94, 0.84, 1])]))
cave.add(thing("Ball Of Wool", ITEM, HANDS, C + "wool.svg", [1.1, 1.0], world_order(-4.2), position=(5.2, -4.2)))

cheer_button(cave, "Cheer", (-11.5, -1.0), sparkles_at=(-11.5, -1.0))
settings_panel(cave)
# A first visit shows, once, that the place goes on beyond the screen's edge.
place_goes_on_cue(cave)

save_service(cave, back_to="Jungle Map 3")
cave.write()

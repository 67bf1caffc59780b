# Writes content/scenes/Playground.json: the playground behind the houses, with the spiral slide,
# the trampoline, the archery spot, the sandpit with its castle, the toy digger, a corner where a
# plane is built of springy pieces, a paper plane that sparkles until it is picked up, two
# children to play with and the grown-ups waiting in the character bar. The back key leads to
# the second map screen.
from playscene import LEFT_END, component, find_component, obj, play_scene, thing
from playscene.character_bar import character_bar, paths_in_bar
from playscene.characters import character, hands_of, world_order
from playscene.saving import save_service
from playscene.settings_panel import settings_panel
from playscene.toys import G, archery, cheer_button, digger, plane_corner, sandpit, slide, toy_clips, trampoline
from playscene.cue import place_goes_on_cue

FOOT = -2.9      # where the toys stand, on the grass
PEOPLE_Y = -3.9  # where the children stand, in front of them

park = play_scene("Playground", background=G + "background.svg", music="audio/playground_music.ogg",
                  floor=([0, -3.75], [26, 1.9]), camera_x=LEFT_END, sky=(0.8, 0.92, 0.96, 1))

plane_corner(park, (-10.3, -0.9))
slide(park, "Slide", (-6.0, FOOT))
trampoline(park, "Trampoline", (-2.0, FOOT))
archery(park, "Archery Spot", (0.6, FOOT), target_x=4.1)
sandpit(park, (7.6, FOOT))
digger(park, (11.6, FOOT))
cheer_button(park, "Cheer", (-11.5, 2.6), sparkles_at=(-11.5, 2.6))

TOYS = ["Slide", "Trampoline", "Archery Spot"]
CHILDREN = [("Mia", (-2.0, PEOPLE_Y), (2, 1, 2)), ("Leo", (1.9, PEOPLE_Y), (1, 0, 0))]
for name, feet, (shirt, pent, shoes) in CHILDREN:
    child = park.add(character(name, feet, areas=TOYS, shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips))
    # Where the archery spot sends a character back to.
    find_component(child, "CharacterManager")["originalPosition"] = [feet[0], feet[1], 0]
# The grown-ups wait in the character bar; they ride the toys too.
IN_BAR = [("Mama", (0, 2, 2)), ("Papa", (1, 2, 1)), ("Grandma", (2, 0, 1))]
character_bar(park, [(name, dict(areas=TOYS, shirt=shirt, pent=pent, shoes=shoes, clips=toy_clips))
                     for name, (shirt, pent, shoes) in IN_BAR])
HANDS = [h for name, _, _ in CHILDREN for h in hands_of(name)]
HANDS += [h for p in paths_in_bar([name for name, _ in IN_BAR]) for h in hands_of(p)]

# A paper plane on the grass sparkles until a child picks it up.
park.add(thing("Paper Plane", "templates/things/item.json", HANDS, G + "paper_plane.svg", [1.2, 0.9], world_order(-4.2),
               position=(4.3, -4.2),
               components=[component("AeroplanePartHandler", grainPS="Paper Plane/Sparkles")]),
         )
park.find("Paper Plane").setdefault("children", []).append(
    obj("Sparkles", component("ParticleSystem", looping=True, duration=1, startLifetime=0.9, startSpeed=0.6,
                              startSize=0.3, spread=360, emissionRate=6, radius=0.6, sprite=G + "star.svg",
                              sortingOrder=world_order(-4.2) + 5)))

settings_panel(park)
# A first visit shows, once, that the place goes on beyond the screen's edge.
place_goes_on_cue(park)

save_service(park, back_to="Jungle Map 2")
park.write()

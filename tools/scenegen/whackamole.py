# Writes content/scenes/Wack A Mole.json: the whack-a-mole game, portrait 1024 x 1368, the world
# 10.24 x 13.68 units centred on the origin. Nine holes in three rows; the hammer rests at the
# bottom left, clear of every hole.
# Run it again after changing the layout: python3 tools/scenegen/whackamole.py
from playscene.minigames import *

W = "art/whackamole/"
XS = (-3.1, 0, 3.1)
YS = (3.0, -0.15, -3.3)
ANIMALS = ("mole", "bunny", "frog")
ITEM = (0, -0.5)      # an item stands in its hole: its foot hidden behind the hole's front
REST = (-4.4, -6.7)   # the hammer's pivot waits 1.5 right and 1 up from here

holes = []
objs = []
for row, y in enumerate(YS):
    for col, x in enumerate(XS):
        n = row * 3 + col + 1
        kind = ANIMALS[(row + col) % 3]
        name = f"Hole {n}"
        # What a child sees of a popped item is all a tap: its body above the lip (the lower half
        # too, where a child aims) and the lip in front of it. Its top stays below the hammer's
        # head as the hammer arrives, so the strike comes with the swing.
        item_collider = {"class": "BoxCollider2D", "size": [2.0, 1.75], "offset": [0, 1.025], "enabled": False}
        animal = picture("Animal", W + kind + ".svg", ITEM, 3, scale=0,
                        extra=[item_collider, {"class": "HammerHittingDetected"}],
                        children=[picture("Eyes", W + "eyes.svg", (0, 1.2), 4), picture("Mouth", W + "mouth.svg", (0, 0.72), 4)])
        bomb = picture("bomb", W + "bomb.svg", ITEM, 3, scale=0, extra=[dict(item_collider), {"class": "HammerHittingDetected"}])
        holes.append(name)
        objs.append({"name": name, "position": [x, y],
                     "components": [{"class": "HoleData", "id": n, "animal": name + "/Animal", "bomb": name + "/bomb",
                                     "damagedAnimal": [W + kind + "_hurt.svg", W + "mouth_hurt.svg", W + "eyes_hurt.svg"]}],
                     "children": [picture("Back", W + "hole_back.svg", (0, 0), 1), animal, bomb,
                                  picture("Front", W + "hole_front.svg", (0, 0), 5)]})

bar, life_paths = lives_bar((-4.2, 6.1))
cam = camera(6.84, {"class": "WackMole", "holes": holes, "hammer": "hammer", "lifes": life_paths, "healthBar": "Health Bar",
                    "explode": "Explosion", "lostGame": "Canvas/Lost Game"}, extra=[reward_component(), keep_width(top=["Health Bar"])],
             children=[reward_stars()])
objs = [cam, picture("Background", W + "background.svg", (0, 0), -100)] + background_beyond(W) + objs
# The hammer: its trigger is the head; kinematic, so that the swing notices the items it meets.
objs.append({"name": "hammer", "position": [REST[0] + 1.5, REST[1] + 1], "rotation": -70, "scale": 0.8,
             "components": [{"class": "SpriteRenderer", "sprite": W + "hammer.svg", "sortingOrder": 20},
                            {"class": "BoxCollider2D", "size": [0.8, 0.9], "offset": [-1.9, 0], "isTrigger": True},
                            {"class": "RigidBody2D", "bodyType": "Kinematic"},
                            {"class": "AudioSource", "clip": "audio/hammer.wav", "playOnAwake": False},
                            {"class": "AnimationController", "clips": ["anim/whackamole/hammer_hit.json"], "enabled": False},
                            {"class": "HammerHit", "restPosition": "Hammer Rest"}]})
objs.append({"name": "Hammer Rest", "position": list(REST)})
objs.append({"name": "Explosion", "active": False,
             "components": [{"class": "ParticleSystem", "duration": 1, "looping": False, "emissionRate": 0,
                             "bursts": [{"time": 0, "count": 40}], "startLifetime": [0.4, 0.9], "startSpeed": [2, 6],
                             "startSize": [0.25, 0.6], "endSize": 0.3, "gravity": 3, "fadeOut": True,
                             "startColor": [1, 0.7, 0.2, 1], "sortingOrder": 25, "simulationSpace": "World"},
                            {"class": "AudioSource", "clip": "audio/boom.wav"}],
             "children": [{"name": "Sparks", "components": [{"class": "ParticleSystem", "duration": 1, "looping": False, "emissionRate": 0,
                                                             "bursts": [{"time": 0, "count": 25}], "startLifetime": [0.3, 0.7],
                                                             "startSpeed": [3, 7], "startSize": [0.1, 0.25], "fadeOut": True,
                                                             "startColor": [1, 1, 0.6, 1], "sortingOrder": 26, "simulationSpace": "World"}]}]})
objs.append(bar)
objs.append(ui_canvas("Canvas", PORTRAIT, [reward_counter(M + "reward_mole.svg"), lost_popup("Canvas", "Wack A Mole", M + "reward_mole.svg")]))

scene = minigame_scene("Wack A Mole")
for o in objs:
    scene.add(o)
shell(scene)
scene.write()

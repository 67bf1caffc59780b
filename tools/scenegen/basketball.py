# Writes content/scenes/Basket Ball.json: the basketball game, portrait 1024 x 1368, the world
# 10.24 x 13.68 units (100 pixels a unit) centred on the origin.
# Run it again after changing the layout: python3 tools/scenegen/basketball.py
from playscene.minigames import *

B = "art/basketball/"
RIM = (0, 1.2)          # the middle of the ring; the highest aim
BALL = (0, -4.6)        # where the ball rests

bar, life_paths = lives_bar((-4.2, 6.1))
objs = []
objs.append(camera(6.84, {"class": "BasketBallMain", "ind": "Hint", "endCollider": "End Collider", "basketBall": "basketball",
                          "net": "Net", "endPosition": "End Position", "lifes": life_paths, "healthBar": "Health Bar",
                          "lostGamePopup": "Canvas/Lost Game"}, extra=[reward_component(), gesture_hint("Hint", hide_on_press=False), keep_width(top=["Health Bar"])],
                   children=[reward_stars()]))
objs.append(picture("Background", B + "background.svg", (0, 0), -100))
objs += background_beyond(B)
objs.append(picture("Backboard", B + "backboard.svg", (RIM[0], RIM[1] + 1.15), 2))
objs.append(picture("Rim Back", B + "rim_back.svg", RIM, 5))
# The net's walls (on only while a scored ball drops) lead the ball onto the end trigger.
walls = [{"name": f"Net {side}", "position": [sx * 0.5, -0.45], "rotation": -sx * 15,
          "components": [{"class": "BoxCollider2D", "size": [0.08, 1.0], "enabled": False}]}
         for side, sx in (("Left", -1), ("Right", 1))]
objs.append(picture("Net", B + "net.svg", RIM, 9, children=walls))
# The rim trigger: a good throw rises through it and falls back into it. Kinematic, so that it
# notices the flying ball, which has no body of its own.
objs.append({"name": "Collider", "position": list(RIM),
             "components": [{"class": "BoxCollider2D", "size": [1.0, 0.4], "isTrigger": True},
                            {"class": "RigidBody2D", "bodyType": "Kinematic"},
                            {"class": "BasketCollider"}]})
objs.append({"name": "End Collider", "position": [RIM[0], RIM[1] - 1.3], "active": False,
             "components": [{"class": "BoxCollider2D", "size": [1.8, 0.3], "isTrigger": True}, {"class": "BasketCollider"}]})
objs.append({"name": "End Position", "position": list(RIM)})
objs.append(picture("basketball", B + "ball.svg", BALL, 10, extra=[{"class": "CircleCollider2D", "radius": 0.72}]))
objs.append({"name": "Basketball Hit", "components": [{"class": "AudioSource", "clip": "audio/throw.wav", "playOnAwake": False}]})
objs.append(picture("Hint", M + "hint.svg", (1.7, -3.7), 30,
                   extra=[{"class": "AnimationController", "clips": ["anim/minigames/hint_bob.json"]}]))
objs.append(bar)
objs.append(ui_canvas("Canvas", PORTRAIT, [reward_counter(M + "reward_basketball.svg"), lost_popup("Canvas", "Basket Ball", M + "reward_basketball.svg")]))

scene = minigame_scene("Basket Ball")
for o in objs:
    scene.add(o)
shell(scene)
scene.write()

# Writes content/scenes/FootBall.json: the football penalty game, portrait 1024 x 1368, the world
# 10.24 x 13.68 units centred on the origin. The goal stands on the goal line (y 3.15) at the
# top; a tap above y 3.3 kicks. Ground, posts, goal trigger and keeper bodies carry
# FootballCollision. The ball meets them only once it falls, except the keeper's body, a trigger
# on a kinematic body that stops a ball flying straight at it.
# Run it again after changing the layout: python3 tools/scenegen/football.py
from playscene.minigames import *

F = "art/football/"
GOAL_LINE = 3.15
POSTS = 2.56
BALL = (0, -5)
KEEPERS = ("bear", "bunny", "frog")


def collider(name, pos, size, trigger=False, kinematic=False):
    comps = [{"class": "BoxCollider2D", "size": list(size), "isTrigger": trigger}]
    if kinematic:
        comps.append({"class": "RigidBody2D", "bodyType": "Kinematic"})
    comps.append({"class": "FootballCollision"})
    return {"name": name, "position": list(pos), "components": comps}


def keeper(kind):
    body = collider("Keeper body", (0, 1.25), (1.5, 2.4), trigger=True, kinematic=True)
    return {"name": f"Keeper {kind.title()}", "position": [0.5, GOAL_LINE + 0.05], "active": False,
            "components": [{"class": "GoalKeeper"}],
            "children": [picture("Picture", F + f"keeper_{kind}.svg", (0, 0), 5, children=[body])]}


bar, life_paths = lives_bar((-4.2, -6.1))
keepers = [keeper(k) for k in KEEPERS]
cam = camera(6.84, {"class": "FootballScene", "football": "football", "ind": "Hint", "poles": ["Left Post/Poll", "Right Post/Poll"],
                    "healthBar": "Health Bar", "lifes": life_paths, "characters": [k["name"] for k in keepers],
                    "tryAgainPanel": "Canvas/Lost Game"}, extra=[reward_component(), gesture_hint("Hint", hide_on_press=False), keep_width(bottom=["Health Bar"])],
             children=[reward_stars()])
# A post's collider is as wide as a finger (the content checker's rule for solid colliders): its
# inner edge is the inner edge of the painted post, the rest lies outside the goal.
posts = [dict(collider("Poll", (sx * (POSTS + 0.22), GOAL_LINE + 1.65), (0.8, 3.3)), name="Poll") for sx in (-1, 1)]

scene = minigame_scene("FootBall")
for o in [cam,
          picture("Background", F + "background.svg", (0, 0), -100),
          *background_beyond(F),
          picture("Goal", F + "goal.svg", (0, GOAL_LINE + 1.9), 2),
          {"name": "Left Post", "children": [posts[0]]},
          {"name": "Right Post", "children": [posts[1]]},
          collider("Poll Trigger", (0, GOAL_LINE + 1.7), (2 * POSTS - 0.36, 3.3), trigger=True),
          collider("Ground Collider", (0, GOAL_LINE - 0.4), (14, 0.8)),
          *keepers,
          picture("football", F + "ball.svg", BALL, 20,
                  extra=[{"class": "CircleCollider2D", "radius": 0.55}, {"class": "FootballScript"}]),
          {"name": "Football Hit", "components": [{"class": "AudioSource", "clip": "audio/kick.wav", "playOnAwake": False}]},
          picture("Hint", M + "hint.svg", (1.6, -3.9), 30,
                  extra=[{"class": "AnimationController", "clips": ["anim/minigames/hint_bob.json"]}]),
          bar,
          ui_canvas("Canvas", PORTRAIT, [reward_counter(M + "reward_football.svg", anchor=(0, 0), position=(70, 300)), lost_popup("Canvas", "FootBall", M + "reward_football.svg")])]:
    scene.add(o)
shell(scene)
scene.write()

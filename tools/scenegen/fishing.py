# Writes content/scenes/Fishing.json: the calm fishing lake, landscape 1368 x 1024, the world
# 13.68 x 10.24 units centred on the origin (the lake goes on beyond its sides for wider screens);
# the water below y -0.9, fish swim between y -4.48 and -2.63. No lives and no music of its own:
# the music playing goes on.
# Run it again after changing the layout: python3 tools/scenegen/fishing.py
from playscene import component, obj
from playscene.minigames import (ARCADE, LANDSCAPE, button, gesture_hint, hint, in_corner, minigame_scene, picture,
                                  reward_component, reward_counter, reward_stars, shell, ui_canvas)
from playscene.settings_panel import go_to

F = "art/fishing/"
BOAT = (-2.5, -0.75)
TIP = (2.6, 1.3)      # the rod's tip, from the boat (the picture's pixel 540, 20)
REST = (2.6, 0.55)    # where the hook hangs between casts
FISH_MARGIN = 1.36    # from the view's side to where a fish enters: more than half a fish

scene = minigame_scene("Fishing", portrait=False)
scene.add(obj("Main Camera", component("Camera", orthographicSize=5.12, backgroundColor=[0.56, 0.82, 0.93, 1]),
              component("GeneralButtons", buttons=["Canvas/Arcade Button"]), reward_component(with_card=False),
              tag="MainCamera", position=[0, 0, -10], children=[reward_stars()]))
scene.add(picture("Background", F + "background.svg", (0, 0), -100))

# The fish: a template copied every 2 to 6 seconds, entering at one point and leaving at the other.
# The points keep just beyond the sides of the view on every screen shape (a fish is 2 units
# long), so a fish swims in from the edge and out of it, crossing what a child sees in 16 s.
scene.add(obj("Fish Template", component("FishData"), active=False,
              children=[picture("fish", F + "fish_orange.svg", (0, 0), 11)]))
scene.add(obj("Point 1", component("BeyondTheViewsSide", side=-1, margin=FISH_MARGIN), position=[-8.2, -3.5]))
scene.add(obj("Point 2", component("BeyondTheViewsSide", side=1, margin=FISH_MARGIN), position=[8.2, -3.5]))
scene.add(obj("Fish", component("BoatScene", fishParent="Fish Template", points=["Point 1", "Point 2"],
                                fishSprites=[F + "fish_orange.svg", F + "fish_pink.svg", F + "fish_yellow.svg"])))

# The boat takes the taps; its clip carries the hook (kinematic, so that it notices the fish).
scene.add(obj("boat",
           component("SpriteRenderer", sprite=F + "boat.svg", sortingOrder=10),
           component("BoxCollider2D", size=[4.2, 2.6], offset=[-0.6, -0.1]),
           component("AudioSource", playOnAwake=False),
           component("AnimationController", clips=["anim/fishing/fishing_rod.json"], enabled=False),
           component("Boat", fishingRod="boat", hook="boat/hook", boat="boat", bucket="boat/Bucket",
                     audio="audio/reel.wav", particles="boat/Bucket/Sparkles"),
           position=list(BOAT),
           children=[
               obj("Rod Tip", position=list(TIP)),
               obj("hook", component("SpriteRenderer", sprite=F + "hook.svg", sortingOrder=12),
                   component("CircleCollider2D", radius=0.35, isTrigger=True),
                   component("RigidBody2D", bodyType="Kinematic"), component("CollectFish"), position=list(REST)),
               obj("Line", component("LineRenderer", startWidth=0.05, endWidth=0.05, startColor=[0.36, 0.23, 0.16, 1],
                                     endColor=[0.36, 0.23, 0.16, 1], sortingOrder=11),
                   component("FishingLine", rodTip="boat/Rod Tip", hook="boat/hook")),
               obj("Bucket", component("SpriteRenderer", sprite=F + "bucket_back.svg", sortingOrder=20), position=[-2.1, 0.35],
                   scale=0.8,
                   children=[picture("Front", F + "bucket_front.svg", (0, 0), 30),
                             obj("Sparkles", component("ParticleSystem", playOnAwake=False, looping=False, duration=1,
                                                       emissionRate=0, bursts=[{"time": 0, "count": 24}],
                                                       startLifetime=[0.5, 1.0], startSpeed=[2, 4], startSize=[0.15, 0.35],
                                                       direction=90, spread=120, gravity=4, fadeOut=True,
                                                       startColor=[1, 0.9, 0.3, 1], sortingOrder=35),
                                 position=[0, 0.2])])]))
# A first-time child taps the water or a fish, or drags the hook: any press on the lake casts,
# and a tapping hand on the water shows it at the start and after a while without a try.
scene.add(obj("Lake", component("CastOnTouch", boat="boat"), gesture_hint("Lake/Hint", idle_seconds=7),
              children=[hint("Hint", "art/minigames/hint_tap.svg", "anim/minigames/hint_tap.json", (1.2, -2.3))]))
scene.add(obj("Trash", component("AudioSource", clip="audio/splash.wav", playOnAwake=False)))
scene.add(obj("Jingle", component("AudioSource", clip="audio/yum.wav", playOnAwake=False)))
# Fishing has no end: the corner button goes back to the games corner.
back = in_corner(button("Arcade Button", "art/minigames/home.svg", (124, -132), (180, 180), go_to(ARCADE), "Canvas"),
                 (0, 1))
scene.add(ui_canvas("Canvas", LANDSCAPE, [back, reward_counter("art/minigames/reward_fish.svg", position=(270, -80))]))
shell(scene)
scene.write()

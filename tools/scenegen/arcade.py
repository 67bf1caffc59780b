# Writes content/scenes/Arcade.json: the games corner, landscape 1368 x 1024 (its room goes on
# beyond the sides for wider screens, the cards stay in the middle). One big picture
# card per game, each leading to its game through "Loading"; the map button at the bottom left and
# the back key lead back to the map.
# A game whose scene is not in content/scenes yet gets no card: run this again when it is added.
# Run it again after changing the layout: python3 tools/scenegen/arcade.py
import os

from playscene import component, obj
from playscene.minigames import LANDSCAPE, button, in_corner, minigame_scene, picture, shell, ui_canvas
from playscene.settings_panel import go_to
from playscene.ui import call
from playscene.scene import CONTENT

A = "art/arcade/"
GAMES = [("Basket Ball", "basketball.svg"), ("Wack A Mole", "whackamole.svg"), ("Fishing", "fishing.svg"),
         ("Car Game", "car.svg"), ("FootBall", "football.svg")]
present = [g for g in GAMES if os.path.isfile(os.path.join(CONTENT, "scenes", g[0] + ".json"))]
# Card centres in canvas units from the middle: one row of up to three, else three above, two below.
SLOTS = [(-420, 150), (0, 150), (420, 150), (-210, -250), (210, -250)] if len(present) > 3 else \
    [(-420, -20), (0, -20), (420, -20)]
scene = minigame_scene("Arcade", portrait=False)
# The cards are switched off while the screen wipes away to "Loading".
scene.add(obj("Main Camera", component("Camera", orthographicSize=5.12, backgroundColor=[0.98, 0.92, 0.96, 1]),
              component("GeneralButtons", buttons=["Canvas/" + name for name, _ in present] + ["Canvas/Map Button"]),
              tag="MainCamera", position=[0, 0, -10]))
scene.add(picture("Background", A + "background.svg", (0, 0), -100))
cards = [button(name, A + art, slot, (320, 320), go_to(name), "Canvas") for (name, art), slot in zip(present, SLOTS)]
# The way back to the map on screen, as the back key goes: at once, without the loading screen.
# It keeps to the bottom left corner on every screen shape.
back = in_corner(button("Map Button", A + "map_button.svg", (124, 122), (190, 190),
                        [call("Next", "nextButtonClickButtonWithoutLoading", "Jungle Map 1", cls="NextButtonEventClick")],
                        "Canvas"), (0, 0))
scene.add(ui_canvas("Canvas", LANDSCAPE, cards + [back]))
# The back key leads to the map screen with the arcade's sign.
scene.add(obj("Back Key", component("BackButtonScript", goToSceneName="Jungle Map 1")))
shell(scene)
scene.write()

# Writes content/scenes/Jungle Map 1.json: the first screen of the jungle map, with the market
# stall and the sign to the games corner.
from playscene.jungle import A, arrows, canvas, map_screen, place_sign, target, trees_and_sun
from playscene.scene import component

scene = map_screen(1, component("JungleP1", par="Sparkles"))
scene.add(target("stall", A + "stall.svg", (-1.2, -1.05), [4.0, 3.6]))
scene.find("Sparkles")["position"] = [-1.2, -0.4]
trees_and_sun(scene, 1)
scene.add(canvas(arrows(1) + [place_sign("Arcade Sign", "arcade_sign.svg", (420, -110), "Arcade")]))
scene.write()

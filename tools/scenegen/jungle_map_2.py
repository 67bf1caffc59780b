# Writes content/scenes/Jungle Map 2.json: the second screen of the jungle map, with the houses
# (the bedroom and the kitchen) and the sign to the playground.
from playscene.jungle import A, arrows, canvas, map_screen, place_sign, target, trees_and_sun
from playscene.scene import component

scene = map_screen(2, component("JungleP2", particles="Sparkles"))
scene.add(target("bedroom exterior", A + "house_bedroom.svg", (-3.6, -0.95), [3.6, 3.8]))
scene.add(target("Kitchen exterior", A + "house_kitchen.svg", (1.2, -0.95), [3.6, 3.8]))
trees_and_sun(scene, 2)
scene.add(canvas(arrows(2) + [place_sign("Playground Sign", "playground_sign.svg", (520, -100), "Playground")]))
scene.write()

# Writes content/scenes/Jungle Map 3.json: the third screen of the jungle map, with the lion's
# and the dragon's caves; a tap on a cave shows the button that leads inside.
from playscene.jungle import A, arrows, canvas, cave_button, map_screen, target, trees_and_sun
from playscene.scene import component

scene = map_screen(3, component("JungleP3", lionButton="Lion Cave Canvas/Lion Cave Button",
                                dragonButton="Dragon Cave Canvas/Dragon Cave Button"))
scene.add(target("Lion Cave", A + "cave_lion.svg", (-3.3, -1.35), [4.2, 3.2]))
scene.add(target("Dragon Cave", A + "cave_dragon.svg", (3.1, -1.35), [4.2, 3.2]))
scene.add(cave_button("Lion Cave", (-3.3, 1.2), "Lion Cave"))
scene.add(cave_button("Dragon Cave", (3.1, 1.2), "Dragon Cave"))
trees_and_sun(scene, 3)
scene.add(canvas(arrows(3)))
scene.write()

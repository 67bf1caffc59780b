# Writes content/scenes/Loading.json: the loading screen between places. The bear floats by in
# its balloon over the menu's garden beside a sand timer while the bar fills; then the scene
# asked for opens.
# Run it again after changing the layout: python3 tools/scenegen/loading.py
from playscene import Scene, component, obj
from playscene.settings_panel import ad_manager, settings_panel, transitions
from playscene.ui import canvas, full_screen, image, text, ui

A = "art/shell/"
scene = Scene("Loading")
scene.add(obj("Main Camera", component("Camera", orthographicSize=5.12, backgroundColor=[0.47, 0.78, 0.9, 1]),
              tag="MainCamera", position=[0, 0, -10]))
scene.add(canvas("Loading Canvas", children=[
    full_screen("Garden", image(A + "menu_background.svg", raycast=False)),
    ui("Balloon", image(A + "loading.svg", raycast=False),
       component("AnimationController", clips=["anim/shell/balloon_bob.json"]), position=(0, 90), size=(300, 380)),
    ui("Bar Frame", image(A + "bar_frame.svg", raycast=False), position=(0, -250), size=(760, 90), children=[
        ui("Bar", image(A + "bar_fill.svg", raycast=False, type="Filled", fillMethod="Horizontal", fillAmount=0),
           position=(0, 3), size=(716, 46)),
    ]),
    ui("Label", text("Loading: 0%", 44, color=(0.36, 0.23, 0.16, 1)), position=(0, -340), size=(700, 70)),
    # The sand timer beside the balloon says "wait" without a word.
    ui("Sand Timer", image(A + "hourglass.svg", raycast=False),
       component("AnimationController", clips=["anim/shell/hourglass_pulse.json"]), position=(260, 40), size=(130, 180)),
]))
scene.add(obj("Loader", component("LoadingBar", fillBar="Loading Canvas/Bar Frame/Bar", text="Loading Canvas/Label",
                                  loadingPicture="Loading Canvas/Balloon", loading=A + "loading.svg",
                                  loadingAd=A + "loading_ad.svg")))
transitions(scene)
ad_manager(scene)
settings_panel(scene)
scene.write()

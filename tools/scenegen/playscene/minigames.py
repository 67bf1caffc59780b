# The pieces every mini-game scene shares: the camera with the feedback sounds (MiniGameSounds),
# the lives bar, the UI canvas and the lost popup (LostGame) with its restart and home buttons.
# A mini-game is no free-play place: it has no drag controller and no save service.
#
#   from playscene.minigames import PORTRAIT, camera, lives_bar, lost_popup, minigame_scene, ui_canvas
#   scene = minigame_scene("Basket Ball")                        # portrait 1024 x 1368
#   bar, lifes = lives_bar((-4.2, 6.1))                          # the hearts; `lifes` for the game's field
#   scene.add(camera(6.84, component("BasketBallMain", lifes=lifes, ...)))
#   scene.add(ui_canvas("Canvas", PORTRAIT, [lost_popup("Canvas", "Basket Ball")]))
#   shell(scene)                                                 # settings panel and transitions
#   scene.write()
from .scene import Scene
from .settings_panel import go_to, settings_panel, transitions

ARCADE = "Arcade"

M = "art/minigames/"
PORTRAIT = [1024, 1368]
LANDSCAPE = [1368, 1024]


def camera(size, game_component=None, extra=None, sounds=True, background=(0.62, 0.85, 0.94, 1),
           popup_canvas="Canvas", children=None):
    """The main camera, carrying the game's own component and MiniGameSounds, and the lost popup's
    buttons (under `popup_canvas`) as the buttons a transition switches off."""
    comps = [{"class": "Camera", "orthographicSize": size, "backgroundColor": list(background)},
             {"class": "GeneralButtons",
              "buttons": [f"{popup_canvas}/Lost Game/Restart", f"{popup_canvas}/Lost Game/Home"]}]
    if game_component:
        comps.append(game_component)
    if sounds:
        comps.append({"class": "AudioSource", "playOnAwake": False})
        comps.append({"class": "MiniGameSounds", "audio": ["audio/applause_1.wav", "audio/applause_2.wav", "audio/cheer.wav"],
                      "missedSound": "audio/missed.wav"})
    comps += extra or []
    cam = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": comps}
    if children:
        cam["children"] = list(children)
    return cam


def picture(name, art, pos, order, scale=None, extra=None, children=None, active=True):
    o = {"name": name, "position": list(pos), "components": [{"class": "SpriteRenderer", "sprite": art, "sortingOrder": order}]}
    if scale is not None:
        o["scale"] = scale
    if extra:
        o["components"] += extra
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def lives_bar(pos, count=3, gap=1.05, order=40):
    """The bar of life hearts (world objects). Returns the bar and the paths of its icons."""
    icons = [picture(f"Life {i + 1}", M + "heart.svg", (i * gap, 0), order) for i in range(count)]
    bar = {"name": "Health Bar", "position": list(pos), "children": icons}
    return bar, [f"Health Bar/Life {i + 1}" for i in range(count)]


def ui_canvas(name, reference, children, order=10):
    match = 0 if reference[0] < reference[1] else 1
    return {"name": name, "components": [{"class": "Canvas", "sortingOrder": order},
                                         {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                                          "referenceResolution": reference, "matchWidthOrHeight": match},
                                         {"class": "RectTransform"}],
            "children": children}


def button(name, art, pos, size, calls, parent_path):
    """A big picture button; `parent_path` is the path of the object it is put under."""
    return {"name": name, "position": list(pos),
            "components": [{"class": "RectTransform", "sizeDelta": list(size)},
                           {"class": "Image", "sprite": art, "preserveAspect": True},
                           {"class": "AudioSource", "clip": "audio/button.wav", "playOnAwake": False},
                           {"class": "Button", "audioSource": parent_path + "/" + name, "onClickCalls": calls}]}


def in_corner(ui_object, anchor):
    """`ui_object` (made by button()) placed from the screen's corner `anchor` ((0, 0) bottom
    left, (0, 1) top left) instead of its middle, so that it keeps to that corner on a wider or
    narrower screen."""
    rect = next(c for c in ui_object["components"] if c["class"] == "RectTransform")
    rect["anchorMin"] = rect["anchorMax"] = list(anchor)
    return ui_object


STAR = "art/playground/star.svg"
COUNTER_PICTURES = 10   # pictures the counter shows; beyond them only its number grows
ICON = 72               # one picture of the counter, in canvas units
CARD_ICON = 96          # one picture on the lost card


def reward_component(canvas_name="Canvas", with_card=True):
    """The MiniGameReward for the camera: the burst "Reward Stars", the counter of reward_counter()
    and, with `with_card`, the pictures and number on the lost card of lost_popup()."""
    fields = {"class": "MiniGameReward", "burst": "Main Camera/Reward Stars",
              "counterIcons": [f"{canvas_name}/Counter/Picture {i + 1}" for i in range(COUNTER_PICTURES)],
              "counterNumber": f"{canvas_name}/Counter/Number"}
    if with_card:
        fields["cardIcons"] = [f"{canvas_name}/Lost Game/Card/Picture {i + 1}" for i in range(COUNTER_PICTURES)]
        fields["cardNumber"] = f"{canvas_name}/Lost Game/Card/Number"
    return fields


def gesture_hint(path, idle_seconds=None, hide_on_press=None, ui_press_is_a_try=None):
    """The GestureHint for the camera: the hint at `path` shows at the start and again after a
    few seconds without a try; `hide_on_press=False` where the game hides it at a try that counts."""
    c = {"class": "GestureHint", "hint": path}
    if hide_on_press is not None:
        c["hideOnPress"] = hide_on_press
    if ui_press_is_a_try is not None:
        c["uiPressIsATry"] = ui_press_is_a_try
    if idle_seconds is not None:
        c["idleSeconds"] = idle_seconds
    return c


def hint(name, art, clip, position, order=45):
    """A hint: a parent at `position` holding the hand picture "Hand", which its clip moves
    about that point."""
    return {"name": name, "position": list(position),
            "children": [picture("Hand", art, (0, 0), order,
                                 extra=[{"class": "AnimationController", "clips": [clip]}])]}


def keep_width(top=(), bottom=()):
    """The KeepWidthInView for the camera of an upright game: on a screen taller than 3:4 the
    whole width stays in view; the objects at `top` and `bottom` keep to their edge, and the
    wipe in front of the camera grows with the view."""
    return {"class": "KeepWidthInView", "topObjects": list(top), "bottomObjects": list(bottom),
            "stretchObjects": ["Main Camera/Wipe"]}


# How far the pictures above and below reach in under the background (world units; 8 picture
# pixels): where two pictures merely meet, the row of screen pixels across the join is only
# partly covered by each and the camera's colour shows through as a thin line.
BEYOND_OVERLAP = 0.08


def background_beyond(art_dir, half_height=6.84):
    """The pictures that go on above and below an upright game's background (10.24 x 13.68), for
    taller screens: art_dir + "background_above.svg" and "background_below.svg" (6 units tall),
    drawn behind it and reaching BEYOND_OVERLAP in under its edges."""
    return [picture("Background Above", art_dir + "background_above.svg", (0, half_height + 3 - BEYOND_OVERLAP), -101),
            picture("Background Below", art_dir + "background_below.svg", (0, -half_height - 3 + BEYOND_OVERLAP), -101)]


def reward_stars(order=60):
    """The burst of stars copied where a child did well (the template stays hidden), for the
    main camera's children."""
    return {"name": "Reward Stars", "active": False,
            "components": [{"class": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.6,
                            "startLifetime": [0.8, 1.3], "startSpeed": [2.5, 5.5], "startSize": [0.35, 0.7],
                            "gravity": 2, "spread": 360, "emissionRate": 0, "bursts": [{"time": 0, "count": 28}],
                            "fadeOut": True, "sprite": STAR, "sortingOrder": order, "simulationSpace": "World"}]}


def _pictures(icon, size, first, per_row, gap):
    """Hidden pictures "Picture 1".. laid out in rows from `first` (canvas units)."""
    out = []
    for i in range(COUNTER_PICTURES):
        row, col = divmod(i, per_row)
        out.append({"name": f"Picture {i + 1}", "active": False,
                    "position": [first[0] + col * (size + gap), first[1] - row * (size + gap)],
                    "components": [{"class": "RectTransform", "sizeDelta": [size, size]},
                                   {"class": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]})
    return out


def _number(position, size, font, align="MiddleLeft"):
    return {"name": "Number", "position": list(position),
            "components": [{"class": "RectTransform", "sizeDelta": list(size)},
                           {"class": "Text", "text": "", "fontSize": font, "color": [0.36, 0.23, 0.16, 1],
                            "alignment": align, "raycastTarget": False}]}


def reward_counter(icon, anchor=(0, 1), position=(70, -200)):
    """The counter in a corner of the canvas: the number at `position` (from `anchor`), and one
    picture of `icon` per success in a row after it."""
    gap = 6
    pictures = _pictures(icon, ICON, (ICON + 30, 0), COUNTER_PICTURES, gap)
    number = _number((0, 0), (110, ICON), 60, "MiddleCenter")
    return {"name": "Counter", "position": list(position),
            "components": [{"class": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
                            "sizeDelta": [ICON, ICON], "pivot": [0.5, 0.5]}],
            "children": pictures + [number]}


def lost_popup(canvas_name, game_scene, icon):
    """The lost popup (inactive until the game is lost): a dimmer over the whole screen, the card
    with what the child achieved (a picture of `icon` per success and the number), and two big
    buttons, both through "Loading": restart plays `game_scene` again, home goes back to the
    games corner."""
    restart_calls, home_calls = go_to(game_scene), go_to(ARCADE)
    per_row, gap = 5, 16
    first = (-2 * (CARD_ICON + gap), 205)
    # In the card's cream window: two rows of pictures, the number below them.
    card_children = _pictures(icon, CARD_ICON, first, per_row, gap) + [_number((0, -14), (300, 80), 72, "MiddleCenter")]
    return {"name": "Lost Game", "active": False,
            "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"class": "Image", "color": [0.1, 0.05, 0.15, 0.55]},
                           {"class": "AudioSource", "playOnAwake": False},
                           {"class": "LostGame", "audio": ["audio/lost.wav"]}],
            "children": [
                {"name": "Card", "position": [0, 100],
                 "components": [{"class": "RectTransform", "sizeDelta": [760, 620]},
                                {"class": "Image", "sprite": M + "popup.svg", "raycastTarget": False}],
                 "children": card_children},
                button("Restart", M + "restart.svg", (-170, -90), (220, 220), restart_calls, canvas_name + "/Lost Game"),
                button("Home", M + "home.svg", (170, -90), (220, 220), home_calls, canvas_name + "/Lost Game")]}


def shell(scene):
    """What a mini-game has of the app around it: the settings panel and the transitions (the
    opening fade and wipe, and the entries its buttons call)."""
    transitions(scene)
    settings_panel(scene, portrait=scene.orientation == "portrait")


def minigame_scene(name, portrait=True):
    """An empty scene of a mini-game: portrait 1024 x 1368 (the screen is turned before it is
    loaded), or landscape."""
    return Scene(name, PORTRAIT if portrait else LANDSCAPE, "portrait" if portrait else "landscape")

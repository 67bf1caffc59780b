# The settings panel that every scene carries, and the pieces of the transitions between scenes.
#
#   from playscene.settings_panel import settings_panel, transitions
#   settings_panel(scene)     # the settings button at the top right, with music, vibration, home
#   transitions(scene)        # the opening fade and wipe, and the entries next buttons call
#
# The panel survives scene loads: the first scene's panel stays for the whole run and the copies
# that later scenes bring remove themselves, so every scene can (and should) carry one.
# A button leads through "Loading" to a scene with go_to(scene_name) as its click calls.

from .scene import component, local, obj
from .ui import button, call, canvas, full_screen, image, ui

PANEL = "Setting Panel"
A = "art/shell/"
GAP = 150
MUSIC = ["audio/menu_music.ogg", None, "audio/race_music.ogg", "audio/football_music.ogg", "audio/mole_music.ogg"]


def go_to(scene_name):
    """The click calls of a next button: the wipe, then "Loading", then `scene_name`
    (the scene needs transitions())."""
    return [call("Main Camera/Wipe/Wipe Picture", "Effect", scene_name, cls="GameLoader")]


def settings_panel(scene, portrait=False):
    """Adds the settings panel (with its home confirmation) to `scene`."""
    resolution = (1024, 1368) if portrait else (1368, 1024)
    corner = (1, 1)
    at = (-90, -90)
    p = PANEL

    def panel_button(name, picture, method, cls="SettingPanel", target=p):
        return button(name, A + picture, (120, 120), [call(target, method, cls=cls)], position=at, anchor=corner)

    # Drawn in this order: the first button (settings) last, on top of the ones folded under it.
    buttons = [
        panel_button("Close Button", "close.svg", "CrossButton"),
        panel_button("Home Button", "home.svg", "HomeButtonClickEvent", "ConfirmationPopup", p + "/Confirmation"),
        panel_button("Vibration Button", "vibration_on.svg", "VibrationButtonClickEvent"),
        panel_button("Music Button", "music_on.svg", "musicButtonClickEvent"),
        panel_button("Settings Button", "settings.svg", "settingsButton"),
    ]
    order = ["Settings Button", "Music Button", "Vibration Button", "Home Button", "Close Button"]
    music = [obj(f"Music {i}", component("AudioSource", clip=clip, loop=True, volume=0.3, playOnAwake=False))
             for i, clip in enumerate(MUSIC)]
    confirmation = canvas("Confirmation", order=61, resolution=resolution, match=0 if portrait else 1, components=[
        component("ConfirmationPopup", popup=local("Popup"), colliderObject=local("Popup Cover"))],
        children=[
            full_screen("Popup Cover", image(color=(0, 0, 0, 0)), active=False),
            full_screen("Popup", image(color=(0, 0, 0, 0.5)), active=False, children=[
                ui("Card", image(A + "panel_blue.svg"), size=(760, 520), children=[
                    ui("Home Picture", image(A + "home_card.svg", raycast=False), position=(0, 80), size=(190, 190)),
                    button("Yes Button", A + "yes.svg", (150, 150),
                           [call(p + "/Confirmation", "YesButton", cls="ConfirmationPopup")], position=(-150, -130)),
                    button("No Button", A + "no.svg", (150, 150),
                           [call(p + "/Confirmation", "NoButton", cls="ConfirmationPopup")], position=(150, -130)),
                ]),
            ]),
        ])
    fields = dict(isGameLandscape=False, gapBetweenButtons=GAP,
                  menuButton=[local(n) for n in order], bgSounds=[local(m["name"]) for m in music],
                  canvas=p, confirmationObject=local("Confirmation"), blackBG=local("Dimmer"),
                  colliderOfBG=local("Touch Cover"), btnMusic=local("Music Button"),
                  btnVibration=local("Vibration Button"),
                  musicOn=A + "music_on.svg", musicOff=A + "music_off.svg",
                  vibrationOn=A + "vibration_on.svg", vibrationOff=A + "vibration_off.svg")
    return scene.add(canvas(p, order=60, resolution=resolution, match=0 if portrait else 1,
                            components=[component("SettingPanel", **fields)],
                            children=[full_screen("Dimmer", image(color=(0, 0, 0, 0)), active=False),
                                      full_screen("Touch Cover", image(color=(0, 0, 0, 0)), active=False),
                                      *buttons, *music, confirmation]))


def transitions(scene, fading_speed=None):
    """Adds what a scene needs to open under a fade and to leave through "Loading": the fader
    ("Fader", ScreenFader), the wipe in front of the camera ("Main Camera/Wipe"), and the entries
    that buttons call ("Next", NextButtonEventClick)."""
    scene.add(obj("Fader", component("ScreenFader", FadingSpeed=fading_speed)))
    scene.add(obj("Next", component("NextButtonEventClick")))
    w, h = scene.resolution
    picture = full_screen("Wipe Picture", image(color=(0, 0, 0, 1), raycast=False, type="Filled"),
                          component("GameLoader", canvas="Main Camera/Wipe"))
    wipe = canvas("Wipe", world=True, resolution=(w, h), children=[picture])
    wipe["position"] = [0, 0, 10]
    wipe["scale"] = [0.01, 0.01, 1]
    scene.add(wipe, under="Main Camera")


def ad_manager(scene, package_name="com.playhouse.pretendplay"):
    """The ad manager ("Ads"): it survives scene loads once created; only the interstitial is
    pre-loaded (it is shown on the loading screen)."""
    return scene.add(obj("Ads", component("MobAdsNetwork", PackageName=package_name, bannerUsed=False,
                                          customBannerUsed=False, rewardedAdUsed=False,
                                          rewardedInterstitialUsed=False, appOpenAdUsed=False,
                                          nativeAdUsed=False)))


def splash_curtain(scene):
    """Adds the transition curtain ("Splash", SplashController): a theatre curtain that lifts
    when the scene starts; SplashController::instance->CloseSplash() lets it fall (a door that
    leads away calls it). It is as tall as its picture on the reference screen (1024 + 16 =
    1040), so that there its picture is rasterised at its own size and copied, not scaled."""
    from .ui import canvas, ui
    curtain = ui("Curtain", component("Image", sprite=A + "curtain.svg", raycastTarget=False),
                 component("AnimationController", clips=["anim/shell/splash_open.json", "anim/shell/splash_close.json"]),
                 component("SplashController", openingAnimation="anim/shell/splash_open.json",
                           closingAnimation="anim/shell/splash_close.json"),
                 size=(0, 16), anchor_min=(0, 0), anchor_max=(1, 1))
    return scene.add(canvas("Splash", order=55, children=[curtain]))

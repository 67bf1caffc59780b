# Writes content/scenes/MainMenu.json: the main menu. A playhouse, a rainbow and a smiling sun
# assemble into the logo over the garden, then the buttons pop in: the big play button (through
# "Loading" into the first place to play), privacy, rate and more games; the settings panel sits
# at the top right. The privacy popup holds the grown-ups' "no ads" switch. Every way out (the
# privacy website, rate us, the more-games pictures) asks the grown-up gate first. The privacy
# popup shows on the very first run, the quit popup on the back key.
# Run it again after changing the layout: python3 tools/scenegen/mainmenu.py
from playscene import Scene, component, obj
from playscene.settings_panel import ad_manager, go_to, settings_panel, transitions
from playscene.ui import button, call, canvas, full_screen, image, text, ui

A = "art/shell/"
FIRST_PLACE = "Jungle Map 1"  # the first place to play: the jungle map
M = "Menu Canvas"
BREATHE = "anim/shell/button_breathe.json"
BROWN = (0.36, 0.23, 0.16, 1)


def animated(clip):
    return component("AnimationController", clips=[clip], enabled=False)


def menu_button(name, picture, size, calls, position, anchor=(0.5, 0.5), children=(), extra=()):
    """A menu button: it waits at scale 0, switched off, until the menu pops it in."""
    return button(name, picture, size, calls, position=position, anchor=anchor, enabled=False, scale=[0, 0, 1],
                  extra=[animated(BREATHE), *extra], children=children)


scene = Scene("MainMenu")
buttons = ["Play Button", "Privacy Button", "Rate Button", "More Games Button"]
scene.add(obj("Main Camera", component("Camera", orthographicSize=5.12, backgroundColor=[0.47, 0.78, 0.9, 1]),
              component("MainMenu", logo=M + "/Logo", logoParts=[M + "/Logo/Rainbow", M + "/Logo/House", M + "/Logo/Sun"],
                        playButton=M + "/Play Button", exitPopup=M + "/Exit Popup",
                        privacyPolicyPopup=M + "/Privacy Popup", moreGames=M + "/More Games",
                        buttons=[M + "/" + b for b in buttons], packageName="com.playhouse.pretendplay"),
              component("GeneralButtons", buttons=[M + "/" + b for b in buttons]),
              tag="MainCamera", position=[0, 0, -10]))

play_arrow = ui("Arrow", image(A + "play_arrow.svg", raycast=False), animated("anim/shell/glow_pulse.json"),
                size=(150, 150), position=(8, 0))
# The arrow is the play button's first child: it pulses once the menu is ready.
play = button("Play Button", A + "play_disc.svg", (240, 240), go_to(FIRST_PLACE), position=(0, -300),
              enabled=False, scale=[0, 0, 1], extra=[animated(BREATHE)])
play["children"].insert(0, play_arrow)

privacy_panel = ui("Privacy Panel", image(A + "panel.svg"), size=(900, 640), position=(1663, 0), children=[
    ui("Shield", image(A + "privacy.svg", raycast=False), position=(0, 190), size=(150, 150)),
    ui("Words", text("Playhouse keeps no personal data. The ads it shows are made for children and never "
                     "personalised. Grown-ups can read the whole privacy policy on our website.", 34, BROWN),
       position=(0, 10), size=(740, 200)),
    button("OK Button", A + "yes.svg", (150, 150),
           [call(M + "/Privacy Popup", "btnOk", cls="PrivacyPolicyController")], position=(240, -200)),
    button("Website Button", A + "website.svg", (130, 130),
           [call(M + "/Privacy Popup", "btnVisitWebsite", cls="PrivacyPolicyController")], position=(0, -200)),
    # The grown-ups' "no ads" switch: it shows whether the ads are on and flips only behind the gate.
    button("Ads Button", A + "ads_on.svg", (130, 130),
           [call(M + "/Privacy Popup/Privacy Panel/Ads Button", "Toggle", cls="NoAdsSwitch")], position=(-240, -200),
           extra=[component("NoAdsSwitch", adsOn=A + "ads_on.svg", adsOff=A + "ads_off.svg")]),
])
privacy = full_screen("Privacy Popup", image(color=(0, 0, 0, 0.45)), component(
    "PrivacyPolicyController", mainObject=M + "/Privacy Popup/Privacy Panel", mainMenu="Main Camera",
    btnPrivacyPolicy=M + "/Privacy Button", btnPlay=M + "/Play Button",
    okButton=M + "/Privacy Popup/Privacy Panel/OK Button/Click",
    visitWebsiteLink="https://playhouse.example/privacy-policy",
    visitWebsite=M + "/Privacy Popup/Privacy Panel/Website Button/Click"),
    children=[privacy_panel], active=False)

exit_panel = ui("Exit Panel", image(A + "panel_blue.svg"), size=(760, 520), position=(2847, 0), children=[
    ui("Sleepy Sun", image(A + "logo_sun.svg", raycast=False), position=(0, 90), size=(190, 190)),
    button("Yes Button", A + "yes.svg", (150, 150), [call(M + "/Exit Popup", "btnYesClicked", cls="ExitPopup")],
           position=(-150, -140)),
    button("No Button", A + "no.svg", (150, 150), [call(M + "/Exit Popup", "btnNoClicked", cls="ExitPopup")],
           position=(150, -140)),
])
exit_popup = full_screen("Exit Popup", image(color=(0, 0, 0, 0.45)), component(
    "ExitPopup", popup=M + "/Exit Popup/Exit Panel", btnPrivacyPolicy=M + "/Privacy Button", btnPlay=M + "/Play Button",
    btnYes=M + "/Exit Popup/Exit Panel/Yes Button", btnNo=M + "/Exit Popup/Exit Panel/No Button"),
    children=[exit_panel], active=False)

# The more-games panel is always there; its pictures and buttons are switched on to show it.
tiles = [("Kitchen Tile", A + "ad_icon_kitchen.svg", (-220, 40)), ("Balloon Tile", A + "tile_balloon.svg", (0, 40)),
         ("House Tile", A + "tile_house.svg", (220, 40))]
more_panel = ui("Panel", component("Image", sprite=A + "panel.svg", enabled=False), size=(900, 640), children=[
    # Each game picture opens the store's page of our games, behind the grown-up gate.
    *[ui(n, component("Image", sprite=p, preserveAspect=True, enabled=False),
         component("Button", enabled=False, onClickCalls=[call(M + "/More Games", "OpenMoreGames", cls="MoreGames")]),
         position=pos, size=(180, 180)) for n, p, pos in tiles],
    ui("Close", component("Image", sprite=A + "close.svg", enabled=False),
       component("Button", enabled=False, onClickCalls=[call(M + "/More Games", "TurnOn", cls="MoreGames")]),
       position=(0, -200), size=(130, 130)),
])
more_games = full_screen("More Games", component("MoreGames"), children=[
    full_screen("Dim", component("Image", color=[0, 0, 0, 0.45], enabled=False)), more_panel])

scene.add(canvas(M, children=[
    full_screen("Garden", image(A + "menu_background.svg", raycast=False)),
    ui("Logo", position=(0, 200), size=(560, 460), children=[
        ui("Rainbow", image(A + "logo_rainbow.svg", raycast=False), position=(0, 700), size=(520, 260)),
        ui("House", image(A + "logo_house.svg", raycast=False), position=(-1800, -131), size=(360, 320)),
        ui("Sun", image(A + "logo_sun.svg", raycast=False), animated("anim/shell/sun_shine.json"),
           position=(230, 150), size=(200, 200), scale=[0, 0, 1]),
    ]),
    play,
    menu_button("Privacy Button", A + "privacy.svg", (130, 130),
                [call("Main Camera", "btnPrivacyPolicyClicked", cls="MainMenu")], (110, 100), anchor=(0, 0)),
    menu_button("Rate Button", A + "rate.svg", (130, 130), [call("Main Camera", "btnRateUsClicked", cls="MainMenu")],
                (-110, 100), anchor=(1, 0)),
    menu_button("More Games Button", A + "more_games.svg", (130, 130),
                [call(M + "/More Games", "TurnOff", cls="MoreGames")], (-270, 100), anchor=(1, 0)),
    more_games, exit_popup, privacy,
]))
transitions(scene)
ad_manager(scene)
settings_panel(scene)
scene.write()

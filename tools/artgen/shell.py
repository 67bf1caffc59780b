# The art of the app around the play: the menu's garden, the logo pieces, round icon buttons,
# popup panels, the loading balloon and bar, the settings panel's buttons and the house ads.
# No words in any picture: every button shows an icon. Run: python3 tools/artgen/shell.py
from common import *

S = "shell/"


def hl(shape_el, color, op=1.0):
    return shape_el.format(a=f'fill="{color}"' + (f' opacity="{op}"' if op < 1 else ''))


# ---------------------------------------------------------------- round buttons
def round_button(name, size, main, shade, light, icon, title):
    """A big round button: a shaded disc with a soft rim and a white icon drawn in a 100x100
    box that is scaled to the button."""
    r = size / 2 - 6
    c = size / 2
    k = size / 100.0
    body = "\n".join([
        f'<circle cx="{c}" cy="{c + 4}" r="{r}" fill="{shade}"/>',
        f'<circle cx="{c}" cy="{c}" r="{r}" fill="{main}"/>',
        f'<ellipse cx="{c - r * 0.3}" cy="{c - r * 0.45}" rx="{r * 0.45}" ry="{r * 0.22}" fill="{light}" opacity="0.7"/>',
        f'<g transform="translate({c - 50 * k * 0.9:.2f},{c - 50 * k * 0.9:.2f}) scale({k * 0.9:.3f})">{icon}</g>',
        f'<circle cx="{c}" cy="{c}" r="{r}" {ol(5)}/>',
    ])
    svg(S + name, size, size, body, title)


W = P["white"]
ICON_OL = f'stroke="{OL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'

play_icon = f'<path d="M38,26 L76,50 L38,74 Z" fill="{W}" {ICON_OL}/>'
gear_teeth = " ".join(
    f'<rect x="45" y="14" width="10" height="16" rx="3" fill="{W}" {ICON_OL} transform="rotate({a} 50 50)"/>'
    for a in range(0, 360, 45))
gear_icon = f'{gear_teeth}<circle cx="50" cy="50" r="22" fill="{W}" {ICON_OL}/><circle cx="50" cy="50" r="9" fill="{P["sky"]}" {ICON_OL}/>'
note = (f'<path d="M40,70 L40,28 L72,20 L72,62" fill="none" stroke="{OL}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="M40,70 L40,28 L72,20 L72,62" fill="none" stroke="{W}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<ellipse cx="33" cy="71" rx="11" ry="9" fill="{W}" {ICON_OL}/>'
        f'<ellipse cx="65" cy="63" rx="11" ry="9" fill="{W}" {ICON_OL}/>')
slash = (f'<path d="M20,22 L80,80" stroke="{OL}" stroke-width="14" stroke-linecap="round"/>'
         f'<path d="M20,22 L80,80" stroke="{P["red"]}" stroke-width="7" stroke-linecap="round"/>')
phone = f'<rect x="37" y="22" width="26" height="50" rx="6" fill="{W}" {ICON_OL}/><circle cx="50" cy="63" r="3" fill="{OL}"/>'
waves = (f'<path d="M27,36 C21,44 21,52 27,60" fill="none" stroke="{W}" stroke-width="5" stroke-linecap="round"/>'
         f'<path d="M73,36 C79,44 79,52 73,60" fill="none" stroke="{W}" stroke-width="5" stroke-linecap="round"/>'
         f'<path d="M18,30 C9,42 9,54 18,66" fill="none" stroke="{W}" stroke-width="5" stroke-linecap="round"/>'
         f'<path d="M82,30 C91,42 91,54 82,66" fill="none" stroke="{W}" stroke-width="5" stroke-linecap="round"/>')
home_icon = (f'<path d="M20,50 L50,24 L80,50 L72,50 L72,76 L28,76 L28,50 Z" fill="{W}" {ICON_OL}/>'
             f'<rect x="43" y="56" width="14" height="20" rx="3" fill="{P["orange"]}" {ICON_OL}/>')
cross_icon = (f'<path d="M30,30 L70,70 M70,30 L30,70" stroke="{OL}" stroke-width="16" stroke-linecap="round"/>'
              f'<path d="M30,30 L70,70 M70,30 L30,70" stroke="{W}" stroke-width="8" stroke-linecap="round"/>')
tick_icon = (f'<path d="M26,52 L43,69 L75,33" fill="none" stroke="{OL}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
             f'<path d="M26,52 L43,69 L75,33" fill="none" stroke="{W}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
star_pts = "50,16 60,39 85,40 65,56 72,81 50,67 28,81 35,56 15,40 40,39"
star_icon = f'<polygon points="{star_pts}" fill="{P["yellow"]}" {ICON_OL}/>'
shield_icon = (f'<path d="M50,16 L78,26 C78,52 68,72 50,84 C32,72 22,52 22,26 Z" fill="{W}" {ICON_OL}/>'
               f'<path d="M38,50 L47,59 L63,41" fill="none" stroke="{P["green_sh"]}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
grid_icon = "".join(f'<rect x="{x}" y="{y}" width="24" height="24" rx="6" fill="{c}" {ICON_OL}/>'
                    for (x, y, c) in [(22, 22, W), (54, 22, P["yellow_hl"]), (22, 54, P["pink_hl"]), (54, 54, W)])
globe_icon = (f'<circle cx="50" cy="50" r="28" fill="{W}" {ICON_OL}/>'
              f'<ellipse cx="50" cy="50" rx="12" ry="28" fill="none" {ICON_OL}/>'
              f'<path d="M22,50 L78,50 M27,35 L73,35 M27,65 L73,65" fill="none" {ICON_OL}/>')

round_button("play.svg", 240, P["green"], P["green_sh"], P["green_hl"], play_icon, "play: a big green button with a white triangle")
round_button("settings.svg", 120, P["blue"], P["blue_sh"], P["blue_hl"], gear_icon, "settings: a gear")
round_button("music_on.svg", 120, P["purple"], P["purple_sh"], P["purple_hl"], note, "music on: a note")
round_button("music_off.svg", 120, P["metal_sh"], P["metal_dk"], P["metal_hl"], note + slash, "music off: a crossed note")
round_button("vibration_on.svg", 120, P["teal"], P["teal_sh"], P["teal_hl"], phone + waves, "vibration on: a shaking phone")
round_button("vibration_off.svg", 120, P["metal_sh"], P["metal_dk"], P["metal_hl"], phone + slash, "vibration off")
round_button("home.svg", 120, P["orange"], P["orange_sh"], P["orange_hl"], home_icon, "home: a little house")
round_button("close.svg", 120, P["red"], P["red_sh"], P["red_hl"], cross_icon, "close: a cross")
round_button("yes.svg", 150, P["green"], P["green_sh"], P["green_hl"], tick_icon, "yes: a tick")
round_button("no.svg", 150, P["red"], P["red_sh"], P["red_hl"], cross_icon, "no: a cross")
round_button("rate.svg", 130, P["pink"], P["pink_sh"], P["pink_hl"], star_icon, "rate: a star")
round_button("privacy.svg", 130, P["blue"], P["blue_sh"], P["blue_hl"], shield_icon, "privacy: a shield with a tick")
round_button("more_games.svg", 130, P["yellow"], P["yellow_sh"], P["yellow_hl"], grid_icon, "more games: four tiles")
round_button("website.svg", 130, P["teal"], P["teal_sh"], P["teal_hl"], globe_icon, "the website: a globe")

# ---------------------------------------------------------------- panels
def panel(name, w, h, main, shade, title):
    body = "\n".join([
        f'<rect x="8" y="14" width="{w - 16}" height="{h - 20}" rx="48" fill="{shade}"/>',
        f'<rect x="8" y="8" width="{w - 16}" height="{h - 20}" rx="48" fill="{main}"/>',
        f'<rect x="30" y="30" width="{w - 60}" height="{h - 64}" rx="32" fill="{P["cream"]}"/>',
        f'<rect x="30" y="30" width="{w - 60}" height="{h - 64}" rx="32" fill="none" stroke="{P["cream_sh"]}" stroke-width="4"/>',
        f'<rect x="8" y="8" width="{w - 16}" height="{h - 20}" rx="48" {ol(6)}/>',
    ])
    svg(S + name, w, h, body, title)


panel("panel.svg", 900, 640, P["orange"], P["orange_sh"], "a popup panel: a warm frame round a cream card")
panel("panel_blue.svg", 760, 520, P["sky"], P["sky_sh"], "a smaller blue popup panel")

# ---------------------------------------------------------------- the logo, in three pieces
# 1: a little playhouse, 2: a rainbow under it, 3: a smiling sun that pops on top.
svg(S + "logo_house.svg", 360, 320, f'''
{lit(path("M40,150 L180,40 L320,150 Z"), 180, 110, P["red"], P["red_sh"], 0.9)}
{lit(rect(70, 140, 220, 160, 18), 180, 220, P["yellow"], P["yellow_sh"], 0.92)}
{lit(rect(150, 200, 60, 100, 26), 180, 250, P["blue"], P["blue_sh"], 0.9)}
<circle cx="196" cy="252" r="5" fill="{P["yellow"]}" {st(3)}/>
{lit(rect(92, 170, 46, 46, 10), 115, 193, P["sky_hl"], P["sky"], 0.85)}
{lit(rect(222, 170, 46, 46, 10), 245, 193, P["sky_hl"], P["sky"], 0.85)}
<path d="M115,170 L115,216 M92,193 L138,193 M245,170 L245,216 M222,193 L268,193" fill="none" {st(4)}/>
{lit(rect(232, 58, 36, 60, 6), 250, 88, P["wood"], P["wood_sh"], 0.85)}
<path d="M120,80 C140,60 160,62 172,70" fill="none" stroke="{P["red_hl"]}" stroke-width="8" stroke-linecap="round"/>
''', "logo piece 1: a little playhouse with a red roof")

bands = [P["red"], P["orange"], P["yellow"], P["green"], P["blue"], P["purple"]]
arcs = []
for i, col in enumerate(bands):
    rr = 230 - i * 22
    arcs.append(f'<path d="M{260 - rr},240 A{rr},{rr} 0 0 1 {260 + rr},240" fill="none" stroke="{col}" stroke-width="22"/>')
svg(S + "logo_rainbow.svg", 520, 260, "\n".join([
    f'<path d="M30,240 A230,230 0 0 1 490,240" fill="none" stroke="{OL}" stroke-width="6"/>',
    *arcs,
    f'<path d="M142,240 A118,118 0 0 1 378,240" fill="none" stroke="{OL}" stroke-width="6"/>',
    f'<ellipse cx="60" cy="236" rx="58" ry="26" fill="{W}" {st(5)}/>',
    f'<ellipse cx="460" cy="236" rx="58" ry="26" fill="{W}" {st(5)}/>',
]), "logo piece 2: a rainbow resting on two clouds")

rays = " ".join(
    f'<path d="M100,18 L112,42 L88,42 Z" fill="{P["orange"]}" {st(4)} transform="rotate({a} 100 100)"/>'
    for a in range(0, 360, 30))
svg(S + "logo_sun.svg", 200, 200, f'''
{rays}
{lit(circ(100, 100, 56), 100, 100, P["yellow"], P["yellow_sh"], 0.9)}
<ellipse cx="80" cy="92" rx="8" ry="11" fill="{P["pupil"]}"/><ellipse cx="120" cy="92" rx="8" ry="11" fill="{P["pupil"]}"/>
<circle cx="83" cy="88" r="3" fill="{W}"/><circle cx="123" cy="88" r="3" fill="{W}"/>
<ellipse cx="70" cy="114" rx="10" ry="6" fill="{P["cheek"]}" opacity="0.8"/><ellipse cx="130" cy="114" rx="10" ry="6" fill="{P["cheek"]}" opacity="0.8"/>
<path d="M82,118 C90,132 110,132 118,118" fill="{P["mouth"]}" {st(4)}/>
''', "logo piece 3: a smiling sun")

# ---------------------------------------------------------------- the menu's garden
def cloud(x, y, s):
    return (f'<g transform="translate({x},{y}) scale({s})">'
            f'<path d="M10,60 C0,60 0,40 16,38 C16,18 44,12 54,28 C62,10 96,12 96,36 C114,34 118,60 100,60 Z" '
            f'fill="{W}" stroke="{BGOL}" stroke-width="4" stroke-linejoin="round"/></g>')


def flower(x, y, col):
    petals = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="9" fill="{col}" stroke="{BGOL}" stroke-width="2.5"/>'
                     for dx, dy in [(0, -11), (10, -4), (7, 9), (-7, 9), (-10, -4)])
    return (f'<path d="M{x},{y} L{x},{y + 40}" stroke="{P["green_sh"]}" stroke-width="5" stroke-linecap="round"/>'
            f'{petals}<circle cx="{x}" cy="{y}" r="7" fill="{P["yellow"]}" stroke="{BGOL}" stroke-width="2.5"/>')


flowers = "".join(flower(x, y, c) for x, y, c in [
    (90, 900, P["pink"]), (180, 940, P["yellow_hl"]), (300, 910, P["purple_hl"]), (1080, 915, P["pink"]),
    (1190, 950, P["orange_hl"]), (1290, 905, P["purple_hl"]), (640, 965, P["red_hl"]), (760, 935, P["yellow_hl"])])
svg(S + "menu_background.svg", 1368, 1024, f'''
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="100%">
<stop offset="0%" stop-color="{P["sky"]}"/><stop offset="100%" stop-color="{P["sky_low"]}"/></linearGradient></defs>
<rect x="0" y="0" width="1368" height="1024" fill="url(#sky)"/>
{cloud(110, 120, 1.4)}{cloud(1040, 90, 1.2)}{cloud(560, 40, 0.9)}{cloud(1180, 300, 0.8)}
<path d="M0,700 C200,600 420,640 620,700 C820,760 1060,600 1368,660 L1368,1024 L0,1024 Z" fill="{P["green_hl"]}" stroke="{BGOL}" stroke-width="4"/>
<path d="M0,800 C260,730 520,790 760,800 C1000,810 1200,740 1368,780 L1368,1024 L0,1024 Z" fill="{P["green"]}" stroke="{BGOL}" stroke-width="4"/>
<path d="M0,880 C300,850 600,900 900,880 C1100,866 1250,860 1368,880 L1368,1024 L0,1024 Z" fill="{P["mint"]}" stroke="{BGOL}" stroke-width="4"/>
<g transform="translate(90,560)">
<rect x="44" y="90" width="24" height="110" rx="8" fill="{P["wood"]}" stroke="{BGOL}" stroke-width="4"/>
<circle cx="56" cy="70" r="62" fill="{P["green"]}" stroke="{BGOL}" stroke-width="4"/>
<circle cx="34" cy="56" r="9" fill="{P["red"]}" stroke="{BGOL}" stroke-width="3"/><circle cx="76" cy="82" r="9" fill="{P["red"]}" stroke="{BGOL}" stroke-width="3"/>
<circle cx="62" cy="40" r="9" fill="{P["red"]}" stroke="{BGOL}" stroke-width="3"/></g>
<g transform="translate(1170,600)">
<rect x="44" y="90" width="24" height="110" rx="8" fill="{P["wood"]}" stroke="{BGOL}" stroke-width="4"/>
<circle cx="56" cy="70" r="58" fill="{P["green_sh"]}" stroke="{BGOL}" stroke-width="4"/>
<circle cx="40" cy="60" r="8" fill="{P["orange"]}" stroke="{BGOL}" stroke-width="3"/><circle cx="72" cy="84" r="8" fill="{P["orange"]}" stroke="{BGOL}" stroke-width="3"/></g>
{flowers}
''', "the menu's garden: sky, clouds, rolling hills, fruit trees and flowers")

# ---------------------------------------------------------------- loading
def balloon(name, basket_flag, title):
    stripes = "".join(
        f'<path d="M150,40 C{150 + dx * 0.2},90 {150 + dx},170 150,250" fill="none" stroke="{OL}" stroke-width="3"/>'
        for dx in (-90, -45, 45, 90))
    flag = ""
    if basket_flag:
        flag = (f'<path d="M196,300 L196,250" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M196,250 L230,262 L196,274 Z" fill="{P["pink"]}" {st(3)}/>')
    svg(S + name, 300, 380, f'''
<path d="M70,200 C30,160 40,40 150,36 C260,40 270,160 230,200 L170,262 L130,262 Z" fill="{P["red_sh"]}"/>
<path d="M74,196 C36,156 46,44 150,40 C250,44 258,150 222,196 L168,256 L132,256 Z" fill="{P["red"]}"/>
<path d="M110,90 C100,140 118,200 140,250 L160,250 C182,200 200,140 190,90 C180,50 120,50 110,90 Z" fill="{P["yellow"]}"/>
{stripes}
<path d="M70,200 C30,160 40,40 150,36 C260,40 270,160 230,200 L170,262 L130,262 Z" {ol(5)}/>
<ellipse cx="104" cy="92" rx="18" ry="30" fill="{P["red_hl"]}" opacity="0.7"/>
<path d="M134,262 L122,300 M166,262 L178,300" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>
{lit(rect(110, 296, 80, 56, 12), 150, 324, P["wood"], P["wood_sh"], 0.88)}
<path d="M112,314 L188,314 M112,332 L188,332" stroke="{P["wood_sh"]}" stroke-width="4"/>
<circle cx="150" cy="288" r="20" fill="{P["fur"]}" {st(4)}/>
<circle cx="134" cy="272" r="8" fill="{P["fur"]}" {st(3)}/><circle cx="166" cy="272" r="8" fill="{P["fur"]}" {st(3)}/>
<ellipse cx="150" cy="296" rx="10" ry="7" fill="{P["muzzle"]}"/>
<circle cx="143" cy="284" r="3" fill="{P["pupil"]}"/><circle cx="157" cy="284" r="3" fill="{P["pupil"]}"/>
<circle cx="150" cy="292" r="2.6" fill="{P["pupil"]}"/>
{flag}
''', title)


balloon("loading.svg", False, "the bear flies in a hot-air balloon")
balloon("loading_ad.svg", True, "the bear flies in a hot-air balloon and waves a little flag")

svg(S + "bar_frame.svg", 760, 90, f'''
<rect x="6" y="10" width="748" height="74" rx="37" fill="{P["wood_sh"]}"/>
<rect x="6" y="6" width="748" height="74" rx="37" fill="{P["wood"]}"/>
<rect x="22" y="20" width="716" height="46" rx="23" fill="{P["cream_well"]}"/>
<rect x="6" y="6" width="748" height="74" rx="37" {ol(5)}/>
''', "the loading bar's wooden frame")
svg(S + "bar_fill.svg", 716, 46, f'''
<rect x="0" y="0" width="716" height="46" rx="23" fill="{P["green"]}"/>
<rect x="12" y="6" width="692" height="12" rx="6" fill="{P["green_hl"]}"/>
''', "the loading bar's green filling")

# ---------------------------------------------------------------- house ads (cross-promotion of our places)
svg(S + "ad_card_frame.svg", 980, 760, f'''
<rect x="10" y="18" width="960" height="732" rx="56" fill="{P["purple_sh"]}"/>
<rect x="10" y="10" width="960" height="732" rx="56" fill="{P["purple"]}"/>
<rect x="10" y="10" width="960" height="732" rx="56" {ol(6)}/>
{"".join(f'<circle cx="{x}" cy="{y}" r="10" fill="{P["yellow_hl"]}" {st(3)}/>' for x, y in [(40, 40), (940, 40), (40, 712), (940, 712), (490, 28)])}
''', "a house ad's frame: purple with little lights")
svg(S + "ad_banner.svg", 728, 90, f'''
<rect x="4" y="4" width="720" height="82" rx="20" fill="{P["yellow"]}" {st(4)}/>
<rect x="16" y="14" width="62" height="62" rx="14" fill="{P["sky_hl"]}" {st(3)}/>
<circle cx="47" cy="45" r="18" fill="{P["red"]}" {st(3)}/>
<path d="M47,28 C46,22 48,18 52,15" fill="none" stroke="{OL}" stroke-width="3"/>
{"".join(f'<circle cx="{x}" cy="45" r="14" fill="{c}" {st(3)}/>' for x, c in [(300, P["orange"]), (350, P["pear"]), (400, P["purple_hl"]), (450, P["red"])])}
<rect x="600" y="18" width="110" height="54" rx="27" fill="{P["green"]}" {st(4)}/>
<path d="M645,30 L672,45 L645,60 Z" fill="{W}" {st(3)}/>
''', "a house banner: the kitchen's fruit and a play button")
svg(S + "ad_icon_kitchen.svg", 128, 128, f'''
<rect x="6" y="6" width="116" height="116" rx="28" fill="{P["sky_hl"]}" {st(5)}/>
{lit(circ(64, 70, 34), 64, 70, P["red"], P["red_sh"], 0.88)}
<path d="M64,38 C63,28 66,22 72,16" fill="none" stroke="{OL}" stroke-width="6" stroke-linecap="round"/>
<path d="M68,30 C74,18 92,18 98,24 C92,34 78,36 68,30 Z" fill="{P["green"]}" {st(3)}/>
''', "the native ad's icon: an apple on a blue tile")
svg(S + "ad_choices.svg", 40, 40, f'''
<circle cx="20" cy="20" r="17" fill="{P["sky_hl"]}" {st(3)}/>
<path d="M15,11 L29,20 L15,29 Z" fill="{P["blue"]}"/>
''', "the small mark that says a picture is an ad")

# ---------------------------------------------------------------- the menu's play button in two parts
# The disc, and the arrow on it that pulses once the menu is ready.
round_button("play_disc.svg", 240, P["green"], P["green_sh"], P["green_hl"], "", "the play button's green disc")
svg(S + "play_arrow.svg", 100, 100, play_icon, "the play button's white arrow")

# ---------------------------------------------------------------- the grown-up gate and the ads switch
# The gate's keys are blank cream discs: the code writes a digit on each. The padlock says "for
# grown-ups" without words; the ads switch shows a little screen with a play mark, crossed out
# while the ads are off.
round_button("gate_key.svg", 112, P["cream"], P["cream_sh"], P["white"], "", "a key of the grown-up gate: a cream disc")
lock_icon = (f'<path d="M36,46 L36,34 C36,18 64,18 64,34 L64,46" fill="none" stroke="{OL}" stroke-width="14" stroke-linecap="round"/>'
             f'<path d="M36,46 L36,34 C36,18 64,18 64,34 L64,46" fill="none" stroke="{P["metal_hl"]}" stroke-width="7" stroke-linecap="round"/>'
             f'<rect x="26" y="44" width="48" height="38" rx="8" fill="{P["yellow"]}" {ICON_OL}/>'
             f'<circle cx="50" cy="60" r="5" fill="{OL}"/><path d="M50,62 L50,72" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>')
round_button("gate_lock.svg", 120, P["purple"], P["purple_sh"], P["purple_hl"], lock_icon, "the grown-up gate's padlock")
screen_icon = (f'<rect x="20" y="26" width="60" height="44" rx="8" fill="{W}" {ICON_OL}/>'
               f'<path d="M44,38 L58,48 L44,58 Z" fill="{P["blue"]}" {ICON_OL}/>'
               f'<path d="M40,78 L60,78" stroke="{OL}" stroke-width="6" stroke-linecap="round"/>')
round_button("ads_on.svg", 130, P["orange"], P["orange_sh"], P["orange_hl"], screen_icon, "ads on: a little screen")
round_button("ads_off.svg", 130, P["metal_sh"], P["metal_dk"], P["metal_hl"], screen_icon + slash, "ads off: a crossed screen")

# ---------------------------------------------------------------- the transition curtain
folds = "".join(
    f'<rect x="{x}" y="0" width="76" height="1000" fill="{P["red"] if i % 2 == 0 else P["red_sh"]}"/>'
    f'<rect x="{x + 12}" y="0" width="14" height="1000" fill="{P["red_hl"]}" opacity="0.35"/>'
    for i, x in enumerate(range(0, 1368, 76)))
scallops = "".join(f'<circle cx="{x + 38}" cy="1000" r="38" fill="{P["red"] if i % 2 == 0 else P["red_sh"]}"/>'
                   for i, x in enumerate(range(0, 1368, 76)))
svg(S + "curtain.svg", 1368, 1040, f'''
{folds}
{scallops}
<rect x="0" y="0" width="1368" height="70" fill="{P["yellow"]}" {st(5)}/>
{"".join(f'<circle cx="{x}" cy="35" r="12" fill="{P["orange"]}" {st(3)}/>' for x in range(60, 1368, 124))}
''', "a red theatre curtain with a yellow pelmet")

# The main menu's "more games" panel shows the balloon and the house as small tiles.
TILE_SCALE = 0.53
copy_drawn_at(S + "loading.svg", S + "tile_balloon.svg", TILE_SCALE, "the balloon, for a small tile")
copy_drawn_at(S + "logo_house.svg", S + "tile_house.svg", TILE_SCALE, "the playhouse, for a small tile")
# The settings' confirmation card shows the home button's house at 190 pixels.
copy_drawn_at(S + "home.svg", S + "home_card.svg", 190 / 120, "the home button's house, for the confirmation card")

# ---------------------------------------------------------------- the sand timer of the loading screen (130 x 180)
# It says "wait" without a word: sand running from the top glass into the bottom one.
svg(S + "hourglass.svg", 130, 180, f'''
<rect x="10" y="8" width="110" height="20" rx="10" fill="{P['wood']}" {st(5)}/>
<rect x="10" y="152" width="110" height="20" rx="10" fill="{P['wood']}" {st(5)}/>
<path d="M26,28 C26,62 52,78 60,90 C52,102 26,118 26,152 L104,152 C104,118 78,102 70,90 C78,78 104,62 104,28 Z" fill="{P['sky_hl']}" {st(5)}/>
<path d="M40,52 C48,68 58,78 65,84 C72,78 82,68 90,52 Z" fill="{P['yellow_sh']}"/>
<path d="M65,86 L65,140" fill="none" stroke="{P['yellow_sh']}" stroke-width="5" stroke-linecap="round"/>
<path d="M30,150 C36,126 52,118 65,116 C78,118 94,126 100,150 Z" fill="{P['yellow_sh']}"/>
<path d="M36,36 C38,54 46,64 52,70" fill="none" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>
''', "the loading screen's sand timer: wait a moment")

# ---------------------------------------------------------------- the cue that a place goes on (160 x 200)
# Two big soft chevrons at the side of the screen, pointing where the rest of the place lies: no
# words, and no round button's frame, so that it reads as "more this way" and not as a thing to tap.
chevrons = "".join(
    f'<path d="M{x},22 L{x + 62},100 L{x},178" fill="none" stroke="{OL}" stroke-width="44" stroke-linecap="round" '
    f'stroke-linejoin="round" opacity="{a}"/>'
    f'<path d="M{x},22 L{x + 62},100 L{x},178" fill="none" stroke="{P["yellow"]}" stroke-width="32" '
    f'stroke-linecap="round" stroke-linejoin="round" opacity="{a}"/>'
    f'<path d="M{x + 4},34 L{x + 50},94" fill="none" stroke="{P["yellow_hl"]}" stroke-width="9" '
    f'stroke-linecap="round" opacity="{a}"/>'
    for x, a in ((26, 0.75), (76, 1)))
svg(S + "more_this_way_right.svg", 160, 200, chevrons, "the place goes on to the right")
svg(S + "more_this_way_left.svg", 160, 200, f'<g transform="translate(160,0) scale(-1,1)">{chevrons}</g>',
    "the place goes on to the left")

# The pieces every mini-game shares: the life heart, the lost popup with its restart and home
# buttons, and the pointing hint. Run: python3 tools/artgen/minigames.py
import json
import os
from common import *

M = "minigames/"


def pivot(name, px, py):
    """Writes the picture's settings file with its pivot (fractions from the bottom left)."""
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump({"pivot": [px, py]}, f)
        f.write("\n")


# ---------------------------------------------------------------- life heart (96 x 90)
heart = "M48,84 C20,64 6,48 6,30 C6,15 17,6 29,6 C38,6 44,11 48,18 C52,11 58,6 67,6 C79,6 90,15 90,30 C90,48 76,64 48,84 Z"
svg(M + "heart.svg", 96, 90, f'''
{lit(path(heart), 48, 44, P['red'], P['red_sh'], 0.88, extra=f'<ellipse cx="28" cy="26" rx="9" ry="7" fill="{P["red_hl"]}"/>')}
''', "a life: a round red heart")

# ---------------------------------------------------------------- popup panel (760 x 620)
# The cream window (y 44 to 380) is where the scene shows what the child achieved: a picture
# per success and their number; the restart and home buttons sit on the purple below it.
svg(M + "popup.svg", 760, 620, f'''
<rect x="14" y="22" width="732" height="586" rx="70" fill="{P['purple_sh']}"/>
<rect x="8" y="8" width="732" height="586" rx="70" fill="{P['purple']}"/>
<rect x="46" y="44" width="656" height="336" rx="48" fill="{P['cream']}"/>
<rect x="8" y="8" width="732" height="586" rx="70" {ol(6)}/>
<rect x="46" y="44" width="656" height="336" rx="48" {ol(5)}/>
<ellipse cx="150" cy="86" rx="60" ry="18" fill="{P["white"]}" opacity="0.7"/>
''', "the lost card: a soft purple card with a cream window for what the child achieved")


def round_button(name, main, shade, hl, inner, title):
    svg(M + name, 220, 220, f'''
<circle cx="114" cy="116" r="100" fill="{shade}"/>
<circle cx="108" cy="108" r="100" fill="{main}"/>
<ellipse cx="76" cy="62" rx="38" ry="24" fill="{hl}" opacity="0.8"/>
<circle cx="108" cy="108" r="100" {ol(6)}/>
{inner}
''', title)


restart_arrow = f'''
<path d="M150,108 A44,44 0 1 1 128,70" fill="none" stroke="{OL}" stroke-width="30" stroke-linecap="round"/>
<path d="M150,108 A44,44 0 1 1 128,70" fill="none" stroke="{P["white"]}" stroke-width="18" stroke-linecap="round"/>
<path d="M112,38 L162,58 L124,96 Z" fill="{P["white"]}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>
'''
round_button("restart.svg", P['green'], P['green_sh'], P['green_hl'], restart_arrow, "play again: a white turning arrow on green")

house = f'''
<path d="M58,112 L108,62 L158,112 L146,112 L146,160 L70,160 L70,112 Z" fill="{P["white"]}" stroke="{OL}" stroke-width="7" stroke-linejoin="round"/>
<rect x="96" y="124" width="26" height="36" rx="6" fill="{P['orange']}" stroke="{OL}" stroke-width="5"/>
'''
round_button("home.svg", P['blue'], P['blue_sh'], P['blue_hl'], house, "home: a white house on blue")

# ---------------------------------------------------------------- hint: a finger swiping up (200 x 300)
svg(M + "hint.svg", 200, 300, f'''
<path d="M100,20 L150,80 L118,80 L118,130 L82,130 L82,80 L50,80 Z" fill="{P['yellow']}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>
<path d="M86,170 C86,156 104,156 104,170 L104,210 C110,200 126,202 126,214 C132,206 148,210 146,224 C152,218 166,224 164,238
         L160,262 C156,282 140,292 118,292 L102,292 C84,292 72,282 66,266 L52,236 C48,226 60,218 70,226 L86,242 Z"
      fill="{P['muzzle']}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>
''', "the hint: a hand with an arrow pointing up")

# ---------------------------------------------------------------- hint: a finger that taps (200 x 230)
# The fingertip (at the top middle) is the point the hint shows; rings spread from it.
tap_hand = '''<path d="M86,90 C86,76 104,76 104,90 L104,130 C110,120 126,122 126,134 C132,126 148,130 146,144 C152,138 166,144 164,158
         L160,182 C156,202 140,212 118,212 L102,212 C84,212 72,202 66,186 L52,156 C48,146 60,138 70,146 L86,162 Z"'''
svg(M + "hint_tap.svg", 200, 230, f'''
<circle cx="95" cy="70" r="46" fill="none" stroke="{P["white"]}" stroke-width="8" opacity="0.8"/>
<circle cx="95" cy="70" r="26" fill="{P["white"]}" opacity="0.55"/>
{tap_hand} fill="{P['muzzle']}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>
''', "the hint: a hand tapping, with rings where the finger touches")

# ---------------------------------------------------------------- hint: a hand that swipes sideways (260 x 300)
svg(M + "hint_swipe.svg", 260, 300, f'''
<path d="M20,60 L70,20 L70,44 L190,44 L190,20 L240,60 L190,100 L190,76 L70,76 L70,100 Z" fill="{P['yellow']}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>
<g transform="translate(30,40)">{tap_hand} fill="{P['muzzle']}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/></g>
''', "the hint: a hand with an arrow pointing both ways, to swipe")

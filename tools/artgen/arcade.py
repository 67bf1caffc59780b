# The games corner: a bright room with a big picture card for every game. Landscape, 1368 x 1024.
# The cards reuse the games' own pictures, drawn smaller inside them.
# Run after the games' art: python3 tools/artgen/arcade.py
import os
import re
from common import *

A = "arcade/"


def inner(name, x, y, scale):
    """The shapes of an existing picture, moved to (x, y) and scaled, to draw inside another."""
    with open(os.path.join(OUT, name)) as f:
        text = f.read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body)
    body = re.sub(r"<!--.*?-->", "", body, flags=re.S)
    return f'<g transform="translate({x},{y}) scale({scale})">{body}</g>'


def card(name, main, shade, hl, picture, title):
    svg(A + name, 320, 320, f'''
<rect x="16" y="20" width="292" height="292" rx="56" fill="{shade}"/>
<rect x="10" y="10" width="292" height="292" rx="56" fill="{main}"/>
<rect x="40" y="30" width="120" height="30" rx="15" fill="{hl}" opacity="0.7"/>
<rect x="10" y="10" width="292" height="292" rx="56" {ol(6)}/>
{picture}
''', title)


card("basketball.svg", P['teal'], P['teal_sh'], P['teal_hl'],
     inner("basketball/backboard.svg", 92, 40, 0.42) + inner("basketball/net.svg", 113, 120, 0.55)
     + inner("basketball/ball.svg", 150, 160, 0.72), "basketball: a hoop and a ball")
card("whackamole.svg", P['green'], P['green_sh'], P['green_hl'],
     inner("whackamole/hole_back.svg", 46, 220, 0.8) + inner("whackamole/mole.svg", 68, 70, 0.8)
     + inner("whackamole/eyes.svg", 68, 128, 0.8) + inner("whackamole/mouth.svg", 68, 166, 0.8)
     + inner("whackamole/hole_lip.svg", 38, 238, 0.8) + inner("whackamole/hammer.svg", 128, 40, 0.6),
     "whack-a-mole: a mole in its hole and the hammer")
card("fishing.svg", P['sky'], P['sky_sh'], P['sky_hl'],
     f'<rect x="10" y="170" width="292" height="132" rx="56" fill="{P["blue"]}" opacity="0.5"/>'
     + inner("fishing/fish_orange.svg", 60, 170, 0.9) + inner("fishing/hook.svg", 214, 96, 1.2)
     + f'<path d="M244,30 L244,100" fill="none" stroke="{OL}" stroke-width="4"/>', "fishing: a fish and a hook")
car = f'''
<path d="M60,200 C60,150 90,140 120,130 L150,96 C160,86 200,86 212,96 L236,130 C262,136 262,150 262,200 Z" fill="{P['red']}" {st(6)}/>
<path d="M160,104 L202,104 L222,130 L142,130 Z" fill="{P['sky_hl']}" {st(4)}/>
<circle cx="110" cy="206" r="30" fill="{P["tyre"]}" {st(5)}/><circle cx="110" cy="206" r="12" fill="{P['metal']}"/>
<circle cx="216" cy="206" r="30" fill="{P["tyre"]}" {st(5)}/><circle cx="216" cy="206" r="12" fill="{P['metal']}"/>
<rect x="40" y="250" width="232" height="16" rx="8" fill="{P["white"]}" opacity="0.8"/>
'''
card("car.svg", P['yellow'], P['yellow_sh'], P['yellow_hl'], car, "car race: a red toy car")
patches = "".join(f'<path d="M{x},{y} l16,-12 l16,12 l-6,18 l-20,0 Z" fill="{P["coal"]}"/>'
                  for x, y in [(146, 120), (98, 170), (194, 170), (122, 232), (170, 232)])
football = f'''
<rect x="40" y="40" width="232" height="110" rx="10" fill="none" stroke="{P["white"]}" stroke-width="10"/>
<circle cx="162" cy="180" r="86" fill="{P["white"]}" {st(6)}/>
{patches}
'''
card("football.svg", P['purple'], P['purple_sh'], P['purple_hl'], football, "football: a ball before a goal")

# ---------------------------------------------------------------- the room
# Laid out for a 4:3 view of 1368 x 1024; the wall and the floor go on SIDE pixels beyond each
# side (negative x lies beyond the left one), so a wider phone (up to 2.4:1) sees more of the room.
SIDE = 556
RIGHT = 1368 + SIDE
bunting = "".join(f'<path d="M{x},60 L{x + 60},60 L{x + 30},110 Z" fill="{c}" stroke="{BGOL}" stroke-width="3"/>'
                  for x, c in zip(range(20 - 7 * 80, RIGHT, 80),
                                  [P["hill_far"], P["lilac"], P["pink_hl"], P["yellow_hl"], P["sky_hl"]] * 7))
stars = "".join(f'<path d="M{x},{y} l8,18 l20,2 l-15,13 l5,20 l-18,-10 l-18,10 l5,-20 l-15,-13 l20,-2 Z" fill="{P["sun_ray"]}" '
                f'stroke="{BGOL}" stroke-width="3"/>' for x, y in [(120, 200), (1240, 230), (680, 150), (300, 880), (1060, 900),
                                                                  (-300, 260), (-180, 870), (1620, 180), (1700, 890)])
svg(A + "background.svg", 1368 + 2 * SIDE, 1024, f'''
<g transform="translate({SIDE},0)">
<rect x="{-SIDE}" y="0" width="{1368 + 2 * SIDE}" height="1024" fill="{P["sunlight"]}"/>
<rect x="{-SIDE}" y="0" width="{1368 + 2 * SIDE}" height="760" fill="{P["arcade_wall"]}"/>
{"".join(f'<rect x="{x}" y="0" width="40" height="760" fill="{P["arcade_stripe"]}"/>' for x in range(-7 * 80, RIGHT, 80))}
<path d="M{-SIDE},60 C{-SIDE + 340},80 {RIGHT - 340},80 {RIGHT},60" fill="none" stroke="{BGOL}" stroke-width="4"/>
{bunting}
{stars}
<rect x="{-SIDE}" y="760" width="{1368 + 2 * SIDE}" height="264" fill="{P["carpet"]}"/>
<path d="M{-SIDE},760 L{RIGHT},760" fill="none" stroke="{BGOL}" stroke-width="5"/>
{"".join(f'<path d="M{x},760 L{x - 80},1024" fill="none" stroke="{P["carpet_line"]}" stroke-width="4"/>' for x in range(100 - 4 * 170, RIGHT + 100, 170))}
</g>
''', "a cheerful games room with bunting and stars")

# ---------------------------------------------------------------- the button back to the map (220 x 220)
svg(A + "map_button.svg", 220, 220, f'''
<circle cx="114" cy="116" r="100" fill="{P['green_sh']}"/>
<circle cx="108" cy="108" r="100" fill="{P['green']}"/>
<ellipse cx="76" cy="62" rx="38" ry="24" fill="{P['green_hl']}" opacity="0.8"/>
<circle cx="108" cy="108" r="100" {ol(6)}/>
<path d="M44,70 L84,56 L132,72 L172,58 L172,146 L132,160 L84,144 L44,158 Z" fill="{P['cream']}" stroke="{OL}" stroke-width="6" stroke-linejoin="round"/>
<path d="M84,56 L84,144 M132,72 L132,160" fill="none" stroke="{OL}" stroke-width="4"/>
<path d="M58,134 C76,120 92,128 108,112 C122,98 136,110 150,92" fill="none" stroke="{P['red']}" stroke-width="6" stroke-linecap="round" stroke-dasharray="2,12"/>
<circle cx="152" cy="90" r="9" fill="{P['red']}" {st(4)}/>
''', "back to the map: a folded map with a dotted path on green")


# ---------------------------------------------------------------- the games' reward pictures
# One picture per game for its counter of successes and its lost card, made of the game's own
# pictures; the scenes draw them at about 0.35 to 0.6 of their size, so their lines are drawn
# wider to keep their weight there.
copy_drawn_at("basketball/ball.svg", "minigames/reward_basketball.svg", 0.5, "a basket scored: the ball")
copy_drawn_at("football/ball.svg", "minigames/reward_football.svg", 0.7, "a goal: the ball")
copy_drawn_at("carrace/star.svg", "minigames/reward_star.svg", 0.48, "a star collected")
copy_drawn_at("fishing/fish_orange.svg", "minigames/reward_fish.svg", 0.45, "a fish caught")
svg("minigames/reward_mole.svg", 220, 220,
    inner("whackamole/mole.svg", 0, 0, 1) + inner("whackamole/eyes.svg", 0, 55, 1) + inner("whackamole/mouth.svg", 0, 103, 1),
    "an animal whacked: the mole with its happy face", drawn_at=0.38)

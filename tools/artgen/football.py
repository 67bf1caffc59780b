# The football pitch: the field seen from the penalty spot, the goal with its net, the ball and
# three keepers (a bear, a bunny and a frog in goalkeeper kits). Portrait, 1024 x 1368.
# Run: python3 tools/artgen/football.py
from common import *
from minigames import pivot

F = "football/"

# ---------------------------------------------------------------- background (1024 x 1368)
# The goal line is at picture y 369 (world y 3.15); the ball rests at picture y 1184 (world -5).
stripes = "\n".join(f'<rect x="0" y="{y}" width="1024" height="120" fill="{P["grass_stripe"] if i % 2 else P["green_hl"]}"/>'
                    for i, y in enumerate(range(250, 1368, 120)))
crowd = "\n".join(f'<circle cx="{x}" cy="{y}" r="26" fill="{c}" stroke="{BGOL}" stroke-width="3"/>'
                  for i, (x, y) in enumerate((x, y) for y in (60, 120) for x in range(30 + (y // 60 % 2) * 40, 1024, 80))
                  for c in [[P['pink_hl'], P['sky_hl'], P['yellow_hl'], P['orange_hl'], P['mint_hl']][i % 5]])
svg(F + "background.svg", 1024, 1368, f'''
<rect x="0" y="0" width="1024" height="180" fill="{P["wall_cream"]}"/>
{crowd}
<rect x="0" y="170" width="1024" height="80" fill="{P['blue']}"/>
<rect x="0" y="170" width="1024" height="80" fill="none" stroke="{BGOL}" stroke-width="4"/>
{"".join(f'<circle cx="{x}" cy="210" r="12" fill="{P["white"]}" opacity="0.8"/>' for x in range(60, 1024, 120))}
{stripes}
<path d="M0,369 L1024,369" fill="none" stroke="{P["white"]}" stroke-width="10"/>
<path d="M120,369 L70,720 L954,720 L904,369" fill="none" stroke="{P["white"]}" stroke-width="10" stroke-linejoin="round"/>
<path d="M330,720 C380,800 644,800 694,720" fill="none" stroke="{P["white"]}" stroke-width="10"/>
<ellipse cx="512" cy="1230" rx="46" ry="18" fill="{P["white"]}" opacity="0.9"/>
''', "a sunny football pitch with a cheering crowd behind the goal")

# ---------------------------------------------------------------- goal (580 x 380): posts 520 apart, bottom on the goal line
net = "\n".join(f'<path d="M{x},30 L{x},356" fill="none" stroke="{P["white"]}" stroke-width="3" opacity="0.7"/>' for x in range(60, 540, 34))
net += "\n" + "\n".join(f'<path d="M34,{y} L546,{y}" fill="none" stroke="{P["white"]}" stroke-width="3" opacity="0.7"/>' for y in range(50, 360, 34))
svg(F + "goal.svg", 580, 380, f'''
<rect x="34" y="24" width="512" height="340" fill="{P["pitch_shade"]}" opacity="0.35"/>
{net}
<rect x="16" y="8" width="36" height="364" rx="16" fill="{P["white"]}" {st(5)}/>
<rect x="528" y="8" width="36" height="364" rx="16" fill="{P["white"]}" {st(5)}/>
<rect x="16" y="8" width="548" height="34" rx="16" fill="{P["white"]}" {st(5)}/>
<path d="M26,20 L554,20" fill="none" stroke="{P['cream_sh']}" stroke-width="5" stroke-linecap="round"/>
''', "the white goal with its net")

# ---------------------------------------------------------------- ball (120 x 120)
patches = "\n".join(f'<path d="M{x},{y} l12,-9 l12,9 l-5,14 l-14,0 Z" fill="{OL}"/>'
                    for x, y in [(48, 54), (20, 36), (76, 36), (30, 84), (68, 84)])
svg(F + "ball.svg", 120, 120, f'''
{lit(circ(60, 60, 52), 60, 60, P['white'], P['cream_sh'], 0.92, sw=5)}
{patches}
<circle cx="60" cy="60" r="52" {ol(5)}/>
<ellipse cx="40" cy="30" rx="12" ry="7" fill="{P["white"]}"/>
''', "a black and white football")


# ---------------------------------------------------------------- keepers (220 x 270), feet at the bottom
def keeper(name, fur, fur_sh, face, jersey, jersey_sh, ears, top=None):
    """`top` is drawn over the head in place of the usual eyes (the frog's eyes sit on top)."""
    eyes = top if top is not None else (
        f'<circle cx="92" cy="68" r="7" fill="{P["pupil"]}"/><circle cx="128" cy="68" r="7" fill="{P["pupil"]}"/>'
        f'<circle cx="94" cy="65" r="2.5" fill="{P["white"]}"/><circle cx="130" cy="65" r="2.5" fill="{P["white"]}"/>')
    svg(F + f"keeper_{name}.svg", 220, 270, f'''
<rect x="70" y="206" width="30" height="54" rx="12" fill="{fur}" {st(4)}/>
<rect x="120" y="206" width="30" height="54" rx="12" fill="{fur}" {st(4)}/>
<ellipse cx="82" cy="262" rx="26" ry="10" fill="{P['pupil']}"/>
<ellipse cx="138" cy="262" rx="26" ry="10" fill="{P['pupil']}"/>
<path d="M58,132 C40,110 26,84 22,56" fill="none" stroke="{jersey_sh}" stroke-width="24" stroke-linecap="round"/>
<path d="M162,132 C180,110 194,84 198,56" fill="none" stroke="{jersey_sh}" stroke-width="24" stroke-linecap="round"/>
<circle cx="22" cy="48" r="22" fill="{P['yellow']}" {st(4)}/>
<circle cx="198" cy="48" r="22" fill="{P['yellow']}" {st(4)}/>
{lit(rect(52, 116, 116, 104, 40), 110, 168, jersey, jersey_sh, 0.93)}
<rect x="60" y="196" width="100" height="26" rx="10" fill="{OL}" opacity="0.85"/>
<circle cx="110" cy="160" r="20" fill="{P["white"]}" {st(3)}/>
<path d="M104,150 L112,146 L112,172" fill="none" stroke="{jersey_sh}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
{ears}
{lit(circ(110, 74, 50), 110, 74, fur, fur_sh, 0.93)}
<ellipse cx="110" cy="92" rx="26" ry="18" fill="{face}"/>
{eyes}
<ellipse cx="110" cy="86" rx="7" ry="5" fill="{P['pupil']}"/>
<path d="M100,96 C106,104 114,104 120,96" fill="none" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>
<circle cx="80" cy="88" r="8" fill="{P['cheek']}" opacity="0.6"/>
<circle cx="140" cy="88" r="8" fill="{P['cheek']}" opacity="0.6"/>
''', f"a {name} keeper in a goalkeeper kit with big yellow gloves")
    pivot(F + f"keeper_{name}.svg", 0.5, 0)


keeper("bear", P['fur'], P['fur_sh'], P['muzzle'], P['green'], P['green_sh'],
       f'<circle cx="72" cy="36" r="18" fill="{P["fur"]}" {st(4)}/><circle cx="148" cy="36" r="18" fill="{P["fur"]}" {st(4)}/>')
keeper("bunny", P["silver"], P["bunny_sh"], P["white"], P['orange'], P['orange_sh'],
       f'<path d="M84,40 C70,-10 96,-14 102,34 Z" fill="{P["silver"]}" {st(4)}/><path d="M136,40 C150,-10 124,-14 118,34 Z" fill="{P["silver"]}" {st(4)}/>')
keeper("frog", P['green_hl'], P['green'], P["frog_belly"], P['blue'], P['blue_sh'],
       "",
       f'<circle cx="82" cy="34" r="21" fill="{P["green_hl"]}" {st(4)}/><circle cx="138" cy="34" r="21" fill="{P["green_hl"]}" {st(4)}/>'
       f'<circle cx="82" cy="34" r="13" fill="{P["white"]}"/><circle cx="138" cy="34" r="13" fill="{P["white"]}"/>'
       f'<circle cx="84" cy="36" r="7" fill="{P["pupil"]}"/><circle cx="140" cy="36" r="7" fill="{P["pupil"]}"/>')

# ---------------------------------------------------------------- above and below the background (1024 x 600 each)
# A screen taller than 3:4 shows more above and below the game (KeepWidthInView): these go on
# where the background's top and bottom leave off.
svg(F + "background_above.svg", 1024, 600, f'<rect x="0" y="0" width="1024" height="600" fill="{P["wall_cream"]}"/>',
    "more of the stand's wall")
# The field's stripes go on without a break: its top 8 pixels lie in under the background's
# bottom edge (tools/scenegen/playscene/minigames.py, BEYOND_OVERLAP), so its picture y 0 is the
# background's 1360, and the stripes keep the background's 120 from its 250.
FIRST_STRIPE = 9  # the background's last stripe, begun at 250 + 9 * 120 = 1330
svg(F + "background_below.svg", 1024, 600, "\n".join(
    f'<rect x="0" y="{y}" width="1024" height="120" fill="{P["grass_stripe"] if (FIRST_STRIPE + i) % 2 else P["green_hl"]}"/>'
    for i, y in enumerate(range(250 + FIRST_STRIPE * 120 - 1360, 600, 120))), "more of the striped field")

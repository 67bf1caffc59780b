# The whack-a-mole field: grass, holes (a back and a front lip, so that the animals rise out of
# them), three animals with their faces (normal and hurt), the bomb and the hammer. Portrait,
# 1024 x 1368. Run: python3 tools/artgen/whackamole.py
from common import *
from minigames import pivot

W = "whackamole/"
# The game shows the hammer at 0.8 of its size.
HAMMER_SCALE = 0.8

# ---------------------------------------------------------------- background (1024 x 1368)
# The flowers and tufts lie clear of the holes and the grass before their fronts.
flowers = "\n".join(
    f'<circle cx="{x}" cy="{y}" r="14" fill="{c}" stroke="{BGOL}" stroke-width="3"/><circle cx="{x}" cy="{y}" r="5" fill="{P["yellow_hl"]}"/>'
    for x, y, c in [(90, 560, P["pink_hl"]), (930, 520, P["white"]), (520, 1280, P["pink_hl"]), (120, 1180, P["white"]),
                    (880, 1230, P["purple_hl"]), (300, 860, P["white"]), (720, 880, P["pink_hl"]), (60, 880, P["purple_hl"])])
tufts = "\n".join(f'<path d="M{x},{y} l8,-22 l6,20 l8,-16 l4,18" fill="none" stroke="{P["grass"]}" stroke-width="5" stroke-linecap="round"/>'
                  for x, y in [(200, 560), (900, 640), (420, 1170), (640, 560), (150, 900), (900, 1150), (430, 860)])
svg(W + "background.svg", 1024, 1368, f'''
<rect x="0" y="0" width="1024" height="300" fill="{P["sky_top"]}"/>
<ellipse cx="200" cy="300" rx="320" ry="90" fill="{P["hill_far"]}" stroke="{BGOL}" stroke-width="4"/>
<ellipse cx="820" cy="310" rx="340" ry="100" fill="{P["hill_mid"]}" stroke="{BGOL}" stroke-width="4"/>
<rect x="0" y="300" width="1024" height="1068" fill="{P["grass_lt"]}"/>
<path d="M0,300 C200,280 800,280 1024,300" fill="none" stroke="{BGOL}" stroke-width="4"/>
<circle cx="700" cy="120" r="60" fill="{P["yellow_hl"]}" stroke="{BGOL}" stroke-width="4"/>
{tufts}
{flowers}
''', "a sunny meadow")

# ---------------------------------------------------------------- hole: back (280 x 110) and front lip (300 x 80)
svg(W + "hole_back.svg", 280, 110, f'''
<ellipse cx="140" cy="55" rx="130" ry="46" fill="{P['wood_sh']}"/>
<ellipse cx="140" cy="60" rx="112" ry="34" fill="{P["hollow"]}"/>
<ellipse cx="140" cy="55" rx="130" ry="46" {ol(5)}/>
''', "the dark inside of a hole")
pivot(W + "hole_back.svg", 0.5, 0.5)
# The front (300 x 120, its pivot the hole's middle, 24 px from the top) is drawn over what rises
# out of the hole: the near lip, the near half of the hole's rim below it, and a grass apron
# under them that hides the lower part of an animal or a bomb standing in the hole.
svg(W + "hole_front.svg", 300, 120, f'''
<path d="M0,18 L12,18 C30,70 270,70 288,18 L300,18 L300,120 L0,120 Z" fill="{P["grass_lt"]}"/>
<path d="M20,24 A130,46 0 0 0 280,24 L288,18 C270,70 30,70 12,18 Z" fill="{P['wood_sh']}"/>
<path d="M20,24 A130,46 0 0 0 280,24" fill="none" {st(5)}/>
<path d="M12,18 C30,70 270,70 288,18 C270,46 30,46 12,18 Z" fill="{P['wood']}" {st(5)}/>
<path d="M40,40 C90,56 210,56 260,40" fill="none" stroke="{P['wood_hl']}" stroke-width="6" stroke-linecap="round"/>
''', "the near lip of a hole and the grass before it, drawn over what rises out of it")
pivot(W + "hole_front.svg", 0.5, 1 - 24 / 120)
# The lip alone (300 x 80), for pictures of a hole drawn on something other than grass (the games
# corner's card).
svg(W + "hole_lip.svg", 300, 80, f'''
<path d="M12,18 C30,70 270,70 288,18 C270,46 30,46 12,18 Z" fill="{P['wood']}" {st(5)}/>
<path d="M40,40 C90,56 210,56 260,40" fill="none" stroke="{P['wood_hl']}" stroke-width="6" stroke-linecap="round"/>
''', "the front lip of a hole")


# ---------------------------------------------------------------- animals (220 x 220, pivot at the bottom middle)
def body(name, main, shade, hl, belly, ears, bump=False):
    bump_el = ""
    if bump:
        bump_el = (f'<ellipse cx="110" cy="34" rx="26" ry="18" fill="{P["pink"]}" {st(4)}/>'
                   f'<path d="M96,30 L124,38 M100,40 L122,26" fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round"/>')
    svg(W + name, 220, 220, f'''
{ears}
{lit(path("M30,216 C24,120 44,40 110,40 C176,40 196,120 190,216 Z"), 110, 130, main, shade, 0.9,
     extra=f'<ellipse cx="110" cy="170" rx="58" ry="44" fill="{belly}"/><ellipse cx="70" cy="80" rx="16" ry="22" fill="{hl}" opacity="0.8"/>')}
{bump_el}
''', name)
    pivot(W + name, 0.5, 0)


mole_ears = f'<circle cx="56" cy="62" r="20" fill="{P["fur_sh"]}" {st(4)}/><circle cx="164" cy="62" r="20" fill="{P["fur_sh"]}" {st(4)}/>'
bunny_ears = (f'<path d="M62,70 C40,10 70,-6 84,58 Z" fill="{P["silver"]}" {st(4)}/><path d="M66,60 C54,24 70,16 78,54 Z" fill="{P["pink_hl"]}"/>'
              f'<path d="M158,70 C180,10 150,-6 136,58 Z" fill="{P["silver"]}" {st(4)}/><path d="M154,60 C166,24 150,16 142,54 Z" fill="{P["pink_hl"]}"/>')
frog_eyes = (f'<circle cx="66" cy="52" r="28" fill="{P["green"]}" {st(4)}/><circle cx="154" cy="52" r="28" fill="{P["green"]}" {st(4)}/>')
ANIMALS = [("mole", P['fur'], P['fur_sh'], P['fur_hl'], P['muzzle'], mole_ears),
           ("bunny", P["silver"], P["bunny_sh"], P["white"], P["white"], bunny_ears),
           ("frog", P['green'], P['green_sh'], P['green_hl'], P["frog_belly"], frog_eyes)]
for n, main, shade, hl, belly, ears in ANIMALS:
    body(n + ".svg", main, shade, hl, belly, ears)
    body(n + "_hurt.svg", main, shade, hl, belly, ears, bump=True)

# Face parts, the same for every animal, placed on the body by the scene (220 x 90).
svg(W + "eyes.svg", 220, 90, f'''
<ellipse cx="76" cy="46" rx="22" ry="26" fill="{P["white"]}" {st(4)}/><ellipse cx="144" cy="46" rx="22" ry="26" fill="{P["white"]}" {st(4)}/>
<circle cx="80" cy="50" r="12" fill="{P['pupil']}"/><circle cx="148" cy="50" r="12" fill="{P['pupil']}"/>
<circle cx="84" cy="45" r="4" fill="{P["white"]}"/><circle cx="152" cy="45" r="4" fill="{P["white"]}"/>
''', "big happy eyes")
svg(W + "eyes_hurt.svg", 220, 90, f'''
<path d="M58,30 L94,62 M94,30 L58,62 M126,30 L162,62 M162,30 L126,62" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>
<path d="M40,16 C50,4 62,4 70,14 M150,14 C158,4 170,4 180,16" fill="none" stroke="{P['yellow_sh']}" stroke-width="5" stroke-linecap="round"/>
''', "dizzy crossed eyes")
svg(W + "mouth.svg", 220, 90, f'''
<ellipse cx="110" cy="20" rx="16" ry="11" fill="{P['pink_sh']}" {st(4)}/>
<path d="M80,40 C90,70 130,70 140,40 Z" fill="{P['mouth']}" {st(4)}/>
<path d="M96,56 C104,64 116,64 124,56" fill="none" stroke="{P['tongue']}" stroke-width="7" stroke-linecap="round"/>
<circle cx="54" cy="40" r="12" fill="{P['cheek']}" opacity="0.7"/><circle cx="166" cy="40" r="12" fill="{P['cheek']}" opacity="0.7"/>
''', "a smiling mouth")
svg(W + "mouth_hurt.svg", 220, 90, f'''
<ellipse cx="110" cy="20" rx="16" ry="11" fill="{P['pink_sh']}" {st(4)}/>
<ellipse cx="110" cy="56" rx="16" ry="20" fill="{P['mouth']}" {st(4)}/>
<circle cx="54" cy="40" r="12" fill="{P['cheek']}" opacity="0.9"/><circle cx="166" cy="40" r="12" fill="{P['cheek']}" opacity="0.9"/>
''', "an 'ouch' mouth")

# ---------------------------------------------------------------- bomb (200 x 220, pivot at the bottom middle)
svg(W + "bomb.svg", 200, 220, f'''
<path d="M128,64 C138,40 150,30 168,26" fill="none" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>
<path d="M128,64 C138,40 150,30 168,26" fill="none" stroke="{P['wood_hl']}" stroke-width="5" stroke-linecap="round"/>
<path d="M168,8 L174,20 L188,18 L178,28 L186,40 L172,34 L164,44 L162,30 L150,26 L162,20 Z" fill="{P['yellow']}" stroke="{P['orange']}" stroke-width="3" stroke-linejoin="round"/>
<rect x="108" y="52" width="40" height="28" rx="6" transform="rotate(30 128 66)" fill="{P['metal']}" {st(4)}/>
<circle cx="98" cy="138" r="78" fill="{P["coal"]}"/>
<circle cx="94" cy="134" r="72" fill="{P["coal_hl"]}"/>
<ellipse cx="66" cy="104" rx="20" ry="14" fill="{P["coal_shine"]}"/>
<circle cx="98" cy="138" r="78" {ol(6)}/>
<path d="M60,140 L84,150 M136,140 L112,150" fill="none" stroke="{P["white"]}" stroke-width="7" stroke-linecap="round"/>
<path d="M82,180 C92,172 104,172 114,180" fill="none" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round"/>
''', "a round black bomb with a sparkling fuse")
pivot(W + "bomb.svg", 0.49, 0.08)

# ---------------------------------------------------------------- hammer (260 x 130): head on the left, handle to the right
svg(W + "hammer.svg", 260, 130, f'''
<rect x="80" y="52" width="172" height="26" rx="13" fill="{P['wood']}" {st(5)}/>
<path d="M96,58 L240,58" fill="none" stroke="{P['wood_hl']}" stroke-width="5" stroke-linecap="round"/>
<rect x="10" y="12" width="90" height="106" rx="26" fill="{P['red_sh']}"/>
<rect x="8" y="10" width="86" height="100" rx="24" fill="{P['red']}"/>
<rect x="20" y="20" width="20" height="70" rx="10" fill="{P['red_hl']}"/>
<rect x="8" y="10" width="90" height="106" rx="26" {ol(5)}/>
''', "a soft red toy hammer", drawn_at=HAMMER_SCALE)
# The pivot is the end of the handle, the head 150 px to its left.
pivot(W + "hammer.svg", 245 / 260, 0.5)

# ---------------------------------------------------------------- above and below the background (1024 x 600 each)
# A screen taller than 3:4 shows more above and below the game (KeepWidthInView): these go on
# where the background's top and bottom leave off.
svg(W + "background_above.svg", 1024, 600, f'<rect x="0" y="0" width="1024" height="600" fill="{P["sky_top"]}"/>', "more sky")
svg(W + "background_below.svg", 1024, 600, f'<rect x="0" y="0" width="1024" height="600" fill="{P["grass_lt"]}"/>', "more meadow")

# The bedroom's fittings that switch, change and hand out: a lamp and its light, a television with
# its pictures and its shelf, a drawer under the bed, a toy box and its toys.
# Run: python3 tools/artgen/bedroom_fittings.py
import json

from common import *

B = "bedroom/furniture/"
# The bedroom shows the television and its shelf at 0.6 of their size.
TV_SCALE = 0.6
# and the toy box with its toys at 0.8.
TOY_BOX_SCALE = 0.8


def hl(shape_el, color, op=1.0):
    return shape_el.format(a=f'fill="{color}"' + (f' opacity="{op}"' if op < 1 else ''))


def stands(name, height, lowest):
    """A thing that stands: its pivot at its lowest drawn pixel (content/art/README.md)."""
    with open(os.path.join(OUT, B + name + ".json"), "w") as f:
        f.write(json.dumps({"pivot": [0.5, round((height - lowest) / height, 4)]}) + "\n")


# ---------------------------------------------------------------- the light of a lamp
glow = "\n".join(f'<circle cx="160" cy="160" r="{r}" fill="{P["sun_pale"]}" opacity="{op}"/>'
                 for r, op in ((158, 0.16), (126, 0.22), (96, 0.28), (66, 0.36)))
svg(B + "lamp_light.svg", 320, 320, glow, "the warm light of the lamp, soft and see-through")

# ---------------------------------------------------------------- television
def tv(name, screen, title):
    svg(B + name, 280, 230, f'''
<path d="M110,34 L84,6 M170,34 L196,6" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>
<path d="M110,34 L84,6 M170,34 L196,6" fill="none" stroke="{P['metal_sh']}" stroke-width="4" stroke-linecap="round"/>
<rect x="60" y="196" width="30" height="28" rx="6" fill="{P['wood_sh']}" {st(4)}/>
<rect x="190" y="196" width="30" height="28" rx="6" fill="{P['wood_sh']}" {st(4)}/>
{lit(rect(8, 30, 264, 172, 30), 140, 116, P['red'], P['red_sh'], 0.96, ox=-2, oy=-2)}
<rect x="28" y="48" width="188" height="136" rx="22" fill="{P["screen"]}" {st(4)}/>
{screen}
<circle cx="242" cy="78" r="11" fill="{P['yellow']}" {st(4)}/>
<circle cx="242" cy="116" r="11" fill="{P['cream']}" {st(4)}/>
<rect x="232" y="144" width="20" height="34" rx="6" fill="{P['red_sh']}" {st(3)}/>
''', title, drawn_at=TV_SCALE)


tv("tv.svg", f'<path d="M44,64 L84,64" fill="none" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.25"/>',
   "a little red television, switched off; tapping it changes the picture")
tv("tv_fish.svg", f'''
<rect x="34" y="54" width="176" height="124" rx="18" fill="{P['sky']}"/>
<path d="M34,150 C70,140 110,160 150,148 C180,140 200,150 210,146 L210,160 C210,170 202,178 192,178 L52,178 C42,178 34,170 34,160 Z" fill="{P['yellow_hl']}"/>
<path d="M90,112 C110,84 150,84 166,112 C150,140 110,140 90,112 Z" fill="{P['orange']}" {st(4)}/>
<path d="M90,112 L66,94 L66,130 Z" fill="{P['orange_sh']}" {st(4)}/>
<circle cx="148" cy="106" r="6" fill="{P['white']}" {st(2)}/><circle cx="149" cy="106" r="2.5" fill="{P['pupil']}"/>
<circle cx="182" cy="80" r="7" fill="none" stroke="{P['white']}" stroke-width="3"/>
<circle cx="194" cy="64" r="4" fill="none" stroke="{P['white']}" stroke-width="3"/>
''', "the television showing a fish")
tv("tv_rainbow.svg", f'''
<rect x="34" y="54" width="176" height="124" rx="18" fill="{P['sky_hl']}"/>
''' + "\n".join(f'<path d="M{62 + i * 10},160 A{60 - i * 10},{60 - i * 10} 0 0 1 {182 - i * 10},160" fill="none" stroke="{c}" stroke-width="11"/>'
                for i, c in enumerate((P['red'], P['orange'], P['yellow'], P['green'], P['blue']))) + f'''
<circle cx="66" cy="158" r="14" fill="{P['white']}"/><circle cx="178" cy="158" r="14" fill="{P['white']}"/>
''', "the television showing a rainbow")
stars = []
import math
for cx, cy, r in ((80, 90, 16), (150, 80, 12), (120, 138, 20), (185, 140, 10)):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + math.cos(a) * rr:.1f},{cy + math.sin(a) * rr:.1f}")
    stars.append(f'<polygon points="{" ".join(pts)}" fill="{P["yellow"]}" {st(2)}/>')
tv("tv_stars.svg", f'''
<rect x="34" y="54" width="176" height="124" rx="18" fill="{P['purple_sh']}"/>
<circle cx="186" cy="78" r="16" fill="{P['cream']}"/><circle cx="194" cy="72" r="14" fill="{P['purple_sh']}"/>
{chr(10).join(stars)}
''', "the television showing stars at night")

# ---------------------------------------------------------------- the bed's drawer
WOOD, WOOD_SH, WOOD_HL = P["pine"], P["wood"], P["pine_hl"]  # the bedroom's furniture wood


def knob(x, y):
    return f'<circle cx="{x}" cy="{y}" r="11" fill="{P["yellow"]}" {st(4)}/>' + \
        f'<circle cx="{x - 3}" cy="{y - 3}" r="3.5" fill="{P["yellow_hl"]}"/>'


svg(B + "bed_drawer.svg", 310, 86, f'''
{lit(rect(5, 5, 300, 76, 14), 155, 43, WOOD, WOOD_SH, 0.96, ox=-1, oy=-1,
     extra=f'<rect x="22" y="16" width="266" height="54" rx="10" fill="{WOOD_HL}" opacity="0.5"/>')}
{knob(155, 43)}
''', "a drawer under the bed, shut")

svg(B + "bed_drawer_open.svg", 340, 140, f'''
<path d="M30,8 L310,8 L330,54 L10,54 Z" fill="{P["drawer_inside"]}" {st(4)}/>
<path d="M40,16 L300,16" fill="none" stroke="{WOOD_SH}" stroke-width="6" stroke-linecap="round" opacity="0.5"/>
{lit(rect(5, 50, 330, 84, 14), 170, 92, WOOD, WOOD_SH, 0.96, ox=-1, oy=-1,
     extra=f'<rect x="22" y="62" width="296" height="60" rx="10" fill="{WOOD_HL}" opacity="0.5"/>')}
{knob(170, 92)}
''', "the drawer pulled out towards the child; things lie in it on the line y 54")

# ---------------------------------------------------------------- the wardrobe's doors
# Each covers half of the wardrobe's opening (412 x 536 px), 4 px of room all round; the hinge
# is the door's outer edge, the knob is by the middle of the wardrobe.
def wardrobe_door(name, knob_x):
    panels = "\n".join(f'<rect x="24" y="{y}" width="166" height="{h}" rx="12" fill="{WOOD_HL}" opacity="0.55" {st(3, WOOD_SH)}/>'
                       for y, h in ((28, 222), (276, 240)))
    svg(B + name, 214, 544, f'''
{lit(rect(4, 4, 206, 536, 16), 107, 272, WOOD, WOOD_SH, 0.97, ox=-2, oy=-2, extra=panels)}
{knob(knob_x, 264)}
''', "a door of the wardrobe; hinged on the side away from its knob")


wardrobe_door("wardrobe_door_left.svg", 188)
wardrobe_door("wardrobe_door_right.svg", 26)

# ---------------------------------------------------------------- a lamp hanging from the ceiling
svg(B + "ceiling_lamp.svg", 160, 300, f'''
<path d="M80,0 L80,196" fill="none" stroke="{OL}" stroke-width="7"/>
<path d="M80,0 L80,196" fill="none" stroke="{P['metal_sh']}" stroke-width="3"/>
<rect x="66" y="188" width="28" height="22" rx="6" fill="{P['metal_sh']}" {st(4)}/>
{lit(path("M20,284 C20,240 46,206 80,206 C114,206 140,240 140,284 Z"), 80, 250, P['pink'], P['pink_sh'], 0.93,
     extra=f'<path d="M40,268 C42,246 56,228 72,222" fill="none" stroke="{P["pink_hl"]}" stroke-width="7" stroke-linecap="round"/>')}
<ellipse cx="80" cy="286" rx="22" ry="8" fill="{P['cream_sh']}" {st(3)}/>
''', "a pink lamp hanging from the ceiling on its cord; tap it to switch it on")

svg(B + "ceiling_lamp_lit.svg", 160, 100, f'''
<path d="M20,84 C20,40 46,6 80,6 C114,6 140,40 140,84 Z" fill="{P["lamp_shade_lit"]}" {st()}/>
<path d="M40,68 C42,46 56,28 72,22" fill="none" stroke="{P["white"]}" stroke-width="7" stroke-linecap="round"/>
<ellipse cx="80" cy="86" rx="22" ry="8" fill="{P["sun_ray"]}" {st(3)}/>
''', "the lamp's shade, lit from inside")

svg(B + "tv_shelf.svg", 240, 70, f'''
<path d="M40,26 L40,62 L70,26 Z M200,26 L200,62 L170,26 Z" fill="{WOOD_SH}" {st(4)}/>
{lit(rect(6, 6, 228, 22, 8), 120, 17, WOOD, WOOD_SH, 0.94, ox=-1, oy=-1, sw=4)}
''', "a small wall shelf for the television; its top face is y 6", drawn_at=TV_SCALE)

# ---------------------------------------------------------------- toy box and its toys
svg(B + "toy_box.svg", 260, 180, f'''
<path d="M30,46 L12,8 L248,8 L230,46 Z" fill="{P['blue_sh']}" {st()}/>
{lit(rect(14, 44, 232, 128, 16), 130, 108, P['blue'], P['blue_sh'], 0.95,
     extra=f'<rect x="30" y="60" width="200" height="14" rx="7" fill="{P["blue_hl"]}"/>')}
<circle cx="70" cy="118" r="20" fill="{P['yellow']}" {st(4)}/>
<rect x="114" y="98" width="38" height="38" rx="8" fill="{P['red']}" {st(4)}/>
<polygon points="196,98 218,136 174,136" fill="{P['green']}" {st(4)}/>
''', "a blue toy box; a tap hands out a toy", drawn_at=TOY_BOX_SCALE)
stands("toy_box.svg", 180, 174.5)

svg(B + "ball.svg", 96, 96, f'''
{lit(circ(48, 48, 42), 48, 48, P['red'], P['red_sh'], 0.9,
     extra=f'<path d="M10,44 C30,60 66,60 86,44" fill="none" stroke="{P["white"]}" stroke-width="10"/>' +
           hl(ell(32, 28, 8, 6), P['red_hl']))}
''', "a red ball with a white stripe", drawn_at=TOY_BOX_SCALE)
stands("ball.svg", 96, 92.5)

svg(B + "duck.svg", 110, 96, f'''
{lit(path("M14,58 C14,44 30,40 46,46 C52,30 62,16 78,18 C96,20 100,40 90,50 C104,54 104,78 88,86 C70,94 30,94 18,82 C12,76 12,66 14,58 Z"),
     56, 62, P['yellow'], P['yellow_sh'], 0.92, extra=hl(ell(40, 66, 12, 7), P['yellow_hl']))}
<path d="M92,34 L108,38 L94,44 Z" fill="{P['orange']}" {st(3)}/>
<circle cx="80" cy="32" r="5" fill="{P['pupil']}"/><circle cx="82" cy="30" r="1.8" fill="{P['white']}"/>
''', "a yellow rubber duck", drawn_at=TOY_BOX_SCALE)
stands("duck.svg", 96, 92.5)

svg(B + "blocks.svg", 110, 100, f'''
<rect x="8" y="50" width="44" height="44" rx="6" fill="{P['blue']}" {st(4)}/>
<rect x="58" y="50" width="44" height="44" rx="6" fill="{P['green']}" {st(4)}/>
<rect x="33" y="6" width="44" height="44" rx="6" fill="{P['red']}" {st(4)}/>
<circle cx="30" cy="72" r="8" fill="{P['white']}" opacity="0.6"/>
<polygon points="80,62 90,82 70,82" fill="{P['white']}" opacity="0.6"/>
<rect x="47" y="20" width="16" height="16" rx="3" fill="{P['white']}" opacity="0.6"/>
''', "three toy blocks", drawn_at=TOY_BOX_SCALE)
stands("blocks.svg", 100, 96.5)

svg(B + "rocket.svg", 80, 120, f'''
<path d="M18,84 L4,112 L26,102 Z M62,84 L76,112 L54,102 Z" fill="{P['red']}" {st(4)}/>
{lit(path("M40,6 C60,22 64,50 60,100 L20,100 C16,50 20,22 40,6 Z"), 40, 56, P['cream'], P['cream_sh'], 0.92)}
<circle cx="40" cy="50" r="11" fill="{P['sky']}" {st(4)}/>
<path d="M28,100 L40,116 L52,100 Z" fill="{P['orange']}" {st(3)}/>
''', "a toy rocket", drawn_at=TOY_BOX_SCALE)
stands("rocket.svg", 120, 117.5)

svg(B + "socks.svg", 100, 70, f'''
{lit(path("M10,10 L38,10 L38,40 C38,46 44,48 52,48 L62,48 C70,48 72,62 62,64 L26,64 C16,64 10,56 10,46 Z"), 36, 38,
     P['purple'], P['purple_sh'], 0.92, extra=f'<rect x="10" y="18" width="28" height="8" fill="{P["white"]}"/>')}
{lit(path("M46,6 L70,6 L70,30 C70,36 76,38 82,38 L88,38 C96,38 98,52 88,54 L58,54 C50,54 46,46 46,38 Z"), 70, 30,
     P['teal'], P['teal_sh'], 0.92, extra=f'<rect x="46" y="14" width="24" height="8" fill="{P["white"]}"/>')}
''', "a pair of socks")
stands("socks.svg", 70, 66.5)

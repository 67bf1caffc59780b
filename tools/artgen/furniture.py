from common import *

K = "kitchen/"


def hl(shape_el, color, op=1.0):
    return shape_el.format(a=f'fill="{color}"' + (f' opacity="{op}"' if op < 1 else ''))


# ---------------------------------------------------------------- table with a gingham cloth
legs = []
for x, w, col, y2 in [(98, 24, P['wood_sh'], 262), (398, 24, P['wood_sh'], 262)]:
    legs.append(f'<rect x="{x}" y="100" width="{w}" height="{y2 - 100}" rx="8" fill="{col}" {st()}/>')
for x in (40, 444):
    legs.append(lit(rect(x, 96, 36, 196, 12), x + 18, 194, P['wood'], P['wood_sh'], 0.86, ox=-2, oy=0,
                    extra=f'<rect x="{x + 7}" y="120" width="7" height="150" rx="3.5" fill="{P["wood_hl"]}"/>'))
cloth_top = "M30,22 L490,22 C498,22 504,26 507,32 L513,46 L7,46 L13,32 C16,26 22,22 30,22 Z"
cloth_front = "M7,46 L513,46 L513,104 L7,104 Z"
scallops = "M7,100 L513,100 L513,112"
n = 13
step = (513 - 7) / n
x = 513
for i in range(n):
    x2 = x - step
    scallops += f" Q{(x + x2) / 2:.1f},{136} {x2:.1f},112"
    x = x2
scallops += " Z"
stripes = []
for i in range(13):
    sx = 7 + i * step + step / 4
    stripes.append(f'<rect x="{sx:.1f}" y="46" width="{step / 2:.1f}" height="54" fill="{P["red"]}" opacity="0.38"/>')
for y in (46, 73):
    stripes.append(f'<rect x="7" y="{y + 4}" width="506" height="14" fill="{P["red"]}" opacity="0.38"/>')
top_stripes = []
for i in range(13):
    bx = 7 + i * step + step / 4
    tx = 30 + i * (460 / 13) + (460 / 13) / 4
    top_stripes.append(f'<path d="M{tx:.1f},24 L{tx + 460 / 26:.1f},24 L{bx + step / 2:.1f},45 L{bx:.1f},45 Z" '
                       f'fill="{P["red"]}" opacity="0.22"/>')
svg(K + "table.svg", 520, 300, f'''
<!-- legs: back pair in shade, front pair lit -->
{chr(10).join(legs)}
<!-- cloth: top face, hanging front with stripes, scalloped hem -->
<path d="{cloth_top}" fill="{P["linen"]}"/>
{chr(10).join(top_stripes)}
<path d="{cloth_top}" {ol()}/>
<path d="{scallops}" fill="{P['red']}"/>
<path d="{scallops}" {ol()}/>
<path d="{cloth_front}" fill="{P["linen"]}"/>
{chr(10).join(stripes)}
<path d="M7,98 L513,98" fill="none" stroke="{P['red_sh']}" stroke-width="3" opacity="0.6"/>
<path d="{cloth_front}" {ol()}/>
<path d="M60,30 L150,30" fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>
''', "kitchen table with a red gingham cloth; things stand on the top face, about y 34")

# ---------------------------------------------------------------- wall shelf
def bracket(x, flip):
    s = -1 if flip else 1
    d = (f"M{x},30 L{x + s * 40},30 L{x + s * 40},36 C{x + s * 40},48 {x + s * 22},56 {x + s * 8},56 "
         f"L{x},56 Z")
    return f'<path d="{d}" fill="{P["wood_sh"]}" {st(4)}/>'


svg(K + "shelf.svg", 420, 60, f'''
{bracket(56, False)}
{bracket(364, True)}
<path d="M16,6 L404,6 C408,6 411,8 412,11 L414,16 L6,16 L8,11 C9,8 12,6 16,6 Z" fill="{P['wood_hl']}" {st(4)}/>
{lit(rect(5, 16, 410, 18, 7), 210, 25, P['wood'], P['wood_sh'], 0.96, ox=-1, oy=-1, sw=4,
     extra=f'<path d="M16,21 L120,21" fill="none" stroke="{P["wood_hl"]}" stroke-width="3" stroke-linecap="round"/>')}
''', "wall shelf board on two brackets; things stand on the top face, about y 11")

# ---------------------------------------------------------------- fridge
flower = "\n".join(f'<circle cx="{90 + 11 * __import__("math").cos(a * 1.2566):.1f}" '
                   f'cy="{262 + 11 * __import__("math").sin(a * 1.2566):.1f}" r="8" fill="{P["pink"]}" {st(3)}/>'
                   for a in range(5))
star_pts = []
import math
for i in range(10):
    a = -math.pi / 2 + math.pi * i / 5
    r = 20 if i % 2 == 0 else 9
    star_pts.append(f"{178 + math.cos(a) * r:.1f},{244 + math.sin(a) * r:.1f}")
drawing = f'''
<g transform="rotate(-6 120 380)">
<rect x="66" y="322" width="112" height="104" rx="4" fill="{P["white"]}" {st(4)}/>
<circle cx="150" cy="348" r="12" fill="{P['yellow']}"/>
<path d="M72,420 C96,384 130,384 172,420 Z" fill="{P['green']}"/>
<rect x="92" y="362" width="34" height="32" fill="{P['red']}"/>
<path d="M86,364 L109,344 L132,364 Z" fill="{P['orange']}"/>
<path d="M100,420 L100,402 M140,420 L140,404" stroke="{P['stem']}" stroke-width="4" stroke-linecap="round"/>
</g>
<circle cx="120" cy="324" r="10" fill="{P['red']}" {st(4)}/>
<circle cx="117" cy="321" r="3" fill="{P['red_hl']}"/>
'''
svg(K + "fridge.svg", 300, 560, f'''
<rect x="44" y="520" width="40" height="32" rx="10" fill="{P['metal_dk']}" {st()}/>
<rect x="216" y="520" width="40" height="32" rx="10" fill="{P['metal_dk']}" {st()}/>
{lit(rect(14, 10, 272, 522, 44), 150, 271, P['sky'], P['sky_sh'], 0.95, ox=-3, oy=-3,
     extra=f'<rect x="30" y="34" width="14" height="134" rx="7" fill="{P["sky_hl"]}"/>' + chr(10) +
           f'<rect x="30" y="214" width="14" height="290" rx="7" fill="{P["sky_hl"]}"/>')}
<path d="M14,190 L286,190" {ol()}/>
<path d="M18,196 L282,196" fill="none" stroke="{P['sky_sh']}" stroke-width="4"/>
{lit(rect(236, 96, 22, 74, 11), 247, 133, P['metal'], P['metal_sh'], 0.85, ox=-1, oy=-2, sw=4)}
{lit(rect(236, 212, 22, 120, 11), 247, 272, P['metal'], P['metal_sh'], 0.85, ox=-1, oy=-2, sw=4)}
<!-- magnets: a flower, a star and a child's drawing -->
{flower}
<circle cx="90" cy="262" r="8" fill="{P['yellow']}" {st(3)}/>
<polygon points="{' '.join(star_pts)}" fill="{P['yellow']}" {st(4)}/>
{drawing}
<circle cx="200" cy="470" r="14" fill="{P['green']}" {st(4)}/>
<circle cx="196" cy="466" r="4" fill="{P['green_hl']}"/>
''', "fridge with magnets; its top, about y 12, is a place for things")

# ---------------------------------------------------------------- counter with a stove on the right
drawers = []
for x in (28, 236):
    drawers.append(lit(rect(x, 66, 196, 44, 10), x + 98, 88, P['mint'], P['mint_sh'], 0.96, ox=-1, oy=-1, sw=4,
                       extra=f'<rect x="{x + 70}" y="82" width="56" height="12" rx="6" fill="{P["metal"]}" {st(3)}/>'))
    drawers.append(lit(rect(x, 120, 196, 146, 14), x + 98, 193, P['mint'], P['mint_sh'], 0.96, ox=-1, oy=-1, sw=4,
                       extra=f'<rect x="{x + 18}" y="136" width="160" height="114" rx="10" fill="{P["mint_hl"]}" opacity="0.55"/>'))
drawers.append(f'<circle cx="{28 + 196 - 26}" cy="193" r="10" fill="{P["yellow"]}" {st(4)}/>')
drawers.append(f'<circle cx="{236 + 26}" cy="193" r="10" fill="{P["yellow"]}" {st(4)}/>')
knobs = "\n".join(f'<circle cx="{x}" cy="84" r="10" fill="{P["metal_dk"]}" {st(4)}/>'
                  f'<rect x="{x - 2.5}" y="75" width="5" height="10" rx="2.5" fill="{P["metal_hl"]}"/>'
                  for x in (490, 530, 596, 636))
burners = ""
for bx in (516, 624):
    burners += f'''
<ellipse cx="{bx}" cy="22" rx="46" ry="10" fill="{P['metal_dk']}" {st(4)}/>
<ellipse cx="{bx}" cy="21" rx="30" ry="6" fill="{P['red_sh']}"/>
<ellipse cx="{bx}" cy="20" rx="16" ry="3" fill="{P['metal_dk']}"/>'''
svg(K + "counter.svg", 700, 300, f'''
<!-- plinth and cabinet body -->
<rect x="24" y="262" width="652" height="30" rx="8" fill="{P['mint_sh']}" {st()}/>
<rect x="14" y="50" width="672" height="222" rx="10" fill="{P['mint_sh']}" {st()}/>
{chr(10).join(drawers)}
<!-- oven -->
{lit(rect(448, 62, 228, 204, 16), 562, 164, P['cream'], P['cream_sh'], 0.96, ox=-2, oy=-2, sw=4,
     extra=knobs + chr(10) + f'<rect x="474" y="106" width="176" height="12" rx="6" fill="{P["metal"]}" {st(3)}/>')}
<rect x="474" y="128" width="176" height="120" rx="16" fill="{P["screen"]}" {st(4)}/>
<path d="M498,236 L548,140 L574,140 L524,236 Z" fill="{P["white"]}" opacity="0.22"/>
<path d="M538,236 L588,140 L598,140 L548,236 Z" fill="{P["white"]}" opacity="0.18"/>
<!-- worktop: top face, stove plate with two burners, front edge -->
<path d="M24,6 L676,6 C682,6 686,9 688,13 L694,30 L6,30 L12,13 C14,9 18,6 24,6 Z" fill="{P['wood_hl']}" {st()}/>
<path d="M460,9 L676,9 L684,27 L456,27 Z" fill="{P['metal']}" {st(3)}/>
{burners}
{lit(rect(6, 30, 688, 24, 9), 350, 42, P['wood'], P['wood_sh'], 0.97, ox=-1, oy=-1,
     extra=f'<path d="M18,37 L200,37" fill="none" stroke="{P["wood_hl"]}" stroke-width="4" stroke-linecap="round"/>')}
''', "kitchen counter with cupboards, drawers and a stove on the right; the worktop top face is about y 18")

# ---------------------------------------------------------------- open woven fruit basket
def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))


left = [bez((14, 52), (20, 110), (46, 150), (82, 150), i / 200) for i in range(201)]


def left_x(y):
    best = min(left, key=lambda p: abs(p[1] - y))
    return best[0]


weave = []
row = 0
for y in range(66, 146, 16):
    lx = left_x(y + 6) + 10
    rx = 260 - lx
    x = lx + (0 if row % 2 == 0 else 14)
    while x + 22 <= rx:
        weave.append(f'<rect x="{x:.1f}" y="{y}" width="24" height="11" rx="5.5" fill="{P["wood_hl"]}"/>')
        x += 30
    row += 1
body = "M14,52 L246,52 C240,110 214,150 178,150 L82,150 C46,150 20,110 14,52 Z"
svg(K + "fruit_basket.svg", 260, 160, f'''
<ellipse cx="130" cy="50" rx="116" ry="24" fill="{P["stem"]}"/>
<ellipse cx="130" cy="54" rx="100" ry="14" fill="{P["wood_dk"]}"/>
{lit(path(body), 130, 100, P['wood'], P['wood_sh'], 0.92, ox=-3, oy=-2, extra=chr(10).join(weave))}
<ellipse cx="130" cy="50" rx="116" ry="24" fill="none" stroke="{OL}" stroke-width="20"/>
<ellipse cx="130" cy="50" rx="116" ry="24" fill="none" stroke="{P['wood_hl']}" stroke-width="10"/>
<path d="M40,36 C70,28 100,26 130,26" fill="none" stroke="{P["wood_grain"]}" stroke-width="4" stroke-linecap="round"/>
''', "open woven fruit basket, things are dropped inside")

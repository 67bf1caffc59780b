# The car race: a stretch of road (three stacked make one road tile), the little red car with
# its happy face, the obstacles, the star and the lane buttons. Portrait, 1024 x 1368.
# Run: python3 tools/artgen/carrace.py
from common import *

C = "carrace/"

# ---------------------------------------------------------------- road stretch (1024 x 1538)
# Repeats seamlessly along its length: every pattern below has a period that divides 1530, the
# distance between two stretches on the road. The picture reaches BLEED pixels beyond that at
# both ends, drawn with the same patterns, so that neighbouring stretches overlap a little and no
# line of grass shows between them however the screen's pixels fall.
H = 1530
BLEED = 4
dashes = "\n".join(f'<rect x="{x - 9}" y="{y}" width="18" height="90" rx="9" fill="{P["chalk"]}"/>'
                   for x in (337, 687) for y in range(40 - 170, H + 170, 170))
kerb = "\n".join(f'<rect x="{x}" y="{y}" width="26" height="85" fill="{c}"/>'
                 for x in (34, 964) for i, y in enumerate(range(-170, H + 170, 85)) for c in [(P['red'] if i % 2 else P["white"])])
flowers = "\n".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{c}" stroke="{BGOL}" stroke-width="{DSW}"/>'
                    for x, y, c in [(14, 120, P['yellow']), (18, 470, P['pink']), (12, 800, P['yellow_hl']),
                                    (16, 1190, P['pink']), (1008, 300, P['yellow']), (1010, 650, P['pink']),
                                    (1006, 1010, P['yellow']), (1012, 1400, P['pink_hl'])])
svg(C + "road.svg", 1024, H + 2 * BLEED, f'''
<g transform="translate(0,{BLEED})">
<rect x="0" y="-{BLEED}" width="1024" height="{H + 2 * BLEED}" fill="{P['green_hl']}"/>
<rect x="34" y="-{BLEED}" width="956" height="{H + 2 * BLEED}" fill="{P["road"]}"/>
<rect x="60" y="-{BLEED}" width="904" height="{H + 2 * BLEED}" fill="{P["road_lane"]}"/>
{kerb}
<path d="M60,-{BLEED} L60,{H + BLEED} M964,-{BLEED} L964,{H + BLEED}" fill="none" stroke="{P["road_edge"]}" stroke-width="4"/>
{dashes}
{flowers}
</g>
''', "a stretch of the three-lane road with red and white kerbs")

# ---------------------------------------------------------------- car (220 x 340), seen from above, nose up
wheels = "\n".join(f'<rect x="{x}" y="{y}" width="40" height="74" rx="16" fill="{P["tyre"]}" {st(4)}/>'
                   for x in (8, 172) for y in (54, 220))
svg(C + "car.svg", 220, 340, f'''
{wheels}
{lit(rect(26, 14, 168, 312, 74), 110, 170, P['red'], P['red_sh'], 0.94)}
<rect x="52" y="70" width="116" height="84" rx="36" fill="{P['sky_hl']}" {st(5)}/>
<path d="M66,96 C80,84 96,80 108,80" fill="none" stroke="{P["white"]}" stroke-width="8" stroke-linecap="round"/>
<circle cx="84" cy="118" r="14" fill="{P["white"]}" {st(3)}/>
<circle cx="136" cy="118" r="14" fill="{P["white"]}" {st(3)}/>
<circle cx="87" cy="121" r="7" fill="{P['pupil']}"/>
<circle cx="139" cy="121" r="7" fill="{P['pupil']}"/>
<path d="M94,138 C104,148 116,148 126,138" fill="none" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>
<rect x="56" y="182" width="108" height="96" rx="34" fill="{P['red_hl']}" {st(4)}/>
<circle cx="110" cy="230" r="26" fill="{P['yellow']}" {st(4)}/>
<path d="M110,214 L115,226 L128,227 L118,235 L121,248 L110,241 L99,248 L102,235 L92,227 L105,226 Z" fill="{P["white"]}"/>
<ellipse cx="58" cy="30" rx="18" ry="11" fill="{P['yellow_hl']}" {st(3)}/>
<ellipse cx="162" cy="30" rx="18" ry="11" fill="{P['yellow_hl']}" {st(3)}/>
''', "the little red car with a happy face in its windscreen", drawn_at=0.8)

# ---------------------------------------------------------------- obstacles
svg(C + "cone.svg", 180, 200, f'''
<rect x="14" y="158" width="152" height="32" rx="14" fill="{P['orange_sh']}" {st(5)}/>
{lit(path("M90,14 C100,14 104,20 106,28 L140,162 L40,162 L74,28 C76,20 80,14 90,14 Z"), 90, 90, P['orange'], P['orange_sh'], 0.92)}
<path d="M66,78 L114,78 L122,110 L58,110 Z" fill="{P["white"]}" {st(4)}/>
<path d="M80,34 L78,46" fill="none" stroke="{P['orange_hl']}" stroke-width="8" stroke-linecap="round"/>
''', "an orange traffic cone with a white band")

stripes = "\n".join(f'<path d="M{x},40 L{x + 40},40 L{x + 10},110 L{x - 30},110 Z" fill="{P["red"]}"/>' for x in (60, 140, 220))
svg(C + "barrier.svg", 300, 170, f'''
<rect x="30" y="100" width="26" height="62" rx="10" fill="{P['metal_sh']}" {st(4)}/>
<rect x="244" y="100" width="26" height="62" rx="10" fill="{P['metal_sh']}" {st(4)}/>
<rect x="10" y="34" width="280" height="82" rx="30" fill="{P["white"]}"/>
<clipPath id="bar"><rect x="10" y="34" width="280" height="82" rx="30"/></clipPath>
<g clip-path="url(#bar)">{stripes}</g>
<rect x="10" y="34" width="280" height="82" rx="30" {ol(6)}/>
<circle cx="40" cy="24" r="16" fill="{P['yellow']}" {st(4)}/>
<circle cx="260" cy="24" r="16" fill="{P['yellow']}" {st(4)}/>
''', "a red and white road barrier with two yellow lamps")

svg(C + "rock.svg", 220, 170, f'''
{lit(path("M24,140 C8,110 20,64 58,50 C76,18 130,12 156,40 C196,46 214,96 200,134 C190,158 46,162 24,140 Z"), 110, 96, P['stone'], P['stone_sh'], 0.92)}
<path d="M70,74 C84,64 100,62 112,66" fill="none" stroke="{P["stone_hl"]}" stroke-width="9" stroke-linecap="round"/>
<path d="M140,110 C150,118 162,118 170,112" fill="none" stroke="{P["stone_sh"]}" stroke-width="5" stroke-linecap="round"/>
''', "a round grey rock")

# ---------------------------------------------------------------- star (170 x 170)
star = "M85,8 L106,58 L160,62 L118,96 L132,150 L85,120 L38,150 L52,96 L10,62 L64,58 Z"
svg(C + "star.svg", 170, 170, f'''
{lit(path(star), 85, 84, P['yellow'], P['yellow_sh'], 0.9)}
<circle cx="70" cy="82" r="7" fill="{P['pupil']}"/>
<circle cx="100" cy="82" r="7" fill="{P['pupil']}"/>
<path d="M72,102 C80,110 90,110 98,102" fill="none" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>
<circle cx="58" cy="98" r="7" fill="{P['cheek']}" opacity="0.7"/>
<circle cx="112" cy="98" r="7" fill="{P['cheek']}" opacity="0.7"/>
''', "a smiling golden star")

# ---------------------------------------------------------------- lane buttons (200 x 200)
for name, d in (("left", "M120,52 L64,100 L120,148"), ("right", "M80,52 L136,100 L80,148")):
    svg(C + f"button_{name}.svg", 200, 200, f'''
{lit(circ(100, 100, 88), 100, 100, P['blue'], P['blue_sh'], 0.93, sw=6)}
<path d="{d}" fill="none" stroke="{P["white"]}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>
''', f"a big round blue button with an arrow to the {name}")

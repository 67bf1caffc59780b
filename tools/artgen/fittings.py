# The kitchen's fittings that open, switch and hand out: cupboard doors and their insides, the
# open fridge and what stands in it, the tap, the flame and the fruit crate.
# Run: python3 tools/artgen/fittings.py
from common import *

K = "kitchen/"


def hl(shape_el, color, op=1.0):
    return shape_el.format(a=f'fill="{color}"' + (f' opacity="{op}"' if op < 1 else ''))


# ---------------------------------------------------------------- lower cupboard doors
# The same door as painted on the counter (196 x 146 with its knob), 4 px of room all round; the
# hinge is the door's edge away from the knob.
def door(name, knob_x):
    svg(K + name, 204, 154, f'''
{lit(rect(4, 4, 196, 146, 14), 102, 77, P['mint'], P['mint_sh'], 0.96, ox=-1, oy=-1, sw=4,
     extra=f'<rect x="22" y="20" width="160" height="114" rx="10" fill="{P["mint_hl"]}" opacity="0.55"/>')}
<circle cx="{knob_x}" cy="77" r="10" fill="{P['yellow']}" {st(4)}/>
<circle cx="{knob_x - 3}" cy="74" r="3" fill="{P['yellow_hl']}"/>
''', "cupboard door of the counter; hinged on the side away from its knob")


door("cupboard_door_left.svg", 178)
door("cupboard_door_right.svg", 26)


# ---------------------------------------------------------------- upper wall cupboards
# Flat on the wall above the counter, in the wall's soft outline (210 x 240, 4 px of room all
# round); each knob on the side where the two meet.
def wall_cupboard(name, knob_x):
    outline = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
    svg(K + name, 218, 248, f'''
<rect x="4" y="4" width="210" height="240" rx="14" fill="{P["wall_cupboard"]}" {outline}/>
<rect x="26" y="26" width="166" height="196" rx="10" fill="{P["wall_cupboard_panel"]}"/>
<circle cx="{knob_x}" cy="194" r="10" fill="{P["sandstone"]}" {outline}/>
''', "an upper cupboard on the kitchen wall; its knob on the side of its neighbour")


wall_cupboard("wall_cupboard_left.svg", 196)
wall_cupboard("wall_cupboard_right.svg", 22)

svg(K + "cupboard_inside.svg", 204, 154, f'''
<rect x="4" y="4" width="196" height="146" rx="14" fill="{P["mint_shadow"]}" {st(4)}/>
<rect x="14" y="12" width="176" height="26" rx="8" fill="{P["mint_shadow_dk"]}"/>
<path d="M12,140 L192,140" fill="none" stroke="{P["mint_shadow_line"]}" stroke-width="8" stroke-linecap="round"/>
<path d="M16,20 L16,132" fill="none" stroke="{P["mint_shadow_line"]}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
''', "the inside of a cupboard, in shade; things stand on its floor, about y 136")

# ---------------------------------------------------------------- bowl, honey jar, cereal box
svg(K + "bowl.svg", 110, 60, f'''
{lit(path("M6,12 L104,12 C102,40 82,56 55,56 C28,56 8,40 6,12 Z"), 55, 34, P['blue'], P['blue_sh'], 0.92,
     extra=f'<path d="M22,24 C28,38 40,44 54,46" fill="none" stroke="{P["blue_hl"]}" stroke-width="6" stroke-linecap="round"/>')}
<ellipse cx="55" cy="12" rx="49" ry="7" fill="{P['cream']}" {st(4)}/>
<circle cx="40" cy="34" r="4" fill="{P['white']}"/><circle cx="56" cy="38" r="4" fill="{P['white']}"/><circle cx="72" cy="34" r="4" fill="{P['white']}"/>
''', "a blue bowl with white dots")

svg(K + "honey_jar.svg", 80, 90, f'''
{lit(rect(8, 22, 64, 62, 18), 40, 53, P['yellow'], P['yellow_sh'], 0.9,
     extra=hl(ell(24, 46, 5, 12), P['yellow_hl']))}
<rect x="14" y="8" width="52" height="18" rx="6" fill="{P['red']}" {st(4)}/>
<path d="M14,17 L66,17" fill="none" stroke="{P['red_sh']}" stroke-width="3"/>
<path d="M24,52 C30,44 50,44 56,52 C50,62 30,62 24,52 Z" fill="{P['orange']}" {st(3)}/>
''', "a honey jar with a red lid")

svg(K + "cereal_box.svg", 76, 104, f'''
{lit(rect(6, 6, 64, 92, 8), 38, 52, P['orange'], P['orange_sh'], 0.92,
     extra=f'<rect x="14" y="16" width="48" height="20" rx="6" fill="{P["yellow"]}"/>')}
<ellipse cx="38" cy="68" rx="18" ry="12" fill="{P['cream']}" {st(3)}/>
<circle cx="32" cy="66" r="4" fill="{P['yellow_sh']}"/><circle cx="42" cy="64" r="4" fill="{P['yellow_sh']}"/><circle cx="38" cy="72" r="4" fill="{P['yellow_sh']}"/>
''', "a box of cereal")

# ---------------------------------------------------------------- the fridge, open
# Covers the fridge's lower part (fridge.svg from y 190 down) with its inside showing; the door
# has swung open to the left and is seen nearly edge on. 90 px of door, then the 300 px body.
bins = "\n".join(f'<path d="M16,{y} L84,{y + 14} L84,{y + 34} L16,{y + 26} Z" fill="{P["sky_hl"]}" {st(3)}/>'
                 for y in (70, 170, 250))
svg(K + "fridge_open.svg", 390, 345, f'''
<!-- the door, swung open -->
<path d="M88,8 L10,34 L10,318 L88,342 Z" fill="{P['sky']}" {st()}/>
<path d="M80,22 L18,42 L18,308 L80,326 Z" fill="{P['cream_sh']}"/>
{bins}
<rect x="30" y="140" width="12" height="34" rx="4" fill="{P['red']}" {st(2)}/>
<!-- the body with its inside -->
<rect x="104" y="-20" width="272" height="362" rx="30" fill="{P['sky_sh']}" {st()}/>
<rect x="120" y="10" width="240" height="318" rx="16" fill="{P['cream']}" {st(4)}/>
<rect x="126" y="14" width="228" height="40" rx="12" fill="{P["white"]}" opacity="0.7"/>
<path d="M124,110 L356,110" fill="none" stroke="{P['metal_sh']}" stroke-width="7" stroke-linecap="round"/>
<path d="M124,107 L356,107" fill="none" stroke="{P['metal_hl']}" stroke-width="3" stroke-linecap="round"/>
<path d="M124,220 L356,220" fill="none" stroke="{P['metal_sh']}" stroke-width="7" stroke-linecap="round"/>
<path d="M124,217 L356,217" fill="none" stroke="{P['metal_hl']}" stroke-width="3" stroke-linecap="round"/>
{lit(rect(132, 240, 216, 80, 12), 240, 280, P['sky_hl'], P['sky'], 0.96, sw=4,
     extra=f'<rect x="206" y="252" width="68" height="12" rx="6" fill="{P["white"]}" opacity="0.8"/>')}
<circle cx="180" cy="292" r="14" fill="{P['green']}" {st(3)}/><circle cx="210" cy="296" r="12" fill="{P['red']}" {st(3)}/>
<path d="M262,300 C272,284 296,284 306,300 Z" fill="{P['green_sh']}" {st(3)}/>
<path d="M104,0 L376,0" fill="none" stroke="{OL}" stroke-width="{SW}"/>
''', "the fridge's lower part, open: two shelves inside (tops at y 110 and 220), the door swung to the left")

svg(K + "milk.svg", 60, 96, f'''
{lit(path("M8,30 L30,8 L52,30 L52,90 L8,90 Z"), 30, 54, P['white'], P['cream_sh'], 0.92,
     extra=f'<rect x="8" y="46" width="44" height="26" fill="{P["blue"]}"/>' +
           f'<path d="M14,60 C20,52 26,66 32,58 C38,50 44,64 48,58" fill="none" stroke="{P["white"]}" stroke-width="4" stroke-linecap="round"/>')}
<path d="M22,16 L38,16" fill="none" stroke="{P['blue']}" stroke-width="5" stroke-linecap="round"/>
''', "a carton of milk")

svg(K + "juice.svg", 56, 96, f'''
{lit(path("M20,8 L36,8 L36,22 C48,30 50,38 50,50 L50,86 C50,90 46,92 42,92 L14,92 C10,92 6,90 6,86 L6,50 C6,38 8,30 20,22 Z"),
     28, 56, P['orange'], P['orange_sh'], 0.9, extra=hl(ell(16, 58, 4, 14), P['orange_hl']))}
<rect x="17" y="2" width="22" height="10" rx="3" fill="{P['green']}" {st(3)}/>
<circle cx="28" cy="66" r="10" fill="{P['yellow']}" {st(3)}/>
''', "a bottle of orange juice")

svg(K + "yogurt.svg", 64, 80, f'''
{lit(path("M8,16 L56,16 L50,74 L14,74 Z"), 32, 45, P['pink'], P['pink_sh'], 0.9,
     extra=f'<circle cx="32" cy="44" r="11" fill="{P["white"]}"/><circle cx="32" cy="44" r="5" fill="{P["red"]}"/>')}
<rect x="4" y="8" width="56" height="10" rx="4" fill="{P['metal']}" {st(3)}/>
''', "a pot of strawberry yogurt")

# ---------------------------------------------------------------- tap, water, flame
svg(K + "faucet.svg", 130, 110, f'''
<rect x="6" y="10" width="22" height="50" rx="8" fill="{P['metal_sh']}" {st(4)}/>
<path d="M26,30 L86,30 C104,30 112,42 112,58 L112,86" fill="none" stroke="{OL}" stroke-width="24" stroke-linecap="round"/>
<path d="M26,30 L86,30 C104,30 112,42 112,58 L112,86" fill="none" stroke="{P['metal']}" stroke-width="15" stroke-linecap="round"/>
<path d="M30,26 L84,26" fill="none" stroke="{P['metal_hl']}" stroke-width="4" stroke-linecap="round"/>
<rect x="102" y="86" width="20" height="14" rx="4" fill="{P['metal_dk']}" {st(4)}/>
<rect x="50" y="6" width="28" height="14" rx="6" fill="{P['blue']}" {st(4)}/>
<circle cx="64" cy="8" r="8" fill="{P['blue']}" {st(4)}/>
''', "a tap on the wall; its water leaves the spout at the lower right, about (112, 100)")

# The sink under the tap, as wide as a tray (260 x 70) so that it stands where a tray would: a
# drainer on the left, where bread or cups wait, and a steel basin on the right under the spout
# (its middle at x 210). The basin's front wall is a picture of its own too (110 x 30, drawn at
# x 146, y 32 of the sink), drawn over the running water, so the water falls into the basin.
drainer_top = "M22,16 L148,16 L148,34 L6,34 L8,26 C10,20 14,16 22,16 Z"
drainer_front = "M6,34 L148,34 L148,62 L21,62 C15,62 11,60 10,54 Z"
basin_front = "M4,4 L106,4 L102,22 C101,26 98,28 92,28 L18,28 C12,28 9,26 8,22 Z"
ridges = "\n".join(f'<path d="M{x},20 L{x - 4},31" fill="none" stroke="{P["teal"]}" stroke-width="4" stroke-linecap="round"/>'
                   for x in range(30, 146, 16))
svg(K + "sink.svg", 260, 70, f'''
<path d="{drainer_top}" fill="{P['teal_hl']}"/>
{ridges}
<path d="{drainer_top}" {ol()}/>
{lit(path(drainer_front), 78, 48, P['teal'], P['teal_sh'], 0.94, ox=-2, oy=-1)}
<rect x="146" y="12" width="110" height="26" rx="9" fill="{P['metal']}" {st(4)}/>
<rect x="158" y="17" width="86" height="15" rx="6" fill="{P['metal_dk']}" {st(3)}/>
<circle cx="210" cy="26" r="3" fill="{OL}"/>
<g transform="translate(146,32)">{lit(path(basin_front), 55, 16, P['metal'], P['metal_sh'], 0.92, ox=-2, oy=-1)}</g>
''', "a sink: a teal drainer on the left, a steel basin under the tap on the right")
svg(K + "sink_front.svg", 110, 30, f'''
{lit(path(basin_front), 55, 16, P['metal'], P['metal_sh'], 0.92, ox=-2, oy=-1)}
''', "the front wall of the sink's basin, drawn over the water running into it")

svg(K + "water_drop.svg", 24, 32, f'''
<path d="M12,3 C16,12 21,17 21,22 C21,27 17,30 12,30 C7,30 3,27 3,22 C3,17 8,12 12,3 Z" fill="{P['sky']}" stroke="{P['sky_sh']}" stroke-width="2"/>
<ellipse cx="9" cy="21" rx="2.5" ry="4" fill="{P['white']}" opacity="0.8"/>
''', "a drop of water")

svg(K + "flame.svg", 40, 56, f'''
<path d="M20,3 C28,16 37,24 37,36 C37,47 29,53 20,53 C11,53 3,47 3,36 C3,26 12,20 14,10 C17,16 18,20 20,3 Z" fill="{P['orange']}"/>
<path d="M20,22 C25,30 29,35 29,41 C29,47 25,50 20,50 C15,50 11,47 11,41 C11,35 16,31 20,22 Z" fill="{P['yellow']}"/>
''', "a small flame, soft edged")

# ---------------------------------------------------------------- fruit crate
slats = "\n".join(lit(rect(10, y, 200, 28, 6), 110, y + 14, P['wood'], P['wood_sh'], 0.97, ox=-1, oy=-1, sw=4,
                      extra=f'<path d="M22,{y + 9} L80,{y + 9}" fill="none" stroke="{P["wood_hl"]}" stroke-width="3" stroke-linecap="round"/>')
                  for y in (58, 94))
svg(K + "fruit_crate.svg", 220, 136, f'''
<circle cx="60" cy="44" r="26" fill="{P['red']}" {st(4)}/><circle cx="52" cy="36" r="6" fill="{P['red_hl']}"/>
<circle cx="110" cy="38" r="27" fill="{P['orange']}" {st(4)}/><circle cx="102" cy="30" r="6" fill="{P['orange_hl']}"/>
<ellipse cx="160" cy="44" rx="24" ry="28" fill="{P['pear']}" {st(4)}/><circle cx="152" cy="34" r="6" fill="{P['pear_hl']}"/>
<path d="M58,20 C60,12 64,8 68,6" fill="none" stroke="{P['stem']}" stroke-width="4" stroke-linecap="round"/>
<rect x="6" y="56" width="208" height="72" rx="8" fill="{P['wood_sh']}" {st()}/>
{slats}
<rect x="4" y="52" width="24" height="80" rx="6" fill="{P['wood_sh']}" {st(4)}/>
<rect x="192" y="52" width="24" height="80" rx="6" fill="{P['wood_sh']}" {st(4)}/>
''', "a wooden crate full of fruit")

# ---------------------------------------------------------------- where the things stand
# Things that stand on a shelf have their pivot at their lowest drawn pixel (see
# content/art/README.md): the empty rows under the drawing over the picture's height.
import json
for name, height, lowest in (("bowl.svg", 60, 58.5), ("honey_jar.svg", 90, 86.5), ("cereal_box.svg", 104, 100.5),
                             ("milk.svg", 96, 92.5), ("juice.svg", 96, 94.5), ("yogurt.svg", 80, 76.5)):
    with open(os.path.join(OUT, K + name + ".json"), "w") as f:
        f.write(json.dumps({"pivot": [0.5, round((height - lowest) / height, 4)]}) + "\n")

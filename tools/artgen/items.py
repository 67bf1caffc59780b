from common import *

K = "kitchen/"


def hl(shape_el, color, op=1.0):
    return shape_el.format(a=f'fill="{color}"' + (f' opacity="{op}"' if op < 1 else ''))


# ---------------------------------------------------------------- crumb
svg(K + "crumb.svg", 24, 24, f'''
<circle cx="12" cy="12" r="9.8" fill="{P["crumb"]}" opacity="0.4"/>
<circle cx="12" cy="12" r="8" fill="{P["crumb"]}" stroke="{BGOL}" stroke-width="2"/>
<circle cx="9.5" cy="9.5" r="3" fill="{P["butter"]}"/>
''', "soft round crumb, a warm bread colour")

# ---------------------------------------------------------------- apple
apple_d = ("M47.5,30 C36,20 9,22 9,52 C9,78 26,95 39,94 C43,93.5 46,92 47.5,92 "
           "C49,92 52,93.5 56,94 C69,95 86,78 86,52 C86,22 59,20 47.5,30 Z")
svg(K + "apple.svg", 95, 100, f'''
<path d="M47,31 C46,22 48,14 53,7" fill="none" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>
<path d="M47,31 C46,22 48,14 53,7" fill="none" stroke="{P['stem']}" stroke-width="4" stroke-linecap="round"/>
{lit(path(apple_d), 47.5, 60, P['red'], P['red_sh'], 0.88,
     extra=hl(ell(28, 48, 8, 14), P['red_hl']) + chr(10) + hl(circ(33, 33, 3.5), P['red_hl']))}
<path d="M54,18 C58,6 74,4 82,9 C78,20 64,24 54,18 Z" fill="{P['green']}" {st(4)}/>
<path d="M57,16 C64,12 72,10 79,10" fill="none" stroke="{P['green_sh']}" stroke-width="2.5" stroke-linecap="round"/>
''', "apple")

# ---------------------------------------------------------------- pear
pear_d = ("M50,24 C62,24 64,42 70,52 C84,66 91,78 89,94 C87,110 71,117 50,117 "
          "C29,117 13,110 11,94 C9,78 16,66 30,52 C36,42 38,24 50,24 Z")
svg(K + "pear.svg", 100, 122, f'''
<path d="M50,26 C49,19 51,14 54,9" fill="none" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>
<path d="M50,26 C49,19 51,14 54,9" fill="none" stroke="{P['stem']}" stroke-width="4" stroke-linecap="round"/>
{lit(path(pear_d), 50, 75, P['pear'], P['pear_sh'], 0.88,
     extra=hl(ell(30, 80, 8, 15), P['pear_hl']) + chr(10) + hl(ell(43, 44, 4, 8), P['pear_hl']))}
<path d="M56,17 C62,7 78,6 85,12 C79,22 66,24 56,17 Z" fill="{P['green']}" {st(4)}/>
''', "pear")

# ---------------------------------------------------------------- orange
dots = "\n".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="{P["orange_sh"]}" opacity="0.6"/>'
                 for x, y in [(60, 40), (70, 55), (62, 72), (48, 84), (75, 80), (35, 70), (52, 60)])
svg(K + "orange.svg", 100, 102, f'''
{lit(circ(50, 54, 42), 50, 54, P['orange'], P['orange_sh'], 0.9,
     extra=dots + chr(10) + hl(ell(32, 42, 9, 14), P['orange_hl']) + chr(10) + hl(circ(44, 26, 3.5), P['orange_hl']))}
<path d="M50,16 C50,13 51,11 52,9" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>
<path d="M50,16 C50,13 51,11 52,9" fill="none" stroke="{P['stem']}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M53,13 C58,5 74,4 80,9 C75,17 62,19 53,13 Z" fill="{P['green']}" {st(4)}/>
''', "orange")

# ---------------------------------------------------------------- banana
ban_d = ("M18,24 C22,64 78,90 138,50 C143,47 145,52 142,57 "
         "C112,92 36,90 12,34 C10,28 16,22 18,24 Z")
ban_d = ("M20,20 C28,50 82,64 134,40 C140,37 145,43 141,49 "
         "C108,96 28,92 8,28 C6,22 16,16 20,20 Z")
svg(K + "banana.svg", 150, 90, f'''
{lit(path(ban_d), 76, 56, P['yellow'], P['yellow_sh'], 0.92, ox=-2, oy=-4,
     extra=f'<path d="M22,34 C40,62 80,70 118,56" fill="none" stroke="{P["yellow_hl"]}" stroke-width="7" stroke-linecap="round"/>')}
<path d="M136,43 L141,29" fill="none" stroke="{OL}" stroke-width="13" stroke-linecap="round"/>
<path d="M136,43 L141,29" fill="none" stroke="{P["banana_stem"]}" stroke-width="5" stroke-linecap="round"/>
<circle cx="11" cy="25" r="5" fill="{OL}"/>
''', "banana")

# ---------------------------------------------------------------- grapes
grape_rows = [(38, [26, 55, 84]), (63, [24, 53, 82]), (88, [39, 69]), (112, [54])]
grapes = []
for y, xs in grape_rows:
    for x in xs:
        grapes.append(lit(circ(x, y, 16), x, y, P['purple'], P['purple_sh'], 0.88, ox=-1.5, oy=-1.5, sw=4,
                          extra=hl(circ(x - 6, y - 6, 4), P['purple_hl'])))
svg(K + "grapes.svg", 110, 134, f'''
<path d="M55,24 C55,17 58,12 61,9" fill="none" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>
<path d="M55,24 C55,17 58,12 61,9" fill="none" stroke="{P['stem']}" stroke-width="4" stroke-linecap="round"/>
{chr(10).join(grapes)}
<path d="M60,17 C66,7 86,5 96,11 C89,22 72,25 60,17 Z" fill="{P['green']}" {st(4)}/>
''', "bunch of grapes")

# ---------------------------------------------------------------- carrot
car_d = ("M40,18 C72,16 118,28 152,40 C156,42 156,46 152,47 C118,56 72,68 40,64 "
         "C24,62 22,20 40,18 Z")
lines = "\n".join(f'<path d="{d}" fill="none" stroke="{P["orange_sh"]}" stroke-width="3" stroke-linecap="round"/>'
                  for d in ["M62,24 C66,30 66,34 64,38", "M92,52 C96,48 98,46 98,42", "M118,34 C121,38 121,40 120,44",
                            "M50,48 C54,52 54,56 52,60"])
svg(K + "carrot.svg", 160, 82, f'''
<path d="M34,36 C22,22 12,14 6,16 C8,26 18,36 32,40 Z" fill="{P['green']}" {st(4)}/>
<path d="M34,42 C18,40 8,44 5,52 C14,58 26,54 34,46 Z" fill="{P['green']}" {st(4)}/>
<path d="M36,34 C32,20 28,8 20,4 C16,14 22,28 32,38 Z" fill="{P['green_hl']}" {st(4)}/>
{lit(path(car_d), 90, 42, P['orange'], P['orange_sh'], 0.9, ox=-3, oy=-3,
     extra=lines + chr(10) + f'<path d="M40,28 C64,24 96,28 124,36" fill="none" stroke="{P["orange_hl"]}" stroke-width="6" stroke-linecap="round"/>')}
''', "carrot")

# ---------------------------------------------------------------- cheese
front = "M10,44 L120,44 L120,78 C120,82 117,84 113,84 L17,84 C13,84 10,82 10,78 Z"
top = "M10,44 L92,12 C96,11 99,11 101,14 L120,44 Z"
holes = "\n".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{P["yellow_sh"]}" stroke="{OL}" stroke-width="2.5"/>'
                  for x, y, rx, ry in [(34, 62, 9, 7), (70, 70, 6, 5), (96, 58, 7, 6), (56, 52, 4, 3)])
svg(K + "cheese.svg", 130, 90, f'''
{lit(path(front), 65, 64, P['yellow'], P['yellow_sh'], 0.92, ox=-2, oy=-2, extra=holes)}
<path d="{top}" fill="{P['yellow_hl']}"/>
<ellipse cx="88" cy="30" rx="6" ry="3.5" fill="{P['yellow']}" stroke="{OL}" stroke-width="2.5"/>
<path d="{top}" {ol()}/>
''', "wedge of cheese")

# ---------------------------------------------------------------- loaf
loaf_d = ("M18,92 L18,60 C18,32 40,16 66,18 C82,6 118,6 134,18 C160,16 182,32 182,60 "
          "L182,92 C182,99 178,102 171,102 L29,102 C22,102 18,99 18,92 Z")
scores = "\n".join(
    f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>\n'
    f'<path d="{d}" fill="none" stroke="{P["biscuit"]}" stroke-width="4" stroke-linecap="round"/>'
    for d in ["M52,34 C58,42 62,48 64,58", "M92,26 C98,36 102,44 104,54", "M132,30 C138,40 142,48 144,58"])
svg(K + "loaf.svg", 200, 110, f'''
{lit(path(loaf_d), 100, 58, P['bread'], P['bread_sh'], 0.92, ox=-3, oy=-3,
     extra=hl(ell(46, 38, 16, 8), P['bread_hl']) + chr(10) + scores)}
''', "loaf of bread")


# ---------------------------------------------------------------- cups
def cup(name, main, hi, sh):
    body = "M12,22 L82,22 L75,84 C74,91 70,94 63,94 L31,94 C24,94 20,91 19,84 Z"
    handle = "M76,38 C104,32 106,70 72,76"
    dots = "\n".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{P["white"]}" opacity="0.85"/>'
                     for x, y, r in [(34, 50, 6), (58, 62, 6), (40, 76, 4.5), (64, 40, 4.5)])
    svg(K + name, 110, 100, f'''
<path d="{handle}" fill="none" stroke="{OL}" stroke-width="18" stroke-linecap="round"/>
<path d="{handle}" fill="none" stroke="{main}" stroke-width="8" stroke-linecap="round"/>
{lit(path(body), 47, 60, main, sh, 0.9, ox=-3, oy=0,
     extra=dots + chr(10) + f'<path d="M22,34 L27,80" fill="none" stroke="{hi}" stroke-width="7" stroke-linecap="round"/>')}
<ellipse cx="47" cy="22" rx="35" ry="10" fill="{hi}" {st()}/>
<ellipse cx="47" cy="23" rx="27" ry="6" fill="{sh}"/>
''', "cup with a handle")


cup("cup_red.svg", P['red'], P['red_hl'], P['red_sh'])
cup("cup_blue.svg", P['blue'], P['blue_hl'], P['blue_sh'])
cup("cup_yellow.svg", P['yellow'], P['yellow_hl'], P['yellow_sh'])

# ---------------------------------------------------------------- mug
mug_body = "M12,22 L86,22 L86,96 C86,103 82,106 75,106 L23,106 C16,106 12,103 12,96 Z"
mug_handle = "M84,42 C116,40 116,86 84,86"
heart = "M49,52 C49,44 36,42 36,52 C36,60 49,68 49,72 C49,68 62,60 62,52 C62,42 49,44 49,52 Z"
svg(K + "mug.svg", 124, 112, f'''
<path d="{mug_handle}" fill="none" stroke="{OL}" stroke-width="20" stroke-linecap="round"/>
<path d="{mug_handle}" fill="none" stroke="{P['pink']}" stroke-width="10" stroke-linecap="round"/>
{lit(path(mug_body), 49, 64, P['pink'], P['pink_sh'], 0.9, ox=-3, oy=0,
     extra=f'<path d="M22,36 L22,92" fill="none" stroke="{P["pink_hl"]}" stroke-width="7" stroke-linecap="round"/>'
           + chr(10) + f'<path d="{heart}" fill="{P["white"]}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>')}
<ellipse cx="49" cy="22" rx="37" ry="10" fill="{P['pink_hl']}" {st()}/>
<ellipse cx="49" cy="23" rx="29" ry="6" fill="{P["cocoa"]}"/>
<ellipse cx="49" cy="24.5" rx="22" ry="3.6" fill="{P["stem"]}"/>
''', "mug of cocoa with a heart")


# ---------------------------------------------------------------- plates
def plate(name, w, h, rim, rim_sh, well_pattern=""):
    cx = w / 2
    rx = w / 2 - 8
    ry = (h - 16) * 0.42
    cy = 6 + ry + 2
    foot_y = h - 6
    side = (f"M{cx - rx},{cy} C{cx - rx},{cy + ry * 1.2} {cx - rx * 0.55},{foot_y} {cx - rx * 0.45},{foot_y} "
            f"L{cx + rx * 0.45},{foot_y} C{cx + rx * 0.55},{foot_y} {cx + rx},{cy + ry * 1.2} {cx + rx},{cy} Z")
    return f'''
<path d="{side}" fill="{rim_sh}"/>
<path d="{side}" {ol()}/>
<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{rim}" {st()}/>
<ellipse cx="{cx}" cy="{cy + 1}" rx="{rx * 0.74:.1f}" ry="{ry * 0.66:.1f}" fill="{P['cream']}" stroke="{OL}" stroke-width="2.5"/>
<ellipse cx="{cx + 2}" cy="{cy + 2}" rx="{rx * 0.5:.1f}" ry="{ry * 0.4:.1f}" fill="{P['cream_well']}"/>
{well_pattern}
<ellipse cx="{cx - rx * 0.62:.1f}" cy="{cy - ry * 0.45:.1f}" rx="{rx * 0.12:.1f}" ry="{ry * 0.18:.1f}" fill="{P["white"]}" opacity="0.7" transform="rotate(-20 {cx - rx * 0.62:.1f} {cy - ry * 0.45:.1f})"/>
'''


svg(K + "small_plate.svg", 150, 50, plate("small_plate.svg", 150, 50, P['orange'], P['orange_sh']), "small plate")
svg(K + "plate.svg", 180, 60, plate("plate.svg", 180, 60, P['blue'], P['blue_sh']), "plate, a place to put things")

# feeding plate: bright yellow rim with a ring of red dots and a little star in the well
fw, fh = 220, 70
frx = fw / 2 - 8
fry = (fh - 16) * 0.42
fcy = 6 + fry + 2
import math
rim_dots = []
for i in range(14):
    a = 2 * math.pi * i / 14
    x = fw / 2 + math.cos(a) * frx * 0.87
    y = fcy + math.sin(a) * fry * 0.83
    rim_dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{P["red"]}"/>')
star = []
for i in range(10):
    a = -math.pi / 2 + math.pi * i / 5
    r = 11 if i % 2 == 0 else 5
    star.append(f"{fw / 2 + math.cos(a) * r * 1.5:.1f},{fcy + 1 + math.sin(a) * r * 0.6:.1f}")
star_el = f'<polygon points="{" ".join(star)}" fill="{P["orange_hl"]}" opacity="0.8"/>'
svg(K + "feeding_plate.svg", fw, fh, plate("feeding_plate.svg", fw, fh, P['yellow'], P['yellow_sh'],
                                            "\n".join(rim_dots) + "\n" + star_el),
    "the bear's own plate: bright yellow rim with red dots and a star")

# ---------------------------------------------------------------- tray
tray_top = "M22,16 L238,16 C246,16 250,20 252,26 L254,34 L6,34 L8,26 C10,20 14,16 22,16 Z"
tray_front = "M6,34 L254,34 L250,54 C249,60 245,62 239,62 L21,62 C15,62 11,60 10,54 Z"
svg(K + "tray.svg", 260, 70, f'''
<path d="{tray_top}" fill="{P['teal_hl']}"/>
<path d="M30,22 L230,22 L236,30 L24,30 Z" fill="{P['teal']}" opacity="0.5"/>
<path d="{tray_top}" {ol()}/>
{lit(path(tray_front), 130, 48, P['teal'], P['teal_sh'], 0.94, ox=-2, oy=-1,
     extra=f'<rect x="22" y="41" width="34" height="12" rx="6" fill="{OL}"/>' + chr(10) +
           f'<rect x="204" y="41" width="34" height="12" rx="6" fill="{OL}"/>')}
''', "serving tray")


# ---------------------------------------------------------------- kettle
k_body = ("M44,150 C30,150 26,140 28,126 C32,88 58,62 97,62 C136,62 162,88 166,126 "
          "C168,140 164,150 150,150 Z")
k_spout = "M48,118 C32,112 20,96 12,74 C11,70 14,67 18,68 L24,70 C32,88 42,98 56,100 Z"
svg(K + "kettle.svg", 190, 170, f'''
<path d="M64,70 C60,20 134,20 130,70" fill="none" stroke="{OL}" stroke-width="18" stroke-linecap="round"/>
<path d="M64,70 C60,20 134,20 130,70" fill="none" stroke="{P['teal_sh']}" stroke-width="8" stroke-linecap="round"/>
{lit(path(k_spout), 34, 90, P['teal'], P['teal_sh'], 0.9)}
<rect x="36" y="142" width="122" height="20" rx="10" fill="{P['metal_sh']}" {st()}/>
{lit(path(k_body), 97, 106, P['teal'], P['teal_sh'], 0.9, ox=-4, oy=-3,
     extra=hl(ell(62, 96, 12, 20), P['teal_hl']) + chr(10) + hl(circ(74, 76, 5), P['teal_hl']))}
<ellipse cx="97" cy="66" rx="36" ry="10" fill="{P['teal_hl']}" {st()}/>
<circle cx="97" cy="52" r="10" fill="{P['yellow']}" {st(4)}/>
<circle cx="94" cy="49" r="3" fill="{P['yellow_hl']}"/>
''', "kettle")

# ---------------------------------------------------------------- pot
pot_body = "M32,62 L188,62 L188,122 C188,136 180,142 166,142 L54,142 C40,142 32,136 32,122 Z"
pot_lid = "M24,64 C24,50 60,40 110,40 C160,40 196,50 196,64 C196,70 190,72 180,72 L40,72 C30,72 24,70 24,64 Z"
svg(K + "pot.svg", 220, 150, f'''
<rect x="6" y="76" width="34" height="16" rx="8" fill="{P['red_sh']}" {st()}/>
<rect x="180" y="76" width="34" height="16" rx="8" fill="{P['red_sh']}" {st()}/>
{lit(path(pot_body), 110, 102, P['red'], P['red_sh'], 0.92, ox=-3, oy=-2,
     extra=f'<path d="M46,86 L46,124" fill="none" stroke="{P["red_hl"]}" stroke-width="8" stroke-linecap="round"/>' + chr(10) +
           f'<rect x="34" y="96" width="152" height="8" fill="{P["cream"]}" opacity="0.85"/>')}
{lit(path(pot_lid), 110, 56, P['metal'], P['metal_sh'], 0.94, ox=-2, oy=-2,
     extra=hl(ell(70, 52, 22, 5), P['metal_hl']))}
<rect x="94" y="24" width="32" height="20" rx="9" fill="{P['cream']}" {st()}/>
''', "cooking pot with a lid")

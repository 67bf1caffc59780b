from common import *
import math

W, H = 2600, 1024
FLOOR = 804
B = dict(
    wall=P["wall_cream"], stripe=P["peach_pale"], petal=P["muzzle"], petal_mid=P["oat"],
    crown=P["muzzle"], skirting=P["sandstone"],
    floor1=P["floor_board"], floor2=P["floor_board_sh"], floor_line=P["floor_line"], floor_light=P["floor_light"],
    tile=P["tile"], grout=P["grout"], tile_dot=P["rose_pale"],
    cup=P["wall_cupboard"], cup_panel=P["wall_cupboard_panel"], knob=P["sandstone"],
    hood=P["metal_hl"], hood_sh=P["metal"],
    frame=P["linen"], sky_top=P["sky_top"], sky_low=P["sky_low"], cloud=P["white"], sun=P["sun_pale"],
    hill1=P["hill_far"], hill2=P["hill_mid"], tree=P["window_tree"], trunk=P["trunk"],
    curtain=P["rose_pale"], curtain_sh=P["curtain_rose_sh"], rod=P["curtain_rod"],
    utensil=P["metal"], clock=P["coral_pale"], pot=P["flowerpot"], leaf=P["plant"],
    lamp=P["lamp_pale"],
)
S = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
parts = []
add = parts.append

# wall with soft stripes and a small flower motif
add(f'<rect x="0" y="0" width="{W}" height="{FLOOR}" fill="{B["wall"]}"/>')
for x in range(40, W, 140):
    add(f'<rect x="{x}" y="0" width="56" height="{FLOOR}" fill="{B["stripe"]}"/>')
row = 0
for y in range(80, FLOOR - 20, 110):
    for x in range(138 + (70 if row % 2 else 0) - 140, W + 70, 140):
        if x < 0:
            continue
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            add(f'<circle cx="{x + 7 * math.cos(ang):.1f}" cy="{y + 7 * math.sin(ang):.1f}" r="5.5" fill="{B["petal"]}"/>')
        add(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{B["petal_mid"]}"/>')
    row += 1
add(f'<rect x="-10" y="-10" width="{W + 20}" height="36" fill="{B["crown"]}" {S}/>')

# The room door stands at the left end (x 15 to 245), the fridge beside it; the counter (x 630 to
# 1330) has its wall cupboards, hood and splash-back above it, the table stands under the window.
# The upper cupboards above the counter (x 630 to 1060, y 70 to 310) are pictures of their own
# (fittings.py: a tap rattles their doors); the wall keeps the ledge under them.
add(f'<rect x="620" y="306" width="450" height="14" rx="6" fill="{B["cup_panel"]}" {S}/>')

# cooker hood above the stove (the stove is on the right part of the counter)
add(f'<rect x="1170" y="-10" width="90" height="250" fill="{B["hood"]}" {S}/>')
add(f'<path d="M1170,236 L1260,236 L1326,312 C1328,318 1324,322 1318,322 L1112,322 '
    f'C1106,322 1102,318 1104,312 Z" fill="{B["hood"]}" {S}/>')
add(f'<rect x="1104" y="306" width="222" height="16" rx="6" fill="{B["hood_sh"]}" {S}/>')

# tiled splash-back behind the counter
sx0, sx1, sy0, sy1 = 620, 1340, 334, 552
add(f'<rect x="{sx0}" y="{sy0}" width="{sx1 - sx0}" height="{sy1 - sy0}" fill="{B["tile"]}"/>')
for x in range(sx0 + 40, sx1, 40):
    add(f'<path d="M{x},{sy0} L{x},{sy1}" stroke="{B["grout"]}" stroke-width="3"/>')
for y in range(sy0 + 40, sy1, 40):
    add(f'<path d="M{sx0},{y} L{sx1},{y}" stroke="{B["grout"]}" stroke-width="3"/>')
for i, (tx, ty) in enumerate([(720, 374), (880, 414), (1040, 374), (1200, 414), (760, 454), (1120, 454), (1280, 374)]):
    cx, cy = tx + 20, ty + 20
    for a in range(4):
        ang = a * math.pi / 2
        add(f'<circle cx="{cx + 7 * math.cos(ang):.1f}" cy="{cy + 7 * math.sin(ang):.1f}" r="5" fill="{B["tile_dot"]}"/>')
add(f'<rect x="{sx0}" y="{sy0}" width="{sx1 - sx0}" height="{sy1 - sy0}" fill="none" {S}/>')

# utensil rail with a ladle, a spatula and a whisk hanging on the tiles
add(f'<path d="M680,366 L1040,366" stroke="{BGOL}" stroke-width="8" stroke-linecap="round"/>')
add(f'<path d="M680,366 L1040,366" stroke="{B["utensil"]}" stroke-width="3" stroke-linecap="round"/>')
add(f'<path d="M740,366 L740,470" stroke="{BGOL}" stroke-width="12" stroke-linecap="round"/>'
    f'<path d="M740,366 L740,470" stroke="{B["utensil"]}" stroke-width="5" stroke-linecap="round"/>')
add(f'<path d="M716,470 C716,500 764,500 764,470 Z" fill="{B["utensil"]}" {S}/>')
add(f'<path d="M840,366 L840,440" stroke="{BGOL}" stroke-width="12" stroke-linecap="round"/>'
    f'<path d="M840,366 L840,440" stroke="{B["utensil"]}" stroke-width="5" stroke-linecap="round"/>')
add(f'<rect x="822" y="436" width="36" height="54" rx="10" fill="{B["utensil"]}" {S}/>')
add(f'<path d="M940,366 L940,420" stroke="{BGOL}" stroke-width="12" stroke-linecap="round"/>'
    f'<path d="M940,366 L940,420" stroke="{B["utensil"]}" stroke-width="5" stroke-linecap="round"/>')
for dx in (-14, -5, 5, 14):
    add(f'<path d="M940,418 C{940 + dx * 1.6},440 {940 + dx * 1.3},486 940,494" fill="none" {S}/>')

# wall clock between the cupboards and the window: dots, no numbers
add(f'<circle cx="2370" cy="150" r="56" fill="{B["clock"]}" {S}/>')
add(f'<circle cx="2370" cy="150" r="42" fill="{B["frame"]}" {S}/>')
for i in range(12):
    a = i * math.pi / 6
    add(f'<circle cx="{2370 + 33 * math.cos(a):.1f}" cy="{150 + 33 * math.sin(a):.1f}" r="{4 if i % 3 == 0 else 2.5}" fill="{BGOL}"/>')
add(f'<path d="M2370,150 L2370,124 M2370,150 L2389,160" stroke="{BGOL}" stroke-width="5" stroke-linecap="round"/>')

# window with sky, sun, clouds and hills, curtains at the sides
wx0, wy0, wx1, wy1 = 1420, 140, 1960, 460
add(f'<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="{wy0}" x2="0" y2="{wy1}">'
    f'<stop offset="0" stop-color="{B["sky_top"]}"/><stop offset="1" stop-color="{B["sky_low"]}"/></linearGradient></defs>')
add(f'<rect x="{wx0 - 22}" y="{wy0 - 22}" width="{wx1 - wx0 + 44}" height="{wy1 - wy0 + 44}" rx="16" fill="{B["frame"]}" {S}/>')
add(f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" rx="6" fill="url(#sky)"/>')
add(f'<circle cx="1880" cy="200" r="34" fill="{B["sun"]}"/>')
for cx, cy, s in [(1510, 200, 1.0), (1750, 250, 0.8)]:
    for dx, dy, r in [(-30, 6, 20), (0, -4, 28), (32, 6, 20), (0, 12, 18)]:
        add(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}" fill="{B["cloud"]}"/>')
add(f'<path d="M{wx0},{wy1} L{wx0},400 C1510,350 1610,360 1710,404 C1790,372 1890,360 {wx1},390 L{wx1},{wy1} Z" fill="{B["hill1"]}"/>')
add(f'<path d="M{wx0},{wy1} L{wx0},436 C1570,400 1710,410 1810,440 C1870,430 1920,424 {wx1},428 L{wx1},{wy1} Z" fill="{B["hill2"]}"/>')
add(f'<rect x="1847" y="350" width="10" height="50" fill="{B["trunk"]}"/>')
add(f'<circle cx="1852" cy="342" r="26" fill="{B["tree"]}"/>')
add(f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" rx="6" fill="none" {S}/>')
add(f'<rect x="1683" y="{wy0}" width="14" height="{wy1 - wy0}" fill="{B["frame"]}" {S}/>')
add(f'<rect x="{wx0}" y="293" width="{wx1 - wx0}" height="14" fill="{B["frame"]}" {S}/>')
add(f'<path d="M1440,168 L1470,150 M1440,198 L1502,160" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
add(f'<rect x="{wx0 - 40}" y="{wy1 + 16}" width="{wx1 - wx0 + 80}" height="24" rx="8" fill="{B["frame"]}" {S}/>')
# a small plant on the sill
add(f'<path d="M1494,420 C1482,396 1486,384 1500,378 C1504,392 1504,406 1500,420 Z" fill="{B["leaf"]}" {S}/>')
add(f'<path d="M1506,420 C1514,392 1530,386 1542,390 C1536,406 1522,416 1510,422 Z" fill="{B["leaf"]}" {S}/>')
add(f'<path d="M1480,420 L1536,420 L1528,474 C1527,478 1524,480 1520,480 L1496,480 C1492,480 1489,478 1488,474 Z" fill="{B["pot"]}" {S}/>')
# curtains and rod
for x0, flip in ((1352, 1), (2028, -1)):
    xo = x0 + flip * 96
    d = (f"M{x0},102 L{xo},102 C{xo - flip * 10},200 {xo - flip * 40},260 {xo - flip * 46},300 "
         f"C{xo - flip * 20},360 {xo - flip * 26},440 {xo - flip * 10},512 L{x0},512 Z")
    add(f'<path d="{d}" fill="{B["curtain"]}" {S}/>')
    for k in (1, 2):
        fx = x0 + flip * 26 * k
        add(f'<path d="M{fx},110 C{fx + flip * 6},220 {fx - flip * 2},380 {fx + flip * 4},504" fill="none" '
            f'stroke="{B["curtain_sh"]}" stroke-width="7" stroke-linecap="round"/>')
    add(f'<rect x="{x0 - (0 if flip == 1 else 60)}" y="292" width="60" height="16" rx="8" fill="{B["curtain_sh"]}" {S}/>')
add(f'<path d="M1330,102 L2050,102" stroke="{BGOL}" stroke-width="14" stroke-linecap="round"/>')
add(f'<path d="M1330,102 L2050,102" stroke="{B["rod"]}" stroke-width="6" stroke-linecap="round"/>')
add(f'<circle cx="1326" cy="102" r="12" fill="{B["rod"]}" {S}/><circle cx="2054" cy="102" r="12" fill="{B["rod"]}" {S}/>')

# ceiling lamp above the table
add(f'<path d="M1690,20 L1690,56" stroke="{BGOL}" stroke-width="5"/>')
add(f'<path d="M1646,90 C1646,60 1734,60 1734,90 Z" fill="{B["lamp"]}" {S}/>')

# a framed picture above the bear's place: a flower in a vase, drawn smaller beside the window's
# curtain and clear of the cups' shelf
add('<g transform="translate(380,-7.5) scale(0.85)">')
add(f'<rect x="1960" y="150" width="160" height="190" rx="12" fill="{B["rod"]}" {S}/>')
add(f'<rect x="1978" y="168" width="124" height="154" rx="6" fill="{B["frame"]}" {S}/>')
add(f'<path d="M2040,270 L2040,216" stroke="{B["leaf"]}" stroke-width="6" stroke-linecap="round"/>')
for a in range(6):
    ang = a * math.pi / 3
    add(f'<circle cx="{2040 + 13 * math.cos(ang):.1f}" cy="{212 + 13 * math.sin(ang):.1f}" r="10" fill="{B["curtain"]}"/>')
add(f'<circle cx="2040" cy="212" r="8" fill="{B["sun"]}"/>')
add(f'<path d="M2018,268 L2062,268 L2056,308 L2024,308 Z" fill="{B["tile"]}" {S}/>')
add('</g>')

# skirting board and the wooden floor
add(f'<rect x="-10" y="{FLOOR - 30}" width="{W + 20}" height="34" fill="{B["skirting"]}" {S}/>')
rows = [(FLOOR + 2, 48), (FLOOR + 50, 52), (FLOOR + 102, 58), (FLOOR + 160, 70)]
for i, (y, h) in enumerate(rows):
    add(f'<rect x="0" y="{y}" width="{W}" height="{h}" fill="{B["floor1"] if i % 2 == 0 else B["floor2"]}"/>')
    add(f'<path d="M0,{y} L{W},{y}" stroke="{B["floor_line"]}" stroke-width="3"/>')
    off = [60, 260, 140, 340][i]
    for x in range(off, W, 420):
        add(f'<path d="M{x},{y} L{x},{y + h}" stroke="{B["floor_line"]}" stroke-width="3"/>')
        add(f'<circle cx="{x + 14}" cy="{y + h / 2:.0f}" r="2.5" fill="{B["floor_line"]}"/>')
        add(f'<circle cx="{x - 14}" cy="{y + h / 2:.0f}" r="2.5" fill="{B["floor_line"]}"/>')
    for x in range(off + 120, W, 420):
        add(f'<path d="M{x},{y + h * 0.35:.0f} C{x + 40},{y + h * 0.2:.0f} {x + 90},{y + h * 0.5:.0f} {x + 140},{y + h * 0.35:.0f}" '
            f'fill="none" stroke="{B["floor_light"]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
# sunlight from the window on the floor
add(f'<path d="M1490,{FLOOR + 4} L1910,{FLOOR + 4} L2070,{H} L1530,{H} Z" fill="{P["sunlight"]}" opacity="0.2"/>')

svg("kitchen/background.svg", W, H, "\n".join(parts),
    "kitchen wall and floor; the floor is the lower 220 px (its top at y 804)")

# The bedroom: its background (wider than the view), furniture and toys, in the kitchen's style.
# The layout the scene generator reads (where each piece stands and where things rest on it) is
# written next to the pictures, in bedroom/layout.json. Run: python3 tools/artgen/bedroom.py
import json
import math
import os

from common import *

R = "bedroom/"
W, H = 2600, 1024
FLOOR = 804
B = dict(
    wall=P["bedroom_wall"], stripe=P["bedroom_stripe"], star=P["butter"], crown=P["bedroom_crown"], skirting=P["bedroom_skirting"],
    floor1=P["floor_board"], floor2=P["floor_board_sh"], floor_line=P["floor_line"], floor_light=P["floor_light"],
    frame=P["linen"], sky_top=P["sky_top"], sky_low=P["sky_low"], cloud=P["white"], sun=P["sun_pale"],
    hill1=P["hill_far"], hill2=P["hill_mid"], curtain=P["curtain_blue"], curtain_sh=P["curtain_blue_sh"], rod=P["curtain_rod"],
    flag1=P["rose_pale"], flag2=P["wall_cupboard"], flag3=P["lamp_pale"], flag4=P["lilac"], picture=P["coral_pale"],
)
S = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'
layout = {"background": {"picture": "art/" + R + "background.svg", "size": [W, H], "floorTop": FLOOR}}


def at_floor(x, w, h):
    """Top-left corner of a piece of furniture w x h standing on the floor line (y 836) at x."""
    return x, 836 - h


def place(name, picture, x, y, w, h, **rest):
    """Records where a piece's picture stands (top-left corner in background pixels)."""
    layout[name] = dict(picture="art/" + R + picture, topLeft=[x, y], size=[w, h], **rest)


# ---------------------------------------------------------------------------------- background
parts = []
add = parts.append
add(f'<rect x="0" y="0" width="{W}" height="{FLOOR}" fill="{B["wall"]}"/>')
for x in range(30, W, 150):
    add(f'<rect x="{x}" y="0" width="70" height="{FLOOR}" fill="{B["stripe"]}"/>')


def wall_star(cx, cy, r, color):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{color}"/>'


row = 0
for y in range(110, FLOOR - 40, 120):
    for x in range(65 + (75 if row % 2 else 0), W, 150):
        add(wall_star(x, y, 11, B["star"]))
    row += 1
add(f'<rect x="-10" y="-10" width="{W + 20}" height="36" fill="{B["crown"]}" {S}/>')

# bunting across the top of the wall
add(f'<path d="M40,60 Q650,140 1260,60 Q1870,140 2560,60" fill="none" stroke="{BGOL}" stroke-width="4"/>')
colors = [B["flag1"], B["flag2"], B["flag3"], B["flag4"]]
for k in range(34):
    t = (k + 0.5) / 34
    half = 0 if t < 0.5 else 1
    tt = (t - 0.5 * half) * 2
    x0 = 40 + half * 1220
    x1 = x0 + 1220 + (80 if half else 0)
    x = x0 + (x1 - x0) * tt
    y = (1 - tt) ** 2 * 60 + 2 * (1 - tt) * tt * 140 + tt ** 2 * 60
    add(f'<path d="M{x - 22:.1f},{y - 2:.1f} L{x + 22:.1f},{y - 2:.1f} L{x:.1f},{y + 40:.1f} Z" fill="{colors[k % 4]}" {S}/>')

# window above the sofa: sky, sun, clouds, hills, blue curtains
wx0, wy0, wx1, wy1 = 1320, 170, 1760, 440
add(f'<defs><linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="{wy0}" x2="0" y2="{wy1}">'
    f'<stop offset="0" stop-color="{B["sky_top"]}"/><stop offset="1" stop-color="{B["sky_low"]}"/></linearGradient></defs>')
add(f'<rect x="{wx0 - 22}" y="{wy0 - 22}" width="{wx1 - wx0 + 44}" height="{wy1 - wy0 + 44}" rx="16" fill="{B["frame"]}" {S}/>')
add(f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" rx="6" fill="url(#sky)"/>')
add(f'<circle cx="1690" cy="226" r="32" fill="{B["sun"]}"/>')
for cx, cy, s in [(1410, 230, 1.0), (1580, 280, 0.75)]:
    for dx, dy, r in [(-30, 6, 20), (0, -4, 28), (32, 6, 20), (0, 12, 18)]:
        add(f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}" fill="{B["cloud"]}"/>')
add(f'<path d="M{wx0},{wy1} L{wx0},390 C1420,350 1500,360 1580,396 C1650,370 1700,364 {wx1},380 L{wx1},{wy1} Z" fill="{B["hill1"]}"/>')
add(f'<path d="M{wx0},{wy1} L{wx0},420 C1460,396 1560,400 1640,424 C1690,418 1730,414 {wx1},416 L{wx1},{wy1} Z" fill="{B["hill2"]}"/>')
add(f'<rect x="{wx0}" y="{wy0}" width="{wx1 - wx0}" height="{wy1 - wy0}" rx="6" fill="none" {S}/>')
add(f'<rect x="1533" y="{wy0}" width="14" height="{wy1 - wy0}" fill="{B["frame"]}" {S}/>')
add(f'<rect x="{wx0}" y="298" width="{wx1 - wx0}" height="14" fill="{B["frame"]}" {S}/>')
add(f'<path d="M1340,198 L1370,180 M1340,228 L1402,190" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
for x0, flip in ((1250, 1), (1830, -1)):
    xo = x0 + flip * 100
    d = (f"M{x0},132 L{xo},132 C{xo - flip * 10},230 {xo - flip * 40},280 {xo - flip * 46},320 "
         f"C{xo - flip * 20},380 {xo - flip * 26},440 {xo - flip * 10},500 L{x0},500 Z")
    add(f'<path d="{d}" fill="{B["curtain"]}" {S}/>')
    for k in (1, 2):
        fx = x0 + flip * 28 * k
        add(f'<path d="M{fx},140 C{fx + flip * 6},240 {fx - flip * 2},380 {fx + flip * 4},492" fill="none" '
            f'stroke="{B["curtain_sh"]}" stroke-width="7" stroke-linecap="round"/>')
add(f'<path d="M1228,132 L1852,132" stroke="{BGOL}" stroke-width="14" stroke-linecap="round"/>')
add(f'<path d="M1228,132 L1852,132" stroke="{B["rod"]}" stroke-width="6" stroke-linecap="round"/>')

# a child's painting (a rainbow) above the bed and a framed moon above the door
add(f'<rect x="2080" y="190" width="220" height="170" rx="12" fill="{B["rod"]}" {S}/>')
add(f'<rect x="2098" y="208" width="184" height="134" rx="6" fill="{B["frame"]}" {S}/>')
for i, c in enumerate([P["rainbow_red"], P["rainbow_orange"], P["rainbow_yellow"], P["rainbow_green"], P["rainbow_blue"]]):
    r = 70 - i * 11
    add(f'<path d="M{2190 - r},326 A{r},{r} 0 0 1 {2190 + r},326" fill="none" stroke="{c}" stroke-width="11"/>')
add(f'<rect x="70" y="166" width="130" height="150" rx="12" fill="{B["rod"]}" {S}/>')
add(f'<rect x="86" y="182" width="98" height="118" rx="6" fill="{P["bedroom_window_glass"]}" {S}/>')
add(f'<path d="M150,212 A34,34 0 1 0 150,276 A26,26 0 1 1 150,212 Z" fill="{B["sun"]}" {S}/>')

# skirting and floor
add(f'<rect x="-10" y="{FLOOR - 30}" width="{W + 20}" height="34" fill="{B["skirting"]}" {S}/>')
rows = [(FLOOR + 2, 48), (FLOOR + 50, 52), (FLOOR + 102, 58), (FLOOR + 160, 70)]
for i, (y, h) in enumerate(rows):
    add(f'<rect x="0" y="{y}" width="{W}" height="{h}" fill="{B["floor1"] if i % 2 == 0 else B["floor2"]}"/>')
    add(f'<path d="M0,{y} L{W},{y}" stroke="{B["floor_line"]}" stroke-width="3"/>')
    off = [110, 310, 190, 390][i]
    for x in range(off, W, 420):
        add(f'<path d="M{x},{y} L{x},{y + h}" stroke="{B["floor_line"]}" stroke-width="3"/>')
    for x in range(off + 120, W, 420):
        add(f'<path d="M{x},{y + h * 0.35:.0f} C{x + 40},{y + h * 0.2:.0f} {x + 90},{y + h * 0.5:.0f} {x + 140},{y + h * 0.35:.0f}" '
            f'fill="none" stroke="{B["floor_light"]}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
add(f'<path d="M1380,{FLOOR + 4} L1700,{FLOOR + 4} L1860,{H} L1420,{H} Z" fill="{P["sunlight"]}" opacity="0.2"/>')
svg(R + "background.svg", W, H, "\n".join(parts), "bedroom wall and floor; the floor is the lower 220 px (its top at y 804)")


# ---------------------------------------------------------------------------------- wardrobe
# An open wardrobe: a frame, a back panel, a rail with hangers and three shelf boards. Doors can
# be put in front of it later; the shelves hold folded clothes.
ww, wh = 480, 620
wood, wood_sh, wood_hl = P["pine"], P["wood"], P["pine_hl"]
back = P["pine_back"]
shelves = [300, 452, 596]  # tops of the shelf boards, from the picture's top
body = [lit(rect(6, 22, ww - 12, wh - 28, 18), ww / 2, wh / 2, wood, wood_sh, 0.96, ox=-3, oy=-3),
        f'<rect x="34" y="52" width="{ww - 68}" height="{wh - 84}" rx="10" fill="{back}" {st(4)}/>',
        f'<path d="M60,86 L{ww - 60},86" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>',
        f'<path d="M60,86 L{ww - 60},86" stroke="{P["metal"]}" stroke-width="5" stroke-linecap="round"/>']
for hx, col in ((150, P["teal"]), (240, P["pink"]), (330, P["yellow"])):
    body.append(f'<path d="M{hx},86 q0,-14 10,-14" fill="none" {st(4)}/>')
    body.append(f'<path d="M{hx - 44},128 L{hx},96 L{hx + 44},128 Z" fill="none" {st(5)}/>')
    body.append(f'<path d="M{hx - 40},130 L{hx + 40},130 L{hx + 46},200 L{hx - 46},200 Z" fill="{col}" {st(4)}/>')
for y in shelves:
    body.append(lit(rect(30, y, ww - 60, 16, 6), ww / 2, y + 8, wood_hl, wood_sh, 0.9, ox=-1, oy=-1, sw=4))
body.append(lit(rect(0, 0, ww, 34, 14), ww / 2, 17, wood, wood_sh, 0.94, ox=-2, oy=-2))
body.append(f'<rect x="{ww / 2 - 50}" y="8" width="100" height="16" rx="8" fill="{wood_hl}"/>')
svg(R + "wardrobe.svg", ww, wh, "\n".join(body), "open wardrobe with three shelves and a rail; doors may go in front")
# The room door stands at the left end (x 15 to 245); the wardrobe beside it, the armchair under
# the wall shelves, the laundry basket between the armchair and the sofa, then the bed.
x, y = at_floor(265, ww, wh)
place("wardrobe", "wardrobe.svg", x, y, ww, wh, shelfTops=shelves, doorHinges=[[34, 52], [ww - 34, 52]])

# ---------------------------------------------------------------------------------- shelf
sw_, sh_ = 420, 60
d = [lit(rect(6, 6, sw_ - 12, 22, 8), sw_ / 2, 17, P["sky"], P["sky_sh"], 0.92, ox=-2, oy=-1)]
for bx in (70, sw_ - 70):
    d.append(f'<path d="M{bx - 16},28 L{bx + 16},28 L{bx},{sh_ - 4} Z" fill="{P["sky_sh"]}" {st(4)}/>')
svg(R + "shelf.svg", sw_, sh_, "\n".join(d), "wall shelf; things stand on its top, y 6")
place("upperShelf", "shelf.svg", 780, 300, sw_, sh_, restY=6)
place("lowerShelf", "shelf.svg", 780, 500, sw_, sh_, restY=6)

# ---------------------------------------------------------------------------------- sofa
fw, fh = 540, 250
sofa_main, sofa_sh, sofa_hl = P["orange"], P["orange_sh"], P["orange_hl"]
d = [lit(rect(40, 10, fw - 80, 150, 40), fw / 2, 90, sofa_main, sofa_sh, 0.95, ox=-3, oy=-3),
     f'<path d="M{fw / 2},30 L{fw / 2},150" stroke="{sofa_sh}" stroke-width="5" stroke-linecap="round"/>']
for cx in (fw / 2 - 110, fw / 2 + 110):
    d.append(lit(rect(cx - 104, 126, 208, 60, 24), cx, 156, sofa_hl, sofa_main, 0.94, ox=-2, oy=-2))
d.append(lit(rect(50, 176, fw - 100, 46, 18), fw / 2, 199, sofa_main, sofa_sh, 0.95, ox=-2, oy=-2))
for ax in (0, fw - 74):
    d.append(lit(rect(ax, 90, 74, 136, 30), ax + 37, 158, sofa_main, sofa_sh, 0.92, ox=-2, oy=-2))
for lx in (70, fw - 90):
    d.append(f'<rect x="{lx}" y="220" width="20" height="{fh - 224}" rx="6" fill="{P["wood_sh"]}" {st(4)}/>')
d.append(f'<circle cx="{fw / 2 - 150}" cy="60" r="6" fill="{sofa_sh}"/><circle cx="{fw / 2 + 150}" cy="60" r="6" fill="{sofa_sh}"/>')
svg(R + "sofa.svg", fw, fh, "\n".join(d), "orange sofa with two seat cushions; sitters sit on the cushions' top, y 130")
x, y = at_floor(1270, fw, fh)
place("sofa", "sofa.svg", x, y, fw, fh, seatY=132, seatsX=[fw / 2 - 110, fw / 2 + 110])

# ---------------------------------------------------------------------------------- armchair
aw, ah = 300, 260
am, ash, ahl = P["teal"], P["teal_sh"], P["teal_hl"]
d = [lit(rect(34, 8, aw - 68, 170, 46), aw / 2, 90, am, ash, 0.95, ox=-3, oy=-3),
     lit(rect(56, 136, aw - 112, 60, 24), aw / 2, 166, ahl, am, 0.94, ox=-2, oy=-2),
     lit(rect(50, 186, aw - 100, 44, 18), aw / 2, 208, am, ash, 0.95, ox=-2, oy=-2)]
for ax in (0, aw - 66):
    d.append(lit(rect(ax, 100, 66, 134, 28), ax + 33, 166, am, ash, 0.92, ox=-2, oy=-2))
for lx in (60, aw - 80):
    d.append(f'<rect x="{lx}" y="228" width="20" height="{ah - 232}" rx="6" fill="{P["wood_sh"]}" {st(4)}/>')
for k in range(3):
    d.append(f'<circle cx="{aw / 2 - 50 + k * 50}" cy="70" r="6" fill="{ash}"/>')
svg(R + "armchair.svg", aw, ah, "\n".join(d), "teal armchair; its sitter sits on the cushion's top, y 140")
x, y = at_floor(760, aw, ah)
place("armchair", "armchair.svg", x, y, aw, ah, seatY=142, seatsX=[aw / 2])

# ---------------------------------------------------------------------------------- bed
bw, bh = 640, 330
d = [lit(rect(0, 10, 80, bh - 16, 24), 40, bh / 2, P["wood"], P["wood_sh"], 0.93, ox=-2, oy=-2,
         extra=f'<circle cx="40" cy="60" r="14" fill="{P["wood_hl"]}"/>'),
     lit(rect(bw - 64, 120, 64, bh - 126, 20), bw - 32, 220, P["wood"], P["wood_sh"], 0.93, ox=-2, oy=-2),
     lit(rect(60, 170, bw - 110, 90, 20), bw / 2, 215, P["cream"], P["cream_sh"], 0.95, ox=-2, oy=-2),
     lit(rect(60, 250, bw - 110, 50, 14), bw / 2, 275, P["wood"], P["wood_sh"], 0.95, ox=-2, oy=-2),
     lit(ell(160, 160, 80, 32), 160, 160, P["white"], P["cream_sh"], 0.92, ox=-2, oy=-2)]
for lx in (90, bw - 110):
    d.append(f'<rect x="{lx}" y="296" width="24" height="{bh - 300}" rx="6" fill="{P["wood_sh"]}" {st(4)}/>')
svg(R + "bed.svg", bw, bh, "\n".join(d), "wooden bed with a pillow on the left; a sleeper lies on the mattress, y 176")
# The blanket is drawn over whoever lies in the bed: from the pillow's right half (a sleeper's
# chin) to the foot of the bed, deep enough to cover a lying body arms and all.
kw, kh = 427, 175
quilt = [lit(path(f"M8,14 Q{kw / 2},-4 {kw - 8},14 L{kw - 4},{kh - 20} Q{kw / 2},{kh + 6} 4,{kh - 20} Z"), kw / 2, kh / 2,
              P["sky"], P["sky_sh"], 0.95, ox=-3, oy=-3)]
for i in range(5):
    for j in range(3):
        cx, cy = 46 + i * 84 + (42 if j % 2 else 0), 48 + j * 42
        if cx < kw - 30:
            quilt.append(wall_star(cx, cy, 13, P["white"]))
quilt.append(f'<path d="M12,26 Q{kw / 2},10 {kw - 12},26" fill="none" stroke="{P["white"]}" stroke-width="8" stroke-linecap="round" opacity="0.8"/>')
svg(R + "blanket.svg", kw, kh, "\n".join(quilt), "blue starry blanket, drawn over the sleeper")
x, y = at_floor(1900, bw, bh)
place("bed", "bed.svg", x, y, bw, bh, mattressY=176, lieX=330)
place("blanket", "blanket.svg", x + 193, y + 100, kw, kh)

# ---------------------------------------------------------------------------------- laundry basket
lw, lh = 190, 150
d = [lit(path(f"M10,30 L{lw - 10},30 L{lw - 24},{lh - 6} L24,{lh - 6} Z"), lw / 2, lh / 2, P["straw"], P["straw_sh"], 0.94, ox=-2, oy=-2,
         extra="\n".join(f'<path d="M{22 + k * 4},{50 + k * 22} L{lw - 22 - k * 4},{50 + k * 22}" stroke="{P["straw_sh"]}" stroke-width="5"/>'
                         for k in range(4))),
     lit(rect(0, 18, lw, 26, 12), lw / 2, 31, P["straw_hl"], P["straw_sh"], 0.92, ox=-1, oy=-1),
     f'<path d="M40,40 Q60,6 90,34" fill="{P["pink"]}" {st(4)}/>']
svg(R + "laundry_basket.svg", lw, lh, "\n".join(d), "laundry basket; clothes dropped in go back where they belong")
x, y = at_floor(1070, lw, lh)
place("laundryBasket", "laundry_basket.svg", x, y, lw, lh)

# ---------------------------------------------------------------------------------- rug
rw, rh = 780, 130
d = [f'<ellipse cx="{rw / 2}" cy="{rh / 2}" rx="{rw / 2 - 6}" ry="{rh / 2 - 6}" fill="{P["rug"]}" {st(4, BGOL)}/>',
     f'<ellipse cx="{rw / 2}" cy="{rh / 2}" rx="{rw / 2 - 50}" ry="{rh / 2 - 24}" fill="{P["rug_mid"]}"/>',
     f'<ellipse cx="{rw / 2}" cy="{rh / 2}" rx="{rw / 2 - 110}" ry="{rh / 2 - 42}" fill="{P["sun_pale"]}"/>']
svg(R + "rug.svg", rw, rh, "\n".join(d), "round rug on the floor")
place("rug", "rug.svg", 1080, 860, rw, rh)

# ---------------------------------------------------------------------------------- toys
def toy(name, w, h, body, title):
    svg(R + name + ".svg", w, h, body, title)
    # Toys stand on their bottom: on shelf points and on the floor.
    with open(os.path.join(OUT, R + name + ".svg.json"), "w") as f:
        json.dump({"pivot": [0.5, 0.04]}, f)
        f.write("\n")
    layout.setdefault("toys", {})[name] = {"picture": "art/" + R + name + ".svg", "size": [w, h]}


F, FS, MZ = P["fur"], P["fur_sh"], P["muzzle"]
teddy = []
for ex in (40, 110):
    teddy.append(lit(circ(ex, 34, 20), ex, 34, F, FS, 0.88, ox=-1, oy=-1, extra=f'<circle cx="{ex}" cy="35" r="9" fill="{P["ear_inner"]}"/>'))
teddy.append(lit(ell(75, 140, 52, 48), 75, 140, F, FS, 0.93, ox=-2, oy=-2, extra=f'<ellipse cx="75" cy="150" rx="30" ry="28" fill="{MZ}"/>'))
for fx in (40, 110):
    teddy.append(lit(ell(fx, 180, 24, 16), fx, 180, F, FS, 0.9, ox=-1, oy=-1))
teddy.append(lit(ell(75, 70, 50, 44), 75, 70, F, FS, 0.94, ox=-2, oy=-2))
teddy.append(f'<ellipse cx="75" cy="86" rx="20" ry="15" fill="{MZ}" {st(3)}/>')
teddy.append(f'<ellipse cx="75" cy="80" rx="7" ry="5" fill="{P["pupil"]}"/>')
for ex in (56, 94):
    teddy.append(f'<circle cx="{ex}" cy="62" r="7" fill="{P["pupil"]}"/><circle cx="{ex - 2}" cy="59" r="2.5" fill="{P["white"]}"/>')
teddy.append(f'<path d="M68,92 Q75,98 82,92" {ol(3)}/>')
teddy.append(f'<path d="M50,108 L75,118 L100,108 L100,124 L75,116 L50,124 Z" fill="{P["red"]}" {st(3)}/>')
toy("teddy", 150, 200, "\n".join(teddy), "teddy bear with a red bow")

ball = [f'<circle cx="55" cy="55" r="48" fill="{P["white"]}"/>']
for k, c in enumerate([P["red"], P["yellow"], P["blue"]]):
    a0 = k * 2 * math.pi / 3
    a1 = a0 + math.pi / 3
    ball.append(f'<path d="M55,55 L{55 + 48 * math.cos(a0):.1f},{55 + 48 * math.sin(a0):.1f} A48,48 0 0 1 '
                f'{55 + 48 * math.cos(a1):.1f},{55 + 48 * math.sin(a1):.1f} Z" fill="{c}"/>')
ball.append(f'<circle cx="55" cy="55" r="12" fill="{P["white"]}" {st(3)}/>')
ball.append(f'<ellipse cx="38" cy="34" rx="12" ry="7" fill="{P["white"]}" opacity="0.7"/>')
ball.append(f'<circle cx="55" cy="55" r="48" {ol()}/>')
toy("ball", 110, 110, "\n".join(ball), "beach ball")

blocks = []
for bx, by, c in ((8, 64, P["red"]), (70, 64, P["blue"]), (40, 8, P["yellow"])):
    blocks.append(lit(rect(bx, by, 56, 56, 10), bx + 28, by + 28, c, P["red_sh"] if c == P["red"] else (P["blue_sh"] if c == P["blue"] else P["yellow_sh"]),
                      0.9, ox=-2, oy=-2, extra=f'<circle cx="{bx + 28}" cy="{by + 28}" r="11" fill="{P["white"]}" opacity="0.85"/>'))
toy("blocks", 134, 128, "\n".join(blocks), "three toy blocks")

car = [lit(path("M14,60 L24,36 Q30,26 44,26 L92,26 Q104,26 112,36 L132,58 Q140,60 140,68 L140,80 L10,80 L10,68 Q10,62 14,60 Z"),
           75, 54, P["red"], P["red_sh"], 0.93, ox=-2, oy=-2,
           extra=f'<path d="M36,40 L50,32 L70,32 L70,54 L32,54 Z" fill="{P["sky_hl"]}" {st(3)}/><path d="M78,32 L96,32 L112,54 L78,54 Z" fill="{P["sky_hl"]}" {st(3)}/>')]
for wx in (40, 112):
    car.append(f'<circle cx="{wx}" cy="82" r="15" fill="{P["tyre"]}" {st(4)}/><circle cx="{wx}" cy="82" r="6" fill="{P["metal_hl"]}"/>')
toy("toy_car", 150, 104, "\n".join(car), "little red toy car")

duck = [lit(ell(70, 82, 58, 34), 70, 82, P["yellow"], P["yellow_sh"], 0.93, ox=-2, oy=-2),
        lit(circ(96, 42, 28), 96, 42, P["yellow"], P["yellow_sh"], 0.92, ox=-2, oy=-2),
        f'<path d="M120,46 Q142,44 144,52 Q136,60 118,56 Z" fill="{P["orange"]}" {st(3.5)}/>',
        f'<circle cx="102" cy="36" r="6" fill="{P["pupil"]}"/><circle cx="100" cy="34" r="2" fill="{P["white"]}"/>',
        f'<path d="M40,80 Q60,64 84,78" fill="none" stroke="{P["yellow_sh"]}" stroke-width="5" stroke-linecap="round"/>']
toy("duck", 150, 124, "\n".join(duck), "rubber duck")

with open(os.path.join(OUT, R + "layout.json"), "w") as f:
    json.dump(layout, f, indent=1, sort_keys=True)
    f.write("\n")

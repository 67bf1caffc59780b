# The jungle map: three screens (backgrounds), the places a child taps on them (the market stall,
# the two houses, the two caves), the arrows between the screens, the signs that lead to the
# games corner and the playground, a cave's button, the sparkle, and the doors of the houses.
from common import *
import json
import math
import os

J = "jungle/"
W, H = 1368, 1024
# The screens are drawn for a 4:3 view of W x H; the landscape goes on SIDE pixels beyond each
# side, so that a wider phone (up to 2.4:1) sees more of it, never a bare edge. Coordinates
# below are those of the 4:3 view (negative ones lie beyond its left side).
SIDE = 556
WIDE = W + 2 * SIDE
PATH_Y = 820
B = dict(sky_top=P["sky_top"], sky_low=P["sky_low"], sun=P["sun_pale"], sun_ray=P["sun_ray"], cloud=P["white"],
         hill_far=P["hill_far"], hill_mid=P["hill_mid"], hill_near=P["grass_lt"], grass=P["grass"], grass_dk=P["grass_sh"],
         path=P["path"], path_edge=P["path_edge"], leaf=P["leaf"], leaf_dk=P["leaf_sh"], leaf_lt=P["leaf_hl"],
         trunk=P["trunk"], trunk_dk=P["trunk_sh"], flower1=P["pink_hl"], flower2=P["yellow_hl"], flower3=P["flower_peach"],
         rock=P["rock"], rock_dk=P["rock_sh"], water=P["water"], water_lt=P["water_hl"])
S = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def sky(parts):
    parts.append(f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="{H}" gradientUnits="userSpaceOnUse">'
                 f'<stop offset="0" stop-color="{B["sky_top"]}"/><stop offset="0.6" stop-color="{B["sky_low"]}"/>'
                 f'</linearGradient></defs>')
    parts.append(f'<rect x="{-SIDE}" y="0" width="{WIDE}" height="{H}" fill="url(#sky)"/>')


def sun(parts, x, y):
    for k in range(10):
        a = k * math.pi / 5
        parts.append(f'<path d="M{x + 78 * math.cos(a):.1f},{y + 78 * math.sin(a):.1f} '
                     f'L{x + 112 * math.cos(a):.1f},{y + 112 * math.sin(a):.1f}" stroke="{B["sun_ray"]}" '
                     f'stroke-width="14" stroke-linecap="round"/>')
    parts.append(f'<circle cx="{x}" cy="{y}" r="62" fill="{B["sun"]}" {S}/>')


def cloud(parts, x, y, s=1.0):
    blobs = [(0, 0, 46), (44, -18, 40), (86, 0, 42), (40, 14, 44)]
    for dx, dy, r in blobs:
        parts.append(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}" fill="{B["cloud"]}"/>')


def hill(parts, y0, amp, color, phase, n=3):
    d = f"M{-SIDE - 20},{H} L{-SIDE - 20},{y0}"
    for i in range(-SIDE, W + SIDE + 60, 40):
        d += f" L{i},{y0 - amp * math.sin(phase + i * n * math.pi / W):.1f}"
    d += f" L{W + SIDE + 20},{H} Z"
    parts.append(f'<path d="{d}" fill="{color}" {S}/>')


def palm(parts, x, y, s=1.0):
    # a gently bent trunk of rings, then a crown of leaves; (x, y) is the foot of the trunk
    top = (x + 40 * s, y - 300 * s)
    for k in range(9):
        t = k / 8
        cx = x + 40 * s * t * t
        cy = y - 300 * s * t
        parts.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{22 * s:.1f}" ry="{20 * s:.1f}" '
                     f'fill="{B["trunk"] if k % 2 else B["trunk_dk"]}" {S}/>')
    for a in (-160, -125, -90, -55, -20, 15, 195):
        r = math.radians(a)
        ex, ey = top[0] + 150 * s * math.cos(r), top[1] + 90 * s * math.sin(r) + 40 * s
        mx, my = top[0] + 80 * s * math.cos(r), top[1] + 70 * s * math.sin(r) - 30 * s
        parts.append(f'<path d="M{top[0]:.1f},{top[1]:.1f} Q{mx:.1f},{my:.1f} {ex:.1f},{ey:.1f} '
                     f'Q{mx + 10 * s:.1f},{my + 40 * s:.1f} {top[0]:.1f},{top[1]:.1f} Z" fill="{B["leaf"]}" {S}/>')
    parts.append(f'<circle cx="{top[0]:.1f}" cy="{top[1]:.1f}" r="{14 * s:.1f}" fill="{B["trunk_dk"]}" {S}/>')


# A palm tree of its own picture, so that it answers a tap: drawn at its size on the map (the
# line keeps the background's weight), the foot of its trunk at PALM_FOOT times its size from the
# top left, and its pivot there (it rocks about its foot).
PALM_W, PALM_H, PALM_FOOT = 330, 435, (120, 410)


def palm_picture(s):
    """Writes jungle/palm_<size in hundredths>.svg, a palm drawn at size `s`; returns its name."""
    name = f"palm_{round(s * 100)}.svg"
    w, h = round(PALM_W * s), round(PALM_H * s)
    parts = []
    palm(parts, PALM_FOOT[0] * s, PALM_FOOT[1] * s, s)
    svg(J + name, w, h, "\n".join(parts), "a palm tree of the jungle map; its pivot is the foot of its trunk")
    pivot(J + name, round(PALM_FOOT[0] * s / w, 4), round((h - PALM_FOOT[1] * s) / h, 4))
    return name


def sun_picture():
    """Writes jungle/sun.svg, the sun of the first map screen (its centre is its pivot)."""
    parts = []
    sun(parts, 120, 120)
    svg(J + "sun.svg", 240, 240, "\n".join(parts), "the sun of the jungle map")


def bush_picture(r, dark):
    """Writes jungle/bush_<size>[_dark].svg; its pivot is the middle of its bottom."""
    name = f"bush_{r}{'_dark' if dark else ''}.svg"
    w, h = 3 * r + 8, round(2.1 * r) + 8
    parts = []
    bush(parts, 1.5 * r + 4, 1.3 * r + 4, r, B["leaf_dk"] if dark else None)
    svg(J + name, w, h, "\n".join(parts), "a bush in front of the path of the jungle map")
    pivot(J + name, 0.5, round(4 / h, 4))


FLOWER_MARGIN = 18  # from a flower's centre to the picture's edge


def flower_picture(screen, patch, xs, y, first):
    """Writes jungle/flowers<screen>_<patch>.svg, the flowers at `xs` (centred on their middle)."""
    name = f"flowers{screen}_{patch}.svg"
    left = min(xs) - FLOWER_MARGIN
    parts = []
    flowers(parts, [x - left for x in xs], FLOWER_MARGIN, first)
    svg(J + name, max(xs) - left + FLOWER_MARGIN, 2 * FLOWER_MARGIN, "\n".join(parts),
        "flowers in the grass of the jungle map")


def pivot(name, px, py):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump({"pivot": [px, py]}, f)
        f.write("\n")


def bush(parts, x, y, r, color=None):
    color = color or B["leaf"]
    for dx, dy, k in [(-0.8, 0.1, 0.7), (0.8, 0.1, 0.7), (0, -0.3, 1.0)]:
        parts.append(f'<circle cx="{x + dx * r:.1f}" cy="{y + dy * r:.1f}" r="{k * r:.1f}" fill="{color}" {S}/>')
    parts.append(f'<circle cx="{x - 0.25 * r:.1f}" cy="{y - 0.55 * r:.1f}" r="{0.25 * r:.1f}" fill="{B["leaf_lt"]}"/>')


def flowers(parts, xs, y, first=0):
    # the colours go round by the flower's place in its screen's row (`first` is the first's)
    for i, x in enumerate(xs, first):
        c = (B["flower1"], B["flower2"], B["flower3"])[i % 3]
        for k in range(5):
            a = k * 2 * math.pi / 5
            parts.append(f'<circle cx="{x + 9 * math.cos(a):.1f}" cy="{y + 9 * math.sin(a):.1f}" r="7" fill="{c}"/>')
        parts.append(f'<circle cx="{x}" cy="{y}" r="5" fill="{B["flower2"] if c != B["flower2"] else B["flower3"]}"/>')


def path_band(parts, wobble):
    # the sandy path along the bottom, leaving the screen at both sides (it goes on to the next screen)
    top = [(x, PATH_Y - 40 + 22 * math.sin(wobble + x / 170)) for x in range(-SIDE - 20, W + SIDE + 41, 40)]
    bottom = [(x, PATH_Y + 70 + 16 * math.sin(wobble + 1 + x / 150)) for x in range(W + SIDE + 20, -SIDE - 41, -40)]
    d = "M" + " L".join(f"{x},{y:.1f}" for x, y in top + bottom) + " Z"
    parts.append(f'<path d="{d}" fill="{B["path"]}" {S}/>')
    for i in range(-5, 17):
        x = 60 + i * 115
        parts.append(f'<ellipse cx="{x}" cy="{PATH_Y + 18 + 14 * math.sin(i * 1.7):.1f}" rx="16" ry="7" '
                     f'fill="{B["path_edge"]}"/>')


# The palm trees of each screen (the foot of the trunk in screen pixels, and the size), drawn
# as pictures of their own between the screen's back and front layers (the front grass hides
# their feet). The scene generators (tools/scenegen/playscene/jungle.py) place them at the
# same points, read from jungle/layout.json, which this script writes.
PALMS = {1: [(90, 700, 1.2), (1250, 720, 1.0), (-250, 690, 1.0), (1650, 705, 1.1)],
         2: [(60, 700, 1.0), (700, 690, 0.8), (1320, 700, 1.1), (-330, 710, 1.2), (1700, 690, 0.9)],
         3: [(1310, 720, 0.9), (-280, 705, 1.1), (1680, 700, 1.0)]}
SUN = (150, 140)  # the sun's centre on the first screen
# The bushes (centre, size, dark leaves) and the patches of flowers (the flowers' centres, their
# row's height) in front of the path, pictures of their own too, placed by the scene generators
# at the same points. Those beyond the 4:3 view come last, so the others keep their names.
BUSHES = {1: [(60, 930, 70, False), (960, 955, 80, True), (-380, 945, 75, True), (1540, 940, 65, False)],
          2: [(690, 960, 60, False), (-110, 950, 70, True), (1480, 945, 75, False)],
          3: [(330, 945, 70, True), (-200, 950, 65, False), (1600, 945, 80, True)]}
FLOWERS = {1: ([[250, 300], [560], [1100, 1160], [-200, -150], [1400, 1450], [-440]], 960),
           2: ([[260, 310], [640], [760], [1060, 1110], [-240], [1610]], 965),
           3: ([[700, 750], [1200], [1420, 1470], [1760]], 965)}
# Beyond the 4:3 view the bottom corners of a wide phone hold the arrows to the next screens:
# what grows there stands clear of them on the widest phone (20:9), where the arrows lie 25 to
# 195 pixels in from the screen's sides (x -429 to -259 and 1627 to 1797 here).


def wide(parts):
    """The drawing of a whole screen, the 4:3 view in its middle."""
    return f'<g transform="translate({SIDE},0)">\n' + "\n".join(parts) + "\n</g>"


def screen(number, wobble, behind=None):
    """Writes map<number>.svg (the sky, the clouds, the far hills and what `behind` draws on them)
    and map<number>_front.svg (the near grass and the path, over the palm trees' feet)."""
    back = []
    sky(back)
    for x, y, s in [(-380, 120, 0.9), (420, 150, 1.0), (900, 100, 0.8), (1180, 190, 0.9), (1640, 140, 1.0)]:
        cloud(back, x + 60 * wobble, y, s)
    hill(back, 520, 50, B["hill_far"], wobble, 2)
    hill(back, 600, 40, B["hill_mid"], wobble + 2, 3)
    if behind:
        behind(back)
    svg(J + f"map{number}.svg", WIDE, H, wide(back),
        "a screen of the jungle map, behind its palm trees; the sandy path runs on to the next screen")
    front = []
    hill(front, 690, 26, B["grass"], wobble + 4, 2)
    path_band(front, wobble)
    svg(J + f"map{number}_front.svg", WIDE, H, wide(front),
        "the near grass and the path of a screen of the jungle map, in front of its palm trees")


def mountains(parts):
    """The rocky mountains behind the caves of the third screen."""
    for x, h, w in [(-300, 280, 300), (250, 330, 300), (700, 260, 260), (1120, 350, 320), (1660, 300, 300)]:
        parts.append(f'<path d="M{x - w},700 L{x - w / 3},{700 - h} Q{x},{700 - h - 40} {x + w / 3},{700 - h} '
                     f'L{x + w},700 Z" fill="{B["rock"]}" {S}/>')
        parts.append(f'<path d="M{x - w / 3 + 20},{700 - h + 10} Q{x},{700 - h - 30} {x + w / 3 - 20},{700 - h + 10} '
                     f'L{x + 30},{700 - h + 60} L{x - 40},{700 - h + 50} Z" fill="{P["white"]}" opacity="0.7"/>')


screen(1, 0.0)
screen(2, 1.3)
screen(3, 2.6, mountains)
sun_picture()
# Where the scene generators find them.
with open(os.path.join(OUT, J + "layout.json"), "w") as f:
    json.dump({"palms": PALMS, "sun": SUN, "bushes": BUSHES, "flowers": FLOWERS}, f, indent=1, sort_keys=True)

for palms in PALMS.values():
    for _, _, size in palms:
        palm_picture(size)
for bushes in BUSHES.values():
    for _, _, r, dark in bushes:
        bush_picture(r, dark)
for screen_number, (patches, row) in FLOWERS.items():
    first = 0
    for k, xs in enumerate(patches, 1):
        flower_picture(screen_number, k, xs, row, first)
        first += len(xs)


# ---------------------------------------------------------------- the market stall (tap target "stall")
def stall():
    w, h = 420, 380
    p = []
    # posts
    for x in (40, 362):
        p.append(lit(rect(x, 90, 22, 250, 8), x + 11, 200, P["wood"], P["wood_sh"], 0.85, ox=-2, oy=0))
    # counter with a front of boards
    p.append(lit(rect(20, 230, 380, 120, 16), 210, 290, P["wood"], P["wood_sh"], 0.92))
    for x in range(70, 400, 60):
        p.append(f'<path d="M{x},238 L{x},342" stroke="{P["wood_sh"]}" stroke-width="4"/>')
    # fruit heaped on the counter
    for i, (x, c, hl) in enumerate([(90, P["red"], P["red_hl"]), (140, P["orange"], P["orange_hl"]),
                                    (190, P["yellow"], P["yellow_hl"]), (250, P["green"], P["green_hl"]),
                                    (300, P["red"], P["red_hl"]), (345, P["purple"], P["purple_hl"])]):
        p.append(lit(circ(x, 214, 26), x, 214, c, {P["red"]: P["red_sh"], P["orange"]: P["orange_sh"],
                                                     P["yellow"]: P["yellow_sh"], P["green"]: P["green_sh"],
                                                     P["purple"]: P["purple_sh"]}[c], 0.86))
        p.append(f'<circle cx="{x - 9}" cy="{205}" r="6" fill="{hl}"/>')
    for x in (115, 165, 220, 275, 322):
        p.append(lit(circ(x, 192, 24), x, 192, P["orange"] if x % 2 else P["red"],
                     P["orange_sh"] if x % 2 else P["red_sh"], 0.86))
    # striped awning with a scalloped edge
    stripes = []
    for i in range(7):
        x0 = 10 + i * 57.1
        col = P["red"] if i % 2 == 0 else P["cream"]
        stripes.append(f'<path d="M{x0:.1f},60 L{x0 + 57.1:.1f},60 L{x0 + 57.1:.1f},120 '
                       f'Q{x0 + 28.5:.1f},150 {x0:.1f},120 Z" fill="{col}"/>')
    p.append("\n".join(stripes))
    p.append(f'<path d="M10,60 L410,60 L410,120 ' + " ".join(
        f'Q{410 - i * 57.1 - 28.5:.1f},150 {410 - (i + 1) * 57.1:.1f},120' for i in range(7)) + f' Z" {ol()}/>')
    p.append(f'<path d="M30,20 L390,20 L410,60 L10,60 Z" fill="{P["red_sh"]}" {st()}/>')
    p.append(f'<path d="M60,30 L160,30" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    svg(J + "stall.svg", w, h, "\n".join(p), "the market stall on the first map screen")


stall()


# ---------------------------------------------------------------- the houses
def house(name, wall, wall_sh, roof, roof_sh, door_col, detail):
    w, h = 400, 400
    p = []
    p.append(lit(rect(50, 170, 300, 210, 18), 200, 275, wall, wall_sh, 0.93))
    p.append(lit(path("M20,184 L200,40 L380,184 Q384,196 372,196 L28,196 Q16,196 20,184 Z"), 200, 130,
                 roof, roof_sh, 0.92))
    # door
    p.append(lit(path("M160,380 L160,290 Q200,250 240,290 L240,380 Z"), 200, 330, door_col, P["wood_sh"], 0.9))
    p.append(f'<circle cx="226" cy="338" r="7" fill="{P["yellow"]}" {st(3)}/>')
    # two windows with a warm light
    for x in (80, 262):
        p.append(f'<rect x="{x}" y="220" width="58" height="58" rx="10" fill="{P["yellow_hl"]}" {st()}/>')
        p.append(f'<path d="M{x + 29},220 L{x + 29},278 M{x},249 L{x + 58},249" stroke="{OL}" stroke-width="4"/>')
    p.append(detail)
    svg(J + name, w, h, "\n".join(p))


house("house_bedroom.svg", P["sky_hl"], P["sky"], P["blue"], P["blue_sh"], P["pink"],
      # a moon and a star on the roof: where one sleeps
      f'<path d="M200,86 A28,28 0 1,0 224,128 A22,22 0 1,1 200,86 Z" fill="{P["yellow"]}" {st(4)}/>'
      f'<path d="M150,140 L156,126 L162,140 L176,140 L165,149 L169,163 L156,155 L143,163 L147,149 L136,140 Z" '
      f'fill="{P["yellow_hl"]}" {st(3)}/>')
house("house_kitchen.svg", P["yellow_hl"], P["yellow"], P["red"], P["red_sh"], P["teal"],
      # a chimney with a puff of steam and a pot on the roof
      f'<rect x="280" y="60" width="44" height="90" rx="8" fill="{P["red_sh"]}" {st()}/>'
      f'<circle cx="302" cy="40" r="16" fill="{P["white"]}" {st(3)}/><circle cx="322" cy="18" r="12" fill="{P["white"]}" {st(3)}/>'
      f'<path d="M160,120 L240,120 L232,160 Q200,172 168,160 Z" fill="{P["metal"]}" {st(4)}/>'
      f'<path d="M150,120 L250,120" stroke="{OL}" stroke-width="6" stroke-linecap="round"/>')


# ---------------------------------------------------------------- the caves
def cave(name, rock, rock_sh, face):
    w, h = 440, 340
    p = [lit(path("M20,330 Q10,170 110,90 Q220,10 330,90 Q430,170 420,330 Z"), 220, 210, rock, rock_sh, 0.93)]
    for x, y, r in [(90, 200, 14), (350, 170, 18), (300, 280, 12)]:
        p.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{rock_sh}"/>')
    p.append(f'<path d="M120,330 Q120,170 220,160 Q320,170 320,330 Z" fill="{P["hollow"]}" {st()}/>')
    p.append(face)
    svg(J + name, w, h, "\n".join(p))


def eyes(cx, cy, color):
    return "".join(f'<ellipse cx="{cx + dx}" cy="{cy}" rx="16" ry="20" fill="{P["white"]}" {st(3)}/>'
                   f'<circle cx="{cx + dx + 3}" cy="{cy + 4}" r="9" fill="{color}"/>'
                   f'<circle cx="{cx + dx + 6}" cy="{cy - 2}" r="3" fill="{P["white"]}"/>' for dx in (-26, 26))


cave("cave_lion.svg", P["sandstone"], P["lion_rock_mid"],
     # a lion's mane and face peeking out of the dark
     "".join(f'<circle cx="{220 + 62 * math.cos(k * math.pi / 6):.1f}" cy="{262 + 56 * math.sin(k * math.pi / 6):.1f}" '
             f'r="22" fill="{P["orange"]}" {st(3)}/>' for k in range(12)) +
     f'<circle cx="220" cy="262" r="54" fill="{P["yellow"]}" {st()}/>' + eyes(220, 250, P["pupil"]) +
     f'<path d="M208,280 L232,280 L220,292 Z" fill="{P["mouth"]}" {st(3)}/>'
     f'<path d="M200,302 Q220,316 240,302" {ol(4)}/>')
cave("cave_dragon.svg", P["dragon_rock"], P["dragon_rock_mid"],
     # a little green dragon with round horns
     f'<circle cx="190" cy="208" r="12" fill="{P["yellow"]}" {st(3)}/><circle cx="250" cy="208" r="12" fill="{P["yellow"]}" {st(3)}/>'
     + lit(ell(220, 266, 62, 54), 220, 266, P["green"], P["green_sh"], 0.9) + eyes(220, 254, P["pupil"]) +
     f'<circle cx="206" cy="288" r="4" fill="{P["green_sh"]}"/><circle cx="234" cy="288" r="4" fill="{P["green_sh"]}"/>'
     f'<path d="M196,302 Q220,318 244,302" {ol(4)}/>')


# ---------------------------------------------------------------- buttons and signs (UI)
def round_button(name, main, sh, icon, size=180):
    c = size / 2
    p = [lit(circ(c, c, c - 8), c, c, main, sh, 0.9), icon]
    svg(J + name, size, size, "\n".join(p))


round_button("arrow_right.svg", P["green"], P["green_sh"],
             f'<path d="M62,58 L124,90 L62,122 Z" fill="{P["white"]}" {st()}/>')
round_button("arrow_left.svg", P["green"], P["green_sh"],
             f'<path d="M118,58 L56,90 L118,122 Z" fill="{P["white"]}" {st()}/>')
round_button("go_in.svg", P["orange"], P["orange_sh"],
             f'<path d="M56,70 L100,70 L100,50 L136,90 L100,130 L100,110 L56,110 Z" fill="{P["white"]}" {st()}/>')


def sign(name, board, board_sh, icon):
    w, h = 260, 300
    p = [lit(rect(116, 150, 28, 140, 8), 130, 220, P["wood"], P["wood_sh"], 0.85, ox=-2, oy=0),
         lit(rect(20, 20, 220, 160, 28), 130, 100, board, board_sh, 0.93), icon]
    svg(J + name, w, h, "\n".join(p))


# the games corner: a joystick and a ball
sign("arcade_sign.svg", P["purple_hl"], P["purple"],
     f'<rect x="60" y="110" width="80" height="40" rx="12" fill="{P["metal_dk"]}" {st()}/>'
     f'<path d="M100,110 L100,70" stroke="{OL}" stroke-width="10" stroke-linecap="round"/>'
     f'<circle cx="100" cy="62" r="18" fill="{P["red"]}" {st()}/>'
     f'<circle cx="180" cy="104" r="32" fill="{P["orange"]}" {st()}/>'
     f'<path d="M150,100 Q180,90 210,100 M180,72 Q170,104 180,136" {ol(4)}/>')
# the playground: a slide
sign("playground_sign.svg", P["sky_hl"], P["sky"],
     f'<path d="M60,150 L60,60 L90,60 L90,150" {ol(6)}/>'
     f'<path d="M60,80 L90,80 M60,105 L90,105 M60,130 L90,130" {ol(4)}/>'
     f'<path d="M90,60 Q120,60 150,110 Q170,148 210,150 L210,160 Q160,160 140,120 Q115,72 90,76 Z" '
     f'fill="{P["red"]}" {st()}/>')

svg(J + "sparkle.svg", 48, 48, f'<path d="M24,2 L30,18 L46,24 L30,30 L24,46 L18,30 L2,24 L18,18 Z" '
                               f'fill="{P["yellow_hl"]}" stroke="{P["yellow_sh"]}" stroke-width="2" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- doors between the rooms
# A room door a grown-up walks through: Papa is 362 px tall, the leaf 434 px (1.2 times him) and
# 190 px wide (wider than him with his arms), in a frame that stands on the floor line. The
# picture's bottom rows are the floor line (4 px of room at the top and the sides only).
DOOR_W, DOOR_H = 230, 464
LEAF_X0, LEAF_X1, LEAF_Y0, FLOOR_Y = 20, 210, 30, 464


def door_frame():
    """The frame: two posts and a lintel, a lighter wood than the leaf."""
    d = (f"M4,{FLOOR_Y} L4,22 Q4,4 22,4 L{DOOR_W - 22},4 Q{DOOR_W - 4},4 {DOOR_W - 4},22 L{DOOR_W - 4},{FLOOR_Y} L{LEAF_X1},{FLOOR_Y} "
         f"L{LEAF_X1},{LEAF_Y0} L{LEAF_X0},{LEAF_Y0} L{LEAF_X0},{FLOOR_Y} Z")
    return lit(path(d), DOOR_W / 2, 200, P["pine"], P["wood"], 0.97, -1, -2)


def door_panels():
    """Four raised panels, two short ones above two tall ones, as on a house's door."""
    p = []
    for x in (LEAF_X0 + 22, LEAF_X0 + 103):
        for y, h in ((58, 120), (208, 220)):
            p.append(lit(rect(x, y, 66, h, 10), x + 33, y + h / 2, P["wood_hl"], P["wood_sh"], 0.9, -2, -2, sw=DSW))
    return p


def door_knob(cx, cy, r=13):
    return lit(circ(cx, cy, r), cx, cy, P["yellow"], P["yellow_sh"], 0.82, -2, -2, sw=4,
               extra=f'<circle cx="{cx - 4}" cy="{cy - 4}" r="{r / 3.5:.1f}" fill="{P["yellow_hl"]}"/>')


def door(name, open_):
    p = []
    if open_:
        # the doorway: the next room's wall in warm light, its floor boards, and the leaf swung
        # into it, seen nearly edge on at the hinge side
        p.append(f'<rect x="{LEAF_X0}" y="{LEAF_Y0}" width="{LEAF_X1 - LEAF_X0}" height="{FLOOR_Y - LEAF_Y0}" fill="{P["sunlight"]}"/>')
        p.append(f'<path d="M{LEAF_X0 + 60},{LEAF_Y0} L{LEAF_X1},{LEAF_Y0} L{LEAF_X1},{FLOOR_Y - 70} L{LEAF_X0 + 60},{FLOOR_Y - 70} Z" '
                 f'fill="{P["lamp_pale"]}" opacity="0.6"/>')
        for y in (FLOOR_Y - 70, FLOOR_Y - 46, FLOOR_Y - 22):
            p.append(f'<rect x="{LEAF_X0}" y="{y}" width="{LEAF_X1 - LEAF_X0}" height="24" fill="{P["floor_board"] if y % 48 else P["floor_light"]}"/>')
            p.append(f'<path d="M{LEAF_X0},{y} L{LEAF_X1},{y}" stroke="{P["floor_line"]}" stroke-width="{DSW}"/>')
        leaf = f"M{LEAF_X0},{LEAF_Y0} L{LEAF_X0 + 56},{LEAF_Y0 + 30} L{LEAF_X0 + 56},{FLOOR_Y - 24} L{LEAF_X0},{FLOOR_Y} Z"
        p.append(lit(path(leaf), LEAF_X0 + 28, 240, P["wood"], P["wood_sh"], 0.9, -1, -2))
        p.append(f'<path d="M{LEAF_X0 + 14},{LEAF_Y0 + 40} L{LEAF_X0 + 42},{LEAF_Y0 + 56} L{LEAF_X0 + 42},{FLOOR_Y - 50} '
                 f'L{LEAF_X0 + 14},{FLOOR_Y - 38} Z" fill="none" stroke="{P["wood_sh"]}" stroke-width="{DSW}" stroke-linejoin="round"/>')
        p.append(door_knob(LEAF_X0 + 48, 250, 10))
    else:
        p.append(lit(rect(LEAF_X0, LEAF_Y0, LEAF_X1 - LEAF_X0, FLOOR_Y - LEAF_Y0 + 10), DOOR_W / 2, 247, P["wood"], P["wood_sh"], 0.96, -2, -3))
        p += door_panels()
        p.append(door_knob(LEAF_X1 - 27, 250))
        p.append(f'<circle cx="{LEAF_X1 - 27}" cy="278" r="4" fill="{P["wood_dk"]}"/>')  # the keyhole under the knob
    p.append(door_frame())
    svg("doors/" + name, DOOR_W, DOOR_H, "\n".join(p),
        "a room door in its frame; the picture's lowest row is the floor line")


door("door_closed.svg", False)
door("door_open.svg", True)

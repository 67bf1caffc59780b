# The playground: its background (sky, hills, grass, a fence), the spiral slide, the trampoline,
# the archery spot with its target, the archer and the bow, the sandpit with the castle and the
# sand heap, the toy digger with its jointed arm, and the build-a-plane corner (a board with the
# plane's outline and the plane's pieces).
import math

from common import *

G = "playground/"
W, H = 2600, 1024
GRASS_Y = 794  # the top of the grass in the background picture
B = dict(sky=P["sky_pale"], sky_low=P["sky_low"], hill_far=P["hill_far"], hill_near=P["hill_mid"], grass=P["grass_lt"],
         grass_dk=P["grass"], fence=P["oat"], fence_sh=P["fence_sh"], cloud=P["white"], sun=P["sun_pale"], leaf=P["leaf"],
         leaf_dk=P["leaf_sh"], trunk=P["trunk"], sand=P["biscuit"], sand_sh=P["sand_sh"], sand_hl=P["sand_hl"])
S = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def wave(y0, amp, color, phase, n):
    d = f"M-20,{H} L-20,{y0}"
    for i in range(0, W + 60, 40):
        d += f" L{i},{y0 - amp * math.sin(phase + i * n * math.pi / W):.1f}"
    return f'<path d="{d} L{W + 20},{H} Z" fill="{color}" {S}/>'


def cloud(x, y, s=1.0):
    return "".join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}" fill="{B["cloud"]}"/>'
                   for dx, dy, r in [(0, 0, 46), (44, -18, 40), (86, 0, 42), (40, 14, 44)])


def tree(x, y, s=1.0):
    return (f'<rect x="{x - 16 * s:.1f}" y="{y - 150 * s:.1f}" width="{32 * s:.1f}" height="{150 * s:.1f}" rx="10" '
            f'fill="{B["trunk"]}" {S}/>'
            + "".join(f'<circle cx="{x + dx * s:.1f}" cy="{y + dy * s:.1f}" r="{r * s:.1f}" fill="{c}" {S}/>'
                      for dx, dy, r, c in [(-50, -190, 62, B["leaf_dk"]), (50, -195, 60, B["leaf_dk"]),
                                           (0, -240, 74, B["leaf"])]))


# ---------------------------------------------------------------- background
parts = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{B["sky"]}"/>',
         f'<rect x="0" y="420" width="{W}" height="400" fill="{B["sky_low"]}"/>',
         f'<circle cx="2330" cy="150" r="70" fill="{B["sun"]}" {S}/>',
         cloud(300, 140), cloud(900, 90, 0.8), cloud(1500, 160, 1.1), cloud(2000, 80, 0.7),
         wave(560, 50, B["hill_far"], 0.4, 3), wave(650, 36, B["hill_near"], 2.0, 4)]
parts += [tree(x, 700, s) for x, s in ((180, 1.0), (760, 0.8), (1230, 0.9), (1900, 0.85), (2480, 1.0))]
# the fence along the back of the grass
for x in range(20, W, 70):
    parts.append(f'<path d="M{x},{GRASS_Y - 4} L{x},{GRASS_Y - 96} L{x + 18},{GRASS_Y - 118} L{x + 36},{GRASS_Y - 96} '
                 f'L{x + 36},{GRASS_Y - 4} Z" fill="{B["fence"]}" {S}/>')
parts.append(f'<rect x="0" y="{GRASS_Y - 80}" width="{W}" height="18" fill="{B["fence_sh"]}" {S}/>')
parts.append(f'<rect x="-10" y="{GRASS_Y}" width="{W + 20}" height="{H - GRASS_Y + 10}" fill="{B["grass"]}" {S}/>')
for x in range(40, W, 110):
    parts.append(f'<path d="M{x},{GRASS_Y + 60 + (x * 37) % 120} l10,-22 l10,22" fill="none" stroke="{B["grass_dk"]}" '
                 f'stroke-width="5" stroke-linecap="round"/>')
svg(G + "background.svg", W, H, "\n".join(parts), f"playground: sky, hills, fence and grass; the grass starts at y {GRASS_Y}")

# ---------------------------------------------------------------- spiral slide
# The tower's platform is 377 px above its foot: a rider goes down its middle, behind the front
# turns of the chute (slide_front.svg), and comes out at the foot.
SW_, SH_ = 360, 560
FOOT = SH_ - 12
TOP = FOOT - 377
tower = [lit(rect(120, TOP, 120, FOOT - TOP, 14), 180, (TOP + FOOT) / 2, P["sky"], P["sky_sh"], 0.94),
         lit(rect(96, TOP - 18, 168, 26, 10), 180, TOP - 5, P["red"], P["red_sh"], 0.92),
         f'<path d="M104,{TOP - 18} L104,{TOP - 86} M256,{TOP - 18} L256,{TOP - 86} M104,{TOP - 70} L256,{TOP - 70}" {ol(8)}/>',
         f'<path d="M180,{TOP - 86} L180,{TOP - 150}" {ol(6)}/>',
         f'<path d="M180,{TOP - 150} L232,{TOP - 134} L180,{TOP - 118} Z" fill="{P["yellow"]}" {st(4)}/>']
# back turns of the chute: behind the tower's middle
for k in range(3):
    y = TOP + 60 + k * 110
    tower.append(f'<path d="M40,{y + 40} Q180,{y - 20} 320,{y + 30}" fill="none" stroke="{OL}" stroke-width="30" stroke-linecap="round"/>')
    tower.append(f'<path d="M40,{y + 40} Q180,{y - 20} 320,{y + 30}" fill="none" stroke="{P["yellow_sh"]}" stroke-width="20" stroke-linecap="round"/>')
tower.append(f'<ellipse cx="180" cy="{FOOT - 6}" rx="120" ry="14" fill="{P["green_sh"]}" opacity="0.35"/>')
svg(G + "slide_tower.svg", SW_, SH_, "\n".join(tower), f"spiral slide tower; platform at y {TOP}, foot at y {FOOT}")
front = []
for k in range(3):
    y = TOP + 110 + k * 110
    d = f"M320,{y - 20} Q180,{y + 60} 40,{y + 6}"
    front.append(f'<path d="{d}" fill="none" stroke="{OL}" stroke-width="36" stroke-linecap="round"/>')
    front.append(f'<path d="{d}" fill="none" stroke="{P["yellow"]}" stroke-width="26" stroke-linecap="round"/>')
    front.append(f'<path d="M300,{y - 14} Q180,{y + 50} 60,{y}" fill="none" stroke="{P["yellow_hl"]}" stroke-width="6" stroke-linecap="round"/>')
front.append(f'<path d="M48,{FOOT - 40} Q24,{FOOT - 14} 8,{FOOT - 10}" fill="none" stroke="{OL}" stroke-width="34" stroke-linecap="round"/>')
front.append(f'<path d="M48,{FOOT - 40} Q24,{FOOT - 14} 8,{FOOT - 10}" fill="none" stroke="{P["yellow"]}" stroke-width="24" stroke-linecap="round"/>')
svg(G + "slide_front.svg", SW_, SH_, "\n".join(front), "the front turns of the slide's chute")

# ---------------------------------------------------------------- trampoline
TW, TH = 360, 150
legs = "".join(f'<path d="M{x},80 L{x + dx},140" {ol(10)}/>' for x, dx in ((60, -20), (300, 20), (140, -8), (220, 8)))
svg(G + "trampoline_frame.svg", TW, TH, legs + "\n" + lit(ell(180, 70, 168, 34), 180, 70, P["blue"], P["blue_sh"], 0.94),
    "trampoline legs and rim; the mat is its own picture")
svg(G + "trampoline_mat.svg", 300, 50, lit(ell(150, 25, 136, 18), 150, 25, P["purple"], P["purple_sh"], 0.9)
    + f'<ellipse cx="110" cy="20" rx="50" ry="5" fill="{P["purple_hl"]}"/>', "the mat of the trampoline")

# ---------------------------------------------------------------- archery: mat, target, archer, bow, arrow
svg(G + "archery_mat.svg", 260, 60, lit(ell(130, 30, 120, 22), 130, 30, P["red"], P["red_sh"], 0.92)
    + f'<ellipse cx="130" cy="30" rx="60" ry="10" fill="{P["red_hl"]}"/>', "the spot where the archer stands")
rings = "".join(f'<circle cx="110" cy="110" r="{r}" fill="{c}" {st(4)}/>' for r, c in
                ((96, P["white"]), (74, P["red"]), (52, P["white"]), (30, P["red"]), (12, P["yellow"])))
svg(G + "target.svg", 220, 360, f'<path d="M70,180 L40,350 M150,180 L180,350" {ol(12)}/>' + rings, "archery target on its stand")
# the archer: a child in a green hat, seen from the side, holding the bow out
archer = [f'<rect x="62" y="180" width="30" height="110" rx="14" fill="{P["blue"]}" {st(4)}/>',
          f'<rect x="98" y="180" width="30" height="110" rx="14" fill="{P["blue_sh"]}" {st(4)}/>',
          lit(rect(50, 90, 90, 110, 34), 95, 145, P["orange"], P["orange_sh"], 0.92),
          lit(circ(95, 60, 46), 95, 60, P["muzzle"], P["muzzle_sh"], 0.92),
          f'<circle cx="112" cy="56" r="7" fill="{P["pupil"]}"/><circle cx="114" cy="53" r="2.5" fill="{P["white"]}"/>',
          f'<path d="M104,80 Q116,88 126,78" {ol(4)}/>',
          f'<path d="M44,44 Q95,-6 146,44 Z" fill="{P["green"]}" {st(4)}/>',
          f'<path d="M120,130 L176,120" {ol(16)}/><path d="M120,130 L176,120" stroke="{P["orange"]}" stroke-width="8" stroke-linecap="round"/>']
svg(G + "archer.svg", 200, 300, "\n".join(archer), "the archer; its hand at (176, 120) holds the bow")
svg(G + "bow.svg", 90, 220, f'<path d="M20,10 Q110,110 20,210" fill="none" stroke="{OL}" stroke-width="16" stroke-linecap="round"/>'
    f'<path d="M20,10 Q110,110 20,210" fill="none" stroke="{P["wood"]}" stroke-width="9" stroke-linecap="round"/>'
    f'<path d="M20,10 L20,210" stroke="{OL}" stroke-width="3"/>', "the bow, its string on the left")
svg(G + "arrow.svg", 180, 40, f'<path d="M10,20 L160,20" {ol(10)}/><path d="M10,20 L160,20" stroke="{P["wood_hl"]}" stroke-width="5"/>'
    f'<path d="M150,8 L176,20 L150,32 Z" fill="{P["metal"]}" {st(3)}/>'
    f'<path d="M10,20 L26,6 L40,6 L28,20 L40,34 L26,34 Z" fill="{P["pink"]}" {st(3)}/>', "an arrow")

# ---------------------------------------------------------------- sandpit, castle, heap
svg(G + "sandpit.svg", 520, 140, lit(rect(10, 20, 500, 110, 40), 260, 75, P["wood"], P["wood_sh"], 0.96)
    + f'<rect x="34" y="34" width="452" height="70" rx="30" fill="{B["sand"]}" {st(4)}/>', "a wooden sandpit")
castle = [lit(rect(30, 90, 220, 130, 10), 140, 155, B["sand"], B["sand_sh"], 0.95),
          lit(rect(90, 40, 100, 90, 8), 140, 85, B["sand"], B["sand_sh"], 0.94)]
for x in (30, 74, 118, 162, 206):
    castle.append(f'<rect x="{x}" y="72" width="32" height="26" rx="4" fill="{B["sand"]}" {st(4)}/>')
for x in (90, 124, 158):
    castle.append(f'<rect x="{x}" y="22" width="26" height="24" rx="4" fill="{B["sand"]}" {st(4)}/>')
castle += [f'<path d="M120,220 L120,170 Q140,146 160,170 L160,220 Z" fill="{B["sand_sh"]}" {st(4)}/>',
           f'<path d="M140,22 L140,-4" {ol(4)}/>'.replace("-4", "2"),
           f'<path d="M140,4 L168,12 L140,20 Z" fill="{P["red"]}" {st(3)}/>',
           f'<circle cx="80" cy="140" r="10" fill="{P["sky"]}" {st(3)}/><circle cx="200" cy="140" r="10" fill="{P["sky"]}" {st(3)}/>']
svg(G + "sand_castle.svg", 280, 230, "\n".join(castle), "a sand castle with a little red flag")
# The heap grows from 0.45 to its full size: its lines suit both ends.
HEAP_SCALE = 0.67
svg(G + "sand_heap.svg", 260, 90, lit(path("M10,86 Q60,10 130,14 Q200,10 250,86 Z"), 130, 60, B["sand"], B["sand_sh"], 0.92)
    + f'<circle cx="90" cy="50" r="6" fill="{B["sand_hl"]}"/><circle cx="160" cy="40" r="5" fill="{B["sand_hl"]}"/>',
    "a heap of sand", drawn_at=HEAP_SCALE)
svg(G + "sand_grain.svg", 24, 24, f'<circle cx="12" cy="12" r="9" fill="{B["sand"]}" stroke="{B["sand_sh"]}" stroke-width="3"/>', "a grain of sand")

# ---------------------------------------------------------------- digger
body = [lit(rect(20, 60, 250, 110, 24), 145, 115, P["yellow"], P["yellow_sh"], 0.95),
        lit(rect(130, 0, 120, 90, 18), 190, 45, P["yellow"], P["yellow_sh"], 0.93),
        f'<rect x="150" y="16" width="80" height="50" rx="10" fill="{P["sky_hl"]}" {st(4)}/>',
        lit(rect(10, 160, 270, 56, 28), 145, 188, P["metal_dk"], P["metal_deep"], 0.95)]
for x in (44, 100, 156, 212, 258):
    body.append(f'<circle cx="{x if x < 258 else 246}" cy="188" r="18" fill="{P["metal"]}" {st(4)}/>')
svg(G + "digger_body.svg", 290, 226, "\n".join(body), "a toy digger; its arm's shoulder is at (40, 80)")
svg(G + "digger_boom.svg", 220, 50, lit(rect(5, 5, 210, 40, 20), 110, 25, P["orange"], P["orange_sh"], 0.92)
    + f'<circle cx="25" cy="25" r="8" fill="{P["metal_dk"]}"/><circle cx="195" cy="25" r="8" fill="{P["metal_dk"]}"/>',
    "a part of the digger's arm, its joint on the left")
svg(G + "digger_bucket.svg", 130, 120, lit(path("M10,10 L120,10 Q124,80 70,110 Q20,110 10,60 Z"), 65, 55, P["metal"], P["metal_sh"], 0.9)
    + "".join(f'<path d="M{x},104 L{x + 6},118 L{x + 12},102" fill="{P["metal_dk"]}" {st(3)}/>' for x in (30, 52, 74)),
    "the digger's bucket, its joint at the top middle")

# ---------------------------------------------------------------- build-a-plane corner
svg(G + "plane_board.svg", 520, 360, lit(rect(10, 10, 500, 340, 36), 260, 180, P["cream"], P["cream_sh"], 0.97)
    + f'<path d="M70,190 L410,190 Q470,190 470,210 Q470,230 410,230 L70,230 Q50,210 70,190 Z" fill="none" '
      f'stroke="{BGOL}" stroke-width="5" stroke-dasharray="18 12"/>', "a board with the outline of a plane")
svg(G + "plane_body.svg", 420, 90, lit(path("M20,20 L340,20 Q410,20 410,45 Q410,70 340,70 L20,70 Q0,45 20,20 Z"), 210, 45,
                                      P["red"], P["red_sh"], 0.93)
    + "".join(f'<circle cx="{x}" cy="40" r="10" fill="{P["sky_hl"]}" {st(3)}/>' for x in (150, 200, 250, 300)),
    "the plane's body")
svg(G + "plane_wing.svg", 260, 100, lit(path("M10,60 L200,10 Q250,6 240,30 L80,90 Q20,96 10,60 Z"), 130, 50,
                                       P["blue"], P["blue_sh"], 0.92), "the plane's wing")
# The paper plane on the grass, drawn at the size it is shown and carried at: the drag sets a
# thing's scale from its height, so a picture shrunk by its scale would grow in the finger.
svg(G + "paper_plane.svg", 170, 84, lit(path("M8,50 L162,12 L74,66 Z"), 90, 42, P["sky_hl"], P["sky"], 0.92)
    + lit(path("M74,66 L162,12 L92,78 Z"), 110, 52, P["sky"], P["sky_sh"], 0.9), "a paper plane")
svg(G + "plane_tail.svg", 120, 130, lit(path("M10,120 L40,10 Q60,0 80,16 L110,120 Z"), 60, 70, P["yellow"], P["yellow_sh"], 0.9),
    "the plane's tail fin")
svg(G + "plane_propeller.svg", 90, 160, lit(ell(45, 42, 16, 38), 45, 42, P["metal"], P["metal_sh"], 0.9)
    + lit(ell(45, 118, 16, 38), 45, 118, P["metal"], P["metal_sh"], 0.9) + f'<circle cx="45" cy="80" r="14" fill="{P["orange"]}" {st(4)}/>',
    "the plane's propeller")
svg(G + "piece_glow.svg", 200, 200, f'<circle cx="100" cy="100" r="90" fill="{P["yellow_hl"]}" opacity="0.55"/>'
    f'<circle cx="100" cy="100" r="90" fill="none" stroke="{P["yellow"]}" stroke-width="8" stroke-dasharray="20 14"/>',
    "the glow around a held piece")
svg(G + "star.svg", 60, 60, f'<path d="M30,4 L37,22 L56,23 L41,35 L46,54 L30,43 L14,54 L19,35 L4,23 L23,22 Z" fill="{P["yellow"]}" {st(3)}/>',
    "a little star of praise")
svg(G + "cheer_button.svg", 180, 180, lit(circ(90, 90, 82), 90, 90, P["pink"], P["pink_sh"], 0.9)
    + f'<path d="M90,34 L104,70 L142,72 L112,96 L122,134 L90,112 L58,134 L68,96 L38,72 L76,70 Z" fill="{P["yellow"]}" {st(4)}/>',
    "a round button with a star: a cheer and sparkles")

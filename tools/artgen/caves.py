# The caves: the lion's cave and the dragon's cave (backgrounds), the lion with its sleepy
# eyelids, the dragons, the heap of gold and its coins, crystals that twinkle, a lantern, and the
# cave toys (a bone, a rattle, a ball of wool).
import math

from common import *

C = "caves/"
# The lion cave shows the rattle at 0.8 of its size.
RATTLE_SCALE = 0.8
W, H = 2600, 1024
FLOOR_Y = 800  # the top of the cave's floor in the backgrounds
S = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def rocks(color, dark, light, seed):
    """A cave: a dark rim of rock around a lit hollow, stalactites, a floor."""
    parts = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{dark}"/>',
             f'<path d="M-20,{H} L-20,300 Q200,40 700,70 Q1300,-10 1900,80 Q2450,40 2620,300 L2620,{H} Z" fill="{color}" {S}/>',
             f'<path d="M200,{FLOOR_Y} Q300,260 800,220 Q1300,170 1800,230 Q2300,260 2400,{FLOOR_Y} Z" fill="{light}" opacity="0.55"/>']
    for k in range(14):
        x = 90 + k * 185 + (seed * 37 * k) % 60
        h = 60 + (k * 53 + seed * 11) % 90
        top = 60 + (k * 29) % 50
        parts.append(f'<path d="M{x - 34},{top} L{x},{top + h} L{x + 34},{top} Z" fill="{dark}" {S}/>')
    parts.append(f'<rect x="-10" y="{FLOOR_Y}" width="{W + 20}" height="{H - FLOOR_Y + 10}" fill="{dark}" {S}/>')
    for k in range(22):
        x = 40 + k * 120
        parts.append(f'<ellipse cx="{x}" cy="{FLOOR_Y + 50 + (k * 41) % 140}" rx="{26 + (k * 7) % 20}" ry="10" fill="{color}" opacity="0.6"/>')
    return parts


svg(C + "lion_cave.svg", W, H, "\n".join(rocks(P["sandstone"], P["lion_rock_sh"], P["lion_rock_hl"], 3)),
    f"the lion's cave: warm sandstone; the floor starts at y {FLOOR_Y}")
svg(C + "dragon_cave.svg", W, H, "\n".join(rocks(P["dragon_rock"], P["dragon_rock_sh"], P["dragon_rock_hl"], 5)),
    f"the dragon's cave: lilac stone; the floor starts at y {FLOOR_Y}")

# ---------------------------------------------------------------- the lion
mane = "".join(f'<circle cx="{170 + 112 * math.cos(a * math.pi / 8):.1f}" cy="{150 + 104 * math.sin(a * math.pi / 8):.1f}" '
               f'r="46" fill="{P["orange_sh"]}" {st(4)}/>' for a in range(16))
lion = [lit(ell(300, 250, 170, 80), 300, 250, P["yellow"], P["yellow_sh"], 0.94),
        f'<path d="M460,240 Q540,200 520,150" {ol(12)}/><path d="M460,240 Q540,200 520,150" stroke="{P["yellow"]}" stroke-width="6" stroke-linecap="round"/>',
        f'<circle cx="520" cy="146" r="22" fill="{P["orange_sh"]}" {st(4)}/>',
        mane, lit(circ(170, 150, 100), 170, 150, P["yellow"], P["yellow_sh"], 0.93),
        f'<ellipse cx="170" cy="190" rx="52" ry="36" fill="{P["muzzle"]}" {st(4)}/>',
        f'<path d="M156,172 L184,172 L170,188 Z" fill="{P["mouth"]}" {st(3)}/>',
        f'<path d="M170,188 Q160,206 146,200 M170,188 Q180,206 194,200" {ol(4)}/>',
        f'<circle cx="130" cy="128" r="20" fill="{P["white"]}" {st(4)}/><circle cx="210" cy="128" r="20" fill="{P["white"]}" {st(4)}/>',
        f'<circle cx="134" cy="130" r="10" fill="{P["pupil"]}"/><circle cx="206" cy="130" r="10" fill="{P["pupil"]}"/>',
        f'<circle cx="137" cy="126" r="3.5" fill="{P["white"]}"/><circle cx="209" cy="126" r="3.5" fill="{P["white"]}"/>',
        f'<circle cx="112" cy="170" r="12" fill="{P["cheek"]}" opacity="0.6"/><circle cx="228" cy="170" r="12" fill="{P["cheek"]}" opacity="0.6"/>']
for x in (200, 300, 400):
    lion.append(lit(ell(x, 318, 36, 20), x, 318, P["yellow"], P["yellow_sh"], 0.9))
svg(C + "lion.svg", 560, 350, "\n".join(lion), "a friendly lion lying down; its eyes at (130, 128) and (210, 128)")
svg(C + "lion_eyelids.svg", 140, 52, f'<circle cx="26" cy="26" r="22" fill="{P["yellow_sh"]}" {st(4)}/>'
    f'<circle cx="106" cy="26" r="22" fill="{P["yellow_sh"]}" {st(4)}/>'
    f'<path d="M10,28 Q26,40 42,28 M90,28 Q106,40 122,28" {ol(4)}/>', "the lion's closed eyelids")

# ---------------------------------------------------------------- dragons
def dragon(name, main, sh, hl, belly):
    d = [f'<path d="M60,250 Q10,210 30,160 Q50,200 90,210 Z" fill="{main}" {st(4)}/>',
         lit(ell(150, 230, 95, 70), 150, 230, main, sh, 0.93),
         f'<ellipse cx="160" cy="250" rx="50" ry="40" fill="{belly}" {st(4)}/>',
         f'<path d="M90,170 Q40,90 110,120 Q120,60 160,130 Z" fill="{hl}" {st(4)}/>',
         lit(circ(210, 140, 62), 210, 140, main, sh, 0.93),
         f'<circle cx="186" cy="86" r="12" fill="{P["yellow"]}" {st(3)}/><circle cx="236" cy="86" r="12" fill="{P["yellow"]}" {st(3)}/>',
         f'<circle cx="196" cy="132" r="16" fill="{P["white"]}" {st(4)}/><circle cx="236" cy="132" r="16" fill="{P["white"]}" {st(4)}/>',
         f'<circle cx="200" cy="134" r="8" fill="{P["pupil"]}"/><circle cx="232" cy="134" r="8" fill="{P["pupil"]}"/>',
         f'<circle cx="203" cy="130" r="3" fill="{P["white"]}"/><circle cx="235" cy="130" r="3" fill="{P["white"]}"/>',
         f'<path d="M198,168 Q218,184 240,166" {ol(4)}/>',
         f'<circle cx="184" cy="160" r="9" fill="{P["cheek"]}" opacity="0.6"/><circle cx="252" cy="156" r="9" fill="{P["cheek"]}" opacity="0.6"/>']
    for x in (110, 190):
        d.append(lit(ell(x, 296, 30, 16), x, 296, main, sh, 0.9))
    svg(C + name, 300, 320, "\n".join(d), "a little dragon sitting, facing right")


dragon("dragon_green.svg", P["green"], P["green_sh"], P["green_hl"], P["pear_hl"])
dragon("dragon_pink.svg", P["pink"], P["pink_sh"], P["pink_hl"], P["cream"])
svg(C + "ledge.svg", 420, 120, lit(path("M10,40 Q40,10 210,14 Q380,10 410,40 L380,110 L40,110 Z"), 210, 60, P["dragon_rock_mid"], P["dragon_rock_sh"], 0.95),
    "a rock ledge")

# ---------------------------------------------------------------- gold
gold = [lit(path("M10,150 Q60,30 180,20 Q300,30 350,150 Z"), 180, 100, P["yellow"], P["yellow_sh"], 0.95)]
for k in range(16):
    x = 50 + (k * 71) % 260
    y = 60 + (k * 37) % 80
    gold.append(f'<ellipse cx="{x}" cy="{y}" rx="22" ry="12" fill="{P["yellow_hl"]}" {st(3)}/>')
gold.append(f'<path d="M150,40 L160,10 L170,40 L200,50 L170,60 L160,90 L150,60 L120,50 Z" fill="{P["white"]}" opacity="0.8"/>')
svg(C + "gold_heap.svg", 360, 160, "\n".join(gold), "a heap of gold coins")
svg(C + "coin.svg", 40, 40, f'<circle cx="20" cy="20" r="16" fill="{P["yellow"]}" {st(3)}/><circle cx="20" cy="20" r="8" fill="{P["yellow_hl"]}"/>',
    "a gold coin")
# The coin a child carries is drawn at its carried size: the drag sets a thing's scale from its
# height, so a coin made big by its scale would shrink in the finger.
svg(C + "coin_big.svg", 80, 80, f'<circle cx="40" cy="40" r="33" fill="{P["yellow"]}" {st()}/>'
    f'<circle cx="40" cy="40" r="16" fill="{P["yellow_hl"]}"/>', "a gold coin to carry")

# ---------------------------------------------------------------- crystals, lantern, toys
svg(C + "crystals.svg", 200, 180, lit(path("M30,170 L50,60 L80,20 L100,170 Z"), 65, 110, P["sky"], P["sky_sh"], 0.9)
    + lit(path("M90,170 L110,40 L140,10 L160,170 Z"), 125, 100, P["purple_hl"], P["purple"], 0.9)
    + lit(path("M140,170 L160,90 L180,70 L190,170 Z"), 165, 130, P["teal_hl"], P["teal"], 0.9), "a cluster of crystals")
# A small cluster to carry, at its own size (for the same reason as the coin).
svg(C + "crystals_small.svg", 120, 108, '<g transform="scale(0.6)">'
    + lit(path("M30,170 L50,60 L80,20 L100,170 Z"), 65, 110, P["sky"], P["sky_sh"], 0.9)
    + lit(path("M90,170 L110,40 L140,10 L160,170 Z"), 125, 100, P["purple_hl"], P["purple"], 0.9)
    + lit(path("M140,170 L160,90 L180,70 L190,170 Z"), 165, 130, P["teal_hl"], P["teal"], 0.9) + '</g>',
    "a small cluster of crystals to carry")
svg(C + "twinkle.svg", 60, 60, f'<path d="M30,2 L36,24 L58,30 L36,36 L30,58 L24,36 L2,30 L24,24 Z" fill="{P["white"]}"/>', "a twinkle")
svg(C + "lantern.svg", 140, 200, f'<path d="M70,10 L70,40" {ol(6)}/>' + lit(rect(30, 40, 80, 130, 20), 70, 105, P["metal"], P["metal_sh"], 0.92)
    + f'<rect x="44" y="62" width="52" height="88" rx="14" fill="{P["lantern_glass"]}" {st(4)}/>', "a lantern, unlit")
svg(C + "lantern_light.svg", 140, 200, f'<rect x="44" y="62" width="52" height="88" rx="14" fill="{P["yellow"]}" {st(4)}/>'
    f'<ellipse cx="70" cy="110" rx="14" ry="26" fill="{P["orange"]}"/>', "the lantern's flame")
svg(C + "lantern_glow.svg", 600, 600, f'<circle cx="300" cy="300" r="290" fill="{P["yellow_hl"]}" opacity="0.35"/>'
    f'<circle cx="300" cy="300" r="190" fill="{P["yellow_hl"]}" opacity="0.35"/>', "the glow of a lit lantern")
svg(C + "bone.svg", 150, 70, lit(path("M30,20 Q10,0 8,24 Q0,46 26,46 L124,46 Q150,46 142,24 Q140,0 120,20 Z"), 75, 32,
                                 P["cream"], P["cream_sh"], 0.92), "a toy bone")
svg(C + "rattle.svg", 110, 200, f'<path d="M55,100 L55,190" {ol(18)}/><path d="M55,100 L55,190" stroke="{P["pink"]}" stroke-width="10" stroke-linecap="round"/>'
    + lit(circ(55, 55, 46), 55, 55, P["teal"], P["teal_sh"], 0.9)
    + f'<circle cx="40" cy="42" r="9" fill="{P["teal_hl"]}"/><circle cx="70" cy="66" r="6" fill="{P["yellow"]}"/>', "a rattle",
    drawn_at=RATTLE_SCALE)
svg(C + "rattle_ring.svg", 200, 200, f'<circle cx="100" cy="100" r="88" fill="none" stroke="{P["yellow"]}" stroke-width="10" stroke-dasharray="22 14"/>',
    "the ring shown round a held toy")
svg(C + "wool.svg", 110, 100, lit(circ(55, 52, 44), 55, 52, P["red"], P["red_sh"], 0.9)
    + f'<path d="M22,40 Q55,20 88,44 M18,60 Q55,40 92,64 M30,80 Q55,64 84,84" {ol(3)}/>', "a ball of wool")

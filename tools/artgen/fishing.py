# The fishing lake: sky and water, the boat with its fisher cat and rod, the hook, the bucket and
# three fish. Landscape, 1368 x 1024. Run: python3 tools/artgen/fishing.py
from common import *
from minigames import pivot

F = "fishing/"
# The boat carries the bucket at 0.8 of its size.
BUCKET_SCALE = 0.8

# ---------------------------------------------------------------- background; the water line at y 600
# Laid out for a 4:3 view of 1368 x 1024; the sky, the hills and the lake go on SIDE pixels
# beyond each side (negative x lies beyond the left one), so a wider phone (up to 2.4:1) sees
# more of the lake, never its end.
SIDE = 556
LEFT, RIGHT, WIDE = -SIDE, 1368 + SIDE, 1368 + 2 * SIDE
waves = "\n".join(f'<path d="M{x},{y} c20,-12 40,-12 60,0" fill="none" stroke="{P["water_foam"]}" stroke-width="5" stroke-linecap="round"/>'
                  for x, y in [(80, 660), (400, 700), (760, 650), (1100, 690), (240, 780), (980, 800), (600, 860),
                               (-420, 680), (-250, 820), (-120, 720), (1480, 670), (1600, 790), (1800, 700)])
weeds = "\n".join(f'<path d="M{x},1024 C{x - 20},{960} {x + 20},{930} {x},{880}" fill="none" stroke="{P["green_sh"]}" stroke-width="14" '
                  f'stroke-linecap="round" opacity="0.6"/>' for x in (60, 130, 520, 900, 1250, 1310, -460, -200, 1560, 1780, 1840))
stones = "\n".join(f'<ellipse cx="{x}" cy="1010" rx="{r}" ry="{r * 0.6:.0f}" fill="{P["metal"]}" stroke="{BGOL}" stroke-width="4"/>'
                   for x, r in [(200, 50), (700, 36), (1100, 60), (-330, 44), (1680, 52)])
svg(F + "background.svg", WIDE, 1024, f'''
<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="600" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{P["sky_deep"]}"/><stop offset="1" stop-color="{P["sky_low"]}"/></linearGradient>
<linearGradient id="sea" x1="0" y1="600" x2="0" y2="1024" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="{P["sea"]}"/><stop offset="1" stop-color="{P["sea_deep"]}"/></linearGradient>
</defs>
<g transform="translate({SIDE},0)">
<rect x="{LEFT}" y="0" width="{WIDE}" height="600" fill="url(#sky)"/>
<circle cx="1180" cy="130" r="70" fill="{P["yellow_hl"]}" stroke="{BGOL}" stroke-width="4"/>
<ellipse cx="260" cy="140" rx="120" ry="40" fill="{P["white"]}" opacity="0.85"/><ellipse cx="330" cy="120" rx="80" ry="40" fill="{P["white"]}" opacity="0.85"/>
<ellipse cx="820" cy="220" rx="110" ry="34" fill="{P["white"]}" opacity="0.85"/>
<ellipse cx="-300" cy="200" rx="100" ry="34" fill="{P["white"]}" opacity="0.85"/>
<ellipse cx="1640" cy="110" rx="110" ry="38" fill="{P["white"]}" opacity="0.85"/><ellipse cx="1710" cy="92" rx="70" ry="34" fill="{P["white"]}" opacity="0.85"/>
<path d="M{LEFT - 10},600 L{LEFT - 10},540 C-420,470 -220,470 -60,600 Z" fill="{P["meadow_hill_hl"]}" stroke="{BGOL}" stroke-width="4"/>
<path d="M0,600 C160,470 340,470 520,600 Z" fill="{P["leaf_hl"]}" stroke="{BGOL}" stroke-width="4"/>
<path d="M1640,600 C1740,500 1860,480 {RIGHT + 10},520 L{RIGHT + 10},600 Z" fill="{P["leaf_hl"]}" stroke="{BGOL}" stroke-width="4"/>
<path d="M860,600 C1030,440 1330,440 1500,600 Z" fill="{P["meadow_hill_hl"]}" stroke="{BGOL}" stroke-width="4"/>
<rect x="{LEFT}" y="600" width="{WIDE}" height="424" fill="url(#sea)"/>
<path d="M{LEFT},600 L{RIGHT},600" fill="none" stroke="{P["water_foam"]}" stroke-width="6"/>
{waves}
{weeds}
{stones}
</g>
''', "a calm lake under a sunny sky")

# ---------------------------------------------------------------- boat with the fisher cat and the rod (560 x 300)
# The rod's tip is at (540, 20); the boat's pivot is its middle.
svg(F + "boat.svg", 560, 300, f'''
<path d="M250,150 L540,20" fill="none" stroke="{OL}" stroke-width="12" stroke-linecap="round"/>
<path d="M250,150 L540,20" fill="none" stroke="{P['wood_hl']}" stroke-width="6" stroke-linecap="round"/>
<circle cx="262" cy="144" r="14" fill="{P['metal']}" {st(4)}/>
<ellipse cx="190" cy="150" rx="62" ry="56" fill="{P['orange']}" {st(5)}/>
<path d="M140,110 L146,60 L176,100 Z M240,110 L234,60 L204,100 Z" fill="{P['orange']}" {st(5)}/>
<path d="M148,98 L150,76 L164,94 Z M232,98 L230,76 L216,94 Z" fill="{P['pink_hl']}"/>
<circle cx="170" cy="140" r="9" fill="{P['pupil']}"/><circle cx="210" cy="140" r="9" fill="{P['pupil']}"/>
<circle cx="173" cy="137" r="3" fill="{P["white"]}"/><circle cx="213" cy="137" r="3" fill="{P["white"]}"/>
<path d="M180,162 C186,170 194,170 200,162" fill="none" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="190" cy="156" rx="6" ry="4" fill="{P['pink_sh']}"/>
<path d="M228,170 C244,160 252,156 258,150" fill="none" stroke="{OL}" stroke-width="16" stroke-linecap="round"/>
<path d="M228,170 C244,160 252,156 258,150" fill="none" stroke="{P['orange']}" stroke-width="9" stroke-linecap="round"/>
{lit(path("M20,190 L520,190 C500,250 440,290 360,290 L160,290 C90,290 40,250 20,190 Z"), 270, 240, P['red'], P['red_sh'], 0.94,
     extra=f'<path d="M50,215 L490,215" fill="none" stroke="{P["white"]}" stroke-width="10" stroke-linecap="round"/>')}
<rect x="14" y="176" width="512" height="24" rx="12" fill="{P['wood']}" {st(5)}/>
''', "a red rowing boat with a cat holding a fishing rod")

# ---------------------------------------------------------------- hook (50 x 70), pivot at its eye on top
svg(F + "hook.svg", 50, 70, f'''
<circle cx="25" cy="12" r="8" fill="none" stroke="{OL}" stroke-width="5"/>
<path d="M25,20 L25,48 C25,62 42,62 42,48" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>
<path d="M25,20 L25,48 C25,62 42,62 42,48" fill="none" stroke="{P['metal_hl']}" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="25" cy="30" rx="10" ry="7" fill="{P['red']}" {st(3)}/>
''', "the hook with a red float")
pivot(F + "hook.svg", 0.5, 1 - 12 / 70)

# ---------------------------------------------------------------- bucket back and front (200 x 170), pivot at the opening
svg(F + "bucket_back.svg", 200, 170, f'''
<ellipse cx="100" cy="40" rx="86" ry="24" fill="{P["bucket_inside"]}" {st(5)}/>
<path d="M20,40 C20,-20 180,-20 180,40" fill="none" stroke="{OL}" stroke-width="6" stroke-linecap="round"/>
''', "the inside of the bucket and its handle", drawn_at=BUCKET_SCALE)
svg(F + "bucket_front.svg", 200, 170, f'''
{lit(path("M14,40 C14,64 186,64 186,40 L166,160 C140,168 60,168 34,160 Z"), 100, 100, P['blue'], P['blue_sh'], 0.92,
     extra=f'<path d="M40,80 L50,150" fill="none" stroke="{P["blue_hl"]}" stroke-width="10" stroke-linecap="round"/>')}
''', "the blue bucket", drawn_at=BUCKET_SCALE)
for n in ("bucket_back.svg", "bucket_front.svg"):
    pivot(F + n, 0.5, 1 - 40 / 170)


# ---------------------------------------------------------------- fish (facing right)
def fish(name, main, shade, hl, stripes):
    svg(F + name, 200, 130, f'''
<path d="M40,65 L6,26 C4,20 10,18 14,22 L40,48 Z M40,65 L6,104 C4,110 10,112 14,108 L40,82 Z" fill="{shade}" {st(4)}/>
{lit(ell(108, 65, 72, 48), 108, 65, main, shade, 0.92, extra=stripes + f'<ellipse cx="90" cy="40" rx="24" ry="10" fill="{hl}"/>')}
<path d="M96,20 C110,2 130,2 140,22" fill="{shade}" {st(4)}/>
<circle cx="146" cy="56" r="13" fill="{P["white"]}" {st(3)}/><circle cx="149" cy="57" r="7" fill="{P['pupil']}"/>
<path d="M170,80 C164,86 158,86 154,82" fill="none" stroke="{OL}" stroke-width="4" stroke-linecap="round"/>
''', name)


fish("fish_orange.svg", P['orange'], P['orange_sh'], P['orange_hl'],
     f'<path d="M86,22 C74,50 74,80 86,108 M116,18 C104,50 104,80 116,112" fill="none" stroke="{P["white"]}" stroke-width="9"/>')
fish("fish_pink.svg", P['pink'], P['pink_sh'], P['pink_hl'],
     "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{P["pink_hl"]}"/>' for x, y in [(80, 70), (104, 90), (120, 60), (96, 50)]))
fish("fish_yellow.svg", P['yellow'], P['yellow_sh'], P['yellow_hl'],
     f'<path d="M70,40 L140,40 M62,65 L150,65 M70,90 L140,90" fill="none" stroke="{P["teal"]}" stroke-width="8" stroke-linecap="round"/>')

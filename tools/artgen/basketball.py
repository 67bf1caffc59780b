# The basketball court: background, hoop (drawn in three layers so the ball can drop between
# them), the ball. Portrait, 1024 x 1368. Run: python3 tools/artgen/basketball.py
from common import *
from minigames import pivot

B = "basketball/"

# ---------------------------------------------------------------- background (1024 x 1368)
clouds = "\n".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{P["white"]}" opacity="0.85"/>'
                   for x, y, rx, ry in [(170, 180, 110, 40), (240, 160, 80, 44), (800, 260, 120, 42), (870, 236, 76, 40),
                                        (560, 110, 90, 30)])
trees = "\n".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{BGOL}" stroke-width="4"/>'
                  for x, y, r, c in [(60, 700, 110, P["leaf_hl"]), (190, 660, 120, P["meadow_hill_hl"]), (880, 680, 130, P["leaf_hl"]),
                                     (990, 640, 100, P["meadow_hill_hl"]), (740, 700, 90, P["meadow_hill_hl"])])
fence = "\n".join(f'<rect x="{x}" y="720" width="34" height="130" rx="12" fill="{P["wall_cream"]}" stroke="{BGOL}" stroke-width="4"/>'
                  for x in range(8, 1024, 64))
svg(B + "background.svg", 1024, 1368, f'''
<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="760" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="{P["sky_deep"]}"/><stop offset="1" stop-color="{P["sky_low"]}"/></linearGradient></defs>
<rect x="0" y="0" width="1024" height="860" fill="url(#sky)"/>
{clouds}
{trees}
<rect x="0" y="760" width="1024" height="30" fill="{P["wall_cream"]}"/>
{fence}
<rect x="0" y="850" width="1024" height="518" fill="{P["court"]}"/>
<path d="M0,850 L1024,850" fill="none" stroke="{BGOL}" stroke-width="5"/>
<path d="M120,1368 L300,850 M904,1368 L724,850" fill="none" stroke="{P["chalk"]}" stroke-width="10" stroke-linecap="round"/>
<ellipse cx="512" cy="1130" rx="260" ry="90" fill="none" stroke="{P["chalk"]}" stroke-width="10"/>
<rect x="470" y="380" width="84" height="480" rx="20" fill="{P["metal_sh"]}" stroke="{BGOL}" stroke-width="4"/>
''', "an outdoor court on a sunny day")

# ---------------------------------------------------------------- backboard (320 x 240), behind everything of the hoop
svg(B + "backboard.svg", 320, 240, f'''
<rect x="14" y="14" width="296" height="216" rx="30" fill="{P['metal_sh']}"/>
<rect x="8" y="8" width="296" height="216" rx="30" fill="{P["white"]}"/>
<rect x="8" y="8" width="296" height="216" rx="30" {ol(6)}/>
<rect x="96" y="96" width="128" height="96" rx="14" fill="none" stroke="{P['red']}" stroke-width="12"/>
''', "the white backboard with its red square")

# ---------------------------------------------------------------- rim back (160 x 40): the far half of the ring
svg(B + "rim_back.svg", 160, 40, f'''
<path d="M10,24 C10,6 150,6 150,24" fill="none" stroke="{OL}" stroke-width="14" stroke-linecap="round"/>
<path d="M10,24 C10,6 150,6 150,24" fill="none" stroke="{P['orange_sh']}" stroke-width="7" stroke-linecap="round"/>
''', "the back of the ring")

# ---------------------------------------------------------------- net and rim front (160 x 130), in front of a dropping ball
strings = "\n".join(f'<path d="M{14 + i * 22},24 C{20 + i * 18},60 {34 + i * 13},90 {44 + i * 10},120" fill="none" '
                    f'stroke="{P["white"]}" stroke-width="5" stroke-linecap="round"/>' for i in range(7))
strings += "\n" + "\n".join(f'<path d="M{22 + j * 6},{48 + j * 24} C60,{58 + j * 24} 100,{58 + j * 24} {138 - j * 6},{48 + j * 24}" '
                            f'fill="none" stroke="{P["white"]}" stroke-width="4" stroke-linecap="round"/>' for j in range(3))
svg(B + "net.svg", 160, 130, f'''
{strings}
<path d="M10,22 C10,40 150,40 150,22" fill="none" stroke="{OL}" stroke-width="14" stroke-linecap="round"/>
<path d="M10,22 C10,40 150,40 150,22" fill="none" stroke="{P['orange']}" stroke-width="7" stroke-linecap="round"/>
''', "the front of the ring and the white net")
pivot(B + "net.svg", 0.5, 1 - 24 / 130)
pivot(B + "rim_back.svg", 0.5, 1 - 24 / 40)

# ---------------------------------------------------------------- ball (160 x 160)
svg(B + "ball.svg", 160, 160, f'''
<circle cx="83" cy="83" r="70" fill="{P['orange_sh']}"/>
<circle cx="78" cy="78" r="68" fill="{P['orange']}"/>
<ellipse cx="52" cy="48" rx="20" ry="13" fill="{P['orange_hl']}" opacity="0.9"/>
<path d="M80,10 L80,150 M10,80 L150,80" fill="none" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>
<path d="M34,24 C62,50 62,110 34,136 M126,24 C98,50 98,110 126,136" fill="none" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>
<circle cx="80" cy="80" r="70" {ol(6)}/>
''', "the basketball")

# ---------------------------------------------------------------- above and below the background (1024 x 600 each)
# A screen taller than 3:4 shows more above and below the game (KeepWidthInView): these go on
# where the background's top and bottom leave off.
svg(B + "background_above.svg", 1024, 600, f'<rect x="0" y="0" width="1024" height="600" fill="{P["sky_deep"]}"/>', "more sky")
# The court's side lines run on into it: its top 8 pixels lie in under the background's bottom
# edge (tools/scenegen/playscene/minigames.py, BEYOND_OVERLAP), so its picture y 0 is the
# background's 1360; each line keeps its slope (from 120,1368 up to 300,850, and mirrored).
def _side_line_x(bg_y, near=120, far=300):
    return near + (1368 - bg_y) * (far - near) / (1368 - 850)


_side_lines = " ".join(f"M{_side_line_x(y0 + 1360):.2f},{y0} L{_side_line_x(600 + 1360):.2f},600"
                       for y0 in (-10,)) + " " + " ".join(f"M{1024 - _side_line_x(y0 + 1360):.2f},{y0} "
                                                         f"L{1024 - _side_line_x(600 + 1360):.2f},600" for y0 in (-10,))
svg(B + "background_below.svg", 1024, 600, f'''<rect x="0" y="0" width="1024" height="600" fill="{P["court"]}"/>
<path d="{_side_lines}" fill="none" stroke="{P["chalk"]}" stroke-width="10"/>''', "more court")

# The app's icon, for the desktop menu and the phone's launcher: the little playhouse of the logo
# on a green hill under a blue sky, with the sun. Big shapes only, so it still reads at 16 pixels.
# The build draws it at the usual icon sizes (tools/icon-render).
from common import P, OL, SW, svg, lit, path, rect, circ, st

W = P["white"]
svg("icon/app_icon.svg", 512, 512, f'''
<rect x="16" y="16" width="480" height="480" rx="112" fill="{P["sky_top"]}" {st(SW + 3)}/>
<path d="M22,370 C120,320 250,318 490,352 L490,390 C490,446 446,490 390,490 L122,490 C66,490 22,446 22,390 Z" fill="{P["grass"]}" stroke="{P["grass_sh"]}" stroke-width="6"/>
{lit(circ(392, 122, 52), 392, 122, P["yellow"], P["yellow_sh"], 0.9)}
{lit(path("M96,246 L256,118 L416,246 Z"), 256, 200, P["red"], P["red_sh"], 0.9, sw=SW + 3)}
{lit(rect(130, 236, 252, 188, 24), 256, 330, P["yellow"], P["yellow_sh"], 0.92, sw=SW + 3)}
{lit(rect(216, 304, 80, 120, 34), 256, 364, P["blue"], P["blue_sh"], 0.9, sw=SW + 3)}
<circle cx="278" cy="366" r="7" fill="{P["yellow"]}" {st(4)}/>
{lit(rect(150, 268, 52, 52, 12), 176, 294, P["sky_hl"], P["sky"], 0.85, sw=SW + 1)}
{lit(rect(310, 268, 52, 52, 12), 336, 294, P["sky_hl"], P["sky"], 0.85, sw=SW + 1)}
<path d="M150,200 C176,172 204,170 222,180" fill="none" stroke="{P["red_hl"]}" stroke-width="12" stroke-linecap="round"/>
<rect x="16" y="16" width="480" height="480" rx="112" fill="none" stroke="{OL}" stroke-width="{SW + 3}"/>
''', "the app's icon: the playhouse on a hill under the sun")

# The kitchen's eating corner under the shelves: a little round table, two chairs behind it where
# characters sit, and the bowl they eat from. Where a sitter sits and where the bowl stands is
# written to kitchen/corner.json for the scene generator. Run: python3 tools/artgen/kitchen_corner.py
import json
import os

from common import *

K = "kitchen/"
layout = {}

# ------------------------------------------------------------------------- little table
tw, th = 380, 140
cloth = "M20,20 Q190,0 360,20 L372,70 Q190,92 8,70 Z"
d = [f'<rect x="90" y="60" width="26" height="{th - 64}" rx="8" fill="{P["wood_sh"]}" {st()}/>',
     f'<rect x="{tw - 116}" y="60" width="26" height="{th - 64}" rx="8" fill="{P["wood_sh"]}" {st()}/>',
     lit(rect(tw / 2 - 20, 60, 40, th - 64, 10), tw / 2, th / 2 + 30, P["wood"], P["wood_sh"], 0.88, ox=-2, oy=0),
     lit(path(cloth), tw / 2, 45, P["mint"], P["mint_sh"], 0.95, ox=-3, oy=-2,
         extra="\n".join(f'<circle cx="{40 + i * 37}" cy="{56 + (i % 2) * 8}" r="6" fill="{P["white"]}" opacity="0.9"/>' for i in range(9))),
     f'<path d="M40,22 Q190,8 340,22" fill="none" stroke="{P["white"]}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>']
svg(K + "little_table.svg", tw, th, "\n".join(d), "little round table with a mint cloth; things stand on its top, y 20")
layout["table"] = {"picture": "art/" + K + "little_table.svg", "size": [tw, th], "topY": 22}

# ------------------------------------------------------------------------- chair
cw, ch = 200, 280
d = [f'<rect x="30" y="10" width="22" height="{ch - 14}" rx="8" fill="{P["wood_sh"]}" {st()}/>',
     f'<rect x="{cw - 52}" y="10" width="22" height="{ch - 14}" rx="8" fill="{P["wood_sh"]}" {st()}/>',
     lit(rect(24, 6, cw - 48, 120, 26), cw / 2, 66, P["wood"], P["wood_sh"], 0.94, ox=-2, oy=-2,
         extra=f'<path d="M60,30 L60,104 M100,30 L100,104 M140,30 L140,104" stroke="{P["wood_sh"]}" stroke-width="6" stroke-linecap="round"/>'),
     lit(rect(14, 166, cw - 28, 30, 12), cw / 2, 181, P["wood"], P["wood_sh"], 0.92, ox=-2, oy=-1),
     lit(rect(20, 146, cw - 40, 28, 14), cw / 2, 160, P["red"], P["red_sh"], 0.92, ox=-2, oy=-2,
         extra=f'<circle cx="{cw / 2}" cy="158" r="5" fill="{P["red_hl"]}"/>')]
svg(K + "chair.svg", cw, ch, "\n".join(d), "kitchen chair with a red cushion; a sitter sits on the cushion, y 150")
layout["chair"] = {"picture": "art/" + K + "chair.svg", "size": [cw, ch], "seatY": 150}

# ------------------------------------------------------------------------- bowl
bw, bh = 170, 90
body = "M10,24 L160,24 C160,62 130,84 85,84 C40,84 10,62 10,24 Z"
d = [lit(path(body), 85, 54, P["blue"], P["blue_sh"], 0.94, ox=-2, oy=-2,
         extra="\n".join(f'<circle cx="{34 + i * 26}" cy="{46 + (i % 2) * 10}" r="6" fill="{P["white"]}"/>' for i in range(5))),
     f'<ellipse cx="85" cy="24" rx="75" ry="14" fill="{P["cream_well"]}" {st()}/>',
     f'<ellipse cx="85" cy="26" rx="56" ry="8" fill="{P["orange_hl"]}"/>']
svg(K + "soup_bowl.svg", bw, bh, "\n".join(d), "blue bowl with white dots, the children's bowl at the little table")
layout["bowl"] = {"picture": "art/" + K + "soup_bowl.svg", "size": [bw, bh], "rimY": 24}

with open(os.path.join(OUT, K + "corner.json"), "w") as f:
    json.dump(layout, f, indent=1, sort_keys=True)
    f.write("\n")

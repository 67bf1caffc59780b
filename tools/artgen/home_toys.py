# Things for the houses: a salt shaker and its grains for the kitchen, a guitar and a drum for
# the bedroom. Each stands on its lowest pixel (the pivot file beside it).
import json
import os

from common import *

# The bedroom shows the guitar and the drum at 0.7 of their size.
BEDROOM_SCALE = 0.7


def pivot(name, h, bottom):
    """The pivot file of a standing picture whose lowest drawn pixel is at `bottom`."""
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(json.dumps({"pivot": [0.5, round((h - bottom) / h, 4)]}) + "\n")


svg("kitchen/salt_shaker.svg", 90, 150,
    lit(path("M20,140 L14,60 Q14,40 45,40 Q76,40 76,60 L70,140 Q45,146 20,140 Z"), 45, 95, P["cream"], P["cream_sh"], 0.9)
    + lit(path("M18,44 Q20,10 45,10 Q70,10 72,44 Z"), 45, 30, P["metal"], P["metal_sh"], 0.9)
    + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{P["metal_dk"]}"/>' for x, y in ((36, 24), (45, 18), (54, 24), (45, 30)))
    + f'<rect x="28" y="80" width="34" height="30" rx="8" fill="{P["sky"]}" {st(3)}/>', "a salt shaker")
pivot("kitchen/salt_shaker.svg", 150, 145)
svg("kitchen/salt.svg", 16, 16, f'<circle cx="8" cy="8" r="6" fill="{P["white"]}" stroke="{P["cream_sh"]}" stroke-width="2"/>', "a grain of salt")

guitar = [f'<path d="M90,20 L90,120" {ol(22)}/><path d="M90,20 L90,120" stroke="{P["wood_sh"]}" stroke-width="12" stroke-linecap="round"/>',
          lit(rect(72, 2, 36, 34, 10), 90, 19, P["wood"], P["wood_sh"], 0.9),
          lit(path("M90,100 Q140,100 140,145 Q160,170 150,205 Q138,240 90,240 Q42,240 30,205 Q20,170 40,145 Q40,100 90,100 Z"),
              90, 170, P["orange"], P["orange_sh"], 0.94),
          f'<circle cx="90" cy="168" r="18" fill="{OL}"/>',
          f'<rect x="68" y="200" width="44" height="12" rx="5" fill="{P["wood_sh"]}" {st(3)}/>',
          f'<path d="M84,30 L84,206 M96,30 L96,206" stroke="{P["white"]}" stroke-width="2"/>']
svg("bedroom/guitar.svg", 180, 250, "\n".join(guitar), "a little guitar", drawn_at=BEDROOM_SCALE)
pivot("bedroom/guitar.svg", 250, 241)
drum = [lit(rect(20, 50, 160, 100, 20), 100, 100, P["red"], P["red_sh"], 0.94),
        lit(ell(100, 50, 80, 24), 100, 50, P["cream"], P["cream_sh"], 0.92),
        f'<path d="M30,70 L60,140 L90,70 L120,140 L150,70 L170,120" fill="none" stroke="{P["yellow"]}" stroke-width="8" stroke-linejoin="round"/>',
        f'<path d="M120,30 L170,6" {ol(10)}/><circle cx="172" cy="6" r="8" fill="{P["wood"]}" {st(3)}/>']
svg("bedroom/drum.svg", 200, 160, "\n".join(drum), "a little drum with a stick", drawn_at=BEDROOM_SCALE)
pivot("bedroom/drum.svg", 160, 152)
svg("kitchen/spice_shelf.svg", 170, 60, lit(rect(6, 8, 158, 22, 8), 85, 19, P["wood"], P["wood_sh"], 0.95)
    + f'<path d="M30,30 L44,52 M140,30 L126,52" {ol(8)}/>', "a little wall shelf for the salt; its top at y 8")

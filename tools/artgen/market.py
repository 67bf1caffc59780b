# The market: its street (a background wider than the view), the fruit and the vegetable stalls
# with their shelves, the vegetable crate, the scales, the till with its drawer, and the tomato and
# the cucumber (the other fruit and the carrot are the kitchen's).
from common import *
import json
import math

M = "market/"
W, H = 2600, 1024
FLOOR = 800
B = dict(sky=P["sky_pale"], wall1=P["peach_pale"], wall2=P["market_wall_pink"], wall3=P["market_wall_green"], wall4=P["butter"], window=P["market_window"],
         roof=P["market_roof"], awning1=P["awning"], awning2=P["cream"], street=P["street"], cobble=P["cobble"],
         cobble_line=P["cobble_line"], bunting1=P["pink_hl"], bunting2=P["yellow_hl"], bunting3=P["sky_hl"])
S = f'stroke="{BGOL}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def background():
    p = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="{B["sky"]}"/>']
    # a row of calm houses behind the market
    x = -40
    colours = [B["wall1"], B["wall2"], B["wall3"], B["wall4"]]
    i = 0
    while x < W:
        w = 300 + 60 * (i % 3)
        top = 170 + 50 * ((i * 7) % 3)
        p.append(f'<rect x="{x}" y="{top}" width="{w}" height="{FLOOR - top}" fill="{colours[i % 4]}" {S}/>')
        p.append(f'<path d="M{x - 14},{top} L{x + w / 2},{top - 90} L{x + w + 14},{top} Z" fill="{B["roof"]}" {S}/>')
        for wx in range(x + 40, x + w - 80, 110):
            p.append(f'<rect x="{wx}" y="{top + 60}" width="70" height="90" rx="10" fill="{B["window"]}" {S}/>')
            p.append(f'<path d="M{wx + 35},{top + 60} L{wx + 35},{top + 150}" stroke="{BGOL}" stroke-width="3"/>')
        x += w
        i += 1
    # bunting across the street
    for k in range(0, W, 650):
        d = f"M{k},120 Q{k + 325},230 {k + 650},120"
        p.append(f'<path d="{d}" fill="none" stroke="{BGOL}" stroke-width="3"/>')
        for j in range(1, 12):
            t = j / 12
            bx = k + 650 * t
            by = 120 + 110 * 4 * t * (1 - t) * 0.98
            c = (B["bunting1"], B["bunting2"], B["bunting3"])[j % 3]
            p.append(f'<path d="M{bx - 18:.1f},{by:.1f} L{bx + 18:.1f},{by:.1f} L{bx:.1f},{by + 38:.1f} Z" fill="{c}" {S}/>')
    # the cobbled street
    p.append(f'<rect x="0" y="{FLOOR}" width="{W}" height="{H - FLOOR}" fill="{B["street"]}"/>')
    p.append(f'<path d="M0,{FLOOR} L{W},{FLOOR}" {S}/>')
    for row, y in enumerate(range(FLOOR + 30, H, 52)):
        for cx in range(-40 + (row % 2) * 60, W + 60, 120):
            p.append(f'<rect x="{cx}" y="{y}" width="100" height="38" rx="16" fill="{B["cobble"]}"/>')
    svg(M + "background.svg", W, H, "\n".join(p), "the market street; the floor's line is at y 800")


def stall(name, awning, awning_sh, board):
    """A wide stall of two shelves under an awning (shelves at y 250 and 420 of 600)."""
    w, h = 640, 600
    p = []
    for x in (40, 578):
        p.append(lit(rect(x, 120, 24, 470, 8), x + 12, 350, P["wood"], P["wood_sh"], 0.85, ox=-2, oy=0))
    for y in (250, 420):
        p.append(lit(rect(20, y, 600, 36, 10), 320, y + 18, P["wood"], P["wood_sh"], 0.92))
    p.append(lit(rect(30, 460, 580, 130, 16), 320, 525, board, P["wood_sh"], 0.93))
    for x in range(90, 600, 70):
        p.append(f'<path d="M{x},468 L{x},582" stroke="{P["wood_sh"]}" stroke-width="4"/>')
    stripes = []
    for i in range(10):
        x0 = 10 + i * 62
        col = awning if i % 2 == 0 else P["cream"]
        stripes.append(f'<path d="M{x0},70 L{x0 + 62},70 L{x0 + 62},130 Q{x0 + 31},160 {x0},130 Z" fill="{col}"/>')
    p.append("\n".join(stripes))
    p.append('<path d="M10,70 L630,70 L630,130 ' + " ".join(
        f'Q{630 - i * 62 - 31},160 {630 - (i + 1) * 62},130' for i in range(10)) + f' Z" {ol()}/>')
    p.append(f'<path d="M40,22 L600,22 L630,70 L10,70 Z" fill="{awning_sh}" {st()}/>')
    p.append(f'<path d="M80,34 L220,34" stroke="{P["white"]}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    svg(M + name, w, h, "\n".join(p))


def crate(name, produce):
    w, h = 220, 150
    p = [lit(rect(12, 40, 196, 100, 12), 110, 90, P["wood"], P["wood_sh"], 0.93)]
    for y in (70, 105):
        p.append(f'<path d="M20,{y} L200,{y}" stroke="{P["wood_sh"]}" stroke-width="5"/>')
    p.append(produce)
    svg(M + name, w, h, "\n".join(p))


def scales():
    w, h = 260, 230
    p = [lit(rect(60, 150, 140, 70, 14), 130, 185, P["metal"], P["metal_sh"], 0.92),
         f'<circle cx="130" cy="185" r="24" fill="{P["white"]}" {st(4)}/>',
         f'<path d="M130,185 L142,171" stroke="{P["red"]}" stroke-width="5" stroke-linecap="round"/>',
         f'<rect x="120" y="100" width="20" height="52" fill="{P["metal_sh"]}" {st(4)}/>',
         lit(path("M20,92 L240,92 Q236,118 200,122 L60,122 Q24,118 20,92 Z"), 130, 106, P["metal_hl"], P["metal"], 0.92)]
    svg(M + "scales.svg", w, h, "\n".join(p), "scales; things lie in the pan, about y 94")


def till(name, open_):
    w, h = 240, 220
    p = [lit(rect(20, 60, 200, 110, 18), 120, 115, P["teal"], P["teal_sh"], 0.93),
         f'<rect x="40" y="24" width="110" height="46" rx="10" fill="{P["teal_hl"]}" {st()}/>',
         f'<rect x="54" y="34" width="82" height="26" rx="6" fill="{P["mint_hl"]}"/>']
    for k in range(6):
        p.append(f'<circle cx="{60 + (k % 3) * 32}" cy="{100 + (k // 3) * 30}" r="11" fill="{P["cream"]}" {st(3)}/>')
    p.append(f'<circle cx="182" cy="115" r="16" fill="{P["red"]}" {st(4)}/>')
    if open_:
        p.append(lit(rect(10, 170, 220, 44, 8), 120, 192, P["teal_sh"], P["teal_sh"], 0.95))
        for k, c in enumerate([P["yellow"], P["yellow_hl"], P["yellow"], P["yellow_hl"]]):
            p.append(f'<circle cx="{50 + k * 46}" cy="186" r="14" fill="{c}" {st(3)}/>')
    else:
        p.append(f'<rect x="20" y="168" width="200" height="26" rx="8" fill="{P["teal_sh"]}" {st()}/>')
        p.append(f'<path d="M100,181 L140,181" stroke="{OL}" stroke-width="5" stroke-linecap="round"/>')
    svg(M + name, w, h, "\n".join(p))


def produce_picture(name, w, h, body, bottom):
    svg(M + name, w, h, body)
    with open(os.path.join(OUT, M + name + ".json"), "w") as f:
        f.write(json.dumps({"pivot": [0.5, round((h - bottom) / h, 2)]}) + "\n")


background()
stall("fruit_stall.svg", P["red"], P["red_sh"], P["wood"])
stall("veg_stall.svg", P["green"], P["green_sh"], P["wood"])
veg = "".join(lit(ell(x, 40, 26, 20), x, 40, c, s, 0.88) for x, c, s in
              [(60, P["red"], P["red_sh"]), (110, P["green"], P["green_sh"]), (160, P["orange"], P["orange_sh"])])
crate("veg_crate.svg", veg)
scales()
till("till.svg", False)
till("till_open.svg", True)
# a tomato: a round red fruit with a green star on top
produce_picture("tomato.svg", 100, 96,
                lit(ell(50, 54, 42, 36), 50, 54, P["red"], P["red_sh"], 0.88,
                    extra=f'<ellipse cx="36" cy="44" rx="10" ry="7" fill="{P["red_hl"]}"/>') +
                f'<path d="M50,22 L58,12 L60,24 L72,22 L62,30 L50,34 L38,30 L28,22 L40,24 L42,12 Z" fill="{P["green"]}" {st(3)}/>',
                92)
# a cucumber lying down
produce_picture("cucumber.svg", 160, 70,
                lit(path("M14,40 Q14,16 48,14 L118,14 Q148,16 148,38 Q148,60 118,60 L48,60 Q14,60 14,40 Z"), 80, 37,
                    P["green"], P["green_sh"], 0.9,
                    extra="".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{P["green_hl"]}"/>' for x, y in
                                  [(50, 28), (80, 24), (110, 30), (66, 44), (98, 46)])),
                63)

# The character bar's art: the bar (a soft stage strip with a spot for each standing point), the
# panel button that opens it (two smiling faces), and the tethered toys: balloons, a kite and the
# hook their strings are tied to. Run: python3 tools/artgen/character_bar.py
import json
import os

from common import OL, OUT, P, circ, ell, lit, ol, path, rect, svg

# The bar: 26 x 3 world units, wider than the view of the widest phones (20:9 is 22.8 units wide,
# 2.4:1 24.6), so it covers the view's width on every screen; seven standing points every 2.6
# units from 5.2 left of its middle (the first in the first view, the last seen by scrolling),
# their feet 1.25 below the middle. Keep in step with tools/scenegen/playscene/character_bar.py.
BAR_W, BAR_H = 2600, 300
POINTS = 7
GAP = 260
FIRST_X = -520  # pixels from the middle
FEET_Y = 125  # pixels below the middle


def point_x(k):
    return BAR_W / 2 + FIRST_X + k * GAP


def bar():
    body = [lit(rect(6, 22, BAR_W - 12, BAR_H - 28, 36), BAR_W / 2, BAR_H / 2, P["teal"], P["teal_sh"], s=0.985, oy=-2)]
    # The top rim, warm wood, so the bar reads as a little stage the family waits on.
    body.append(lit(rect(4, 6, BAR_W - 8, 40, 20), BAR_W / 2, 26, P["wood"], P["wood_sh"], s=0.99, oy=-1))
    body.append(f'<rect x="30" y="14" width="{BAR_W - 60}" height="8" rx="4" fill="{P["wood_hl"]}"/>')
    # Soft stars in the back, calm and low in contrast.
    for i in range((BAR_W - 100) // 123 + 1):
        x = 70 + i * 123
        y = 80 + (i * 37) % 70
        body.append(f'<circle cx="{x}" cy="{y}" r="{6 + (i % 3) * 2}" fill="{P["teal_hl"]}" opacity="0.55"/>')
    for k in range(POINTS):
        x = point_x(k)
        y = BAR_H / 2 + FEET_Y
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="95" ry="20" fill="{P["teal_sh"]}"/>')
        body.append(f'<ellipse cx="{x - 4}" cy="{y - 4}" rx="84" ry="14" fill="{P["mint_hl"]}" opacity="0.8"/>')
    svg("bar/bar.svg", BAR_W, BAR_H, "\n".join(body), "the character bar")
    with open(os.path.join(OUT, "bar", "bar.svg.json"), "w") as f:
        json.dump({"border": [60, 60, 60, 60]}, f)
        f.write("\n")


def face(cx, cy, r, skin, hair, hair_sh):
    parts = [lit(circ(cx, cy, r), cx, cy, skin, P["bread_sh"], s=0.93)]
    parts.append(path(f"M{cx - r * 0.95},{cy - r * 0.1} Q{cx - r},{cy - r * 1.15} {cx},{cy - r * 1.05} "
                      f"Q{cx + r},{cy - r * 1.15} {cx + r * 0.95},{cy - r * 0.1} Q{cx + r * 0.5},{cy - r * 0.65} "
                      f"{cx},{cy - r * 0.6} Q{cx - r * 0.5},{cy - r * 0.65} {cx - r * 0.95},{cy - r * 0.1}Z")
                 .format(a=f'fill="{hair}" stroke="{OL}" stroke-width="5" stroke-linejoin="round"'))
    for dx in (-0.36, 0.36):
        parts.append(ell(cx + dx * r, cy + r * 0.05, r * 0.11, r * 0.15).format(a=f'fill="{P["pupil"]}"'))
        parts.append(circ(cx + dx * r + r * 0.04, cy - r * 0.02, r * 0.04).format(a=f'fill="{P["white"]}"'))
        parts.append(ell(cx + dx * r * 1.5, cy + r * 0.38, r * 0.13, r * 0.08).format(a=f'fill="{P["cheek"]}" opacity="0.8"'))
    parts.append(path(f"M{cx - r * 0.3},{cy + r * 0.35} Q{cx},{cy + r * 0.68} {cx + r * 0.3},{cy + r * 0.35}")
                 .format(a=ol(6)))
    return "\n".join(parts)


def panel_button():
    s = 200
    body = [lit(circ(100, 100, 92), 100, 100, P["yellow"], P["yellow_sh"], s=0.94)]
    body.append(face(72, 112, 40, P["muzzle"], P["fur_sh"], P["fur"]))
    body.append(face(132, 92, 46, P["skin_peach"], P["red_sh"], P["red"]))
    # A little arrow up: the bar rises from below.
    body.append(path("M100,22 L84,40 L116,40 Z").format(a=f'fill="{P["white"]}" stroke="{OL}" stroke-width="4" '
                                                           f'stroke-linejoin="round"'))
    svg("bar/panel_button.svg", s, s, "\n".join(body), "the button that opens the character bar")


def balloon(name, main, hl, sh):
    w, h = 120, 160
    body = [lit(path("M60,8 C102,8 114,50 108,78 C100,112 76,132 60,136 C44,132 20,112 12,78 C6,50 18,8 60,8 Z"),
                60, 70, main, sh, s=0.92)]
    body.append(ell(38, 44, 12, 20).format(a=f'fill="{hl}" transform="rotate(-25 38 44)"'))
    body.append(path("M52,136 L60,150 L68,136 Z").format(a=f'fill="{main}" stroke="{OL}" stroke-width="4" '
                                                         f'stroke-linejoin="round"'))
    svg(f"bar/{name}.svg", w, h, "\n".join(body), f"a {name.split('_')[1]} balloon")


def kite():
    w, h = 200, 240
    body = [path("M100,10 L180,100 L100,220 L20,100 Z").format(a=f'fill="{P["orange_sh"]}"')]
    body.append(path("M100,10 L180,100 L100,100 Z").format(a=f'fill="{P["yellow"]}"'))
    body.append(path("M100,10 L20,100 L100,100 Z").format(a=f'fill="{P["red"]}"'))
    body.append(path("M20,100 L100,220 L100,100 Z").format(a=f'fill="{P["blue"]}"'))
    body.append(path("M180,100 L100,220 L100,100 Z").format(a=f'fill="{P["green"]}"'))
    body.append(path("M100,10 L100,220 M20,100 L180,100").format(a=ol(4)))
    body.append(path("M100,10 L180,100 L100,220 L20,100 Z").format(a=ol()))
    # Bows on the tail.
    for y, c in ((226, P["pink"]), (236, P["purple"])):
        body.append(path(f"M100,{y} l-14,-6 l0,12 Z M100,{y} l14,-6 l0,12 Z").format(
            a=f'fill="{c}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"'))
    svg("bar/kite.svg", w, h, "\n".join(body), "a kite")


def hook():
    w, h = 140, 110
    body = [lit(rect(10, 10, 120, 34, 14), 70, 27, P["wood"], P["wood_sh"], s=0.95)]
    body.append(path("M70,44 L70,70 Q70,96 92,96 Q112,96 112,76").format(a=f'fill="none" stroke="{P["metal_dk"]}" '
                                                                          f'stroke-width="12" stroke-linecap="round"'))
    body.append(path("M70,44 L70,70 Q70,96 92,96 Q112,96 112,76").format(a=f'fill="none" stroke="{P["metal"]}" '
                                                                          f'stroke-width="6" stroke-linecap="round"'))
    for x in (30, 110):
        body.append(circ(x, 27, 5).format(a=f'fill="{P["metal_sh"]}"'))
    svg("bar/hook.svg", w, h, "\n".join(body), "a hook that strings are tied to")


if __name__ == "__main__":
    bar()
    panel_button()
    balloon("balloon_red", P["red"], P["red_hl"], P["red_sh"])
    balloon("balloon_yellow", P["yellow"], P["yellow_hl"], P["yellow_sh"])
    balloon("balloon_blue", P["blue"], P["blue_hl"], P["blue_sh"])
    kite()
    hook()

# The people of the game, drawn as the parts of a rig: head (with its closed-eye and open-mouth
# overlays), body, legs and forearms per character, and every garment per body size from shared
# shapes, coloured per garment index (index 0, 1, 2 mean the same shirt, trousers or shoes on
# everyone). Also the garments' folded and unfolded pictures, the hats, and layout.json, which
# says where each part sits in the rig (world units, feet at the origin, y up) for the scene
# generator. Run: python3 tools/artgen/characters.py
import json
import math
import os

from common import *

C = "characters/"
PPU = 100

# Body sizes in pixels: hip joint height, thigh and shin, leg width and the hip joints' distance
# from the middle, torso height and width, shoulders, upper arm and forearm (hand included), arm
# width, head width and height, neck.
SIZES = {
    "child": dict(hip=88, thigh=44, shin=44, leg_w=30, leg_x=17, torso_h=76, torso_w=80, shoulder_x=43,
                  upper=38, fore=54, arm_w=24, head_w=124, head_h=118, neck=6),
    "adult": dict(hip=136, thigh=68, shin=68, leg_w=36, leg_x=22, torso_h=106, torso_w=100, shoulder_x=54,
                  upper=54, fore=74, arm_w=28, head_w=114, head_h=112, neck=8),
    "elder": dict(hip=122, thigh=61, shin=61, leg_w=36, leg_x=22, torso_h=100, torso_w=110, shoulder_x=58,
                  upper=50, fore=68, arm_w=28, head_w=112, head_h=110, neck=6),
}

SKINS = {
    "peach": (P["skin_peach"], P["skin_peach_sh"], P["skin_peach_hl"]),
    "tan": (P["skin_tan"], P["skin_tan_sh"], P["skin_tan_hl"]),
    "brown": (P["skin_brown"], P["skin_brown_sh"], P["skin_brown_hl"]),
    "fair": (P["skin_fair"], P["skin_fair_sh"], P["skin_fair_hl"]),
}

# The five characters: name, body size, skin, hair colour (main, shade), hair style, eye colour.
PEOPLE = [
    dict(name="Mia", size="child", skin="tan", hair=(P["hair_brown"], P["hair_brown_sh"]), style="pigtails", eyes=P["pupil"]),
    dict(name="Leo", size="child", skin="peach", hair=(P["hair_ginger"], P["hair_ginger_sh"]), style="messy", eyes=P["eye_blue"]),
    dict(name="Mama", size="adult", skin="brown", hair=(P["hair_black"], P["hair_black_sh"]), style="puff", eyes=P["pupil"]),
    dict(name="Papa", size="adult", skin="peach", hair=(P["hair_chestnut"], P["hair_brown"]), style="short_beard", eyes=P["eye_green"]),
    dict(name="Grandma", size="elder", skin="fair", hair=(P["silver"], P["silver_sh"]), style="bun_glasses", eyes=P["eye_violet"]),
]

# The garments, by index: colours (main, shade, highlight), pattern and shape.
SHIRTS = [
    dict(main=P["red"], sh=P["red_sh"], hl=P["red_hl"], pattern="star"),
    dict(main=P["blue"], sh=P["blue_sh"], hl=P["blue_hl"], pattern="stripes"),
    dict(main=P["yellow"], sh=P["yellow_sh"], hl=P["yellow_hl"], pattern="dots"),
]
PENTS = [
    dict(main=P["denim"], sh=P["denim_sh"], hl=P["denim_hl"], shape="trousers"),
    dict(main=P["purple"], sh=P["purple_sh"], hl=P["purple_hl"], shape="skirt"),
    dict(main=P["green"], sh=P["green_sh"], hl=P["green_hl"], shape="shorts"),
]
SHOES = [
    dict(main=P["red"], sh=P["red_sh"], hl=P["red_hl"], shape="sneaker"),
    dict(main=P["yellow"], sh=P["yellow_sh"], hl=P["yellow_hl"], shape="boot"),
    dict(main=P["pink"], sh=P["pink_sh"], hl=P["pink_hl"], shape="strap"),
]
HATS = ["Sun Hat", "Party Hat", "Woolly Hat"]

M = 8  # margin around each part for its outline

layout = {"pixelsPerUnit": PPU, "sizes": {}, "people": [], "garments": {}, "hats": {}}


def u(px):
    return round(px / PPU, 4)


def part(name, w, h, body, center, title):
    """Writes a rig part picture of w x h pixels and returns its layout entry: the picture and its
    rest centre in rig units (feet at the origin, y up)."""
    svg(C + name + ".svg", w, h, body, title)
    return {"picture": "art/" + C + name + ".svg", "center": [u(center[0]), u(center[1])]}


def pill(x, y, w, h):
    return rect(x, y, w, h, min(w, h) / 2)


# ------------------------------------------------------------------------- body parts per character

def head_geometry(s):
    w, h = s["head_w"], s["head_h"]
    cw, ch = w + 90, h + 70  # room for hair and ears
    return w, h, cw, ch, cw / 2, ch / 2 + 6  # face centre in the canvas


def eye_positions(s):
    w, h, cw, ch, cx, cy = head_geometry(s)
    return [(cx - w * 0.2, cy - h * 0.02), (cx + w * 0.2, cy - h * 0.02)]


def hair_back(p, s):
    w, h, cw, ch, cx, cy = head_geometry(s)
    m, sh = p["hair"]
    style = p["style"]
    out = []
    if style == "pigtails":
        for side in (-1, 1):
            x = cx + side * (w * 0.56)
            out.append(lit(ell(x, cy + 6, 20, 30), x, cy + 6, m, sh, 0.88, ox=-2, oy=-2))
            out.append(f'<circle cx="{cx + side * w * 0.45:.1f}" cy="{cy - 10:.1f}" r="9" fill="{P["red"]}" {st(3)}/>')
    if style == "puff":
        out.append(lit(circ(cx, cy - h * 0.22, w * 0.62), cx, cy - h * 0.22, m, sh, 0.93, ox=-4, oy=-4))
    if style == "bun_glasses":
        out.append(lit(circ(cx, cy - h * 0.56, w * 0.2), cx, cy - h * 0.56, m, sh, 0.88, ox=-2, oy=-2))
    if style in ("messy", "short_beard", "bun_glasses", "pigtails"):
        out.append(lit(ell(cx, cy - h * 0.1, w * 0.55, h * 0.5), cx, cy - h * 0.1, m, sh, 0.93, ox=-3, oy=-3))
    return "\n".join(out)


def hair_front(p, s):
    # Every closing curve ends where its outline began: a curve with a point missing is dropped
    # by the SVG reader, and the outline then closes in a straight line across the eyes.
    w, h, cw, ch, cx, cy = head_geometry(s)
    m, sh = p["hair"]
    style = p["style"]
    top = cy - h * 0.5
    if style == "messy":
        d = (f"M{cx - w * 0.5:.1f},{cy - h * 0.12:.1f} C{cx - w * 0.5:.1f},{top - 14:.1f} {cx + w * 0.5:.1f},{top - 14:.1f} "
             f"{cx + w * 0.5:.1f},{cy - h * 0.12:.1f} L{cx + w * 0.34:.1f},{cy - h * 0.26:.1f} L{cx + w * 0.22:.1f},{cy - h * 0.16:.1f} "
             f"L{cx + w * 0.06:.1f},{cy - h * 0.3:.1f} L{cx - w * 0.1:.1f},{cy - h * 0.18:.1f} L{cx - w * 0.24:.1f},{cy - h * 0.3:.1f} "
             f"L{cx - w * 0.36:.1f},{cy - h * 0.16:.1f} Z")
    elif style == "pigtails":
        d = (f"M{cx - w * 0.5:.1f},{cy - h * 0.08:.1f} C{cx - w * 0.5:.1f},{top - 12:.1f} {cx + w * 0.5:.1f},{top - 12:.1f} "
             f"{cx + w * 0.5:.1f},{cy - h * 0.08:.1f} C{cx + w * 0.3:.1f},{cy - h * 0.3:.1f} {cx + w * 0.05:.1f},{cy - h * 0.3:.1f} "
             f"{cx:.1f},{cy - h * 0.22:.1f} C{cx - w * 0.05:.1f},{cy - h * 0.3:.1f} {cx - w * 0.3:.1f},{cy - h * 0.3:.1f} "
             f"{cx - w * 0.5:.1f},{cy - h * 0.08:.1f} Z")
    elif style == "puff":
        d = (f"M{cx - w * 0.52:.1f},{cy - h * 0.02:.1f} C{cx - w * 0.56:.1f},{top - 4:.1f} {cx + w * 0.56:.1f},{top - 4:.1f} "
             f"{cx + w * 0.52:.1f},{cy - h * 0.02:.1f} C{cx + w * 0.4:.1f},{cy - h * 0.3:.1f} {cx - w * 0.4:.1f},{cy - h * 0.3:.1f} "
             f"{cx - w * 0.52:.1f},{cy - h * 0.02:.1f} Z")
    elif style == "short_beard":
        d = (f"M{cx - w * 0.5:.1f},{cy - h * 0.2:.1f} C{cx - w * 0.5:.1f},{top - 10:.1f} {cx + w * 0.5:.1f},{top - 10:.1f} "
             f"{cx + w * 0.5:.1f},{cy - h * 0.2:.1f} C{cx + w * 0.36:.1f},{cy - h * 0.32:.1f} {cx - w * 0.2:.1f},{cy - h * 0.36:.1f} "
             f"{cx - w * 0.5:.1f},{cy - h * 0.2:.1f} Z")
    else:  # bun_glasses: white hair parted in the middle
        d = (f"M{cx - w * 0.52:.1f},{cy:.1f} C{cx - w * 0.54:.1f},{top - 8:.1f} {cx + w * 0.54:.1f},{top - 8:.1f} "
             f"{cx + w * 0.52:.1f},{cy:.1f} C{cx + w * 0.4:.1f},{cy - h * 0.3:.1f} {cx + w * 0.1:.1f},{cy - h * 0.34:.1f} "
             f"{cx:.1f},{cy - h * 0.3:.1f} C{cx - w * 0.1:.1f},{cy - h * 0.34:.1f} {cx - w * 0.4:.1f},{cy - h * 0.3:.1f} "
             f"{cx - w * 0.52:.1f},{cy:.1f} Z")
    out = [lit(path(d), cx, cy - h * 0.3, m, sh, 0.95, ox=-2, oy=-2)]
    if style == "short_beard":
        beard = (f"M{cx - w * 0.47:.1f},{cy + h * 0.12:.1f} C{cx - w * 0.44:.1f},{cy + h * 0.66:.1f} {cx + w * 0.44:.1f},{cy + h * 0.66:.1f} "
                 f"{cx + w * 0.47:.1f},{cy + h * 0.12:.1f} C{cx + w * 0.32:.1f},{cy + h * 0.5:.1f} {cx - w * 0.32:.1f},{cy + h * 0.5:.1f} "
                 f"{cx - w * 0.47:.1f},{cy + h * 0.12:.1f} Z")
        out.append(lit(path(beard), cx, cy + h * 0.36, m, sh, 0.94, ox=-1, oy=-1, sw=4))
        moustache = (f"M{cx:.1f},{cy + h * 0.17:.1f} C{cx - w * 0.1:.1f},{cy + h * 0.12:.1f} {cx - w * 0.2:.1f},{cy + h * 0.18:.1f} "
                     f"{cx - w * 0.18:.1f},{cy + h * 0.24:.1f} C{cx - w * 0.1:.1f},{cy + h * 0.22:.1f} {cx - w * 0.04:.1f},{cy + h * 0.22:.1f} "
                     f"{cx:.1f},{cy + h * 0.2:.1f} C{cx + w * 0.04:.1f},{cy + h * 0.22:.1f} {cx + w * 0.1:.1f},{cy + h * 0.22:.1f} "
                     f"{cx + w * 0.18:.1f},{cy + h * 0.24:.1f} C{cx + w * 0.2:.1f},{cy + h * 0.18:.1f} {cx + w * 0.1:.1f},{cy + h * 0.12:.1f} Z")
        out.append(f'<path d="{moustache}" fill="{m}" {st(3.5)}/>')
    return "\n".join(out)


EYE_OUTLINE = 3.5
CHEEK_OPACITY = 0.5


def eye_radii(s):
    """The half width and half height of an open eye (its outline is centred on that edge)."""
    er = s["head_w"] * 0.11
    return er, er * 1.2


def cheek_circles(s):
    w, h, cw, ch, cx, cy = head_geometry(s)
    return [(cx + side * w * 0.3, cy + h * 0.17, w * 0.085) for side in (-1, 1)]


def face(p, s, mouth_open=False):
    w, h, cw, ch, cx, cy = head_geometry(s)
    out = []
    er = w * 0.11
    for ex, ey in eye_positions(s):
        out.append(f'<ellipse cx="{ex:.1f}" cy="{ey:.1f}" rx="{er:.1f}" ry="{er * 1.2:.1f}" fill="{P["white"]}" {st(EYE_OUTLINE)}/>')
        out.append(f'<ellipse cx="{ex + 2:.1f}" cy="{ey + 3:.1f}" rx="{er * 0.62:.1f}" ry="{er * 0.74:.1f}" fill="{p["eyes"]}"/>')
        out.append(f'<circle cx="{ex + 1:.1f}" cy="{ey + 4:.1f}" r="{er * 0.3:.1f}" fill="{P["pupil"]}"/>')
        out.append(f'<circle cx="{ex - 2:.1f}" cy="{ey - 3:.1f}" r="{er * 0.26:.1f}" fill="{P["white"]}"/>')
        out.append(f'<circle cx="{ex + 5:.1f}" cy="{ey + 8:.1f}" r="{er * 0.12:.1f}" fill="{P["white"]}"/>')
        # eyebrow
        out.append(f'<path d="M{ex - er:.1f},{ey - er * 1.7:.1f} Q{ex:.1f},{ey - er * 2.2:.1f} {ex + er:.1f},{ey - er * 1.7:.1f}" '
                   f'{ol(3.5, p["hair"][1] if p["style"] != "bun_glasses" else P["glasses"])}/>')
    for x, y, r in cheek_circles(s):
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{P["cheek"]}" opacity="{CHEEK_OPACITY}"/>')
    skin = SKINS[p["skin"]]
    out.append(f'<ellipse cx="{cx:.1f}" cy="{cy + h * 0.1:.1f}" rx="{w * 0.05:.1f}" ry="{w * 0.04:.1f}" fill="{skin[1]}"/>')
    my = cy + h * 0.24
    if not mouth_open:
        out.append(f'<path d="M{cx - w * 0.13:.1f},{my:.1f} Q{cx:.1f},{my + h * 0.12:.1f} {cx + w * 0.13:.1f},{my:.1f}" {ol(4)}/>')
    if p["style"] == "bun_glasses":
        for ex, ey in eye_positions(s):
            out.append(f'<circle cx="{ex:.1f}" cy="{ey:.1f}" r="{er * 1.55:.1f}" fill="none" stroke="{P["purple_sh"]}" stroke-width="4"/>')
        (x1, y1), (x2, _) = eye_positions(s)
        out.append(f'<path d="M{x1 + er * 1.55:.1f},{y1:.1f} L{x2 - er * 1.55:.1f},{y1:.1f}" '
                   f'stroke="{P["purple_sh"]}" stroke-width="4"/>')
    return "\n".join(out)


def head_picture(p, s):
    w, h, cw, ch, cx, cy = head_geometry(s)
    skin = SKINS[p["skin"]]
    ears = "\n".join(lit(ell(cx + side * w * 0.5, cy + 4, w * 0.1, h * 0.12), cx + side * w * 0.5, cy + 4, skin[0], skin[1],
                         0.85, ox=-1, oy=-1) for side in (-1, 1))
    face_shape = lit(ell(cx, cy, w * 0.5, h * 0.5), cx, cy, skin[0], skin[1], 0.94, ox=-3, oy=-3,
                     extra=f'<ellipse cx="{cx - w * 0.22:.1f}" cy="{cy - h * 0.28:.1f}" rx="{w * 0.14:.1f}" ry="{h * 0.07:.1f}" '
                           f'fill="{skin[2]}" opacity="0.8"/>')
    return "\n".join([hair_back(p, s), ears, face_shape, face(p, s), hair_front(p, s)]), (cw, ch)


def _polygon_inside(points, inside):
    """The part of a convex polygon on the inner side of each edge of another, convex and
    counter-clockwise (Sutherland-Hodgman)."""
    for (ax, ay), (bx, by) in zip(inside, inside[1:] + inside[:1]):
        def keeps(p):
            return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) >= 0

        def crossing(p, q):
            dx, dy = q[0] - p[0], q[1] - p[1]
            t = ((bx - ax) * (ay - p[1]) - (by - ay) * (ax - p[0])) / ((bx - ax) * dy - (by - ay) * dx)
            return (p[0] + t * dx, p[1] + t * dy)

        kept = []
        for p, q in zip(points, points[1:] + points[:1]):
            if keeps(p):
                kept.append(p)
                if not keeps(q):
                    kept.append(crossing(p, q))
            elif keeps(q):
                kept.append(crossing(p, q))
        points = kept
        if not points:
            break
    return points


def _ellipse_points(cx, cy, rx, ry, n=96):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def eyelids_picture(p, s):
    """Closed eyes, drawn over the open ones when the character blinks or sleeps: each lid is the
    open eye's own shape and outline filled with skin, so it covers the eye exactly and meets the
    face on the eye's outline (no seam), with a lash line, and the cheeks' blush again where it
    lies over the eye."""
    skin = SKINS[p["skin"]]
    rx, ry = eye_radii(s)
    out = []
    for ex, ey in eye_positions(s):
        out.append(f'<ellipse cx="{ex:.1f}" cy="{ey:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{skin[0]}" {st(EYE_OUTLINE)}/>')
        # The lashes meet low in the eye, where the lid closes.
        sx, sy = rx * 0.87, ey + ry * 0.5
        out.append(f'<path d="M{ex - sx:.1f},{sy:.1f} Q{ex:.1f},{ey + ry * 1.1:.1f} {ex + sx:.1f},{sy:.1f}" {ol(4)}/>')
        lid = _ellipse_points(ex, ey, rx + EYE_OUTLINE / 2, ry + EYE_OUTLINE / 2)
        for x, y, r in cheek_circles(s):
            blush = _polygon_inside(_ellipse_points(x, y, r, r), lid)
            if len(blush) >= 3:
                d = "M" + " L".join(f"{px:.2f},{py:.2f}" for px, py in blush) + " Z"
                out.append(f'<path d="{d}" fill="{P["cheek"]}" opacity="{CHEEK_OPACITY}"/>')
    return "\n".join(out)


def mouth_picture(p, s):
    w, h, cw, ch, cx, cy = head_geometry(s)
    skin = SKINS[p["skin"]]
    my = cy + h * 0.24
    return (f'<ellipse cx="{cx:.1f}" cy="{my + 2:.1f}" rx="{w * 0.16:.1f}" ry="{h * 0.08:.1f}" fill="{skin[0]}"/>\n'
            f'<ellipse cx="{cx:.1f}" cy="{my + 3:.1f}" rx="{w * 0.1:.1f}" ry="{h * 0.08:.1f}" fill="{P["mouth"]}" {st(3.5)}/>\n'
            f'<ellipse cx="{cx:.1f}" cy="{my + 7:.1f}" rx="{w * 0.06:.1f}" ry="{h * 0.03:.1f}" fill="{P["tongue"]}"/>')


def body_points(s):
    """Joint positions of the rig in units (feet at the origin)."""
    shoulder_y = s["hip"] + s["torso_h"] - 8
    return dict(hip=s["hip"], shoulder_y=shoulder_y, elbow_y=shoulder_y - s["upper"],
                neck_y=s["hip"] + s["torso_h"], head_cy=s["hip"] + s["torso_h"] + s["neck"] + s["head_h"] / 2)


def torso_picture(skin, s):
    w, h = s["torso_w"], s["torso_h"] + 16
    cw, ch = w + 2 * M, h + 2 * M
    neck = f'<rect x="{cw / 2 - w * 0.16:.1f}" y="{M}" width="{w * 0.32:.1f}" height="24" rx="8" fill="{skin[1]}" {st(4)}/>'
    body = lit(rect(M, M + 14, w, h - 14, 22), cw / 2, ch / 2, skin[0], skin[1], 0.92, ox=-2, oy=-2, sw=4)
    return neck + "\n" + body, (cw, ch)


def leg_picture(skin, s):
    w, h = s["leg_w"], s["hip"] + 4
    cw, ch = w + 2 * M + 10, h + 2 * M
    foot = lit(ell(cw / 2 + 3, ch - M - 8, w * 0.62, 10), cw / 2, ch - M - 8, skin[0], skin[1], 0.88, ox=-1, oy=-1, sw=4)
    leg = lit(pill(cw / 2 - w / 2, M, w, h - 8), cw / 2, ch / 2, skin[0], skin[1], 0.88, ox=-2, oy=0, sw=4)
    return leg + "\n" + foot, (cw, ch)


def forearm_picture(skin, s):
    w, h = s["arm_w"], s["fore"]
    cw, ch = w + 2 * M + 8, h + 2 * M
    arm = lit(pill(cw / 2 - w / 2, M, w, h - 14), cw / 2, ch / 2, skin[0], skin[1], 0.86, ox=-2, oy=0, sw=4)
    hand = lit(circ(cw / 2, ch - M - w * 0.55, w * 0.62), cw / 2, ch - M - w * 0.55, skin[0], skin[1], 0.88, ox=-1, oy=-1, sw=4)
    return arm + "\n" + hand, (cw, ch)


# ------------------------------------------------------------------------------- garments per size

def star(cx, cy, r, color):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{color}" {st(3)}/>'


def pattern(g, x, y, w, h, corner):
    """The garment's pattern inside the box (x, y, w, h) whose corners are rounded by `corner`."""
    out = []
    if g["pattern"] == "stripes":
        yy = y + corner + 2
        while yy + 9 < y + h - corner:
            out.append(f'<rect x="{x + 3:.1f}" y="{yy:.1f}" width="{w - 6:.1f}" height="9" fill="{P["white"]}" opacity="0.85"/>')
            yy += 20
    elif g["pattern"] == "dots":
        r = 5
        row = 0
        yy = y + corner
        while yy < y + h - corner:
            xx = x + corner + (10 if row % 2 else 0)
            while xx < x + w - corner:
                out.append(f'<circle cx="{xx:.1f}" cy="{yy:.1f}" r="{r}" fill="{P["orange"]}"/>')
                xx += 22
            yy += 18
            row += 1
    elif g["pattern"] == "star":
        out.append(star(x + w / 2, y + h * 0.48, min(w, h) * 0.24, P["yellow"]))
    return "\n".join(out)


def shirt_body_picture(g, s):
    w, h = s["torso_w"] + 12, s["torso_h"] + 8
    cw, ch = w + 2 * M, h + 2 * M
    x, y = M, M
    collar = (f'<path d="M{cw / 2 - w * 0.2:.1f},{y + 1} Q{cw / 2:.1f},{y + 26} {cw / 2 + w * 0.2:.1f},{y + 1}" '
              f'fill="{g["sh"]}" {st(4)}/>')
    body = lit(rect(x, y, w, h, 18), cw / 2, ch / 2, g["main"], g["sh"], 0.93, ox=-2, oy=-2, sw=4.5,
               extra=pattern(g, x, y, w, h, 18) + "\n" + collar)
    return body, (cw, ch)


def sleeve_picture(g, s):
    w, h = s["arm_w"] + 14, s["upper"] + 14
    cw, ch = w + 2 * M, h + 2 * M
    extra = ""
    if g["pattern"] == "stripes":
        extra = f'<rect x="{M + 3}" y="{M + h * 0.45:.1f}" width="{w - 6}" height="8" fill="{P["white"]}" opacity="0.85"/>'
    elif g["pattern"] == "dots":
        extra = f'<circle cx="{cw / 2:.1f}" cy="{ch / 2:.1f}" r="5" fill="{P["orange"]}"/>'
    cuff = f'<rect x="{M}" y="{M + h - 12}" width="{w}" height="12" rx="6" fill="{g["sh"]}" {st(3.5)}/>'
    return lit(rect(M, M, w, h, 14), cw / 2, ch / 2, g["main"], g["sh"], 0.9, ox=-2, oy=-2, sw=4.5, extra=extra) + "\n" + cuff, (cw, ch)


def waist_picture(g, s):
    """The top of trousers and shorts: the part over the hips."""
    w, h = s["torso_w"] + 4, 34
    cw, ch = w + 2 * M, h + 2 * M
    band = f'<rect x="{M}" y="{M}" width="{w}" height="11" rx="5" fill="{g["sh"]}" {st(3.5)}/>'
    return lit(rect(M, M, w, h, 12), cw / 2, ch / 2, g["main"], g["sh"], 0.92, ox=-2, oy=-2, sw=4.5) + "\n" + band, (cw, ch)


def trouser_leg_picture(g, s, length):
    w, h = s["leg_w"] + 12, length
    cw, ch = w + 2 * M, h + 2 * M
    seam = f'<path d="M{cw / 2:.1f},{M + 8} L{cw / 2:.1f},{M + h - 10}" stroke="{g["hl"]}" stroke-width="3" stroke-dasharray="6 6"/>'
    hem = f'<rect x="{M}" y="{M + h - 12}" width="{w}" height="12" rx="5" fill="{g["sh"]}" {st(3.5)}/>'
    return lit(rect(M, M, w, h, 10), cw / 2, ch / 2, g["main"], g["sh"], 0.9, ox=-2, oy=0, sw=4.5, extra=seam) + "\n" + hem, (cw, ch)


def skirt_picture(g, s):
    top_w, bot_w, h = s["torso_w"] + 4, s["torso_w"] * 1.5, s["thigh"] + 26
    cw, ch = bot_w + 2 * M, h + 2 * M
    l0, l1 = (cw - top_w) / 2, (cw - bot_w) / 2
    d = (f"M{l0:.1f},{M} L{cw - l0:.1f},{M} L{cw - l1:.1f},{M + h - 10} Q{cw / 2:.1f},{M + h + 6} {l1:.1f},{M + h - 10} Z")
    dots = []
    for i in range(5):
        for j in range(2):
            t = (i + 0.5 + j * 0.5) / 5.5
            yy = M + h * (0.45 + j * 0.3)
            half = (top_w + (bot_w - top_w) * (yy - M) / h) / 2 - 12
            dots.append(f'<circle cx="{cw / 2 - half + 2 * half * t:.1f}" cy="{yy:.1f}" r="5" fill="{P["white"]}" opacity="0.9"/>')
    band = f'<rect x="{l0:.1f}" y="{M}" width="{top_w}" height="11" rx="5" fill="{g["sh"]}" {st(3.5)}/>'
    return lit(path(d), cw / 2, ch / 2, g["main"], g["sh"], 0.93, ox=-2, oy=-2, sw=4.5, extra="\n".join(dots)) + "\n" + band, (cw, ch)


def shoe_picture(g, s):
    w = s["leg_w"] + 20
    h = 30 if g["shape"] != "boot" else 30 + s["shin"] * 0.35
    cw, ch = w + 2 * M + 6, h + 2 * M
    x, y = M, M
    if g["shape"] == "boot":
        d = f"M{x + 6},{y} L{x + w - 10},{y} L{x + w - 8},{y + h - 26} Q{x + w + 6},{y + h - 20} {x + w + 4},{y + h - 6} L{x},{y + h - 6} Z"
        extra = f'<rect x="{x + 4}" y="{y + 6}" width="{w - 16}" height="7" rx="3" fill="{g["hl"]}"/>'
        sole = f'<rect x="{x - 2}" y="{y + h - 10}" width="{w + 8}" height="10" rx="5" fill="{g["sh"]}" {st(3.5)}/>'
    else:
        d = f"M{x + 4},{y + h - 6} C{x},{y + 2} {x + w * 0.5},{y - 2} {x + w},{y + 8} C{x + w + 8},{y + 14} {x + w + 6},{y + h - 6} {x + w},{y + h - 6} Z"
        if g["shape"] == "sneaker":
            extra = "\n".join(f'<path d="M{x + w * 0.35 + i * 9:.1f},{y + 6} L{x + w * 0.35 + i * 9 + 6:.1f},{y + 14}" stroke="{P["white"]}" stroke-width="3.5" stroke-linecap="round"/>'
                              for i in range(3))
            sole = f'<rect x="{x}" y="{y + h - 11}" width="{w + 6}" height="11" rx="5" fill="{P["white"]}" {st(3.5)}/>'
        else:
            extra = f'<path d="M{x + w * 0.2:.1f},{y + 9} Q{x + w * 0.5:.1f},{y + 1} {x + w * 0.8:.1f},{y + 9}" stroke="{g["sh"]}" stroke-width="4" fill="none"/>\n' + \
                    f'<circle cx="{x + w * 0.5:.1f}" cy="{y + 5}" r="4" fill="{P["yellow"]}"/>'
            sole = f'<rect x="{x}" y="{y + h - 9}" width="{w + 6}" height="9" rx="4" fill="{g["sh"]}" {st(3.5)}/>'
    return lit(path(d), x + w / 2, y + h / 2, g["main"], g["sh"], 0.9, ox=-2, oy=-2, sw=4.5, extra=extra) + "\n" + sole, (cw, ch)


# ------------------------------------------------------------------- folded and unfolded garments

def shirt_flat(g, folded):
    if folded:
        w, h = 130, 96
        body = lit(rect(M, M + 6, w, h - 6, 16), M + w / 2, M + h / 2, g["main"], g["sh"], 0.92, ox=-2, oy=-2,
                   extra=pattern(g, M, M + 6, w, h - 6, 16) +
                   f'\n<path d="M{M + 10},{M + h * 0.6:.1f} L{M + w - 10},{M + h * 0.6:.1f}" stroke="{g["sh"]}" stroke-width="3" opacity="0.6"/>')
        collar = f'<path d="M{M + w * 0.32:.1f},{M + 6} Q{M + w / 2:.1f},{M + 30} {M + w * 0.68:.1f},{M + 6}" fill="{g["sh"]}" {st(4)}/>'
        return body + "\n" + collar, (w + 2 * M, h + 2 * M)
    w, h = 190, 160
    x, y = M, M
    d = (f"M{x + 58},{y} L{x + w - 58},{y} L{x + w},{y + 34} L{x + w - 22},{y + 70} L{x + w - 44},{y + 56} "
         f"L{x + w - 44},{y + h} L{x + 44},{y + h} L{x + 44},{y + 56} L{x + 22},{y + 70} L{x},{y + 34} Z")
    collar = f'<path d="M{x + 70},{y + 1} Q{x + w / 2},{y + 30} {x + w - 70},{y + 1}" fill="{g["sh"]}" {st(4)}/>'
    return lit(path(d), x + w / 2, y + h / 2, g["main"], g["sh"], 0.94, ox=-3, oy=-3,
               extra=pattern(g, x + 46, y + 30, w - 92, h - 34, 6) + "\n" + collar), (w + 2 * M, h + 2 * M)


def pent_flat(g, folded):
    x, y = M, M
    if folded:
        w, h = 130, 86
        if g["shape"] == "skirt":
            d = f"M{x + 24},{y} L{x + w - 24},{y} L{x + w},{y + h} L{x},{y + h} Z"
        else:
            d = f"M{x},{y + 6} Q{x},{y} {x + 6},{y} L{x + w - 6},{y} Q{x + w},{y} {x + w},{y + 6} L{x + w},{y + h} L{x},{y + h} Z"
        band = f'<rect x="{x + (24 if g["shape"] == "skirt" else 0)}" y="{y}" width="{w - (48 if g["shape"] == "skirt" else 0)}" height="12" rx="5" fill="{g["sh"]}" {st(3.5)}/>'
        fold = f'<path d="M{x + 8},{y + h * 0.62:.1f} L{x + w - 8},{y + h * 0.62:.1f}" stroke="{g["sh"]}" stroke-width="3" opacity="0.7"/>'
        dots = ""
        if g["shape"] == "skirt":
            dots = "\n".join(f'<circle cx="{x + 26 + i * 20}" cy="{y + 40}" r="5" fill="{P["white"]}"/>' for i in range(5))
        return lit(path(d), x + w / 2, y + h / 2, g["main"], g["sh"], 0.92, ox=-2, oy=-2, extra=fold + "\n" + dots) + "\n" + band, (w + 2 * M, h + 2 * M)
    if g["shape"] == "skirt":
        w, h = 180, 120
        d = f"M{x + 40},{y} L{x + w - 40},{y} L{x + w},{y + h - 12} Q{x + w / 2},{y + h + 8} {x},{y + h - 12} Z"
        dots = "\n".join(f'<circle cx="{x + 30 + i * 24}" cy="{y + 60 + (i % 2) * 24}" r="6" fill="{P["white"]}"/>' for i in range(6))
        band = f'<rect x="{x + 40}" y="{y}" width="{w - 80}" height="13" rx="6" fill="{g["sh"]}" {st(3.5)}/>'
        return lit(path(d), x + w / 2, y + h / 2, g["main"], g["sh"], 0.94, ox=-3, oy=-3, extra=dots) + "\n" + band, (w + 2 * M, h + 8 + 2 * M)
    long = g["shape"] == "trousers"
    w, h = 130, 190 if long else 110
    d = f"M{x},{y} L{x + w},{y} L{x + w},{y + h} L{x + w / 2 + 6},{y + h} L{x + w / 2},{y + 36} L{x + w / 2 - 6},{y + h} L{x},{y + h} Z"
    band = f'<rect x="{x}" y="{y}" width="{w}" height="14" rx="6" fill="{g["sh"]}" {st(3.5)}/>'
    seams = f'<path d="M{x + 24},{y + 30} L{x + 24},{y + h - 12}" stroke="{g["hl"]}" stroke-width="3" stroke-dasharray="6 6"/>' + \
            f'<path d="M{x + w - 24},{y + 30} L{x + w - 24},{y + h - 12}" stroke="{g["hl"]}" stroke-width="3" stroke-dasharray="6 6"/>'
    return lit(path(d), x + w / 2, y + h / 2, g["main"], g["sh"], 0.94, ox=-3, oy=-3, extra=seams) + "\n" + band, (w + 2 * M, h + 2 * M)


def shoes_flat(g, folded):
    """A pair of shoes: put away, one behind the other; laid out, side by side and bigger."""
    s = dict(SIZES["adult"])
    one, (cw, ch) = shoe_picture(g, s)
    if folded:
        k = 1.3
        body = (f'<g transform="translate(26,0) scale({k})">\n{one}\n</g>\n'
                f'<g transform="translate(0,14) scale({k})">\n{one}\n</g>')
        return body, (round(cw * k + 26), round(ch * k + 14))
    k = 1.6
    body = (f'<g transform="scale({k})">\n<g transform="translate({cw:.1f},0) scale(-1,1)">\n{one}\n</g>\n'
            f'<g transform="translate({cw + 6:.1f},0)">\n{one}\n</g>\n</g>')
    return body, (round((cw * 2 + 6) * k), round(ch * k))


def hat_picture(name):
    if name == "Sun Hat":
        w, h = 200, 96
        brim = lit(ell(w / 2 + M, h - 20 + M, w / 2, 20), w / 2 + M, h - 20 + M, P["straw"], P["straw_sh"], 0.94, ox=-2, oy=-2)
        crown = lit(path(f"M{M + 54},{M + h - 20} C{M + 54},{M + 4} {M + w - 54},{M + 4} {M + w - 54},{M + h - 20} Z"),
                    M + w / 2, M + h / 2, P["straw"], P["straw_sh"], 0.92, ox=-2, oy=-2)
        ribbon = f'<path d="M{M + 56},{M + h - 36} Q{M + w / 2},{M + h - 28} {M + w - 56},{M + h - 36} L{M + w - 55},{M + h - 22} Q{M + w / 2},{M + h - 14} {M + 55},{M + h - 22} Z" fill="{P["red"]}" {st(3.5)}/>'
        flower = f'<circle cx="{M + w - 66}" cy="{M + h - 30}" r="11" fill="{P["pink"]}" {st(3)}/><circle cx="{M + w - 66}" cy="{M + h - 30}" r="4" fill="{P["yellow"]}"/>'
        return brim + "\n" + crown + "\n" + ribbon + "\n" + flower, (w + 2 * M, h + 2 * M)
    if name == "Party Hat":
        w, h = 100, 130
        d = f"M{M + w / 2},{M + 16} L{M + w - 6},{M + h - 8} Q{M + w / 2},{M + h + 4} {M + 6},{M + h - 8} Z"
        stripes = "\n".join(
            f'<path d="M{M + w / 2 - 8 - i * 9},{M + 44 + i * 26} L{M + w / 2 + 8 + i * 9},{M + 44 + i * 26} L{M + w / 2 + 12 + i * 9},{M + 56 + i * 26} L{M + w / 2 - 12 - i * 9},{M + 56 + i * 26} Z" fill="{P["yellow"]}"/>'
            for i in range(3))
        cone = lit(path(d), M + w / 2, M + h / 2, P["teal"], P["teal_sh"], 0.92, ox=-2, oy=-2, extra=stripes)
        pom = lit(circ(M + w / 2, M + 14, 13), M + w / 2, M + 14, P["pink"], P["pink_sh"], 0.88, ox=-1, oy=-1)
        return cone + "\n" + pom, (w + 2 * M, h + 2 * M + 4)
    w, h = 140, 104
    cap = lit(path(f"M{M + 6},{M + h - 24} C{M + 6},{M + 14} {M + w - 6},{M + 14} {M + w - 6},{M + h - 24} Z"),
              M + w / 2, M + h / 2, P["blue"], P["blue_sh"], 0.93, ox=-2, oy=-2,
              extra="\n".join(f'<path d="M{M + 30 + i * 20},{M + 44} L{M + 30 + i * 20},{M + h - 26}" stroke="{P["blue_hl"]}" stroke-width="4"/>' for i in range(5)))
    cuff = lit(rect(M, M + h - 34, w, 28, 12), M + w / 2, M + h - 20, P["sky"], P["sky_sh"], 0.9, ox=-1, oy=-1)
    pom = lit(circ(M + w / 2, M + 14, 15), M + w / 2, M + 14, P["white"], P["cream_sh"], 0.88, ox=-1, oy=-1)
    return cap + "\n" + cuff + "\n" + pom, (w + 2 * M, h + 2 * M)


def write_pivot(name, pivot):
    with open(os.path.join(OUT, C + name + ".svg.json"), "w") as f:
        json.dump({"pivot": pivot}, f)
        f.write("\n")


# ------------------------------------------------------------------------------------ writing it all

for size_name, s in SIZES.items():
    j = body_points(s)
    entry = {k: u(v) for k, v in s.items()}
    entry.update({k: u(v) for k, v in j.items()})
    parts = {}
    # Garments for this body size, every index.
    for i, g in enumerate(SHIRTS):
        body, (cw, ch) = shirt_body_picture(g, s)
        parts[f"shirt{i}"] = part(f"{size_name}_shirt{i}", cw, ch, body, (0, s["hip"] + s["torso_h"] / 2 - 2),
                                  f"shirt {i}, {size_name} body")
        sleeve, (cw, ch) = sleeve_picture(g, s)
        for side, sx in (("left", -1), ("right", 1)):
            parts[f"shirt{i}_{side}"] = part(f"{size_name}_shirt{i}_sleeve_{side}", cw, ch, sleeve,
                                             (sx * s["shoulder_x"], j["shoulder_y"] - s["upper"] / 2 + 4),
                                             f"shirt {i} sleeve, {size_name} body")
    for i, g in enumerate(PENTS):
        if g["shape"] == "skirt":
            body, (cw, ch) = skirt_picture(g, s)
            parts[f"pent{i}_waist"] = part(f"{size_name}_pent{i}_skirt", cw, ch, body, (0, s["hip"] + 14 - (s["thigh"] + 26) / 2),
                                           f"skirt {i}, {size_name} body")
            continue
        body, (cw, ch) = waist_picture(g, s)
        parts[f"pent{i}_waist"] = part(f"{size_name}_pent{i}_waist", cw, ch, body, (0, s["hip"] - 4), f"trousers {i} top, {size_name} body")
        length = s["hip"] - 10 if g["shape"] == "trousers" else s["thigh"] * 0.9
        leg, (cw, ch) = trouser_leg_picture(g, s, length)
        for side, sx in (("left", -1), ("right", 1)):
            parts[f"pent{i}_{side}"] = part(f"{size_name}_pent{i}_leg_{side}", cw, ch, leg,
                                            (sx * s["leg_x"], s["hip"] - length / 2 + 4), f"trousers {i} leg, {size_name} body")
    for i, g in enumerate(SHOES):
        shoe, (cw, ch) = shoe_picture(g, s)
        h = 30 if g["shape"] != "boot" else 30 + s["shin"] * 0.35
        parts[f"shoes{i}_right"] = part(f"{size_name}_shoes{i}_right", cw, ch, shoe, (s["leg_x"] + 4, h / 2 - 2),
                                        f"shoes {i}, right foot, {size_name} body")
        mirrored = f'<g transform="translate({cw},0) scale(-1,1)">\n{shoe}\n</g>'
        parts[f"shoes{i}_left"] = part(f"{size_name}_shoes{i}_left", cw, ch, mirrored, (-s["leg_x"] - 4, h / 2 - 2),
                                       f"shoes {i}, left foot, {size_name} body")
    entry["parts"] = parts
    layout["sizes"][size_name] = entry

for p in PEOPLE:
    s = SIZES[p["size"]]
    j = body_points(s)
    skin = SKINS[p["skin"]]
    n = p["name"].lower()
    parts = {}
    body, (cw, ch) = head_picture(p, s)
    # The face centre sits 6 px below the canvas middle.
    head_center = (0, j["head_cy"] - 6)
    parts["head"] = part(f"{n}_head", cw, ch, body, head_center, f"{p['name']}'s head")
    parts["eyelids"] = part(f"{n}_eyelids", cw, ch, eyelids_picture(p, s), head_center, f"{p['name']}'s closed eyes")
    parts["mouth"] = part(f"{n}_mouth", cw, ch, mouth_picture(p, s), head_center, f"{p['name']}'s open mouth")
    body, (cw, ch) = torso_picture(skin, s)
    parts["body"] = part(f"{n}_body", cw, ch, body, (0, s["hip"] + (s["torso_h"] + 16) / 2 - 2), f"{p['name']}'s body")
    body, (cw, ch) = leg_picture(skin, s)
    for side, sx in (("left", -1), ("right", 1)):
        parts[f"leg_{side}"] = part(f"{n}_leg_{side}", cw, ch, body, (sx * s["leg_x"], (s["hip"] + 4) / 2), f"{p['name']}'s leg")
    body, (cw, ch) = forearm_picture(skin, s)
    for side, sx in (("left", -1), ("right", 1)):
        parts[f"arm_{side}"] = part(f"{n}_arm_{side}", cw, ch, body, (sx * s["shoulder_x"], j["elbow_y"] - s["fore"] / 2 + 6),
                                    f"{p['name']}'s forearm and hand")
    layout["people"].append({"name": p["name"], "size": p["size"], "parts": parts,
                             "headTop": u(j["head_cy"] + s["head_h"] / 2), "height": u(j["head_cy"] + s["head_h"] / 2 + 10)})

for category, garments, draw in (("Shirt", SHIRTS, shirt_flat), ("Pent", PENTS, pent_flat), ("Shoes", SHOES, shoes_flat)):
    entries = []
    for i, g in enumerate(garments):
        pics = {}
        for state in ("folded", "unfolded"):
            body, (cw, ch) = draw(g, state == "folded")
            name = f"{category.lower()}{i}_{state}"
            svg(C + name + ".svg", cw, ch, body, f"{category} {i}, {state}")
            pics[state] = "art/" + C + name + ".svg"
            pics[state + "Size"] = [u(cw), u(ch)]
        entries.append(pics)
    layout["garments"][category] = entries

for name in HATS:
    body, (cw, ch) = hat_picture(name)
    file = name.lower().replace(" ", "_")
    svg(C + file + ".svg", cw, ch, body, name)
    # A hat sits on the head by the lower part of its crown.
    write_pivot(file, [0.5, 0.15])
    layout["hats"][name] = {"picture": "art/" + C + file + ".svg", "size": [u(cw), u(ch)]}

with open(os.path.join(OUT, C + "layout.json"), "w") as f:
    json.dump(layout, f, indent=1, sort_keys=True)
    f.write("\n")

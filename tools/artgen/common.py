# Shared palette and helpers of the art generator (kitchen and characters).
import os

# The content folder of the project, next to tools/.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art")

OL = "#5B3A29"      # foreground outline: dark warm brown
BGOL = "#B48B6A"    # background outline: soft brown
SW = 5              # foreground stroke width

P = dict(
    red="#E8453C", red_hl="#F57D6E", red_sh="#C4322B",
    orange="#F5922A", orange_hl="#FBB760", orange_sh="#D8741C",
    yellow="#FFCB3D", yellow_hl="#FFE58A", yellow_sh="#E9A923",
    green="#6DBE45", green_hl="#9CD874", green_sh="#4F9B31",
    teal="#35B5A5", teal_hl="#6FD3C5", teal_sh="#26918A",
    blue="#3F8FD8", blue_hl="#78B6EE", blue_sh="#2C6FB3",
    sky="#79C6E6", sky_hl="#AEDFF2", sky_sh="#56A6C9",
    pink="#F27BA5", pink_hl="#F8A9C5", pink_sh="#D35A87",
    purple="#8E5BC4", purple_hl="#B68BE2", purple_sh="#6C3FA0",
    pear="#B3D23F", pear_hl="#D5E87F", pear_sh="#8DAF2A",
    mint="#62C197", mint_hl="#8FD6B4", mint_sh="#48A27A",
    wood="#C98A4B", wood_hl="#E0AA6E", wood_sh="#A66C34",
    bread="#D9904A", bread_hl="#EDB676", bread_sh="#B5722F", bread_score="#F5D69E",
    cream="#FFFBF2", cream_sh="#EDE3D1", cream_well="#F3EBDD",
    metal="#B9C5CD", metal_hl="#E1E8EC", metal_sh="#8E9BA5", metal_dk="#6B7780",
    stem="#8A5A33",
    fur="#B9773F", fur_hl="#D39658", fur_sh="#96592B", muzzle="#F3D6AE",
    cheek="#F28C82", mouth="#8E2E2A", tongue="#F27B8A", pupil="#3A2519", white="#FFFFFF",
)


def svg(name, w, h, body, title=None):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n')
    if title:
        head += f'<!-- {title} -->\n'
    import re
    # a line drawn as a path needs no fill; say so rather than rely on the default
    body = re.sub(r'<path (?![^>]*fill=)', '<path fill="none" ', body)
    with open(path, "w") as f:
        f.write(head + body.strip("\n") + "\n</svg>\n")


def ol(sw=SW, color=OL):
    """Attributes of a pure outline drawn on top of the fills."""
    return (f'fill="none" stroke="{color}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round"')


def inset(cx, cy, s, ox=-3, oy=-3):
    """Transform that shrinks a shape towards (cx,cy) and nudges it up-left:
    drawn over the same shape in a shade colour it leaves a shade rim at the
    bottom-right, the side away from the light."""
    return f'translate({cx * (1 - s) + ox:.2f},{cy * (1 - s) + oy:.2f}) scale({s})'


def lit(shape, cx, cy, main, shade, s=0.9, ox=-3, oy=-3, sw=SW, extra="", olcolor=OL):
    """A shape (an element string with {a} for attributes) in three passes:
    shade fill, lighter main fill shifted to the top-left, then `extra`
    details, then the outline on top."""
    return "\n".join([
        shape.format(a=f'fill="{shade}"'),
        shape.format(a=f'fill="{main}" transform="{inset(cx, cy, s, ox, oy)}"'),
        extra,
        shape.format(a=ol(sw, olcolor)),
    ])


def path(d):
    return f'<path d="{d}" {{a}}/>'


def ell(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {{a}}/>'


def circ(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {{a}}/>'


def rect(x, y, w, h, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {{a}}/>'


def st(sw=SW, color=OL):
    """Stroke attributes only, for a shape that keeps its own fill."""
    return (f'stroke="{color}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round"')

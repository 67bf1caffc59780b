from common import *


def hl(shape_el, color, op=1.0):
    return shape_el.format(a=f'fill="{color}"' + (f' opacity="{op}"' if op < 1 else ''))


F, FH, FS = P['fur'], P['fur_hl'], P['fur_sh']


def body_parts(arms_up):
    """Everything below the head: feet, body, belly, bib, arms."""
    parts = []
    for x in (86, 174):
        parts.append(lit(ell(x, 312, 42, 22), x, 312, F, FS, 0.9, ox=-2, oy=-2))
        parts.append(f'<ellipse cx="{x}" cy="314" rx="22" ry="11" fill="{P["muzzle"]}"/>')
    parts.append(lit(ell(130, 244, 90, 80), 130, 244, F, FS, 0.93, ox=-4, oy=-4,
                     extra=f'<ellipse cx="130" cy="258" rx="58" ry="54" fill="{P["muzzle"]}"/>'))
    # bib: a small yellow bib with red dots, ready for eating
    bib = "M84,176 C100,190 160,190 176,176 C180,200 168,230 130,232 C92,230 80,200 84,176 Z"
    parts.append(f'<path d="{bib}" fill="{P["yellow"]}" {st(4)}/>')
    parts.append("\n".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{P["red"]}"/>'
                           for x, y in [(108, 200), (130, 214), (152, 200), (130, 194)]))
    for side in (-1, 1):
        cx = 130 + side * 88
        if arms_up:
            # paws lifted towards the mouth
            parts.append(f'<g transform="rotate({-side * 40} {cx} 220)">' +
                         lit(ell(cx, 220, 26, 48), cx, 220, F, FS, 0.9, ox=-2, oy=-2) +
                         f'<ellipse cx="{cx}" cy="180" rx="15" ry="12" fill="{P["muzzle"]}"/></g>')
        else:
            parts.append(f'<g transform="rotate({-side * 18} {cx} 236)">' +
                         lit(ell(cx, 236, 26, 48), cx, 236, F, FS, 0.9, ox=-2, oy=-2) +
                         f'<ellipse cx="{cx}" cy="272" rx="15" ry="12" fill="{P["muzzle"]}"/></g>')
    return "\n".join(parts)


def head(face):
    parts = []
    for x in (62, 198):
        parts.append(lit(circ(x, 50, 32), x, 50, F, FS, 0.9, ox=-2, oy=-2,
                         extra=f'<circle cx="{x}" cy="52" r="17" fill="{P["ear_inner"]}"/>'))
    parts.append(lit(ell(130, 112, 92, 84), 130, 112, F, FS, 0.94, ox=-4, oy=-4,
                     extra=hl(ell(76, 66, 24, 14), FH)))
    parts.append(f'<circle cx="74" cy="142" r="16" fill="{P["cheek"]}" opacity="0.55"/>')
    parts.append(f'<circle cx="186" cy="142" r="16" fill="{P["cheek"]}" opacity="0.55"/>')
    parts.append(f'<ellipse cx="130" cy="150" rx="46" ry="34" fill="{P["muzzle"]}" {st(4)}/>')
    parts.append(face)
    return "\n".join(parts)


def open_eye(x):
    return (f'<ellipse cx="{x}" cy="100" rx="21" ry="25" fill="{P["white"]}" {st(4)}/>\n'
            f'<ellipse cx="{x + 3}" cy="106" rx="13" ry="15" fill="{P["pupil"]}"/>\n'
            f'<circle cx="{x - 2}" cy="99" r="5.5" fill="{P["white"]}"/>\n'
            f'<circle cx="{x + 8}" cy="114" r="2.5" fill="{P["white"]}"/>')


def happy_eye(x):
    return f'<path d="M{x - 18},106 Q{x},82 {x + 18},106" {ol(7)}/>'


nose = (f'<ellipse cx="130" cy="134" rx="16" ry="11" fill="{P["pupil"]}"/>\n'
        f'<ellipse cx="125" cy="130" rx="5" ry="3" fill="{P["white"]}" opacity="0.7"/>')
smile = (f'<path d="M130,144 L130,154" {ol(4)}/>\n'
         f'<path d="M108,154 Q119,168 130,154 Q141,168 152,154" {ol(4)}/>')
open_mouth = (f'<path d="M104,150 C104,146 156,146 156,150 C156,176 146,184 130,184 C114,184 104,176 104,150 Z" '
              f'fill="{P["mouth"]}" {st(4)}/>\n'
              f'<path d="M114,174 C118,164 142,164 146,174 C142,182 118,182 114,174 Z" fill="{P["tongue"]}"/>')
nose_up = (f'<ellipse cx="130" cy="130" rx="15" ry="10" fill="{P["pupil"]}"/>\n'
           f'<ellipse cx="125" cy="126" rx="5" ry="3" fill="{P["white"]}" opacity="0.7"/>')

svg("characters/bear.svg", 260, 340, body_parts(False) + "\n" +
    head(open_eye(96) + "\n" + open_eye(164) + "\n" + nose + "\n" + smile),
    "friendly bear, standing; the figure that eats from the feeding plate")
svg("characters/bear_eat.svg", 260, 340, body_parts(True) + "\n" +
    head(happy_eye(96) + "\n" + happy_eye(164) + "\n" + open_mouth + "\n" + nose_up),
    "the bear eating: mouth wide open, eyes happily closed, paws up")

# Shared palette and helpers of the art generator (kitchen and characters).
import os
import re

# The art folder of the project's content, next to tools/; PLAYHOUSE_ARTGEN_OUT writes elsewhere
# (the check regenerates everything into a temporary folder to compare).
OUT = os.environ.get("PLAYHOUSE_ARTGEN_OUT") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art")

# One line weight everywhere: widths in picture pixels for a picture drawn at its own size (a
# picture a scene shows at scale s draws its lines 1 / s as wide: see drawn_at()).
OL = "#5B3A29"      # foreground outline: dark warm brown
BGOL = "#B48B6A"    # background outline: soft brown
SW = 5              # foreground outline width
BGSW = 4            # background outline width
DSW = 3             # thin detail lines drawn in the outline colour (eyebrows, seams, grain)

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
    bread="#D9904A", bread_hl="#EDB676", bread_sh="#B5722F", biscuit="#F5D69E",
    cream="#FFFBF2", cream_sh="#EDE3D1", cream_well="#F3EBDD",
    metal="#B9C5CD", metal_hl="#E1E8EC", metal_sh="#8E9BA5", metal_dk="#6B7780",
    stem="#8A5A33",
    fur="#B9773F", fur_hl="#D39658", fur_sh="#96592B", muzzle="#F3D6AE",
    cheek="#F28C82", mouth="#8E2E2A", tongue="#F27B8A", pupil="#3A2519", white="#FFFFFF",
    # Skin (main, shade, highlight), hair (main, shade) and eyes of the characters
    hair_black_sh="#2E1E16", hair_black="#3E2A20", hair_brown_sh="#43261A", hair_brown="#5A3420",
    eye_violet="#5A4A7A", hair_chestnut="#7A4A2A", skin_brown_sh="#8A5233", eye_blue="#2E6B9E",
    eye_green="#3A7A3A", hair_ginger_sh="#B95F25", skin_brown="#A86B47", glasses="#9C8F96",
    skin_brown_hl="#C48862", hair_ginger="#E07B39", skin_tan_sh="#C98E62", ear_inner="#E9A58A",
    skin_peach_sh="#E2A982", skin_tan="#E5AE80", skin_fair_sh="#E6B8A0", muzzle_sh="#E5C193",
    silver_sh="#CFC6CC", skin_tan_hl="#F2C9A3", bunny_sh="#D9CFDA", skin_peach="#F6CBA5", skin_fair="#F8D8C4",
    skin_peach_hl="#FCE0C6", frog_belly="#DDF0B8", skin_fair_hl="#FDEBDF", silver="#F2EEF0",
    # Clothes and hats
    denim_sh="#3B5E9E", denim="#4F79C2", denim_hl="#7A9DDB", straw_sh="#D9B058", straw="#F4D27A",
    straw_hl="#F7D78F",
    # Sky, sun, clouds and water
    sea_deep="#2C86B8", sea="#5CC0DE", sky_deep="#9FD8F0", water="#A7DCEB", sky_top="#B7E0F4",
    sky_pale="#CDEBF6", sun_pale="#FBE7A6", water_hl="#D3EEF6", sky_low="#E4F4FA", water_foam="#DFF3FA",
    sun_ray="#FEF3C8", sunlight="#FFF3D6",
    # Hills, grass, trees and plants
    trunk_sh="#A97B4C", leaf_sh="#5FA548", pitch_shade="#6FA94E", trunk="#C99A68", grass_sh="#79B35A",
    leaf="#7DBF5E", grass="#8CC66B", grass_stripe="#8BCB63", flowerpot="#E8AE92", window_tree="#9CCB88",
    grass_lt="#9BD07A", plant="#A8D092", hill_mid="#AED59A", leaf_hl="#A6D889", flower_peach="#F9C09A",
    meadow_hill_hl="#B7E09A", hill_far="#C4E2AC",
    # Ground, paths, rock and caves
    hollow="#4A3328", road_edge="#786C68", dragon_rock_sh="#8E7AA8", stone_sh="#8F827B", road="#948A86",
    lion_rock_sh="#B98C62", road_lane="#A49A95", dragon_rock_mid="#B9A6CF", stone="#B5A8A0",
    lion_rock_mid="#D2A764", rock_sh="#BCAE9F", cobble_line="#C9AD88", dragon_rock="#C9B8DA", court="#F3B27A",
    sand_sh="#E2BD74", fence_sh="#DDBF92", path_edge="#E3BF86", cobble="#DCC3A0", sandstone="#E9C9A0",
    rock="#D5C8BA", stone_hl="#D6CCC5", street="#E8D3B4", path="#F2D7A6", dragon_rock_hl="#E6DCF0",
    lion_rock_hl="#F7E3C4", sand_hl="#FBE8BF", chalk="#FFF3E4",
    # Rooms: walls, trim, floors, windows, curtains
    floor_line="#B98A5A", floor_board_sh="#D3A06C", floor_board="#DCAA76", carpet_line="#D9AE80",
    rainbow_red="#F4A79C", curtain_rod="#D9B48D", curtain_rose_sh="#EAAE9F", market_roof="#E9B9A0",
    awning="#F4B7A8", rug="#F2B7C6", curtain_blue_sh="#B1CBE6", rainbow_blue="#A9CDEB", carpet="#E8C49A",
    lilac="#D9C2F0", coral_pale="#F6C1A9", rose_pale="#F4C2B5", bedroom_skirting="#EBC7AE", grout="#B3D5CD",
    rainbow_green="#B9DDA6", floor_light="#F1CFA0", rainbow_orange="#F8CF8E", bedroom_crown="#F1D0BE",
    wall_cupboard_panel="#BFDECB", market_wall_pink="#EFD2E0", curtain_blue="#C9DDF2",
    market_window="#BFE0EE", rug_mid="#F7D2DC", bedroom_window_glass="#D6DDF3", lamp_pale="#F8DC92",
    bedroom_stripe="#F7D9CB", oat="#F6DCB8", wall_cupboard="#CDE6D6", peach_pale="#F4DFC0",
    lamp_shade_lit="#FFD9E6", market_wall_green="#D9E8C8", butter="#F7E2B0", tile="#D2E9E3",
    rainbow_yellow="#F6E69A", arcade_wall="#F6E0F0", bedroom_wall="#FBE4D8", wall_cream="#F8E7CC",
    arcade_stripe="#F9E9F4", linen="#FCF6EC",
    # Wood, metal and the insides of things
    coal="#3B2E30", tyre="#4A3B36", screen="#4A4250", coal_hl="#54444A", cocoa="#6B3B2A",
    mint_shadow_dk="#25604A", metal_deep="#5E666C", wood_dk="#7A4C27", lantern_glass="#6E5A4E",
    mint_shadow="#2F7458", bucket_inside="#4A7A8E", mint_shadow_line="#3F8A6C", coal_shine="#8E8088",
    banana_stem="#9C8A3A", pine="#E6A46A", crumb="#F2C36B", pine_hl="#F3C18F", wood_grain="#F3CB96",
    pine_back="#F6D7B5", drawer_inside="#FBE3C8",
)


def svg(name, w, h, body, title=None, drawn_at=1):
    """Writes a picture `w` × `h` pixels. A picture that its scene shows at scale `drawn_at` has
    all its lines drawn 1 / drawn_at as wide, so that on screen they keep the shared weight."""
    if drawn_at != 1:
        body = re.sub(r'stroke-width="([0-9.]+)"',
                      lambda m: f'stroke-width="{round(float(m.group(1)) / drawn_at, 1):g}"', body)
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n')
    if title:
        head += f'<!-- {title} -->\n'
    # a line drawn as a path needs no fill; say so rather than rely on the default
    body = re.sub(r'<path (?![^>]*fill=)', '<path fill="none" ', body)
    with open(path, "w") as f:
        f.write(head + body.strip("\n") + "\n</svg>\n")


def copy_drawn_at(source, target, drawn_at, title):
    """Writes `target`: the picture `source` (written before) with its lines 1 / drawn_at as wide,
    for a place that shows it at scale `drawn_at`."""
    with open(os.path.join(OUT, source)) as f:
        text = f.read()
    w, h = (float(v) for v in re.search(r'width="([0-9.]+)" height="([0-9.]+)"', text).groups())
    body = re.sub(r"^.*?<svg[^>]*>\n?(<!--.*?-->\n)?", "", text, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body)
    svg(target, f"{w:g}", f"{h:g}", body, title, drawn_at)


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

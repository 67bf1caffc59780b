# Keeps the art in one style. scripts/test.sh runs it; it fails when
#  - a generator writes a colour of its own: every colour is a named entry of common.py's palette;
#  - a generator's output differs from the committed content/art (each is run into a temporary
#    folder), or a committed picture has no generator;
#  - a picture a scene shows has outlines much thinner or thicker on screen than the shared weight
#    (measured at the reference resolution, through the object's scale and the camera).
#   python3 tools/artgen/check.py [--content DIR]
import difflib
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import tokenize
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
from common import BGOL, OL, SW  # noqa: E402

# Generators that read the pictures of others (the games corner's cards) run last.
RUN_LAST = ["arcade.py"]
NOT_GENERATORS = {"common.py", "check.py", "test_check.py"}

# A colour written in a string: #RGB, #RRGGBB, rgb(...) or a colour word in a fill or stroke.
COLOUR_LITERAL = re.compile(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b|rgba?\(|"
                            r"(?:fill|stroke|stop-color|color)=\\?[\"'](?!none|url|\{)[a-zA-Z]+\\?[\"']")

# The main outline of a picture, in screen pixels at the reference resolution, may lie in this band
# around the shared weight SW.
BAND = (3.0, 8.0)


def generators():
    names = sorted(n for n in os.listdir(HERE) if n.endswith(".py") and n not in NOT_GENERATORS)
    return [n for n in names if n not in RUN_LAST] + [n for n in RUN_LAST if n in names]


def colour_literals(path):
    """Lines of a generator that write a colour instead of naming a palette entry."""
    faults = []
    with open(path, encoding="utf-8") as f:
        source = f.read()
    for token in tokenize.generate_tokens(io.StringIO(source).readline):
        if token.type == tokenize.STRING:
            for m in COLOUR_LITERAL.finditer(token.string):
                line = token.start[0] + token.string[:m.start()].count("\n")
                faults.append(f"tools/artgen/{os.path.basename(path)}:{line}: colour {m.group(0)} written in place: "
                              f"name a palette entry of common.py (P[...], OL, BGOL) instead")
    return faults


def files_below(root):
    out = []
    for folder, _, names in os.walk(root):
        out += [os.path.relpath(os.path.join(folder, n), root) for n in names]
    return sorted(out)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def regenerated_differences(content):
    faults = []
    art = os.path.join(content, "art")
    with tempfile.TemporaryDirectory(prefix="artgen-") as out:
        env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1", PLAYHOUSE_ARTGEN_OUT=out)
        for g in generators():
            run = subprocess.run([sys.executable, os.path.join(HERE, g)], cwd=HERE, capture_output=True, text=True,
                                 env=env)
            if run.returncode != 0:
                faults.append(f"tools/artgen/{g} failed:\n{run.stderr.strip()}")
        written = files_below(out)
        for relative in written:
            committed = os.path.join(art, relative)
            if not os.path.exists(committed):
                faults.append(f"content/art/{relative} is written by a generator but not committed")
                continue
            old, fresh = read(committed), read(os.path.join(out, relative))
            if old != fresh:
                diff = list(difflib.unified_diff(old.splitlines(), fresh.splitlines(), f"content/art/{relative}",
                                                 "generated", lineterm="", n=0))
                shown = "\n".join(diff[:12]) + ("\n..." if len(diff) > 12 else "")
                faults.append(f"content/art/{relative} differs from what its generator writes:\n{shown}")
        for relative in files_below(art):
            if relative.endswith(".svg") and relative not in written:
                faults.append(f"content/art/{relative}: no generator in tools/artgen/ writes it")
    return faults


# ---------------------------------------------------------------- outline weight of a picture

def transform_scale(text):
    """How much a transform attribute scales lengths (the square root of its area factor)."""
    factor = 1.0
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "scale":
            factor *= math.sqrt(abs(v[0] * (v[1] if len(v) > 1 else v[0])))
        elif name == "matrix":
            factor *= math.sqrt(abs(v[0] * v[3] - v[1] * v[2]))
    return factor


SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"}
OUTLINES = {OL.upper(), BGOL.upper()}


PAINT = {"stroke", "stroke-width", "fill", "opacity", "stroke-opacity", "fill-opacity", "stroke-linecap",
         "stroke-linejoin"}


def extent(node):
    """The larger side of a shape's bounding box, roughly (a path's from its coordinates)."""
    tag = node.tag.split("}")[-1]
    f = lambda k: float(node.get(k, 0))  # noqa: E731
    if tag == "rect":
        return max(f("width"), f("height"))
    if tag == "circle":
        return 2 * f("r")
    if tag == "ellipse":
        return 2 * max(f("rx"), f("ry"))
    if tag == "line":
        return math.hypot(f("x2") - f("x1"), f("y2") - f("y1"))
    numbers = [float(v) for v in re.findall(r"-?[0-9]*\.?[0-9]+", node.get("d") or node.get("points") or "")]
    xs, ys = numbers[0::2], numbers[1::2]
    return max(max(xs) - min(xs), max(ys) - min(ys)) if len(ys) > 1 else 0.0


def outline_widths(svg_path):
    """The widths (in picture pixels, through the picture's own transforms) of the outlines drawn in
    an outline colour, each with the sum of the sizes of the shapes that use it. A thick line in the outline
    colour with a narrower coloured line drawn over it (a rail, a stalk) shows an outline on each
    side: half the difference of the two."""
    shapes = []  # (geometry, stroke, width) in drawing order
    root = ET.parse(svg_path).getroot()

    def walk(node, stroke, width, scale, group):
        stroke = node.get("stroke", stroke)
        width = float(node.get("stroke-width", width))
        scale *= transform_scale(node.get("transform"))
        tag = node.tag.split("}")[-1]
        if tag in SHAPES and stroke and stroke != "none" and width > 0:
            geometry = (group, tag, tuple(sorted((k, v) for k, v in node.attrib.items() if k not in PAINT)))
            closed = tag not in ("path", "line", "polyline") or "z" in node.get("d", "").lower()
            shapes.append((geometry, stroke.upper(), width * scale, closed, extent(node) * scale))
        for i, child in enumerate(node):
            walk(child, stroke, width, scale, group if tag == "svg" else (group, id(node)))

    walk(root, None, 1.0, 1.0, ())
    outlines, lines = {}, {}
    for i, (geometry, stroke, width, closed, size) in enumerate(shapes):
        if stroke not in OUTLINES:
            continue
        over = [w for g, s, w, _, _ in shapes[i + 1:] if g == geometry and s not in OUTLINES and w < width]
        w = round((width - max(over)) / 2 if over else width, 2)
        counts = outlines if closed and not over else lines
        counts[w] = counts.get(w, 0) + size
    # the outlines of closed shapes say the picture's weight; lines only when it has nothing else
    return outlines or lines


def main_outline(counts):
    """The weight of a picture's outlines: the width that outlines the most of it, by the size of
    its shapes (small details drawn thinner do not hide the outline of the thing itself)."""
    return max(sorted(counts), key=lambda w: counts[w]) if counts else None


def picture_size(svg_path):
    root = ET.parse(svg_path).getroot()
    return float(root.get("width")), float(root.get("height"))


# ---------------------------------------------------------------- what the scenes show

def vec_scale(value):
    """The length factor of an object's scale field; 0 (a thing that pops in) counts as 1."""
    if value is None:
        return 1.0
    if isinstance(value, (int, float)):
        sx = sy = float(value)
    else:
        sx, sy = float(value[0]), float(value[1])
    f = math.sqrt(abs(sx * sy))
    return f if f > 0 else 1.0


def shown_pictures(scene):
    """(object path, picture, factor from picture pixels to screen pixels) for what a scene draws."""
    height = scene["referenceResolution"][1]
    pixels_per_unit = 100.0
    for o in scene["objects"]:
        for c in o.get("components", []):
            if c.get("class") == "Camera" and c.get("orthographicSize"):
                pixels_per_unit = height / (2 * c["orthographicSize"])
    found = []

    def walk(o, path, scale, ui_scale):
        path = f"{path}/{o['name']}" if path else o["name"]
        scale *= vec_scale(o.get("scale"))
        ui_scale *= vec_scale(o.get("scale"))
        comps = {c.get("class"): c for c in o.get("components", [])}
        if "Canvas" in comps:
            # a screen canvas lays out in reference pixels; a world one in world units times its scale
            world = comps["Canvas"].get("renderMode") == "WorldSpace"
            ui_scale = scale * pixels_per_unit if world else 1.0
        for cls in ("SpriteRenderer", "MeshSprite"):
            c = comps.get(cls)
            if c and c.get("sprite") and c.get("drawMode", "Simple") == "Simple":
                found.append((path, c["sprite"], scale * pixels_per_unit / 100.0, None))
        image, rect = comps.get("Image"), comps.get("RectTransform")
        if image and image.get("sprite") and image.get("type", "Simple") == "Simple" and rect:
            same_anchor = rect.get("anchorMin", [0.5, 0.5]) == rect.get("anchorMax", [0.5, 0.5])
            if same_anchor and rect.get("sizeDelta"):
                found.append((path, image["sprite"], ui_scale, rect["sizeDelta"]))
        for child in o.get("children", []):
            walk(child, path, scale, ui_scale)

    for o in scene["objects"]:
        walk(o, "", 1.0, 1.0)
    return found


def outline_faults(content):
    import json
    faults, measured = [], []
    cache = {}
    for name in sorted(os.listdir(os.path.join(content, "scenes"))):
        with open(os.path.join(content, "scenes", name), encoding="utf-8") as f:
            scene = json.load(f)
        for path, picture, factor, ui_size in shown_pictures(scene):
            svg_path = os.path.join(content, picture)
            if not picture.endswith(".svg") or not os.path.exists(svg_path):
                continue
            if picture not in cache:
                cache[picture] = (main_outline(outline_widths(svg_path)), picture_size(svg_path))
            width, (pw, ph) = cache[picture]
            if width is None:
                continue
            if ui_size is not None:
                factor *= math.sqrt(abs(ui_size[0] / pw * ui_size[1] / ph))
            on_screen = width * factor
            measured.append((scene["scene"], path, picture, on_screen))
            if not BAND[0] <= on_screen <= BAND[1]:
                faults.append(f'{scene["scene"]}: "{path}" shows {picture} with outlines {on_screen:.1f} px thick on '
                              f"screen ({width:g} px in the picture, drawn at {factor:.2f}); the band is "
                              f"{BAND[0]:g} to {BAND[1]:g} px: draw its lines {SW / factor:.1f} px wide")
    return faults, measured


def character_sizes(content):
    """{character: {scene: height in screen pixels}} of every figure tagged "Character" (its
    collider's height through its scale and the camera)."""
    import json
    sizes = {}
    for name in sorted(os.listdir(os.path.join(content, "scenes"))):
        with open(os.path.join(content, "scenes", name), encoding="utf-8") as f:
            scene = json.load(f)
        height = scene["referenceResolution"][1]
        pixels_per_unit = next((height / (2 * c["orthographicSize"]) for o in scene["objects"]
                                for c in o.get("components", []) if c.get("class") == "Camera"
                                and c.get("orthographicSize")), 100.0)

        def walk(o, scale):
            scale *= vec_scale(o.get("scale"))
            if o.get("tag") == "Character":
                for c in o.get("components", []):
                    if c.get("class") == "BoxCollider2D":
                        sizes.setdefault(o["name"], {})[scene["scene"]] = c["size"][1] * scale * pixels_per_unit
            for child in o.get("children", []):
                walk(child, scale)

        for o in scene["objects"]:
            walk(o, 1.0)
    return sizes


def character_faults(sizes):
    """A character must look the same size in every place it appears (within 5 %)."""
    faults = []
    for character, places in sorted(sizes.items()):
        low, high = min(places.values()), max(places.values())
        if high > low * 1.05:
            shown = ", ".join(f"{scene} {px:.0f} px" for scene, px in sorted(places.items()))
            faults.append(f"{character} is not the same size in every place: {shown}")
    return faults


def main():
    content = os.path.join(REPO, "content")
    if "--content" in sys.argv:
        content = sys.argv[sys.argv.index("--content") + 1]
    faults = []
    for g in generators() + ["common.py"]:
        if g != "common.py":
            faults += colour_literals(os.path.join(HERE, g))
    faults += regenerated_differences(content)
    outline, measured = outline_faults(content)
    faults += outline
    sizes = character_sizes(content)
    faults += character_faults(sizes)
    if "--report" in sys.argv:
        for scene, path, picture, px in measured:
            print(f"{px:5.2f}  {scene}: {path}  {picture}")
        for character, places in sorted(sizes.items()):
            print(f"{character}: " + ", ".join(f"{scene} {px:.0f} px" for scene, px in sorted(places.items())))
    for f in faults:
        print(f)
    if faults:
        print("Regenerate the art with: cd tools/artgen && for g in $(ls *.py | grep -v -e common.py -e check.py "
              "-e arcade.py) arcade.py; do python3 $g; done")
        return 1
    low, high = min(m[3] for m in measured), max(m[3] for m in measured)
    print(f"{len(generators())} art generators, no colour outside the palette, all pictures as committed; "
          f"{len(measured)} pictures shown in scenes with outlines {low:.1f} to {high:.1f} px on screen; "
          f"{len(sizes)} characters of one size in every place")
    return 0


if __name__ == "__main__":
    sys.exit(main())

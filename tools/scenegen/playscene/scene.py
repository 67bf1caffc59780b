# The scene tree of a generator: plain JSON objects (dicts) with named lookups, and a writer
# whose output depends only on the scene (fixed key order, fixed number formatting), so that a
# generator run twice writes the same bytes and a check can compare them with the committed file.

import math
import os
import sys

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
CONTENT = os.path.join(REPO, "content")
OUT_ENV = "PLAYHOUSE_SCENEGEN_OUT"


def output_dir():
    """The content folder the generators write into: `--out DIR` on the command line, else the
    environment variable PLAYHOUSE_SCENEGEN_OUT, else the repository's content/."""
    args = sys.argv[1:]
    if "--out" in args:
        i = args.index("--out")
        if i + 1 >= len(args):
            raise SystemExit("--out needs a folder")
        return args[i + 1]
    return os.environ.get(OUT_ENV) or CONTENT


class Local:
    """A reference to an object below the object whose component holds it ("Point 1", "Effects"),
    written out as the full path from the scene's roots ("Feeding Plate/Point 1")."""

    def __init__(self, path):
        self.path = path


def local(path):
    return Local(path)


def component(cls, **fields):
    """A component of class `cls`; fields given as None are left out (the class's default)."""
    c = {"class": cls}
    c.update({k: v for k, v in fields.items() if v is not None})
    return c


def obj(name, *components, position=None, children=(), tag=None, layer=None, active=None, rotation=None,
        scale=None, template=None):
    """A scene object. Position, rotation and scale are local to its parent."""
    o = {"name": name}
    for key, value in (("tag", tag), ("layer", layer), ("active", active), ("template", template),
                       ("position", position), ("rotation", rotation), ("scale", scale)):
        if value is not None:
            o[key] = list(value) if isinstance(value, tuple) else value
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def find_component(o, cls):
    """The first component of class `cls` on object `o`."""
    for c in o.get("components", []):
        if c["class"] == cls:
            return c
    raise LookupError(f"{o['name']}: no {cls} component")


def child(o, name):
    """The direct child of `o` named `name`."""
    for c in o.get("children", []):
        if c["name"] == name:
            return c
    raise LookupError(f"{o['name']}: no child {name!r}")


def add_child(parent, o):
    parent.setdefault("children", []).append(o)
    return o


class Scene:
    def __init__(self, name, resolution=(1368, 1024), orientation="landscape"):
        self.name = name
        self.resolution = list(resolution)
        self.orientation = orientation
        self.objects = []

    def add(self, o, under=None):
        """Adds object `o` at the scene's root, or as the last child of the object at path `under`.
        Returns `o`."""
        if under is None:
            self.objects.append(o)
            return o
        return add_child(self.find(under), o)

    def find(self, path):
        """The object at `path`, names from the roots separated by "/" ("Upper Shelf/Point 2")."""
        names = path.split("/")
        level, found = self.objects, None
        for n in names:
            found = next((o for o in level if o["name"] == n), None)
            if found is None:
                raise LookupError(f"{self.name}: no object {path!r}")
            level = found.get("children", [])
        return found

    def to_json(self):
        objects = [_resolved(o, o["name"]) for o in self.objects]
        _check_names(self.name, objects, "")
        _check_areas(self.name, objects)
        return {"scene": self.name, "referenceResolution": self.resolution, "orientation": self.orientation,
                "objects": objects}

    def write(self, out_dir=None):
        """Writes scenes/NAME.json under the output folder (see output_dir) and returns its path."""
        return write_json(os.path.join("scenes", self.name + ".json"), self.to_json(), out_dir)


def write_json(relative_path, value, out_dir=None, comment=None):
    """Writes `value` as content file `relative_path` (e.g. "templates/things/cup.json") under the
    output folder, with `comment` as leading // lines. Returns the path written."""
    path = os.path.join(out_dir or output_dir(), relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = "".join(f"// {line}\n" for line in (comment.splitlines() if comment else []))
    text += dumps(value) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


# Resolving local references and checking the tree.

def _resolved(o, path):
    out = dict(o)
    if "components" in o:
        out["components"] = [{k: _resolve_value(v, path) for k, v in c.items()} for c in o["components"]]
    if "children" in o:
        out["children"] = [_resolved(c, path + "/" + c["name"]) for c in o["children"]]
    return out


def _resolve_value(v, path):
    if isinstance(v, Local):
        return path + "/" + v.path
    if isinstance(v, list):
        return [_resolve_value(x, path) for x in v]
    return v


def _check_names(scene, objects, path):
    seen = set()
    for o in objects:
        if o["name"] in seen:
            raise ValueError(f"{scene}: two objects named {path + o['name']!r}: paths must name one object")
        seen.add(o["name"])
        _check_names(scene, o.get("children", []), path + o["name"] + "/")


def _check_areas(scene, objects):
    """Every area a thing may use names an area of the scene (or an object inside a template copy,
    which the generator cannot see into)."""
    def walk(level):
        for o in level:
            yield o
            yield from walk(o.get("children", []))

    def lookup(path):
        level, found = objects, None
        for n in path.split("/"):
            inside_template = found is not None and "template" in found
            found = next((o for o in level if o["name"] == n), None)
            if found is None:
                return "inside a template" if inside_template else None
            level = found.get("children", [])
        return found

    for o in walk(objects):
        for c in o.get("components", []):
            for area in c.get("arrayOfAreasToCollideWith", []):
                target = lookup(area)
                if target == "inside a template":
                    continue
                if target is None:
                    raise ValueError(f"{scene}: {o['name']}: no area {area!r} in the scene")
                if not any(tc["class"] == "PlacingObjectData" for tc in target.get("components", [])):
                    raise ValueError(f"{scene}: {o['name']}: {area!r} is not a placement area")


# The writer: keys in a fixed order, numbers rounded to 4 decimals, short lists and objects on one line.

_FIRST = ["scene", "referenceResolution", "orientation", "class", "enabled", "name", "tag", "layer", "active",
          "template", "usedIn", "position", "rotation", "scale"]
_LAST = ["components", "children", "objects", "object"]
_WIDTH = 110


def _key_order(d):
    first = [k for k in _FIRST if k in d]
    last = [k for k in _LAST if k in d]
    rest = sorted((k for k in d if k not in _FIRST and k not in _LAST), key=lambda k: (k.lower(), k))
    return first + rest + last


def _scalar(v):
    if v is None:
        return "null"
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        if not math.isfinite(v):
            raise ValueError(f"not a finite number: {v}")
        r = round(v, 4)
        return repr(0.0 if r == 0 else r)
    if isinstance(v, str):
        return _string(v)
    raise TypeError(f"cannot write {type(v).__name__} {v!r}")


def _string(s):
    out = ['"']
    for ch in s:
        if ch == '"':
            out.append('\\"')
        elif ch == "\\":
            out.append("\\\\")
        elif ord(ch) < 0x20:
            out.append(f"\\u{ord(ch):04x}")
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def _inline(v):
    if isinstance(v, dict):
        return "{" + ", ".join(f"{_string(k)}: {_inline(v[k])}" for k in _key_order(v)) + "}"
    if isinstance(v, (list, tuple)):
        return "[" + ", ".join(_inline(x) for x in v) + "]"
    return _scalar(v)


def dumps(v, indent=0):
    """JSON text of `v`, always the same for the same value."""
    one_line = _inline(v)
    nested = isinstance(v, dict) and any(k in v for k in ("components", "children", "objects", "object"))
    if not isinstance(v, (dict, list, tuple)) or (len(one_line) + indent <= _WIDTH and not nested):
        return one_line
    pad = " " * (indent + 1)
    if isinstance(v, dict):
        items = [f"{pad}{_string(k)}: {dumps(v[k], indent + 1)}" for k in _key_order(v)]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(x, indent + 1) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"

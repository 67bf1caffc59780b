# UI pieces: canvases, pictures, texts and buttons, laid out in canvas units of the reference
# resolution (1368 x 1024 in landscape). A UI object's position is its offset from its anchor
# point in its parent's rectangle (anchor (0.5, 0.5) = the middle, (1, 1) = the top right).

from .scene import component, local, obj

CLICK = "audio/button.wav"


def rect(size=None, anchor=None, anchor_min=None, anchor_max=None, pivot=None):
    amin = anchor_min or anchor
    amax = anchor_max or anchor
    return component("RectTransform", anchorMin=list(amin) if amin else None, anchorMax=list(amax) if amax else None,
                     pivot=list(pivot) if pivot else None, sizeDelta=list(size) if size is not None else None)


def ui(name, *components, position=(0, 0), size=(100, 100), anchor=None, anchor_min=None, anchor_max=None,
       pivot=None, children=(), active=None, scale=None):
    """A UI element of `size` canvas units at `position` from its anchor."""
    return obj(name, rect(size, anchor, anchor_min, anchor_max, pivot), *components,
               position=[position[0], position[1], 0] if len(position) == 2 else list(position),
               children=children, active=active, scale=scale)


def full_screen(name, *components, children=(), active=None):
    """A UI element that covers its whole parent (the screen, on an overlay canvas)."""
    return ui(name, *components, size=(0, 0), anchor_min=(0, 0), anchor_max=(1, 1), children=children, active=active)


def canvas(name, order=0, children=(), resolution=(1368, 1024), match=1, active=None, world=False, components=()):
    """A canvas laid out for `resolution`, following the screen's height (match 1) or width (0)."""
    comps = [component("Canvas", sortingOrder=order, renderMode="WorldSpace" if world else None),
             component("CanvasScaler", referenceResolution=list(resolution), matchWidthOrHeight=match),
             rect(list(resolution) if world else None)]
    comps.extend(components)
    return obj(name, *comps, children=children, active=active)


def image(picture=None, color=None, raycast=None, native=None, **fields):
    return component("Image", sprite=picture, color=list(color) if color else None, raycastTarget=raycast, **fields)


def text(value, size=40, color=None, align="MiddleCenter"):
    return component("Text", text=value, fontSize=size, color=list(color) if color else None, alignment=align)


def call(target, method, argument=None, cls=None):
    """One click call: `method` of the component class `cls` on the object at path `target`."""
    c = {"target": target, "method": method}
    if cls:
        c["component"] = cls
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, picture, size, calls, position=(0, 0), anchor=None, click=CLICK, enabled=None, active=None,
           scale=None, extra=(), children=()):
    """A round picture button; a tap plays `click` (from its child "Click") and runs `calls`."""
    kids = [obj("Click", component("AudioSource", clip=click, playOnAwake=False))] if click else []
    kids.extend(children)
    return ui(name, image(picture),
              component("Button", onClickCalls=list(calls), audioSource=local("Click") if click else None,
                        enabled=enabled),
              *extra, position=position, size=size, anchor=anchor, children=kids, active=active, scale=scale)

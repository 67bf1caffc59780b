# Furniture that opens, switches and hands out: lockers (a swinging door or a picture swap),
# switchers (objects or particle effects on and off), state changers (looks in turn) and
# generators (a new thing per tap).

from .scene import component, local, obj
from .pieces import box, sprite


def swing_door(name, hinge, picture, size, order, areas, opens_to=150, hinge_on_right=False,
               opening_sound="audio/door_open.wav", closing_sound="audio/door_close.wav", **fields):
    """A door that swings about its hinge in 1 second and locks `areas` (their paths) while shut.
    The object sits at `hinge`; its picture (`size` in world units) hangs off to the right of it,
    or to the left with `hinge_on_right`. Open, it stands at `opens_to` degrees about the
    vertical axis: past 90 it lies on the far side of its hinge, showing its back."""
    w, h = size
    side = -1 if hinge_on_right else 1
    return obj(name, box([w, h], offset=[side * w / 2, 0], trigger=True),
               component("LockerObject", arrayOfAreaUnderConsidration=list(areas), rotationAngleY=opens_to,
                         openingSound=opening_sound, closingSound=closing_sound, **fields),
               position=list(hinge),
               children=[obj("Picture", sprite(picture, order), position=[side * w / 2, 0])])


def picture_locker(name, position, closed, opened, areas, opening_sound, closing_sound, hide_inside=True, **fields):
    """A locker that swaps a picture of itself closed for one of itself open and locks `areas`
    while closed (hidden with all they hold when `hide_inside`). `closed` and `opened` are the
    two picture objects (children named "Closed" and "Open"); each carries the collider whose
    bounds are where a tap closes or opens it."""
    return obj(name, component("LockerObject", isAngleBased=False, isColliderBased=True, isToHideAlsoWhenClosed=hide_inside,
                               arrayOfAreaUnderConsidration=list(areas), OpenStateImage=local("Open"),
                               CloseStateImage=local("Closed"), openingSound=opening_sound,
                               closingSound=closing_sound, **fields),
               position=list(position), children=[closed, opened])


def object_switch(name, position, size, turns_on, sound="audio/switch.wav", picture=None, order=0,
                  already_on=None, children=(), offset=None):
    """A switch that turns the objects `turns_on` (paths) on and off with each tap; its collider
    is `size` large, centred at `offset`."""
    comps = [sprite(picture, order)] if picture else []
    comps += [box(size, offset=offset, trigger=True),
              component("SwitcherObject", arrayOfToTurnOn=list(turns_on), tappingSound=sound, isAlreadyOn=already_on)]
    return obj(name, *comps, position=list(position), children=list(children))


def effect_switch(name, position, size, systems, sound, picture=None, order=0, looping=True, children=()):
    """A switch of particle effects (`systems`: paths of ParticleSystems) with their sound: a tap
    starts them and the looping sound, the next stops both; with `looping` False every tap plays
    a burst, its sound stopped after the first system's duration."""
    comps = [sprite(picture, order)] if picture else []
    comps += [box(size, trigger=True),
              component("SwitcherObject", isParticleSystemBased=True, isParticleLoopBased=looping,
                        arrayOfParticleSystems=list(systems), tappingSound=sound)]
    return obj(name, *comps, position=list(position), children=list(children))


def sprite_changer(name, position, size, pictures, order, sound="audio/change.wav", first=None):
    """Something that shows the next of `pictures` with each tap (and `first` before any)."""
    return obj(name, sprite(first or pictures[-1], order), box(size, trigger=True),
               component("StateChangerObject", isSpriteBased=True, arrayOfSpritesToChangeWith=list(pictures),
                         tappingSound=sound),
               position=list(position))


def animation_changer(name, position, size, picture, order, clips, sound="audio/change.wav", children=()):
    """Something that plays the next of its animation `clips` with each tap."""
    return obj(name, sprite(picture, order), box(size, trigger=True),
               component("AnimationController", clips=list(clips)),
               component("StateChangerObject", arrayOfAnimatioinClips=list(clips), tappingSound=sound),
               position=list(position), children=list(children))


def generator(name, position, picture, size, order, stock, drop_at=None, into_finger=False, hide_stock=True,
              infinite=True, sound="audio/hand_out.wav", keep=None):
    """A crate or box that hands out one of `stock` (things, its children) with each tap: dropped
    at `drop_at` (a local position, the child "Out") or straight into the finger. `keep` is an
    optional first child that is never handed out (a finite generator's last piece)."""
    children = ([keep] if keep else []) + list(stock)
    fields = dict(arrayOfObjectsHolding=[local(s["name"]) for s in stock], isObjectToHideAutoAtStart=hide_stock,
                  isGenerateInfinite=infinite, isObjectPickWhenClick=into_finger, tappingSound=sound)
    if drop_at is not None:
        children.append(obj("Out", position=list(drop_at)))
        fields["instantiationPoint"] = local("Out")
    return obj(name, sprite(picture, order), box(size), component("ObjectGenerator", **fields),
               position=list(position), children=children)

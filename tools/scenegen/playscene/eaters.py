# Mouths: a child feeds a creature at its mouth as much as at its plate. A mouth is a feeding area
# over the eater's head: food let go over it shrinks away into the mouth, crumbs fly in the food's
# colour and the eater plays "EatNow", as at its plate; only food lists it, so nothing else is
# eaten. The food then goes back to where it came from.
#
#   from playscene.eaters import mouth
#   kitchen.add(mouth("Bear Mouth", (7.1, -1.2), [2.0, 2.2], point=(0, -0.55), eater="Bear", order=410))

from .pieces import box
from .scene import component, local, obj


def crumbs(order, sprite="art/kitchen/crumb.svg"):
    """The eating particles a feeding area copies at each meal, in the food's colour."""
    return obj("Crumbs", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.8, startLifetime=0.7,
                                   startSpeed=2.2, startSize=0.16, gravity=5, spread=70, emissionRate=0,
                                   bursts=[{"time": 0, "count": 14}], sprite=sprite, sortingOrder=order))


def mouth(name, position, size, point, eater, order, offset=None, sound="audio/eat.wav"):
    """A feeding area `name` with a box of `size` (centred at `offset`) over the eater's head at
    `position`; the food sits at local `point` (its lowest pixel a little below the mouth, so the
    food itself is at the mouth) while it shrinks, drawn at `order`. `eater` is the path of the
    object whose animation controller plays "EatNow"."""
    return obj(name, box(size, offset),
               component("PlacingObjectData", isAutoGet=False, arrayOfPoints=[local("Point 1")], isTouchedObjectReset=True,
                         isManualMode=True, sortingOrderOfPlacingObject=order, sortingLayerNameOfPlacingObject="Default",
                         arrayOfObjectPlacedSounds=[sound]),
               component("ColorHandler", eatingParticles=local("Crumbs"), character=eater),
               position=list(position),
               children=[obj("Point 1", position=list(point)), crumbs(order + 200)])

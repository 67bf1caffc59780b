"""What answers a child's tap: a sound and a small motion of the thing's own (TapReaction).

Every thing a child can carry bounces (a squash and stretch), every piece of furniture that is
drawn as an area rocks a little, and every person giggles in a voice of their own and bounces.
Each answer has at least two sounds, so that none answers with the same sound twice in a row."""
from .scene import component

THING_SOUNDS = ["audio/boop.wav", "audio/ding.wav", "audio/tock.wav"]
FURNITURE_SOUNDS = ["audio/tock.wav", "audio/boop.wav", "audio/whee.wav"]


def voices(person):
    """The two voice sounds of a person of the art ("Mia" -> audio/voice_mia.wav, ..._2.wav)."""
    key = person.lower()
    return [f"audio/voice_{key}.wav", f"audio/voice_{key}_2.wav"]


def tap_answer(motion, sounds, **fields):
    """A TapReaction component: `motion` is "wiggle", "squash" or "hop"."""
    return component("TapReaction", motion=motion, sounds=list(sounds), **fields)


def thing_answer():
    return tap_answer("squash", THING_SOUNDS, squashShare=0.14, wiggleDuration=0.45, wiggleSwings=2)


def furniture_answer():
    return tap_answer("wiggle", FURNITURE_SOUNDS, wiggleAngle=3, wiggleDuration=0.5)


def person_answer(person):
    return tap_answer("squash", voices(person), squashShare=0.08, wiggleDuration=0.6, wiggleSwings=2)


def crystal_answer():
    """Crystals in the rock ring and sparkle-bounce."""
    return tap_answer("squash", ["audio/ding.wav", "audio/balloon.wav"], squashShare=0.1, wiggleDuration=0.5)


def big_furniture_answer():
    """What a big piece of furniture drawn apart from its places gets: a collider over its picture
    that only takes presses (a trigger, which no drop and no ball meets), and a small bounce."""
    return [component("BoxCollider2D", isTrigger=True),
            tap_answer("squash", FURNITURE_SOUNDS, squashShare=0.03, wiggleDuration=0.4, wiggleSwings=2)]


def has_answer(components):
    return any(c.get("class") == "TapReaction" for c in components)


def sun_answer():
    """The map's sun hops in the sky with a bright bell."""
    return tap_answer("hop", ["audio/sun.wav", "audio/sun_2.wav"], hopHeight=0.35, wiggleDuration=0.5)


def palm_answer():
    """A palm tree rocks about the foot of its trunk with a swish of its leaves."""
    return tap_answer("wiggle", ["audio/leaves.wav", "audio/leaves_2.wav"], wiggleAngle=4, wiggleDuration=0.7)


def bush_answer():
    """A bush rocks about its bottom with a rustle of its leaves."""
    return tap_answer("wiggle", ["audio/leaves.wav", "audio/leaves_2.wav"], wiggleAngle=5, wiggleDuration=0.5)


def flowers_answer():
    """A patch of flowers bounces with a twinkle."""
    return tap_answer("squash", ["audio/twinkle.wav", "audio/ding.wav"], squashShare=0.18, wiggleDuration=0.45)

# The first-visit cue that a place goes on beyond the screen's edges (PlaceGoesOnCue): an arrow of
# chevrons at each side of the screen, hidden; the cue shows the one on the side where the rest
# of the place lies, once.

from .scene import component, local
from .ui import canvas, image, ui

ARROW = (160, 200)


def place_goes_on_cue(scene):
    """Adds "Cue Canvas" with the cue and its two arrows, a little in from the screen's sides at
    mid-height; they take no touch."""
    arrows = [ui(f"{side} Arrow", image(f"art/shell/more_this_way_{side.lower()}.svg", raycast=False),
                 position=(sign * (ARROW[0] / 2 + 24), 0), size=ARROW, anchor=(0 if sign > 0 else 1, 0.5), active=False)
              for side, sign in (("Left", 1), ("Right", -1))]
    cue = component("PlaceGoesOnCue", leftArrow=local("Left Arrow"), rightArrow=local("Right Arrow"))
    return scene.add(canvas("Cue Canvas", order=5, children=arrows, components=[cue]))

# Praise where a child finishes something: a cheer on the main camera, a task sound and a burst
# of stars in the middle of the view (GeneralFunctions.yahoo). One call gives the component and
# the children it plays from, for the object that praises:
#
#   from playscene.praise import praise
#   helpers, children = praise("Plane Board")
#   scene.add(obj("Plane Board", sprite(...), helpers, children=children))
#
# and an animation event or a component of the object calls "yahoo".

from .pieces import audio_source
from .scene import component, obj

CHEERS = ["audio/hooray.wav", "audio/cheer.wav"]
STARS = "art/playground/star.svg"


def praise(path, task_sound="audio/applause_1.wav", order=900):
    """The GeneralFunctions of the object at `path` and its children "Cheer" (the task sound)
    and "Praise Stars" (the burst copied into the view; the template itself stays hidden). The
    stars draw on the "Drag" layer, over the characters, below a thing being carried."""
    helpers = component("GeneralFunctions", soundsAppreciation=list(CHEERS), taskSounds=[f"{path}/Cheer"],
                        particlesAppreciation=[f"{path}/Praise Stars"])
    children = [obj("Cheer", audio_source(task_sound, play_on_awake=False)),
                obj("Praise Stars", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.6,
                                              startLifetime=1.2, startSpeed=[2, 4.5], startSize=0.45, gravity=1.5,
                                              spread=360, emissionRate=0, bursts=[{"time": 0, "count": 30}],
                                              sprite=STARS, sortingLayerName="Drag", sortingOrder=order),
                    active=False)]
    return helpers, children

# The shared library of the scene generators: see tools/scenegen/README.md.
from .scene import (Scene, add_child, child, component, dumps, find_component, local, obj,  # noqa: F401
                    output_dir, write_json)
from .pieces import (LEFT_END, RIGHT_END, area, audio_source, box, ground, picture_position, play_scene, sprite,  # noqa: F401
                     thing)

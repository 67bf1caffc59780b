# The kitchen's eating corner: a little table with a bowl that eats the food put in it (crumbs fly
# and the character named as its eater plays "EatNow"), and two chairs behind the table where
# characters sit. Positions come from the art (content/art/kitchen/corner.json).

import json
import os

from .pieces import area, box, picture_position, sprite
from .scene import CONTENT, component, local, obj
from .characters import sit_clip
from .taps import big_furniture_answer

with open(os.path.join(CONTENT, "art", "kitchen", "corner.json"), encoding="utf-8") as _f:
    CORNER = json.load(_f)


def eating_corner(scene, centre_px, eater, background_size=(2600, 1024), floor_px=836, chair_gap_px=220,
                  chair_lift_px=20, order=300):
    """Adds "Little Table", "Soup Bowl" (its eater: the character at path `eater`), "Left Chair" and
    "Right Chair" to `scene`, the table standing on the floor line at background pixel x
    `centre_px`. The chairs stand a little further back than the table, behind it."""
    t, c, b = CORNER["table"], CORNER["chair"], CORNER["bowl"]
    tw, th = t["size"]
    table_top_px = floor_px - th + t["topY"]
    # The middle of its top answers a tap; its ends stand in front of the chairs, whose seats
    # answer their own.
    answer = big_furniture_answer()
    answer[0] = box([round(tw / 100 * 0.6, 4), round(th / 100 * 0.2, 4)], offset=[0, round(th / 100 * 0.4, 4)], trigger=True)
    scene.add(obj("Little Table", sprite(t["picture"], order), *answer,
                  position=picture_position(centre_px, floor_px - th / 2, background_size)))
    cw, ch = c["size"]
    chair_bottom = floor_px - chair_lift_px
    for name, dx in (("Left Chair", -chair_gap_px / 2 - cw / 4), ("Right Chair", chair_gap_px / 2 + cw / 4)):
        seat = [0, round((ch / 2 - c["seatY"]) / 100, 4)]
        scene.add(area(name, picture_position(centre_px + dx, chair_bottom - ch / 2, background_size), [1.9, 2.8], [seat],
                       picture=c["picture"], order=order - 60, sounds=["audio/sit.wav"], clipToPlay=sit_clip(),
                       offset=[0, -0.2]))
    bw, bh = b["size"]
    crumbs = obj("Crumbs", component("ParticleSystem", playOnAwake=False, looping=False, duration=0.8, startLifetime=0.7,
                                     startSpeed=2.2, startSize=0.16, gravity=5, spread=70, emissionRate=0,
                                     bursts=[{"time": 0, "count": 14}], sprite="art/kitchen/crumb.svg",
                                     sortingOrder=order + 300),
                 position=[0, 0.2])
    rim = round((bh / 2 - b["rimY"] - 16) / 100, 4)  # things stand on their lowest point: a little inside
    scene.add(area("Soup Bowl", picture_position(centre_px, table_top_px - bh / 2 + 6, background_size), [1.8, 1.2], [(0, rim)],
                   picture=b["picture"], order=order + 10, sounds=["audio/eat.wav"], offset=[0, 0.3], extras=[crumbs],
                   isTouchedObjectReset=True,
                   components=[component("ColorHandler", eatingParticles=local("Crumbs"), character=eater)]))

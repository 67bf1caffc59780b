# Tests of the scene library: python3 -m unittest discover -s tools/scenegen/playscene (scripts/test.sh runs them).
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from playscene import area, component, dumps, local, obj, thing  # noqa: E402
from playscene.scene import Scene  # noqa: E402


def shelf_scene():
    scene = Scene("Test")
    scene.add(area("Shelf", (0, 0), [2, 1], [(-0.5, 0), (0.5, 0)]))
    return scene


class Writing(unittest.TestCase):
    def test_numbers_and_key_order_do_not_depend_on_how_the_scene_was_built(self):
        a = {"name": "A", "position": [0.1 + 0.2, -0.0, 1 / 3], "components": [component("X", zeta=1, Alpha=2)]}
        b = {"components": [{"Alpha": 2, "zeta": 1, "class": "X"}], "position": [0.3, 0.0, 0.3333], "name": "A"}
        self.assertEqual(dumps(a), dumps(b))
        self.assertIn("[0.3, 0.0, 0.3333]", dumps(a))

    def test_refuses_what_json_cannot_hold(self):
        for bad in (float("nan"), float("inf"), {1, 2}):
            with self.assertRaises((ValueError, TypeError)):
                dumps({"name": "A", "value": bad})


class Lookups(unittest.TestCase):
    def test_objects_are_found_by_path(self):
        scene = shelf_scene()
        scene.add(obj("Cup"), under="Shelf/Point 2")
        self.assertEqual(scene.find("Shelf/Point 2/Cup")["name"], "Cup")
        with self.assertRaises(LookupError):
            scene.find("Shelf/Point 3")

    def test_local_references_become_full_paths(self):
        scene = Scene("Test")
        scene.add(obj("Holder"))
        scene.add(obj("Box", component("Refs", one=local("Inner"), many=[local("Inner")]),
                      children=[obj("Inner")]), under="Holder")
        written = scene.to_json()["objects"][0]["children"][0]["components"][0]
        self.assertEqual(written["one"], "Holder/Box/Inner")
        self.assertEqual(written["many"], ["Holder/Box/Inner"])

    def test_an_area_with_more_children_lists_its_points_by_path(self):
        scene = Scene("Test")
        scene.add(area("Plate", (0, 0), [1, 1], [(0, 0)], extras=[obj("Crumbs")]))
        data = scene.to_json()["objects"][0]["components"][-1]
        self.assertFalse(data["isAutoGet"])
        self.assertEqual(data["arrayOfPoints"], ["Plate/Point 1"])


class Checks(unittest.TestCase):
    def test_refuses_two_objects_of_one_name_under_one_parent(self):
        scene = shelf_scene()
        scene.add(obj("Cup"), under="Shelf/Point 1")
        scene.add(obj("Cup"), under="Shelf/Point 1")
        with self.assertRaisesRegex(ValueError, "Shelf/Point 1/Cup"):
            scene.to_json()

    def test_areas_a_thing_may_use_must_be_areas_of_the_scene(self):
        cases = [(["Shelf"], None), (["Shelf", "Shelff"], "no area 'Shelff'"), (["Lamp"], "not a placement area"),
                 (["Doll/Hand"], None)]  # inside a template copy: not seen, not refused
        for areas, fault in cases:
            with self.subTest(areas=areas):
                scene = shelf_scene()
                scene.add(obj("Lamp"))
                scene.add(obj("Doll", template="templates/doll.json"))
                scene.add(thing("Cup", "templates/things/item.json", areas), under="Shelf/Point 1")
                if fault:
                    with self.assertRaisesRegex(ValueError, fault):
                        scene.to_json()
                else:
                    scene.to_json()


if __name__ == "__main__":
    unittest.main()

# The art check's own tests: how it measures a picture's outline, what it takes for a colour
# written in place, and the shared weights a picture drawn at another size keeps.
#   python3 -m unittest discover -s tools/artgen -q
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402
import common  # noqa: E402
from common import BGOL, OL  # noqa: E402


def picture(body, w=200, h=200):
    f = tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False)
    f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>')
    f.close()
    return f.name


class MainOutline(unittest.TestCase):
    CASES = [
        ("the outline of the big shape, not its many small details",
         f'<circle cx="100" cy="100" r="90" fill="none" stroke="{OL}" stroke-width="5"/>'
         + "".join(f'<circle cx="{x}" cy="100" r="4" fill="none" stroke="{OL}" stroke-width="2"/>'
                   for x in range(20, 180, 20)), 5),
        ("a group's scale counts",
         f'<g transform="translate(10,10) scale(0.5)"><rect x="0" y="0" width="300" height="300" '
         f'stroke="{OL}" stroke-width="8"/></g>', 4),
        ("a thick dark line under a narrower coloured one outlines it on both sides",
         f'<path d="M10,100 L190,100" stroke="{OL}" stroke-width="14"/>'
         f'<path d="M10,100 L190,100" stroke="#FFCB3D" stroke-width="6"/>', 4),
        ("background outlines count too",
         f'<ellipse cx="100" cy="100" rx="90" ry="40" fill="#FFFFFF" stroke="{BGOL}" stroke-width="4"/>', 4),
        ("a stroke inherited from a group",
         f'<g stroke="{OL}" stroke-width="6"><rect x="10" y="10" width="180" height="180"/></g>', 6),
        ("lines in another colour are not outlines",
         f'<rect x="10" y="10" width="180" height="180" stroke="#FFFFFF" stroke-width="12"/>'
         f'<rect x="10" y="10" width="180" height="180" fill="none" stroke="{OL}" stroke-width="4.5"/>', 4.5),
    ]

    def test_cases(self):
        for what, body, expected in self.CASES:
            with self.subTest(what):
                path = picture(body)
                self.assertAlmostEqual(check.main_outline(check.outline_widths(path)), expected)
                os.unlink(path)

    def test_a_picture_without_outlines_has_no_weight(self):
        path = picture('<circle cx="100" cy="100" r="90" fill="#FFFFFF"/>')
        self.assertIsNone(check.main_outline(check.outline_widths(path)))
        os.unlink(path)


class ColourLiterals(unittest.TestCase):
    def faults(self, source):
        f = tempfile.NamedTemporaryFile("w", suffix=".py", delete=False)
        f.write(source)
        f.close()
        try:
            return check.colour_literals(f.name)
        finally:
            os.unlink(f.name)

    def test_colours_written_in_place_are_found(self):
        for source in ['x = "#A1B2C3"\n', "x = f'<rect fill=\"#FFF\"/>'\n", 'x = \'<path stroke="black"/>\'\n',
                       'x = "rgb(10, 20, 30)"\n']:
            with self.subTest(source):
                self.assertEqual(len(self.faults(source)), 1)

    def test_palette_names_comments_and_references_pass(self):
        source = ('# a comment may say #ABCDEF\n'
                  'x = f\'<rect fill="{P["red"]}" stroke="{OL}"/>\'\n'
                  'y = \'<rect fill="none" stroke="url(#sky)"/>\'\n')
        self.assertEqual(self.faults(source), [])


class DrawnAt(unittest.TestCase):
    def test_a_picture_shown_smaller_draws_its_lines_wider(self):
        with tempfile.TemporaryDirectory() as out:
            old = common.OUT
            common.OUT = out
            try:
                body = f'<circle cx="50" cy="50" r="40" fill="none" stroke="{OL}" stroke-width="5"/>'
                common.svg("a.svg", 100, 100, body, drawn_at=0.5)
                common.copy_drawn_at("a.svg", "b.svg", 2, "at twice the size")
                widths = [check.outline_widths(os.path.join(out, n)) for n in ("a.svg", "b.svg")]
            finally:
                common.OUT = old
        self.assertEqual(widths, [{10.0: 80.0}, {5.0: 80.0}])


class CharacterSizes(unittest.TestCase):
    def test_a_character_smaller_in_one_place_is_named(self):
        faults = check.character_faults({"Leo": {"Kitchen Interior": 288, "Market": 230},
                                         "Mia": {"Kitchen Interior": 288, "Market": 290}})
        self.assertEqual(len(faults), 1)
        self.assertIn("Leo", faults[0])
        self.assertIn("Market 230 px", faults[0])


if __name__ == "__main__":
    unittest.main()

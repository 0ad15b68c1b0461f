"""The ball pictures tell every colour apart in greyscale and for the three colour-vision deficiencies."""
import itertools
import sys
import unittest
from pathlib import Path

import numpy as np

from colour_distance import SIMULATIONS, ciede2000, lab_as_seen, mean_distance, over_white, read_png

SPRITES = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "resources/sprites")
NAMES = ["black", "blue", "green", "grey", "purple", "red", "yellow"]
# The least mean CIEDE2000 any two balls may show, per way of seeing them, averaged over the pixels either
# ball covers and, as a second reading, over the whole 25 x 25 picture with its white corners (which thins
# every figure by the same share). Normal vision keeps at least what the balls had before they got marks.
GOALS = {"normal": 20.8, "protanopia": 15.0, "deuteranopia": 15.0, "tritanopia": 15.0, "greyscale": 10.0}
WHOLE_PICTURE_GOALS = dict(GOALS, normal=16.1)

class Ciede2000(unittest.TestCase):
    # Rows of the published test data for CIEDE2000 (Sharma, Wu and Dalal, 2005): L, a, b of each colour and
    # the difference. They cover the hue-angle wrap-around, the mean hue on either side of 180 degrees, a
    # colour without chroma, the blue region's rotation term and very dark colours.
    SHARMA = [
        ((50.0000, 2.6772, -79.7751), (50.0000, 0.0000, -82.7485), 2.0425),
        ((50.0000, -1.3802, -84.2814), (50.0000, 0.0000, -82.7485), 1.0000),
        ((50.0000, 0.0000, 0.0000), (50.0000, -1.0000, 2.0000), 2.3669),
        ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0009), 7.1792),
        ((50.0000, 2.4900, -0.0010), (50.0000, -2.4900, 0.0011), 7.2195),
        ((50.0000, -0.0010, 2.4900), (50.0000, 0.0009, -2.4900), 4.8045),
        ((50.0000, -0.0010, 2.4900), (50.0000, 0.0011, -2.4900), 4.7461),
        ((50.0000, 2.5000, 0.0000), (73.0000, 25.0000, -18.0000), 27.1492),
        ((50.0000, 2.5000, 0.0000), (56.0000, -27.0000, -3.0000), 31.9030),
        ((90.9257, -0.5406, -0.9208), (88.6381, -0.8985, -0.7239), 1.5381),
        ((90.8027, -2.0831, 1.4410), (91.1528, -1.6435, 0.0447), 1.4441),
        ((6.7747, -0.2908, -2.4247), (5.8714, -0.0985, -2.2286), 0.6377),
        ((2.0776, 0.0795, -1.1350), (0.9033, -0.0636, -0.5514), 0.9082),
    ]

    def test_published_pairs(self):
        for lab1, lab2, expected in self.SHARMA:
            with self.subTest(lab1=lab1, lab2=lab2):
                self.assertAlmostEqual(float(ciede2000(lab1, lab2)), expected, places=4)
                self.assertAlmostEqual(float(ciede2000(lab2, lab1)), expected, places=4)

    def test_many_pairs_at_once(self):
        first, second, expected = zip(*self.SHARMA)
        np.testing.assert_allclose(ciede2000(np.array(first), np.array(second)), expected, atol=5e-5)


class Simulations(unittest.TestCase):
    # Checks on the typed-in matrices that need no second copy of them.
    def test_white_stays_white(self):
        # Each simulation keeps the neutral axis: a white board is white for everyone.
        for name, matrix in SIMULATIONS.items():
            with self.subTest(name):
                np.testing.assert_allclose(matrix.sum(axis=1), 1.0, atol=1e-5)

    def test_red_green_dichromats_see_a_plane_of_colours(self):
        # Missing one of three cone types, every colour a protanope or deuteranope sees lies on one plane.
        for name in ("protanopia", "deuteranopia"):
            with self.subTest(name):
                self.assertLess(np.linalg.svd(SIMULATIONS[name], compute_uv=False).min(), 1e-5)


class BallPictures(unittest.TestCase):
    def closest_pairs(self, suffix, whole):
        balls = [read_png(SPRITES / f"ball{n}{suffix}.png") for n in range(len(NAMES))]
        return {condition: min((mean_distance(balls[i], balls[j], condition, whole), NAMES[i], NAMES[j])
                               for i, j in itertools.combinations(range(len(NAMES)), 2))
                for condition in GOALS}

    def test_every_pair_is_far_enough_apart(self):
        for scale, suffix in (("1x", ""), ("2x", "@2x"), ("3x", "@3x")):
            for whole, goals in ((False, GOALS), (True, WHOLE_PICTURE_GOALS)):
                table = self.closest_pairs(suffix, whole)
                print(f"\n{scale}: closest pair per condition, mean CIEDE2000 over "
                      + ("the whole picture" if whole else "the pixels either ball covers"))
                for condition, (distance, first, second) in table.items():
                    print(f"  {condition:13s} {first + '/' + second:14s} {distance:5.1f}  (at least {goals[condition]})")
                for condition, (distance, first, second) in table.items():
                    with self.subTest(scale=scale, condition=condition, whole_picture=whole):
                        self.assertGreaterEqual(round(distance, 1), goals[condition], f"{first} and {second}")

class Marks(unittest.TestCase):
    # Where each ball's mark lies and where it leaves the body bare, as points in pixels of a 24-pixel disc
    # from its middle, each the middle of a 1x pixel that the mark covers wholly or not at all: the ring's
    # band and its hole, the plus's arms and a corner between them, and so on. Written here from the marks'
    # shapes, not from the drawing script.
    MARKS = {
        "black": ([(4.5, 0.5), (-4.5, -0.5), (0.5, 4.5), (-0.5, -4.5)], [(0.5, 0.5), (-0.5, -0.5)]),
        "blue": ([(0.5, 4.5), (4.5, -0.5), (-0.5, -0.5)], [(3.5, 3.5), (-3.5, 3.5)]),
        "green": ([(0.5, 0.5), (3.5, 3.5), (-3.5, 3.5)], [(0.5, 4.5), (4.5, -0.5)]),
        "grey": ([(4.5, 0.5), (0.5, -4.5), (4.5, 4.5)], [(0.5, 0.5), (-0.5, 0.5)]),
        "purple": ([(0.5, 0.5), (4.5, 0.5), (0.5, -4.5)], [(-5.5, 5.5), (5.5, -5.5)]),
        "red": ([(0.5, 3.5), (3.5, 3.5), (0.5, 0.5)], [(3.5, -3.5), (5.5, -1.5)]),
        "yellow": ([(0.5, 0.5), (4.5, 0.5), (-4.5, -0.5)], [(0.5, 4.5), (0.5, -4.5)]),
    }
    # The least difference in lightness (CIELAB L*) between the mark and the bare body beside it: what
    # tells a ball's mark without colour.
    LEAST_CONTRAST = 20.0

    def test_every_ball_wears_its_mark_at_every_scale(self):
        for scale, suffix in ((1, ""), (2, "@2x"), (3, "@3x")):
            for index, name in enumerate(NAMES):
                with self.subTest(ball=name, scale=f"{scale}x"):
                    rgb, _ = over_white(read_png(SPRITES / f"ball{index}{suffix}.png"))
                    lightness = lab_as_seen(rgb, "normal")[..., 0]

                    def at(point):
                        # The picture's pixel at the point's middle; the disc's middle is 12 1x pixels in.
                        u, v = point
                        return float(lightness[int((12 + v) * scale), int((12 + u) * scale)])

                    on, off = self.MARKS[name]
                    bare = [at(point) for point in off]
                    for point in on:
                        contrast = min(abs(at(point) - body) for body in bare)
                        self.assertGreaterEqual(contrast, self.LEAST_CONTRAST, f"no mark at {point}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

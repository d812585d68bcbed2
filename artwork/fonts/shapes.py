"""The vocabulary in which the pictures are drawn. Y grows downwards; angles are degrees, clockwise from the right."""

import functools
import logging
import math

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

ICON_FONT = "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"
ICON_GRID = 24


class Shape:
    """Polygons under the non-zero rule. a + b covers both; a - b cuts b, which must lie within a, out of it."""

    def __init__(self, contours=()):
        self.contours = list(contours)

    def __add__(self, other):
        return Shape(self.contours + other.contours)

    def __sub__(self, other):
        return self + other.reversed()

    def reversed(self):
        return Shape(contour[::-1] for contour in self.contours)

    def solid(self):
        """Turned the way that TrueType wants ink to be."""
        area = sum(x0 * y1 - x1 * y0 for c in self.contours for (x0, y0), (x1, y1) in zip(c, c[1:] + c[:1]))
        return self if area > 0 else self.reversed()

    def mapped(self, function):
        return Shape([function(x, y) for x, y in contour] for contour in self.contours).solid()

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def scaled(self, factor, cx=0, cy=0):
        return self.mapped(lambda x, y: (cx + (x - cx) * factor, cy + (y - cy) * factor))

    def turned(self, angle, cx=12, cy=12):
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        return self.mapped(lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))

    def mirrored(self, cx=12):
        return self.mapped(lambda x, y: (2 * cx - x, y))


def union(shapes):
    return sum(shapes, Shape())


def points_of(path):
    """A path is a list of points, or the text "x,y x,y ..."."""
    if isinstance(path, str):
        return [tuple(map(float, point.split(","))) for point in path.split()]
    return list(path)


def arc(cx, cy, radius, start, end, ry=None):
    steps = max(2, round(abs(end - start) / 9))
    angles = (math.radians(start + (end - start) * step / steps) for step in range(steps + 1))
    return [(cx + radius * math.cos(angle), cy + (ry or radius) * math.sin(angle)) for angle in angles]


def spline(path):
    """A smooth path from the first point to the last that cuts the corners between."""
    points = points_of(path)
    for _ in range(3):
        cuts = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
                for (x0, y0), (x1, y1) in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = points[:1] + cuts[1:-1] + points[-1:]
    return points


def plot(function, left=2, right=22, middle=12):
    """The graph of a function of 0..1, upwards from the middle."""
    steps = 96
    return [(left + (right - left) * step / steps, middle - function(step / steps)) for step in range(steps + 1)]


def sine(cycles):
    return math.sin(2 * math.pi * cycles)


def polygon(path):
    return Shape([points_of(path)]).solid()


def box(left, top, right, bottom):
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)])


def frame(left, top, right, bottom, width=2):
    return box(left, top, right, bottom) - box(left + width, top + width, right - width, bottom - width)


def disc(cx, cy, radius, ry=None):
    return polygon(arc(cx, cy, radius, 0, 360, ry)[:-1])


def ring(cx, cy, radius, width=2, ry=None):
    return disc(cx, cy, radius, ry) - disc(cx, cy, radius - width, ry and ry - width)


def line(path, width=2):
    """A stroke with square-cut ends and mitred corners, of which the sharpest are blunted."""
    points = points_of(path)
    normals = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        normals.append(((y0 - y1) / length, (x1 - x0) / length))

    left, right = [], []
    for (x, y), (ax, ay), (bx, by) in zip(points, normals[:1] + normals, normals + normals[-1:]):
        bend = 1 + ax * bx + ay * by
        offsets = [((ax + bx) / bend, (ay + by) / bend)] if bend > 0.4 else [(ax, ay), (bx, by)]
        left += [(x + dx * width / 2, y + dy * width / 2) for dx, dy in offsets]
        right += [(x - dx * width / 2, y - dy * width / 2) for dx, dy in offsets]
    return polygon(left + right[::-1])


def lines(*paths, width=2):
    return union(line(path, width) for path in paths)


class _FlatteningPen(BasePen):
    STEPS = 6

    def __init__(self, glyph_set):
        super().__init__(glyph_set)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([point])

    def _lineTo(self, point):
        self.contours[-1].append(point)

    def _qCurveToOne(self, control, end):
        start = self._getCurrentPoint()
        for t in (step / self.STEPS for step in range(1, self.STEPS + 1)):
            self._lineTo(tuple((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, control, end)))


@functools.cache
def _icon_font():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # it remarks on the padding of this font's names
    return TTFont(ICON_FONT)


def icon(name):
    """A picture of the icon font, on a grid of 24 x 24."""
    font = _icon_font()
    glyph = font["glyf"][name]
    pen = _FlatteningPen(None)
    glyph.draw(pen, font["glyf"])
    unit = ICON_GRID / font["head"].unitsPerEm
    return Shape(pen.contours).mapped(lambda x, y: (x * unit, (font["hhea"].ascent - y) * unit))


def on_pixels(shape):
    """From the grid of 24 x 24 to the 16 x 16 pixels of an em."""
    return shape.scaled(16 / ICON_GRID)

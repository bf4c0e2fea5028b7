"""Reads path data back, to tidy its numbers and to learn how much room a drawing takes."""

import functools
import math
import re

from kit.paths import number, polar

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?"
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "T": 2, "C": 6, "S": 4, "A": 7}
_STEPS = [step / 12 for step in range(1, 13)]
_DIRECTIONS = [polar(1, degrees) for degrees in range(0, 360, 15)]


def _commands(path):
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", path):
        yield letter, [float(value) for value in re.findall(_NUMBER, text)]


@functools.cache
def tidy(path):
    """The same path with its numbers rounded and no needless spaces."""
    parts = (letter + " ".join(number(value, 2) for value in values) for letter, values in _commands(path))
    return "".join(parts).replace(" -", "-")


def _curve_point(controls, share):
    while len(controls) > 1:
        controls = [a + (b - a) * share for a, b in zip(controls, controls[1:])]
    return controls[0]


def _arc_points(start, end, radius_x, radius_y, is_large, is_clockwise):
    """Points along an upright elliptical arc, worked out on the unit circle."""
    if not radius_x or not radius_y or start == end:
        return [end]
    first, last = (complex(point.real / radius_x, point.imag / radius_y) for point in (start, end))
    half = (last - first) / 2
    rise = math.sqrt(max(0, 1 - abs(half) ** 2)) * (1 if is_large != is_clockwise else -1)
    centre = first + half + 1j * half / abs(half) * rise
    turn = (last - centre) / (first - centre)
    sweep = math.degrees(math.atan2(turn.imag, turn.real)) % 360 - (0 if is_clockwise else 360)
    points = (centre + (first - centre) * complex(*polar(1, sweep * share)) for share in _STEPS)
    return [complex(point.real * radius_x, point.imag * radius_y) for point in points] + [end]


def _segments(path):
    """The path's commands, one set of arguments at a time."""
    for letter, values in _commands(path):
        if letter in "Zz":
            yield letter, []
            continue
        count = _ARGUMENT_COUNTS[letter.upper()]
        for first in range(0, len(values), count):
            yield letter, values[first : first + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _trace(path):
    """Points along the path, as complex numbers."""
    points = []
    here = start = handle = 0j
    for letter, values in _segments(path):
        kind, origin = letter.upper(), here if letter.islower() else 0j
        given = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        if kind == "Z":
            points.append(start)
        elif kind == "H":
            points.append(complex(origin.real + values[0], here.imag))
        elif kind == "V":
            points.append(complex(here.real, origin.imag + values[0]))
        elif kind == "A":
            points += _arc_points(here, origin + complex(*values[5:]), *values[:2], *values[3:5])
        elif kind in "ML":
            points += given
        else:
            controls = [here] + ([2 * here - handle] if kind in "TS" else []) + given
            points += [_curve_point(controls, share) for share in _STEPS]
        here = points[-1]
        handle = controls[-2] if kind in "QTCS" else here
        start = here if kind == "M" else start
    return points


def hull(points, margin=0):
    """The outermost of the points in each of a fan of directions, pushed out by a margin."""
    if not points:
        return ()
    outermost = []
    for dx, dy in _DIRECTIONS:
        x, y = max(points, key=lambda point: point[0] * dx + point[1] * dy)
        outermost.append((x + dx * margin, y + dy * margin))
    return tuple(outermost)


@functools.cache
def path_hull(path, margin=0):
    """The hull of a path."""
    return hull([(point.real, point.imag) for point in _trace(path)], margin)

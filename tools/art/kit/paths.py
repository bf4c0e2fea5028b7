"""Builders of SVG path data. Paths add up as strings, and where two overlap they cut a hole."""

import math
import random


def number(value, digits=1):
    """A number as short as it can be written."""
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def polar(radius, degrees):
    """The point at a distance and an angle, clockwise from the right."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def polyline(points):
    """An open line through the points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points):
    """A closed shape with the points as its corners."""
    return polyline(points) + "Z"


def ellipse(x, y, radius, radius_y=None):
    """An ellipse around a centre; a circle when only one radius is given."""
    half = f"a{radius} {radius_y or radius} 0 1 0"
    return f"M{x - radius} {y}{half} {2 * radius} 0{half} {-2 * radius} 0Z"


def rect(x, y, width, height, radius=0):
    """A rectangle from its top left corner, with optional round corners."""
    if not radius:
        return f"M{x} {y}h{width}v{height}h{-width}Z"
    across, down = width - 2 * radius, height - 2 * radius
    corner = f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
        f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}Z"
    )


def arc(radius, start, end):
    """An open arc around the origin, clockwise between two angles."""
    (x0, y0), (x1, y1) = polar(radius, start), polar(radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def sector(radius, start, end):
    """A slice of pie around the origin."""
    return arc(radius, start, end) + "L0 0Z"


def cog(radius, teeth=8, depth=0.24):
    """The outline of a gear around the origin; `depth` is the teeth's share of the radius."""
    root = radius * (1 - depth)
    profile = ((root, -0.3), (radius, -0.18), (radius, 0.18), (root, 0.3), (root, 0.5))
    return polygon(
        polar(reach, 360 / teeth * (tooth + phase)) for tooth in range(teeth) for reach, phase in profile
    )


def star(radius, points=5, waist=0.52):
    """A star around the origin with one point straight up."""
    return polygon(
        polar(radius * (waist if corner % 2 else 1), 180 / points * corner - 90)
        for corner in range(2 * points)
    )


def puff(x, y, radius, radius_y, lobes=8, seed=1, flatness=0.58):
    """A billowing ellipse for crowns, clouds and smoke; a `flatness` of 0.5 gives half-circle lobes."""
    chance = random.Random(seed)
    angles = [(lobe + chance.uniform(-0.18, 0.18)) * math.tau / lobes for lobe in range(lobes)]
    corners = [(x + radius * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]
    path = polyline(corners[:1])
    for start, end in zip(corners, corners[1:] + corners[:1]):
        bulge = number(math.dist(start, end) * flatness)
        path += f"A{bulge} {bulge} 0 0 1 {number(end[0])} {number(end[1])}"
    return path + "Z"

"""Marks of honour for chests, league badges and crests, each around the origin."""

from kit.art import group
from kit.paint import fill, flat, line, shape
from kit.palette import CREAM, GOLD, LEAF, RED, WHITE, darker, lighter
from kit.paths import ellipse, polar, polygon, rect, star
from kit.symmetry import mirrored


def jewel(radius, colour, corners=6):
    """A faceted stone seen from above."""
    outer = [polar(radius, 360 / corners * corner - 90) for corner in range(corners)]
    facets = group(
        fill(polygon([(0, 0), start, end]), lighter(colour, 0.55) if sum(start + end) < 0 else darker(colour))
        for start, end in zip(outer, outer[1:] + outer[:1])
    )
    table = fill(polygon((x * 0.55, y * 0.55) for x, y in outer), colour)
    glint = fill(ellipse(-radius * 0.22, -radius * 0.22, radius * 0.16), WHITE)
    return flat(polygon(outer), colour, min(3, radius / 3.5), facets + table + glint)


def faceted_star(radius, colour=GOLD, points=5):
    """A star with a light and a dark side to each point."""
    step = 360 / points
    shaded = "".join(
        polygon([(0, 0), polar(radius, step * point - 90), polar(radius, step * (point + 0.5) - 90)])
        for point in range(points)
    )
    return flat(star(radius, points), lighter(colour, 0.3), 3, fill(shaded, darker(colour, 0.6)))


def crown(colour=GOLD, stone=RED, points=3):
    """A crown about 64 wide that stands on the origin."""
    tips = [(-32, -30), (0, -40), (32, -30)]
    if points == 5:
        tips = [(-38, -26), (-20, -35), (0, -44), (20, -35), (38, -26)]
    corners = [(-26, -4)]
    for tip, following in zip(tips, tips[1:]):
        corners += [tip, ((tip[0] + following[0]) * 0.46, -17)]
    return (
        shape(polygon(corners + [tips[-1], (26, -4)]), colour, 3, 3)
        + group(flat(ellipse(x, y, 4.5), lighter(colour, 0.7), 2.5) for x, y in tips)
        + shape(rect(-29, -8, 58, 11, 4), colour, 3, 3, side=0)
        + jewel(8, stone, 4).at(0, -11)
    )


def wing(colour=CREAM, feathers=3):
    """A right wing that grows from the origin, and rises higher the more feathers it has."""
    pieces = []
    for index in range(feathers):
        length = 36 + index * 8
        blade = f"M0-8Q{length * 0.6}-6 {length}-12Q{length * 0.95} 11 {length * 0.5} 11L0 9Z"
        tone = darker(colour, 0.12 * (feathers - 1 - index))
        pieces.append(shape(blade, tone, 4, 2.8, side=0).at(0, 10 - index * 6, turn=30 - index * 17))
    return group(pieces)


def laurel(radius, colour=LEAF, leaves=6):
    """A wreath that is open at the top."""
    leaf = shape("M0 0Q-11-12 0-27Q11-12 0 0Z", colour, 2, 2.5, line("M0-3V-16", darker(colour), 1.5), side=4)
    sprig = leaf.at(turn=-24, scale=0.9) + leaf.at(turn=34)
    angles = [76 - index * 17 for index in reversed(range(leaves))]
    return mirrored(group(sprig.at(*polar(radius, angle), turn=angle) for angle in angles))


def horn(colour=CREAM):
    """A right horn that curves up from the origin."""
    rings = line("M8-12Q14-6 14 6M17-18Q24-15 28-6", darker(colour, 1.5), 2)
    return shape("M-4-9Q22-10 23-42Q42-12 22 4Q12 11-4 10Z", colour, 4, 3, rings)


def streamers(colour):
    """The two ends of a ribbon that hang from the origin."""
    stripe = fill(rect(-3, 0, 6, 50), lighter(colour, 0.7))
    return mirrored(flat("M-12 0H12V46L0 37L-12 46Z", colour, 3, stripe).at(8, 0, turn=-22))

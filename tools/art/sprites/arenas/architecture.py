"""Walls, roofs and openings, from which the arenas' landmarks are put together.

Each part has the middle of its lower edge on the origin.
"""

from kit.art import NOTHING, group
from kit.ornaments import rivet
from kit.paint import fill, flat, line, shadow, shape
from kit.palette import BRASS, DARK_WOOD, GLOW, GOLD, INK, RED, ROCK, WHITE, WOOD, darker
from kit.paths import cog, ellipse, polar, polygon, polyline, puff, rect
from kit.tints import LAMPLIGHT


def bricks(half, height, colour):
    """A few stones that show in a wall."""
    rows = enumerate(range(22, int(height), 27))
    spots = ((half * (-0.75, 0.2, -0.45, 0.4)[row % 4], -y) for row, y in rows)
    return fill("".join(rect(x, y, 19, 10, 3) for x, y in spots), darker(colour, 0.55))


def bands(half, levels, colour, width):
    """Stripes that curve round a drum at the given heights."""
    return line("".join(f"M{-half} {-y}Q0 {half * 0.36 - y} {half} {-y}" for y in levels), colour, width)


def drum(half, height, colour, top=None, inside=None):
    """A round wall that narrows to a half width of `top`, of stone unless `inside` gives a pattern."""
    top = top or half - 3
    path = f"M{-half} 0L{-top} {-height}H{top}L{half} 0Q0 {half * 0.36} {-half} 0Z"
    shade = fill(polygon([(top * 0.5, -height), (half + 9, -height), (half + 9, 40), (half * 0.55, 40)]), INK)
    pattern = bricks(top, height, colour) if inside is None else inside
    return shape(path, colour, 3, 4, pattern + shade.faded(0.17))


def block(half, height, colour, inside=NOTHING):
    """A straight wall or slab."""
    return shape(rect(-half, -height, 2 * half, height, 4), colour, 4, 4, inside, side=min(18, half * 0.3))


def planks(half, height, colour):
    """A wall of boards."""
    seams = "".join(f"M{-half} {-y}H{half}" for y in range(16, height, 16))
    return block(half, height, colour, line(seams, darker(colour, 1.4), 2.5))


def cone(half, height, colour):
    """A pointed roof."""
    waist = f"{half * 0.36} {-height * 0.36}"
    path = f"M{-half} 0Q-{waist} 0 {-height}Q{waist} {half} 0Q0 {half * 0.36} {-half} 0Z"
    courses = bands(half, (height * 0.32, height * 0.56), darker(colour, 1.3), 2.5)
    return shape(path, colour, 4, 4, courses, side=half * 0.4) + shape(ellipse(0, -height, 6.5), GOLD, 2)


def dome(half, height, colour, inside=NOTHING):
    """A round roof."""
    path = f"M{-half} 0A{half} {height} 0 0 1 {half} 0Q0 {half * 0.36} {-half} 0Z"
    sheen = f"M{-half * 0.7} {-height * 0.4}Q{-half * 0.6} {-height * 0.7} {-half * 0.3} {-height * 0.8}"
    gleam = line(sheen, WHITE, 5, 0.6)
    return shape(path, colour, 5, 4, inside + gleam, side=half * 0.25)


def onion(half, height, colour):
    """A roof that swells and then runs to a point."""
    def flank(share):
        return f"{half * share * 1.6} {-height * 0.5} {half * share * 0.3} {-height * 0.62} 0 {-height}"

    path = f"M{-half * 0.8} 0C{flank(-1)}C{half * 0.3} {-height * 0.62} {half * 1.6} {-height * 0.5} "
    path += f"{half * 0.8} 0Q0 {half * 0.3} {-half * 0.8} 0Z"
    ribs = line("".join(f"M{half * share * 0.7} 8C{flank(share)}" for share in (-0.4, 0.4)), darker(colour))
    return shape(path, colour, 5, 4, ribs, side=half * 0.3) + shape(ellipse(0, -height, 6.5), GOLD, 2)


def roof(half, height, colour):
    """A shingled roof, seen from its long side."""
    ridge = half - height * 0.4
    shingles = "".join(
        f"M{-half - y % 2 * 11} {-y}" + "q11 11 22 0" * (half // 11 + 1) for y in range(17, height, 17)
    )
    path = polygon([(-half, 0), (-ridge, -height), (ridge, -height), (half, 0)])
    return shape(path, colour, 6, 4, line(shingles, darker(colour), 2.5))


def battlement(half, colour, merlons=4):
    """A crenellated parapet."""
    width = 2 * half / (2 * merlons - 1)
    teeth = f"h{width}v12h{width}v-12" * (merlons - 1)
    return shape(f"M{-half} 0v-32{teeth}h{width}v32Q0 {half * 0.3} {-half} 0Z", colour, 4, 4, side=half * 0.2)


def arch(width, height):
    """The path of a round-topped opening."""
    return f"M{-width / 2} 0v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V0Z"


def window(x, y, width=20, colour=LAMPLIGHT):
    """An arched window with glazing bars."""
    bars = line(f"M0 0V{-width * 1.5}M{-width} {-width * 0.65}H{width}", INK, 2.2)
    return flat(arch(width, width * 1.5), colour, 3.5, bars).at(x, y)


def porthole(x, y, radius=14, colour=GLOW):
    """A round window in a brass ring."""
    glass = shape(ellipse(x, y, radius * 0.66), colour, 3, 2.5)
    return shape(ellipse(x, y, radius), BRASS, 2, 3) + glass


def gate(width, height, frame=ROCK, leaf=WOOD):
    """A double door in its frame."""
    doors = flat(arch(width - 16, height - 9), leaf, 3, line(f"M0 0V{-height}"))
    knobs = rivet(-7, -height * 0.36, 3) + rivet(7, -height * 0.36, 3)
    return shape(arch(width, height), frame, 3) + doors + knobs


def clock_face(radius, rim=BRASS):
    """A clock in a toothed rim, around the origin."""
    hours = line(
        "".join(polyline([polar(21, hour), polar(24, hour)]) for hour in range(0, 360, 30)), INK, 1.6
    )
    face = flat(ellipse(0, 0, 28), WHITE) + hours + line("M0-17V0L12 7", INK, 4) + fill(ellipse(0, 0, 4), RED)
    return shape(cog(radius, 12, 0.16), rim, 4, 4) + face.at(scale=radius / 42)


def turret(half, height, wall, tiles, cap=cone, pane=LAMPLIGHT):
    """A round tower with a window and a roof."""
    top = cap(half + 10, half * (1.3 if cap is dome else 2.5), tiles).at(0, -height + 2)
    return drum(half, height, wall) + window(-2, -height + half * 1.8, half * 0.62, pane) + top


def chimney(half, height, colour):
    """A stack with a collar."""
    return drum(half, height, colour) + block(half + 4, 13, darker(colour, 0.5)).at(0, 4 - height)


def smoke(x, y, colour=WHITE):
    """Three puffs that rise to the right from a point."""
    puffs = ((0, -8, 8), (12, -30, 12), (34, -56, 17))
    trail = group(shape(puff(px, py, size, size * 0.7, 6, size), colour, 4, 3) for px, py, size in puffs)
    return trail.at(x, y)


def cottage(wall, tiles):
    """A small house."""
    house = chimney(9, 50, ROCK).at(26, -66) + planks(48, 58, wall) + roof(60, 48, tiles).at(0, -52)
    return grounded(house + flat(arch(26, 40), DARK_WOOD).at(-18, 0) + window(20, -14, 19))


def grounded(art, outline=4.5):
    """A drawing outlined and set on its shadow."""
    left, _, right, _ = art.bounds()
    reach = min(170, (right - left) * 0.56)
    return shadow(6, 4, reach, reach * 0.24) + art.outlined(outline)

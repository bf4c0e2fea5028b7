"""The small motifs that recur everywhere: gears, rivets and sparkles."""

from kit.paint import fill, flat, shape
from kit.palette import BRASS, CREAM, WHITE, darker
from kit.paths import cog, ellipse

RIVET_HEAD = "#FFF0B8"
RIVET_EDGE = "#7A4020"


def gear(radius, colour=BRASS, teeth=8, edge=3.5):
    """A shaded gear with a hub, around the origin."""
    return (
        shape(cog(radius, teeth), colour, radius * 0.12, edge)
        + flat(ellipse(0, 0, radius * 0.46), darker(colour), edge * 0.7)
        + flat(ellipse(0, 0, radius * 0.22), CREAM, edge * 0.7)
    )


def rivet(x, y, radius=5):
    """A brass rivet head."""
    return flat(ellipse(x, y, radius), RIVET_HEAD, 2.2, ink=RIVET_EDGE)


def sparkle(x, y, radius, colour=WHITE):
    """A four-pointed glint."""
    glint = fill("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour)
    return glint.at(x, y, radius / 10)

"""Plain white shapes for the game to tint, stretch and fade."""

from figures.widgets import inner_rect, sliced
from kit.art import group
from kit.paint import fill, halo, line, radial
from kit.palette import WHITE
from kit.paths import cog, ellipse, rect, sector
from kit.sprite import Sprite, centred

RAY_COUNT = 14


def rays(radius):
    """A sunburst that fades towards its rim."""
    step = 360 / RAY_COUNT
    beams = "".join(sector(radius, ray * step, (ray + 0.5) * step) for ray in range(RAY_COUNT))
    fade = radial((0, WHITE, 1), (0.45, WHITE, 0.55), (1, WHITE, 0))
    return fill(ellipse(0, 0, radius), fade).clipped(beams)


def soft_rect(size, spread):
    """A rounded rectangle whose edge fades out over `spread`."""
    return group(
        fill(inner_rect(size, size, 48 - inset, inset), WHITE, 0.03 + inset / 90)
        for inset in range(0, spread, 2)
    )


def sprites():
    yield Sprite("shapes/disc", fill(ellipse(0, 0, 63), WHITE), centred(128))
    yield Sprite("shapes/ring", line(ellipse(0, 0, 72), WHITE, 14), centred(160))
    yield Sprite("shapes/gear", fill(cog(126, 10, 0.2) + ellipse(0, 0, 48), WHITE), centred(256))
    yield sliced("shapes/rounded", fill(rect(0, 0, 56, 56, 24), WHITE), 56, 56, 26)
    yield sliced("shapes/rounded_small", fill(rect(0, 0, 28, 28, 12), WHITE), 28, 28, 13)
    yield sliced("shapes/rounded_outline", line(inner_rect(72, 72, 26, 4), WHITE, 8), 72, 72, 32)
    yield sliced("shapes/rounded_glow", soft_rect(104, 28), 104, 104, 50)
    yield Sprite("shapes/glow", halo(0, 0, 256, opacity=1), centred(512), resolution=0.25)
    yield Sprite("shapes/rays", rays(450), centred(900), resolution=0.5)

"""The red dragon."""

from kit.art import group
from kit.ornaments import gear
from kit.paint import fill, flat, line, rod, shape
from kit.palette import CREAM, GOLD, INK, ORANGE, RED, SOIL, WHITE
from kit.paths import ellipse
from kit.symmetry import mirrored
from kit.tints import CORAL, CRIMSON, LAMPLIGHT, SPONGE


def dragon_head():
    """The horned head from the front, with the origin between the eyes."""
    horn = shape("M18-34Q46-44 44-84Q74-44 40-14Z", CREAM, 4)
    frill = shape("M38-18L76-20L60 0L74 14L38 22Z", ORANGE, 3)
    skull = shape("M-48-8C-48-60 48-60 48-8Q50 12 38 22H-38Q-50 12-48-8Z", RED, 5, 4)
    eye = flat("M9-8L37-22Q40 2 20 2Q12 0 9-8Z", LAMPLIGHT, 3, fill(ellipse(23, -8, 3.5, 10), INK))
    muzzle = shape("M-38 22Q-38 2 0 2Q38 2 38 22Q40 54 0 54Q-40 54-38 22Z", CORAL, 6)
    features = fill(ellipse(13, 16, 4.5, 3.5), INK) + flat("M14 36L21 52L27 33Z", WHITE, 2.5)
    brow = flat("M-10-44L0-68L10-44L0-30Z", GOLD)
    return (
        mirrored(horn + frill)
        + skull
        + brow
        + mirrored(eye)
        + muzzle
        + line("M-32 30Q0 44 32 30")
        + mirrored(features)
    )


def seated_dragon():
    """The whole beast, sitting on the origin with its wings spread and a gear in its claws."""
    membrane = "M30-110L112-226Q190-216 236-130Q200-146 180-104Q146-128 122-82Q90-100 50-56Z"
    wing = shape(membrane, ORANGE, 7, 4, line("M112-226L180-104M112-226L122-82", CRIMSON, 5))
    wing += rod("M36-110L112-226Q190-216 236-130", RED, 9) + flat("M102-230L108-252L122-230Z", CREAM)
    tail = shape("M40-8Q150 20 156-50Q142-18 50-50Z", RED, 5, 4) + shape("M138-46L164-84L174-38Z", GOLD, 3)
    plates = line("".join(f"M-40 {-y}q40 14 80 0" for y in range(0, 120, 19)), SOIL)
    belly = flat(ellipse(0, -44, 36, 78), SPONGE, 3, plates)
    body = shape("M-30-150Q-76-70-62 0Q0 20 62 0Q76-70 30-150Z", RED, 5, 4, belly, side=14)
    claws = group(flat("M-6 0Q0-14 6 0L0 10Z", CREAM, 2.5).at(x, 6) for x in (44, 60, 76))
    leg = shape(ellipse(64, -30, 28, 34), RED, 6) + shape(ellipse(60, -2, 28, 13), RED, 4) + claws
    arm = rod("M44-96Q52-66 30-60", RED, 16)
    prize = gear(28, GOLD).at(0, -58)
    return (
        mirrored(wing) + tail + body + mirrored(leg) + prize + mirrored(arm) + dragon_head().at(0, -166)
    ).outlined()

"""The armies: soldiers in moving parts and looking left, towers, arrows and the shadow."""

from figures import forts, soldiers, weapons
from figures.ranks import KINDS, TIERS, tower_name, unit_name
from kit.paint import fill, halo, linear, shadow
from kit.palette import CREAM, GLOW, MAGE, TEAMS, WHITE
from kit.sprite import Sprite

SOLDIER_SCALE = 0.7
TOWER_SCALE = 1.3
OUTLINE = 5


def _part(name, drawing):
    return Sprite(f"units/{name}", drawing.at(scale=SOLDIER_SCALE, flip=True))


def _soldier_parts(kind, tier, team, colour):
    name = f"{unit_name(kind, tier)}_{team}"
    weapon = soldiers.weapon_glow(kind, tier) + soldiers.weapon(kind, tier, colour).outlined(4)
    yield _part(f"{name}_body", soldiers.body(kind, tier, colour).outlined(OUTLINE))
    yield _part(f"{name}_head", soldiers.head(kind, tier, colour).outlined(OUTLINE).at(0, -28))
    yield _part(f"{name}_weapon", weapon)


def _flying(arrow, trail):
    """An arrow pointing down, with the streak that it leaves."""
    streak = fill("M-6-22L0-84L6-22Z", linear((0, trail, 0), (1, trail, 0.85)))
    return streak + arrow.at(scale=0.75, turn=90)


def sprites():
    for team, colour in TEAMS.items():
        for tier in TIERS:
            for kind in KINDS:
                yield from _soldier_parts(kind, tier, team, colour)
            tower = forts.tower(colour, tier).at(0, -50).at(scale=TOWER_SCALE)
            yield Sprite(f"units/{tower_name(tier)}_{team}", tower)
    yield _part("leg", soldiers.leg().outlined(OUTLINE))
    yield Sprite("units/shadow", shadow(0, 0, 34, 12, 0.36))
    yield Sprite("units/arrow", _flying(weapons.arrow(CREAM).outlined(3), WHITE))
    enchanted = halo(26, 0, 32, GLOW, 0.95, 26) + weapons.arrow(MAGE, GLOW).outlined(3)
    yield Sprite("units/arrow_mag", _flying(enchanted, GLOW))

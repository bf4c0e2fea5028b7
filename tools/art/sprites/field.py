"""The land of a match, with the origin in the middle of the screen. In the enemy's half it is autumn."""

import itertools
import math
import random

from figures import buildings, fields, forts, nature, soldiers
from figures.fields import DEEP_PINE
from figures.ranks import ARCHER, CLOTH_TIER, SHIELD, SWORD
from kit.art import group
from kit.paint import fill, flat, line, linear
from kit.palette import ENEMY, GOLD, INK, LEAF, PLAYER, SAND, SEA, TEAMS, WHITE, darker
from kit.paths import cog, ellipse, puff, rect
from kit.sprite import Sprite, centred
from sprites.props import OLIVE, barrel, palisade, war_banner

WIDTH = 1440
HEIGHT = 2560
EDGE = WIDTH / 2
# Where a narrow screen ends and the forest begins.
FOREST = 540
AMBER = "#FF9A36"
RUST = "#F2653C"
LARCH = "#C9A12F"
FOREST_SHADE = "#14504F"
WORN_GRASS = "#C3DC6A"
TRAMPLED_GRASS = "#B9D455"
AUTUMN_TO_SUMMER = ("#B9B943", "#B4C748", "#97D046", "#7FC845", "#52AF4D", "#3A9854")
SUN_AND_SHADE = ("#D6F06A", "#4FA840")
DRY_BLADES = "#83B03A"
FRESH_BLADES = "#66B23C"
LUSH_BLADES = "#40983F"
BLOSSOM = "#FF9EC4"
DEEP_LEAF = "#35A850"
PACKED_SAND = "#E2BD74"
PEBBLE = "#CFA362"
BANK = "#E9C987"
DEEP_WATER = "#1D97D6"
RIVER_COURSE = "M-760-300Q-670-329-580-350Q-410-390-240-310T240-300T580-356Q670-343 760-310"


def _old_battleground():
    """Worn grass in the middle, so that the field is not empty while the boards and the clearing swap."""
    worn = fill(puff(0, 0, 370, 205, 15, 6, 0.9), WORN_GRASS, 0.75)
    return worn + fill(_relic(), FRESH_BLADES, 0.3).at(stretch=0.6)


def _relic():
    """The outline of a great gear that lies under the field."""
    return cog(300, 14, 0.14) + ellipse(0, 0, 190) + ellipse(0, 0, 90)


def _flower_bed(petals):
    blossom, blades = nature.flower(petals), nature.tuft(LUSH_BLADES).shared()
    leaves = blades.at(-16, 10, 0.9) + blades.at(6, 4, 1.1) + blades.at(22, 16, 0.75)
    return leaves + blossom.at(-17, -8, 0.9) + blossom.at(8, -19, 1.15) + blossom.at(24, 1, 0.75)


def _ground():
    chance = random.Random(7)
    area = rect(*centred(WIDTH, HEIGHT))
    lawn = fill(area, linear(*AUTUMN_TO_SUMMER))
    for seed in range(40):
        x, y = chance.uniform(-EDGE, EDGE), chance.uniform(-HEIGHT / 2, HEIGHT / 2)
        patch = puff(x, y, chance.uniform(70, 140), chance.uniform(24, 44), 9, seed, 0.8)
        lawn += fill(patch, chance.choice(SUN_AND_SHADE), 0.17)
    # Flowers would blur at this sprite's resolution, so they are sprites of their own.
    for _ in range(300):
        x, y = chance.uniform(-EDGE, EDGE), chance.uniform(-HEIGHT / 2, HEIGHT / 2)
        blades = DRY_BLADES if y < -100 else FRESH_BLADES if y < 500 else LUSH_BLADES
        lawn += nature.tuft(blades).at(x, y, chance.uniform(0.65, 1.1))
    lawn += _old_battleground()
    shades = (min(0.6, 0.44 * (abs(step / 12 - 1) * EDGE / FOREST) ** 3.5) for step in range(25))
    stops = ((step / 24, FOREST_SHADE, shade) for step, shade in enumerate(shades))
    return lawn + fill(area, linear(*stops, horizontal=True))


def _tree_line(name, trees, side, top, bottom):
    """The forest along one side, cut off where the widest screen ends."""
    chance = random.Random(top + side)
    kinds = itertools.cycle([tree.shared() for tree in trees[:: -side]])
    ranks = ((-52, 105), (-26, 195), (0, 0))
    places = [(y + shift, depth) for y in range(top, bottom, 104) for shift, depth in ranks]
    row = group(
        tree.at(side * (FOREST + depth - chance.uniform(-4, 30)), y + chance.uniform(-14, 14), chance.uniform(1.3, 1.6))
        for (y, depth), tree in zip(places, kinds)
    )
    left, upper, right, lower = (round(value) for value in row.bounds())
    left, right = max(left - 1, -EDGE), min(right + 1, EDGE)
    return Sprite(name, row, (left, upper - 1, right - left, lower - upper + 2), pivot=(0, 0))


def _tree_lines():
    autumn = [nature.tree(AMBER, 1), nature.tree(RUST, 2), nature.pine(LARCH), nature.tree(GOLD, 3)]
    summer = [nature.pine(), nature.tree(LEAF, 2), nature.pine(DEEP_PINE), nature.tree(DEEP_LEAF, 1)]
    for name, side in (("left", -1), ("right", 1)):
        yield _tree_line(f"field/trees_upper_{name}", autumn, side, -1250, -380)
        yield _tree_line(f"field/trees_lower_{name}", summer, side, -150, 1400)


def _river():
    water = line(RIVER_COURSE, INK, 100, 0.9) + line(RIVER_COURSE, BANK, 90)
    water += line(RIVER_COURSE, DEEP_WATER, 66) + line(RIVER_COURSE, SEA, 46).at(0, 8)
    rock = nature.rock().shared()
    stones = rock.at(-370, -296, 0.55) + rock.at(360, -272, 0.6) + rock.at(395, -268, 0.36)
    return water + stones + nature.bush().at(-460, -304, 0.9)


def _enemy_outposts():
    """What stands left and right of the opponent's board."""
    bush = nature.bush(OLIVE)
    left = (
        (nature.tree(RUST, 2), -380, -660, 1.1),
        (nature.rock(), -305, -630, 0.55),
        (forts.tower(ENEMY).at(0, -52), -365, -455, 1.15),
        (bush, -295, -410, 0.8),
    )
    right = (
        (nature.pine(LARCH), 385, -650, 1.15),
        (bush, 300, -640, 0.8),
        (barrel(), 400, -530, 0.85),
    )
    return nature.back_to_front(left), nature.back_to_front(right)


def _war_camp(colour):
    """A row of tents on trodden earth, with its foot on the origin."""
    fence, banner = palisade().shared(), war_banner(colour).shared()
    yard = puff(0, -34, 400, 44, 17, 3, 0.9)
    return line(yard, TRAMPLED_GRASS, 20, 0.6) + fill(yard, PACKED_SAND) + nature.back_to_front((
        (fence, -375, -8, 0.9),
        (forts.camp(ARCHER, CLOTH_TIER, colour).at(0, -50), -245, -12, 1),
        (banner, -125, -4, 0.8),
        (forts.camp(SWORD, CLOTH_TIER, colour).at(0, -50), 8, -10, 1.05),
        (banner, 130, -4, 0.8),
        (forts.camp(SHIELD, CLOTH_TIER, colour).at(0, -50), 260, -12, 1),
        (fence, 385, -8, 0.9),
    ))


def _homestead():
    """What a tall screen shows between the player's board and the store, which hides it on others."""
    return nature.back_to_front((
        (fields.stump(), -395, 720, 1),
        (buildings.sawmill(PLAYER).at(0, -70), -270, 780, 1.3),
        (barrel(), -150, 785, 0.8),
        (soldiers.soldier(SWORD, CLOTH_TIER, PLAYER).at(flip=True), -55, 730, 0.75),
        (soldiers.soldier(SHIELD, CLOTH_TIER, PLAYER), 45, 755, 0.75),
        (nature.bush(), 150, 700, 0.85),
        (buildings.mill(PLAYER).at(0, -70), 280, 790, 1.3),
        (nature.rock(), 400, 790, 0.6),
    ))


def _clearing():
    """The trampled sand where the armies meet, with a great gear showing through."""
    chance = random.Random(6)
    border = puff(0, 0, 410, 235, 15, 6, 0.9)
    relic = fill(_relic(), PACKED_SAND).at(stretch=0.6)
    pebbles = group(
        fill(ellipse(chance.randint(-390, 390), chance.randint(-220, 220), chance.randint(5, 13), 4), PEBBLE)
        for _ in range(36)
    )
    rim = line(border, darker(SAND, 0.6), 18)
    return line(border, TRAMPLED_GRASS, 40, 0.7) + flat(border, SAND, 0, rim + relic + pebbles)


def _trail():
    """Worn patches that lead from an army's side to the clearing."""
    chance = random.Random(2)
    patches = []
    for y in range(-380, 381, 47):
        x = 40 * math.sin(y / 110) + chance.uniform(-22, 22)
        patch = ellipse(x, y, chance.randint(24, 40), chance.randint(13, 18))
        patches.append(fill(patch, WORN_GRASS, min(0.9, (460 - y) / 500)))
    return group(patches)


def sprites():
    yield Sprite("field/ground", _ground(), centred(WIDTH, HEIGHT), resolution=0.5)
    yield from _tree_lines()
    yield Sprite("field/river", _river(), (-EDGE, -420, WIDTH, 220), pivot=(0, 0))
    yield Sprite("field/wavelet", line("M-16 0q8 7 16 0q8 7 16 0", WHITE, 4, 0.85))
    for name, outpost in zip(("left", "right"), _enemy_outposts()):
        yield Sprite(f"field/outpost_{name}", outpost)
    for team, colour in TEAMS.items():
        yield Sprite(f"field/camp_{team}", _war_camp(colour))
    for name, kind in (("sword", SWORD), ("archer", ARCHER)):
        sentry = soldiers.soldier(kind, CLOTH_TIER, ENEMY)
        yield Sprite(f"field/sentry_{name}", sentry.at(scale=0.7, flip=True))
    for name, petals in (("white", WHITE), ("gold", GOLD), ("pink", BLOSSOM)):
        yield Sprite(f"field/flowers_{name}", _flower_bed(petals))
    yield Sprite("field/homestead", _homestead())
    yield Sprite("field/clearing", _clearing(), resolution=0.5)
    yield Sprite("field/trail", _trail(), resolution=0.5)

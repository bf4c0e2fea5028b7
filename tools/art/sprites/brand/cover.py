"""The picture behind the loading bar: two armies meet before a clockwork castle.

The origin is the middle of the screen. What matters lies within 1080 x 1920; the rest is there for
wider and taller screens.
"""

from figures.buildings import keep, mill, turbine
from figures.nature import back_to_front, bush, cloud, meadow, pine, rock, tree
from figures.ranks import ARCHER, CLOTH_TIER, MAGE_TIER, SHIELD, STEEL_TIER, SWORD
from figures.soldiers import soldier
from kit.art import group
from kit.ornaments import gear, sparkle
from kit.paint import fill, flat, halo, line, linear, shape
from kit.palette import BLUE, BRASS, COPPER, GOLD, GRASS, INK, LEAF, ORANGE, PINE, RED, SAND, WHITE
from kit.palette import darker, lighter, mix
from kit.paths import cog, ellipse, rect, sector
from kit.sprite import Sprite, centred

WIDTH, HEIGHT = 1440, 2400
SKY = ("#2457D0", "#2F86EA", "#5CC2FA", "#D2F4FF")
HAZE = "#8FDCD0"
SUNSHINE = "#FFFBD0"

# One side's soldiers: kind, tier, distance from the middle, y and scale.
ARMY = (
    (ARCHER, CLOTH_TIER, 450, 420, 1.3),
    (SWORD, MAGE_TIER, 290, 410, 1.3),
    (SHIELD, CLOTH_TIER, 420, 650, 1.7),
    (SWORD, STEEL_TIER, 185, 660, 2),
)
# One side's trees: distance from the middle, y and scale.
WOODS = ((590, 250, 2), (690, 340, 2.4), (620, 520, 2.2), (700, 720, 2.8), (600, 960, 3), (700, 1200, 3.4))


def sky():
    """Beams, clouds and ghostly gears."""
    beams = "".join(sector(1500, angle, angle + 10) for angle in range(0, 360, 24))
    wheel = fill(cog(100, 10, 0.18) + ellipse(0, 0, 40), WHITE, 0.12)
    wheels = ((-520, -860, 170), (560, -800, 130), (400, -950, 76), (-240, -1120, 90))
    clouds = ((-430, -290, 2.1), (450, -240, 1.8), (-640, -60, 2.6), (660, -40, 2.4))
    return (
        fill(rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, 1400), linear(*SKY))
        + fill(beams, WHITE, 0.1).at(0, -40)
        + halo(0, -60, 560, SUNSHINE, 0.85)
        + group(wheel.at(x, y, radius / 100) for x, y, radius in wheels)
        + group(cloud(seed=seed).at(x, y, scale) for seed, (x, y, scale) in enumerate(clouds, 2))
    )


def land():
    """Hills with gears sunk in them, and the road from the castle."""
    far_hills = fill("M-720 40Q-520-60-300 50Q0-20 280 50Q520-70 720 30V300H-720Z", HAZE)
    near_hills = shape(ellipse(-520, 260, 420, 170), mix(LEAF, HAZE, 0.3), 3, 6, rim=12)
    works = (gear(130, BRASS, 12, 6).at(-200, 60) + gear(100, COPPER, 10, 6).at(220, 80, turn=10)).outlined(6)
    road = "M-50 200Q-70 330-200 440Q-420 620-200 730Q0 800 200 730Q420 620 200 440Q70 330 50 200Z"
    surface = meadow(70, 4, (-460, 170, 460, 780), darker(LEAF, 0.7)).at(scale=1.5)
    surface += fill(road, SAND) + line(road, darker(SAND, 0.4), 10)
    turf = linear(lighter(GRASS, 0.2), GRASS, LEAF, darker(PINE))
    field = flat("M-730 260Q0 60 730 260V1210H-730Z", turf, 7, surface)
    return far_hills + near_hills + near_hills.at(flip=True) + works + field


def scenery():
    """Buildings, woods and both armies, as placements."""
    placements = [(keep(BLUE), 0, 210, 1.75), (mill(RED).at(0, -52), -400, 215, 1.9)]
    placements += [(turbine(BLUE).at(0, -52), 410, 215, 2)]
    kinds = {-1: (pine().shared(), tree().shared()), 1: (pine(darker(GOLD)).shared(), tree(ORANGE).shared())}
    for side, colour in ((-1, BLUE), (1, RED)):
        for index, (x, y, size) in enumerate(WOODS):
            placements.append((kinds[side][index % 2], side * x, y, size))
        for kind, tier, x, y, size in ARMY:
            placements.append((soldier(kind, tier, colour).at(flip=side > 0), side * x, y, size))
    return placements + [(bush(), -420, 1090, 2), (rock(), 400, 1110, 1.6)]


def sprites():
    glints = sparkle(0, 490, 46) + sparkle(-250, -230, 20) + sparkle(270, -190, 15)
    dusk = fill(rect(-WIDTH / 2, 640, WIDTH, 560), linear((0, INK, 0), (1, INK, 0.55)))
    cover = sky() + land() + back_to_front(scenery()) + glints + dusk
    yield Sprite("brand/cover", cover, centred(WIDTH, HEIGHT), resolution=0.75)

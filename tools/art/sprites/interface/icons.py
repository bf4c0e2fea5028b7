"""Square icons: resources, symbols, card statistics and the menu's tabs."""

from figures import resources, symbols
from figures.forts import tower
from figures.ranks import STEEL_TIER, SWORD
from figures.regalia import faceted_star
from figures.soldiers import head
from figures.weapons import sword
from kit.art import group
from kit.paint import fill, flat, line, rod, shape
from kit.palette import BLUE, BRIGHT_STEEL, COPPER, CREAM, DARK_WOOD, GO, GOLD, INK, MAGE, ORANGE, RED, SEA
from kit.palette import STEEL, WHITE, WOOD, darker, lighter
from kit.paths import ellipse, rect, star
from kit.sprite import Sprite, centred

ICON_SIZE = 112
TAB_SIZE = 144
LARGE_SIZE = 256
GOODS = ("coin", "wood", "food", "steel", "gem", "hammer", "key", "cup")
SHOWN_LARGE = GOODS + ("xp", "card_points", "lock", "magnifier", "no_network", "swords")


def icon(name, art, size=ICON_SIZE):
    """A square sprite that the drawing just fills."""
    return Sprite(name, art.fitted(size - 2), centred(size))


def bolt():
    """A flash of lightning."""
    return shape("M12-48L-30 8H-4L-14 48L32-14H5L24-48Z", GOLD, 5).outlined()


def target():
    """A bull's eye with a burst at its centre."""
    rings = shape(ellipse(0, 0, 44), RED, 5) + flat(ellipse(0, 0, 31), WHITE) + flat(ellipse(0, 0, 18), RED)
    return (rings + shape(star(30, 7, 0.5), GOLD, 2, 3).at(16, -16)).outlined()


def squad():
    """Three figures, one in front."""

    def figure(colour):
        return shape("M-24 38Q-26 4 0 4Q26 4 24 38Z", colour, 4) + shape(ellipse(0, -12, 18), colour, 4)

    rear = figure(lighter(BLUE))
    return (rear.at(-27, -6, 0.85) + rear.at(27, -6, 0.85) + figure(BLUE).at(0, 6)).outlined()


def crate():
    """A braced box of goods."""
    boards = flat(rect(-28, -28, 56, 56), darker(WOOD), 3, line("M-10-30V30M10-30V30", DARK_WOOD))
    brace = flat("M-28 16L16-28H28V-16L-16 28H-28Z", lighter(WOOD, 0.3))
    return (shape(rect(-41, -41, 82, 82, 7), lighter(WOOD, 0.3), 4) + boards + brace).outlined()


def pickaxe():
    """The tool of gathering."""
    blade = shape("M-48-14Q0-62 48-14Q0-32-48-14Z", STEEL, 4, side=0)
    collar = shape(rect(-10, -44, 20, 25, 4), GOLD, 3)
    return (shape(rect(-7, -36, 14, 88, 6), WOOD, 4) + blade + collar).at(turn=38).outlined()


def boost():
    """Two chevrons that point up."""
    chevron = "M0-26L40 6V30L0 0L-40 30V6Z"
    return (shape(chevron, SEA, 5).at(0, 18) + shape(chevron, GO, 5).at(0, -18)).outlined()


def podium():
    """Three steps under a star."""
    steps = shape(rect(-46, 2, 32, 38, 4), STEEL, 4) + shape(rect(14, 12, 32, 28, 4), COPPER, 4)
    return (steps + shape(rect(-17, -12, 34, 52, 4), GOLD) + faceted_star(23).at(0, -31)).outlined()


def calendar():
    """A page with a starred day."""
    page = shape(rect(-38, -32, 76, 72, 12), CREAM, inside=flat(rect(-42, -36, 84, 26), RED, 3.5))
    return (page + rod("M-18-40V-26M18-40V-26", STEEL, 5) + faceted_star(21, ORANGE).at(0, 15)).outlined()


def stall():
    """A market stall with a striped awning."""
    front = shape(rect(-38, -10, 76, 52, 5), WOOD, 4) + flat(rect(-28, -8, 56, 28, 3), darker(DARK_WOOD))
    stripes = group(
        flat(f"M{left * 0.8}-40h19.2L{left + 24}-10a12 12 0 0 1-24 0Z", colour)
        for left, colour in zip(range(-48, 48, 24), (RED, CREAM, RED, CREAM))
    )
    return (front + stripes).outlined() + resources.coin().at(0, 22, 0.38)


def hourglass():
    """Sand running out."""
    sand = fill("M-30-18H30L0 4ZM-30 40L0 18L30 40Z", GOLD) + line("M0 0V24", GOLD)
    bulbs = "M-25-36H25Q26-12 6 0Q26 12 25 36H-25Q-26 12-6 0Q-26-12-25-36Z"
    glass = flat(bulbs, lighter(SEA, 0.7), 3.5, sand)
    return (glass + group(shape(rect(-34, y, 68, 13, 6), MAGE, 3) for y in (-46, 33))).outlined()


def general_icons():
    """The icons that any screen may use, by name."""
    return {name: getattr(resources, name)() for name in GOODS} | {
        "xp": symbols.experience(),
        "card_points": symbols.cards(),
        "lock": symbols.lock(),
        "tick": symbols.tick(),
        "arrow_left": symbols.chevron().at(flip=True),
        "arrow_right": symbols.chevron(),
        "arrow_up": symbols.up_arrow(GOLD),
        "arrow_down": symbols.up_arrow(GOLD).at(turn=180),
        "upgrade": symbols.up_arrow(),
        "pencil": symbols.pencil(),
        "attention": symbols.round_sign(RED, symbols.exclamation()),
        "reroll": symbols.reroll(),
        "swords": symbols.crossed_swords(),
        "clock": symbols.clock(),
        "magnifier": symbols.magnifier(),
        "no_network": symbols.no_network(),
        "star": faceted_star(48).outlined(),
        "unit": head(SWORD, STEEL_TIER, BLUE).outlined(),
        "tower": tower(BLUE),
        "medal_1": symbols.medal(GOLD, RED),
        "medal_2": symbols.medal(BRIGHT_STEEL, BLUE),
        "medal_3": symbols.medal(lighter(COPPER, 0.2), GO),
    }


def stat_icons():
    """The icons of a card's statistics, by name."""
    return {
        "damage": sword(BRIGHT_STEEL).at(stretch=0.8).at(turn=45).outlined(4),
        "health": symbols.heart(),
        "attack_speed": bolt(),
        "critical_hit": target(),
        "max_units": squad(),
        "max_resources": crate(),
        "gather_rate": pickaxe(),
        "boost_count": boost(),
    }


def tab_icons():
    """The icons of the menu's tabs, by name."""
    return {
        "soon": hourglass(),
        "store": stall(),
        "cards": symbols.cards(),
        "battle": symbols.crossed_swords(),
        "events": calendar(),
        "rank": podium(),
    }


def sprites():
    general = general_icons()
    yield from (icon(f"icons/{name}", art) for name, art in general.items())
    yield from (icon(f"icons/{name}_large", general[name], LARGE_SIZE) for name in SHOWN_LARGE)
    yield from (icon(f"stats/{name}", art) for name, art in stat_icons().items())
    yield from (icon(f"tabs/{name}", art, TAB_SIZE) for name, art in tab_icons().items())
    close = symbols.round_sign(RED, symbols.cross(WHITE).at(0, -2, 0.58))
    yield icon("ui/button_close", fill(ellipse(0, 6, 47), INK, 0.3) + close, 120)

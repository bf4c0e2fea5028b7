"""The bars along the screen's edges: the match's top bar and store, and the menu's tab bar."""

from figures import symbols
from figures.weapons import shield
from figures.widgets import EDGE, LAVENDER, button, sliced
from kit.art import group
from kit.ornaments import rivet
from kit.paint import fill, flat, line, linear, shape
from kit.palette import BLUE, BRASS, DARK_WOOD, GOLD, INK, INSET, PANEL, TEAMS, WOOD, darker, lighter
from kit.paths import cog, ellipse, rect
from kit.sprite import Sprite, centred

SCREEN_WIDTH = 1080
SHELF_WOOD = "#D08E4C"
STORE_WOOD = ("#7A4630", "#4A2A2C")


def strip(top, height, colour):
    """A plate that runs on beyond both sides of its sprite."""
    return shape(rect(-20, top, SCREEN_WIDTH + 40, height), colour, 9, EDGE, side=0, rim=8)


def team_plate(colour):
    """The slanted plate behind a name, for the left side."""
    return shape("M3 3H399Q413 3 409 17L389 83Q385 95 371 95H3Z", colour, 9, 5, side=0)


def shelf():
    """The plank that holds the resource counters."""
    grain = "M20 22H150M196 54H330M400 18H520M610 56H760M800 20H900M950 52H1060"
    shade = fill(rect(0, 70, SCREEN_WIDTH, 18), INK, 0.3)
    return shade + strip(3, 72, SHELF_WOOD) + line(grain, DARK_WOOD, 3, 0.3)


def store_wall():
    """The dark planks behind the cards."""
    boards = fill(rect(0, 0, SCREEN_WIDTH, 300), linear(*STORE_WOOD))
    joints = "".join(
        f"M{x + row % 2 * 190} {row * 75}v75" for row in range(4) for x in range(90, SCREEN_WIDTH, 380)
    )
    seams = group(
        line(f"M0 {y}H{SCREEN_WIDTH}", INK, 4, 0.35) + line(f"M0 {y + 4}H{SCREEN_WIDTH}", SHELF_WOOD, 3, 0.14)
        for y in (75, 150, 225)
    )
    return boards + line(joints, INK, 4, 0.22) + seams


def niche(width, height):
    """A studded recess in the store's wall, with a gear carved into its back."""
    opening = rect(-width / 2, -height / 2, width, height, 22)
    wheel = cog(62, 10, 0.2) + ellipse(0, 0, 24)
    carving = fill(wheel, SHELF_WOOD, 0.3).at(0, 4) + fill(wheel, darker(STORE_WOOD[1], 1.2))
    shade = line(opening, INK, 26, 0.3).at(0, 8).clipped(opening)
    studs = group(
        rivet(x * (width / 2 - 24), y * (height / 2 - 24), 6) for x in (-1, 1) for y in (-1, 1)
    )
    rim = line(opening, INK, 13) + line(opening, WOOD, 6)
    return fill(opening, STORE_WOOD[1]) + shade + carving + studs.faded(0.55) + rim


def sprites():
    top_bar = fill(rect(0, 0, 32, 134), INK, 0.25) + strip(-20, 142, PANEL)
    yield sliced("hud/top_bar", top_bar, 32, 134, (8, 8, 8, 28))
    yield sliced("hud/plate_player", team_plate(TEAMS["player"]), 414, 98, (12, 0, 48, 0))
    yield sliced("hud/plate_enemy", team_plate(TEAMS["enemy"]).at(414, flip=True), 414, 98, (48, 0, 12, 0))
    versus = shape(cog(60, 10, 0.18), BRASS, 5, 4) + flat(ellipse(0, 0, 37), INSET, 4)
    yield Sprite("hud/versus_gear", versus.outlined(), centred(132))
    yield Sprite("hud/heart", symbols.heart().at(scale=0.66), centred(64))
    lost = flat(symbols.HEART, darker(PANEL, 0.4), 6, ink=LAVENDER)
    yield Sprite("hud/heart_lost", lost.at(scale=0.62), centred(64))
    for team, colour in TEAMS.items():
        yield Sprite(f"hud/shield_{team}", shield(colour, GOLD).outlined().fitted(84, 96), centred(88, 100))
    yield Sprite("hud/shelf", shelf(), (0, 0, SCREEN_WIDTH, 88))
    yield Sprite("hud/store", store_wall(), (0, 0, SCREEN_WIDTH, 300), resolution=0.5)
    yield Sprite("hud/niche", niche(232, 236), centred(246, 250))
    yield sliced("tabs/bar", strip(3, 120, PANEL), 32, 48, (8, 20, 8, 8))
    yield sliced("tabs/selected", button(112, 228, BLUE, 34), 112, 188, (48, 48, 48, 8))
    divider = line("M4 4V116", INSET, 5) + line("M8 4V116", lighter(PANEL), 2)
    yield Sprite("tabs/divider", divider, (0, 0, 10, 120))

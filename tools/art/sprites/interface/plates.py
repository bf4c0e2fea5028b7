"""Nine-sliced buttons, panels, wells, list rows, bars and banners."""

from figures.widgets import COLOURS, DROP, EDGE, LAVENDER, button, inner_rect, panel, ribbon, sliced, well
from kit.art import group
from kit.ornaments import rivet
from kit.paint import fill, flat, line, shape
from kit.palette import BLUE, BRASS, CREAM, GOLD, INK, INSET, PANEL, SEA, WHITE, darker, lighter, mix
from kit.paths import rect
from kit.sprite import Sprite

ROW = mix(PANEL, LAVENDER, 0.5)


def window(size):
    """A panel in a riveted brass frame."""
    height = size - DROP
    bracket = shape("M4 66V42Q4 4 42 4H66V28H48Q28 28 28 48V66Z", GOLD, 3, 5)
    bracket += rivet(16, 53, 4.5) + rivet(53, 16, 4.5) + rivet(23, 23, 4.5)
    corners = ((0, 0, 0), (size, 0, 90), (size, height, 180), (0, height, 270))
    field = well(size - 32, height - 36, PANEL, 26).at(16, 16)
    return panel(size, size, BRASS, 40) + field + group(bracket.at(x, y, turn=turn) for x, y, turn in corners)


def pill(colour):
    """A small label behind a number."""
    return shape(inner_rect(64, 48, 20, 2), colour, 5, 4, side=0, rim=4)


def bar_fill(colour):
    """The glossy filling of a progress bar."""
    streak = line("M11 10H37", lighter(colour, 0.55), 6)
    return shape(rect(0, 0, 48, 40, 13), colour, 8, 0, streak, side=0, rim=0)


def straight_ribbon(colour):
    """A level banner whose middle can be stretched to any title."""
    tail = shape("M92 26H4L28 70L4 116H92Z", darker(colour, 0.8), 8, EDGE, side=0, rim=6)
    tail += flat("M62 90H92V116L62 98Z", darker(colour, 3), 5)
    band = shape(rect(62, 3, 116, 95, 6), colour, 10, EDGE, side=0, rim=8)
    return tail + tail.at(240, flip=True) + band


def bubble_tail():
    """The point of a speech bubble. Its top covers the bubble's lip and edge, and so opens them."""
    return (
        fill("M-30-20H30V-11H-30Z", CREAM)
        + fill("M-30-11H30L0 30Z", darker(CREAM))
        + fill("M-28-21H28L21-11L-2 17L-21-11Z", CREAM)
        + line("M-32-3H-25L0 30L25-3H32", INK, EDGE)
    )


def sprites():
    for name, colour in COLOURS.items():
        yield sliced(f"ui/button_{name}", button(96, 128, colour), 96, 128, (36, 36, 36, 48))
        yield sliced(f"ui/panel_{name}", panel(80, 96, colour, 28), 80, 96, (34, 38, 34, 50))
        yield sliced(f"ui/bar_fill_{name}", bar_fill(colour), 48, 40, (16, 16, 16, 20))
        yield sliced(f"ui/pill_{name}", pill(darker(colour, 0.5)), 64, 48, 23)
        yield sliced(f"ui/banner_{name}", straight_ribbon(colour), 240, 120, (100, 0, 100, 0))
    for name in ("red", "blue", "gold", "grey"):
        yield Sprite(f"ui/ribbon_{name}", ribbon(460, 112, COLOURS[name]))
    yield sliced("ui/button_battle", button(140, 196, GOLD, 46, 22), 140, 196, (60, 58, 60, 80))
    yield sliced("ui/panel", panel(80, 96), 80, 96, (34, 38, 34, 50))
    yield sliced("ui/panel_cream", panel(80, 96, CREAM), 80, 96, (34, 38, 34, 50))
    yield sliced("ui/window", window(168), 168, 168, (72, 72, 72, 80))
    yield sliced("ui/inset", well(64, 64, INSET), 64, 64, (26, 32, 26, 26))
    yield sliced("ui/well_cream", well(64, 64, CREAM), 64, 64, (26, 32, 26, 26))
    yield sliced("ui/input_field", well(64, 64, WHITE, edge=EDGE), 64, 64, (26, 32, 26, 26))
    yield sliced("ui/pill", flat(inner_rect(64, 44, 19, 2), INSET, 4), 64, 44, 21)
    yield sliced("ui/pill_white", pill(WHITE), 64, 48, 23)
    for name, colour in (("row", ROW), ("row_player", BLUE), ("row_gold", GOLD), ("row_cream", CREAM)):
        row = shape(inner_rect(64, 64, 20, 2), colour, 7, 4, side=0, rim=6)
        yield sliced(f"ui/{name}", row, 64, 64, (26, 28, 26, 32))
    yield sliced("ui/bar_well", flat(inner_rect(48, 44, 17), INSET, EDGE), 48, 44, 21)
    yield sliced("ui/bar_fill_cyan", bar_fill(SEA), 48, 40, (16, 16, 16, 20))
    yield sliced("ui/bubble", panel(96, 104, CREAM, 36), 96, 104, (42, 44, 42, 56))
    yield Sprite("ui/bubble_tail", bubble_tail())

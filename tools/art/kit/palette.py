"""The game's named colours, and the rules that derive a shadow or a highlight from any of them."""

import colorsys

INK = "#2A1A3A"
WHITE = "#FFFFFF"
PLAYER = "#2F8DF5"
ENEMY = "#F0453F"
BLUE = PLAYER
RED = ENEMY
GOLD = "#FFC72E"
BRASS = "#EFA62F"
COPPER = "#D66F35"
ORANGE = "#FF9330"
WOOD = "#B9733A"
DARK_WOOD = "#7E4A2E"
CUT_WOOD = "#FFDB9C"
STEEL = "#BCCDE0"
BRIGHT_STEEL = "#E6F1FC"
ROCK = "#9895B3"
GEM = "#F052D2"
MAGE = "#9257F0"
GLOW = "#86F7FF"
GRASS = "#97D843"
LEAF = "#4CB944"
PINE = "#1F9E6B"
WHEAT = "#FFD34F"
SOIL = "#C98B4B"
SAND = "#EDCF86"
SEA = "#33C3EE"
LOCKED = "#4F9088"
SKIN = "#FFCB9A"
PANEL = "#38357A"
INSET = "#221F50"
CREAM = "#FFF1CF"
GO = "#62D233"

TEAMS = {"player": PLAYER, "enemy": ENEMY}


def _channels(colour):
    return [int(colour[start : start + 2], 16) / 255 for start in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(255 * max(0, min(1, value))):02X}" for value in channels)


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def darker(colour, steps=1):
    """A shadow tone. Warm colours darken towards red and the others towards blue, so none turns muddy."""
    channels = _channels(colour)
    hue, saturation, _ = colorsys.rgb_to_hsv(*channels)
    if saturation > 0.15 and hue < 0.17:
        factors = (0.88, 0.73, 0.70)
    elif saturation > 0.15 and hue < 0.5:
        factors = (0.70, 0.80, 0.90)
    else:
        factors = (0.74, 0.75, 0.88)
    return _colour(value * factor**steps for value, factor in zip(channels, factors))


def lighter(colour, share=0.42):
    """A highlight tone: cool for bluish colours, sunny for the rest, and gentler on dark ones."""
    red, green, blue = _channels(colour)
    is_dark = max(red, green, blue) < 0.55
    light = "#FFFDD0"
    if blue > green:
        light = "#C9D8FF" if is_dark else "#F0FAFF"
    return mix(colour, light, share * (0.6 if is_dark else 1))

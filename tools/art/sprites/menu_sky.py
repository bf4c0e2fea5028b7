"""The menu's background, wide and tall enough for every screen from 3:4 to 9:20."""

import math
import random

from figures.nature import cloud
from kit.art import group
from kit.ornaments import sparkle
from kit.paint import fill, halo, linear
from kit.palette import WHITE, lighter
from kit.paths import cog, ellipse, polyline, rect, sector
from kit.sprite import Sprite, centred

WIDTH = 1440
HEIGHT = 2400
ZENITH = "#2457D0"
AZURE = "#3AA2F5"
HORIZON = "#7ED6FC"
HAZE = "#9FC2FA"
AFTERGLOW = "#B79CF2"
SUNLIGHT = "#FFFBD0"
PALE_CLOUD = "#CDBDFB"
VIOLET_CLOUD = "#9580EA"
DEEP_CLOUD = "#5B4BBE"
BANK_HEIGHT = 760


def sky():
    """The gradient, with rays and a glow around the place of the island."""
    tones = ((0.1, ZENITH), (0.27, AZURE), (0.43, HORIZON), (0.58, HAZE), (0.74, AFTERGLOW))
    air = fill(rect(*centred(WIDTH, HEIGHT)), linear(*((offset, tone, 1) for offset, tone in tones)))
    rays = fill("".join(sector(1700, 22.5 * ray, 22.5 * ray + 10) for ray in range(16)), WHITE, 0.09)
    return air + (rays + halo(0, -20, 500, SUNLIGHT, 0.75)).at(0, -190)


def _billows(top, sag, lobes, seed):
    """The path of a layer of cloud whose upper edge dips by `sag` in the middle."""
    chance = random.Random(seed)
    reach = WIDTH / 2 + 40
    shares = [-1] + [(2 * (lobe + chance.uniform(-0.2, 0.2))) / lobes - 1 for lobe in range(1, lobes)] + [1]
    corners = [(share * reach, top + sag * max(0, 1 - (share * 1.3) ** 2)) for share in shares]
    path = polyline([(-reach, 0), corners[0]])
    for start, end in zip(corners, corners[1:]):
        bulge = math.dist(start, end) * 0.58
        path += f"A{bulge} {bulge} 0 0 1 {end[0]} {end[1]}"
    return path + "V0Z"


def cloud_bank():
    """Three layers of cloud that darken towards the tab bar, standing on the origin."""
    layers = (
        (_billows(-676, 100, 10, 3), WHITE, linear(WHITE, PALE_CLOUD, PALE_CLOUD)),
        (_billows(-600, 70, 9, 5), lighter(PALE_CLOUD), linear(PALE_CLOUD, VIOLET_CLOUD, VIOLET_CLOUD)),
        (_billows(-480, 40, 8, 2), lighter(VIOLET_CLOUD, 0.25), linear(VIOLET_CLOUD, DEEP_CLOUD, DEEP_CLOUD)),
    )
    return group(fill(path, rim) + fill(path, body).at(0, 9) for path, rim, body in layers)


def sprites():
    yield Sprite("menu/sky", sky(), centred(WIDTH, HEIGHT), resolution=0.4)
    bank = (-WIDTH / 2, -BANK_HEIGHT, WIDTH, BANK_HEIGHT)
    yield Sprite("menu/cloud_bank", cloud_bank(), bank, pivot=(0, 0), resolution=0.75)
    yield Sprite("menu/sky_gear", fill(cog(128, 10, 0.18) + ellipse(0, 0, 52), WHITE, 0.13), centred(260))
    yield Sprite("menu/sparkle", sparkle(0, 0, 20), centred(40))
    yield Sprite("menu/cloud_1", cloud(seed=130).at(scale=2))
    yield Sprite("menu/cloud_2", cloud(seed=4).at(34, -16, 1.4) + cloud(seed=9).at(-34, 14, 1.5))
    summit = cloud(seed=7).at(-6, -22, 1.2, stretch=1.3)
    yield Sprite("menu/cloud_3", summit + cloud(seed=3).at(0, 18, 2.2, stretch=0.7))

"""Particles. The white ones take any tint."""

from figures import nature
from kit.art import group
from kit.ornaments import gear
from kit.paint import fill, flat, halo, line, shape
from kit.palette import BRASS, GOLD, ORANGE, ROCK, WHITE, WOOD, darker
from kit.paths import ellipse, polar, polygon, puff, star
from kit.sprite import Sprite

EMBER = "#C2431F"
FLASH = "#FFF7B0"
DUST = "#FFF3D6"


def _jagged(reaches, corners):
    return polygon(polar(reaches[corner % len(reaches)], 360 / corners * corner) for corner in range(corners))


def _hit():
    rays = group(line("M50 0H64", WHITE, 5).at(turn=angle) for angle in range(25, 360, 90))
    burst = flat(_jagged((50, 27, 40, 26), 16), GOLD, 4, ink=EMBER) + fill(star(25, 8, 0.5), WHITE)
    return halo(0, 0, 68, FLASH) + burst + rays


def _explosion():
    fireball = shape(puff(0, 0, 72, 68, 9, 3), ORANGE, 12, 5, ink=EMBER)
    core = fill(puff(-3, -4, 47, 44, 8, 5), GOLD) + fill(puff(-5, -6, 24, 22, 6, 2), FLASH)
    blast = flat(_jagged((118, 62, 88, 66, 106, 58, 94), 21), GOLD, 5, ink=EMBER)
    return halo(0, 0, 124, FLASH) + blast + fireball + core


def _smoke():
    billows = puff(0, 0, 36, 33, 7, 4)
    curl = line("M-2 8q12 6 16-8M-22-4q0-12 12-12", darker(WHITE, 0.5), 4)
    return flat(billows, darker(WHITE, 0.6), 0, fill(billows, WHITE).at(-5, -8) + curl)


def _debris():
    yield "debris_stone", shape("M-14-4L-4-14L12-9L14 6L0 14L-12 8Z", ROCK, 5, 3)
    grain = line("M-12 0H8", darker(WOOD, 1.5), 2)
    yield "debris_wood", shape("M-20-7H18L14-1L21 2L16 7H-18L-22 2L-17-1Z", WOOD, 4, 3, grain)
    yield "debris_gear", gear(15, BRASS, 6, 3)


def sprites():
    yield Sprite("fx/hit", _hit().at(scale=0.75))
    yield Sprite("fx/slash", fill("M-30-48Q50-32 28 48Q22-22-30-48Z", WHITE, 0.92))
    yield Sprite("fx/explosion", _explosion())
    yield Sprite("fx/smoke", _smoke())
    yield Sprite("fx/dust", nature.cloud(DUST).at(scale=0.45))
    yield Sprite("fx/star", shape(star(20), GOLD, 4, 3, ink=EMBER))
    yield Sprite("fx/spark", fill("M-20 0Q12-7 18 0Q12 7-20 0Z", WHITE))
    yield Sprite("fx/ring", line(ellipse(0, 0, 70), WHITE, 16, 0.35) + line(ellipse(0, 0, 74), WHITE, 7))
    for name, drawing in _debris():
        yield Sprite(f"fx/{name}", drawing)

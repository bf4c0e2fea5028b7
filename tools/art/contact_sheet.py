#!/usr/bin/env python3
"""Renders sprites side by side with their names and sizes, to judge them. Needs rsvg-convert."""

import argparse
import subprocess

from kit.art import Art, group
from kit.paint import fill
from kit.palette import WHITE
from kit.paths import rect
from kit.registry import all_sprites, is_selected
from kit.sprite import Sprite

GAP = 12
CAPTION_HEIGHT = 30
LETTER_WIDTH = 6.4


def render(art, width, height, output):
    """Writes the area of a drawing from its origin to a PNG file."""
    svg = Sprite("sheet", art, (0, 0, width, height)).svg()
    subprocess.run(["rsvg-convert", "--output", str(output)], input=svg.encode(), check=True)


def caption(text, x, y):
    """A line of small white text."""
    return Art(f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="11" fill="{WHITE}">{text}</text>')


def lay_out(sprites, sheet_width, zoom):
    """The sprites in rows, each cropped as its file is. Returns the drawing and its height."""
    pieces = []
    x, y, row_height = GAP, GAP, 0
    for sprite in sprites:
        left, top, width, height = sprite.frame()
        scale = min(zoom, (sheet_width - 2 * GAP) / width)
        label = sprite.name.split("/", 1)[-1]
        room = max(width * scale, len(label) * LETTER_WIDTH)
        if x > GAP and x + room > sheet_width:
            x, y, row_height = GAP, y + row_height + GAP, 0
        picture = sprite.art.clipped(rect(left, top, width, height))
        pieces.append(picture.at(x - left * scale, y + CAPTION_HEIGHT - top * scale, scale))
        pieces.append(caption(label, x, y + 10) + caption(f"{width:g} x {height:g}", x, y + 23))
        x += room + GAP
        row_height = max(row_height, height * scale + CAPTION_HEIGHT)
    return group(pieces), y + row_height + GAP


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG file to write")
    parser.add_argument("topics", nargs="*", help="beginnings of sprite names (default: all)")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#5E7F8C")
    arguments = parser.parse_args()

    chosen = [sprite for name, sprite in all_sprites().items() if is_selected(name, arguments.topics)]
    sheet, height = lay_out(chosen, arguments.width, arguments.zoom)
    backdrop = fill(rect(0, 0, arguments.width, height), arguments.background)
    render(backdrop + sheet, arguments.width, height, arguments.output)


if __name__ == "__main__":
    main()

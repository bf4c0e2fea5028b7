"""A named drawing, and the SVG file that it becomes."""

import math
import re
from dataclasses import dataclass

from kit.art import Art
from kit.paths import number

_STYLE = 'stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd" clip-rule="evenodd"'


def centred(width, height=None):
    """The box of a size around the origin."""
    height = height or width
    return -width / 2, -height / 2, width, height


@dataclass(frozen=True)
class Sprite:
    """One picture of the game, in units of a 1080 x 1920 screen.

    With a `box` (left, top, width, height) it shows just that area and its pivot is the box's centre.
    Without one it is cropped to the drawing and its pivot is the drawing's origin. `pivot` names another
    point of the drawing, `slices` the nine-slice borders (left, top, right, bottom), and `resolution` the
    fraction of full size that is enough for a soft picture.
    """

    name: str
    art: Art
    box: tuple = None
    pivot: tuple = None
    slices: tuple = None
    resolution: float = 1

    def frame(self):
        """Left, top, width and height of the area shown."""
        if self.box:
            return self.box
        left, top, right, bottom = (round(side, 3) for side in self.art.bounds())
        left, top = math.floor(left), math.floor(top)
        return left, top, math.ceil(right) - left, math.ceil(bottom) - top

    def svg(self):
        """The text of the sprite's file."""
        left, top, width, height = self.frame()
        size = f'width="{number(width)}" height="{number(height)}"'
        attributes = f'{size} viewBox="0 0 {number(width)} {number(height)}"'
        pivot = self.pivot or (None if self.box else (0, 0))
        if pivot:
            attributes += f' data-pivot="{number(pivot[0] - left)} {number(pivot[1] - top)}"'
        if self.slices:
            attributes += f' data-slice="{" ".join(number(border) for border in self.slices)}"'
        if self.resolution != 1:
            attributes += f' data-resolution="{number(self.resolution, 3)}"'
        content = _with_definitions(self.art.at(-left, -top))
        return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes} {_STYLE}>{content}</svg>\n'


def _with_definitions(art):
    """The drawing's markup after its definitions, whose long names are swapped for short ones."""
    definitions = sorted(art.definitions)
    short = {name: f"d{index}" for index, (name, _) in enumerate(definitions)}
    text = "".join(markup for _, markup in definitions)
    text = (f"<defs>{text}</defs>" if text else "") + art.markup
    return re.sub(r"\bd[0-9a-f]{10}\b", lambda match: short[match[0]], text)

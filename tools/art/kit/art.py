"""The drawing as a value, and the ways to combine, move, clip and outline one."""

import hashlib
from dataclasses import dataclass, replace

from kit.measure import hull, path_hull, tidy
from kit.palette import INK
from kit.paths import number, polar


@dataclass(frozen=True)
class Art:
    """A piece of drawing; `a + b` paints b over a.

    Beside its markup it carries the silhouette that `outlined` traces, the definitions that the markup
    refers to, and the outermost points, from which a sprite gets its size.
    """

    markup: str = ""
    silhouette: str = ""
    definitions: frozenset = frozenset()
    extent: tuple = ()

    def __add__(self, other):
        return Art(
            self.markup + other.markup,
            self.silhouette + other.silhouette,
            self.definitions | other.definitions,
            self.extent + other.extent,
        )

    def at(self, x=0, y=0, scale=1, turn=0, flip=False, stretch=1):
        """A copy that is mirrored, scaled (its height also by `stretch`), turned clockwise, then moved."""
        scale_x, scale_y = -scale if flip else scale, scale * stretch
        cos, sin = polar(1, turn)
        steps = []
        if x or y:
            steps.append(f"translate({number(x)} {number(y)})")
        if turn:
            steps.append(f"rotate({number(turn)})")
        if (scale_x, scale_y) != (1, 1):
            steps.append(f"scale({number(scale_x, 3)} {number(scale_y, 3)})")
        if not steps:
            return self
        opening = f'<g transform="{" ".join(steps)}">'
        scaled = ((px * scale_x, py * scale_y) for px, py in self.extent)
        return Art(
            f"{opening}{self.markup}</g>",
            self.silhouette and f"{opening}{self.silhouette}</g>",
            self.definitions,
            hull([(x + px * cos - py * sin, y + px * sin + py * cos) for px, py in scaled]),
        )

    def faded(self, opacity):
        """A see-through copy, which adds nothing to an outline."""
        return replace(self, markup=f'<g opacity="{number(opacity, 2)}">{self.markup}</g>', silhouette="")

    def outlined(self, width=4.5, colour=INK):
        """A copy with one bold line around all of its shapes together."""
        border = f'<g fill="{colour}" stroke="{colour}" stroke-width="{number(2 * width)}">'
        markup = f"{border}{self.silhouette}</g>{self.markup}"
        return Art(markup, "", self.definitions, hull(self.extent, width))

    def clipped(self, path):
        """The part of the drawing that lies inside the path."""
        name, definition = define("clipPath", f'><path d="{tidy(path)}"/></clipPath>')
        markup = f'<g clip-path="url(#{name})">{self.markup}</g>'
        return Art(markup, "", self.definitions | definition, path_hull(path))

    def shared(self):
        """The same drawing, written to the file once however often it is placed."""
        name, definition = define("g", f">{self.markup}</g>")
        return replace(self, markup=f'<use href="#{name}"/>', definitions=self.definitions | definition)

    def bounds(self):
        """Left, top, right and bottom of the room that the drawing takes."""
        xs, ys = zip(*self.extent)
        return min(xs), min(ys), max(xs), max(ys)

    def fitted(self, width, height=None):
        """A copy centred on the origin and scaled to fill a box."""
        left, top, right, bottom = self.bounds()
        scale = min(width / (right - left), (height or width) / (bottom - top))
        return self.at(-scale * (left + right) / 2, -scale * (top + bottom) / 2, scale)


NOTHING = Art()


def group(pieces):
    """The pieces painted in order."""
    return sum(pieces, NOTHING)


def define(tag, rest):
    """Names an element after its content, so that equal definitions merge. Returns the name and a set."""
    name = "d" + hashlib.sha1((tag + rest).encode()).hexdigest()[:10]
    return name, frozenset([(name, f'<{tag} id="{name}"{rest}')])

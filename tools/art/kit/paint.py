"""Turns paths into drawings: flat fills, lines, gradients, and the shaded shape that makes the look."""

from dataclasses import dataclass, replace

from kit.art import NOTHING, Art, define
from kit.measure import path_hull, tidy
from kit.palette import INK, WHITE, darker, lighter
from kit.paths import ellipse, number


@dataclass(frozen=True)
class Gradient:
    """A paint that stands wherever a flat colour may, except in a shape with depth."""

    name: str
    definitions: frozenset

    def __str__(self):
        return f"url(#{self.name})"


def _gradient(tag, attributes, stops):
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else stop
        markup += f'<stop offset="{number(offset, 3)}" stop-color="{colour}"{_opacity("stop-", opacity)}/>'
    return Gradient(*define(tag, f"{attributes}>{markup}</{tag}>"))


def linear(*stops, horizontal=False):
    """A gradient from the top down. A stop is a colour (evenly spaced) or (offset, colour, opacity)."""
    return _gradient("linearGradient", "" if horizontal else ' x2="0" y2="1"', stops)


def radial(*stops):
    """A gradient from the centre outwards, with stops as for `linear`."""
    return _gradient("radialGradient", "", stops)


def _opacity(prefix, opacity):
    return f' {prefix}opacity="{number(opacity, 2)}"' if opacity < 1 else ""


def _definitions(paint):
    return paint.definitions if isinstance(paint, Gradient) else frozenset()


def fill(path, colour, opacity=1):
    """A flat patch, with no line and no part in the outline."""
    markup = f'<path d="{tidy(path)}" fill="{colour}"{_opacity("fill-", opacity)}/>'
    return Art(markup, "", _definitions(colour), path_hull(path))


def line(path, colour=INK, width=3, opacity=1, dashes=None):
    """A stroke with round ends and no part in the outline; `dashes` is (dash, gap)."""
    style = f'stroke="{colour}" stroke-width="{number(width)}"{_opacity("stroke-", opacity)}'
    if dashes:
        style += f' stroke-dasharray="{" ".join(number(length) for length in dashes)}"'
    markup = f'<path d="{tidy(path)}" fill="none" {style}/>'
    return Art(markup, "", _definitions(colour), path_hull(path, width / 2))


def shape(path, colour, depth=5, edge=3.5, inside=NOTHING, side=None, rim=None, ink=INK):
    """A solid thing lit from the top left.

    It has a dark crescent `depth` high at the bottom and `side` wide at the right (0 depth is flat), a
    light `rim` opposite, the drawing `inside` clipped to it, and a line of `ink` that is `edge` wide.
    """
    name, definitions = define("path", f' d="{tidy(path)}"/>')
    clip, clip_definition = define("clipPath", f'><use href="#{name}"/></clipPath>')
    clipping = f'<g clip-path="url(#{clip})"'

    def copy(attributes):
        return f'<use href="#{name}" {attributes}/>'

    markup = copy(f'fill="{darker(colour) if depth else colour}"')
    inner = inside.markup
    if depth:
        side = depth if side is None else side
        rim = min(3, depth / 2) + edge / 2 if rim is None else rim
        light = copy(f'x="{number(side)}" y="{number(depth)}" fill="{lighter(colour)}"')
        body_x = side + (rim * 0.7 if side else 0)
        body = copy(f'x="{number(body_x)}" y="{number(depth + rim)}" fill="{colour}"')
        inner = f'{clipping} transform="translate({number(-side)} {number(-depth)})">{light}{body}</g>{inner}'
    if inner:
        markup += f"{clipping}>{inner}</g>"
        definitions |= clip_definition
    if edge:
        markup += copy(f'fill="none" stroke="{ink}" stroke-width="{number(edge)}"')
    definitions |= inside.definitions | _definitions(colour)
    return Art(markup, f'<use href="#{name}"/>', definitions, path_hull(path, edge / 2))


def flat(path, colour, edge=3, inside=NOTHING, ink=INK):
    """A shape without shading, for small details."""
    return shape(path, colour, 0, edge, inside, ink=ink)


def rod(path, colour, width=6):
    """A thick line with an ink edge: poles, handles, bows and ropes."""
    drawing = line(path, INK, width + 6) + line(path, colour, width)
    return replace(drawing, silhouette=line(path, INK, width + 11).markup)


def shadow(x, y, radius, radius_y=None, opacity=0.3):
    """The soft patch where a thing meets the ground."""
    return fill(ellipse(x, y, radius, radius_y or radius / 3), radial((0.65, INK, 1), (1, INK, 0)), opacity)


def halo(x, y, radius, colour=WHITE, opacity=0.8, radius_y=None):
    """A glow that fades from its centre."""
    return fill(ellipse(x, y, radius, radius_y), radial((0, colour, 1), (1, colour, 0)), opacity)

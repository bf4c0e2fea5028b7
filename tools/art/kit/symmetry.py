"""Ways to draw one half and get both."""


def mirrored(art):
    """A drawing together with its mirror image."""
    return art.at(flip=True) + art


def pair(art, x, y=0, scale=1):
    """Two copies, left and right of the middle, both lit from the same side."""
    twin = art.shared()
    return twin.at(-x, y, scale) + twin.at(x, y, scale)

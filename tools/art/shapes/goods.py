"""The palette and small parts shared by the icons, the trade goods and the factories."""

import math

from svg import circle, darker, ellipse, lighter, path, polygon, rect

STEEL = "#A9BAC4"
IRON = "#566772"
NIGHT = "#22323F"
PEARL = "#EDF2F0"
GOLD = "#F0BC48"
TIMBER = "#BE8546"
CORAL = "#E0604C"
ORANGE = "#F09A3A"
BLUE = "#4C9BDB"
TEAL = "#3BAAA0"
LEAF = "#4FA95C"
VIOLET = "#9672D6"
PINK = "#E877A2"
ICE = "#B5E6F2"
GLOW = "#6FF0EC"
LAMP = "#FFDF94"


def polar(x, y, radius, degrees):
    """The point at a bearing from x, y: zero is up and angles run clockwise."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_points(x, y, outer, inner, tips=5):
    return [polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)]


def cog_points(x, y, outer, inner, teeth):
    profile = ((inner, -0.3), (outer, -0.17), (outer, 0.17), (inner, 0.3))
    return [
        polar(x, y, radius, (tooth + offset) * 360 / teeth)
        for tooth in range(teeth)
        for radius, offset in profile
    ]


def cog(x, y, radius, colour, teeth=9):
    depth = radius * 0.07
    return [
        polygon(cog_points(x + depth, y + depth, radius, radius * 0.77, teeth),
                darker(colour, 0.4)),
        polygon(cog_points(x, y, radius, radius * 0.77, teeth), colour),
        circle(x, y, radius * 0.56, darker(colour, 0.22)),
        circle(x, y, radius * 0.36, lighter(colour, 0.45)),
        circle(x, y, radius * 0.19, NIGHT),
    ]


def sparkle(x, y, radius, colour="#FFFBEA"):
    return polygon(star_points(x, y, radius, radius * 0.28, 4), colour)


def ball(x, y, radius, colour):
    return [
        circle(x, y, radius, darker(colour, 0.2)),
        circle(x - radius * 0.1, y - radius * 0.1, radius * 0.85, colour),
        ellipse(x - radius * 0.36, y - radius * 0.4, radius * 0.24, radius * 0.2,
                lighter(colour, 0.6)),
    ]


def tube(x, y, width, height, colour, radius=None):
    """An upright cylinder seen from the side."""
    return [
        rect(x, y, width, height, darker(colour, 0.22), radius),
        rect(x, y, width * 0.7, height, colour, radius),
        rect(x + width * 0.16, y + (radius or 0), width * 0.15, height - 2 * (radius or 0),
             lighter(colour, 0.4)),
    ]


def block(x, y, width, height, depth, colour):
    """A cuboid whose front face starts at x, y and whose depth runs up and to the right."""
    right, back, rise = x + width, x + width + depth, y - depth * 0.7
    return [
        polygon([(x, y), (x + depth, rise), (back, rise), (right, y + 1)], lighter(colour, 0.42)),
        polygon([(right - 1, y), (back, rise), (back, rise + height), (right - 1, y + height)],
                darker(colour, 0.28)),
        rect(x, y, width, height, colour),
    ]


def bolt(fill, **more):
    """A lightning bolt on a 96 unit square."""
    return path("M57 9 21 54H44L38 87 75 40H52Z", fill, **more)

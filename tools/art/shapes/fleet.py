"""Paints, shaded solids and small treasures shared by the fleet's pictures."""

import math
import re
import zlib

from svg import (WHITE, circle, darker, ellipse, group, lighter, linear, mix, path, polygon, radial,
                 rect, stroke)

FOLDER = "Images/FleetPanel/"
GOLD = "#EDB84E"
OLD_GOLD = "#B57F2E"
SHINE = "#FFF1C2"
STEEL = "#AEBDC6"
IRON = "#63727E"
SOOT = "#39434D"
WOOD = "#BC8148"
LEATHER = "#8F5634"
RUBY = "#D84A48"
BLUE = "#4690DC"
NAVY = "#41609C"
VIOLET = "#9860D4"
JADE = "#45AC78"
TEAL = "#3DA39E"
AQUA = "#8EF0E6"
ORANGE = "#EE8B38"
PINK = "#F08FAC"
IVORY = "#F5EAD2"


def polar(radius, degrees):
    turn = math.radians(degrees)
    return radius * math.cos(turn), radius * math.sin(turn)


def shade(colour):
    """Metal and wood darken towards brown, which keeps gold from turning olive."""
    warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 40
    return mix(colour, "#54200F", 0.36) if warm else darker(colour, 0.32)


def gradient(kind, *values):
    """A gradient named after its own values: its definition and the fill that uses it."""
    name = f"g{zlib.crc32(repr(values).encode()):x}"
    return kind(name, *values), f"url(#{name})"


def solid(data, colour, lip=4):
    """A lit shape with a darker lip below. The path may use only M, L, Q, C and Z."""
    values = [float(value) for value in re.findall(r"-?[\d.]+", data)]
    xs, ys = values[::2], values[1::2]
    paint, fill = gradient(linear, min(xs), min(ys), (min(xs) + max(xs)) / 2, max(ys),
                           (0, lighter(colour, 0.3)), (0.5, colour),
                           (1, mix(colour, shade(colour), 0.55)))
    return [paint, group(path(data, shade(colour)), y=lip) if lip else None, path(data, fill)]


def box(x, y, width, height, colour, radius=4):
    """A rounded bar in three tones."""
    lip = min(height * 0.24, 9)
    inset = min(radius * 0.7 + 1, width / 3)
    return [rect(x, y, width, height, shade(colour), radius),
            rect(x, y, width, height - lip, colour, radius),
            rect(x + inset, y + lip * 0.35, width - 2 * inset, lip * 0.7, lighter(colour, 0.4),
                 lip * 0.35)]


def ball(x, y, radius, colour):
    return [circle(x, y, radius, shade(colour)),
            circle(x - radius * 0.08, y - radius * 0.1, radius * 0.86, colour),
            circle(x - radius * 0.36, y - radius * 0.4, radius * 0.22, lighter(colour, 0.6))]


def ring(x, y, radius, colour, width, **more):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def tube(data, colour, width):
    return [stroke(data, shade(colour), width),
            group(stroke(data, colour, width * 0.62), x=-width * 0.1, y=-width * 0.14)]


def gleam(data, width=5):
    return stroke(data, WHITE, width, opacity=0.4)


def both(*shapes):
    """The shapes and their mirror image across x = 0."""
    return [group(*shapes), group(*shapes, flip=True)]


def glow(x, y, radius, colour, strength=0.8):
    paint, fill = gradient(radial, x, y, radius, (0, colour, strength),
                           (0.45, colour, strength * 0.45), (1, colour, 0))
    return [paint, circle(x, y, radius, fill)]


def rays(radius, colour, count, strength=0.8, start=0, span=360):
    """Long and short beams from the origin that fade to nothing."""
    beams = []
    for index in range(count):
        reach = radius * (0.78 if index % 2 else 1)
        half = span / count * (0.16 if index % 2 else 0.3)
        angle = start + span * (index + 0.5) / count
        paint, fill = gradient(radial, 0, 0, reach, (0, colour, strength),
                               (0.5, colour, strength * 0.6), (1, colour, 0))
        corners = [(0, 0), polar(reach, angle - half), polar(reach, angle + half)]
        beams += [paint if index < 2 else None, polygon(corners, fill)]
    return beams


def sparkle(x, y, size, colour=SHINE):
    shape = path("M0 -10Q1.3 -1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3 -10 0Q-1.3 -1.3 0 -10Z", colour)
    return group(shape, x=x, y=y, scale=size / 10)


def star(x, y, radius, colour, points=5, waist=0.46):
    corners = [polar(radius * (waist if i % 2 else 1), i * 180 / points - 90)
               for i in range(points * 2)]
    return group(polygon(corners, colour), x=x, y=y)


def gem(x, y, size, colour):
    return group(path("M0 -12L10 -6V6L0 12L-10 6V-6Z", shade(colour)),
                 path("M0 -12L10 -6L-10 6V-6Z", lighter(colour, 0.4)),
                 path("M0 -7L6 -3.5V3.5L0 7L-6 3.5V-3.5Z", colour),
                 path("M0 -12V-7L-6 -3.5L-10 -6Z", lighter(colour, 0.85)),
                 x=x, y=y, scale=size / 12)


def jewel(x, y, size, colour, metal=GOLD):
    return [gem(x, y, size * 1.38, metal), gem(x, y, size, colour)]


def coin(x, y, radius):
    return [circle(x + radius * 0.08, y + radius * 0.1, radius, OLD_GOLD),
            circle(x, y, radius, "#FFDB78"), circle(x, y, radius * 0.76, "#E5A63C"),
            star(x, y, radius * 0.55, SHINE)]


def coin_stack(x, y, radius, count):
    step = radius * 0.34
    return [[ellipse(x, y - i * step + step * 0.7, radius, radius * 0.4, OLD_GOLD),
             ellipse(x, y - i * step, radius, radius * 0.4, "#FFDB78"),
             ellipse(x, y - i * step, radius * 0.7, radius * 0.26, GOLD)] for i in range(count)]


def bolt(x, y, size, colour):
    return group(path("M3 -10L-6 2H-1L-3 10L6 -3H1Z", colour), x=x, y=y, scale=size / 10)


def wheel(x, y, radius, colour, spokes=10, tyre=STEEL):
    bars = [stroke([(0, 0), polar(radius * 0.8, i * 360 / spokes)], colour, radius * 0.12)
            for i in range(spokes)]
    return group(circle(0, 0, radius, tyre), circle(0, 0, radius * 0.87, colour),
                 circle(0, 0, radius * 0.74, "#1B2126"), bars, ball(0, 0, radius * 0.26, GOLD),
                 x=x, y=y)


def wing(colour):
    """A right wing that grows from the origin, 100 long."""
    return [solid("M0 4L58 6Q54 24 34 24L0 20Z", mix(colour, shade(colour), 0.4), 2),
            solid("M0 -4L82 -12Q78 8 54 10L0 12Z", colour, 2),
            solid("M0 -10Q30 -24 102 -32Q98 -10 70 -7L0 4Z", lighter(colour), 2)]


def clock(x, y, radius):
    marks = [stroke([polar(33, a), polar(37, a)], SOOT, 3) for a in range(0, 360, 30)]
    return group(ball(0, 0, 50, GOLD), circle(0, 0, 42, OLD_GOLD), circle(0, 1, 40, IVORY), marks,
                 stroke("M-15 -14L0 0L19 -22", SOOT, 4.5), circle(0, 0, 5, RUBY),
                 x=x, y=y, scale=radius / 50)

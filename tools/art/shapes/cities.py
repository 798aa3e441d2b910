"""The masonry that landmarks, stations and offices are built from.

Buildings are drawn with y pointing up from the ground, and x is the middle of a part.
`stand` turns such a drawing the right way up and places it in a picture.
"""

from math import cos, radians, sin

from svg import (
    BRASS, BRASS_EDGE, PANEL, circle, darker, group, lighter, number, path, polygon, rect, stroke,
)

GLASS = "#3F5F74"
SKYLIGHT = "#9CCBD6"
LAMPLIGHT = "#FFDF8E"
GOLD = "#F0BE4A"
COPPER = "#5FA790"
SLATE = "#52657A"
TILE = "#C25B3F"
BRICK = "#B5543F"
IVORY = "#F7ECD6"
SAND = "#E5C794"
IRON = "#2F4A4C"


def stand(*shapes, x, y, scale=1):
    return group(shapes, transform=f"translate({x} {y}) scale({scale} {-scale})")


def row(count, step, x=0):
    return [x + (i - (count - 1) / 2) * step for i in range(count)]


def polar(x, y, radius, degrees):
    return x + radius * cos(radians(degrees)), y + radius * sin(radians(degrees))


def trace(template, *values):
    return template.format(*map(number, values))


def shade(colour):
    return darker(colour, 0.17)


def slab(x, y, width, height, colour, radius=None):
    return rect(x - width / 2, y, width, height, colour, radius)


def wall(x, y, width, height, colour):
    side = min(width * 0.24, 24)
    return [
        slab(x, y, width, height, colour),
        rect(x + width / 2 - side, y, side, height, shade(colour)),
        rect(x - width / 2, y, side / 3, height, lighter(colour, 0.3)),
    ]


def ledge(x, y, width, colour, height=10):
    return [
        slab(x, y - 4, width - 8, 5, darker(colour, 0.3)),
        slab(x, y, width, height, lighter(colour, 0.35)),
    ]


def storey(x, y, width, height, colour, trim=None):
    return [wall(x, y, width, height, colour), ledge(x, y + height - 9, width + 12, trim or colour)]


def courses(x, y, width, height, colour, step=26, thickness=3):
    return [slab(x, level, width, thickness, colour) for level in range(y, y + height, step)]


def arch(x, y, width, height, colour):
    r = width / 2
    outline = trace("M{} {}v{}a{} {} 0 0 0 {} 0V{}z", x - r, y, height - r, r, r, width, y)
    return path(outline, colour)


def lancet(x, y, width, height, colour):
    r, rise = width / 2, min(height, width * 1.1)
    outline = "M{} {}v{}q0 {} {} {}q{} {} {} {}V{}z"
    bends = (rise * 0.65, r, rise, r, -rise * 0.35, r, -rise)
    return path(trace(outline, x - r, y, height - rise, *bends, y), colour)


def openings(xs, y, width, height, colour=GLASS, shape=arch):
    return [shape(x, y, width, height, colour) for x in xs]


def windows(xs, y, width, height, frame=IVORY, shape=arch, pane=GLASS):
    return [
        [
            shape(x, y, width + 10, height + 5, frame),
            shape(x, y, width, height, pane),
            slab(x, y, 3, height, frame),
            slab(x, y + height * 0.58, width, 3, frame),
            slab(x, y - 6, width + 16, 6, shade(frame)),
        ]
        for x in xs
    ]


def columns(xs, y, width, height, colour):
    return [
        [wall(x, y, width, height, colour)]
        + [slab(x, level, width + 8, 8, colour) for level in (y, y + height - 8)]
        for x in xs
    ]


def spire(x, y, width, height, colour):
    tip, right = (x, y + height), (x + width / 2, y)
    return [
        polygon([(x - width / 2, y), tip, right], colour),
        polygon([(x + width * 0.1, y), tip, right], darker(colour, 0.22)),
    ]


def roof(x, y, width, height, colour, inset=30):
    left, right, top = x - width / 2, x + width / 2, y + height
    hip = [(right - inset, top), (right, y)]
    return [
        polygon([(left, y), (left + inset, top), *hip], colour),
        polygon([*hip, (right - inset - 8, y), (right - inset - 8, top)], darker(colour, 0.22)),
        [
            slab(x, y + height * k, width - 2 * inset * k - 4, 2.5, darker(colour, 0.14))
            for k in (0.25, 0.5, 0.75)
        ],
        slab(x, top - 3, width - 2 * inset + 6, 6, lighter(colour)),
    ]


def pediment(x, y, width, height, colour):
    def triangle(half, low, high, fill):
        return polygon([(x - half, low), (x, high), (x + half, low)], fill)

    return [
        triangle(width / 2, y, y + height, lighter(colour, 0.35)),
        triangle(width * 0.34, y + height * 0.14, y + height * 0.8, shade(colour)),
    ]


def dome(x, y, width, height, colour):
    def gore(edge):
        return trace("M{} {}c0 {} {} {} {} {}", x + edge, y, height * 0.62, -edge * 0.5,
                     height * 0.94, -edge, height)

    r = width / 2
    return [
        path(gore(-r) + f"V{y}h2v-1z", colour),
        path(gore(r) + f"V{y}z", darker(colour, 0.2)),
        path(gore(r * 0.45) + f"h-1V{y}z", colour),
        [stroke(gore(r * k), lighter(colour, 0.4), width / 45) for k in (-0.62, -0.12, 0.45)],
    ]


def _onion_band(start, end, twist):
    """The outline of a strip of a unit onion dome; -1 is its left edge and 1 its right."""

    def point(across, t):
        weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3)
        radius = sum(w * v for w, v in zip(weights, (0.62, 1.85, 0.08, 0)))
        level = sum(w * v for w, v in zip(weights, (0, 0.5, 0.62, 1)))
        return radius * max(-1, min(1, across + twist * t)), level

    steps = [i / 18 for i in range(19)]
    return [point(start, t) for t in steps] + [point(end, t) for t in reversed(steps)]


def onion(x, y, width, height, colour, stripe=None, twist=0):
    def band(start, end, fill, turn=0, **more):
        outline = _onion_band(start, end, turn)
        return polygon([(x + u * width / 2, y + v * height) for u, v in outline], fill, **more)

    starts = [0.8 - 0.62 * i for i in range(7 if twist else 3)] if stripe else []
    return [
        band(-1, 1, colour),
        [band(start - 0.3, start, stripe, twist) for start in starts],
        band(0.42, 1, "#40201A", opacity=0.22),
        band(-0.7, -0.4, "#FFFFFF", opacity=0.3),
    ]


def finial(x, y, height=26, colour=GOLD):
    return [slab(x, y - 6, 4, height + 6, colour), circle(x, y + height * 0.3, 6, colour)]


def cross(x, y, height=36):
    return [finial(x, y, height), slab(x, y + height * 0.66, height * 0.5, 4, GOLD)]


def pinnacles(xs, y, width, height, colour, cap=None):
    shaft = height * 0.4
    return [
        [wall(x, y, width, shaft, colour),
         spire(x, y + shaft, width + 6, height - shaft, cap or colour)]
        for x in xs
    ]


def statue(x, y, colour, scale=1):
    robe = path("M-10 0L-6 20L-10 34Q0 41 9 34L6 20L10 0z", colour)
    figure = [robe, circle(0, 44, 6, colour), stroke("M7 33l9 6l2 12", colour, 4)]
    return group(figure, slab(0, 0, 26, 6, shade(colour)), x=x, y=y, scale=scale)


def spokes(x, y, inner, outer, angles, colour, width):
    lines = (trace("M{} {}L{} {}", *polar(x, y, inner, a), *polar(x, y, outer, a)) for a in angles)
    return stroke("".join(lines), colour, width)


def rose(x, y, radius, frame):
    return [
        circle(x, y, radius + 5, frame),
        circle(x, y, radius, GLASS),
        spokes(x, y, 0, radius, range(0, 360, 45), frame, 3),
        circle(x, y, radius * 0.3, frame),
    ]


def fanlight(x, y, radius, frame, pane=SKYLIGHT):
    return [
        arch(x, y, 2 * radius + 20, radius + 10, frame),
        arch(x, y, 2 * radius, radius, pane),
        arch(x, y, radius * 1.2 + 8, radius * 0.6 + 4, frame),
        arch(x, y, radius * 1.2, radius * 0.6, shade(pane)),
        spokes(x, y + 2, 0, radius, range(18, 180, 18), frame, 4),
    ]


def clock(x, y, radius):
    hands = [polar(x, y, radius * 0.46, 148), (x, y), polar(x, y, radius * 0.66, 35)]
    return [
        circle(x + 2, y - 2, radius * 1.2, BRASS_EDGE),
        circle(x, y, radius * 1.17, BRASS),
        circle(x, y, radius, "#FFF8E6"),
        spokes(x, y, radius * 0.76, radius * 0.88, range(0, 360, 30), PANEL, radius / 15),
        stroke(hands, PANEL, radius / 8),
    ]


def pennant(x, y, colour, height=70):
    cloth = trace("M{} {}q14 7 26 0t26 -2l-9 -13l9 -13q-14 -5 -26 2t-26 0z", x, y + height - 4)
    return [path(cloth, colour), slab(x, y, 4, height, IRON), circle(x, y + height, 4, GOLD)]

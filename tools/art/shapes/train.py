"""What all rolling stock shares: wheels, underframe, couplers and lanterns."""

import math

from svg import BRASS, BRASS_EDGE, circle, darker, ellipse, group, lighter, path, polygon
from svg import radial, rect, stroke

WIDTH, HEIGHT = 520, 340
COUPLER_Y = 258
DECK_Y = 242
CAR_RADIUS = 34
CAR_AXLES = (88, 164, 356, 432)
LANTERNS = ((22, 214), (498, 214))

IRON = "#2C353C"
IRON_DARK = "#1D2429"
IRON_LIGHT = "#56656E"
STEEL = "#C3CED3"
SCARLET = "#C4473A"
TEAL = "#2F8481"
GOLD = "#F0BC4C"
SHINE = "#FBE3A6"
FLAME = "#FFF3C4"


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def rivets(left, right, y, count, colour, radius=2.4):
    step = (right - left) / (count - 1)
    return [circle(left + step * i, y, radius, colour) for i in range(count)]


def drum(x, y, width, height, colour, radius=None):
    """A cylinder lying on its side; the bands stop short of rounded ends."""
    inset = (radius or 0) * 0.6
    return [
        rect(x, y, width, height, darker(colour, 0.32), radius),
        rect(x, y, width, height * 0.72, colour, radius),
        rect(x + inset, y + height * 0.12, width - 2 * inset, height * 0.2, lighter(colour),
             radius and height * 0.1),
        rect(x + inset * 1.3, y + height * 0.17, width - 2.6 * inset, height * 0.055,
             lighter(colour, 0.55), radius and height * 0.03),
    ]


def post(x, y, width, height, colour, radius=2):
    """An upright, lit on its left."""
    return [
        rect(x, y, width, height, darker(colour, 0.22), radius),
        rect(x, y, width * 0.72, height, colour, radius),
        rect(x + width * 0.14, y + 1, width * 0.2, height - 2, lighter(colour, 0.35), radius),
    ]


def beam(x, y, width, height, colour, radius=3):
    """A rail, lit on its top."""
    return [
        rect(x, y, width, height, darker(colour, 0.2), radius),
        rect(x, y, width, height * 0.72, colour, radius),
        rect(x + 2, y, width - 4, height * 0.26, lighter(colour, 0.3), radius / 2),
    ]


def sparkle(x, y, size, colour="#FFFBEA"):
    return group(path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour),
                 x=x, y=y, scale=size / 10)


def wheel(radius, spokes, weight):
    """Centred on the origin, with the counterweight opposite a crank that points right."""
    inner = radius - 9
    x, y = polar(inner, weight)
    return [
        circle(0, 0, radius - 2, IRON_DARK, fill_opacity=0.7),
        [stroke([(0, 0), polar(inner, 360 * i / spokes)], "#D9594A", 4.4) for i in range(spokes)],
        path(f"M{-x:.1f} {-y:.1f}A{inner} {inner} 0 0 0 {-x:.1f} {y:.1f}"
             f"Q{-x * 1.1:.1f} 0 {-x:.1f} {-y:.1f}Z", BRASS),
        circle(0, 0, radius - 7.5, "none", stroke="#A8382F", stroke_width=6),
        circle(0, 0, radius - 2.5, "none", stroke=STEEL, stroke_width=5),
        circle(0, 0, radius * 0.27, SCARLET),
        circle(0, 0, radius * 0.19, BRASS),
        circle(0, 0, radius * 0.08, BRASS_EDGE),
    ]


def car_wheel():
    return wheel(CAR_RADIUS, 8, 52)


def car_wheels():
    return [group(car_wheel(), x=x, y=HEIGHT - CAR_RADIUS, angle=x * 7) for x in CAR_AXLES]


def both_ends(*shapes):
    """The shapes of the left end, and their mirror image at the right."""
    return [shapes, group(shapes, x=WIDTH, flip=True)]


def coupler():
    return [rect(0, COUPLER_Y - 5, 30, 10, IRON), beam(0, COUPLER_Y - 11, 8, 22, IRON_LIGHT, 2)]


def lantern(glass="#8FA3A3", core="#C9D6D2"):
    return [
        circle(0, -21, 4, "none", stroke=BRASS_EDGE, stroke_width=2.5),
        rect(-3, 10, 6, 20, IRON),
        polygon([(-10, -9), (10, -9), (7, 11), (-7, 11)], BRASS_EDGE),
        polygon([(-7.5, -8), (7.5, -8), (5, 9), (-5, 9)], glass),
        ellipse(0, 1, 2.8, 5.5, core),
        path("M-12-8L-4-18H4L12-8Z", BRASS),
        rect(-9, 9, 18, 5, BRASS, 2),
    ]


def lanterns():
    return [group(lantern(), x=x, y=y) for x, y in LANTERNS]


def glow(name, x, y, radius, strength=0.85):
    stops = (0, FLAME, strength), (0.45, "#FFC766", strength * 0.55), (1, "#FFA63D", 0)
    return [radial(name, x, y, radius, *stops), circle(x, y, radius, f"url(#{name})")]


def lit_lanterns():
    """The glow ends at the picture's edge, where it would otherwise be cut off square."""
    halo = glow("lantern", 0, 0, LANTERNS[0][0], 1)
    tall = group(halo, transform="scale(1 1.55)")
    return [group(tall, lantern("#FFD877", "#FFFDF0"), x=x, y=y) for x, y in LANTERNS]


def underframe():
    return [
        both_ends(
            coupler(),
            path("M100 264H152L178 300V312H74V300Z", IRON),
            [rect(118, y, 16, 3.5, IRON_LIGHT, 1.5) for y in (272, 278, 284)],
            stroke("M196 266L226 294H260M226 294V266", IRON, 5),
        ),
        drum(236, 268, 48, 20, IRON_LIGHT, 8),
        beam(12, DECK_Y, 496, 26, "#364149", 4),
        rivets(28, 492, 256, 17, "#76858D", 2.2),
    ]

"""The cab's brass fittings and the tutorial's arrow."""

from shapes.goods import ball, polar
from svg import BRASS, BRASS_EDGE, INK, Picture, circle, lighter, linear, path, stroke

SWEEP = 265
TICKS = 40
FIRST_RED = 32
SIGNAL = "#B8433A"
TANK = "#4E9795"
# Where the throttle's needle points at each of its eight notches.
NOTCHES = (-79.6, -55.3, -34.5, -11.6, 11.7, 31.9, 55.9, 79.6)


def tick(index):
    bearing = SWEEP * (index / TICKS - 0.5)
    inner, width = (124, 9) if index % 4 == 0 else (141, 3.5)
    ends = [polar(200, 200, radius, bearing) for radius in (inner, 152)]
    return stroke(ends, SIGNAL if index >= FIRST_RED else INK, width)


def arc(start, end, colour):
    (x0, y0), (x1, y1) = polar(200, 200, 140, start), polar(200, 200, 140, end)
    return stroke(f"M{x0:.1f} {y0:.1f}A140 140 0 0 1 {x1:.1f} {y1:.1f}", colour, 22)


def mark(bearing, colour=INK):
    return stroke([polar(200, 200, radius, bearing) for radius in (116, 152)], colour, 9)


def energy_scale():
    return [
        arc(-85, -60, SIGNAL), arc(-49, 85, TANK), [mark(bearing) for bearing in range(-90, 91, 45)],
        path("M206 104L180 142H197L192 168L220 128H203Z", TANK),
    ]


def throttle_scale():
    """The marks grow with the notch, and the hungriest two are red."""
    return [
        stroke([polar(200, 200, radius, bearing) for radius in (138 - 4 * notch, 150)],
               SIGNAL if notch >= 6 else INK, 11 + notch)
        for notch, bearing in enumerate(NOTCHES)
    ]


def dial(scale):
    return [
        linear("bezel", 80, 30, 320, 380, (0, "#F6D796"), (0.5, BRASS), (1, "#B5823C")),
        circle(200, 200, 198, BRASS_EDGE), circle(200, 200, 193, "url(#bezel)"),
        circle(200, 200, 174, BRASS_EDGE), circle(200, 200, 167, "#D9C8A4"),
        circle(202, 203, 163, "#F4E8CE"), scale,
        stroke("M41 108A184 184 0 0 1 137 27", "#FFF3D2", 6),
    ]


def needle():
    return [
        path("M196 62Q200 54 204 62L210 236Q200 243 190 236Z", "#CF4F43"),
        path("M200 58Q202 58 204 62L210 236Q205 239 200 239Z", "#A53830"),
        circle(200, 200, 22, INK), circle(200, 200, 8, BRASS),
    ]


def rivet():
    return [circle(12.5, 13, 10.5, INK, opacity=0.6), ball(11.5, 11.5, 9.5, "#66767F")]


def pointer():
    outline = "M52 14H108V100H146L80 186 14 100H52Z"
    return [
        path(outline, BRASS, stroke="#3B2A14", stroke_width=20, stroke_linejoin="round"),
        path(outline, "#F2C46A", stroke="#F2C46A", stroke_width=4, stroke_linejoin="round"),
        path("M80 12H110V98H148V101L80 188Z", "#D9A047"),
        stroke("M60 22V108H32L58 142", lighter(BRASS, 0.8), 6),
    ]


def pictures():
    yield Picture("Images/Cab/Dial", 400, 400, dial([tick(i) for i in range(TICKS + 1)]))
    yield Picture("Images/Cab/EnergyDial", 400, 400, dial(energy_scale()))
    yield Picture("Images/Cab/ThrottleDial", 400, 400, dial(throttle_scale()))
    yield Picture("Images/Cab/Needle", 400, 400, needle())
    yield Picture("Images/Cab/Rivet", 24, 24, rivet())
    yield Picture("Images/Pointer", 160, 200, pointer())

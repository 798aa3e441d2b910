"""The cab's brass fittings and the tutorial's arrow."""

from shapes.goods import ball, polar
from svg import BRASS, BRASS_EDGE, INK, Picture, circle, lighter, linear, path, stroke

SWEEP = 265
TICKS = 40
FIRST_RED = 32
SIGNAL = "#B8433A"


def tick(index):
    bearing = SWEEP * (index / TICKS - 0.5)
    inner, width = (124, 9) if index % 4 == 0 else (141, 3.5)
    ends = [polar(200, 200, radius, bearing) for radius in (inner, 152)]
    return stroke(ends, SIGNAL if index >= FIRST_RED else INK, width)


def dial():
    return [
        linear("bezel", 80, 30, 320, 380, (0, "#F6D796"), (0.5, BRASS), (1, "#B5823C")),
        circle(200, 200, 198, BRASS_EDGE), circle(200, 200, 193, "url(#bezel)"),
        circle(200, 200, 174, BRASS_EDGE), circle(200, 200, 167, "#D9C8A4"),
        circle(202, 203, 163, "#F4E8CE"), [tick(index) for index in range(TICKS + 1)],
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
    yield Picture("Images/Cab/Dial", 400, 400, dial())
    yield Picture("Images/Cab/Needle", 400, 400, needle())
    yield Picture("Images/Cab/Rivet", 24, 24, rivet())
    yield Picture("Images/Pointer", 160, 200, pointer())

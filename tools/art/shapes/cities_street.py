"""Trees, travellers and street furniture, drawn upwards from the ground like the buildings."""

from shapes.cities import IRON, IVORY, LAMPLIGHT, row, shade, slab, spire
from svg import BRASS, PANEL, circle, darker, ellipse, group, lighter, path, stroke

LEAF = "#5E9A54"
WOOD = "#A9713F"


def _trunk(height):
    return slab(0, 0, 12, height, "#6B4A34")


def linden():
    yield _trunk(70)
    yield [circle(x, y, r, shade(LEAF)) for x, y, r in ((-30, 84, 34), (30, 84, 36), (4, 120, 42))]
    yield circle(-28, 92, 28, LEAF), circle(-4, 126, 33, LEAF), circle(-14, 136, 15, lighter(LEAF))


def cypress():
    yield _trunk(30), path("M0 16C-52 24 -22 130 0 190C22 130 52 24 0 16z", darker(LEAF, 0.32))
    yield path("M0 16C-52 24 -22 130 0 190z", shade(LEAF))


def palm():
    frond = path("M0 0Q40 36 78 -10Q40 8 0 0z", LEAF)
    yield stroke("M0 6Q14 80 4 150", "#8A6240", 12)
    yield [group(frond, x=4, y=150, angle=angle * side, flip=side < 0)
           for angle in (-32, 8, 48) for side in (-1, 1)]


def fir():
    yield _trunk(30), [spire(0, 22 + i * 40, 100 - i * 22, 84, "#43805E") for i in range(3)]


def lamp():
    yield slab(0, 0, 20, 30, IRON, 4), slab(0, 0, 8, 190, IRON)
    yield stroke("M-28 176q0 -24 28 -16q28 -8 28 16", IRON, 5)
    for x, y in ((-28, 176), (28, 176), (0, 196)):
        yield path(f"M{x - 7} {y}l-5 24h24l-5 -24z", LAMPLIGHT), spire(x, y + 24, 32, 14, IRON)


def bench():
    yield [slab(x, 0, 6, 56, IRON) for x in (-38, 38)]
    yield slab(0, 22, 102, 8, shade(WOOD), 3), [slab(0, y, 94, 9, WOOD, 3) for y in (35, 48)]


def luggage():
    for x, y, width, colour in ((0, 0, 70, "#8E4A38"), (-4, 28, 52, "#3F7080"), (58, 0, 36, WOOD)):
        yield slab(x, y + 24, 16, 8, PANEL, 3), slab(x, y, width, 28, colour, 4)
        yield [slab(at, y, 4, 28, BRASS) for at in row(2, width * 0.56, x)]


def traveller(coat, skin, skirt=False):
    yield stroke("M-6 3v30M7 3v30", PANEL, 7)
    yield path("M-21 14L-10 66h20L21 14z", coat) if skirt else slab(0, 28, 28, 40, coat, 8)
    yield stroke("M10 60l9 -22", shade(coat), 7), slab(23, 16, 22, 18, WOOD, 3)
    yield circle(0, 77, 11, skin), slab(0, 63, 14, 5, IVORY, 2)
    yield ellipse(0, 85, 18, 3.5, shade(coat)), slab(0, 85, 20, 11, shade(coat), 4)

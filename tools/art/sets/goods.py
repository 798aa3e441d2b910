"""The trade goods, and the heaps of money, freight and energy that stand for rewards."""

from shapes.goods import GLOW, GOLD, NIGHT, STEEL, TIMBER, block, bolt, sparkle, star_points, tube
from shapes.goods_wares import WARES
from svg import (
    BRASS, ENERGY, Picture, circle, darker, ellipse, group, lighter, polygon, radial, rect, stroke,
)


def coin_stack(x, foot, count):
    for level in range(count):
        centre, y = x + (0, 3, -2, 1)[level % 4], foot - level * 17
        yield ellipse(centre, y, 40, 15, "#A8721F")
        yield rect(centre - 40, y - 13, 80, 13, "#D49A2E")
        yield ellipse(centre, y - 3, 40, 14, "#D49A2E")
        yield stroke(f"M{centre - 28} {y - 2}v8m11-5v8m12-7v8", "#F7CF62", 3)
        yield ellipse(centre, y - 13, 40, 15, "#FFDF7E")
        yield ellipse(centre, y - 13, 28, 9, GOLD)


def standing_coin(x, y, radius):
    return [
        circle(x + 7, y + 2, radius, "#A8721F"), circle(x, y, radius, "#FFDF7E"),
        circle(x, y, radius * 0.8, "#D49A2E"), circle(x + 2, y + 2, radius * 0.74, GOLD),
        polygon(star_points(x + 3, y + 4, radius * 0.56, radius * 0.26), "#BD8426"),
        polygon(star_points(x, y + 1, radius * 0.56, radius * 0.26), "#FFF0B8"),
    ]


def coins():
    return [
        coin_stack(128, 176, 8), coin_stack(54, 196, 5), coin_stack(202, 192, 6),
        coin_stack(78, 226, 2), standing_coin(158, 192, 48), sparkle(50, 64, 20),
        sparkle(208, 44, 14),
    ]


def crate(x, y, size, colour):
    planks = "".join(f"M{n} 12V88" for n in (31, 50, 69))
    return group(
        block(0, 0, 100, 100, 28, colour), stroke("M10-7H108M20-14H118", darker(colour, 0.1), 2),
        stroke("M108 8V84L121 0V74", darker(colour, 0.45), 4),
        rect(13, 13, 74, 74, darker(colour, 0.26)), stroke(planks, darker(colour, 0.45), 2),
        stroke("M14 86 86 14", lighter(colour, 0.12), 15),
        [circle(a, b, 2.8, darker(colour, 0.6)) for a in (7, 93) for b in (7, 93)],
        x=x, y=y, scale=size / 100,
    )


def crates():
    return [crate(10, 138, 100, TIMBER), crate(116, 138, 100, "#5C9C92"),
            crate(62, 40, 94, "#DDA862")]


def energy_cell():
    cell = [
        tube(-20, -108, 40, 22, STEEL, 6), tube(-54, -72, 108, 156, darker(ENERGY, 0.2)),
        [rect(-44, y, 88, 28, GLOW, 6, opacity=0.45) for y in (-56, -23, 10, 43)],
        tube(-60, -92, 120, 30, BRASS, 8), tube(-60, 76, 120, 30, BRASS, 8),
        group(bolt(NIGHT, opacity=0.45), x=-62, y=-55, scale=1.38),
        group(bolt("#FFFBEA"), x=-66, y=-59, scale=1.38),
    ]
    return [
        radial("halo", 128, 128, 126, (0.35, GLOW, 0.45), (1, GLOW, 0)),
        circle(128, 128, 126, "url(#halo)"), group(cell, x=128, y=128, angle=12),
        sparkle(40, 76, 18), sparkle(218, 178, 14),
    ]


def pictures():
    for ware in WARES:
        yield Picture("Trade_Images/" + ware.__name__.replace("_", " "), 192, 192, ware())
    yield Picture("Images/Coins", 256, 256, coins())
    yield Picture("Images/Crates", 256, 256, crates())
    yield Picture("Images/EnergyCell", 256, 256, energy_cell())

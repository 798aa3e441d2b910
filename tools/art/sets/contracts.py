"""The grounds of the contract cards, nine-sliced at 48, and the marks that stand on them."""

from shapes.goods import polar
from svg import BRASS, BRASS_EDGE, EDGE, ENERGY, GREEN, INK, RAISED, WHITE
from svg import Picture, circle, lighter, linear, polygon, rect, stroke

SIDE = 192


def ground(top, bottom, edge):
    return [
        linear("face", 0, 48, 0, SIDE - 48, (0, top), (1, bottom)),
        rect(0, 0, SIDE, SIDE, edge, 30), rect(4, 4, SIDE - 8, SIDE - 8, "url(#face)", 26),
        stroke(f"M30 9H{SIDE - 30}", lighter(top, 0.1), 3),
    ]


def star():
    points = [polar(32, 34, 13 if i % 2 else 28, 36 * i) for i in range(10)]
    facets = [polygon([(32, 34), points[i], points[i + 1]], "#C18C3E") for i in range(0, 10, 2)]
    return [
        polygon(points, BRASS_EDGE, stroke=BRASS_EDGE, stroke_width=5, stroke_linejoin="round"),
        polygon(points, lighter(BRASS, 0.35)), facets,
    ]


def ready():
    return [
        circle(32, 32, 32, INK), circle(32, 32, 27, GREEN),
        stroke("M19 33L28 42L45 23", WHITE, 7),
    ]


def pictures():
    yield Picture("Images/contractAvBack", SIDE, SIDE, ground("#36444D", RAISED, EDGE))
    yield Picture("Images/contractAcceptedBack", SIDE, SIDE, ground("#31524A", "#29423D", ENERGY))
    yield Picture("Images/contractStar", 64, 64, star())
    yield Picture("Images/contractReady", 64, 64, ready())

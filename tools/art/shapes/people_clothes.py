"""What is worn over a torso, in the head's coordinates: the collar is at 90, the waist at 340."""

from shapes.people_faces import both
from svg import BRASS, CREAM, circle, darker, group, lighter, path, rect, stroke

LINEN = "#FBF3E2"


def _collar(colour=LINEN):
    return both(path("M0 112L27 84L38 96L22 126Z", colour))


def _tie(colour):
    return [
        path("M-6 124H6L15 190L0 212L-15 190Z", colour),
        path("M-11 110H11L7 128H-7Z", darker(colour, 0.15)),
    ]


def _jacket(person):
    lapel = "M32 90L58 102L62 128L48 134L58 146L0 236Z"
    return [
        path("M-30 92L0 112L30 92L34 100L0 236L-34 100Z", darker(LINEN, 0.1)),
        path(lapel, darker(person.coat, 0.22)),
        group(path(lapel, lighter(person.coat, 0.18)), flip=True),
        [circle(0, y, 6, BRASS) for y in (254, 294)],
    ]


def suit(person):
    kerchief = path("M42 190L46 172L52 180L60 172L62 190Z", person.accent)
    return [_jacket(person), _tie(person.accent), _collar(), kerchief]


def bow_tie(person):
    wing = path("M0 117L28 103Q34 118 28 133Z", person.accent)
    knot = rect(-7, 110, 14, 15, darker(person.accent, 0.2), 5)
    return [_jacket(person), _collar(), both(wing), knot, circle(0, 150, 3.5, BRASS)]


def pearls(person):
    beads = [circle(x, 126 - x * x / 34, 5.5, LINEN) for x in range(-30, 31, 10)]
    blouse = path("M-30 96Q0 124 30 96L0 232Z", person.accent)
    return [_jacket(person), blouse, beads, circle(-52, 150, 8, BRASS)]


def neckerchief(person):
    colour = person.accent
    return [
        path("M0 116L-26 146L-6 148ZM0 116L28 140L10 150Z", darker(colour, 0.16)),
        path("M-31 84Q0 108 31 84L38 100Q0 134 -38 100Z", colour),
        circle(0, 118, 9, lighter(colour, 0.15)),
    ]


def overalls(person, denim="#3F6A96"):
    return [
        both(path("M44 98L64 104L56 160H36Z", darker(denim, 0.1))),
        path("M-58 148H58L70 340H-70Z", denim),
        both(circle(45, 154, 7, BRASS)),
        neckerchief(person),
    ]


def apron(person):
    return overalls(person, "#8A5A38")


def uniform(person):
    return [
        path("M-30 92L0 112L30 92L0 168Z", darker(LINEN, 0.1)),
        group(_tie(person.accent), y=50, scale=0.55),
        both(stroke("M36 98L3 166", darker(person.coat), 13)),
        _collar(),
        both(stroke("M62 106L94 118", BRASS, 11)),
        both([circle(34, y, 6.5, BRASS) for y in (152, 198, 244, 290)]),
    ]


def safety_vest(person):
    panel = path("M36 94L78 110L84 340H4V170Z", person.accent)
    return [both(panel, stroke("M58 108V330", "#F4EFD8", 12)), _collar(lighter(person.coat))]


def roll_neck(person):
    ribs = "".join(f"M{x} {108 - abs(x) // 4}v12" for x in range(-24, 25, 12))
    return [
        path("M-34 100H34L26 340H-26Z", darker(person.accent, 0.12)),
        path("M-33 82Q0 104 33 82L37 112Q0 136 -37 112Z", person.accent),
        stroke(ribs, darker(person.accent, 0.2), 2.5),
        both(path("M36 90L72 104L68 136L52 138L60 154L26 210Z", lighter(person.coat, 0.18))),
    ]


def plaid(person):
    lines = "M-70 112V340M-40 104V340M40 104V340M70 112V340M-92 130H92M-94 158H94"
    return [stroke(lines, "#2B2530", 11, opacity=0.3), _collar(CREAM), circle(0, 140, 4, CREAM)]


def beads(person):
    rows = ((118, person.accent), (134, BRASS), (150, LINEN))
    return [
        circle(x * (y - 60) / 58, y - x * x / 36, 6.5, colour)
        for y, colour in rows
        for x in range(-32, 33, 8)
    ]

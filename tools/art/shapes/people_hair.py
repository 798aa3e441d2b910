"""Hair and hats. A hairstyle returns what lies behind the figure and what lies over the brow."""

from math import cos, radians, sin

from shapes.people_faces import both
from svg import (
    BRASS, BRASS_EDGE, CREAM, WHITE, circle, darker, ellipse, group, lighter, path, rect, stroke,
)  # fmt: skip

DOME = "M-62 4C-82 -56 -46 -90 0 -90C46 -90 82 -56 62 4"


def _shine(colour, data="M-52 -50Q-42 -72 -18 -78"):
    return stroke(data, lighter(colour, 0.28), 5)


def cropped(colour):
    edge = "M-62 2C-74 -60 -42 -86 0 -86C42 -86 74 -60 62 2L54 -2L50 -38Q46 -52 0 -52"
    return None, [path(f"{edge}Q-46 -52 -50 -38L-54 -2Z", colour), _shine(colour)]


def quiff(colour):
    top = "M-62 4C-76 -30 -72 -62 -52 -72C-46 -104 10 -110 54 -94Q50 -86 46 -82C74 -66 72 -30 62 4"
    return None, [
        path(f"{top}L54 -4Q54 -34 42 -52C14 -40 -16 -46 -36 -58Q-54 -38 -54 -4Z", colour),
        path("M46 -82C74 -66 72 -30 62 4L54 -4Q54 -34 42 -52Q52 -66 46 -82Z", darker(colour, 0.18)),
        _shine(colour, "M-40 -72Q-20 -98 26 -94M-22 -64Q0 -80 30 -76"),
    ]


def balding(colour):
    tuft = path("M54 0Q58 -30 48 -54Q72 -56 74 -40Q88 -32 78 -18Q82 -2 62 2Z", colour)
    return None, [both(tuft), stroke("M-34 -54Q-24 -66 -8 -67", WHITE, 6, opacity=0.35)]


def _swept(colour):
    fringe = "C56 -16 40 -30 26 -56C6 -34 -30 -36 -50 -26Q-56 -14 -62 4Z"
    return [path(DOME + fringe, colour), _shine(colour, "M-52 -48Q-38 -74 -8 -77M-26 -50L2 -62")]


def _parted(colour):
    fringe = "C54 -30 20 -34 0 -60C-20 -34 -54 -30 -62 4Z"
    return [path(DOME + fringe, colour), _shine(colour)]


def bob(colour):
    back = "M-68 -40C-82 0 -96 56 -66 74Q0 86 66 74C96 56 82 0 68 -40Z"
    side = both(path("M68 -40Q84 20 70 60Q52 46 54 -34Z", colour))
    fringe = path(f"{DOME}L54 -32Q34 -36 22 -35L17 -50L12 -36Q-24 -38 -54 -32Z", colour)
    return path(back, darker(colour, 0.14)), [side, fringe, _shine(colour)]


def waves(colour):
    half = "M0 -70H54C92 -40 72 -8 88 16C106 44 84 60 96 86C100 116 60 124 0 120Z"
    strand = _shine(colour, "M-78 20Q-90 44 -78 64")
    return [both(path(half, darker(colour, 0.14))), strand], _swept(colour)


def bun(colour):
    knot = [circle(0, -100, 32, darker(colour, 0.14)), _shine(colour, "M-20 -108Q-12 -122 2 -122")]
    return [knot, stroke("M-44 -96L46 -120", BRASS, 5)], _parted(colour)


def plaits(colour):
    links = [
        ellipse(64 - i * 3, 34 + i * 20, 16 - i, 14, darker(colour, 0.13 * (i % 2)))
        for i in range(5)
    ]
    end = [path("M74 124Q56 148 76 160Q92 146 74 124Z", colour), rect(63, 122, 22, 8, "#C2473F", 4)]
    return None, [both(links, group(end, x=-24)), _parted(colour)]


def ponytail(colour):
    tail = "M44 -56C100 -70 112 -10 98 30Q92 62 108 84C62 80 60 30 56 -10Z"
    strand = _shine(colour, "M84 -32Q94 -4 84 28")
    return [path(tail, darker(colour, 0.1)), strand], _swept(colour)


def _ringlets(colour, reach, size, angles):
    spots = [(reach * sin(radians(a)), -18 - reach * cos(radians(a))) for a in angles]
    return [
        [circle(x, y, size, colour) for x, y in spots],
        [group(stroke("M-9 2Q-8 -8 3 -8", lighter(colour), 3), x=x, y=y) for x, y in spots],
    ]


def afro(colour):
    cloud = [circle(0, -18, 80, colour), _ringlets(colour, 76, 28, range(-125, 126, 25))]
    return cloud, path(f"{DOME}C56 -70 -56 -70 -62 4Z", colour)


def curls(colour):
    return None, [cropped(colour)[1], _ringlets(colour, 56, 20, range(-72, 73, 24))]


def headscarf(colour):
    wrap = "M0 -92C-60 -92 -84 -44 -80 14C-78 60 -60 84 -64 108Q0 160 64 108C60 84 78 60 80 14"
    opening = "M0 -56C30 -50 56 -30 56 10C56 52 30 78 0 78S-56 52 -56 10C-56 -30 -30 -50 0 -56Z"
    return [
        path(f"{wrap}C84 -44 60 -92 0 -92Z{opening}", colour, fill_rule="evenodd"),
        stroke("M66 40Q44 100 -44 104M52 96Q20 122 -20 120", darker(colour, 0.2), 5),
        _shine(colour, "M-66 -20Q-58 -68 -14 -78"),
    ]


def _peak(colour):
    return [
        path("M-58 -36Q0 -14 58 -36Z", "#3A1A10", opacity=0.18),
        path("M-68 -46Q0 -60 68 -46C54 -24 -54 -24 -68 -46Z", colour),
        stroke("M-48 -41Q-30 -36 -10 -36", lighter(colour, 0.3), 3),
    ]


def driver_cap(colour):
    stripes = "".join(f"M{x} -56L{x * 1.16:.0f} {-108 + abs(x) // 3}" for x in range(-48, 49, 16))
    return [
        path("M-64 -46C-96 -100 -50 -116 0 -116S96 -100 64 -46Z", colour),
        stroke(stripes, lighter(colour, 0.6), 5),
        path("M-68 -62Q0 -76 68 -62L65 -44H-65Z", darker(colour, 0.15)),
        _peak(darker(colour, 0.3)),
    ]


def peaked_cap(colour):
    return [
        path("M-64 -60L-86 -88C-60 -120 60 -120 86 -88L64 -60Z", colour),
        path("M40 -60Q66 -84 44 -107Q74 -101 86 -88L64 -60Z", darker(colour, 0.16)),
        _shine(colour, "M-68 -90Q-46 -104 -20 -105"),
        path("M-67 -68Q0 -80 67 -68L65 -44H-65Z", darker(colour, 0.35)),
        _peak("#38424E"),
        stroke("M-62 -50Q0 -61 62 -50", BRASS, 5),
        both(path("M8 -90H34Q26 -78 8 -78Z", BRASS)),
        circle(0, -85, 12, lighter(BRASS)),
        circle(0, -85, 5, BRASS_EDGE),
    ]


def flat_cap(colour):
    return [
        path("M-66 -40C-100 -70 -50 -104 6 -102C70 -102 102 -62 66 -40Z", colour),
        stroke("M4 -100Q-32 -86 -40 -54M4 -100Q40 -86 46 -54M4 -100V-58", darker(colour, 0.16), 3),
        ellipse(4, -102, 9, 5, lighter(colour)),
        _peak(darker(colour, 0.22)),
    ]


def hard_hat(colour):
    return [
        path("M-70 -44C-74 -124 74 -124 70 -44Z", colour),
        path("M24 -101C56 -94 72 -70 70 -44H48Q50 -80 24 -101Z", darker(colour, 0.14)),
        rect(-13, -110, 26, 64, lighter(colour, 0.35), 9),
        path("M-82 -42Q0 -66 82 -42Q84 -32 72 -32Q0 -46 -72 -32Q-84 -32 -82 -42Z", darker(colour)),
    ]


def miner_helmet(colour):
    return [hard_hat(colour), circle(0, -78, 21, "#56636C"), circle(0, -78, 15, "#FFF0B0")]


def goggles(colour):
    lens = [circle(25, -66, 22, BRASS), circle(25, -66, 15, "#8FD0D0")]
    glints = stroke("M-33 -66Q-32 -74 -24 -75M17 -66Q18 -74 26 -75", WHITE, 3)
    return [stroke("M-64 -46Q0 -82 64 -46", colour, 14), both(lens), glints]


def fur_hat(colour):
    flap = [rect(54, -56, 34, 92, darker(colour, 0.12), 17), stroke("M74 36V62", colour, 4)]
    tufts = "".join(f"M{x} -72l4 12M{x + 10} -56l3 9" for x in range(-52, 44, 22))
    return [
        path("M-70 -50C-76 -130 76 -130 70 -50Z", darker(colour, 0.35)),
        both(flap),
        rect(-68, -86, 136, 50, colour, 20),
        stroke(tufts, lighter(colour, 0.35), 4),
    ]


def head_wrap(colour):
    return [
        group(both(path("M0 0C0 -46 50 -48 56 -20Q40 4 0 0Z", darker(colour, 0.14))), x=14, y=-96),
        path("M-66 -8C-98 -80 -46 -108 0 -108S98 -80 66 -8Q44 -44 0 -52Q-44 -44 -66 -8Z", colour),
        stroke("M-66 -36Q-30 -72 48 -88M-66 -62Q-40 -88 6 -98", "#C2473F", 7),
        stroke("M66 -34Q46 -58 16 -64", "#2E8580", 7),
    ]


def top_hat(colour):
    return [
        path("M-56 -52L-64 -136Q0 -152 64 -136L56 -52Z", colour),
        path("M34 -52L38 -141L64 -136L56 -52Z", darker(colour, 0.2)),
        stroke("M-46 -130L-42 -90", lighter(colour, 0.25), 8),
        path("M-58 -80Q0 -72 58 -80L56 -52H-56Z", "#B5453F"),
        rect(-38, -75, 18, 17, "none", 3, stroke=BRASS, stroke_width=4),
        path("M-96 -62Q0 -46 96 -62C92 -26 -92 -26 -96 -62Z", lighter(colour, 0.08)),
    ]


def brimmed_hat(colour, brim=100, lift=-44):
    return [
        path("M-60 -50L-48 -108Q-30 -122 0 -110Q30 -122 48 -108L60 -50Z", colour),
        path("M30 -115L48 -108L60 -50H36Z", darker(colour, 0.13)),
        path("M-56 -74Q0 -66 56 -74L60 -50H-60Z", darker(colour, 0.5)),
        path(f"M{-brim} {lift}Q0 {-72 - (lift + 44)} {brim} {lift}C80 -28 -80 -28 {-brim} {lift}Z",
             lighter(colour, 0.15)),
    ]  # fmt: skip


def rancher_hat(colour):
    return brimmed_hat(colour, 124, -76)


def sun_hat(colour):
    petals = [group(ellipse(0, -10, 7, 10, WHITE), angle=a) for a in range(0, 360, 60)]
    return [
        path("M-126 -22C-90 -84 90 -84 126 -22Q0 -54 -126 -22Z", darker(colour, 0.1)),
        path("M-58 -60C-60 -128 60 -128 58 -60Q0 -50 -58 -60Z", colour),
        stroke("M-54 -66Q0 -56 54 -66", "#C2473F", 13),
        group(petals, circle(0, 0, 6, "#F2B93B"), x=42, y=-70),
    ]


def chef_hat(colour):
    return [
        [circle(x, -104, 32, darker(colour, 0.07 + x / 700)) for x in (-48, 48)],
        circle(0, -112, 35, colour),
        path("M-58 -92H58L63 -40Q0 -54 -63 -40Z", colour),
        stroke("M-30 -96V-74M0 -100V-76M30 -96V-74M-58 -64Q0 -76 58 -64", darker(CREAM, 0.12), 3),
    ]


def beret(colour):
    crown = [ellipse(0, 0, 80, 31, colour), stroke("M0 -30L4 -42", colour, 8)]
    return group(crown, _shine(colour, "M-60 -6Q-44 -20 -16 -22"), x=-10, y=-76, angle=-12)

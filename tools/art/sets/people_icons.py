"""The CEO's skills, the verdict on a turn of a meeting, and the welcome-back vignette."""

from shapes import people_rooms as rooms
from shapes.people import Arm, figure, fist, open_hand, thumb_up
from shapes.people_cast import CONDUCTOR, FAIR
from shapes.people_faces import both
from shapes.people_rooms import PAPER
from svg import (
    BRASS, BRASS_EDGE, GREEN, Picture, circle, darker, ellipse, group, lighter, path, rect, stroke,
)  # fmt: skip

GOLD = "#F0C04E"
CRIMSON = "#D2544A"


def verdict(colour, angle):
    hand = [thumb_up(lighter(FAIR, 0.3)), rect(-22, -2, 48, 14, PAPER, 5)]
    return group(
        circle(0, 0, 77, darker(colour, 0.4)),
        circle(0, -2, 71, darker(colour, 0.08)),
        stroke("M-58 -18Q-50 -50 -22 -60", lighter(colour, 0.35), 5),
        group(group(hand, y=36), angle=angle, scale=1.15),
        x=80,
        y=80,
    )


def tactics():
    knight = ("M-26 36C-28 14 -4 6 -4 -10L-30 2Q-46 -2 -44 -16L-18 -42L-16 -58L-2 -48"
              "C40 -46 42 0 30 36Z")  # fmt: skip
    return [
        path("M-2 -52C50 -54 52 0 38 36H10Z", "#6FA0CC"),
        path(knight, PAPER),
        path("M14 -44C40 -30 38 6 30 36H14Q28 -6 14 -44Z", darker(PAPER, 0.15)),
        circle(-14, -28, 4, "#3A3038"),
        rect(-32, 32, 72, 12, BRASS, 5),
        rect(-40, 44, 88, 14, "#4F7BA8", 5),
    ]


def cunning():
    fur = "#E8853A"
    ear = [path("M14 -30L50 -58Q58 -30 46 -6Z", fur), path("M28 -28L45 -44L43 -18Z", "#6B3A2E")]
    return [
        both(ear),
        path("M0 -36Q42 -36 48 -6L60 16Q28 30 0 56Q-28 30 -60 16L-48 -6Q-42 -36 0 -36Z", fur),
        path("M0 -36Q42 -36 48 -6L60 16L0 50Z", darker(fur, 0.1)),
        both(path("M60 16Q20 2 6 44L0 56Q34 42 60 16Z", PAPER)),
        both(path("M12 4Q20 -10 36 -10Q30 6 12 4Z", "#3A2A2A")),
        ellipse(0, 49, 9, 7, "#5A3A36"),
    ]


def persuasion():
    return [
        path("M6 -6H42Q60 -6 60 12V26Q60 42 46 43L50 58L28 44H6Q-12 44 -12 26Z", "#4FA8A2"),
        stroke("M14 26L23 34L44 14", PAPER, 6),
        path("M-38 -54H14Q36 -54 36 -32V-10Q36 12 14 12H-22L-46 32L-42 11Q-60 8 -60 -10V-32"
             "Q-60 -54 -38 -54Z", PAPER),
        [circle(x, -21, 7.5, "#8279C0") for x in (-35, -12, 11)],
    ]  # fmt: skip


def barter():
    pan = [stroke("M-20 20L0 -22L20 20", PAPER, 2.5), path("M-23 18H23Q0 46 -23 18Z", BRASS)]
    return [
        rect(-5, -48, 10, 98, darker(BRASS, 0.12)),
        path("M-30 58Q-26 42 0 42T30 58Z", BRASS),
        group(group(coin(13), y=8), pan, x=-38, y=2),
        group(rect(-12, -2, 24, 22, "#6FB3B1", 3), pan, x=38, y=-20),
        stroke("M-38 -20L38 -42", GOLD, 8),
        circle(0, -50, 8, GOLD),
    ]


def morale():
    heart = "M0 54C-82 2 -58 -56 -22 -48Q-6 -44 0 -30Q6 -44 22 -48C58 -56 82 2 0 54Z"
    return [
        path(heart, CRIMSON),
        path("M34 -48C66 -40 70 8 0 54Q60 -6 34 -48Z", darker(CRIMSON, 0.18)),
        stroke("M-44 -18Q-42 -34 -28 -36", lighter(CRIMSON, 0.5), 6),
        path("M0 -20L22 4H9V26H-9V4H-22Z", "#FFE08A"),
    ]


def coin(radius):
    star = path("M0 -11L3 -4L11 -3L5 2L7 10L0 6L-7 10L-5 2L-11 -3L-3 -4Z", "#FFE9A8")
    disc = [circle(1, 2, 22, "#B9832F"), circle(0, 0, 21, GOLD), circle(0, 0, 15, "#DDA53C"), star]
    return group(disc, scale=radius / 22)


def coin_stack(x, count):
    return [
        [rect(x - 30 + i % 2 * 3, 478 - i * 13, 60, 13, "#C48E32", 5),
         rect(x - 30 + i % 2 * 3, 478 - i * 13, 46, 9, GOLD, 4)]
        for i in range(count)
    ]  # fmt: skip


def sack(cloth, tied=True):
    neck = [
        path("M-30 -186L-54 -236Q-24 -226 -14 -240Q10 -224 24 -240L54 -232L30 -186Z", cloth),
        stroke("M-34 -186H34M24 -184Q52 -172 50 -148", "#A8423F", 11),
    ]
    spots = ((-8, -214), (-40, -196), (26, -202), (54, -182), (-60, -178), (-14, -182), (20, -178))
    heap = [
        [group(coin(22), x=x, y=y) for x, y in spots],
        rect(-88, -174, 176, 32, lighter(cloth), 16),
    ]
    return [
        path("M-30 -188C-120 -140 -140 0 -76 0H76C140 0 120 -140 30 -188Z", cloth),
        path("M30 -188C120 -140 140 0 76 0H20C100 -20 84 -130 30 -188Z", darker(cloth, 0.16)),
        stroke("M-62 -126Q-86 -96 -88 -60", lighter(cloth, 0.35), 7),
        group(coin(42), x=-6, y=-76),
        neck if tied else heap,
    ]


def sparkle(x, y, scale):
    star = path("M0 -20Q3 -3 20 0Q3 3 0 20Q-3 3 -20 0Q-3 -3 0 -20Z", "#FFE9A8")
    return group(star, x=x, y=y, scale=scale)


def welcome_back():
    poses = (Arm((-150, 200), (-186, 96), fist), Arm((140, 220), (204, 176), open_hand, 66))
    watch = [
        stroke("M-196 66Q-232 56 -244 96", BRASS, 5),
        rect(-252, 92, 16, 16, BRASS_EDGE, 4),
        group(rooms.clock(50), x=-244, y=154),
    ]
    loose = ((90, 470), (470, 472), (590, 470), (770, 474), (640, 150), (770, 96), (880, 190))
    glints = ((570, 100, 1), (706, 170, 0.8), (850, 110, 1.2), (936, 270, 0.9), (110, 150, 0.9))
    return [
        path("M60 490C60 -130 940 -130 940 490Z", BRASS, opacity=0.1),
        path("M170 490C170 10 830 10 830 490Z", BRASS, opacity=0.1),
        group(figure(CONDUCTOR, "grin", poses, 3, -3), watch, x=350, y=148),
        group(sack("#B98E58"), x=850, y=490, scale=0.85),
        group(sack("#D2AC72", tied=False), x=690, y=490, scale=1.15),
        group(sack("#C49A62"), x=520, y=490, scale=0.6),
        [coin_stack(x, count) for x, count in ((150, 4), (210, 7), (930, 5))],
        [group(coin(22), x=x, y=y, angle=x % 50) for x, y in loose],
        [sparkle(*glint) for glint in glints],
        rect(30, 486, 940, 26, BRASS_EDGE, 13),
        rect(30, 486, 940, 14, BRASS, 7),
    ]


def pictures():
    yield Picture("Images/CeoPanel/thumbUp", 160, 160, verdict(GREEN, 0))
    yield Picture("Images/CeoPanel/thumbDown", 160, 160, verdict(CRIMSON, 180))
    for draw in (tactics, cunning, persuasion, barter, morale):
        yield Picture(f"Images/Skills/{draw.__name__.title()}", 128, 128, group(draw(), x=64, y=64))
    yield Picture("Images/WelcomeBack", 1000, 520, welcome_back())

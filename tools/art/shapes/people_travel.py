"""The CEO's two ways to a meeting: by first-class carriage and by motor car."""

from shapes import people_rooms as rooms
from shapes.people import Arm, figure, fist, open_hand
from shapes.people_cast import CEO, CHAUFFEUR
from shapes.people_rooms import PAPER, VELVET, WOOD
from svg import (
    BRASS, BRASS_EDGE, CREAM, WHITE, circle, darker, ellipse, group, lighter, path, rect, stroke,
)  # fmt: skip

PAINT = "#B5413C"
STEEL = "#39424E"


def fir(x, y, scale):
    tree = "M0 -84L20 -46H11L28 -18H16L34 8H-34L-16 -18H-28L-11 -46H-20Z"
    return group(path(tree, "#386E58"), x=x, y=y, scale=scale)


def countryside():
    arches = [path(f"M{x} 300V262a19 19 0 0 1 38 0V300Z", "#5F9A66") for x in range(152, 440, 56)]
    return [
        rooms.sky(600, 330),
        circle(410, 96, 42, "#FFF3CC"),
        path("M0 200L150 70L270 170L350 120L470 190L600 110V330H0Z", "#8A9AB8"),
        path("M150 70L200 112L170 108L152 128L134 106L104 110Z", WHITE),
        path("M150 70L270 170L210 240Z", "#5F6F96", opacity=0.3),
        rooms.cloud(300, 76, 0.8),
        path("M0 220Q140 180 300 236Q460 180 600 210V330H0Z", "#5F9A66"),
        rect(130, 228, 330, 72, "#D9BC90"),
        arches,
        path("M0 230Q140 210 220 290Q340 310 420 250Q500 220 600 250V330H0Z", "#7DB35E"),
        [fir(x, y, size) for x, y, size in ((70, 290, 1), (126, 312, 0.8), (500, 304, 1.1))],
    ]


def suitcase(width, height, colour):
    straps = [rect(x, -height, 12, height, darker(colour, 0.35)) for x in (26, width - 38)]
    return [
        stroke(f"M{width // 2 - 20} {-height}v-12h40v12", darker(colour, 0.35), 7),
        rect(0, -height, width, height, colour, 10),
        straps,
        circle(width // 2, -height // 2, 13, CREAM),
    ]


def compartment():
    return [
        rooms.backdrop("#74462E"),
        [rect(x, 24, 186, 520, "#85533A", 12) for x in range(28, 1200, 207)],
        rooms.floor(560, "#4F3024"),
        rect(0, 552, 1280, 10, BRASS),
        rooms.window(600, 100, 600, 330, countryside(), panes=1),
        group(suitcase(190, 70, "#C98C4A"), x=110, y=112),
        group(suitcase(140, 54, "#4F8A8A"), x=316, y=112),
        stroke("M70 116H500M100 116l24 30M470 116l-24 30", BRASS, 8),
    ]


def carriage():
    poses = (Arm((-118, 240), (-50, 290), fist), Arm((118, 240), (50, 290), fist))
    seat = "#2F7468"
    return [
        compartment(),
        rect(70, 190, 440, 530, darker(seat, 0.25), 70),
        rect(92, 208, 392, 500, seat, 56),
        [circle(x, y, 6, darker(seat, 0.4)) for x in (130, 446) for y in range(270, 600, 70)],
        path("M190 200H390V290Q290 330 190 290Z", VELVET),
        group(figure(CEO, poses=poses, turn=7, tilt=3), x=290, y=330, scale=1.1),
        rect(150, 664, 290, 56, darker(CEO.coat, 0.3), 26),
        [rect(x, 620, 96, 100, lighter(seat, 0.1), 30) for x in (56, 428)],
        rect(820, 640, 40, 80, BRASS_EDGE),
        path("M610 530H1090L1130 590H570Z", PAPER),
        path("M570 590H1130V650Q850 676 570 650Z", darker(PAPER, 0.1)),
        stroke("M574 636Q850 660 1126 636", VELVET, 5),
        group(rooms.saucer(), rooms.teacup(), x=680, y=566),
        group(teapot(), x=830, y=570),
        group(rooms.lamp(), x=1000, y=560, scale=0.9),
    ]


def teapot():
    return [
        stroke("M-40 -30Q-66 -34 -72 -66M42 -60C84 -70 80 -18 42 -22", darker(BRASS, 0.12), 11),
        ellipse(0, -40, 50, 42, BRASS),
        stroke("M-34 -46Q-30 -64 -12 -68", CREAM, 6),
        circle(0, -86, 9, BRASS_EDGE),
    ]


def wheel(x):
    spokes = [group(stroke("M0 -54V54", CREAM, 6), angle=a) for a in range(0, 180, 30)]
    return group(
        circle(0, 0, 80, "#262C34"),
        circle(0, 0, 60, "none", stroke=PAPER, stroke_width=13),
        spokes,
        circle(0, 0, 17, BRASS),
        x=x,
        y=600,
    )


def motor_car():
    wave = (Arm((-150, 110), (-170, 10), open_hand), Arm((108, 240), (106, 300)))
    steer = (Arm((-108, 240), (-100, 300)), Arm((130, 210), (190, 150), fist))
    body = ("M230 420H540Q560 450 600 450H790L810 420H1020Q1050 424 1050 460V590H290"
            "Q220 570 230 420Z")  # fmt: skip
    return [
        ellipse(640, 680, 480, 16, "#151A1E", opacity=0.3),
        group(suitcase(100, 90, "#C98C4A"), x=140, y=540),
        stroke("M134 544H250", STEEL, 10),
        rect(250, 350, 90, 120, "#5A3A2E", 34),
        group(figure(CEO, "grin", wave, turn=7), x=420, y=262, scale=0.8),
        stroke("M812 440L780 392M766 412L796 360", STEEL, 10),
        group(figure(CHAUFFEUR, poses=steer, turn=9), x=650, y=300, scale=0.66),
        path("M826 424L812 270H836L852 424Z", "#CFEAF0", stroke=BRASS, stroke_width=7),
        path(body, PAINT),
        path("M244 530H1050V590H290Q256 578 244 530Z", darker(PAINT, 0.2)),
        stroke("M232 422H540Q560 452 600 452H790L812 422H1016", lighter(PAINT, 0.35), 8),
        rect(590, 470, 180, 96, "none", 14, stroke=darker(PAINT, 0.35), stroke_width=4),
        stroke("M606 490h28M860 452v44M884 452v44M908 452v44M932 452v44", BRASS, 7),
        rect(1030, 412, 32, 170, BRASS, 12),
        path("M1062 470Q1070 440 1106 438V502Q1070 500 1062 470Z", BRASS),
        ellipse(1106, 470, 11, 32, "#FFF0B0"),
        wheel(380),
        wheel(950),
        stroke("M270 590C270 470 470 470 496 596H800C850 590 870 440 1050 548", STEEL, 22),
    ]


def street_lamp(x):
    return group(
        stroke("M0 0V-290M-20 -270H20", STEEL, 10),
        path("M-16 -290L-26 -340H26L16 -290Z", "#FFE9A8"),
        path("M-34 -338L0 -366L34 -338Z", STEEL),
        x=x,
        y=580,
    )


def shopfront(x, colour):
    awning = [rect(i * 26, 0, 26, 40, PAPER if i % 2 else colour, 8) for i in range(7)]
    return group(rect(10, 20, 162, 80, "#5F7F96"), rect(72, 44, 40, 56, WOOD), awning, x=x, y=456)


def city_drive():
    return [
        rooms.sky(1280, 720, radius=28),
        circle(1000, 130, 66, "#FFF3CC"),
        [rooms.cloud(x, y, size) for x, y, size in ((170, 110, 1.3), (700, 90, 1), (1100, 170, 1))],
        list(rooms.skyline(1280, 430, "#A5B6CA", 1.5)),
        rect(874, 150, 92, 300, "#D9BC90"),
        path("M862 152L920 50L978 152Z", "#4F8A8A"),
        group(rooms.clock(34), x=920, y=202),
        list(rooms.skyline(1280, 560, "#DDAE84", 1.9)),
        shopfront(10, "#4F8A8A"),
        shopfront(1090, VELVET),
        rooms.floor(556, "#C9C0AE"),
        rooms.floor(592, "#69727E"),
        street_lamp(90),
        street_lamp(1190),
        stroke("M40 640H170M80 668H220M1120 690H1230", "#98A1AA", 7),
        motor_car(),
    ]

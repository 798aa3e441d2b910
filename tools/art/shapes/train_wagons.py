"""The freight wagons: one kind for each raw good, and the ghost of one not yet bought."""

from shapes.train import CAR_AXLES, CAR_RADIUS, COUPLER_Y, DECK_Y, GOLD, HEIGHT, IRON, IRON_DARK
from shapes.train import IRON_LIGHT, SHINE, STEEL, beam, both_ends, drum, lanterns, polar, post
from shapes.train import rivets, sparkle, underframe
from svg import BRASS, BRASS_EDGE, CREAM, WHITE, circle, darker, ellipse, group, lighter, path
from svg import polygon, rect, stroke

DROP = "M0-26C8-12 18-3 18 8A18 18 0 0 1-18 8C-18-3-8-12 0-26Z"


def chain(data, colour=IRON):
    return [stroke(data, colour, 3), stroke(data, colour, 7, stroke_dasharray="4 9")]


def ladder(x, top, bottom, colour):
    rungs = "".join(f"M{x} {y}h22" for y in range(top + 12, bottom, 17))
    return stroke(f"M{x} {top}V{bottom}M{x + 22} {top}V{bottom}{rungs}", colour, 4)


def coil(x, y, radius):
    return [
        circle(x + 14, y, radius, "#62788A"),
        circle(x, y, radius, "#B9C9D4"),
        [circle(x, y, radius * share, "none", stroke="#8499A9", stroke_width=2.5)
         for share in (0.55, 0.7, 0.85)],
        group(stroke("M-46-10A47 47 0 0 1-10-46", "#F2F8FA", 6), x=x, y=y, scale=radius / 61),
        circle(x, y, radius * 0.38, "#34434F"),
        circle(x + 4, y + 4, radius * 0.26, "#62788A"),
        rect(x - 4, y - radius, 8, radius * 0.63, "#E08A3C"),
    ]


def girder(x, y, width):
    return [
        rect(x + 2, y, width - 4, 32, "#7D93A4"),
        rect(x + 2, y + 6, width - 4, 7, "#566B7C"),
        rivets(x + 14, x + width - 14, y + 19, 7, "#44566A"),
        rect(x, y, width, 7, "#DCE7EC", 1.5),
        rect(x, y + 26, width, 6, "#A9BBC8", 1.5),
    ]


def steel():
    blue = "#3F6C9E"
    return [
        coil(122, 158, 66), coil(384, 158, 66),
        [girder(x, y, width) for x, y, width in
         ((196, 184, 128), (200, 152, 116), (194, 120, 128), (206, 88, 104))],
        chain("M226 214L246 88M294 214L274 88"),
        both_ends(path("M42 242V176H58L88 208H164L192 186H200V242Z", darker(blue))),
        beam(42, 210, 436, 32, blue),
        [post(x, 210, 12, 32, lighter(blue, 0.12)) for x in (42, 190, 318, 466)],
        [path(f"M{x} 236l12-18h10l-12 18Z", GOLD) for x in (214, 236, 258, 280)],
        sparkle(78, 110, 15),
    ]


def log(x, y, width, bark):
    end = x + width
    return [
        drum(x, y, width, 46, bark, 14)[:3],
        stroke(f"M{x + 30} {y + 24}h64m40 6h70m26-9h48m22 7h40", darker(bark, 0.3), 2.5),
        ellipse(x + width * 0.3 + y % 70, y + 20, 8, 5, darker(bark, 0.35)),
        ellipse(end - 10, y + 23, 18, 23, darker(bark, 0.15)),
        ellipse(end - 9, y + 23, 14.5, 19.5, "#F2CF94"),
        ellipse(end - 9, y + 23, 8.5, 12, "none", stroke="#CE9C5A", stroke_width=2.2),
        ellipse(end - 9, y + 23, 2.5, 4, "#B98446"),
    ]


def wood():
    return [
        stroke("M196 100l-14-22", "#8A562C", 8),
        path("M184 82Q158 84 154 62Q180 58 184 82Q182 58 204 54Q208 76 184 82Z", "#78B455"),
        log(46, 182, 420, "#96592C"), log(56, 138, 398, "#B4753A"), log(72, 94, 368, "#9F6533"),
        beam(42, 226, 436, 16, "#4F7A4A"),
        [[post(x, 84, 14, 158, "#44525B"), beam(x - 4, 218, 22, 24, "#5F8C57"),
          circle(x + 7, 231, 3, SHINE), beam(x - 2, 80, 18, 8, BRASS)] for x in (104, 246, 388)],
    ]


def lump(x, y, turn):
    outline = [(-24, 4), (-14, -17), (8, -22), (25, -5), (18, 20), (-10, 22)]
    return group(
        polygon(outline, "#23282F"),
        polygon([(-24, 4), (-14, -17), (8, -22), (2, -2)], "#48525F"),
        polygon([(8, -22), (25, -5), (2, -2)], "#343C47"),
        polygon([(-14, -17), (8, -22), (-8, -11)], "#7C8A9B"),
        x=x, y=y, angle=turn,
    )


def coal():
    red = "#B04E3D"
    rows = ((80, (176, 208, 312, 342)), (98, range(132, 400, 32)), (120, range(84, 450, 35)))
    return [
        path("M66 134L170 80L260 100L345 80L454 134Z", IRON_DARK),
        [lump(x, y + x * 7 % 11, x * 13 % 50 - 25) for y, row in rows for x in row],
        both_ends(stroke("M52 140V242L84 200", IRON, 7)),
        path("M48 136H472L456 190L412 242H108L64 190Z", darker(red, 0.2)),
        path("M48 136H472L456 190H64Z", red),
        path("M48 136H472L468 150H52Z", darker(red, 0.3)),
        [[post(x, 140, 12, 102, lighter(red, 0.08))] for x in (116, 185, 323, 392)],
        both_ends(rivets(78, 172, 181, 5, lighter(red, 0.4), 2.2)),
        beam(40, 126, 440, 17, "#CF6A55", 5),
        circle(260, 196, 30, darker(red, 0.4)),
        group(hand_wheel(22, BRASS), x=260, y=196),
    ]


def hand_wheel(radius, colour):
    return [
        circle(0, 0, radius, "none", stroke=colour, stroke_width=radius * 0.22),
        [stroke([(0, 0), polar(radius, 30 + 60 * i)], colour, radius * 0.16) for i in range(6)],
        circle(0, 0, radius * 0.28, lighter(colour, 0.4)),
    ]


def oil():
    black, amber = "#3C4152", "#EE9D35"
    return [
        post(226, 80, 68, 40, black, 8), beam(218, 74, 84, 12, BRASS, 5),
        post(254, 62, 12, 13, IRON_LIGHT), beam(242, 57, 36, 7, "#C4473A"),
        stroke("M172 112V88H218M348 112V88H302M196 88V112M324 88V112", amber, 4),
        both_ends(path("M92 242L106 206H158L172 242Z", IRON)),
        rect(42, 108, 436, 126, darker(black, 0.4), 60),
        path("M42 170Q42 108 102 108H418Q478 108 478 170Q474 204 430 204H90Q46 204 42 170Z", black),
        rect(78, 121, 356, 22, lighter(black, 0.16), 11),
        rect(92, 126, 120, 6, lighter(black, 0.55), 3),
        rect(42.5, 165, 435, 13, amber, 3),
        [drum(x, 106, 12, 130, "#697385") for x in (126, 382)],
        group(rect(-34, -34, 68, 68, amber, 8), x=260, y=171, angle=45),
        group(path(DROP, IRON_DARK), stroke("M-10 8Q-9 16-2 18", "#8791A3", 3), x=260, y=171),
        ladder(328, 108, 242, STEEL),
    ]


def vat(x):
    blue = "#56A9D6"
    return group(
        path("M-78 108Q0 56 78 108Z", "#D5E7EC"), path("M14 82Q46 87 78 108H30Z", "#A3C0CC"),
        beam(-16, 72, 32, 12, BRASS),
        post(-82, 108, 164, 126, blue, 8)[:2],
        rect(-68, 110, 16, 122, lighter(blue, 0.35)),
        path("M-82 190" + "q10.25-12 20.5 0t20.5 0" * 4 + "V232H-82Z", "#2F7DB5"),
        path("M41 190q10.25-12 20.5 0t20.5 0V232H41Z", "#276698"),
        [[beam(-87, y, 174, 13, "#D5E7EC", 5), rivets(-74, 74, y + 6, 8, "#7D9AA8", 2)]
         for y in (104, 229)],
        group(path(DROP, WHITE), stroke("M10 8Q9 16 2 18", blue, 3), y=156),
        x=x,
    )


def water():
    return [
        stroke("M220 216H300M260 216V128M220 128H300", BRASS_EDGE, 13),
        stroke("M220 214H300M258 214V126M220 126H300", BRASS, 7),
        vat(136), vat(384),
        group(hand_wheel(18, "#D9594A"), x=260, y=170),
    ]


def bale(x, y):
    tufts = ((16, 18, 16), (37, 10, 18), (62, 10, 18), (81, 20, 15))
    return group(
        rect(-2, 14, 102, 58, "#CFC4B4", 16),
        [circle(a + 1, b, r + 2.5, "#CFC4B4") for a, b, r in tufts],
        [circle(a, b, r, "#FFFCF4") for a, b, r in tufts],
        rect(1, 16, 92, 34, "#FFFCF4", 12),
        path("M0 34Q48 44 98 34V58Q98 72 84 72H14Q0 72 0 58Z", "#D8B784"),
        path("M84 37L98 34V58Q98 72 84 72Z", "#BC9862"),
        stroke("M25-2Q20 34 25 70M72-3Q77 34 72 70", "#8E6B3E", 3.5),
        stroke("M38 22q5-7 11-1q6-5 11 2", "#DDD4C6", 3),
        x=x, y=y,
    )


def cotton():
    green = "#5E9463"
    rows = ((56, (162, 262)), (106, (112, 212, 312)), (156, (58, 161, 263, 365)))
    return [
        rect(130, 150, 260, 50, "#A98655"),
        [bale(x, y) for y, row in rows for x in row],
        rect(48, 194, 424, 48, darker(green, 0.5)),
        [beam(44, y, 432, 15, green) for y in (192, 209, 226)],
        both_ends(stroke("M56 236L148 198M158 198L254 236", CREAM, 5),
                  post(40, 164, 14, 78, darker(green, 0.12))),
        [post(x, 186, 14, 56, darker(green, 0.12)) for x in (146, 253, 360)],
    ]


def block(x, y, width, height, colour):
    """Quarried stone: chipped corners, a crack and a sandy grain."""
    right, bottom = width - 1, height
    return group(
        path(f"M0 12L10 0H{right - 8}L{right} 9V{bottom}H5L0 {bottom - 8}Z", colour),
        path(f"M0 {height * 0.5:.0f}l30-3 22 5H{right}v9H48l-20-4L0 {height * 0.5 + 7:.0f}Z",
             "#D08A52", fill_opacity=0.35),
        path(f"M0 12L10 0H{right - 8}L{right - 18} 11L34 8L12 14L6 34H0Z", lighter(colour, 0.55)),
        path(f"M{right - 8} 0L{right} 9V{bottom}H5l9-7 34 2L{right - 20} {bottom - 10}l6-20-4-16Z",
             "#BD814A"),
        stroke(f"M{20 + x % 37} 9l-4 10 8 7-3 9", "#A86E3C", 2.2),
        [circle(14 + (i * 29 + x) % (width - 38), 17 + i * 17 % (height - 28), 1.7, "#B47A42")
         for i in range(9)],
        x=x, y=y,
    )


def sandstone():
    pale, warm = "#F0CE92", "#E6B272"
    stones = ((58, 154, 96, 68, warm), (154, 146, 112, 76, pale), (266, 146, 100, 76, warm),
              (366, 158, 96, 64, pale), (132, 80, 104, 68, warm), (236, 66, 130, 82, pale))
    return [
        [block(*stone) for stone in stones],
        chain("M176 226L192 81M344 226L326 67", "#55483F"),
        beam(42, 220, 436, 22, "#80556F"),
        both_ends(path("M42 222V186H52L76 222Z", "#6A465D"),
                  circle(176, 230, 6, "none", stroke=BRASS, stroke_width=3)),
        [rivets(x, x + 84, 231, 3, "#C7A2B7") for x in (62, 218, 374)],
    ]


def ingot(x, y):
    return group(
        polygon([(0, 22), (6, 0), (38, 0), (44, 22)], "#C98D26"),
        polygon([(0, 22), (6, 0), (33, 0), (36, 20)], GOLD),
        polygon([(4.4, 6), (6, 0), (38, 0), (34, 6)], "#FFEFB0"),
        x=x, y=y,
    )


def strongroom(x):
    stack = [ingot(a, b) for a, b in ((8, 66), (52, 66), (8, 44), (52, 44), (30, 22))]
    return group(rect(-5, -5, 114, 98, BRASS, 10), rect(0, 0, 104, 88, "#3B2C22", 6),
                 stack, sparkle(74, 26, 13), x=x, y=128)


def bullion():
    navy = "#44557A"
    return [
        post(214, 70, 92, 20, navy, 6), beam(206, 66, 108, 8, BRASS),
        path("M42 242V116L74 84H446L478 116V242Z", navy),
        path("M42 116L74 84H446L478 116Z", lighter(navy, 0.2)),
        path("M446 84L478 116V242H42V230H464V116Z", darker(navy)),
        rect(42, 110, 436, 6, BRASS), beam(70, 80, 380, 8, BRASS),
        rivets(80, 440, 99, 13, darker(navy), 3), rivets(54, 466, 236, 15, BRASS),
        strongroom(68), strongroom(348),
        circle(264, 168, 68, darker(navy, 0.45)), circle(260, 164, 68, BRASS),
        circle(260, 164, 55, "#74858F"), circle(258, 162, 50, "#B5C2C8"),
        group([circle(*polar(61.5, turn), 3, BRASS_EDGE) for turn in range(0, 360, 30)],
              group(hand_wheel(33, "#74858F"), x=3, y=4), hand_wheel(33, GOLD), x=260, y=164),
        [beam(184, y, 30, 14, BRASS) for y in (134, 180)],
    ]


def ghost():
    pale, grey = "#E4E8EA", "#BFC7CB"
    wheels = [
        group(circle(0, 0, CAR_RADIUS, WHITE), circle(0, 0, CAR_RADIUS - 6, grey),
              hand_wheel(26, WHITE), x=x, y=HEIGHT - CAR_RADIUS)
        for x in CAR_AXLES
    ]
    return [
        rect(46, 104, 428, 140, pale), path("M34 110Q40 88 80 84H440Q480 88 486 110Z", WHITE),
        [stroke(f"M48 {y}H472", grey, 2.5) for y in range(112, 240, 22)],
        both_ends(rect(0, COUPLER_Y - 5, 30, 10, grey), rect(0, COUPLER_Y - 11, 8, 22, pale, 2),
                  path("M100 264H152L178 312H74Z", grey),
                  stroke("M52 116V238L190 116V238", WHITE, 10),
                  stroke("M196 266L226 294H260", grey, 5)),
        rect(204, 118, 112, 120, grey, 4), rect(212, 126, 96, 104, WHITE, 3),
        rect(12, DECK_Y, 496, 26, WHITE, 4), wheels,
    ]


def wagon(load):
    return [load(), underframe(), lanterns()]

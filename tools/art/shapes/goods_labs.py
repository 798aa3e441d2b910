"""The works of the electric age and beyond, as a landmark and a yard like the mills."""

from shapes import goods_wares as wares
from shapes.goods import (
    BLUE, CORAL, GLOW, GOLD, ICE, IRON, LAMP, LEAF, NIGHT, ORANGE, PEARL, PINK, STEEL, TEAL,
    VIOLET, ball, cog, sparkle, tube,
)
from shapes.goods_building import (
    SLATE, arch, conveyor, glazing, mast, pipe, show, shutter, sign, silo, slab, smoke, tree,
    truss, wall,
)
from svg import WHITE, circle, darker, ellipse, group, lighter, path, rect, stroke

SHADE = "#B4C3D2"


def dish(x, y):
    bowl = group(stroke("M-30 0 0-36 30 0", STEEL, 3), path("M-46 0Q0 56 46 0Z", PEARL),
                 ellipse(0, 0, 46, 7, SHADE), ball(0, -36, 6, CORAL), x=x, y=y - 52, angle=-32)
    return [path(f"M{x - 8} {y}l18-42 18 42Z", IRON), bowl]


def electronics():
    traces = "M-62-150H-96L-116-128V-96M62-150H96L116-128V-96M-62-112H-84V-76M62-112H84V-76"
    landmark = [
        dish(-70, -204), mast(84, -200, 76, CORAL), stroke("M66-250h36M60-232h48", IRON, 4),
        wall(-150, 300, 196, "#2F8556"), slab(-150, -196, 300, PEARL), stroke(traces, GOLD, 5),
        [circle(x, y, 8, GOLD) for x, y in ((-116, -96), (116, -96), (-84, -76), (84, -76))],
        [stroke(f"M{n} -178V-70M-58 {n - 124}H58", GOLD, 8) for n in (-26, 0, 26)],
        rect(-44, -168, 88, 88, NIGHT, 8), glazing(-20, -144, 40, 40, 1, STEEL),
        glazing(-126, -48, 248, 32, 8, LAMP),
    ]
    yard = [
        stroke("M-399-196Q-376-198-356-216Q-260-140-150-170M-284-216Q-220-170-150-186", NIGHT, 2),
        wall(-290, 142, 108, PEARL), slab(-290, -108, 135, LEAF), glazing(-270, -80, 100, 44, 4),
        truss(-320, 0, 12, SLATE, True), stroke("M-360-220h80M-350-248h60", SLATE, 6),
        wall(148, 200, 132, PEARL), slab(155, -132, 193, LEAF), glazing(168, -114, 152, 20, 6),
        [path(f"M{x}-144l16-34h46l-16 34Z", "#3568A8", stroke=ICE, stroke_width=3)
         for x in (166, 222, 278)], conveyor(164, 4, wares.electronics),
    ]
    return landmark, yard


def server_tower(x, width, height):
    yield wall(x, width, height, "#5A7092")
    for y in range(18 - height, -34, 28):
        yield rect(x + 8, y, width - 28, 19, NIGHT, 3)
        yield circle(x + 18, y + 9.5, 4, (GLOW, GOLD, "#8BE06E")[(x + y) % 3])
        yield stroke(f"M{x + 30} {y + 9.5}H{x + width - 28}", BLUE, 3)


def computers():
    landmark = [
        rect(-36, -100, 72, 40, SHADE), rect(-128, -268, 256, 180, PEARL, 16),
        glazing(-110, -250, 220, 134, 5, "#2F7FC0"),
        stroke("M-84-144-38-192 0-166 78-226", GLOW, 10), circle(100, -100, 5, LEAF),
        path("M-138-68H138L166 0H-166Z", "#D5DEE2"),
        [rect(x, y, 22, 15, LAMP if x % 3 == 0 else SLATE, 3)
         for y, left in ((-58, -124), (-36, -138)) for x in range(left, -left - 10, 28)],
        rect(-166, -12, 332, 12, IRON),
    ]
    yard = [
        pipe("M-200-130H200", BLUE), server_tower(-356, 86, 176), server_tower(-262, 90, 256),
        server_tower(174, 90, 228), server_tower(272, 86, 148), dish(310, -148),
        mast(-220, -256, 50, CORAL),
    ]
    return landmark, yard


def vat(x, height, colour):
    return [
        tube(x, -height, 58, height, ICE, 8), tube(x + 4, 44 - height, 50, height - 50, colour),
        [circle(x + 18 + y % 23, y, 4, WHITE, opacity=0.6) for y in range(60 - height, -30, 17)],
        tube(x - 4, -height - 6, 66, 20, IRON, 5), tube(x - 4, -22, 66, 22, IRON, 4),
    ]


def synthetics():
    landmark = [
        pipe("M0-266H96V-214H130V-150M-40-130H-130", PINK), vat(-160, 170, "#8BD65E"),
        vat(102, 150, PINK), tube(-24, -280, 48, 80, ICE), tube(-32, -292, 64, 16, IRON, 5),
        circle(0, -136, 90, ICE), path("M-80-152Q-40-168 0-152T80-152A82 82 0 1 1-80-152Z", VIOLET),
        stroke("M-58-178Q-48-200-26-208", WHITE, 7),
        stroke("M-42-104-14-128 16-102 44-124", WHITE, 5),
        [circle(x, y, 10, WHITE) for x, y in ((-42, -104), (-14, -128), (16, -102), (44, -124))],
        wall(-94, 188, 60, PEARL), slab(-94, -60, 188, SLATE), glazing(-78, -44, 146, 24, 5, LAMP),
    ]
    yard = [
        smoke(-296, -212, "#F2E4FF"), path("M-372 0Q-322-120-340-210H-252Q-270-120-220 0Z", PEARL),
        path("M-262 0Q-284-120-274-210H-252Q-270-120-220 0Z", SHADE),
        tube(-339, -192, 86, 16, VIOLET), pipe("M-244-44H-196V-100H-160M160-80H330", "#8BD65E"),
        pipe("M228-220V-256H316V-170"), silo(194, 68, 232, PEARL, VIOLET),
        silo(282, 68, 180, PEARL, PINK),
    ]
    return landmark, yard


def tech_tools():
    landmark = [
        show(wares.tech_tools, 14, -222, 170), path("M-160 0-128-148H96L162-70V0Z", "#52667A"),
        path("M96-148 162-70V0H96Z", SLATE), stroke("M-130-146H96L162-70", GOLD, 11),
        glazing(-112, -118, 190, 32, 6, GLOW), shutter(-40, 90, 58),
        stroke("M-144-20H-58M66-20H154", GOLD, 14, stroke_dasharray="13 11", stroke_linecap="butt"),
    ]
    yard = [
        path("M-372 0V-72L-330-120H-130V0Z", PEARL), stroke("M-372-72-330-120H-140", GOLD, 9),
        glazing(-330, -88, 156, 50, 5, BLUE),
        mast(-290, -124, 70, GLOW), mast(-258, -124, 44, GLOW),
        truss(190, 0, 8, PEARL, True), truss(358, 0, 8, PEARL, True),
        rect(174, -192, 200, 22, GOLD, 5), path("M254-198H294V-150L274-124 254-150Z", IRON),
        stroke("M274-124V-48", CORAL, 12, opacity=0.45), stroke("M274-124V-48", "#FFE3D6", 4),
        rect(216, -34, 116, 34, SLATE), rect(208, -46, 132, 12, STEEL), sparkle(274, -48, 28, LAMP),
    ]
    return landmark, yard


def mechatronics():
    landmark = [
        show(wares.mechatronics, 8, -204, 204),
        path("M-162 0V-84L-130-118H130L162-84V0Z", PEARL), path("M130-118 162-84V0H130Z", SHADE),
        rect(-162, -84, 324, 12, ORANGE), shutter(-40, 80, 54, ORANGE),
        glazing(-142, -56, 78, 32, 3, BLUE), cog(92, -36, 27, IRON, 8),
    ]
    yard = [
        arch(-374, -176, 210, 176, STEEL), arch(-360, -162, 182, 162, "#36495C"),
        show(wares.mechatronics, -268, -62, 136), wall(160, 110, 176, "#52667A"),
        slab(160, -176, 110, ORANGE), glazing(176, -152, 70, 40, 3, LAMP),
        group(show(wares.mechatronics, 0, -84, 150), x=322, flip=True),
        rect(312, -22, 72, 22, IRON), conveyor(168, 2, wares.mechanics),
    ]
    return landmark, yard


def walker(x, scale):
    legs = [[tube(left, -52, 22, 46, STEEL), rect(left - 5, -12, 32, 12, CORAL, 4)]
            for left in (-30, 8)]
    return group(legs, show(wares.robots, 0, -122, 170), x=x, scale=scale)


def robots():
    landmark = [
        truss(-128, 0, 11, GOLD, True), truss(128, 0, 11, GOLD, True),
        stroke("M-128-190H-80M128-190H80M-128-100H-70M128-100H70", GOLD, 8), walker(0, 1.46),
        [[wall(x, 72, 60, "#52667A"), glazing(x + 12, -42, 40, 20, 2, GLOW)] for x in (-164, 92)],
        mast(-128, -242, 14, CORAL), mast(128, -242, 14, CORAL),
    ]
    yard = [
        arch(-170, -322, 340, 322, SHADE), arch(-156, -308, 312, 308, "#2C3D55"),
        path("M-376 0V-100L-168-170V0ZM376 0V-100L168-170V0Z", "#8296AC"),
        stroke("M-376-100-170-170M376-100 170-170", CORAL, 10),
        glazing(-352, -92, 160, 24, 6, LAMP), conveyor(-358, 3, wares.mechanics),
        rect(186, -92, 172, 92, NIGHT, 6), [walker(x, 0.38) for x in (218, 272, 326)],
        sparkle(-74, -100, 20, LAMP),
    ]
    return landmark, yard


def hologram(x, y, size):
    return [
        path(f"M{x - 28} {y}l-34 {-size}h124l-34 {size}Z", GLOW, opacity=0.22),
        show(wares.future_wear, x, y - size * 0.56, size * 0.86),
        rect(x - 40, y - 4, 80, 14, PEARL, 7), rect(x - 28, y - 8, 56, 6, GLOW, 3),
    ]


def future_wear():
    landmark = [
        path("M-160 0Q-40-70-96-270-10-190-20 0Z", PEARL),
        path("M160 0Q40-70 96-270 10-190 20 0Z", SHADE),
        stroke("M-122-8Q-44-70-66-190M122-8Q44-70 66-190", PINK, 5),
        circle(0, -190, 82, PINK, opacity=0.3), sign(wares.future_wear, 0, -190, 72, GLOW),
        arch(-66, -92, 132, 92, VIOLET), arch(-50, -76, 100, 76, "#3C2F78"),
        arch(-20, -52, 40, 52, GLOW),
    ]
    yard = [
        group(path("M100 0Q150-104 280-96T380 0Z", "#8A72D8"),
              stroke("M134-46Q180-100 280-96T378-44", PEARL, 9),
              [rect(x, -58, 26, 38, "#FBC6E0", 12) for x in range(186, 340, 36)],
              hologram(270, -108, 124), flip=side)
        for side in (False, True)
    ]
    return landmark, yard


def pod(x):
    figure = [
        circle(0, -112, 11, PEARL), path("M-15-97H15L9-60H-9Z", PEARL),
        stroke("M-16-93-19-60M16-93 19-60M-6-60-7-26M6-60 7-26", PEARL, 7),
        stroke("M-5-113H5M0-86v1", BLUE, 4),
    ]
    return group(arch(-32, -150, 64, 150, GLOW), arch(-28, -146, 56, 146, "#23788C"), figure,
                 tube(-36, -22, 72, 22, PEARL, 5), x=x)


def androids():
    landmark = [
        path("M-104 0-86-232 0-298 86-232 104 0Z", "#3A6FA6"),
        path("M0 0V-298L86-232 104 0Z", "#2A5384"),
        stroke("M-100-60-86-232 0-298 86-232 100-60", GLOW, 5), show(wares.androids, 0, -160, 200),
        path("M-166 0Q-156-74-90-74H90Q156-74 166 0Z", PEARL),
        path("M90-74Q156-74 166 0H126Q124-56 90-74Z", SHADE),
        glazing(-120, -46, 76, 18, 3, GLOW), glazing(40, -46, 76, 18, 3, GLOW),
        arch(-24, -56, 48, 56, darker(TEAL, 0.3)),
    ]
    yard = [
        ellipse(0, -214, 176, 34, "none", stroke=lighter(GLOW), stroke_width=4, opacity=0.7),
        [group(pipe("M80-130H140L170-176H326V-148M250-176V-148"), pod(236), pod(326),
               mast(170, -180, 80, GLOW), tree(176, 0.7, TEAL), flip=side)
         for side in (False, True)],
    ]
    return landmark, yard

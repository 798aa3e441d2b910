"""The works of the age of brick and steam.

Each returns its landmark, which also fits a badge, and the yard that stands behind and beside it.
"""

from shapes import goods_wares as wares
from shapes.goods import (
    BLUE, CORAL, GOLD, ICE, IRON, LAMP, NIGHT, ORANGE, PEARL, PINK, STEEL, TEAL, TIMBER, VIOLET,
    ball, block, cog, polar, tube,
)
from shapes.goods_building import (
    BRICK, SLATE, arch, arched_windows, brick_wall, chimney, conveyor, door, gable, glazing,
    hip_roof, pipe, sawtooth, show, shutter, sign, silo, slab, smoke, tree, truss, wall,
)
from svg import BRASS, CREAM, circle, darker, group, lighter, path, rect, stroke


def plastics():
    landmark = [
        silo(-130, 70, 262, PEARL, CORAL), silo(-52, 70, 292, PEARL, GOLD),
        silo(26, 70, 250, PEARL, BLUE), pipe("M96-190H132V-120", CORAL),
        wall(-160, 320, 128, TEAL), slab(-160, -128, 320), shutter(64, 64, 78),
        glazing(-142, -96, 84, 44, 3), sign(wares.plastics, 0, -84, 52),
    ]
    yard = [
        pipe("M-340-150H-296V-206H-130M-230-100V-60H-160", GOLD), smoke(-335, -280),
        tube(-352, -280, 34, 280, STEEL),
        [tube(-360, y, 50, 9, CORAL) for y in (-250, -190, -110)],
        stroke("M-280-80-288 0M-204-80-196 0M-284-8-200-50M-284-50-200-8", IRON, 6),
        ball(-242, -102, 58, PEARL), rect(-302, -104, 120, 8, CORAL, 4),
        wall(160, 130, 104, darker(TEAL, 0.3)), slab(167, -104, 123),
        conveyor(166, 4, wares.plastics),
    ]
    return landmark, yard


def anvil(x):
    return group(tube(-24, -26, 48, 26, TIMBER),
                 path("M-54-72H38V-56Q12-54 14-40L28-26H-28L-14-40Q-12-54-26-56T-54-72Z", IRON),
                 stroke("M-44-70H36", STEEL, 5), stroke("M-10-77H24", ORANGE, 8), x=x)


def tools():
    landmark = [
        chimney(108, 262, "#8B8580"), brick_wall(-150, 300, 140, "#A39584"),
        gable(-150, -140, 300, 124, "#8A5A3A", "#9E4433"),
        stroke("M-134-136H134M-80-138V-186M80-138V-186", "#5E3B26", 8),
        door(-42, 84, 100, "#E8702E"), arch(-28, -70, 56, 70, GOLD), arch(-14, -40, 28, 40, LAMP),
        arched_windows(-112, -92, 2, 192, 52), sign(wares.tools, 0, -176, 56),
    ]
    yard = [
        smoke(108, -266), tree(-356, 1.3), brick_wall(-326, 180, 104),
        hip_roof(-326, -104, 200, 48), arched_windows(-306, -78, 3, 50),
        rect(150, -120, 170, 120, "#5E3B26"), rect(314, -126, 12, 126, TIMBER),
        path("M150-156 348-122V-108H150Z", "#9E4433"),
        [group(tool(), x=176 + i * 26, y=-66, scale=0.3)
         for i, tool in enumerate((wares.spanner, wares.hammer, wares.spanner))],
        anvil(310),
    ]
    return landmark, yard


def cloth(x, colour):
    return group(path("M0-150H38Q32-100 44-52L24-44 4-52Q-6-100 0-150Z", colour),
                 stroke("M28-146Q22-100 32-54", darker(colour, 0.16), 6),
                 stroke("M3-72H37", CREAM, 5), x=x)


def fabric():
    landmark = [
        chimney(104, 276), brick_wall(-160, 320, 156), sawtooth(-160, -156, 4, 80, BRICK),
        slab(-160, -150, 320), arched_windows(-140, -130, 2, 42), arched_windows(66, -130, 2, 42),
        arched_windows(-140, -68, 2, 42), arched_windows(66, -68, 2, 42), door(-24, 48, 60),
        sign(wares.fabric, 0, -130, 56),
    ]
    yard = [
        smoke(104, -280), brick_wall(-370, 212, 104, "#9C4A38"),
        sawtooth(-370, -104, 3, 70, "#9C4A38"), arched_windows(-352, -78, 4, 46),
        stroke("M180 0V-160M376 0V-160M170-150H384", "#7A5232", 8),
        [cloth(190 + i * 45, dye) for i, dye in enumerate((CORAL, GOLD, BLUE, VIOLET))],
        [[tube(196 + i * 58, -30, 48, 30, TIMBER), rect(194 + i * 58, -35, 52, 8, dye, 4)]
         for i, dye in enumerate((CORAL, BLUE, VIOLET))],
    ]
    return landmark, yard


def kiln(x, scale):
    return group(
        path("M-104 0C-104-140-34-170-28-280H28C34-170 104-140 104 0Z", "#C26B45"),
        path("M62 0C66-140 14-170 10-280H28C34-170 104-140 104 0Z", "#984E37"),
        stroke("M-38-216H38M-66-150H66M-93-84H93", "#6E3A2C", 6), tube(-35, -290, 70, 15, CREAM, 3),
        door(-30, 60, 68, "#E8702E"), arch(-17, -44, 34, 44, LAMP), x=x, scale=scale,
    )


def glasshouse(x, width, height):
    ribs = "".join(f"M{x + width * n / 4} 0V{width / 2 - height}"
                   f"Q{x + width * n / 4} {20 - height} {x + width / 2} {-height}"
                   for n in (1, 2, 3))
    return [
        arch(x - 5, -height - 5, width + 10, height + 5, PEARL),
        arch(x, -height, width, height, "#5FB6CE"),
        arch(x, 8 - height, width * 0.75, height - 8, ICE),
        stroke(f"{ribs}M{x} {width / 2 - height}h{width}M{x} -56h{width}", PEARL, 4),
        rect(x - 7, -14, width + 14, 14, SLATE),
    ]


def glass():
    landmark = [kiln(-58, 1), glasshouse(14, 144, 184), sign(wares.glass, -58, -140, 44)]
    yard = [
        smoke(-58, -292), smoke(-248, -204), brick_wall(-320, 200, 64), kiln(-248, 0.7),
        tree(-362), glazing(160, -100, 108, 86, 4, ICE, PEARL), rect(160, -14, 112, 14, SLATE),
        hip_roof(140, -102, 132, 30, TEAL), show(wares.glass, 330, -56, 100),
        rect(286, -12, 92, 12, TIMBER, 3),
    ]
    return landmark, yard


def prism(x, y):
    rays = [stroke(f"M12-44 96 {i * 13 - 96}", colour, 8)
            for i, colour in enumerate((CORAL, ORANGE, GOLD, "#78C466", BLUE, VIOLET))]
    return group(stroke("M-96-96-14-44", PEARL, 5), rays, path("M-44 0 0-82 44 0Z", ICE),
                 path("M16 0 0-82 44 0Z", "#6FBFD8"), x=x, y=y)


def optics():
    telescope = group(tube(-15, -100, 30, 100, BRASS), tube(-22, -168, 44, 80, BRASS),
                      tube(-27, -178, 54, 18, IRON, 4), rect(-21, -185, 42, 8, ICE, 4),
                      x=4, y=-150, angle=40)
    landmark = [
        arch(-112, -252, 224, 130, "#37857F"), arch(-112, -246, 190, 124, "#5DB8A8"),
        path("M0-140Q4-210-4-252 28-252 46-242 62-200 56-140Z", NIGHT), telescope,
        stroke("M-72-140Q-72-206-34-240", "#A2E0CE", 4),
        wall(-136, 272, 132, "#E8D9BC"), slab(-136, -132, 272, BRASS),
        arched_windows(-104, -96, 2, 176, 64), sign(wares.optics, 0, -68, 48, BRASS),
    ]
    yard = [
        wall(-340, 206, 92, "#CDBB9C"), hip_roof(-340, -92, 230, 38, "#37857F"),
        wall(134, 220, 92, "#CDBB9C"), slab(141, -92, 213, BRASS), prism(268, -102),
        [[circle(x, -48, 25, BRASS), ball(x, -48, 20, "#62C4F2")]
         for x in (-300, -238, -176, 176, 238, 300)], tree(-366, 0.9),
    ]
    return landmark, yard


def water_wheel(x, y):
    spokes = [stroke([(x, y), polar(x, y, 78, turn)], "#8A5A34", 7) for turn in range(0, 360, 30)]
    rims = [circle(x, y, r, "none", stroke=TIMBER, stroke_width=w) for r, w in ((64, 11), (38, 5))]
    return [circle(x, y, 60, NIGHT, opacity=0.45), spokes, rims, ball(x, y, 13, IRON)]


def bobbin(x, height, colour):
    return [
        tube(x, -height, 44, height, colour),
        [stroke(f"M{x + 2} {y}l40-6", darker(colour, 0.2), 2) for y in range(20 - height, -8, 10)],
        [rect(x - 7, y, 58, 10, TIMBER, 4) for y in (-height - 6, -10)],
    ]


def yarn():
    landmark = [
        brick_wall(-90, 230, 184, "#DDBF8E"), gable(-90, -184, 230, 98, "#DDBF8E", "#7B4B66"),
        arched_windows(-10, -128, 3, 46), door(34, 52, 62, "#7B4B66"),
        sign(wares.yarn, 25, -196, 50), water_wheel(-86, -74),
    ]
    yard = [
        tree(-350, 1.5), tree(-250, 2.1, "#4A8A52"),
        stroke("M-330 0V-150M-210 0V-150", "#6B4A32", 9),
        stroke("M-394-168H-160Q-140-166-142-130", "#8CD0F0", 11), rect(-400, -166, 240, 16, TIMBER),
        rect(-300, -8, 290, 20, "#5FB0DE", 10), stroke("M-270 3h40m30 2h50", ICE, 3),
        brick_wall(138, 170, 126, "#C4A474"), hip_roof(110, -126, 198, 46, "#7B4B66"),
        arched_windows(156, -104, 3, 46, 34), bobbin(204, 52, BLUE), bobbin(266, 70, GOLD),
        bobbin(328, 100, PINK),
    ]
    return landmark, yard


def mechanics():
    landmark = [
        cog(-44, -200, 90, BRASS, 12), cog(84, -194, 56, STEEL),
        path("M-160 0V-120Q0-206 160-120V0Z", "#4F7A72"),
        path("M140 0V-130L160-120V0Z", "#3C5F5A"), stroke("M-162-120Q0-206 162-120", CREAM, 11),
        glazing(-136, -100, 66, 66, 3, LAMP), glazing(66, -100, 66, 66, 3, LAMP),
        shutter(-42, 84, 74), cog(0, -118, 27, "#E0925E", 8),
    ]
    yard = [
        smoke(-318, -254), chimney(-318, 250), brick_wall(-350, 192, 112), slab(-350, -112, 185),
        arched_windows(-330, -84, 3, 56, 52), pipe("M-250-122V-160H-170V-122", "#E0925E"),
        truss(354, 0, 10, SLATE, True), truss(172, -220, 9, SLATE),
        stroke("M254-208V-146", NIGHT, 4), rect(238, -214, 32, 16, IRON, 4),
        cog(254, -118, 42, STEEL), block(190, -40, 56, 40, 14, TIMBER), cog(298, -26, 26, BRASS, 8),
    ]
    return landmark, yard


def awning(x, y, stripes):
    for stripe in range(stripes):
        yield path(f"M{x + stripe * 20} {y}h20v20a10 10 0 0 1-20 0Z",
                   PEARL if stripe % 2 else CORAL)


def dress(x, colour):
    return group(path("M-9-66H9L12-56 6-46 19-18H-19L-6-46-12-56Z", colour),
                 circle(0, -71, 4, TIMBER), rect(-7, -49, 14, 4, PEARL), x=x)


def sewing_machine(x, y):
    return group(
        tube(18, -108, 16, 22, PINK), stroke("M-54-44V-14", PEARL, 4),
        path("M-68-88H44Q62-88 62-68V-8H24V-48Q24-58 12-58H-38V-40H-68Z", "#2F4258"),
        stroke("M-54-75H36", BRASS, 5), circle(43, -40, 8, BRASS), tube(62, -92, 12, 48, STEEL, 5),
        rect(-78, -12, 156, 12, BRASS, 4), x=x, y=y,
    )


def clothing():
    rose = "#E3A598"
    landmark = [
        sewing_machine(0, -192), wall(-146, 292, 184, rose), slab(-146, -184, 292),
        arched_windows(-124, -166, 2, 40), arched_windows(54, -166, 2, 40),
        [[glazing(x, -84, 92, 68, 1, LAMP), awning(x - 4, -110, 5)] for x in (-132, 36)],
        [dress(x, dye) for x, dye in ((-108, BLUE), (-64, CORAL), (60, VIOLET), (104, TEAL))],
        door(-19, 38, 72, SLATE), sign(wares.clothing, 0, -138, 39),
    ]
    yard = [
        [[wall(x, 176, 136, lighter(rose, 0.4)), hip_roof(x, -136, 176, 44),
          arched_windows(x + 22, -116, 3, 50, 38), arched_windows(x + 22, -62, 3, 50, 38)]
         for x in (-320, 144)],
        tree(-356, 1.2, PINK), tree(356, 1.2, PINK),
    ]
    return landmark, yard

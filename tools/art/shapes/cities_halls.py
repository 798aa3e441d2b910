"""The station building of each city: about 540 wide, standing on the origin.

A train hides the lowest 270 units, so clocks and roofs are kept above that.
"""

from shapes.cities import (
    BRICK, COPPER, GLASS, GOLD, IRON, IVORY, LAMPLIGHT, SAND, SKYLIGHT, SLATE, TILE, arch, clock,
    columns, courses, dome, fanlight, finial, lancet, ledge, onion, openings, pediment, pennant,
    pinnacles, roof, rose, row, shade, slab, spire, statue, storey, wall, windows,
)
from svg import circle, lighter, path, polygon, stroke


def _concourse(colour, height=290, trim=IVORY):
    yield storey(0, 0, 520, height, colour, trim), wall(0, 0, 526, 30, shade(trim))
    yield windows(row(3, 92), 6, 56, 128, IRON, pane=LAMPLIGHT)
    yield windows((-205, 205), 52, 44, 82, IRON, pane=LAMPLIGHT)
    yield windows(row(7, 68), 212, 26, 48, trim)


def madrid():
    yield path("M-215 280Q-190 470 0 520Q190 470 215 280z", IRON)
    yield path("M-195 280Q-172 452 0 499Q172 452 195 280z", SKYLIGHT)
    yield [slab(x, 280, 5, 220 - abs(x) * 0.25 - x * x / 370, IRON) for x in row(11, 32)]
    yield slab(0, 335, 380, 6, IRON), slab(0, 405, 290, 6, IRON)
    yield storey(0, 505, 90, 28, IRON), dome(0, 534, 54, 36, IRON), pennant(0, 566, "#D24B3E")
    yield clock(0, 405, 44), _concourse(BRICK)
    for x in (-205, 205):
        yield storey(x, 290, 110, 110, BRICK, IVORY), courses(x, 305, 110, 80, SAND, 26, 6)
        yield windows([x], 312, 36, 60), roof(x, 400, 124, 46, SLATE, 36), finial(x, 448)


def lisbon():
    blue = "#3F7DB8"
    yield roof(0, 420, 520, 56, TILE), _concourse(IVORY, 420, SAND)
    yield slab(0, 274, 520, 26, blue), [circle(x, 287, 7, IVORY) for x in row(20, 26)]
    yield windows((-205, -135, 135, 205), 320, 30, 68, blue, lancet)
    for x in (-44, 44):
        yield circle(x, 352, 42, blue), circle(x, 352, 31, GLASS), slab(x, 304, 44, 36, GLASS)
        yield slab(x, 304, 4, 80, IVORY), slab(x, 350, 62, 4, IVORY)
    yield pinnacles((-252, -170, -88, 88, 170, 252), 420, 16, 92, IVORY)
    yield storey(0, 420, 112, 120, IVORY, blue), clock(0, 478, 36)
    yield spire(0, 540, 96, 84, blue), pinnacles((-52, 52), 538, 13, 58, IVORY), finial(0, 622)


def barcelona():
    cream, teal = "#F2D6A4", "#3FA0A4"
    ridge = "M-262 380C-250 500 -170 440 -90 520S110 560 150 470S250 450 262 380"
    yield path(ridge, teal), stroke(ridge, "#E2774C", 16)
    for y, count, x in ((410, 15, 0), (436, 12, -16), (462, 8, 0), (488, 7, 10), (514, 5, 10)):
        colours = (lighter(teal, 0.4), GOLD, "#3B72B0")
        yield [circle(at, y, 11, colours[(i + y) % 3]) for i, at in enumerate(row(count, 31, x))]
    yield _concourse(cream, 370)
    eaves = "M-262 368q44 50 88 22t88 4q86 130 172 0q44 -32 88 -4t88 -22"
    yield path(eaves + "v-14h-524z", cream), stroke(eaves, IVORY, 12), clock(0, 385, 42)
    for x in (-190, -105, 105, 190):
        yield windows([x], 298, 38, 58, teal), slab(x, 284, 60, 24, IVORY, 12)
        yield openings(row(2, 24, x), 291, 13, 11)
    yield wall(-215, 400, 50, 130, cream), arch(-215, 470, 18, 40, GLASS)
    yield onion(-215, 528, 80, 86, IVORY, "#E2774C", 2.4), finial(-215, 610)


def paris():
    stone = "#EEDDBB"
    yield roof(0, 380, 530, 90, SLATE), _concourse(stone, 380)
    yield windows(row(7, 68), 296, 28, 58, shape=slab), slab(0, 306, 500, 4, IRON)
    yield openings(row(42, 12), 288, 3, 20, IRON, slab)
    yield [[wall(x, 470, 26, 34, stone), openings(row(2, 12, x), 504, 8, 14, TILE, slab)]
           for x in (-195, 195)]
    yield windows((-205, -150, 150, 205), 400, 20, 36, stone)
    yield roof(0, 380, 240, 190, lighter(SLATE, 0.1), 56), slab(0, 586, 130, 4, GOLD)
    yield [finial(x, 574, 24) for x in row(6, 25)], pennant(0, 574, "#3B62B0", 84)
    yield arch(0, 380, 168, 156, stone), ledge(0, 376, 250, stone), clock(0, 454, 56)


def amsterdam():
    yield roof(0, 350, 530, 90, SLATE), _concourse(BRICK, 350)
    yield courses(0, 285, 520, 50, SAND, 22, 6)
    yield [storey(0, 350 + i * 30, 190 - i * 38, 30, BRICK, IVORY) for i in range(5)]
    yield windows(row(3, 46), 300, 24, 72), rose(0, 425, 14, IVORY), finial(0, 502)
    for x in (-155, 155):
        yield storey(x, 280, 104, 220, BRICK, IVORY), courses(x, 296, 104, 190, SAND, 36, 6)
        yield clock(x, 440, 33), windows(row(2, 40, x), 312, 18, 56)
        yield roof(x, 500, 112, 56, SLATE, 38), pinnacles([x], 556, 28, 84, IVORY, SLATE)
        yield pinnacles((x - 50, x + 50), 500, 11, 46, SAND), finial(x, 638, 20)


def berlin():
    brick = "#D9A05B"
    vault = "M-250 425Q0 590 250 425"
    yield _concourse(brick), path(vault + "V290H-250z", brick), stroke(vault, "#8E4A38", 20)
    yield courses(0, 306, 500, 110, shade(brick), 24)
    yield [[windows([x], 304, 104, 56, "#8E4A38", slab, SKYLIGHT), fanlight(x, 362, 50, "#8E4A38")]
           for x in row(3, 142)]
    for x in (-245, 245):
        yield storey(x, 290, 50, 170, brick, IVORY), statue(x, 460, COPPER, 1.2)
    yield arch(0, 445, 116, 122, "#8E4A38"), clock(0, 506, 39), finial(0, 568, 34, COPPER)


def prague():
    plaster = "#EBC08A"
    yield dome(0, 400, 250, 140, TILE), finial(0, 540), _concourse(plaster)
    yield arch(0, 290, 310, 185, plaster), fanlight(0, 302, 124, IVORY, GLASS), clock(0, 452, 36)
    for x in (-200, 200):
        yield storey(x, 290, 100, 200, plaster), windows([x], 320, 30, 84), rose(x, 446, 14, IVORY)
        yield dome(x, 490, 108, 76, COPPER), slab(x, 560, 26, 14, IVORY)
        yield circle(x, 592, 21, GOLD), circle(x - 5, 597, 12, lighter(GOLD, 0.5))
        yield [statue(x + side, 490, IVORY, 0.9) for side in (-50, 50)]


def warsaw():
    plaster = "#DE8263"
    yield roof(0, 380, 530, 80, "#A8443A", 50), _concourse(plaster, 380)
    yield windows((-204, -150, -96, 96, 150, 204), 296, 24, 52, shape=slab)
    yield windows((-170, -110, 110, 170), 402, 16, 26)
    yield [[wall(x, 380, 36, 50, plaster), onion(x, 430, 54, 70, COPPER), finial(x, 496)]
           for x in (-242, 242)]
    yield storey(0, 280, 124, 230, plaster, IVORY), columns((-54, 54), 280, 12, 220, IVORY)
    yield windows([0], 302, 36, 70), clock(0, 444, 36), dome(0, 510, 136, 62, COPPER)
    yield storey(0, 564, 42, 44, COPPER), arch(0, 570, 14, 26, GLASS)
    yield onion(0, 608, 60, 80, COPPER), finial(0, 684)


def vienna():
    green = "#3F8A66"
    yield _concourse(IVORY, 390, green), roof(0, 390, 556, 32, COPPER), slab(0, 346, 520, 5, GOLD)
    for x in (-222, -168, 168, 222):
        yield slab(x, 284, 4, 40, green), circle(x, 322, 17, GOLD), circle(x, 322, 7, "#9A6A2E")
    yield arch(0, 392, 320, 160, green), arch(0, 380, 286, 156, GOLD)
    yield arch(0, 280, 262, 244, IVORY), fanlight(0, 298, 92, green), clock(0, 456, 40)
    yield [circle(x, y, 9, GOLD) for x, y in ((-76, 456), (76, 456), (-98, 422), (98, 422))]
    for x in (-140, 140):
        yield storey(x, 276, 28, 220, IVORY, green), circle(x, 514, 18, GOLD)
        yield openings(row(2, 10, x), 390, 3, 84, GOLD, slab)
    yield finial(0, 552, 36)


def budapest():
    iron, plaster = "#46687E", "#E6B48A"
    yield polygon([(-180, 280), (-180, 430), (0, 535), (180, 430), (180, 280)], SKYLIGHT)
    yield polygon([(-130, 280), (-10, 525), (40, 510), (-70, 280)], lighter(SKYLIGHT, 0.45))
    yield [slab(x, 280, 5, 252 - abs(x) * 0.58, iron) for x in row(9, 36)]
    yield courses(0, 330, 360, 110, iron, 48, 5)
    yield stroke([(-185, 428), (0, 536), (185, 428)], iron, 18), statue(0, 542, GOLD, 1.1)
    yield clock(0, 440, 40), _concourse(plaster)
    for x in (-208, 208):
        yield storey(x, 290, 104, 130, plaster, IVORY), courses(x, 302, 104, 104, BRICK, 26, 9)
        yield windows([x], 314, 34, 72), dome(x, 420, 116, 112, SLATE), rose(x, 456, 12, IVORY)
        yield pinnacles([x], 524, 20, 64, IVORY, SLATE)


def rome():
    ochre = "#E39A56"
    yield storey(-195, 280, 104, 300, "#C9714B", IVORY), roof(-195, 580, 128, 44, TILE, 58)
    yield clock(-195, 452, 35), windows(row(3, 28, -195), 515, 14, 44), finial(-195, 626)
    yield roof(0, 360, 544, 34, TILE), _concourse(ochre, 360)
    yield windows((-220, -160), 292, 22, 42, shape=slab)
    yield slab(65, 280, 330, 140, shade(ochre)), windows(row(4, 76, 65), 296, 30, 88)
    yield columns(row(5, 76, 65), 280, 22, 140, IVORY), ledge(65, 272, 350, IVORY)
    yield ledge(65, 420, 356, IVORY, 20), pediment(65, 440, 372, 84, IVORY)
    yield rose(65, 474, 13, GOLD), statue(65, 520, IVORY), statue(232, 444, IVORY)


def kiev():
    plaster, blue = "#F2D478", "#4C86B8"
    gable = "M-165 280V400q40 0 44 44C-100 620 100 620 121 444q4 -44 44 -44V280"
    yield roof(0, 360, 536, 60, blue), _concourse(plaster, 360)
    yield path(gable, plaster), stroke(gable, IVORY, 14)
    yield path("M-92 290C-92 530 92 530 92 290z", IVORY)
    yield path("M-80 296C-80 510 80 510 80 296z", blue)
    yield openings(row(3, 38), 292, 5, 168, IVORY, slab), courses(0, 340, 150, 60, IVORY, 52, 5)
    yield clock(0, 514, 33), pennant(0, 580, blue), windows((-212, 212), 288, 30, 48)
    yield [[rose(x, 345, 11, IVORY), finial(x * 1.25, 410, 34)] for x in (-128, 128)]


def moscow():
    plaster, green = "#F0DFC2", "#35705E"
    yield roof(0, 350, 530, 60, green), _concourse(plaster, 350, BRICK)
    yield roof(50, 380, 290, 190, green, 70), slab(50, 590, 150, 4, GOLD)
    yield [finial(x, 574, 30) for x in row(6, 29, 50)]
    yield lancet(50, 280, 250, 235, BRICK), lancet(50, 280, 214, 208, plaster)
    yield clock(50, 402, 37), windows(row(3, 52, 50), 292, 24, 48, BRICK)
    yield storey(-195, 280, 104, 190, BRICK, IVORY), windows(row(2, 42, -195), 370, 18, 62)
    yield slab(-195, 320, 104, 22, green), [circle(x, 331, 6, GOLD) for x in row(5, 20, -195)]
    yield spire(-195, 470, 104, 175, green), openings(row(3, 36, -195), 470, 34, 40, IVORY, lancet)
    yield finial(-195, 642, 30), pinnacles([228], 350, 50, 150, plaster, green), finial(228, 498)

"""One landmark for each city, at most 660 wide and 600 tall, standing on the origin."""

from shapes.cities import (
    BRICK, COPPER, GLASS, GOLD, IVORY, SAND, SLATE, TILE, arch, clock, columns, courses, cross,
    dome, finial, lancet, ledge, onion, openings, pediment, pennant, pinnacles, polar, roof, rose,
    row, shade, slab, spire, spokes, statue, storey, trace, wall, windows,
)
from svg import circle, darker, ellipse, group, lighter, path, polygon, stroke


def _pier_wall(left, right, height, gaps, colour):
    """A wall pierced by real openings, each (middle, width, height, is round)."""
    data = f"M{left} 0"
    for x, width, top, is_round in gaps:
        r = width / 2
        head = trace("V{}a{} {} 0 0 0 {} 0", top - r, r, r, width)
        data += trace("H{}", x - r) + (head if is_round else f"V{top}h{width}") + "V0"
    return path(data + f"H{right}V{height}H{left}z", colour)


def alcala_gate():
    stone, trim = "#BDAE98", "#F3EBDA"
    gaps = [(x, 76, 215, True) if abs(x) < 200 else (x, 60, 160, False) for x in row(5, 120)]
    yield group(_pier_wall(-300, 300, 280, gaps, darker(stone, 0.35)), x=9)
    yield _pier_wall(-305, 305, 280, gaps, stone)
    for x in row(3, 120):
        yield stroke(f"M{x - 43} 177a43 43 0 0 0 86 0", trim, 9), slab(x, 214, 16, 26, trim)
    for x in (-240, 240):
        yield slab(x, 185, 62, 48, shade(stone)), stroke(f"M{x - 20} 218q20 -30 40 0", trim, 8)
    yield columns([-290, -182, -60, 60, 182, 290], 0, 22, 258, trim)
    yield ledge(0, 258, 622, stone), storey(0, 268, 620, 44, stone, trim)
    yield [slab(x, 280, 9, 12, trim) for x in row(29, 21)]
    yield storey(0, 312, 190, 90, stone, trim), slab(0, 332, 120, 46, trim, 4)
    yield courses(0, 344, 84, 30, shade(stone), 16, 5)
    yield path("M-104 402Q0 482 104 402z", trim), path("M-68 409Q0 456 68 409z", shade(stone))
    yield [statue(x, 312, trim, 1.35) for x in (-280, -180, 180, 280)]
    yield [statue(x, 425, trim, 1.1) for x in (-46, 46)]
    yield ellipse(0, 468, 26, 32, trim), ellipse(0, 468, 15, 20, stone), dome(0, 496, 30, 22, GOLD)


def _battlements(x, y, count, colour):
    return [
        [lancet(at, y, 19, 32, lighter(colour)), circle(at, y + 13, 4, shade(colour))]
        for at in row(count, 27, x)
    ]


def _sentry_box(x, y, colour):
    yield spire(x, y + 1, 42, -34, shade(colour)), storey(x, y, 40, 58, colour)
    yield arch(x, y + 14, 13, 28, GLASS), dome(x, y + 59, 46, 40, colour), finial(x, y + 99, 16)


def belem_tower():
    stone = "#E8D2A6"
    yield pennant(-100, 500, "#3E8E5A", 90)
    yield _battlements(-100, 490, 6, stone), storey(-100, 380, 160, 110, shade(stone), stone)
    yield windows(row(2, 60, -100), 435, 20, 34)
    yield [_sentry_box(x, 450, stone) for x in (-182, -18)]
    yield wall(-100, 0, 220, 385, stone), courses(-100, 20, 220, 360, shade(stone), 30, 2)
    yield _battlements(-100, 385, 9, stone), ledge(-100, 378, 246, stone, 14)
    yield windows([-160, -40], 305, 24, 44), lancet(-100, 300, 40, 54, IVORY)
    yield slab(-100, 308, 7, 32, TILE), slab(-100, 321, 26, 7, TILE)
    yield slab(-100, 185, 176, 85, IVORY), openings(row(6, 27, -100), 210, 18, 48)
    yield roof(-100, 270, 192, 18, stone, 14), ledge(-100, 182, 192, stone)
    yield [_sentry_box(x, 215, stone) for x in (-222, 22)]
    yield _battlements(25, 115, 20, stone), storey(25, 0, 550, 118, stone)
    yield courses(25, 16, 550, 84, shade(stone), 28, 2), openings(row(7, 70, 25), 46, 26, 32)
    yield [_sentry_box(x, 100, stone) for x in (-255, 130, 298)]


def _spindle(x, height, colour, tip):
    body = trace("M{} 0V{}Q{} {} {} {}h14Q{} {} {} {}V0z", x - 33, height * 0.45, x - 31,
                 height * 0.8, x - 7, height, x + 31, height * 0.8, x + 33, height * 0.45)
    side = trace("M{} 0L{} {}H{}Q{} {} {} {}V0z", x + 20, x + 2, height, x + 7, x + 31,
                 height * 0.8, x + 33, height * 0.45)
    yield path(body, colour), path(side, shade(colour))
    for i in range(8):
        step = 16 - i * i * 0.19
        yield openings(row(3, step, x), height * (0.44 + i * 0.06), step * 0.45, 21,
                       darker(colour, 0.5), slab)
    yield spire(x, height - 4, 20, 46, tip), circle(x, height + 38, 12, tip)
    yield [circle(*polar(x, height + 38, 13, a), 4, IVORY) for a in range(30, 390, 60)]


def sagrada_familia():
    stone = "#D5A56B"
    yield [group(_spindle(0, 430, shade(stone), COPPER), x=x, scale=0.8) for x in (-205, 205)]
    yield lancet(0, 0, 110, 520, lighter(stone, 0.4)), cross(0, 520, 70)
    yield openings(row(3, 18), 350, 7, 90, shade(stone), lancet), wall(0, 0, 560, 150, stone)
    yield pinnacles([-268, -232, 232, 268], 140, 28, 100, stone)
    yield windows([-248, -200, 200, 248], 40, 22, 84, SAND, lancet)
    yield [_spindle(x, 455, stone, "#DD6248") for x in (-130, 130)]
    yield [_spindle(x, 520, stone, GOLD) for x in (-54, 54)]
    for x, width, height in ((-118, 120, 215), (118, 120, 215), (0, 180, 320)):
        yield spire(x, 60, width, height - 60, SAND), wall(x, 0, width, 61, SAND)
        yield [circle(x + side * width * k / 14, height - (height - 60) * k / 7, 7, SAND)
               for k in range(7) for side in (-1, 1)]
        yield lancet(x, 0, width * 0.6, height * 0.52, shade(stone))
        yield lancet(x, 0, width * 0.38, height * 0.4, "#5C4030")
    yield rose(0, 198, 19, IVORY), lancet(0, 305, 34, 72, "#4E9160")


def _lattice(levels, colour, width):
    """Cross-bracing between successive (y, left, right) rungs."""
    for (low, a, b), (high, c, d) in zip(levels, levels[1:]):
        yield stroke([(a, low), (d, high), (c, high), (b, low)], colour, width)


def eiffel_tower():
    iron = "#8A5F42"
    leg = [(0, 185, 118), (45, 152, 96), (85, 126, 76), (125, 103, 58), (165, 83, 44),
           (202, 68, 33), (240, 55, 24), (280, 43, 14), (320, 34, 6), (355, 28, 0),
           (390, 23, 0), (422, 19, 0), (452, 16, 0), (480, 14, 0), (515, 12, 0)]
    outline = [(outer, y) for y, outer, _ in leg] + [(inner, y) for y, _, inner in leg[::-1]]
    for flip, colour in ((True, lighter(iron, 0.12)), (False, darker(iron, 0.15))):
        half = [polygon(outline, darker(colour, 0.3)), _lattice(leg, lighter(colour, 0.4), 3.5),
                stroke(outline, colour, 7), stroke("M120 8Q92 98 0 100", colour, 11),
                stroke("M20 100v24M42 94l5 30M62 84l12 36", colour, 4)]
        yield group(half, flip=flip)
    for y, width in ((118, 240), (232, 136), (505, 48)):
        yield storey(0, y, width, 28, iron)
        yield openings(row(width // 15, 14), y + 4, 7, 10, GOLD)
    yield dome(0, 534, 30, 30, iron), finial(0, 562, 34, iron)


def _canal_house(x, height, colour, stepped):
    yield wall(x, 0, 92, height, colour)
    if stepped:
        yield [[slab(x, height + i * 20 - 1, 88 - i * 21, 21, colour),
                slab(x, height + i * 20 + 17, 94 - i * 21, 5, IVORY)] for i in range(4)]
    else:
        bell = f"M{x - 45} {height - 1}q22 6 22 46q23 40 46 0q0 -40 22 -46"
        yield path(bell, colour), stroke(bell, IVORY, 6)
    yield windows([x], height + 10, 14, 26)
    yield [windows(row(3, 27, x), y, 13, 32, shape=slab) for y in range(height - 50, 10, -56)]


def windmill_and_canal_houses():
    thatch = "#6B5A4A"
    yield wall(125, 0, 190, 170, BRICK), windows(row(3, 54, 125), 70, 22, 46)
    yield roof(125, 170, 176, 220, thatch, 46), dome(125, 388, 104, 62, "#3F7060")
    yield windows([125], 225, 20, 36), ledge(125, 164, 250, IVORY)
    yield openings(row(12, 22, 125), 170, 4, 26, IVORY, slab), slab(125, 194, 250, 5, IVORY)
    sail = [slab(24, 44, 46, 166, IVORY), courses(24, 44, 46, 170, "#B98E62", 20),
            slab(24, 44, 3, 166, "#B98E62"), slab(0, 0, 9, 216, "#5A3A2A")]
    yield [group(sail, x=125, y=395, angle=a) for a in range(42, 400, 90)]
    yield circle(125, 395, 15, TILE), circle(125, 395, 6, IVORY)
    yield _canal_house(-275, 215, "#3F6470", False), _canal_house(-181, 265, BRICK, True)
    yield _canal_house(-87, 200, "#DDA24E", False), _canal_house(280, 115, "#7C4638", True)


def _quadriga():
    horse = [slab(0, 22, 20, 26, COPPER, 8), stroke("M-5 2v24M6 2v24", shade(COPPER), 5),
             stroke("M0 42l4 20l11 -8", COPPER, 10), spire(2, 64, 7, 10, COPPER)]
    yield path("M0 70L-32 104L-20 68L0 56L20 68L32 104z", shade(COPPER))
    yield statue(0, 20, COPPER, 1.6), stroke("M29 90v30", COPPER, 4), circle(29, 124, 8, COPPER)
    yield [group(horse, x=x, flip=x < 0) for x in row(4, 30)]


def _television_tower():
    steel = "#C9D3D8"
    yield roof(0, 0, 52, 400, steel, 16), wall(0, 440, 20, 56, steel)
    yield slab(0, 490, 8, 106, IVORY), courses(0, 506, 8, 90, "#D24B3E", 30, 15)
    yield circle(0, 420, 48, darker(steel)), circle(-6, 425, 40, steel)
    yield circle(-18, 442, 11, "#FFFFFF"), slab(0, 404, 94, 13, GLASS, 5), ledge(0, 360, 38, steel)


def brandenburg_gate():
    yield group(_television_tower(), x=245)
    for x in (-275, 215):
        yield slab(x, 0, 96, 130, darker(SAND, 0.45)), columns(row(3, 38, x), 0, 15, 130, SAND)
        yield ledge(x, 130, 108, SAND, 14), pediment(x, 144, 112, 32, SAND)
    posts = [-210, -143, -76, 16, 83, 150]
    yield openings([x + 11 for x in posts], 0, 30, 225, darker(SAND, 0.42), slab)
    yield columns(posts, 0, 28, 225, lighter(SAND)), storey(-30, 225, 410, 54, SAND)
    yield openings(row(16, 25, -30), 242, 10, 20, darker(SAND), slab)
    yield storey(-30, 280, 380, 30, SAND), storey(-30, 310, 250, 16, SAND)
    yield storey(-30, 280, 150, 62, SAND), slab(-34, 294, 104, 26, shade(SAND))
    yield group(_quadriga(), x=-30, y=342, scale=1.15)


def _town_house(x, height, colour):
    yield storey(x, 0, 116, height, colour), roof(x, height, 126, 52, TILE, 22)
    yield arch(x, height - 4, 54, 46, colour), rose(x, height + 18, 8, IVORY)
    yield [windows(row(3, 34, x), y, 14, 28, shape=slab) for y in range(height - 52, 10, -52)]


def tyn_church():
    stone, slate = "#B59A7A", "#3E4A5C"
    yield wall(0, 0, 130, 280, lighter(stone)), spire(0, 280, 130, 130, lighter(stone))
    yield cross(0, 408), circle(0, 318, 14, GOLD), windows([0], 150, 48, 120, SAND, lancet)
    yield pinnacles([-42, -22, 22, 42], 310, 8, 70, SAND)
    for x in (-105, 105):
        yield storey(x, 0, 104, 350, stone), courses(x, 20, 104, 320, shade(stone), 24, 2)
        yield ledge(x, 245, 112, stone), windows([x], 268, 26, 60, SAND, lancet)
        yield windows([x], 175, 18, 44, SAND, lancet)
        yield spire(x, 350, 92, 215, slate), finial(x, 562, 32)
        for reach, y, width, height in ((50, 345, 20, 95), (26, 435, 13, 66)):
            yield pinnacles((x - reach, x + reach), y, width, height, lighter(slate, 0.12), slate)
            yield [finial(x + side, y + height, 14) for side in (-reach, reach)]
    colours = ("#E9B65E", "#9DC2AE", IVORY, "#E9A595", "#A9C0D6")
    yield [_town_house(*house) for house in zip(row(5, 120), (165, 110, 85, 110, 150), colours)]


def palace_of_culture():
    stone = "#E2CBA4"
    tiers = [(0, 440, 56, 44), (0, 370, 96, 72), (0, 0, 156, 372), (-112, 0, 74, 235),
             (112, 0, 74, 235), (-230, 0, 170, 115), (230, 0, 170, 115)]
    yield spire(0, 484, 30, 114, "#B9A680"), finial(0, 520, 20)
    for x, y, width, height in tiers:
        bays = row(width // 24, 21, x - 3)
        yield pinnacles(row(width // 22 + 1, 22, x), y + height, 7, 22, stone)
        yield storey(x, y, width, height, stone if x else lighter(stone))
        yield openings(bays, y + 8, 9, height - 30, GLASS, slab)
        yield courses(x - 3, y + 30, len(bays) * 21, height - 50, stone, 28, 8)
    yield ledge(0, 300, 168, stone), clock(0, 404, 24)
    yield slab(0, 0, 210, 84, darker(stone, 0.45)), columns(row(8, 28), 0, 13, 84, IVORY)
    yield storey(0, 84, 226, 30, stone), [statue(x, 114, IVORY, 0.7) for x in (-98, 98)]


def _ferris_wheel():
    steel = "#66747E"
    yield spokes(0, 290, 0, 148, range(0, 360, 15), steel, 2.5)
    yield [circle(0, 290, r, "none", stroke=steel, stroke_width=6) for r in (128, 150)]
    yield stroke("M-84 4L0 290L84 4M-58 90H58L-34 175H34L-58 90", darker(steel), 9)
    yield circle(0, 290, 15, GOLD)
    for angle in range(0, 360, 30):
        x, y = polar(0, 275, 152, angle)
        yield slab(x, y - 12, 42, 26, "#CF4A3C", 4), slab(x, y + 11, 46, 5, IVORY, 2)
        yield openings(row(3, 12, x), y - 1, 8, 9, IVORY, slab)


def st_stephens_and_wheel():
    stone = "#D6C6A8"
    yield group(_ferris_wheel(), x=152)
    yield storey(-125, 0, 350, 150, stone), roof(-125, 150, 350, 150, "#3F7A68", 34)
    for i, colour in enumerate((GOLD, IVORY, "#2C3E48", GOLD, IVORY)):
        zigzag = [(x, 166 + i * 25 + k % 2 * 18) for k, x in enumerate(row(17, 18 - i / 4, -125))]
        yield stroke(zigzag, colour, 8)
    yield windows([-268, -216, -68, -16], 36, 22, 88, IVORY, lancet)
    yield pinnacles([-296, 46], 130, 20, 120, stone)
    yield spire(-140, 270, 80, 298, stone), wall(-140, 0, 92, 272, stone), cross(-140, 564, 32)
    for y, reach, size in ((120, 46, 18), (225, 41, 16), (310, 31, 12), (385, 22, 9)):
        yield pinnacles((-140 - reach, -140 + reach), y, size, size * 6, lighter(stone))
        yield openings(row(2, size * 1.5, -140), y, size * 0.7, size * 3.6, GLASS, lancet)
    yield [slab(-140, 450 + i * 22, 42 - i * 6, 5, shade(stone)) for i in range(5)]
    yield windows([-140], 20, 30, 80, IVORY, lancet)


def parliament():
    stone, red = "#F0E2C6", "#A8483E"
    yield storey(0, 170, 160, 160, stone), openings(row(5, 28), 245, 15, 62, GLASS, lancet)
    yield dome(0, 330, 160, 145, red), pinnacles([0], 466, 22, 120, stone, red)
    yield pinnacles(row(6, 32), 322, 9, 54, stone)
    yield roof(0, 135, 620, 56, red), storey(0, 0, 630, 138, stone)
    for x in (-122, 122):
        yield storey(x, 130, 42, 170, stone), spire(x, 300, 38, 130, stone)
        yield pinnacles((x - 20, x + 20), 295, 8, 56, stone), lancet(x, 215, 15, 62, GLASS)
    yield pinnacles(row(21, 30), 135, 8, 42, stone)
    yield [openings(row(20, 30), y, 14, 44, GLASS, lancet) for y in (16, 74)]
    for x in (-265, 265):
        yield roof(x, 170, 100, 84, red, 28), storey(x, 0, 100, 172, stone)
        yield pinnacles((x - 48, x + 48), 165, 13, 100, stone), finial(x, 254)
        yield [openings(row(3, 26, x - 3), y, 14, 56, GLASS, lancet) for y in (16, 92)]
    yield storey(0, 0, 170, 180, lighter(stone)), spire(0, 180, 110, 66, stone)
    yield rose(0, 200, 9, IVORY), openings(row(5, 30), 100, 16, 60, GLASS, lancet)
    yield openings(row(3, 46), 0, 32, 78, "#6B4A3C")


def _arcade_tier(level, bays, colour):
    """One storey of an oval, whose bays narrow and sink as they turn away."""
    for bay in bays:
        (left, a), (right, b) = (polar(0, 0, 325, 168 - k * 12) for k in (bay, bay + 1))
        low, high = (level * (0.86 + 0.14 * depth / 325) for depth in (a, b))
        x, width, y = (left + right) / 2, right - left, (low + high) / 2
        tone = darker(colour, max(0, bay - 6) * 0.035)
        face = [(left, low), (right + 1, high), (right + 1, high + 98), (left, low + 98)]
        yield polygon(face, tone)
        if level < 280:
            yield arch(x, y + 12, width * 0.6, 64, darker(colour, 0.35))
            yield arch(x + width * 0.05, y + 12, width * 0.5, 60, "#5E4032")
        elif bay % 2:
            yield slab(x, y + 34, width * 0.3, 24, "#5E4032")
        yield slab(left + 3, low, 7, 94, lighter(tone, 0.35))
        yield stroke([(left + 3, low + 93), (right - 3, high + 93)], lighter(tone, 0.5), 10)


def colosseum():
    stone = "#E2B87E"
    ruin = [(-20, 150), (-20, 318), (110, 314), (122, 296), (190, 300), (204, 280), (262, 274),
            (274, 246), (300, 236), (304, 150)]
    yield polygon(ruin, "#B47A52"), openings([115, 170, 222, 264], 204, 26, 54, "#5E4032")
    yield polygon([(-40, 380), (-18, 372), (0, 330), (24, 320), (40, 282), (66, 262), (96, 190),
                   (-40, 190)], shade(stone))
    for level, count in ((288, 6), (192, 7), (96, 13), (0, 13)):
        yield _arcade_tier(level, range(count), stone)


def _cupola(x, y, width, height, colour):
    yield storey(x, y, width, height, IVORY)
    yield openings(row(3, width * 0.28, x), y + height - 60, width * 0.14, 40)
    yield onion(x, y + height, width * 1.25, width * 1.3, colour)
    top = y + height + width * 1.05
    yield wall(x, top - 8, 14, 20, IVORY), onion(x, top + 10, 28, 34, GOLD), cross(x, top + 42, 28)


def st_sophia():
    green, blue = "#3F9468", "#8EC6DA"
    for y, width, height in ((0, 140, 150), (150, 118, 115), (265, 96, 100), (365, 72, 80)):
        yield storey(235, y, width, height, blue, IVORY)
        yield windows([235], y + 22, width * 0.26, height * 0.5)
        yield columns(row(2, width * 0.72, 235), y, 9, height - 12, IVORY)
    yield onion(235, 446, 96, 115, GOLD), cross(235, 558, 38)
    yield [_cupola(x, 140, 58, 140, green) for x in (-170, 10)], _cupola(-80, 140, 92, 195, GOLD)
    yield [_cupola(x, 110, 56, 90, green) for x in (-262, 102)]
    yield roof(-80, 130, 470, 34, green), storey(-80, 0, 460, 132, IVORY)
    yield windows([-270, -220, -170, 10, 60, 110], 44, 20, 54, SAND)
    yield arch(-80, 0, 140, 226, green), arch(-80, 0, 124, 216, "#FFF8EA")
    yield rose(-80, 164, 18, GOLD), windows([-80], 6, 52, 104, SAND, pane="#7A4E36")


def _gables(x, y, count, size):
    return [[arch(at, y, size, size * 0.85, IVORY), arch(at, y, size * 0.66, size * 0.62, BRICK)]
            for at in row(count, size, x)]


def _chapel(x, height, width, colour, stripe, twist):
    yield storey(x, 0, width, height - 50, BRICK, IVORY)
    yield storey(x, height - 50, width * 0.72, 50, BRICK, GOLD)
    yield _gables(x, height - 50, 3, width / 3)
    yield openings(row(3, width * 0.28, x), height - 122, 14, 52, IVORY, lancet)
    yield openings(row(3, width * 0.28, x), height - 118, 7, 40, GLASS, lancet)
    yield onion(x, height, width * 1.35, width * 1.45, colour, stripe, twist)
    yield cross(x, height + width * 1.42)


def st_basil():
    yield storey(0, 0, 120, 340, BRICK, IVORY), roof(0, 340, 104, 165, "#D98B5C", 41)
    yield [stroke([(x, 345), (x / 5, 502)], "#3F8A66", 5) for x in (-44, -15, 15, 44)]
    yield _gables(0, 362, 3, 28), _gables(0, 340, 4, 30), windows(row(3, 34), 262, 12, 50)
    yield onion(0, 505, 52, 62, GOLD), cross(0, 564, 32)
    yield _chapel(-112, 285, 84, GOLD, "#3F8A66", 2.4), _chapel(112, 300, 84, "#D0463A", IVORY, 0)
    yield _chapel(-218, 205, 96, IVORY, "#3B7CC0", 2.4)
    yield _chapel(218, 200, 96, "#3F9468", "#D0463A", 2.4)
    yield _chapel(0, 165, 68, "#3F9468", GOLD, 0)
    yield roof(0, 72, 600, 22, "#3F8A66"), storey(0, 0, 590, 74, BRICK, IVORY)
    yield openings(row(11, 52), 0, 38, 54, IVORY), openings(row(11, 52), 0, 26, 47, "#5E3630")

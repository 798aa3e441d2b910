"""The title picture, the company emblem and the application's icon."""

import math

from shapes import train, train_engine as engine, train_wagons as wagons
from shapes.train import FLAME, IRON, IRON_DARK, IRON_LIGHT, SCARLET, SHINE, TEAL, beam, polar
from svg import BRASS, BRASS_EDGE, INK, Picture, circle, darker, ellipse, group, lighter, linear
from svg import mix, path, polygon, radial, rect, stroke

WIDTH, HEIGHT = 1440, 2560
RAIL_Y = 1620
LAKE_Y = 2130
SUN = (1040, 1370)
SPAN = 330
TRAIN_SCALE = 0.84
ENGINE_X = 800


def scatter(index, salt):
    """A repeatable share between 0 and 1."""
    return math.sin(index * 12.9898 + salt * 78.233) * 43758.5453 % 1


def sky():
    stops = ((0, "#101A2A"), (0.28, "#1B2C48"), (0.5, "#3A3C63"), (0.63, "#83506F"),
             (0.75, "#DC7A62"), (0.87, "#F9B56C"), (1, "#FFDC96"))
    stars = [(scatter(i, 1) * WIDTH, scatter(i, 2) * 860, scatter(i, 3)) for i in range(110)]
    return [
        linear("sky", 0, 0, 0, 1640, *stops), rect(0, 0, WIDTH, HEIGHT, "url(#sky)"),
        [circle(x, y, 1.6 + size * 2, "#F6DEBA", fill_opacity=0.3 + size * 0.5)
         for x, y, size in stars if y < 240 or abs(x - WIDTH / 2) > 620],
        [train.sparkle(x, y, size, "#F6DEBA") for x, y, size in ((230, 130, 15), (1180, 180, 19))],
        radial("sun", *SUN, 560, (0, "#FFE7A8", 0.9), (0.5, "#FFB870", 0.35), (1, "#FF9A60", 0)),
        circle(*SUN, 560, "url(#sun)"),
        [circle(*SUN, radius, "#FFEDBC", fill_opacity=0.14) for radius in (370, 300)],
        circle(*SUN, 240, "#FFF2C9"),
        [streak(*place) for place in ((1130, 1010, 380), (1190, 1190, 300), (700, 960, 240))],
        [group(stroke("M-20-4Q-8-12 0 2Q8-12 20-6", "#4C3552", 4.5), x=x, y=y, scale=size)
         for x, y, size in ((1230, 1100, 1.1), (1296, 1072, 0.8), (1320, 1128, 0.7))],
    ]


def streak(x, y, width):
    colour = mix("#A86680", "#FFCB96", min(1, (y - 940) / 220))
    return [rect(x, y, width, 20, colour, 10), rect(x + 60, y - 16, width * 0.45, 24, colour, 12)]


def peak(x, y, spread, rock, light):
    """The low sun lights the flank that faces it."""
    ridge = [(0, 0), (4, 16), (-3, 30), (9, 52), (3, 72), (20, 130)]
    flank = [(130, 130), (62, 66), (48, 46), (36, 40), (20, 17)]
    back = [(-130, 130), (-58, 58), (-44, 50), (-26, 24), (-16, 19)]
    return group(
        polygon([(0, 0), *flank[::-1], *back], rock), polygon(ridge + flank, light),
        polygon([(0, 0), (-16, 19), (-26, 24), (-33, 34), (-19, 30), (-15, 39), (-7, 29), (-3, 30),
                 (4, 16)], mix(rock, "#E8D5F0", 0.5)),
        polygon([(0, 0), (4, 16), (-3, 30), (3, 41), (9, 29), (20, 38), (19, 26), (29, 30),
                 (20, 17)], "#FFDCC2"),
        x=x, y=y, scale=spread, flip=x > SUN[0],
    )


def pine(x, y, height, colour):
    side = [(6, -85), (3, -86), (11, -70), (6, -72), (16, -53), (9, -55), (21, -35), (12, -37),
            (25, -17), (16, -19), (30, 2), (3, -1), (3, 14)]
    outline = [(0, -100), *side, *[(-a, b) for a, b in side[::-1]]]
    return group(polygon(outline, colour), x=x, y=y, scale=height / 100)


def wooded_hill(level, dip, height, colour):
    def ground(x):
        return level - dip * ((x - 900) / 900) ** 2 + 14 * math.sin(x / 110 + level)

    places = range(-20, WIDTH + 40, int(height * 0.36))
    return [
        polygon([(x, ground(x)) for x in places] + [(WIDTH + 40, LAKE_Y), (-20, LAKE_Y)], colour),
        [pine(x, ground(x) + 8, height * (0.6 + scatter(x, level) * 0.6), colour) for x in places],
    ]


def valley():
    return [
        peak(640, 1290, 4.4, "#A66F84", "#E39B80"), peak(1400, 1250, 4.6, "#9A6882", "#E0957C"),
        peak(190, 1150, 6.0, "#625079", "#BC7A7C"),
        path("M0 1640L220 1560L480 1650L760 1570L960 1610L1160 1560L1440 1620V2130H0Z", "#A8697A"),
        linear("haze", 0, 1620, 0, 1960, (0, "#F7B27C", 0), (1, "#F7B27C", 0.95)),
        rect(0, 1620, WIDTH, 510, "url(#haze)"),
        wooded_hill(1960, 130, 56, "#B4767A"), wooded_hill(2040, 130, 76, "#755A75"),
        wooded_hill(2116, 90, 96, "#41465F"),
    ]


def lake():
    ripples = [(scatter(i, 5), LAKE_Y + 10 + i * 15, 250 - i * 13) for i in range(12)]
    return [
        linear("lake", 0, LAKE_Y, 0, 2400, (0, "#E59A74"), (0.45, "#7C5673"), (1, "#1E2A3E")),
        rect(0, LAKE_Y, WIDTH, HEIGHT - LAKE_Y, "url(#lake)"),
        [rect(SUN[0] - width * (0.25 + shift * 0.5), y, width, 6, "#FFE3A6", 3,
              fill_opacity=width / 280) for shift, y, width in ripples],
    ]


def arch():
    """One span, from pier centre to pier centre, with the rails at y = 0."""
    stone, foot, half = "#6A4E58", LAKE_Y - RAIL_Y + 40, SPAN // 2
    stones = [
        group(rect(126, -12.5, 36, 25, mix("#8D686A", "#B3847A", scatter(turn, 4)), 3),
              x=half, y=222, angle=-turn)
        for turn in range(6, 180, 12)
    ]
    return [
        path(f"M39 222A126 126 0 0 1 291 222L283 {foot}H263L271 222A116 120 0 0 0 39 214Z",
             "#E59B72"),
        path(f"M-1 20H331V{foot}H283L291 222A126 126 0 0 0 39 222L47 {foot}H-1Z", "url(#stone)"),
        stones,
        [rect(x, y, 34, 15, lighter(stone, 0.13), 3)
         for x, y in ((22, 62), (46, 82), (272, 64), (256, 84), (284, 104), (12, 108))],
    ]


def pier():
    foot = LAKE_Y - RAIL_Y + 40
    return [
        [rect(-34 + 28 * (row % 2), 262 + row * 32, 40, 18, "#F0B590", 3, fill_opacity=0.1)
         for row in range(8)],
        rect(-13, 44, 26, 180, "#59424F"), rect(7, 44, 6, 180, "#A87A70"),
        beam(-64, 220, 114, 20, "#8D686A"), rect(-74, foot - 26, 130, 30, "#33303F", 4),
        [rect(-62 + row % 2 * 8, foot + 8 + row * 17, 106 - row * 5, 12, "#2A2B3E", 6,
              fill_opacity=0.7 - row * 0.1) for row in range(6)],
    ]


def viaduct():
    piers = range(-115, WIDTH + SPAN, SPAN)
    return group(
        linear("stone", 0, 40, 0, 550, (0, "#74555C"), (1, "#3A3548")),
        [group(arch(), x=x) for x in piers], [group(pier(), x=x) for x in piers],
        rect(0, 36, WIDTH, 12, "#4A3847"),
        [rect(x, 36, 18, 20, "#96706E", 2) for x in range(8, WIDTH, 44)],
        rect(0, 14, WIDTH, 24, "#A77B72"), rect(0, 14, WIDTH, 6, "#F0B588"),
        [rect(x, 5, 20, 10, "#3A2E36") for x in range(0, WIDTH, 34)],
        rect(0, 0, WIDTH, 6, "#43394A"),
        y=RAIL_Y,
    )


def steam():
    """All shadows go under all lit sides, so that the billows merge into one trail."""
    shadows, lights = [], []
    for step in range(96, -1, -1):
        age = step / 96
        size = 15 + 76 * age**0.9
        x = ENGINE_X + 422 * TRAIN_SCALE - 1240 * age**1.6
        y = 1346 - 300 * (1 - math.exp(-3.8 * age)) + (scatter(step, 7) - 0.5) * size * 1.7
        radius = size * (0.55 + scatter(step, 8) * 0.55)
        shadows.append(circle(x, y, radius, "url(#steam-shade)"))
        lights.append(circle(x + radius * 0.12, y + radius * 0.16, radius * 0.8, "url(#steam)"))
    return [
        linear("steam-shade", 0, 0, 1160, 0, (0, "#8F6488"), (0.6, "#D39CA2"), (1, "#EDB49C")),
        linear("steam", 0, 0, 1160, 0, (0, "#C78C98"), (0.6, "#FBD5BE"), (1, "#FFFFFA")),
        shadows, lights,
    ]


def express():
    loads = (wagons.bullion, wagons.wood)
    cars = [group(wagons.wagon(load), train.car_wheels(), train.lit_lanterns(),
                  x=-train.WIDTH * (place + 1)) for place, load in enumerate(loads)]
    return group(
        cars, engine.locomotive(), engine.running_gear(), engine.night_lights(),
        train.lit_lanterns(), x=ENGINE_X, y=RAIL_Y - train.HEIGHT * TRAIN_SCALE, scale=TRAIN_SCALE,
    )


def foreground():
    near = ((30, 2330, 560), (170, 2350, 380), (290, 2370, 230), (1420, 2330, 520),
            (1300, 2360, 320), (1200, 2380, 170))
    behind = ((110, 2290, 400), (250, 2320, 260), (370, 2340, 150), (1350, 2300, 380))
    return [
        [pine(*tree, "#1F2D38") for tree in behind],
        path("M0 2250Q300 2290 620 2326Q1000 2340 1440 2260V2560H0Z", "#1F2D38"),
        [pine(*tree, INK) for tree in near],
        path("M0 2310Q400 2390 760 2380T1440 2310V2560H0Z", INK),
    ]


def title():
    return [sky(), valley(), lake(), viaduct(), steam(), express(), foreground()]


def vault_door():
    return [
        [group(beam(206, -19, 46, 38, BRASS, 9), angle=turn) for turn in range(0, 360, 30)],
        circle(0, 0, 228, BRASS_EDGE), circle(-2, -3, 223, BRASS),
        stroke("M-208-56A215 215 0 0 1 56-208", SHINE, 6),
        [[circle(*polar(201, turn), 8, BRASS_EDGE), group(circle(*polar(201, turn), 5.5, SHINE),
          x=-1, y=-1.5)] for turn in range(15, 360, 30)],
        circle(0, 0, 182, BRASS_EDGE),
        radial("dawn", 0, -10, 190, (0.3, "#FFF6DA"), (1, "#F8D59A")),
        circle(0, 0, 174, "url(#dawn)"),
        [polygon([(0, 0), polar(173, turn - 5), polar(173, turn + 5)], FLAME, fill_opacity=0.45)
         for turn in range(0, 360, 20)],
    ]


def locomotive_front():
    slats = "".join(f"M{i * 24} 116L{i * 35} {186 - abs(i) * 10}" for i in range(-3, 4))
    half = [
        rect(0, -78, 108, 170, darker(TEAL, 0.12)), rect(58, -62, 38, 44, SHINE, 8),
        rect(72, 96, 30, 46, IRON_DARK, 6), circle(104, 68, 27, BRASS), circle(104, 68, 18, IRON),
    ]
    return [
        half, group(half, flip=True), path("M-108-70V-78Q0-130 108-78V-70Z", darker(TEAL, 0.35)),
        stroke("M-118-76Q0-130 118-76", SCARLET, 14),
        path("M-22-60V-108L-42-146H42L22-108V-60Z", IRON),
        path("M-16-60V-108L-31-146H-16L-7-108V-60Z", IRON_LIGHT),
        path("M-42-146L-30-166H30L42-146Z", IRON), beam(-49, -150, 98, 12, SCARLET, 6),
        beam(-26, -110, 52, 9, BRASS),
        circle(0, 10, 88, BRASS_EDGE), circle(-1, 8, 85, BRASS),
        circle(0, 10, 74, darker(TEAL, 0.4)),
        circle(-3, 6, 68, TEAL), stroke("M-58-4A58 58 0 0 1-16-48", lighter(TEAL, 0.45), 7),
        train.glow("front", 0, 10, 64, 0.7), circle(0, 10, 34, BRASS), circle(0, 10, 26, FLAME),
        ellipse(-7, 2, 10, 8, "#FFFFFF"),
        path("M-84 112H84L114 158L0 192L-114 158Z", darker(SCARLET, 0.6)),
        stroke(slats, "#D9594A", 12), stroke("M-112 158L0 190L112 158", SCARLET, 13),
        beam(-124, 92, 248, 26, SCARLET, 6), train.rivets(-106, 106, 105, 6, SHINE, 4.5),
    ]


def emblem(scale):
    return group(vault_door(), locomotive_front(), x=256, y=256, scale=scale)


def app_icon():
    return [
        linear("plate", 0, 0, 300, 512, (0, "#2C6668"), (1, "#15262D")),
        rect(0, 0, 512, 512, "url(#plate)", 108), emblem(0.92),
    ]


def pictures():
    yield Picture("Images/Title", WIDTH, HEIGHT, title())
    yield Picture("Images/Emblem", 512, 512, emblem(1))
    yield Picture("Images/AppIcon", 512, 512, app_icon())

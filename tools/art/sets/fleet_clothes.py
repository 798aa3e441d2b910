"""What the staff can wear, and the signs of their empty slots. All are drawn about the origin."""

from shapes.fleet import (AQUA, BLUE, FOLDER, GOLD, IRON, IVORY, JADE, LEATHER, NAVY, ORANGE, PINK,
                          RUBY, SHINE, SOOT, STEEL, TEAL, VIOLET, WOOD, ball, both, box, gem, gleam,
                          glow, jewel, ring, shade, solid, sparkle, star, tube, wheel, wing)
from svg import WHITE, Picture, circle, darker, ellipse, group, lighter, path, rect, stroke

SHIRT = "M-24 -88Q0 -72 24 -88L62 -74L106 -22L76 4L56 -18L56 90L-56 90L-56 -18L-76 4L-106 -22" \
        "L-62 -74Z"
VEST = "M-26 -98L26 -98L58 -86Q52 -30 76 -18L72 78L26 102L0 78L-26 102L-72 78L-76 -18" \
       "Q-52 -30 -58 -86Z"
TROUSERS = "M-48 -96L48 -96L68 100L18 100L0 -22L-18 100L-68 100Z"
BOOT = "M-66 -84L8 -84L10 -8Q30 14 66 20Q94 28 92 62L-70 62Q-76 20 -64 -8Z"
SHOE = "M-92 -24Q-54 -4 -22 -38Q20 -2 66 8Q100 16 98 48L-94 48Q-102 10 -92 -24Z"


def buttons(x, ys, colour=GOLD):
    return [ball(x, y, 6, colour) for y in ys]


def top_hat():
    return group(solid("M-108 48Q-60 30 0 34Q60 30 108 48Q100 90 0 90Q-100 90 -108 48Z", IRON, 7),
                 solid("M-68 -78L68 -78L58 52Q0 74 -58 52Z", darker(IRON, 0.15)),
                 ellipse(0, -78, 68, 16, lighter(IRON)), gleam("M-46 -52L-42 8", 9),
                 solid("M-61 20Q0 40 61 20L58 52Q0 74 -58 52Z", RUBY, 0),
                 rect(10, 32, 26, 26, "none", 4, stroke=GOLD, stroke_width=6), angle=-8)


def conductor_cap():
    return [solid("M-78 26L78 26Q100 84 0 84Q-100 84 -78 26Z", SOOT), gleam("M-60 58Q-30 74 6 72"),
            solid("M-108 -26Q-80 -76 0 -78Q80 -76 108 -26Q100 -6 78 4L-78 4Q-100 -6 -108 -26Z",
                  NAVY),
            solid("M-80 -4Q0 -16 80 -4L78 36Q0 46 -78 36Z", RUBY),
            tube("M-74 26Q0 48 74 26", GOLD, 8),
            both(ball(74, 24, 8, GOLD), group(wing(GOLD), x=10, y=-34, scale=0.5)),
            wheel(0, -34, 19, GOLD, 8, GOLD)]


def hard_hat():
    return [solid("M-88 40C-94 -100 94 -100 88 40Z", GOLD), box(-16, -76, 32, 90, GOLD, 12),
            box(-88, 4, 176, 20, SOOT), solid("M-96 34L96 34L112 58Q0 84 -112 58Z", GOLD, 7),
            gleam("M-66 -14Q-58 -44 -34 -52", 7), ball(0, 2, 32, STEEL), circle(0, 2, 22, SHINE),
            glow(0, 2, 58, WHITE), sparkle(0, 2, 24, WHITE)]


def aviator_helmet():
    return [both(solid("M46 0L86 0Q92 70 66 96Q40 96 46 0Z", IVORY),
                 solid("M58 0L88 0Q94 60 72 88Q56 80 58 0Z", LEATHER), ball(74, 54, 6, GOLD)),
            solid("M-88 20C-100 -128 100 -128 88 20Q0 -6 -88 20Z", LEATHER),
            stroke("M0 -88V-40", WOOD, 4), box(-90, -36, 180, 22, SOOT),
            [[ball(x, -26, 35, GOLD), ball(x, -26, 25, "#7CCBE6")] for x in (-38, 38)]]


def ranger_hat():
    return [solid("M-62 30L-48 -58Q-34 -80 0 -60Q34 -80 48 -58L62 30Z", WOOD),
            stroke("M0 -56V-26", shade(WOOD), 7),
            solid("M40 10Q46 -60 98 -84Q104 -24 40 10Z", RUBY),
            box(-60, -2, 120, 26, TEAL), star(0, 8, 17, GOLD),
            solid("M-116 -4Q-80 28 0 24Q80 28 116 -4Q112 72 0 72Q-112 72 -116 -4Z", WOOD, 7)]


def tycoon_crown():
    tips = ((-100, -44), (-50, -62), (0, -80), (50, -62), (100, -44))
    return [solid("M-76 40C-100 -80 100 -80 76 40Z", RUBY),
            solid("M-78 56L-100 -44L-62 4L-50 -62L-24 -2L0 -80L24 -2L50 -62L62 4L100 -44L78 56Z",
                  GOLD), [ball(x, y, 11, IVORY) for x, y in tips], box(-88, 50, 176, 32, IVORY, 15),
            [gem(x, 64, 6, SOOT) for x in range(-64, 70, 32)], gem(0, 18, 21, BLUE),
            both(gem(50, 26, 13, JADE))]


def coat(colour, hem=84, flare=58):
    return [both(solid("M52 -84Q80 -78 88 -48L110 48L80 56L52 -30Z", darker(colour, 0.12))),
            solid(f"M-24 -96L24 -96L60 -82L52 10L{flare} {hem}L-{flare} {hem}L-52 10L-60 -82Z",
                  colour)]


def collar(tie):
    return [path("M-25 -96H25L0 -14Z", IVORY), solid("M-8 -88L8 -88L4 -76L10 -44L0 -20L-10 -44"
                                                     "L-4 -76Z", tie, 0)]


def waistcoat():
    return [solid(VEST, "#B03E54"), collar(GOLD), stroke("M0 -14V78", shade(RUBY), 3),
            buttons(0, (2, 28, 54)), both(box(28, 22, 34, 9, GOLD)),
            stroke("M0 30Q24 70 44 30", SHINE, 3)]


def safety_vest():
    return [solid(VEST, ORANGE), path("M-26 -98H26L0 -24Z", shade(ORANGE)),
            both(path("M32 -95L48 -90L46 20H28Z", IVORY)), box(-74, 14, 148, 18, IVORY, 1),
            box(-73, 46, 146, 18, IVORY, 1), stroke("M0 -24V78", SOOT, 5)]


def dress_uniform():
    return [coat(NAVY), box(-26, -104, 52, 20, RUBY, 6), stroke("M-44 -74L44 24", RUBY, 17),
            both(buttons(20, (-56, -28, 0, 62)), box(44, -90, 42, 15, GOLD, 7),
                 stroke("M62 -78V-62M72 -78V-60M82 -78V-60", GOLD, 5),
                 stroke("M82 44L104 38", GOLD, 9)),
            box(-55, 24, 110, 16, IVORY), box(-12, 20, 24, 24, GOLD), star(40, -44, 12, SHINE)]


def trench_coat():
    tan = "#CFA468"
    return [coat(tan, 108, 76), collar(TEAL), stroke("M0 -14L6 108", shade(tan), 3),
            both(solid("M24 -102L50 -76L36 -62L46 -50L0 -12Z", lighter(tan)),
                 buttons(20, (-8, 50), LEATHER), stroke("M42 52L50 78", shade(tan), 5)),
            box(-55, 12, 110, 18, LEATHER), rect(-11, 11, 22, 20, "none", 3, stroke=GOLD,
                                                 stroke_width=4)]


def holiday_shirt():
    flowers = ((-34, -30), (32, 0), (-28, 30), (30, 62), (-76, -30), (72, -36), (-32, 72))
    return [solid(SHIRT, TEAL), stroke("M0 -50V90", shade(TEAL), 4),
            [[star(x, y, 17, PINK, 6, 0.65), circle(x, y, 5, SHINE)] for x, y in flowers],
            both(solid("M24 -92L44 -62L18 -46L0 -58Z", IVORY)), buttons(0, (-26, 10, 46), IVORY)]


def boiler_plate():
    return [solid("M-26 -84Q0 -60 26 -84L66 -70L66 0L48 54L62 90Q0 110 -62 90L-48 54L-66 0"
                  "L-66 -70Z", STEEL),
            gleam("M-44 -36Q-50 0 -36 30", 7), box(-52, 48, 104, 16, GOLD),
            both(solid("M58 -50L104 -34L106 -10Q76 -4 62 -24Z", IRON),
                 solid("M44 -84Q104 -92 108 -34Q64 -30 44 -84Z", GOLD), ball(78, -58, 6, STEEL),
                 ball(36, 80, 5, GOLD)),
            ball(0, -8, 33, GOLD), circle(0, -8, 24, ORANGE), glow(0, -4, 30, SHINE, 1),
            stroke("M-12 -28V12M0 -32V16M12 -28V12", SOOT, 4)]


def belt(colour=LEATHER, y=-100):
    return [box(-51, y, 102, 18, colour),
            rect(-11, y, 22, 17, "none", 3, stroke=GOLD, stroke_width=5)]


def pinstripes():
    lines = both([stroke([(x, -80), (x + 18, 96)], STEEL, 2) for x in (10, 24, 38)])
    return [solid(TROUSERS, IRON), lines, both(box(16, 90, 54, 14, IRON)), belt()]


def overalls():
    return [solid("M-34 -70L34 -70L38 -28L54 -16L66 100L16 100L0 30L-16 100L-66 100L-54 -16"
                  "L-38 -28Z", BLUE),
            both(tube("M26 -64L32 -102Q46 -112 48 -86", BLUE, 12), ball(25, -60, 7, GOLD),
                 box(14, 88, 56, 20, lighter(BLUE, 0.5)),
                 stroke("M32 -12Q34 10 52 10", GOLD, 2.5)),
            box(-18, -46, 36, 30, darker(BLUE, 0.15), 6), box(-52, 44, 26, 26, RUBY)]


def kilt():
    return [solid("M-52 -74L52 -74L92 74Q0 100 -92 74Z", RUBY),
            [stroke([(x, -66), (x * 1.75, 80 - abs(x) / 4)], "#27584A", 13, opacity=0.7)
             for x in (-40, -14, 14, 40)],
            [stroke(f"M{-x} {y}Q0 {y + 18} {x} {y}", GOLD, 4, opacity=0.8)
             for x, y in ((60, -34), (70, 4), (81, 44))], belt(SOOT, -82),
            stroke("M-44 -62L0 -26L44 -62", STEEL, 3), ball(0, -4, 28, IVORY),
            box(-24, -34, 48, 20, LEATHER, 8), [ball(x, 10, 5, SOOT) for x in (-13, 0, 13)]]


def cargo_shorts():
    green = "#8FA05A"
    return [solid("M-52 -66L52 -66L88 60L16 74L0 8L-16 74L-88 60Z", green), belt(y=-74),
            stroke("M0 -52V4", shade(green), 3),
            both(group(box(0, 0, 38, 42, lighter(green)), box(-2, -4, 42, 16, shade(green)),
                       ball(19, 9, 4, GOLD), x=32, y=2, angle=-12))]


def riding_breeches():
    return [solid("M-46 -94L46 -94Q112 -20 56 34L50 100L20 100L0 -24L-20 100L-50 100L-56 34"
                  "Q-112 -20 -46 -94Z", IVORY), belt(RUBY),
            both(solid("M12 30L58 30L52 104L20 104Z", LEATHER), buttons(44, (46, 66, 86)),
                 stroke("M48 -76Q84 -24 50 20", RUBY, 5))]


def piston_legs():
    return [both(tube("M34 -56L52 10L46 88", STEEL, 20), tube("M66 -58L80 -6L70 60", GOLD, 8),
                 solid("M10 -66L60 -76L72 -14L30 -6Z", STEEL),
                 solid("M30 28L74 28L76 100L20 100Z", STEEL), ball(51, 12, 22, GOLD),
                 circle(51, 12, 9, AQUA), box(16, 88, 64, 16, GOLD)),
            solid("M-58 -100L58 -100L56 -70L0 -38L-56 -70Z", IRON), jewel(0, -76, 12, AQUA)]


def pair(*shapes):
    """A shoe with its fellow behind it."""
    return [group(*shapes, x=26, y=-26, scale=0.86), group(*shapes, x=-14, y=26, scale=0.96)]


def sole(left, right, y, colour):
    return [box(left, y, right - left, 14, colour, 6), box(left, y + 4, 48, 18, colour)]


def work_boots():
    return pair(solid(BOOT, WOOD), solid("M48 17Q96 22 92 62L42 62Q36 36 48 17Z", STEEL, 0),
                box(-70, -90, 82, 20, LEATHER, 9), sole(-74, 96, 58, IRON),
                stroke("M-12 -56H10M-12 -36H10M-10 -14L12 -16M2 8L20 -2", IVORY, 5))


def wellingtons():
    return pair(solid("M-60 -96L16 -96L8 4Q30 26 58 28Q84 34 82 64L-56 64Q-62 30 -52 4Z", JADE),
                box(-64, -100, 84, 16, GOLD), gleam("M-40 -70L-36 10", 8), sole(-60, 86, 60, GOLD))


def brogues():
    return pair(solid(SHOE, LEATHER), solid("M-22 -38Q8 -12 46 2Q30 22 44 46L-44 46Q-40 0 -22 -38Z",
                                           IVORY, 0), gleam("M58 18Q78 20 86 30"),
                stroke("M-18 -14L-8 -24M-4 -4L6 -14M10 4L18 -6", SOOT, 4), sole(-98, 102, 44, WOOD))


def roller_skates():
    return group(solid(BOOT, IVORY), box(-70, -90, 82, 20, RUBY, 9), star(-32, 12, 24, RUBY),
                 stroke("M-12 -54H10M-12 -34H10M-8 -12L12 -16", TEAL, 6),
                 box(-74, 58, 170, 16, STEEL), [[ball(x, 92, 25, RUBY), ball(x, 92, 9, GOLD)]
                                                for x in (-40, 58)], x=-8, y=-14)


def bunny_slippers():
    return pair(box(-92, 40, 186, 20, shade(PINK), 10), ball(-84, 26, 17, IVORY),
                solid("M20 0Q-40 -70 -4 -74Q24 -60 42 -6Z", IVORY),
                solid("M44 -4Q20 -84 52 -78Q72 -56 64 0Z", IVORY),
                stroke("M50 -60L54 -14", PINK, 7),
                solid("M-24 46Q-20 -14 44 -14Q96 -10 94 46Z", PINK), circle(58, 12, 6, SOOT),
                ball(92, 26, 8, RUBY))


def winged_boots():
    return [group(solid(BOOT, GOLD), box(-70, -90, 82, 20, VIOLET, 9), sole(-74, 96, 58, VIOLET),
                  gleam("M30 24Q66 28 78 44", 6), group(wing(IVORY), x=-26, y=-14, flip=True,
                                                        angle=24, scale=1.05),
                  jewel(-26, -12, 13, AQUA), x=16, y=10), sparkle(76, -40, 18), sparkle(98, -6, 9)]


WARDROBE = {
    "Head": (top_hat, conductor_cap, hard_hat, aviator_helmet, ranger_hat, tycoon_crown),
    "Torso": (waistcoat, safety_vest, dress_uniform, trench_coat, holiday_shirt, boiler_plate),
    "Legs": (pinstripes, overalls, kilt, cargo_shorts, riding_breeches, piston_legs),
    "Feet": (work_boots, wellingtons, brogues, roller_skates, bunny_slippers, winged_boots),
}


def slot_signs():
    return {
        "Head": path("M-64 -80Q0 -96 64 -80L57 12H-57ZM-108 36L-56 46V28H56V46L108 36Q100 84 0 84"
                     "Q-100 84 -108 36Z", WHITE),
        "Torso": path(SHIRT, WHITE),
        "Legs": path(TROUSERS, WHITE),
        "Feet": group(path(BOOT, WHITE), path("M-70 70H92V84H-6L-22 78V90H-70Z", WHITE), x=-8),
        "Accessorries": [ring(0, 36, 56, WHITE, 22),
                         path("M-28 -102H28L48 -74L0 -28L-48 -74Z", WHITE)],
    }


def pictures():
    for slot, items in WARDROBE.items():
        for draw in items:
            # Saved games keep the item's name, so renaming a drawing orphans that item.
            name = draw.__name__.replace("_", " ").title()
            yield Picture(f"{FOLDER}RewardItemType/{slot}/{name}", 256, 256,
                          group(draw(), x=128, y=128))
    for slot, sign in slot_signs().items():
        yield Picture(f"{FOLDER}Slot_{slot}", 128, 128, group(sign, x=64, y=64, scale=0.52))

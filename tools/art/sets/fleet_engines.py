"""The fleet's five engines, and one still under wraps. All stand on a rail at y = 240."""

from shapes.fleet import (BLUE, FOLDER, GOLD, IRON, IVORY, JADE, NAVY, ORANGE, RUBY, SHINE, SOOT,
                          STEEL, WOOD, ball, box, gleam, glow, ring, shade, solid, sparkle, star,
                          tube, wheel)
from svg import INK, WHITE, Picture, circle, darker, lighter, path, rect, stroke

GLASS = "#A9E0EC"


def track():
    return [[rect(x, 246, 22, 9, "#755238", 2) for x in range(17, 540, 36)],
            box(6, 240, 548, 8, STEEL, 3)]


def window(x, y, width, height, glass=GLASS, frame=GOLD):
    return [rect(x - 3, y - 3, width + 6, height + 6, frame, 7),
            rect(x, y, width, height, glass, 5),
            gleam([(x + 5, y + height * 0.6), (x + width * 0.55, y + 5)], 4)]


def lamp(x, y):
    return [glow(x + 4, y, 30, SHINE), circle(x, y, 10, GOLD), circle(x + 1, y, 7, "#FFFBE8")]


def footplate(left, right, y, colour):
    return [box(left - 14, y + 3, right - left + 28, 7, IRON),
            [box(x, y - 5, 7, 23, STEEL, 3) for x in (left - 18, right + 11)],
            box(left, y, right - left, 14, colour)]


def rod(xs, y):
    return [tube([(xs[0], y), (xs[-1], y)], IVORY, 8), [ball(x, y, 6, GOLD) for x in xs]]


def louvres(left, y, count, height, colour):
    return [rect(left + i * 10, y, 5, height, darker(colour, 0.45), 2) for i in range(count)]


def bogie(x):
    return [[wheel(x + offset, 217, 23, IRON, 6) for offset in (-36, 36)],
            solid(f"M{x - 52} 203L{x + 52} 203L{x + 44} 217L{x + 18} 217L{x + 12} 225"
                  f"L{x - 12} 225L{x - 18} 217L{x - 44} 217Z", IRON, 2),
            [ball(x + offset, 214, 6, GOLD) for offset in (-36, 0, 36)]]


def tank_engine():
    puffs = ((372, 38, 14), (346, 28, 19), (316, 24, 17), (292, 26, 11), (268, 20, 7))
    return [[circle(x, y, r, IVORY) for x, y, r in puffs],
            rect(140, 180, 270, 34, SOOT), [ball(x, 116, 14, IRON) for x in (124, 142)],
            box(108, 118, 50, 66, JADE, 7),
            solid("M372 110L366 62L400 62L394 110Z", IRON), box(360, 54, 46, 13, GOLD),
            solid("M282 108Q288 72 304 72Q320 72 326 108Z", GOLD), box(246, 84, 10, 24, GOLD),
            ball(400, 140, 32, IRON), box(220, 102, 156, 78, JADE, 8),
            box(362, 100, 46, 82, IRON, 8), [box(x, 101, 7, 60, GOLD, 2) for x in (266, 356)],
            solid("M150 70L232 70L232 182L150 182Z", JADE), window(170, 88, 42, 34, "#FFE5A0"),
            solid("M138 72Q190 42 244 72L244 76L138 76Z", IRON),
            box(160, 134, 182, 48, darker(JADE, 0.15), 8),
            rect(169, 143, 164, 27, "none", 5, stroke=GOLD, stroke_width=2.5),
            star(250, 157, 11, GOLD), footplate(104, 436, 180, RUBY),
            [wheel(x, 209, 31, RUBY) for x in (180, 254, 328)], rod((192, 266, 340), 218),
            tube("M340 218L380 210", STEEL, 7), box(372, 194, 48, 28, JADE, 8), lamp(414, 112)]


def diesel():
    return [[box(x, 80, 42, 16, IRON, 5) for x in (80, 140, 200)], box(286, 70, 20, 26, IRON),
            box(54, 92, 300, 96, ORANGE, 12), box(420, 116, 84, 72, ORANGE, 16),
            solid("M336 62L416 62L434 112L434 186L336 186Z", ORANGE),
            box(328, 54, 96, 14, IVORY, 7), path("M366 49L392 42V54Z", GOLD),
            window(350, 80, 26, 32, frame=SOOT), window(388, 80, 26, 32, frame=SOOT),
            [louvres(x, 108, 6, 32, ORANGE) for x in (74, 152, 258)],
            path("M54 152H420L448 130H504V144H454L426 166H54Z", IVORY),
            [stroke([(x, 146), (x, 186)], GOLD, 3) for x in range(46, 330, 46)],
            stroke("M46 146H322M516 186V142H508", GOLD, 4), box(218, 196, 122, 34, IRON, 14),
            bogie(132), bogie(420), footplate(40, 520, 184, SOOT),
            [path(f"M{x} 196l8 -11h10l-8 11Z", GOLD) for x in range(48, 510, 22)],
            solid("M494 198L520 198L536 230L494 230Z", GOLD), lamp(502, 128)]


def pantograph(x):
    return [stroke(f"M{x} 72l-30 -22l30 -26l30 26Z", RUBY, 4.5),
            stroke(f"M{x - 20} 25q20 -8 40 0", STEEL, 5), box(x - 18, 68, 36, 9, IVORY)]


def crocodile():
    brown = "#A2603C"
    return [stroke("M20 18H540", IRON, 2), pantograph(236), pantograph(324),
            rect(50, 186, 460, 28, SOOT),
            solid("M190 122L62 134Q42 136 42 156L42 184L190 184Z", brown),
            solid("M370 122L498 134Q518 136 518 156L518 184L370 184Z", brown),
            gleam("M64 139L180 128M380 128L496 139", 3),
            [louvres(x, 146, 5, 24, brown) for x in (64, 126, 388, 450)],
            box(184, 88, 192, 96, brown, 8), solid("M172 92Q182 74 210 74L350 74Q378 74 388 92Z",
                                                  STEEL),
            [window(x, 106, 26, 30, "#FFE5A0") for x in (200, 245, 290, 335)],
            stroke("M190 152H370", GOLD, 3), ball(280, 156, 13, GOLD), star(280, 156, 8, IVORY),
            footplate(32, 528, 180, IRON), box(254, 194, 52, 26, IRON),
            [wheel(x, 214, 26, RUBY) for x in (104, 160, 216, 344, 400, 456)],
            [wheel(x, 224, 16, RUBY, 6) for x in (56, 504)],
            rod((112, 168, 224), 221), rod((352, 408, 464), 221), lamp(518, 152)]


def streamliner():
    return [[path(f"M400 {y}Q330 {y - 26} {end} {y - 12}Q330 {y - 6} 400 {y}Z", IVORY, opacity=0.7)
             for y, end in ((62, 150), (54, 240))],
            rect(40, 180, 450, 36, SOOT), solid("M350 84L388 60L420 60L432 90Z", IRON),
            solid("M26 84Q26 72 42 72L130 72L140 80L400 80C480 80 524 140 540 212L26 200Z", NAVY),
            gleam("M150 90H400Q440 90 468 110"), box(18, 66, 120, 12, STEEL, 6),
            [window(x, 94, 30, 30, "#FFE5A0") for x in (46, 88)],
            [stroke(f"M{142 + i * 22} {112 + i * 13}H{400 - i * 6}Q{480 - i * 14} {112 + i * 13} "
                    f"{510 - i * 16} 190", GOLD, 5) for i in range(3)],
            [wheel(x, 201, 39, RUBY, 14) for x in (178, 262, 346)],
            [wheel(x, 222, 18, RUBY, 8) for x in (60, 102, 430, 474)],
            solid("M26 172L110 172C190 144 360 140 440 176Q490 194 534 192L546 224L500 216L420 212"
                  "C350 164 190 164 116 206L26 206Z", RUBY),
            stroke("M28 172H110C190 144 360 140 440 176Q490 194 533 192", GOLD, 4),
            rod((192, 276, 360), 213), tube("M276 213L404 204", STEEL, 7),
            star(82, 150, 13, GOLD), lamp(506, 134)]


def bullet_train():
    return [stroke("M120 98L84 72L122 48M104 46H144", STEEL, 5), box(84, 90, 80, 14, RUBY, 7),
            bogie(108), bogie(380),
            solid("M16 114Q16 100 32 100L290 100C390 100 420 144 500 166Q552 182 550 196"
                  "Q546 210 500 210L16 210Z", "#F4F6F4", 0),
            path("M16 190H549Q556 210 500 212H16Z", "#8497A8"),
            path("M16 164H330Q420 164 490 190H440Q390 180 330 180H16Z", RUBY),
            path("M16 183H330Q370 183 408 190H16Z", GOLD),
            path("M16 120H280Q304 120 316 152H16Z", "#26405E"),
            [window(x, 128, 26, 16, GLASS, "#26405E") for x in range(30, 270, 38)],
            solid("M326 112Q378 116 432 148Q380 152 346 140Q332 130 326 112Z", darker(BLUE), 0),
            gleam("M346 122Q372 126 394 138", 4), glow(516, 182, 34, SHINE),
            path("M488 172Q514 176 532 188Q504 186 488 172Z", GOLD),
            [stroke(f"M{x} {y}h{n}", GLASS, 4, opacity=0.5)
             for x, y, n in ((200, 82, 120), (260, 66, 110), (410, 104, 60))],
            sparkle(470, 132, 16, WHITE), sparkle(500, 108, 8)]


def padlock():
    return [tube("M254 138V116C254 80 306 80 306 116V138", STEEL, 14),
            box(236, 128, 88, 72, GOLD, 13), circle(280, 155, 10, INK),
            path("M276 158H284L288 182H272Z", INK)]


def covered_engine():
    canvas = "#76857F"
    folds = ("M112 64Q126 130 108 204L142 196Q136 120 112 64Z",
             "M204 62Q204 140 182 208L220 200Q222 120 204 62Z",
             "M384 48Q384 130 350 204L388 208Q398 120 384 48Z",
             "M420 52Q424 140 452 202L470 204Q434 130 420 52Z")
    return [[wheel(x, 209, 31, IRON) for x in (140, 226, 312)], wheel(420, 220, 20, IRON, 8),
            footplate(74, 490, 192, IRON),
            solid("M72 204Q92 130 98 70Q100 54 120 54L196 54Q212 54 220 72Q240 104 274 90"
                  "Q300 66 324 90Q360 112 374 50Q376 38 390 38L412 38Q424 38 426 54Q432 96 460 110"
                  "Q484 124 494 206Q460 196 430 208Q390 216 350 204Q290 196 250 208"
                  "Q190 214 150 200Q110 210 72 204Z", canvas),
            [path(fold, shade(canvas), opacity=0.6) for fold in folds],
            stroke("M122 64H190M386 48H410", lighter(canvas, 0.4), 5),
            rect(150, 92, 36, 30, WOOD, 3, opacity=0.7),
            [ring(280 + i * 15, 162 - i * i * 0.16, 7.5, STEEL if i % 2 else IVORY, 4)
             for i in range(-12, 14)], padlock()]


def pictures():
    engines = {"1": tank_engine, "2": diesel, "3": crocodile, "4": streamliner, "5": bullet_train,
               "Unlocked": tank_engine, "Locked": covered_engine}
    for name, draw in engines.items():
        yield Picture(f"{FOLDER}TrainFleet{name}", 560, 260, [track(), draw()])

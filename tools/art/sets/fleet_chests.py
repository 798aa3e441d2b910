"""Chests, the light that they let out, and the tickets that bring them.

A chest is drawn from the left end of its rim: its front is 200 x 108, its depth (44, -24).
"""

from shapes.fleet import (AQUA, BLUE, FOLDER, GOLD, IRON, IVORY, JADE, OLD_GOLD, RUBY, SHINE, SOOT,
                          STEEL, TEAL, VIOLET, WOOD, ball, both, box, coin, coin_stack, gem, gleam,
                          glow, jewel, polar, rays, ring, shade, solid, sparkle, star, tube, wing)
from svg import (INK, WHITE, Picture, circle, darker, ellipse, group, lighter, path, rect, stroke)

OAK = "#9C4A32"
BRONZE = "#D39A42"
VELVET = "#7440B8"


def planks(colour, width):
    return [[box(0, y, width, 36, colour, 2),
             stroke(f"M{width * 0.2:g} {y + 17}q{width * 0.2:g} -4 {width * 0.5:g} 1",
                    shade(colour), 1.5)] for y in (0, 36, 72)]


def binding(colour, width, bar=18):
    rivets = [ball(x, y, 4, STEEL) for x in (bar / 2, width - bar / 2) for y in (8, 54, 99)]
    return [box(0, 0, bar, 108, colour, 2), box(width - bar, 0, bar, 108, colour, 2),
            box(0, 0, width, 17, colour, 2), box(0, 91, width, 17, colour, 2), rivets]


def side(colour, trim):
    return group(rect(0, 0, 44, 108, shade(colour)),
                 rect(5, 5, 34, 98, "none", stroke=shade(trim), stroke_width=10),
                 ring(22, 52, 9, trim, 4), transform="matrix(1 -0.545 0 1 200 0)")


def crate():
    pale = lighter(WOOD, 0.25)
    return [side(WOOD, pale), planks(WOOD, 200), path("M4 92L180 8L196 26L20 106Z", shade(WOOD)),
            solid("M4 86L180 2L196 20L20 102Z", pale, 0),
            rect(15, 14, 170, 80, "none", stroke=shade(WOOD), stroke_width=11), binding(pale, 200)]


def trunk():
    return [side(OAK, STEEL), planks(OAK, 200), [box(x, 0, 16, 108, IRON, 1) for x in (40, 144)],
            binding(IRON, 200), solid("M76 -4L124 -4L124 40Q118 58 100 66Q82 58 76 40Z", STEEL),
            circle(100, 24, 8, INK), path("M97 26H103L106 46H94Z", INK)]


def strongbox():
    handles = [[stroke([(0, 0), polar(34, a)], IVORY, 5), ball(*polar(35, a), 6, GOLD)]
               for a in range(30, 390, 60)]
    return [[box(x, 100, 34, 18, OLD_GOLD, 6) for x in (4, 162)], side(BRONZE, GOLD),
            solid("M0 0L200 0L200 108L0 108Z", BRONZE, 0), box(26, 24, 148, 60, darker(TEAL), 8),
            binding(GOLD, 200), [gem(x, 53, 9, AQUA) for x in (42, 158)],
            group(ball(0, 0, 44, OLD_GOLD), circle(0, 0, 37, SOOT), handles,
                  ring(0, 0, 22, STEEL, 6), ball(0, 0, 12, GOLD), x=100, y=52)]


def vault():
    half = [solid("M104 88L70 96Q74 114 86 120L110 120Q100 108 104 88Z", GOLD, 2),
            stroke("M82 70Q54 66 58 84Q66 90 68 81", GOLD, 4), group(wing(GOLD), x=14, y=44,
                                                                     scale=0.66)]
    return [side(VELVET, GOLD), solid("M0 0L200 0L200 108L0 108Z", VELVET, 0), binding(GOLD, 200),
            group(both(half), x=100), [gem(x, 54, 9, AQUA) for x in (9, 191)],
            [gem(x, 99, 7, JADE if x == 100 else RUBY) for x in (64, 100, 136)],
            jewel(100, 38, 26, RUBY), sparkle(88, 24, 13, WHITE)]


def dome_band(x, width, colour):
    end = x + width
    return solid(f"M{x} 0Q{x} -68 {x + 26} -80L{end + 26} -80Q{end} -68 {end} 0Z", colour, 0)


def dome(colour, trim, straps):
    cap = "M200 0Q200 -68 226 -80Q246 -78 244 -24Z"
    return [path(cap, shade(trim)), path("M210 -14Q210 -58 226 -68Q236 -62 235 -28Z",
                                         shade(colour)),
            dome_band(0, 200, colour), stroke("M4 -32H200M12 -58H208", shade(colour), 2),
            gleam("M22 -66H208", 6), [dome_band(x, 17, trim) for x in straps],
            box(-3, -16, 206, 16, trim, 3)]


def flat_lid(colour, height):
    return [path(f"M203 0V{-height}l44 -24V-24Z", shade(colour)),
            path(f"M-3 {-height}l44 -24H247l-44 24Z", lighter(colour, 0.35)),
            box(-3, -height, 206, height, colour, 2)]


def crate_lid():
    return [flat_lid(WOOD, 30), stroke("M14 -38H214M28 -46H228", WOOD, 2),
            [tube(f"M{x + 42} -54L{x} -30V106", "#EBD5A4", 8) for x in (52, 148)]]


def trunk_lid():
    return [dome(OAK, IRON, (0, 40, 144, 183)), box(88, -28, 24, 34, STEEL, 6),
            [ball(x + 4, -42, 3.5, STEEL) for x in (10, 50, 154, 193)]]


def strongbox_lid():
    return [flat_lid(GOLD, 44), box(26, -34, 148, 20, darker(TEAL), 6),
            [ball(x, -24, 5, GOLD) for x in range(44, 170, 28)],
            [ball(x, -23, 4, STEEL) for x in (9, 191)],
            tube("M82 -56C80 -104 164 -104 162 -56", GOLD, 12),
            [box(x, -62, 26, 12, OLD_GOLD) for x in (69, 149)]]


def crown(x, y):
    return group(solid("M-32 0L-42 -38L-18 -22L0 -48L18 -22L42 -38L32 0Z", GOLD),
                 [ball(a, b, 6, IVORY) for a, b in ((-42, -38), (0, -48), (42, -38))],
                 gem(0, -14, 9, RUBY), x=x, y=y)


def vault_lid():
    return [dome(VELVET, GOLD, (0, 183)), crown(122, -78), jewel(106, -44, 14, AQUA),
            [jewel(x, -42, 9, RUBY) for x in (56, 154)], sparkle(-6, -76, 14),
            sparkle(240, -104, 10)]


def raised_lid(colour, trim, domed):
    back = "Q286 -104 230 -134" if domed else "L260 -32L246 -140L230 -134"
    return [path(f"M244 -24{back}Z", shade(trim)), solid("M44 -24L244 -24L230 -134L30 -134Z", trim),
            path("M57 -24H230L218 -120H45Z", shade(colour)),
            stroke("M50 -88H221M54 -56H225", darker(colour, 0.55), 2)]


def hoard(tier, light):
    heap = ((40, -12), (190, -22), (160, -28), (70, -22), (130, -36), (100, -34), (174, -8),
            (118, -14), (88, -6), (146, -6), (58, -2))
    cards = [group(box(-22, -84, 44, 64, GOLD, 6), rect(-17, -79, 34, 52, darker(TEAL), 3),
                   star(0, -56, 12, SHINE), x=120 + angle, y=-6, angle=angle)
             for angle in (-28, 28, 0)]
    stones = ((66, -26, RUBY), (180, -30, BLUE), (122, -18, JADE), (32, -12, VIOLET),
              (154, -14, RUBY), (92, -14, AQUA))
    return [path("M0 0L44 -24H244L200 0Z", "#FFDB78"), glow(120, -46, 122, light, 1),
            group(rays(162, SHINE, 11, 0.95, 196, 148), x=120, y=-6), cards,
            [coin(x, y, 15) for x, y in heap],
            [gem(x, y, 14, colour) for x, y, colour in stones[:2 * tier - 2]]]


def spill(tier):
    glints = ((4, -70, 14), (236, -148, 11), (60, -152, 9), (258, 10, 9), (-16, -20, 8),
              (150, -158, 12), (204, -84, 13))
    return [stroke("M2 0H200L242 -23", SHINE, 3),
            [coin_stack(x, y, 16, count) for x, y, count in
             ((228, 112, 3), (-10, 114, 2), (252, 102, 4))[:tier - 1]],
            [sparkle(*glint) for glint in glints[:tier + 3]]]


# Body, closed lid, colour, trim, the light inside, and whether the lid is domed.
CHESTS = {1: (crate, crate_lid, WOOD, lighter(WOOD), "#FFD678", False),
          2: (trunk, trunk_lid, OAK, IRON, "#8FD2FF", True),
          3: (strongbox, strongbox_lid, TEAL, GOLD, "#9CFFE4", False),
          4: (vault, vault_lid, VELVET, GOLD, "#FFC8F0", True)}


def chest(tier, opened=False):
    body, lid, colour, trim, light, domed = CHESTS[tier]
    shadow = ellipse(120, 106, 146, 20, INK, opacity=0.45)
    shapes = [body(), lid()]
    if opened:
        shapes = [glow(122, -26, 156, light, 0.8), raised_lid(colour, trim, domed),
                  hoard(tier, light), body(), spill(tier)]
    return group(shadow, shapes, x=38, y=184)


def engine_stamp(colour):
    return [path("M-42 -26H-10V-20H-14V-8H-2Q4 -24 10 -8H20L17 -28H33L30 -8Q40 -6 38 10L46 24H34"
                 "V12H-38V-20H-42ZM-32 -18V-7H-20V-18Z", colour, fill_rule="evenodd"),
            [ring(x, 18, 7, colour, 5) for x in (-26, -3, 20)]]


def ticket(golden):
    paper, ink = ("#F7C552", "#8A4A1A") if golden else ("#E6E2CC", "#2C7477")
    outline = ("M-82 -52L82 -52Q82 -42 92 -42L92 -13C76 -13 76 13 92 13L92 42Q82 42 82 52L-82 52"
               "Q-82 42 -92 42L-92 13C-76 13 -76 -13 -92 -13L-92 -42Q-82 -42 -82 -52Z")
    return [solid(outline, paper, 5),
            path("M-30 -52H0L-40 52H-70ZM10 -52H20L-20 52H-30Z", WHITE, opacity=0.3),
            rect(-72, -42, 112, 84, "none", 6, stroke=ink, stroke_width=3),
            group(engine_stamp(ink), x=-17, y=2),
            [circle(49, y, 2, ink) for y in range(-45, 50, 10)],
            [star(66, y, 10, ink) if golden else rect(58, y - 7, 15, 14, ink, 3)
             for y in (-27, 0, 27)],
            [sparkle(-80, -48, 15, WHITE), sparkle(86, 44, 11, WHITE)] if golden else None]


def coin_mound():
    return [solid("M140 280Q170 170 230 168L370 168Q450 190 480 280Z", OLD_GOLD, 0),
            [coin(x + row % 2 * 11, 184 + row * 17 + x % 7, 13)
             for row in range(6) for x in range(198 - row * 10, 394 + row * 14, 22)]]


def ticket_rewards(golden):
    small, middle, best = (2, 3, 4) if golden else (1, 2, 3)
    light = GOLD if golden else AQUA
    return [group(rays(150, light, 20, 0.7), glow(0, 0, 148, light), x=300, y=150),
            coin_mound(), group(chest(best), x=166, y=-34, scale=0.76),
            group(chest(middle), x=358, y=98, scale=0.62),
            group(chest(small), x=212, y=142, scale=0.49),
            group(ticket(golden), x=118, y=196, angle=-13, scale=1.04),
            [sparkle(*glint) for glint in ((150, 80, 14), (456, 76, 16), (496, 110, 8))]]


def pictures():
    for tier in CHESTS:
        yield Picture(f"{FOLDER}Chest{tier}Close", 320, 320, chest(tier))
        yield Picture(f"{FOLDER}Chest{tier}Open", 320, 320, chest(tier, opened=True))
    burst = [rays(398, SHINE, 28, 0.85), glow(0, 0, 300, SHINE, 0.7), glow(0, 0, 150, WHITE, 1)]
    yield Picture(FOLDER + "Burst", 800, 800, group(burst, x=400, y=400))
    yield Picture(FOLDER + "Sparkle", 64, 64, [glow(32, 32, 26, SHINE), sparkle(32, 32, 31, WHITE)])
    for name, golden in (("Normal", False), ("Golden", True)):
        yield Picture(f"{FOLDER}{name}Ticket", 200, 130, group(ticket(golden), x=100, y=64))
        yield Picture(f"{FOLDER}{name}TicketRewards", 560, 300, ticket_rewards(golden))

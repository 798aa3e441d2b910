"""The staff's weapons of negotiation and their trinkets. All are drawn about the origin."""

from shapes.fleet import (AQUA, BLUE, FOLDER, GOLD, IRON, IVORY, JADE, LEATHER, NAVY, ORANGE, PINK,
                          RUBY, SHINE, SOOT, STEEL, TEAL, VIOLET, WOOD, ball, both, box, bolt,
                          clock, coin, gem, gleam, glow, jewel, polar, ring, shade, solid, sparkle,
                          star, tube)
from svg import INK, WHITE, Picture, circle, ellipse, group, lighter, path, rect, stroke


def smile(x, y, size):
    return group(stroke("M-7 -3Q-4.5 -7 -2 -3M2 -3Q4.5 -7 7 -3", INK, 1.5),
                 path("M-6 1H6Q5 8 0 8Q-5 8 -6 1Z", INK), ellipse(0, 6, 2.8, 1.6, PINK),
                 x=x, y=y, scale=size / 10)


def heart(x, y, size, colour):
    return group(solid("M0 40C-76 -10 -30 -62 0 -22C30 -62 76 -10 0 40Z", colour),
                 x=x, y=y, scale=size / 40)


def cloud(x, y, colour):
    puffs = ((-26, 6, 20), (28, 4, 22), (0, -12, 28), (2, 14, 21))
    return [[circle(x + a + 2, y + b + 4, r, shade(colour)) for a, b, r in puffs],
            [circle(x + a, y + b, r, colour) for a, b, r in puffs]]


def blade(length, width):
    return [path(f"M{-width} 0V{30 - length}L0 {-length}V0Z", "#EAF2F4"),
            path(f"M{width} 0V{30 - length}L0 {-length}V0Z", "#93A6B4")]


def hilt(colour):
    return [box(-8, 0, 16, 46, colour), stroke("M-6 18L6 22M-6 30L6 34", shade(colour), 3),
            ball(0, 50, 11, GOLD), tube("M-32 -6Q0 10 32 -6", GOLD, 13), gem(0, 2, 10, colour)]


def crossed_blades():
    return [both(group(blade(186, 14), hilt(BLUE), x=-46, y=48, angle=42)), sparkle(0, -74, 20)]


def bomb():
    return [tube("M36 -56Q52 -100 80 -80", IVORY, 7),
            group(box(-22, -96, 44, 30, GOLD), x=-10, y=24, angle=30), ball(-10, 24, 80, IRON),
            circle(-8, 32, 46, GOLD), smile(-8, 30, 38), glow(84, -80, 40, ORANGE),
            star(84, -80, 25, ORANGE, 8), star(84, -80, 14, SHINE, 8)]


def bow():
    return group(stroke("M-14 -112L-64 0L-14 112", IVORY, 3),
                 tube("M-20 -120Q-14 -96 16 -80C62 -50 40 -20 44 0C40 20 62 50 16 80"
                      "Q-14 96 -20 120", WOOD, 16), box(33, -20, 22, 40, RUBY),
                      tube("M-80 0H96", IVORY, 7),
                 solid("M88 -17L126 0L88 17L96 0Z", STEEL, 2),
                 solid("M-52 0L-70 -18L-100 -18L-84 0L-100 18L-70 18Z", RUBY, 2), angle=-45,
                 scale=0.96)


def cleaver():
    return group(box(-122, -46, 90, 32, LEATHER, 13), [ball(x, -31, 5, GOLD) for x in (-102, -72)],
                 solid("M-40 -52L98 -52L104 52Q30 68 -40 52Z", STEEL),
                 path("M-40 34Q30 50 103 34L104 52Q30 68 -40 52Z", WHITE), circle(80, -32, 9, SOOT),
                 box(-48, -52, 14, 44, GOLD), smile(24, -4, 30), angle=-28, y=4)


def client_spawner():
    return [path("M-46 56L-88 -96H88L46 56Z", AQUA, opacity=0.2), glow(0, -10, 100, AQUA, 0.5),
            solid("M-46 44Q-48 -14 0 -16Q48 -14 46 44Z", BLUE), path("M-14 -14H14L0 26Z", IVORY),
            path("M0 -10L6 10L0 26L-6 10Z", RUBY), ball(0, -42, 27, "#F2C49A"), smile(0, -38, 16),
            box(-24, -98, 48, 38, NAVY, 8), box(-38, -66, 76, 9, NAVY),
            box(-66, 48, 132, 20, GOLD, 8), box(-86, 64, 172, 38, IRON, 10),
            [ball(x, 81, 8, c) for x, c in ((-30, RUBY), (0, GOLD), (30, JADE))],
            sparkle(-66, -50, 14, AQUA), sparkle(64, -16, 11, AQUA)]


def war_hammer():
    return group(star(62, -56, 52, ORANGE, 9, 0.6), star(62, -56, 36, SHINE, 9, 0.6),
                 box(-10, -40, 20, 156, WOOD, 8), box(-13, 62, 26, 50, RUBY, 8),
                 box(-66, -90, 132, 68, STEEL, 8), both(box(48, -96, 22, 80, GOLD, 6)),
                 bolt(0, -58, 24, RUBY), angle=32, x=-14, y=-2, scale=0.95)


def gas_canister():
    return [cloud(54, -68, "#A6DC74"), circle(0, -74, 8, "#A6DC74"), box(-46, -84, 30, 24, IVORY),
            box(-64, -64, 66, 34, STEEL, 16), box(-80, -44, 98, 148, NAVY, 14),
            box(-82, 90, 102, 16, STEEL),
            group(stroke("M0 -32V36M-16 38H16M-26 -20H26", GOLD, 5),
                  both(stroke("M14 8L26 -20L38 8", GOLD, 2), path("M12 8H40Q26 28 12 8Z", GOLD)),
                  x=-31, y=22)]


def knuckles():
    holes = ((-75, -16), (-26, -34), (26, -34), (75, -16))
    return [solid("M-88 4L-50 -2L-26 -12L26 -12L50 -2L88 4L50 42L66 66Q0 96 -66 66L-50 42Z", GOLD,
                  7),
            [[ring(x, y + 4, 25, shade(GOLD), 14), ring(x, y, 25, GOLD, 13),
              ball(x * 1.1, y - 34, 11, PINK)] for x, y in holes], smile(0, 36, 36)]


def laser_pointer():
    return group(stroke("M20 0H108", RUBY, 14, opacity=0.4), stroke("M20 0H108", "#FFB4A4", 5),
                 glow(108, 0, 42, RUBY, 1), sparkle(108, 0, 28, WHITE), box(-34, -28, 24, 14, RUBY),
                 box(-126, -20, 136, 40, STEEL, 12), box(0, -15, 28, 30, GOLD),
                 [box(x, -21, 8, 42, IRON, 2) for x in (-110, -96, -82)], angle=-42)


def mind_reader():
    return [[stroke(f"M{-r} {-76 - r / 2}Q{-r * 1.4:g} -76 {-r} {r / 2 - 76}M{r} {-76 - r / 2}"
                    f"Q{r * 1.4:g} -76 {r} {r / 2 - 76}", AQUA, 5) for r in (28, 46)],
            tube("M0 -30V-76", STEEL, 8), ball(0, -80, 14, RUBY),
            solid("M-84 62C-92 -84 92 -84 84 62Z", "#7FC4D8"),
            both(solid("M1 -18Q18 -34 34 -16Q58 -14 56 10Q74 28 60 54L1 54Z", PINK, 0),
                 stroke("M0 -16V54M32 -12Q14 -6 22 8M54 12Q36 8 36 26Q22 20 12 30"
                        "M52 40Q38 36 30 48", shade(PINK), 4)),
            gleam("M-68 20Q-62 -18 -34 -32", 7), box(-94, 54, 188, 34, GOLD, 12),
            [ball(x, 69, 8, VIOLET) for x in range(-64, 70, 32)]]


def perfume():
    return [cloud(-62, -68, PINK), heart(-62, -68, 19, RUBY),
            tube("M20 -44Q56 -56 72 -30", GOLD, 7),
            ball(82, -14, 27, RUBY), box(-16, -54, 36, 40, GOLD, 6),
            solid("M-22 -18L26 -18C104 20 70 84 38 100L-34 100C-66 84 -100 20 -22 -18Z", VIOLET),
            gleam("M-28 2Q-56 22 -50 50", 7), heart(2, 46, 30, PINK)]


def rifle():
    return group(solid("M-132 4L-60 -8L50 -8L50 12L-40 18L-58 18L-122 52Z", WOOD),
                 ring(-34, 22, 13, GOLD, 5), box(-44, -22, 140, 20, STEEL),
                 solid("M84 -22Q112 -22 128 -42L128 18Q112 -2 84 -2Z", GOLD),
                 box(-56, -24, 44, 36, GOLD, 6), box(34, -24, 11, 38, GOLD),
                 box(-26, -36, 12, 14, IRON),
                 box(-54, -52, 72, 18, IRON, 7), box(12, -55, 11, 24, AQUA), angle=-36, y=8,
                 scale=0.94)


def dagger():
    return group(heart(0, 36, 66, RUBY), stroke("M0 2L-10 30L8 52L0 94", shade(RUBY), 5),
                 group(blade(104, 15), hilt(VIOLET), angle=200, x=26, y=-52))


def scythe():
    return [tube("M62 -96Q40 0 -2 108", LEATHER, 15),
            solid("M58 -98C-20 -122 -90 -80 -112 -8C-66 -58 -10 -68 50 -56Z", STEEL),
            stroke("M-104 -18C-62 -60 -10 -68 44 -58", WHITE, 4), clock(56, -66, 40),
            tube("M30 26L-8 12", GOLD, 12)]


def lance():
    return group(box(-8, 30, 16, 104, WOOD, 7), solid("M2 -104L70 -82L48 -68L66 -46L8 -52Z", RUBY),
                 solid("M0 -142L22 40L-22 40Z", IVORY),
                 path("M-7 -84L9 -70L11 -50L-9 -66ZM-12 -40L15 -20L17 2L-15 -20Z", BLUE),
                 solid("M-20 22L20 22Q24 48 44 60L-44 60Q-24 48 -20 22Z", GOLD),
                 ball(0, 130, 12, GOLD), angle=42)


def hourglass():
    return group(solid("M-50 -84L50 -84Q54 -26 10 0Q54 26 50 84L-50 84Q-54 26 -10 0"
                       "Q-54 -26 -50 -84Z", "#9CCEDC", 0),
                 path("M-38 -46H38Q26 -18 2 -4V44Q34 56 44 82H-44Q-34 56 -2 44V-4Q-26 -18 -38 -46Z",
                      VIOLET), gleam("M-38 -72L-34 -52"), both(tube("M62 -84V84", GOLD, 10)),
                 box(-76, -100, 152, 22, WOOD, 8), box(-76, 78, 152, 22, WOOD, 8), angle=12)


def flail():
    spikes = [group(path("M-13 -42L0 -76V-42Z", WHITE), path("M13 -42L0 -76V-42Z", STEEL), angle=a)
              for a in range(0, 360, 45)]
    links = ((-52, -76), (-38, -90), (-19, -95), (0, -90), (14, -76), (22, -58), (28, -40))
    return [[ring(x, y, 9, STEEL, 5) for x, y in links],
            group(box(-11, 0, 22, 160, LEATHER, 8), box(-15, 0, 30, 24, GOLD),
                  box(-14, 100, 28, 52, RUBY), ball(0, 160, 15, GOLD), x=-58, y=-68, angle=10),
            group(spikes, ball(0, 0, 50, IRON), ball(0, 0, 12, STEEL), x=40, y=26)]


def toy_sword():
    return group(solid("M-20 40L-20 -104L0 -134L20 -104L20 40Z", "#DBA868"),
                 stroke("M-6 -96V-40M7 -60V20", WOOD, 3), box(-11, 40, 22, 80, WOOD, 6),
                 box(-52, 34, 104, 24, WOOD), stroke("M-13 34L13 58M13 34L-13 58", IVORY, 5),
                 stroke("M10 80L44 92", IVORY, 3),
                 group(solid("M0 0L14 -16L56 -16L56 16L14 16Z", RUBY), star(34, 0, 11, IVORY),
                       x=40, y=90, angle=-30), angle=40, x=-4, y=-8)


def wrist_rocket():
    return group(solid("M-80 22L50 30L50 78L-80 88Z", LEATHER),
                 [box(x, 8, 18, 80, GOLD) for x in (-62, 14)],
                 solid("M-66 -34Q-104 -40 -128 -14Q-104 12 -66 6Z", ORANGE, 0),
                 path("M-66 -24Q-92 -26 -104 -14Q-92 -2 -66 -4Z", SHINE),
                 solid("M-20 -38L-56 -68L-78 -68L-62 -14L-78 36L-56 36L-20 10Z", RUBY),
                 box(-68, -40, 128, 52, IVORY, 12),
                 solid("M54 -40Q94 -38 116 -14Q94 10 54 10Z", RUBY, 2),
                 ball(14, -16, 15, GOLD), ball(14, -16, 10, BLUE), angle=-28, y=-8)


def pocket_watch():
    return [[ring(*polar(96, angle), 6, GOLD, 4) for angle in range(-92, 50, 8)],
            ring(-16, -82, 17, GOLD, 7), box(-28, -70, 24, 26, GOLD), clock(-16, 26, 78)]


def lantern():
    return [glow(0, 14, 112, GOLD), ring(0, -78, 28, STEEL, 7),
            solid("M-34 -40L34 -40Q66 20 34 70L-34 70Q-66 20 -34 -40Z", "#FFDB78", 0),
            solid("M0 -20Q38 34 0 54Q-38 34 0 -20Z", ORANGE, 0), ellipse(0, 36, 8, 14, WHITE),
            both(tube("M40 -44Q80 14 46 72", RUBY, 9)), box(-58, 68, 116, 32, RUBY, 9),
            solid("M-20 -76L20 -76L52 -38L-52 -38Z", RUBY)]


def whistle():
    return [tube("M66 -14C130 -100 10 -124 -10 -84C-20 -56 50 -60 66 -14", RUBY, 7),
            ring(72, -6, 13, STEEL, 6), ball(28, 42, 58, GOLD),
            solid("M-106 -14L28 -16L28 30L-106 16Z", GOLD),
            rect(-30, -16, 26, 14, shade(LEATHER), 2),
            ball(28, 42, 34, lighter(GOLD)), star(26, 40, 20, shade(GOLD)),
            stroke("M-46 -34L-58 -54M-64 -28L-86 -42", IVORY, 5)]


def briefcase():
    return [tube("M-32 -48V-70Q0 -84 32 -70V-48", WOOD, 13), box(-102, -52, 204, 140, LEATHER, 14),
            solid("M-102 -40Q-102 -52 -90 -52L90 -52Q102 -52 102 -40L102 6Q0 40 -102 6Z", WOOD),
            both(box(52, -52, 18, 138, shade(LEATHER)), box(48, 6, 26, 24, GOLD)), coin(0, 22, 17)]


def signet_ring():
    return [ring(2, 42, 56, shade(GOLD), 24), ring(0, 38, 56, GOLD, 18),
            gleam("M-56 30Q-58 64 -32 84"),
            both(jewel(46, -14, 12, IVORY)), jewel(0, -42, 44, TEAL), sparkle(-24, -70, 24, WHITE),
            sparkle(76, -72, 13)]


def horseshoe():
    leaves = [group(heart(0, -20, 21, JADE), angle=angle) for angle in (45, 135, 225, 315)]
    return [tube("M-54 -80C-120 40 -50 84 0 84C50 84 120 40 54 -80", STEEL, 36),
            both(box(34, -102, 48, 22, STEEL, 6),
                 [circle(x, y, 5, SOOT) for x, y in ((68, -46), (78, 0), (66, 48), (28, 77))]),
            group(stroke("M0 0Q0 30 12 46", JADE, 6), leaves, y=-4)]


ACCESSORIES = {
    "Blades of Confidence": crossed_blades, "Bomb of No Worries": bomb, "Bow of Denial": bow,
    "Cleaver Boy": cleaver, "Client Spawner": client_spawner, "Combo Breaker": war_hammer,
    "Gas of Justice": gas_canister, "Knuckles of Giggles": knuckles, "Laser Pointer": laser_pointer,
    "Mind Reader": mind_reader, "Persuasion Gas": perfume, "Reckoning Rifle": rifle,
    "The Betrayal": dagger, "The Deadliner": scythe, "The Freelancer": lance,
    "The Hesitator": hourglass, "The Pain Bringer": flail, "The Replica": toy_sword,
    "Wrist Rocket": wrist_rocket,
    "Pocket Watch": pocket_watch, "Signal Lantern": lantern, "Brass Whistle": whistle,
    "Briefcase": briefcase, "Signet Ring": signet_ring, "Lucky Horseshoe": horseshoe,
}


def pictures():
    for name, draw in ACCESSORIES.items():
        yield Picture(f"{FOLDER}RewardItemType/Accessorries/{name}", 256, 256,
                      group(draw(), x=128, y=128))

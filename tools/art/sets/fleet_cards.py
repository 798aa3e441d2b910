"""Reward cards, inventory tiles and the money and energy rewards.

Cards and tiles are drawn about x = 0, so that their ornament can be mirrored.
"""

from shapes.fleet import (AQUA, FOLDER, GOLD, IVORY, JADE, RUBY, SHINE, STEEL, TEAL, ball, both,
                          box, bolt, coin, coin_stack, gem, gleam, glow, gradient, jewel, rays,
                          ring, shade, solid, sparkle, star, tube, wheel, wing)
from svg import (QUIET, WHITE, Picture, circle, darker, ellipse, group, lighter, linear, path, rect,
                 stroke)

# The frame's metal and the ground behind the item, from the plainest to the richest.
LEVELS = {"normal": (STEEL, "#66808F"), "rare": ("#6DB4F2", "#2C6FC0"),
          "epic": ("#BE8CF2", "#7A3CC0"), "legendary": ("#FFCC55", "#C8601A")}


def frame(half, top, height, metal, bar):
    paint, fill = gradient(linear, -half, top, half, top + height, (0, lighter(metal, 0.6)),
                           (0.3, metal), (0.5, lighter(metal, 0.4)), (0.7, metal),
                           (1, shade(metal)))
    return [paint, rect(-half, top + 4, half * 2, height, shade(metal), 24),
            rect(-half, top, half * 2, height, fill, 24),
            rect(bar - half - 3, top + bar - 3, (half - bar + 3) * 2, height - 2 * bar + 6,
                 shade(metal), 15)]


def card(metal, ground, beams):
    paint, fill = gradient(linear, 0, 26, 0, 300, (0, darker(ground, 0.62)),
                           (1, darker(ground, 0.38)))
    return [frame(174, 12, 500, metal, 13), rect(-161, 25, 322, 474, darker(ground, 0.84), 13),
            paint, rect(-161, 25, 322, 275, fill, 13),
            group(rays(152, lighter(ground, 0.5), beams, 0.7), y=150) if beams else None,
            # A dark medallion keeps an item of the card's own colour readable.
            glow(0, 166, 150, metal, 0.9), circle(0, 166, 114, darker(ground, 0.78), opacity=0.85),
            ring(0, 166, 114, metal, 3, opacity=0.7), box(-164, 292, 328, 9, metal, 2)]


def scroll(metal, rank):
    """The ornament of a top left corner, growing with the rank."""
    return [solid("M0 14Q0 0 14 0L50 0Q44 16 28 18Q20 20 18 28Q16 44 0 50Z", metal, 2),
            [tube(curl, metal, 6)
             for curl in ("M40 10C70 36 88 14 74 12", "M10 40C36 70 14 88 12 74")
             if rank > 1],
            solid("M20 20Q46 22 50 50Q22 46 20 20Z", metal, 2) if rank > 2 else None,
            jewel(14, 14, 8 + rank, (IVORY, AQUA, "#F490D8", RUBY)[rank], metal) if rank
            else ball(13, 13, 6, metal)]


def corners(metal, rank):
    return both(group(scroll(metal, rank), x=-171, y=15),
                group(group(scroll(metal, min(rank, 1)), angle=-90, scale=0.62), x=-171, y=509))


def crest(metal, rank):
    if rank == 0:
        return [box(-38, 8, 76, 26, metal, 10), [ball(x, 20, 5, metal) for x in (-20, 0, 20)]]
    crown = solid("M-30 44L-40 8L-18 20L0 1L18 20L40 8L30 44Z", metal)
    return [both(group(wing(metal), x=10, y=32, scale=0.35 + rank * 0.2)),
            crown if rank == 3 else None,
            jewel(0, 30 if rank == 3 else 27, 14, (AQUA, "#F490D8", RUBY)[rank - 1], metal)]


def level_card(rank, metal, ground):
    glints = ((-128, 112, 10), (132, 236, 12), (126, 104, 7), (-132, 250, 8), (104, 70, 9),
              (-106, 274, 6))
    pips = [gem((i - rank / 2) * 26, 504, 12, lighter(metal, 0.3)) for i in range(rank + 1)]
    flank = solid("M-177 258Q-160 288 -128 296Q-160 302 -177 330Z", metal, 2) if rank > 1 else None
    return [card(metal, ground, rank and 8 + rank * 6), corners(metal, rank), crest(metal, rank),
            both(flank, gem(-164, 296, 6 + rank * 2, metal)),
            box(-22 - rank * 13, 494, 44 + rank * 26, 21, shade(metal), 10), pips,
            [sparkle(*glint) for glint in glints[:rank * 2]]]


def money_card():
    return [card("#D9A95B", "#2F8A52", 16), corners("#D9A95B", 0),
            both(coin(-154, 32, 16), coin(-28, 24, 15)), coin(0, 25, 22)]


def energy_card():
    return [card("#6FD0C8", "#1C8390", 16), corners("#6FD0C8", 0),
            both(stroke("M24 36H46L56 46L68 32L78 42H100", AQUA, 3)), ball(0, 26, 24, TEAL),
            bolt(0, 25, 18, SHINE)]


def card_back():
    ground = "#1F5A60"
    lattice = [sparkle(x + (18 if row % 2 else 0), 56 + row * 29, 7, lighter(ground, 0.14))
               for row in range(15) for x in range(-126, 127 - 18 * (row % 2), 36)]
    ends = group(both(group(scroll(GOLD, 3), x=-171, y=-247)), star(0, -176, 16, GOLD),
                 both(star(34, -166, 9, GOLD)))
    return [frame(174, 12, 500, GOLD, 13), rect(-161, 25, 322, 474, ground, 13), lattice,
            rect(-146, 40, 292, 444, "none", 10, stroke=GOLD, stroke_width=2),
            group(rays(168, SHINE, 24, 0.45), ends, group(ends, angle=180),
                  path("M0 -136L112 0L0 136L-112 0Z", darker(ground, 0.5), stroke=GOLD,
                       stroke_width=5),
                  both(group(wing(GOLD), x=40, y=0, scale=1.12)), wheel(0, 0, 62, RUBY, 12, GOLD),
                  jewel(0, 0, 15, AQUA), gem(0, -94, 12, GOLD), gem(0, 94, 12, GOLD), y=262)]


def tile(rank, metal, ground):
    corner = group(scroll(metal, rank), x=-104, y=-104, scale=0.52)
    return group(frame(106, -106, 210, metal, 8),
                 rect(-98, -98, 196, 194, darker(ground, 0.66), 16),
                 glow(0, 0, 98, ground, 0.55),
                 rays(100, metal, 16, 0.4) if rank > 1 else None,
                 [group(corner, angle=angle) for angle in (0, 90, 180, 270)], x=110, y=109)


def money():
    note = [box(-40, -130, 80, 140, JADE, 6),
            rect(-31, -120, 62, 116, "none", 6, stroke="#C8EEC4", stroke_width=3),
            ellipse(0, -72, 19, 24, "#C8EEC4"), star(0, -72, 14, JADE)]
    return [[group(note, x=angle / 4, y=28, angle=angle) for angle in (-34, 30, -3)],
            coin_stack(-68, 72, 38, 4), coin_stack(66, 70, 38, 6), coin_stack(-8, 56, 38, 5),
            coin(4, 68, 40), sparkle(-22, 42, 16, WHITE), sparkle(96, -90, 13)]


def energy():
    return [glow(0, 0, 126, AQUA, 0.7),
            group(box(-20, -108, 40, 24, GOLD, 6),
                  solid("M-50 -70L50 -70L50 76L-50 76Z", "#2CC0BC"),
                  glow(0, 0, 62, WHITE, 0.7), bolt(2, 5, 54, darker(TEAL)), bolt(0, 1, 54, SHINE),
                  gleam("M-37 -50V40", 8), box(-58, -92, 116, 30, GOLD, 10),
                  box(-58, 68, 116, 32, GOLD, 10), angle=12),
            stroke("M-78 -56L-98 -30L-80 -22L-102 8M84 0L104 22L84 34L96 62", AQUA, 5)]


def empty_place():
    outline = "M-18 -62H18V-18H62V18H18V62H-18V18H-62V-18H-18Z"
    return [path(outline, QUIET, opacity=0.08),
            stroke(outline, QUIET, 5, stroke_dasharray="9 11.66", opacity=0.45)]


def pictures():
    cards = {"CardBack": card_back(), "RewardItemType/card_gold": money_card(),
             "RewardItemType/card_energy": energy_card()}
    for rank, (name, colours) in enumerate(LEVELS.items()):
        cards[f"RewardItemLevel/{name}"] = level_card(rank, *colours)
        yield Picture(f"{FOLDER}Tile_{name}", 220, 220, tile(rank, *colours))
    for name, shapes in cards.items():
        yield Picture(FOLDER + name, 360, 520, group(shapes, x=180))
    for name, draw in (("gold", money), ("energy", energy), ("placeHolder", empty_place)):
        yield Picture(f"{FOLDER}RewardItemType/{name}", 256, 256, group(draw(), x=128, y=128))

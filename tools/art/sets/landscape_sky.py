"""Skies, and all that shines, drifts, falls or flies in them."""

from random import Random

from shapes.landscape import WIDTH, land, ridge
from shapes.landscape_things import discs
from svg import (
    WHITE, Picture, circle, ellipse, group, linear, path, polygon, radial, rect, stroke)

# The land meets the sky about two thirds of the way down, so the glow peaks there.
SKIES = {
    "Day": ((0.1, "#4C8FBE"), (0.3, "#7AB6D2"), (0.47, "#B5D6D6"), (0.62, "#F3E4BC")),
    "Dawn": ((0.1, "#625C98"), (0.28, "#B37C9E"), (0.43, "#EE9F8C"), (0.6, "#FFD48C")),
    "Night": ((0.1, "#0C1533"), (0.35, "#182A55"), (0.64, "#3A5482")),
}
# Width, height and billows (x, height above the base, radius).
CLOUDS = (
    (440, 180, ((66, 20, 44), (134, 52, 58), (220, 88, 76), (306, 48, 56), (374, 18, 42))),
    (320, 130, ((54, 14, 34), (122, 54, 60), (198, 36, 46), (260, 12, 34))),
    (560, 140, ((60, 8, 28), (122, 26, 42), (196, 50, 56), (272, 24, 42), (352, 62, 62),
                (432, 28, 44), (496, 8, 28))),
    (240, 100, ((46, 10, 26), (94, 24, 34), (148, 40, 44), (196, 10, 26))),
)


def sky(stops):
    return [linear("sky", 0, 0, 0, 1400, *stops), rect(-4, -4, 1448, 1408, "url(#sky)")]


def halo(size, colour, strength):
    return [radial("halo", size, size, size, (0.25, colour, strength), (0.55, colour, strength / 3),
                   (1, colour, 0)), circle(size, size, size, "url(#halo)")]


def sun():
    return [halo(280, "#FFEDB8", 0.7), circle(280, 280, 160, "#FFF1C6", opacity=0.16),
            circle(280, 280, 118, "#FFF1C6", opacity=0.28), circle(280, 280, 88, "#FFEDB0"),
            circle(275, 275, 77, "#FFF8DC")]


def moon():
    craters = [(176, 176, 15), (222, 212, 11), (186, 230, 8), (216, 166, 6), (156, 208, 5)]
    return [halo(200, "#C9DBFF", 0.4), circle(200, 200, 72, "#CDD5E2"),
            circle(194, 195, 64, "#F6F3E4"), discs(craters, "#D8DCE0")]


def stars():
    rng = Random("stars")
    for index in range(210):
        x, y = rng.randint(16, 1424), rng.randint(16, 880)
        colour = rng.choice((WHITE, "#FFEFC9", "#CFE0FF"))
        glow = round(rng.uniform(0.55, 1) * min(1, (920 - y) / 320), 2)
        if index % 13:
            yield circle(x, y, rng.choice((1.8, 2.2, 2.6, 3.4)), colour, opacity=glow)
        else:
            yield path(f"M{x},{y - 14}q2,12 14,14q-12,2 -14,14q-2,-12 -14,-14q12,-2 14,-14z",
                       colour, opacity=glow)


def _billows(base, billows):
    """The skyline of a row of circles over a flat base: one outline, so it fades evenly."""
    left = min(x - r for x, _, r in billows)
    right = max(x + r for x, _, r in billows)
    tops, bottoms = [], []
    for at in range(left, right + 1, 2):
        cuts = [(base - lift, (r * r - (at - x) ** 2) ** 0.5)
                for x, lift, r in billows if abs(at - x) <= r]
        if cuts:
            tops.append((at, min(y - half for y, half in cuts)))
            inside = billows[0][0] < at < billows[-1][0]
            bottoms.append((at, base if inside else min(base, max(y + half for y, half in cuts))))
    return tops + bottoms[::-1]


def cloud(height, billows):
    base = height - 6
    lit = [(x - r // 9, lift + r // 10, r * 6 // 7) for x, lift, r in billows]
    return [polygon(_billows(base, billows), "#DFE8F1"),
            polygon(_billows(base - 14, [(x, lift - 14, r) for x, lift, r in lit]), WHITE)]


def _bank(rng, left, right, base, size):
    """Uneven billows that swell in the middle and thin out to either end."""
    billows, x = [], left
    while x < right:
        swell = 1 - (2 * (x - left) / (right - left) - 1) ** 2
        radius = round(size * (0.25 + 0.75 * swell) * rng.uniform(0.7, 1.1))
        billows.append((x, round(radius * 0.7 * swell * rng.uniform(0.6, 1)), radius))
        x += radius
    return _billows(base, billows)


def storm_cloud(seed, width, height):
    """Overlapping banks, each lower and darker than the last."""
    rng = Random(seed)
    banks = ((0.1, 0.84, 0.74, 0.42, "#EEF0F4"), (0.36, 0.96, 0.81, 0.31, "#D9DEE5"),
             (0.03, 0.64, 0.86, 0.27, "#C6CDD7"), (0.3, 0.9, 0.93, 0.19, "#B2BAC7"),
             (0.12, 0.54, 0.98, 0.13, "#A3ACBB"))
    for left, right, base, size, colour in banks:
        bank = _bank(rng, round(left * width), right * width, round(base * height), size * height)
        yield polygon(bank, colour)


def fog():
    yield linear("fog", 0, 0, 0, 500, (0, WHITE, 0), (0.5, WHITE, 0.55), (0.7, WHITE, 0.55),
                 (1, WHITE, 0))
    yield rect(-8, 0, WIDTH + 16, 500, "url(#fog)")
    for index, level in enumerate((150, 230, 310)):
        yield linear(f"bank{index}", 0, level + 10, 0, 500, (0, WHITE, 0), (0.3, WHITE, 0.22),
                     (1, WHITE, 0))
        crest = ridge(level, (2 + index, 26, index * 2), (7, 10, index))
        yield land(crest, 500, f"url(#bank{index})")


def raindrop():
    return [linear("drop", 0, 0, 0, 90, (0, "#DCEBF7", 0), (1, "#EEF6FC", 0.95)),
            path("M5,0L8,85a3,3 0 0 1 -6,0z", "url(#drop)")]


def snowflake():
    arm = stroke("M0,0V-20M-6,-17L0,-11 6,-17", WHITE, 3.2)
    return [group(arm, x=24, y=24, angle=angle) for angle in range(0, 360, 60)]


def lightning():
    bolt = ("M196,16L140,190 184,182 158,260 74,330 92,346 30,470 112,344 96,330 149,288 112,400 "
            "160,388 110,740 190,436 244,486 230,504 322,620 250,502 264,486 196,412 214,344 "
            "164,356 240,140 190,150 232,16z")
    return [[stroke(bolt, "#CFDBFF", width, opacity=0.12) for width in (28, 18, 9)],
            path(bolt, "#FFFCE6")]


def wind_streak():
    gusts = ("M8,62C120,44 220,74 340,58c50,-8 48,-50 18,-48c-20,2 -20,26 -2,26"
             "M90,86c90,-8 190,12 310,-4")
    return [linear("gust", 0, 0, 420, 0, (0, WHITE, 0), (0.6, WHITE, 0.9)),
            stroke(gusts, "url(#gust)", 5)]


def firefly():
    return [radial("glow", 32, 32, 32, (0, WHITE, 0.9), (0.35, WHITE, 0.3), (1, WHITE, 0)),
            circle(32, 32, 32, "url(#glow)"), circle(32, 32, 7, WHITE)]


def birds():
    raised = "M0,0Q-10,-20 -32,-16Q-14,-10 -5,6L0,9 5,6Q14,-12 32,-20Q10,-22 0,0z"
    gliding = "M0,0Q-16,-12 -34,4Q-16,-3 -4,7L0,9 4,7Q16,-4 34,1Q16,-14 0,0z"
    flock = ((256, 64, 1), (190, 32, 0.85), (176, 102, 0.9), (108, 56, 0.7), (92, 124, 0.7),
             (32, 88, 0.55))
    return [group(path(gliding if i % 2 else raised, "#3F5163"), x=x, y=y, scale=size)
            for i, (x, y, size) in enumerate(flock)]


def pictures():
    drawings = [
        *((f"Sky{name}", 1440, 1400, sky(stops)) for name, stops in SKIES.items()),
        *((f"Cloud{i}", width, height, cloud(height, billows))
          for i, (width, height, billows) in enumerate(CLOUDS, 1)),
        ("StormCloud1", 1000, 320, storm_cloud(1, 1000, 320)),
        ("StormCloud2", 800, 280, storm_cloud(2, 800, 280)),
        ("Sun", 560, 560, sun()), ("Moon", 400, 400, moon()), ("Stars", 1440, 900, stars()),
        ("Fog", WIDTH, 500, fog()), ("Raindrop", 10, 90, raindrop()),
        ("Snowflake", 48, 48, snowflake()), ("Lightning", 350, 760, lightning()),
        ("WindStreak", 420, 100, wind_streak()), ("Firefly", 64, 64, firefly()),
        ("Birds", 300, 140, birds()),
    ]
    for name, width, height, body in drawings:
        yield Picture(f"Images/World/{name}", width, height, body)

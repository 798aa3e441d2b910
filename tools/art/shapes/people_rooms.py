"""Rooms and furniture for the CEO's scenes, which are 1280 x 720 with rounded corners."""

from svg import (
    BRASS, BRASS_EDGE, CREAM, WHITE, circle, darker, ellipse, group, lighter, linear, path, polygon,
    rect, stroke,
)  # fmt: skip

WOOD = "#8A5434"
PAPER = "#FBF3E2"
VELVET = "#A8423F"
LEAF = "#5A9A58"
DAY = ("#6FAFCB", "#F6E3B4")
RAIN = ("#55667C", "#9AA8B2")


def backdrop(fill):
    return rect(0, 0, 1280, 720, fill, 28)


def floor(top, fill):
    """Fills the frame from `top` down and keeps its rounded corners."""
    return path(f"M0 {top}H1280V692A28 28 0 0 1 1252 720H28A28 28 0 0 1 0 692Z", fill)


def room(colour, carpet="#7A3A38"):
    panels = range(20, 1280, 158)
    return [
        backdrop(colour),
        [rect(x, 0, 30, 470, lighter(colour, 0.05)) for x in range(40, 1230, 78)],
        floor(470, darker(WOOD, 0.3)),
        rect(0, 462, 1280, 16, WOOD),
        [rect(x, 498, 134, 116, darker(WOOD, 0.42), 6) for x in panels],
        floor(640, carpet),
        rect(0, 632, 1280, 12, darker(WOOD, 0.55)),
    ]


def cloud(x, y, scale=1):
    puffs = "M-70 0A18 18 0 0 1 -52 -26A32 32 0 0 1 8 -40A26 26 0 0 1 50 -26A14 14 0 0 1 62 0Z"
    return group(path(puffs, WHITE, opacity=0.75), x=x, y=y, scale=scale)


def sky(width, height, tones=DAY, radius=None):
    fade = linear("sky", 0, 0, 0, height, (0, tones[0]), (1, tones[1]))
    return [fade, rect(0, 0, width, height, "url(#sky)", radius)]


def skyline(width, base, colour, scale=1):
    count = max(1, round(width / (62 * scale)))
    step = width / count
    for index in range(count):
        x, top = index * step, base - (70, 124, 88, 150, 64, 106, 136)[index % 7] * scale
        yield rect(x, top, step, base - top, darker(colour, 0.08 * (index % 2)))
        if index % 3 != 2:
            rise = (16, 40)[index % 3] * scale
            yield polygon([(x, top), (x + step / 2, top - rise), (x + step, top)], darker(colour))
        for y in range(int(top + 14 * scale), int(base - 18 * scale), int(26 * scale)):
            for share in (0.22, 0.6):
                yield rect(x + step * share, y, step * 0.18, 13 * scale, lighter(colour, 0.45))


def curtain(height, colour=VELVET):
    tie = height * 0.66
    return [
        path(f"M-34 -26H62Q58 {tie - 70:.0f} 0 {tie:.0f}L22 {height + 30}H-34Z", colour),
        stroke(f"M-12 -18V{tie - 14:.0f}M26 -18Q26 {tie - 90:.0f} -6 {tie - 10:.0f}",
               darker(colour, 0.2), 7),
        stroke([(-32, tie - 4), (2, tie + 2)], BRASS, 11),
    ]  # fmt: skip


def window(x, y, width, height, view, panes=2):
    bars = [rect(width * i / panes - 5, 0, 10, height, CREAM) for i in range(1, panes)]
    return group(
        rect(-14, -14, width + 28, height + 28, CREAM, 6),
        view,
        bars,
        rect(-24, height + 4, width + 48, 16, darker(CREAM, 0.15), 5),
        curtain(height),
        group(curtain(height), x=width, flip=True),
        stroke([(-44, -28), (width + 44, -28)], BRASS, 12),
        x=x,
        y=y,
    )


def city_view(width, height, tones=DAY):
    drops = [(x, 14 + x * 37 % (height - 60)) for x in range(24, width - 10, 17)]
    rain = [stroke(f"M{x} {y}l-9 26", "#D5E4EE", 3) for x, y in drops]
    fair = [circle(width * 0.42, height * 0.4, 40, "#FFF3CC"), cloud(width * 0.62, 90, 0.8)]
    return [
        sky(width, height, tones),
        fair if tones == DAY else None,
        skyline(width, height, "#8496B0" if tones == DAY else "#5C6A80"),
        rain if tones == RAIN else None,
    ]


def frame(width, height, ground):
    return [
        rect(-8, -4, width + 30, height + 28, "#151A1E", 8, opacity=0.25),
        rect(-14, -14, width + 28, height + 28, BRASS, 8),
        rect(-5, -5, width + 10, height + 10, BRASS_EDGE, 3),
        rect(0, 0, width, height, ground),
    ]


def wall_map():
    land = ("M340 0H190Q170 34 196 50Q160 74 128 64Q112 96 84 104Q104 134 84 150Q30 140 28 180"
            "Q30 226 80 214Q110 176 150 180Q176 196 190 226Q216 216 196 176Q240 180 256 216"
            "Q300 196 340 210Z")  # fmt: skip
    towns = [(60, 184), (126, 124), (204, 88), (290, 46), (296, 150), (206, 146)]
    return [
        frame(340, 250, "#8FC0C0"),
        path(land, "#EBD9A8"),
        path("M58 30Q84 14 90 44Q108 70 62 78Q74 56 58 30Z", "#EBD9A8"),
        [path(f"M{x} {y}l14 -22l14 22Z", "#9DB078") for x, y in ((236, 118), (258, 108))],
        stroke(towns + [towns[1]], VELVET, 4),
        [[circle(x, y, 9, VELVET), circle(x, y, 4, PAPER)] for x, y in towns],
    ]


def chart(rising=True):
    heights = (30, 52, 76, 112) if rising else (112, 76, 48, 20)
    colour = LEAF if rising else VELVET
    bars = [rect(18 + i * 38, 136 - tall, 28, tall, colour, 4) for i, tall in enumerate(heights)]
    return [frame(180, 150, PAPER), bars, stroke("M12 138H168", "#6B5A48", 3)]


def clock(radius=48):
    marks = [group(stroke("M0 -34V-29", "#6B5A48", 3), angle=a) for a in range(0, 360, 30)]
    dial = [circle(0, 0, 48, BRASS_EDGE), circle(-1, -1, 46, BRASS), circle(0, 0, 39, PAPER), marks]
    return group(dial, stroke("M-15 -11L0 0L20 -20", "#3A3038", 4.5), scale=radius / 48)


def plant():
    leaves = [
        group(path("M0 0C-36 -70 -28 -140 0 -190C28 -140 36 -70 0 0Z", darker(LEAF, tone)),
              stroke("M0 -10V-150", lighter(LEAF), 3), y=-80, angle=angle, scale=size)
        for angle, size, tone in ((-36, 0.7, 0.2), (34, 0.72, 0.3), (-15, 0.95, 0), (12, 1, 0.12))
    ]  # fmt: skip
    return [leaves, path("M-46 -84H46L34 0H-34Z", "#B9693F"), rect(-52, -94, 104, 20, "#D0804E", 6)]


def armchair(colour):
    """A buttoned chair back, in the coordinates of whoever sits in it."""
    studs = [circle(x, y, 5, darker(colour, 0.35)) for x in (-80, 0, 80) for y in (20, 90, 160)]
    return [
        rect(-146, -44, 292, 384, darker(colour, 0.25), 76),
        rect(-126, -28, 246, 360, colour, 62),
        stroke("M-108 40Q-108 -8 -60 -12", lighter(colour, 0.2), 7),
        studs,
    ]


def lamp():
    return [
        path("M-50 -104H50L88 0H-88Z", "#FFE9A8", opacity=0.14),
        stroke("M0 -6V-110", BRASS, 9),
        path("M-38 4Q0 -30 38 4Z", BRASS),
        path("M-58 -100Q-58 -146 -20 -146H20Q58 -146 58 -100Z", "#3F9A68"),
        stroke("M-42 -116Q-38 -134 -18 -135", "#9AD8A8", 5),
        stroke("M-58 -100H58", BRASS, 6),
    ]


def books():
    stack = (("#41699E", -62), (VELVET, -54), ("#D0A04A", -66))
    return [
        [rect(x, -22 - i * 22, 124, 22, colour, 5), rect(x + 14, -17 - i * 22, 108, 12, PAPER)]
        for i, (colour, x) in enumerate(stack)
    ]


def sheet():
    lines = "".join(f"M-32 {y}H{32 - y % 3 * 8}" for y in (-38, -22, -6, 10))
    return [rect(-46, -58, 92, 116, PAPER, 4), stroke(lines, "#B5A88E", 5),
            circle(20, 36, 12, VELVET)]  # fmt: skip


def teacup():
    return [
        stroke("M-26 -34C-54 -38 -50 -10 -22 -12", PAPER, 7),
        path("M-32 -44H32Q32 0 0 0T-32 -44Z", PAPER),
        stroke("M-29 -32H29", "#4F8AB8", 6),
        ellipse(0, -44, 32, 6, "#A8642F"),
        stroke("M-8 -58q-10 -12 0 -22t0 -22M12 -58q-10 -12 0 -22", WHITE, 5, opacity=0.55),
    ]


def saucer():
    return path("M-46 -8H46Q30 6 0 6T-46 -8Z", darker(PAPER, 0.1))


def table(left, right, top):
    """A heavy piece of furniture that reaches the bottom of the frame."""
    width = right - left
    step = (width - 60) / 3
    fronts = [left + 42 + step * i for i in range(3)]
    return [
        rect(left + 20, top + 60, width - 40, 660 - top, WOOD),
        rect(left + 20, top + 60, width - 40, 34, darker(WOOD, 0.3)),
        [rect(x, top + 108, step - 24, 596 - top, darker(WOOD, 0.15), 8) for x in fronts],
        [rect(x + step / 2 - 40, top + 134, 56, 12, BRASS, 6) for x in fronts],
        polygon([(left + 44, top), (right - 44, top), (right, top + 56), (left, top + 56)],
                "#B87A48"),
        rect(left, top + 54, width, 22, "#9C6238", 6),
        stroke([(left + 6, top + 56), (right - 6, top + 56)], "#D69C62", 4),
    ]  # fmt: skip

"""Each factory as a scene under its own sky, and its landmark alone on a badge."""

from collections import namedtuple

from shapes import goods_labs as labs
from shapes import goods_mills as mills
from shapes.goods import LAMP, sparkle
from svg import (
    BRASS, BRASS_EDGE, WHITE, Picture, circle, darker, group, lighter, linear, mix, path, rect,
    stroke,
)

WIDTH, HEIGHT, CORNER, GROUND = 800, 480, 28, 396

Sky = namedtuple("Sky", "top horizon land grass starry", defaults=[False])
DAY = Sky("#4F93BD", "#D5E9E0", "#6F9C9A", "#5E9450")
MORNING = Sky("#5E97B5", "#F6DDA8", "#8494AE", "#6A9A4E")
SUNSET = Sky("#6C6FA8", "#F9BE88", "#96759A", "#5F7C4A")
DUSK = Sky("#31457E", "#E49CA0", "#5D5A8E", "#3C5C58", True)
MIDNIGHT = Sky("#16264C", "#3F7FA0", "#27476C", "#22464F", True)
NEON = Sky("#271F5C", "#B65FA6", "#4B3784", "#33305E", True)


def hills(sky):
    return [
        path("M0 400V270Q110 190 250 260T520 250 800 240V400Z", mix(sky.land, sky.horizon, 0.5)),
        path("M0 400V320Q160 270 360 330T800 300V400Z", sky.land),
    ]


def peaks(sky):
    far = mix(sky.land, sky.horizon, 0.3)
    return [
        path("M0 400V240L110 160 240 270 400 220 540 260 670 140 800 250V400Z", far),
        path("M110 160 240 270 150 300 120 220ZM670 140 800 250V300L690 230Z", darker(far, 0.08)),
        path("M0 400V310L140 280 400 340 660 280 800 320V400Z", sky.land),
    ]


def city(sky):
    for index in range(16):
        height = 110 + index * 67 % 120
        yield rect(index * 50, GROUND - height, 44, height, mix(sky.land, sky.horizon, 0.5))
    for index in range(10):
        x, height = index * 80, 70 + index * 53 % 100
        yield rect(x, GROUND - height, 80, height, sky.land)
        for light in range(5):
            yield rect(x + 12 + light * 2 % 3 * 22, GROUND - height + 12 + light * 13, 9, 6, LAMP,
                       opacity=0.5)


def cloud(x, y, scale):
    outline = "M0 0a9 9 0 0 1 0-26H20a15 15 0 0 1 15-16H70a15 15 0 0 1 15 16H112a9 9 0 0 1 0 26Z"
    return group(path(outline, WHITE, opacity=0.5), x=x, y=y, scale=scale)


def sky_fill(sky, depth):
    """A straight blend of blue and amber turns grey, so daylight gets a paler middle."""
    middle = mix(mix(sky.top, sky.horizon, 0.45), "#CDEBFF", 0 if sky.starry else 0.3)
    return linear("sky", 0, 0, 0, depth, (0, sky.top), (0.5, middle), (1, sky.horizon))


def heavens(sky, index):
    x, y = (120, 690, 190, 620)[index % 4], 80 + index * 17 % 30
    if sky.starry:
        stars = [sparkle(30 + n * 193 % 740, 24 + n * n * 37 % 170, 3 + n % 3) for n in range(28)]
        return [stars, circle(x, y, 48, WHITE, opacity=0.08), circle(x, y, 28, "#FFF3D6"),
                circle(x + 8, y + 7, 7, "#E8D9B8"), circle(x - 10, y - 6, 4, "#E8D9B8")]
    return [circle(x, y, 66, "#FFF1CF", opacity=0.25), circle(x, y, 36, "#FFF1CF"),
            cloud(x - 70, y + 44, 0.9), cloud(740 - x, 84, 1), cloud(800 - x, 140, 0.6)]


def siding(sky):
    """The ground, with the track that serves the works."""
    arc = f"a{CORNER} {CORNER} 0 0 0 {CORNER}"
    return [
        path(f"M0 {GROUND}V{HEIGHT - CORNER}{arc} {CORNER}H{WIDTH - CORNER}{arc} {-CORNER}"
             f"V{GROUND}Z", darker(sky.grass, 0.2)),
        rect(0, GROUND - 4, WIDTH, 26, mix(sky.grass, "#D9C8A4", 0.55)),
        rect(0, GROUND + 18, WIDTH, 12, sky.grass), rect(0, 434, WIDTH, 18, "#5E5750"),
        [rect(x, 434, 20, 9, "#3E2F26") for x in range(10, WIDTH, 40)],
        rect(0, 428, WIDTH, 7, "#C5D0D2"),
        [stroke(f"M{x} 469l-4-7m8 7v-9m4 9 4-7", sky.grass, 2.5) for x in range(50, 780, 98)],
    ]


def scene(works, sky, backdrop, index):
    landmark, yard = works()
    return [
        sky_fill(sky, 310),
        rect(0, 0, WIDTH, HEIGHT - 2, "url(#sky)", CORNER), heavens(sky, index), backdrop(sky),
        siding(sky), group(yard, landmark, x=WIDTH / 2, y=GROUND + 2),
    ]


def badge(works, sky):
    landmark, _ = works()
    return [
        sky_fill(sky, 200),
        circle(128, 128, 120, "url(#sky)"), path("M29 196a120 120 0 0 0 198 0Z", sky.grass),
        group(landmark, x=128, y=198, scale=0.58),
        circle(128, 128, 122, "none", stroke=BRASS_EDGE, stroke_width=11),
        circle(128, 128, 122, "none", stroke=lighter(BRASS, 0.1), stroke_width=6),
    ]


FACTORIES = (
    (mills.plastics, DAY, hills), (mills.tools, MORNING, peaks), (mills.fabric, MORNING, hills),
    (mills.glass, SUNSET, hills), (mills.optics, DUSK, peaks), (mills.yarn, DAY, peaks),
    (mills.mechanics, SUNSET, city), (labs.electronics, MORNING, hills),
    (mills.clothing, DAY, city), (labs.computers, DUSK, city), (labs.synthetics, SUNSET, peaks),
    (labs.tech_tools, MIDNIGHT, peaks), (labs.mechatronics, DAY, city), (labs.robots, DUSK, hills),
    (labs.future_wear, NEON, city), (labs.androids, MIDNIGHT, city),
)


def pictures():
    for index, (works, sky, backdrop) in enumerate(FACTORIES):
        name = "Images/FactoryImages/" + works.__name__.replace("_", " ").title()
        yield Picture(name, WIDTH, HEIGHT, scene(works, sky, backdrop, index))
        yield Picture(name + "_Masked", 256, 256, badge(works, sky))

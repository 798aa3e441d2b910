"""The steam locomotive with its running gear, night lights and smoke."""

from shapes.train import FLAME, HEIGHT, IRON, IRON_DARK, IRON_LIGHT, SCARLET, SHINE, STEEL, TEAL
from shapes.train import beam, both_ends, coupler, drum, glow, lanterns, polar, post, rivets, wheel
from svg import BRASS, BRASS_EDGE, WHITE, circle, darker, ellipse, group, lighter, linear, path
from svg import rect, stroke

SOOT = "#3E4A53"
DRIVE_RADIUS = 54
DRIVE_AXLES = (90, 202, 314)
CRANK = 26
PONY_RADIUS = 26
PONY_AXLE = 410
WINDOW = "M72 158V118Q72 102 88 102H126Q142 102 142 118V158Z"
CLOUDS = (
    ((-36, 6, 23), (-16, -20, 27), (18, -18, 30), (38, 10, 21), (14, 24, 26), (-16, 20, 27)),
    ((-34, 8, 23), (-12, -18, 28), (22, -14, 27), (36, 14, 21), (2, 18, 32)),
    ((-32, 18, 22), (-22, -10, 31), (12, -24, 26), (36, 2, 23), (6, 14, 36)),
)


def chassis():
    return [
        both_ends(coupler()),
        rect(40, 214, 420, 78, IRON_DARK, 6),
        rect(388, 280, 46, 36, IRON, 6),
        beam(12, 242, 44, 26, SCARLET),
        stroke("M20 268V298H36", IRON, 5),
    ]


def chimney():
    return [
        path("M398 128Q408 120 408 104V84L390 50H454L436 84V104Q436 120 446 128Z", SOOT),
        path("M406 126Q413 118 413 104V84L399 50H412L421 84V126Z", "#6B7B85"),
        beam(404, 84, 36, 8, BRASS),
        path("M390 44L400 28H444L454 44Z", SOOT), path("M400 44L407 28H417L413 44Z", IRON_LIGHT),
        beam(384, 41, 76, 12, BRASS, 5),
    ]


def dome(x, top, half, colour):
    outline = (f"M{-half - 9} 128Q{-half} 122 {-half} 112V{top + half}"
               f"a{half} {half} 0 0 1 {2 * half} 0V112Q{half} 122 {half + 9} 128Z")
    shade = f"M4 {top}Q{half} {top + 3} {half} {top + half}V112Q{half} 122 {half + 9} 128H10V100Z"
    return group(
        post(-4, top - 9, 8, 12, BRASS), path(outline, colour), path(shade, darker(colour, 0.2)),
        stroke(f"M{8 - half} 114V{top + half}q0-9 7-13", lighter(colour, 0.6), 4.5),
        beam(-half - 2, 108, 2 * half + 4, 6, BRASS), x=x,
    )


def bell():
    return group(
        stroke("M-16 124V102Q-16 86 0 86T16 102V124", IRON, 4),
        circle(0, 116, 3.5, BRASS_EDGE),
        path("M-12 114Q-8 110-8 100A8 8 0 0 1 8 100Q8 110 12 114Z", BRASS),
        stroke("M-3 98V108", SHINE, 3), x=360,
    )


def boiler():
    return [
        post(180, 84, 6, 42, BRASS), post(176, 76, 14, 24, BRASS, 5),
        dome(230, 72, 24, BRASS), dome(300, 84, 20, TEAL), bell(), chimney(),
        ellipse(456, 172, 20, 44, IRON_LIGHT), ellipse(454, 176, 19, 39, IRON),
        beam(470, 167, 13, 9, BRASS),
        drum(160, 122, 230, 102, TEAL), drum(386, 120, 72, 106, SOOT, 4),
        [drum(x, 120, 9, 104, BRASS) for x in (192, 262, 326, 382)],
        [circle(449, y, 2.2, "#8A989F") for y in range(130, 220, 14)],
        stroke("M166 174H432", darker(TEAL, 0.55), 4), stroke("M166 171H432", SHINE, 3.5),
        [circle(x, 171, 4.5, BRASS) for x in (228, 298, 358, 432)],
        stroke("M300 124V140Q300 150 290 158L282 168V218", "#C9804B", 4.5),
        stroke("M420 192V236", IRON_DARK, 14), stroke("M418 192V236", "#C9804B", 8),
    ]


def headlamp():
    return [
        path("M450 124H482L456 146Z", IRON), post(458, 76, 14, 12, BRASS),
        rect(446, 88, 38, 36, SCARLET, 5), rect(446, 113, 38, 11, darker(SCARLET), 4),
        beam(443, 84, 44, 7, BRASS), circle(463, 104, 6, BRASS),
        path("M480 94L492 88V124L480 118Z", BRASS), ellipse(493, 106, 7, 18, BRASS_EDGE),
        ellipse(494, 106, 5, 15, FLAME),
    ]


def driver():
    return [
        path("M88 158Q90 141 108 141T128 158Z", "#3F6C9E"),
        circle(109, 130, 12, "#E2A374"), circle(121, 131, 3, "#E2A374"),
        path("M96 127Q94 111 109 112Q121 112 121 121L130 126Z", "#2E4C73"),
        circle(115, 129, 1.6, IRON), path("M100 140H119L112 151Z", SCARLET),
        stroke("M113 136h8", "#6B4630", 3.5),
    ]


def cab():
    return [
        rect(44, 84, 124, 142, TEAL), rect(156, 84, 12, 142, darker(TEAL)),
        rect(44, 84, 7, 142, lighter(TEAL)), rect(44, 84, 124, 11, darker(TEAL, 0.4)),
        path(WINDOW, "#FBE7B4"), driver(), stroke(WINDOW, BRASS, 6),
        beam(64, 157, 86, 7, BRASS),
        rect(62, 174, 88, 38, darker(TEAL, 0.22), 6, stroke=BRASS, stroke_width=2.5),
        stroke("M72 189H92M78 196H92M120 189H140M120 196H134", BRASS, 3),
        circle(106, 193, 11, BRASS), circle(106, 193, 6, SCARLET),
        stroke("M38 130V222", BRASS, 4), stroke("M38 134h6M38 210h6", BRASS, 4),
        beam(84, 56, 44, 12, IRON_LIGHT),
        path("M26 84Q34 66 70 63H142Q174 66 180 84Z", "#A83C32"),
        path("M38 75Q48 66 70 63H142Q156 65 164 69Q80 66 38 75Z", "#DC6C58"),
        beam(24, 80, 158, 8, IRON),
    ]


def front_end():
    slats = "".join(f"M{454 + i * 10} 274L{454 + i * 19} 326" for i in range(4))
    return [
        path("M448 268H486L518 330H448Z", darker(SCARLET, 0.55)),
        stroke(slats, "#D9594A", 7), beam(446, 323, 73, 10, SCARLET),
        beam(440, 242, 68, 28, SCARLET), rivets(468, 496, 256, 3, SHINE),
        beam(356, 258, 26, 7, STEEL), post(388, 228, 54, 16, BRASS, 4),
        drum(378, 240, 74, 42, TEAL, 5),
        post(374, 237, 9, 48, BRASS, 3), post(447, 237, 9, 48, BRASS, 3),
    ]


def locomotive():
    return [
        chassis(), boiler(), headlamp(), cab(),
        beam(34, 218, 428, 12, SCARLET), rect(36, 218, 424, 3, BRASS),
        front_end(), lanterns(),
    ]


def drive_wheel():
    return [
        wheel(DRIVE_RADIUS, 14, 54),
        path(f"M8-11L{CRANK}-8A8 8 0 0 1 {CRANK} 8L8 11Q16 0 8-11Z", SCARLET),
        circle(CRANK, 0, 5, BRASS),
    ]


def pony_wheel():
    return wheel(PONY_RADIUS, 6, 56)


def rod():
    """Centred on the middle crank pin."""
    reach = DRIVE_AXLES[1] - DRIVE_AXLES[0]
    return [
        rect(-reach, -6, 2 * reach, 12, "#8797A0"), rect(-reach, -6, 2 * reach, 8, "#EAF0F2"),
        [[circle(x, 0.5, 11, "#8797A0"), circle(x, -0.5, 10.5, "#EAF0F2"), circle(x, 0, 6.5, BRASS),
          circle(x, 0, 2.6, BRASS_EDGE)] for x in (-reach, 0, reach)],
    ]


def running_gear(turn=50):
    y = HEIGHT - DRIVE_RADIUS
    pin_x, pin_y = polar(CRANK, turn)
    return [
        [group(drive_wheel(), x=x, y=y, angle=turn) for x in DRIVE_AXLES],
        group(pony_wheel(), x=PONY_AXLE, y=HEIGHT - PONY_RADIUS, angle=turn),
        group(rod(), x=DRIVE_AXLES[1] + pin_x, y=y + pin_y),
    ]


def night_lights():
    """The beam reaches x = 900, well past the locomotive's own frame."""
    fade = (0, FLAME, 0.24), (0.5, "#FFDD8C", 0.1), (1, "#FFDD8C", 0)
    return [
        glow("cab", 107, 130, 92, 0.55), path(WINDOW, "#FFDC82"), driver(),
        stroke(WINDOW, BRASS, 6),
        linear("beam", 494, 0, 900, 0, *fade),
        [path(f"M494 92L900 {140 - spread}V{140 + spread}L494 120Z", "url(#beam)")
         for spread in (130, 100, 70)],
        glow("lamp", 496, 106, 66), ellipse(494, 106, 6, 16, WHITE),
    ]


def puff(kind):
    """A cloud about 120 across, centred on the origin."""
    balls = CLOUDS[kind]
    return [
        [circle(x, y, radius, "#DDE4EA") for x, y, radius in balls],
        [circle(x - 2, y - 4, radius - 4.5, WHITE) for x, y, radius in balls],
        circle(0, -2, 26, WHITE),
    ]

"""Heads and faces. The origin lies between the eyes; the crown is at -76 and the chin at 80."""

from svg import BRASS, WHITE, circle, darker, ellipse, group, lighter, mix, path, rect, stroke

PUPIL = "#2A1E1E"
MOUTH = "#6B2A2C"

# The right half of a jaw: its two curve handles and the height of the chin.
JAWS = {
    "oval": (52, 34, 80),
    "round": (62, 44, 78),
    "square": (72, 54, 80),
    "heart": (46, 24, 78),
    "long": (58, 38, 88),
}
# Heights of a brow's inner end, middle and outer end.
BROWS = {"sad": (-31, -24, -17), "stern": (-17, -25, -27), "laugh": (-26, -34, -24)}


def both(*shapes):
    """The shapes and their mirror image."""
    return [shapes, group(*shapes, flip=True)]


def shade(skin, share=0.2):
    return mix(skin, "#6E2F2A", share)


def head(person):
    skin = person.skin
    low, wide, chin = JAWS[person.jaw]
    left = f"M0 -76C-40 -76 -62 -50 -62 -10V10C-62 {low} {-wide} {chin} 0 {chin}"
    return [
        both(ellipse(64, 10, 12, 16, shade(skin, 0.1)), ellipse(66, 10, 5, 9, shade(skin, 0.3))),
        path(f"{left}C{wide} {chin} 62 {low} 62 10V-10C62 -50 40 -76 0 -76Z", shade(skin, 0.16)),
        path(f"{left}C{wide - 10} {chin - 4} 51 {low - 4} 51 10V-10C51 -50 34 -74 0 -76Z", skin),
        both(circle(67, 31, 7, "none", stroke=BRASS, stroke_width=4)) if person.earrings else None,
    ]


def _eye(person, mood, gaze):
    if mood == "laugh":
        return stroke("M-10 4Q0 -9 10 4", PUPIL, 4.5)
    if mood in ("asleep", "content"):
        return stroke("M-10 1Q0 10 10 1", PUPIL, 4)
    lid = "M-13 1V-12H13V1Q0 -4 -13 1Z"
    lowered = mood in ("sad", "stern", "reading")
    drop = 3 if lowered else 1
    return [
        ellipse(0, 1, 11.5, 10.5, "#FFFBF2"),
        circle(gaze, drop, 7.8, person.eyes),
        circle(gaze, drop, 4.8, PUPIL),
        circle(gaze - 2.6, drop - 3, 2.4, WHITE),
        path(lid, shade(person.skin, 0.08)) if lowered else None,
        stroke("M-12 1Q0 -4 12 1" if lowered else "M-11.5 -1C-8 -12 8 -12 11.5 -1", PUPIL, 3),
    ]


def eyes(person, mood, gaze):
    inner, middle, outer = BROWS.get(mood, (-23, -29, -21))
    brow = f"M14 {inner}Q27 {middle} 39 {outer}"
    return [
        [group(_eye(person, mood, gaze), x=x) for x in (-26, 26)],
        both(stroke(brow, darker(person.hair_colour, 0.25), 4 if person.lips else 7)),
        both(stroke("M37 0L43 -4", PUPIL, 3)) if person.lips else None,
    ]


def complexion(person):
    crease = shade(person.skin, 0.3)
    freckles = ((30, 20), (39, 18), (36, 27), (45, 24), (22, 24))
    return [
        both(ellipse(38, 27, 13, 9, "#E2604F", opacity=0.25)),
        both(stroke("M19 16Q27 19 35 15M43 4L49 7", crease, 2)) if person.old else None,
        stroke("M-18 -40Q0 -45 18 -40", crease, 2) if person.old else None,
        both([circle(x, y, 1.8, crease) for x, y in freckles]) if person.freckles else None,
    ]


def nose(person):
    wide = person.nose
    return [
        path(f"M3 0Q5 12 {wide} 21C{wide + 3} 35 {-wide - 3} 35 {-wide} 23Z", shade(person.skin)),
        ellipse(-2, 21, wide - 2, 7, mix(person.skin, "#EE8F78", 0.2)),
        ellipse(-3, 19, 3.5, 2.4, lighter(person.skin, 0.4)),
    ]


def mouth(person, mood):
    lips = person.lips
    if mood in ("laugh", "grin"):
        outline = "M-22 42Q0 47 22 42C19 71 -19 71 -22 42Z"
        return [
            path(outline, MOUTH, stroke=lips, stroke_width=4, stroke_linejoin="round"),
            path("M-19 44Q0 48 19 44L17 51Q0 56 -17 51Z", WHITE),
            ellipse(0, 60, 9, 3.4, "#E27C74"),
        ]
    if mood in ("asleep", "talk"):
        return [ellipse(0, 54, 10, 9, MOUTH), ellipse(0, 59, 6, 3.5, "#E27C74")]
    if mood in ("sad", "stern"):
        return stroke("M-14 58Q0 46 14 58", lips or MOUTH, 4.5)
    if lips:
        return [
            path("M-19 44Q-7 42 0 45Q7 42 19 44C12 63 -12 63 -19 44Z", lips),
            path("M-15 46Q0 50 15 46Q0 58 -15 46Z", WHITE),
        ]
    return stroke("M-18 47Q0 62 19 45", MOUTH, 4.2)


def full_beard(person, tip=104):
    colour = person.hair_colour
    edge = f"M-62 4C-72 60 -40 {tip} 0 {tip}C40 {tip} 72 60 62 4"
    return [
        path(f"{edge}C54 36 38 38 22 35H-22C-38 38 -54 36 -62 4Z", colour),
        path(f"M0 {tip}C40 {tip} 72 60 62 4C56 54 36 {tip - 12} 0 {tip}Z", darker(colour, 0.16)),
        stroke(f"M-50 48Q-46 62 -38 70M-22 74L-17 {tip - 14}", lighter(colour, 0.3), 3),
        ellipse(0, 52, 24, 14, person.skin),
    ]


def short_beard(person):
    return full_beard(person, 90)


def stubble(person):
    low, wide, chin = JAWS[person.jaw]
    jaw = f"M-62 10C-62 {low} {-wide} {chin} 0 {chin}C{wide} {chin} 62 {low} 62 10"
    return path(f"{jaw}Q50 42 22 34H-22Q-50 42 -62 10Z", person.hair_colour, opacity=0.28)


def goatee(person):
    return path("M-17 66Q0 72 17 66Q15 90 0 98Q-15 90 -17 66Z", person.hair_colour)


def side_whiskers(person):
    return both(path("M62 -14C76 24 70 56 40 64Q30 50 40 38Q54 24 52 -14Z", person.hair_colour))


MOUSTACHES = {
    "walrus": "M0 30C18 22 40 34 44 56C28 56 10 50 0 42Z",
    "handlebar": "M0 32C16 22 26 40 38 36Q47 32 46 22C60 44 26 58 0 41Z",
    "neat": "M0 32C12 27 26 33 31 45Q12 47 0 40Z",
}


def moustache(person):
    half = MOUSTACHES[person.moustache]
    return [
        group(both(path(half, darker(person.hair_colour, 0.3))), y=2),
        path(half, person.hair_colour),
        group(path(half, lighter(person.hair_colour, 0.12)), flip=True),
    ]


def _lens(x):
    return [
        circle(x, 1, 20, WHITE, opacity=0.14),
        circle(x, 1, 20, "none", stroke="#B9832F", stroke_width=4),
    ]


def round_glasses():
    return [_lens(-26), _lens(26), stroke("M-6 -2Q0 -7 6 -2M46 -2L58 -6M-46 -2L-58 -6", BRASS, 4)]


def monocle():
    return [_lens(26), stroke("M44 12C66 50 76 96 56 132", BRASS, 2.5)]


def square_glasses():
    lens = rect(7, -14, 40, 31, "none", 9, stroke="#3B4C66", stroke_width=5)
    return both(lens, stroke("M0 -4H7M47 -6L60 -8", "#3B4C66", 5))


def winged_glasses():
    lens = "M7 -6Q22 -17 52 -16C50 26 8 24 7 -6ZM0 -4H7"
    return both(stroke(lens, "#B63F4A", 4.5))

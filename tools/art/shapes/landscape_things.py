"""Plants, buildings, boats and animals of the countryside. Each stands on the origin."""

from shapes.landscape import outline, shape
from svg import circle, darker, ellipse, lighter, mix, path, rect, stroke

SNOW = "#F7FAFB"
BARK = "#5A4636"
TIMBER = "#8A6647"
LAMP = "#FFD98A"


def _bough(top, foot, half):
    return (f"M0,{top}Q{half // 2},{foot - 14} {half},{foot - 3}l{-half // 3},1 -2,5"
            f"L0,{foot + 5} {-half * 2 // 3},{foot + 3}l-1,-5L{-half},{foot - 3}"
            f"Q{-half // 2},{foot - 14} 0,{top}z")


def spruce(colour, snowy=False):
    """200 tall."""
    tiers = [(-104, -22, 50), (-132, -56, 42), (-158, -90, 34), (-182, -122, 25), (-204, -154, 16)]
    shade, light = darker(colour, 0.2), mix(colour, "#C9DE8F", 0.16)
    yield rect(-5, -24, 10, 28, darker(BARK, 0.2))
    yield path("".join(_bough(*tier) for tier in tiers), shade)
    lit = [f"M0,{top + 2}Q{-half // 2},{foot - 14} {-half},{foot - 3}l{half // 2},-2 3,4 "
           f"{half // 3},-9 {half // 3},2z" for top, foot, half in tiers]
    yield path("".join(lit), light)
    if snowy:
        caps = [f"M0,{foot - 36 - (14 if half < 20 else -8)}L{-half * 0.6:.0f},{foot - 22} "
                f"{-half},{foot - 4}q{half // 2},2 {half * 2 // 3},-9q{half // 3},8 "
                f"{half * 2 // 3},-2q8,6 {half // 2},4L{half // 2},{foot - 24}z"
                for _, foot, half in tiers]
        yield path("".join(caps), "#E6F0F6")


def fir(colour):
    """A plainer conifer, 100 tall, for the middle distance."""
    return [path("M0,-100l14,34h-6l14,32h-7l14,36h-58l14,-36h-7l14,-32h-6z", colour),
            path("M0,-100l14,34h-6l14,32h-7l14,36h-26z", darker(colour, 0.14))]


def discs(spots, fill, **more):
    data = "".join(f"M{x - r},{y}a{r},{r} 0 1 0 {2 * r},0a{r},{r} 0 1 0 {-2 * r},0"
                   for x, y, r in spots)
    return path(data, fill, **more)


def foliage(spots, colour):
    """Clumps of leaves, each shaded below and lit from the upper left."""
    lit = [(x - r // 6, y - r // 5, r * 3 // 4) for x, y, r in spots]
    bright = [(x - r // 3, y - r // 3, r * 2 // 5) for x, y, r in spots[:3]]
    return [discs(spots, mix(colour, "#3A2F3A", 0.2)), discs(lit, colour),
            discs(bright, lighter(colour, 0.16))]


def maple(rng, colour):
    clumps = [(-8, -160, 38), (-46, -128, 34), (-4, -116, 38), (36, -138, 33), (56, -98, 30),
              (-60, -90, 28), (22, -84, 28), (-24, -82, 26)]
    spots = [(x + rng.randint(-6, 6), y + rng.randint(-6, 6), r) for x, y, r in clumps]
    return [foliage(spots, colour),
            path("M-9,4q5,-30 3,-48l-24,-36 3,-2 24,26 3,-42h4l2,50 24,-26 3,3 -25,36q-1,20 4,39z",
                 BARK)]


def copse(colour):
    """A small broadleaf tree, 60 tall, for the middle distance."""
    return [path("M-16,0a16,16 0 0 1 -4,-30a20,24 0 0 1 40,0a16,16 0 0 1 -4,30z",
                 mix(colour, "#4A3A4A", 0.16)), ellipse(-5, -31, 16, 21, colour)]


def birch(rng):
    """Bare and frosted, 260 tall."""
    limbs = []
    for i, y in enumerate(range(-90, -240, -20)):
        run = (-1) ** i * (rng.randint(44, 58) - i * 4)
        limbs.append(f"M0,{y}q{run * 3 // 4},-16 {run},-56m{-run // 3},32l-1,-34"
                     f"m1,34l{run // 2},-8")
    marks = "".join(f"M{rng.choice((-5, 0))},{y + rng.randint(-5, 5)}h5"
                    for y in range(-16, -170, -19))
    frost = [(0, -232, 38), (-30, -190, 36), (30, -186, 36), (-28, -146, 32), (30, -148, 28)]
    return [discs(frost, "#EDF2FA", opacity=0.55), stroke("".join(limbs), "#857A85", 2.5),
            path("M-8,4L-4,-150 0,-262 5,-150 8,4z", "#FFFBF2"),
            path("M3,4L0,-262 5,-150 8,4z", "#AEB8C6"), stroke(marks, "#565662", 3)]


def bush(rng, colour):
    clumps = [(-6, -34, 30), (-40, -16, 25), (28, -24, 26), (54, -8, 19), (-4, -6, 24)]
    return foliage([(x + rng.randint(-5, 5), y, r) for x, y, r in clumps], colour)


def boulder(colour, cap=None):
    return [path("M-44,2l8,-28 22,-16 30,4 22,20 8,20z", darker(colour, 0.2)),
            path("M-44,2l8,-28 22,-16 30,4 -8,18 -10,22z", colour),
            path("M-38,-24l23,-21 32,4 15,14 -22,-1 -14,8 -14,-5z", cap) if cap else None]


def tuft(colour):
    return path("M-12,0l-8,-20 13,13 1,-24 7,22 10,-20 -2,22 13,-10 -9,17z", colour)


def flowers(colour):
    return [stroke("M0,0v-30M-4,0l-10,-20M4,0l10,-16", "#4F7D4B", 2.5),
            discs([(0, -32, 5), (-14, -22, 5), (15, -18, 4)], colour)]


def reeds(rng, colour):
    blades, stems, heads = [], [], []
    for x in range(-30, 31, 10):
        tall, lean = rng.randint(60, 110), x + rng.randint(-10, 10)
        blades.append(f"M{x - 4},0q0,{-tall * 2 // 3} {lean},{-tall}Q{x + 4},-50 {x + 4},0z")
    for x in (-16, 2, 18):
        tall = rng.randint(100, 135)
        stems.append(f"M{x},0L{x * 3 // 2},{-tall - 14}")
        heads.append(f"M{x * 3 // 2},{-tall}v20")
    return [stroke("".join(stems), darker(colour, 0.15), 2.5), path("".join(blades), colour),
            stroke("".join(heads), "#74503A", 8)]


def cabin(wall, roof):
    """A log house, 170 wide, with its gable to the light."""
    return [rect(34, -122, 16, 44, "#7C7772"), rect(31, -126, 22, 7, roof),
            discs([(46, -140, 8), (58, -158, 11), (78, -176, 15)], "#FFFFFF", opacity=0.55),
            rect(-4, -56, 84, 58, darker(wall, 0.24)), path("M-76,2v-56l38,-44 38,44v56z", wall),
            stroke("M-75,-12H78M-75,-26H78M-75,-40H78M-72,-54H0", darker(wall, 0.35), 1.5),
            path("M-38,-104H56l36,54H4z", roof),
            stroke("M-84,-50L-38,-102 4,-52", lighter(roof, 0.25), 8),
            rect(-50, -38, 22, 40, darker(wall, 0.55)), circle(-38, -66, 7, LAMP),
            rect(14, -38, 19, 20, LAMP), rect(46, -38, 19, 20, LAMP)]


def lookout():
    """A fire tower on stilts."""
    return [stroke("M-26,0L-14,-110M26,0L14,-110M-26,0L21,-42H-21L17,-80H-17L14,-110M26,0L-21,-42"
                   "M21,-42L-17,-80", BARK, 4),
            rect(-21, -142, 42, 32, "#C29A68"), rect(6, -142, 15, 32, TIMBER),
            rect(-16, -135, 32, 11, "#3F4F55"), rect(-29, -113, 58, 6, BARK),
            path("M-31,-141L0,-165 31,-141z", "#B85C48"),
            path("M8,-141L0,-165 31,-141z", "#8F473C")]


def chapel():
    return [rect(-10, -44, 80, 46, "#DCCDB8"), path("M-10,-70H58l18,28H-10z", "#A8503F"),
            rect(-38, -96, 32, 98, "#FBF0DC"), rect(-15, -96, 9, 98, "#D5C5B2"),
            path("M-43,-95L-22,-156 -1,-95z", "#5F7C80"),
            path("M-17,-95L-22,-156 -1,-95z", "#48626B"),
            stroke("M-25,-80v9M-25,-16v14M12,-28v12M32,-28v12M52,-28v12", "#6A5A55", 7)]


def reindeer(colour):
    return [stroke("M-20,-30l-5,14 1,16M-13,-30l2,30M14,-30l-1,30M20,-30l5,30", darker(colour), 4),
            path("M-27,-40q4,-9 20,-7h20l10,-15 9,-1 12,8 -2,4 -11,1 -6,18q-8,10 -22,7"
                 "q-30,4 -30,-15z", colour), path("M31,-50l-5,20 -7,-4 4,-14z", "#F0E6D6"),
            stroke("M26,-63q-14,-8 -10,-24M18,-71l-9,-4M17,-77l7,-8M29,-63q6,-8 3,-19M32,-72l8,-4",
                   darker(colour), 2.5)]


def lighthouse():
    """250 tall."""
    def band(low, high, fill, left=-1):
        foot, top = 28 - low * 0.06, 28 - high * 0.06
        corners = [(left * foot, -low), (left * top, -high), (top, -high), (foot, -low)]
        return path(outline(corners), fill)

    stripes = [("#FFF6E6", "#D3CFD0"), ("#D65F4E", "#AB4A45")]
    for i in range(5):
        light, shade = stripes[i % 2]
        yield band(i * 36, i * 36 + 37, light), band(i * 36, i * 36 + 37, shade, 0.35)
    yield circle(0, -203, 36, LAMP, opacity=0.28), rect(-14, -218, 28, 34, LAMP)
    yield stroke("M-14,-218v32M14,-218v32M-25,-184v-13H25v13M0,-238v-10", "#44545E", 3)
    yield rect(-28, -186, 56, 8, "#44545E", 2), path("M-21,-217q21,-44 42,0z", "#C4523F")
    yield stroke("M-4,-14v12M-4,-94v8M-3,-164v7", "#44545E", 8)


def sailing_boat(hull, jib):
    return [path("M-2,-128Q-22,-70 -52,-24H-2z", "#FFFAEE"),
            path("M-2,-128Q-8,-70 -18,-24H-2z", "#E4E2DE"), path("M4,-116Q44,-66 50,-22H4z", jib),
            stroke("M1,-138V-14M-54,-22H0", BARK, 3), path("M1,-139l-20,5 20,6z", "#D65F4E"),
            path("M-56,-15L62,-18Q52,-4 40,0H-48z", hull), stroke("M-55,-14L60,-17", "#FFF6E6", 3)]


def rowing_boat():
    return [stroke("M10,-24L62,-58", BARK, 2), stroke("M62,-58V0", "#F3F0E4", 1),
            path("M-12,-10q0,-24 12,-24t12,24z", "#C9553F"), circle(1, -40, 7, "#E8B98F"),
            path("M-12,-42l8,-10h10l8,10z", "#E9CF8A"),
            path("M-44,-16Q0,-9 48,-18L36,0H-36z", TIMBER)]


def islet(half, height, grass):
    """A rocky bank with a turf top."""
    crest = [(-half * 0.86, -height * 0.6), (-half * 0.6, -height), (half * 0.5, -height),
             (half * 0.8, -height * 0.62)]
    yield shape([(-half, 0), *crest, (half, 0)], "#C2B39C")
    for at in (-0.62, -0.2, 0.22, 0.6):
        x = half * at
        yield shape([(x, -height * 0.8), (x + half * 0.2, -height * 0.62), (x + half * 0.38, 0),
                     (x + half * 0.02, 0), (x + half * 0.08, -height * 0.35)], "#8F8B89")
    hem = [(half * (0.66 - i * 0.17), -height * (0.62 if i % 2 else 0.48)) for i in range(9)]
    yield shape(crest + hem, grass, stroke=grass, stroke_width=8, stroke_linejoin="round")
    yield stroke(f"M{-half - 14},0H{half + 14}", "#E6F3F0", 4)


def telegraph_pole(snowy):
    """420 tall; the wires hang from 396 and 362 above its foot."""
    return [rect(-6, -420, 12, 420, "#7C6148", 3), rect(1, -418, 5, 418, BARK),
            stroke("M-36,-386H36M-28,-352H28", BARK, 7),
            stroke("M-20,-386L0,-364 20,-386", BARK, 3),
            stroke("M-30,-397v5M30,-397v5M-22,-363v5M22,-363v5", "#DDEBE6", 7),
            stroke("M-4,-420h8M-20,-391H20", SNOW, 6) if snowy else None]


def fence(posts, colour, snowy=False):
    """Runs to the right from the origin, 60 a post."""
    length = (posts - 1) * 60
    yield stroke(f"M-8,-54H{length + 8}M-8,-28H{length + 8}", darker(colour, 0.16), 7)
    yield path("".join(f"M{x - 6},0v-68l6,-6 6,6v68z" for x in range(0, length + 1, 60)), colour)
    if snowy:
        caps = "".join(f"M{x - 3},-71h6" for x in range(0, length + 1, 60))
        yield stroke(f"M-8,-59H{length + 8}", SNOW, 4), stroke(caps, SNOW, 9)

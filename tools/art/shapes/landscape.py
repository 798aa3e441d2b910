"""Terrain for the scrolling backgrounds: tiling, ridges, mountains and water."""

import math
import re

from svg import WHITE, group, join, linear, mix, path, rect

WIDTH = 1920


def outline(points):
    """Closed path data in whole units, which keeps a wood of hundreds of trees small."""
    return "M" + " ".join(f"{round(x)},{round(y)}" for x, y in points) + "Z"


def shape(points, fill, **more):
    return path(outline(points), fill, **more)


def copies(x, reach, width=WIDTH):
    """Where a thing at x has to be drawn so that it carries on across the tile's edges."""
    x %= width
    return [at for at in (x - width, x, x + width) if -reach < at < width + reach]


def place(shapes, x, y=0, scale=1, reach=130, flip=False, width=WIDTH):
    """Stands a drawing on x, y. Reach is how far it spreads sideways before it is scaled."""
    drawing = join(shapes)
    return [group(drawing, x=at, y=round(y), scale=round(scale, 2), flip=flip)
            for at in copies(round(x), reach * scale, width)]


def spread(rng, count, start=0, end=WIDTH):
    """Uneven positions that neither pile up nor leave large gaps."""
    step = (end - start) / count
    return [round(start + step * (i + rng.uniform(0.1, 0.9))) for i in range(count)]


def hazed(shapes, colour, share):
    """The drawing with every colour moved towards that of the air or the water."""
    return re.sub(r"#[0-9A-F]{6}", lambda found: mix(found[0], colour, share), join(shapes))


def mirrored(shapes, y=0, squash=0.7):
    return group(shapes, transform=f"translate(0 {y * (1 + squash):g}) scale(1 {-squash})")


def ridge(level, *waves):
    """A height for every x. A wave is (crests per tile, height, phase), so the line tiles."""
    return lambda x: level + sum(
        height * math.sin(math.tau * crests * x / WIDTH + phase) for crests, height, phase in waves)


def land(line, bottom, fill, **more):
    crest = " ".join(f"{x},{line(x):.1f}" for x in range(-16, WIDTH + 17, 16))
    return path(f"M{crest} {WIDTH + 16},{bottom} -16,{bottom}Z", fill, **more)


def slope(name, line, bottom, top_colour, foot_colour, depth=150):
    """Land that changes colour on the way down, as mist or shadow gathers at its foot."""
    top = round(min(line(x) for x in range(0, WIDTH, 16)))
    return [linear(name, 0, top, 0, top + depth, (0, top_colour), (1, foot_colour)),
            land(line, bottom, f"url(#{name})")]


def treeline(rng, line, count, height, fill, drop=0):
    """A far conifer wood as one silhouette."""
    data = []
    for x in spread(rng, count):
        tall = round(height * rng.uniform(0.65, 1.2))
        half, step, foot = round(tall * 0.17), tall // 2, round(line(x) + drop + 6)
        data += [f"M{at},{foot - tall}l{half},{step}h-2l{half},{step}H{at - 2 * half + 2}"
                 f"l{half},-{step}h-2z" for at in copies(x, tall)]
    return path("".join(data), fill)


def _flank(rng, run, height, steps=9):
    """Crags and shoulders from the summit at the origin down to the foot."""
    points = [(0, 0)]
    for i in range(1, steps + 1):
        across = (i + rng.uniform(-0.25, 0.25)) / steps
        down = (i + (rng.uniform(0.1, 0.4) if i % 2 else -rng.uniform(0.1, 0.4))) / steps
        points.append((run * across, height * down ** 0.96))
    return points[:-1] + [(run, height)]


def _spur(rng, start, lean, height, steps=7):
    x, y = start
    sway = (height - y) * 0.075
    return [start] + [(x + lean * i / steps + sway * rng.uniform(0.2, 1) * (-1) ** i,
                       y + (height - y) * i / steps) for i in range(1, steps + 1)]


def _snowcap(rng, left, right, reach):
    (x1, y1), (x2, y2) = right[reach], left[reach]
    hem = []
    for i in range(1, 14):
        share = (i + rng.uniform(-0.3, 0.3)) / 14
        tongue = rng.uniform(0.05, 0.42) if i % 2 else -rng.uniform(0.05, 0.26)
        hem.append(((x1 + (x2 - x1) * share) * (1 + tongue * 0.6),
                    (y1 + (y2 - y1) * share) * (1 + tongue)))
    return left[reach:0:-1] + right[: reach + 1] + hem


def _gully(rng, start, lean, height):
    edge = _spur(rng, start, lean, height, 6)
    widths = (0, 0.07, 0.07, 0.13, 0.1, 0.08, 0)
    back = [(x + (height - start[1]) * w * 1.3, y - 8) for (x, y), w in zip(edge, widths)]
    return edge + back[-2:0:-1]


def mountain(rng, name, run, height, snow):
    """Summit at the origin. Snow is how many crags down the cap reaches."""
    left, right = _flank(rng, -run, height), _flank(rng, run * rng.uniform(0.9, 1.1), height)
    spine = _spur(rng, (0, 0), run * 0.16, height)
    gullies = [_gully(rng, left[i], -run * 0.1, height * (0.62 + i * 0.06)) for i in (2, 4, 6)]
    gullies.append(_gully(rng, spine[2], -run * 0.3, height * 0.9))
    ribs = [_gully(rng, (right[i][0] - 14, right[i][1] + 14), run * 0.1, height * 0.85)
            for i in (2, 4)]
    return [shape(left[::-1] + right, f"url(#{name}Rock)"),
            shape(_snowcap(rng, left, right, snow), "#FFF9EE") if snow else None,
            shape(right + spine[::-1], f"url(#{name}Shade)"),
            path("".join(map(outline, gullies)), f"url(#{name}Shade)", opacity=0.6),
            path("".join(map(outline, ribs)), WHITE, opacity=0.09)]


def mountains(rng, name, foot, colours, summits):
    """A range whose summits are (x, height, run, snow); colours are rock, shade and mist."""
    rock, shade, mist = colours
    for index, (x, height, run, snow) in enumerate(summits):
        own = f"{name}{index}"
        yield linear(f"{own}Rock", 0, 0, 0, height, (0.35, rock), (1, mist))
        yield linear(f"{own}Shade", 0, 0, 0, height, (0, shade, 0.5), (0.5, shade, 0.46),
                     (1, shade, 0.04))
        yield place(mountain(rng, own, run, height, snow), x, foot - height, reach=run * 1.2)


def ripples(rng, count, top, bottom, colour, length=90, thickness=4, **more):
    for x in spread(rng, count):
        y, long = rng.randint(top, bottom), round(length * rng.uniform(0.35, 1.4))
        for at in copies(x, long):
            yield rect(at - long // 2, y, long, thickness, colour, thickness / 2, **more)


def far_water(rng, scenery, shore, bottom, pale, deep):
    """Scenery with its own reflection; they share a layer so that they scroll together."""
    scenery = join(scenery)
    sheet = (-8, shore, WIDTH + 16, bottom - shore)
    reflection = re.sub(r"<defs>.*?</defs>\n", "", scenery, flags=re.S)
    return [scenery, rect(*sheet, pale), mirrored(reflection, shore, 0.42),
            linear("water", 0, shore, 0, bottom - 30, (0, pale, 0.45), (0.6, deep, 0.7), (1, deep)),
            rect(*sheet, "url(#water)"), rect(-8, shore - 1, WIDTH + 16, 4, "#EAF3EA", opacity=0.7),
            ripples(rng, 60, shore + 10, shore + 130, WHITE, 80, 3, opacity=0.3)]


def near_water(top, bottom, colour, deep):
    """Fades in over the far water, so that the two layers read as one lake."""
    return [linear("lake", 0, top, 0, bottom, (0, colour, 0), (0.2, colour), (1, deep)),
            rect(-8, top, WIDTH + 16, bottom - top, "url(#lake)")]


def afloat(shapes, water):
    """A drawing whose waterline is y=0, above its reflection."""
    drawing = join(shapes)
    return [mirrored(hazed(drawing, water, 0.62), squash=0.6), drawing]

"""Walls, roofs and machinery for the factories. The ground is at y = 0 and up is negative."""

from shapes.goods import GOLD, IRON, LAMP, NIGHT, STEEL, ball, tube
from svg import CREAM, WHITE, circle, darker, group, lighter, path, polygon, rect, stroke

BRICK = "#B9583F"
SLATE = "#46566A"


def wall(x, width, height, colour, foot=0):
    top = foot - height
    return [
        rect(x, top, width, height, colour),
        rect(x + width - 16, top, 16, height, darker(colour, 0.2)),
        rect(x, top, width, 9, darker(colour, 0.25)),
        rect(x, foot - 12, width, 12, darker(colour, 0.32)),
    ]


def brick_wall(x, width, height, colour=BRICK):
    bricks = [
        rect(x + 4 + (row * 47 + column * 61) % (width - 38), -26 - row * 11, 15, 5,
             lighter(colour, 0.16) if (row + column) % 2 else darker(colour, 0.14))
        for row in range((height - 30) // 11)
        for column in range(width // 70 + 1)
    ]
    return [wall(x, width, height, colour), bricks]


def slab(x, y, width, colour=CREAM):
    """A flat roof or cornice that overhangs a wall of the given width."""
    return [rect(x - 7, y - 10, width + 14, 12, colour, 3),
            rect(x - 7, y - 1, width + 14, 3, darker(colour, 0.2))]


def hip_roof(x, y, width, height, colour=SLATE):
    right = x + width
    return [
        polygon([(x - 10, y), (x + 24, y - height), (right - 24, y - height), (right + 10, y)],
                colour),
        polygon([(right - 30, y), (right - 24, y - height), (right + 10, y)], darker(colour)),
        stroke([(x + 24, y - height), (right - 24, y - height)], lighter(colour), 5),
    ]


def gable(x, y, width, height, colour, roof=SLATE):
    peak = (x + width / 2, y - height)
    return [polygon([(x, y + 10), (x, y), peak, (x + width, y), (x + width, y + 10)], colour),
            stroke([(x - 7, y + 4), peak, (x + width + 7, y + 4)], roof, 13)]


def sawtooth(x, y, teeth, pitch, colour):
    for left in range(x, x + teeth * pitch, pitch):
        yield polygon([(left, y + 1), (left, y - 46), (left + pitch, y + 1)], colour)
        yield polygon([(left + 7, y - 4), (left + 7, y - 32), (left + pitch - 24, y - 4)],
                      "#BFE6EE")
        yield stroke([(left - 2, y - 48), (left + pitch, y - 1)], SLATE, 7)


def arch(x, y, width, height, fill):
    half = width / 2
    return path(f"M{x} {y + height}V{y + half}a{half} {half} 0 0 1 {width} 0V{y + height}Z", fill)


def arched_windows(x, y, count, pitch, height=44):
    for left in range(x, x + count * pitch, pitch):
        yield arch(left - 3, y - 3, 30, height + 7, CREAM)
        yield arch(left, y, 24, height, LAMP if (left * 3 + y) % 7 < 4 else "#4F7891")
        yield stroke(f"M{left + 12} {y + 1}v{height - 2}M{left + 1} {y + 18}h22", "#6B4A3A", 2)


def glazing(x, y, width, height, panes, colour="#8FD3E6", frame=NIGHT):
    pitch = width / panes
    yield rect(x - 3, y - 3, width + 6, height + 6, frame, 3)
    for pane in range(panes):
        left = x + pane * pitch + 1.5
        yield rect(left, y, pitch - 3, height, colour)
        yield polygon([(left, y), (left + pitch - 3, y), (left, y + height * 0.7)], WHITE,
                      opacity=0.28)


def door(x, width, height, colour="#3E6B62"):
    return [arch(x - 5, -height - 5, width + 10, height + 5, CREAM),
            arch(x, -height, width, height, colour),
            rect(x + width / 2 - 1.5, -height, 3, height, darker(colour, 0.4))]


def shutter(x, width, height, frame=GOLD):
    return [rect(x - 5, -height - 5, width + 10, height + 5, frame),
            rect(x, -height, width, height, NIGHT),
            [rect(x, -height + slat * 9, width, 7, STEEL) for slat in range(height // 14)]]


def smoke(x, y, colour=WHITE):
    puffs = ((2, -12, 11), (16, -28, 16), (42, -42, 21), (76, -50, 25))
    return [circle(x + dx, y + dy, r, colour, opacity=0.75 - r * 0.02) for dx, dy, r in puffs]


def chimney(x, height, colour=BRICK):
    return [
        polygon([(x - 20, 0), (x - 13, -height), (x + 13, -height), (x + 20, 0)], colour),
        polygon([(x + 6, 0), (x + 4, -height), (x + 13, -height), (x + 20, 0)], darker(colour)),
        tube(x - 15, 30 - height, 30, 12, CREAM), tube(x - 18, -height - 4, 36, 13, SLATE, 2),
    ]


def silo(x, width, height, colour, band):
    return [
        arch(x, -height, width, height, darker(colour, 0.2)),
        arch(x, 3 - height, width * 0.8, height - 3, colour),
        tube(x, -height * 0.68, width, 22, band), tube(x - 3, -14, width + 6, 14, IRON),
        stroke([(x + width * 0.6, -20), (x + width * 0.6, width / 2 - height)], IRON, 12,
               stroke_dasharray="2 7", stroke_linecap="butt"),
    ]


def pipe(data, colour=STEEL):
    return [stroke(data, darker(colour), 13), group(stroke(data, colour, 7), x=-1.5, y=-1.5)]


def truss(x, y, bays, colour, upright=False):
    """A lattice girder of 22 unit bays that runs right from x, y, or up."""
    zigzag = [(step * 11, 9 if step % 2 else -9) for step in range(bays * 2 + 1)]
    return group(stroke(zigzag, darker(colour, 0.15), 3),
                 stroke(f"M0-9H{bays * 22}M0 9H{bays * 22}", colour, 5),
                 x=x, y=y, angle=-90 if upright else 0)


def show(ware, x, y, size):
    """A trade good centred on x, y."""
    return group(ware(), x=x - size / 2, y=y - size / 2, scale=size / 192)


def sign(ware, x, y, radius, rim=CREAM):
    return [circle(x, y, radius, rim), circle(x, y, radius - 5, NIGHT),
            show(ware, x, y, radius * 1.45)]


def conveyor(x, count, ware):
    width = count * 54
    return [
        [rect(left, -24, 7, 24, IRON) for left in (x + 14, x + width - 21)],
        rect(x, -36, width, 16, NIGHT, 8),
        [circle(left, -28, 4, STEEL) for left in range(x + 9, x + width, 18)],
        [show(ware, x + 27 + item * 54, -57, 48) for item in range(count)],
    ]


def tree(x, scale=1, colour="#5C9E55"):
    return group(rect(-4, -40, 8, 40, "#6B4A32"), circle(12, -48, 21, darker(colour, 0.2)),
                 circle(-12, -50, 20, colour), circle(0, -70, 23, colour),
                 circle(-7, -76, 12, lighter(colour, 0.2)), x=x, scale=scale)


def mast(x, foot, height, light):
    return [stroke([(x, foot), (x, foot - height)], "#7C909D", 5),
            circle(x, foot - height, 13, light, opacity=0.3), ball(x, foot - height, 6, light)]

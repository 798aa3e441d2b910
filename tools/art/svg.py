"""Shapes, colours and the picture record that every set of art is built from.

Only what the game's rasteriser draws is offered: no text, clip paths, masks or filters.
Attributes are keywords, with an underscore for the hyphen: stroke_width=4.
"""

from dataclasses import dataclass

INK = "#151A1E"
PANEL = "#222B31"
RAISED = "#303C44"
EDGE = "#4A5860"
BRASS = "#D9A95B"
BRASS_EDGE = "#8F6A35"
CREAM = "#F6DEBA"
QUIET = "#97A5AB"
ENERGY = "#6FB3B1"
GREEN = "#78B455"
RED = "#CA7167"
WHITE = "#FFFFFF"


@dataclass
class Picture:
    """One file: its resource path without the extension, its size and its shapes."""

    path: str
    width: int
    height: int
    body: object

    def document(self):
        size = f'width="{self.width}" height="{self.height}"'
        box = f'viewBox="0 0 {self.width} {self.height}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {size} {box}>\n{join(self.body)}</svg>\n'


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def join(shapes):
    """Flattens any nesting of lists and generators of shapes; None is skipped."""
    if shapes is None:
        return ""
    return shapes if isinstance(shapes, str) else "".join(join(shape) for shape in shapes)


def _attributes(values):
    given = ((key.replace("_", "-"), value) for key, value in values.items() if value is not None)
    return "".join(f' {key}="{number(value)}"' for key, value in given)


def _element(tag, **values):
    return f"<{tag}{_attributes(values)}/>\n"


def _points(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


def rect(x, y, width, height, fill, radius=None, **more):
    return _element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return _element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, radius_x, radius_y, fill, **more):
    return _element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **more)


def polygon(points, fill, **more):
    return _element("polygon", points=_points(points), fill=fill, **more)


def path(data, fill, **more):
    return _element("path", d=data, fill=fill, **more)


def stroke(data, colour, width, **more):
    """An open line with round ends, from path data or from a list of points."""
    data = data if isinstance(data, str) else "M" + _points(data)
    style = {"stroke_linecap": "round", "stroke_linejoin": "round", **more}
    return path(data, "none", stroke=colour, stroke_width=width, **style)


def group(*shapes, x=0, y=0, scale=1, angle=0, flip=False, **more):
    """Mirrors, scales and turns the shapes about the origin, then moves them to x, y."""
    steps = [f"translate({number(x)} {number(y)})"] if x or y else []
    if angle:
        steps.append(f"rotate({number(angle)})")
    if scale != 1 or flip:
        steps.append(f"scale({-scale if flip else scale:.4g} {scale:.4g})")
    return f"<g{_attributes({'transform': ' '.join(steps) or None, **more})}>\n{join(shapes)}</g>\n"


def _gradient(tag, stops, **values):
    marks = "".join(
        _element("stop", offset=offset, stop_color=colour, stop_opacity=rest[0] if rest else None)
        for offset, colour, *rest in stops
    )
    head = _attributes({"gradientUnits": "userSpaceOnUse", **values})
    return f"<defs><{tag}{head}>\n{marks}</{tag}></defs>\n"


def linear(name, x1, y1, x2, y2, *stops):
    """Defines the fill "url(#name)". A stop is (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", stops, id=name, x1=x1, y1=y1, x2=x2, y2=y2)


def radial(name, x, y, radius, *stops):
    return _gradient("radialGradient", stops, id=name, cx=x, cy=y, r=radius)


def mix(first, second, share):
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def lighter(colour, share=0.22):
    return mix(colour, "#FFF6E4", share)


def darker(colour, share=0.25):
    return mix(colour, INK, share)

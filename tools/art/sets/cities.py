"""The station and the two office postcards of each city, and the offices' padlock badges."""

import re
from collections import namedtuple

from shapes import cities_halls as halls
from shapes import cities_landmarks as landmarks
from shapes.cities import (
    BRICK, COPPER, GLASS, GOLD, IRON, IVORY, LAMPLIGHT, SAND, SLATE, TILE, courses, dome,
    finial, ledge, openings, pediment, roof, row, shade, slab, spire, spokes, stand, storey, wall,
    windows,
)
from shapes.cities_street import (
    LEAF, WOOD, bench, cypress, fir, lamp, linden, luggage, palm, traveller,
)
from svg import (
    BRASS, BRASS_EDGE, PANEL, Picture, circle, darker, group, join, lighter, linear, mix, path,
    polygon, rect, stroke,
)

City = namedtuple("City", "name landmark hall tree plaster roofing accent office_top")
HOUSE_COLOURS = ("#E9C079", "#DDA08A", "#EFE2C8")


def _hipped(city):
    return roof(0, 0, 290, 56, city.roofing, 60), pediment(0, 0, 150, 44, IVORY)


def _mansard(city):
    return roof(0, 0, 284, 70, city.roofing, 22), windows(row(3, 80), 18, 20, 32)


def _stepped(city):
    steps = [storey(0, i * 22, 170 - i * 42, 22, city.plaster, IVORY) for i in range(4)]
    return roof(0, 0, 284, 52, city.roofing), steps, windows([0], 16, 20, 34)


def _domed(city):
    cap = [dome(0, 26, 110, 66, city.roofing), storey(0, 0, 116, 28, city.plaster, IVORY)]
    return roof(0, 0, 284, 28, city.roofing), cap, finial(-125, 30), finial(125, 30)


CITIES = [
    City("Madrid", landmarks.alcala_gate, halls.madrid, linden, BRICK, SLATE, "#C2483C", _domed),
    City("Lisbon", landmarks.belem_tower, halls.lisbon, palm, "#8DB8D8", TILE, "#3F7DB8", _hipped),
    City("Barcelona", landmarks.sagrada_familia, halls.barcelona, palm,
         "#EDB48A", "#3FA0A4", "#D9703F", _domed),
    City("Paris", landmarks.eiffel_tower, halls.paris, linden, SAND, SLATE, "#3B5C94", _mansard),
    City("Amsterdam", landmarks.windmill_and_canal_houses, halls.amsterdam, linden,
         "#94503E", SLATE, "#DD7F35", _stepped),
    City("Berlin", landmarks.brandenburg_gate, halls.berlin, linden,
         "#D9A05B", COPPER, "#8E4A38", _mansard),
    City("Prague", landmarks.tyn_church, halls.prague, linden,
         "#E5A08E", TILE, "#4A8878", _stepped),
    City("Warsaw", landmarks.palace_of_culture, halls.warsaw, fir,
         "#DE8263", COPPER, "#B8403C", _hipped),
    City("Vienna", landmarks.st_stephens_and_wheel, halls.vienna, linden,
         "#EFCB72", COPPER, "#3F8A66", _domed),
    City("Budapest", landmarks.parliament, halls.budapest, linden,
         "#A9C2A0", "#A8483E", "#46687E", _mansard),
    City("Rome", landmarks.colosseum, halls.rome, cypress, "#D9814E", TILE, "#8E3A3C", _hipped),
    City("Kiev", landmarks.st_sophia, halls.kiev, linden, "#F2D478", "#4C86B8", "#4C86B8", _domed),
    City("Moscow", landmarks.st_basil, halls.moscow, fir,
         "#8CC0B0", "#35705E", "#B5443A", _stepped),
]


def _hill(city):
    """Lifts the landmark clear of the train."""
    yield path("M560 0Q620 200 760 212H1440Q1600 200 1700 0z", shade(LEAF))
    yield [group(city.tree(), x=x, y=215, scale=0.75) for x in (790, 865, 1275, 1350)]
    yield group(city.landmark(), x=1068, y=228)
    yield storey(1068, 0, 690, 230, "#BFAE92"), courses(1068, 20, 690, 190, "#AD9C82")
    yield openings(row(7, 96, 1068), 0, 60, 120, "#7E705F")
    yield [group(city.tree(), x=x, y=y, scale=size)
           for x, y, size in ((1455, 170, 1.1), (1690, 0, 1.2), (115, 0, 1.4))]


def _houses(city):
    lots = ((190, 250), (1480, 170), (1590, 205))
    for (x, height), colour in zip(lots, HOUSE_COLOURS):
        yield storey(x, 0, 112, height, colour), roof(x, height, 126, 44, city.roofing)
        yield [windows(row(2, 46, x), y, 18, 34, shape=slab) for y in range(height - 62, 20, -66)]


def _canopy(city):
    left, bays = 200, 30
    for x in row(7, 190, 800):
        if not 230 < x < 700:
            yield slab(x, 0, 10, 165, IRON), slab(x, 0, 20, 22, IRON, 3)
            yield stroke(f"M{x - 30} 156q30 -4 30 -40q0 36 30 40", IRON, 5)
    for bay in range(bays):
        x, colour = left + 20 + bay * 40, IVORY if bay % 2 else city.accent
        yield circle(x, 162, 20, shade(colour)), slab(x, 162, 40.5, 30, colour)
    yield slab(800, 188, 1216, 10, darker(city.accent), 4)


def _platform():
    yield polygon([(0, 0), (110, 70), (1690, 70), (1800, 0)], "#8F8474")
    for y, count in ((6, 23), (32, 22)):
        yield openings(row(count, 71, 900), y, 66, 21, "#A69A86", slab)
    yield polygon([(0, 0), (110, 70), (1690, 70), (1800, 0), (1778, 0), (1686, 57), (114, 57),
                   (22, 0)], "#E6DAC0")
    yield openings(row(26, 60, 900), 61, 34, 5, GOLD, slab)


def _waiting(city):
    yield [group(lamp(), x=x) for x in (150, 1500, 1650)]
    yield [group(bench(), x=x) for x in (895, 1275, 1575)]
    yield [group(luggage(), x=x) for x in (215, 1060)]
    crowd = ((335, "#3B5C94", "#F0C19A", False, 1), (630, city.accent, "#C98E62", True, 1),
             (668, GOLD, "#C98E62", False, 0.66), (765, "#3F7060", "#8A5A3C", False, 1),
             (1025, "#D08A9A", "#F0C19A", True, 1), (1420, "#4A5870", "#E2AC84", False, 1.05))
    for x, coat, skin, skirt, size in crowd:
        yield group(traveller(coat, skin, skirt), x=x, scale=size, flip=skirt)


def station(city):
    scene = [_hill(city), _houses(city), group(city.hall(), x=480), _canopy(city), _waiting(city)]
    return [stand(scene, x=0, y=830), stand(_platform(), x=0, y=900)]


def _emblem(x, y, radius, colour):
    """The company's sign, a driving wheel."""
    rim = circle(x, y, radius, "none", stroke=colour, stroke_width=radius / 3.5)
    return [rim, spokes(x, y, 0, radius, range(0, 360, 45), colour, radius / 6)]


def _company_flag():
    yield path("M0 166q26 12 50 0t50 -2v-62q-26 -10 -50 2t-50 0z", GOLD)
    yield path("M72 159q14 0 28 5v-62q-14 -5 -28 -5z", BRASS), _emblem(42, 136, 18, "#6B4A24")


def _shutters(xs, y):
    return [[slab(x, y, 38, 54, WOOD), courses(x, y + 6, 38, 46, darker(WOOD, 0.4), 10)]
            for x in xs]


def _office(city, bought):
    pane, frame = LAMPLIGHT if bought else GLASS, darker(city.plaster, 0.5)
    yield slab(-92, 290, 6, 172, IRON), circle(-92, 464, 7, GOLD)
    yield group(_company_flag(), x=-89, y=290) if bought else None
    yield group(city.office_top(city), y=290), storey(0, 0, 270, 290, city.plaster, IVORY)
    yield wall(0, 0, 274, 112, lighter(city.plaster, 0.45)), ledge(0, 112, 284, IVORY)
    for y in (138, 212):
        yield windows(row(4, 62), y, 32, 50, frame, shape=slab, pane=pane)
        yield None if bought else _shutters(row(4, 62), y)
    yield windows([0], 6, 54, 88, darker(city.accent), pane=pane)
    yield windows((-88, 88), 26, 52, 56, frame, shape=slab, pane=pane)
    if bought:
        for x in (-88, 88):
            yield [slab(at, 72, 14, 26, IVORY if i % 2 else city.accent, 3)
                   for i, at in enumerate(row(5, 14, x))]
        yield circle(0, 114, 24, PANEL), _emblem(0, 114, 16, GOLD)
    else:
        yield [stroke(f"M{x - 28} 36l56 36m0 -36l-56 36", WOOD, 11) for x in (-88, 0, 88)]


def _fence():
    yield [slab(360, y, 700, 7, darker(WOOD, 0.4)) for y in (8, 34)]
    yield [[wall(x, -8, 15, 56, WOOD), spire(x, 48, 15, 11, WOOD)] for x in row(27, 26, 360)]


def _dusk(shapes):
    """Drains every colour of the drawing towards evening blue."""

    def drain(match):
        red, green, blue = bytes.fromhex(match[0][1:])
        grey = "#" + f"{round(red * 0.3 + green * 0.55 + blue * 0.15):02X}" * 3
        return mix(mix(match[0], grey, 0.6), "#1C2440", 0.4)

    return re.sub(r"#[0-9A-Fa-f]{6}\b", drain, join(shapes))


def _sky(bought):
    top, low = ("#4F96C6", "#BFE0E4") if bought else ("#4A5578", "#DDBDB0")
    yield linear("sky", 0, 0, 0, 400, (0, top), (1, low)), rect(0, 0, 720, 480, "url(#sky)", 28)
    if bought:
        yield circle(262, 84, 62, "#FFF3CE", opacity=0.3), circle(262, 84, 36, "#FFF3CE")
        for x, y in ((520, 40), (96, 34)):
            yield rect(x, y, 104, 20, "#EAF3F2", 10), rect(x + 24, y - 14, 52, 26, "#EAF3F2", 13)
    else:
        yield path("M262 50a32 32 0 1 0 30 44a27 27 0 0 1 -30 -44z", "#D9DCE4")
        stars = ((50, 46), (150, 70), (200, 30), (345, 48), (570, 36), (675, 64), (690, 150))
        yield [circle(x, y, 2.5, "#C5CAD8") for x, y in stars]


def _square(city, bought):
    heights = (70, 104, 84, 120, 76, 96, 66, 110, 88)
    yield stand([[slab(x, 0, 80, height, "#93B4C2"), roof(x, height, 80, 18, "#84A6B8", 16)]
                 for x, height in zip(row(9, 80, 360), heights)], x=0, y=410)
    yield stand(city.landmark(), x=482, y=402, scale=0.64)
    yield rect(0, 400, 720, 26, LEAF), rect(0, 422, 720, 6, IVORY)
    yield path("M0 428H720v24a28 28 0 0 1 -28 28H28a28 28 0 0 1 -28 -28z", "#C9B696")
    for y, count in ((444, 9), (464, 10)):
        yield [rect(x, y, 34, 5, "#B5A080", 2) for x in row(count, 68, 343)]
    yield stand(city.tree(), x=676, y=424, scale=0.5)
    yield stand(_office(city, bought), x=150, y=446, scale=0.82)
    if bought:
        yield stand(traveller(city.accent, "#E2AC84"), group(luggage(), x=70),
                    group(traveller("#3B5C94", "#C98E62", True), x=390), x=300, y=458, scale=0.62)
    else:
        yield stand(_fence(), x=0, y=458)


def postcard(city, bought):
    square = _square(city, bought)
    return [_sky(bought), square if bought else _dusk(square)]


def padlock(is_open):
    shackle = "M62 62V32a19 19 0 0 1 38 0v10" if is_open else "M43 62V42a21 21 0 0 1 42 0v20"
    yield circle(64, 64, 63, "#78B455" if is_open else BRASS_EDGE), circle(64, 64, 57, PANEL)
    yield group(
        stroke(shackle, "#97A5AB", 12), group(stroke(shackle, "#E2E9EA", 4), x=-2, y=-1),
        group(rect(26, 58, 76, 58, BRASS_EDGE, 12), rect(26, 58, 71, 52, BRASS, 11),
              rect(33, 64, 7, 36, lighter(BRASS, 0.5), 3), circle(64, 80, 9, PANEL),
              path("M60 82h8l3 19h-14z", PANEL), x=-12 if is_open else 0),
        x=16, y=14, scale=0.75,
    )


def pictures():
    for city in CITIES:
        yield Picture(f"Stations/{city.name}", 1800, 900, station(city))
    for state, bought in (("Locked", False), ("Unlocked", True)):
        yield Picture(f"Images/OfficeImages/Office_{state}", 128, 128, padlock(bought))
        for city in CITIES:
            name = f"Images/OfficeImages/{city.name}_{state}"
            yield Picture(name, 720, 480, postcard(city, bought))

"""The rolling stock, its moving parts, its night overlays and its two icons."""

from shapes import train, train_engine as engine, train_wagons as wagons
from svg import BRASS, Picture, circle, group, stroke

LOADS = {
    "Steel": wagons.steel,
    "Wood": wagons.wood,
    "Coal": wagons.coal,
    "Oil": wagons.oil,
    "Water": wagons.water,
    "Cotton": wagons.cotton,
    "Sandstone": wagons.sandstone,
    "Bullion": wagons.bullion,
}


def framed(name, *shapes):
    return Picture(name, train.WIDTH, train.HEIGHT, shapes)


def centred(name, width, height, shapes):
    return Picture(name, width, height, group(shapes, x=width / 2, y=height / 2))


def vehicles():
    for kind, load in LOADS.items():
        good = "gold" if kind == "Bullion" else kind.lower()
        yield framed(f"SelectedCarImages/StorePrefab_{kind}", wagons.wagon(load))
        yield framed(f"SelectedCarImages/Car_{good}", wagons.wagon(load), train.car_wheels())
        yield framed(f"BlankImages/BLANK_StorePrefab_{kind}", train.lit_lanterns())
        yield framed(f"BlankImages/BLANK_{good}", train.lit_lanterns())
    yield framed("SelectedCarImages/StorePrefab_Gold", engine.locomotive())
    yield framed("SelectedCarImages/Car_GoldNew", engine.locomotive(), engine.running_gear())
    yield framed("BlankImages/BLANK_StorePrefab_Gold", train.lit_lanterns())
    yield framed("SelectedCarImages/BuyButtonLocked", wagons.ghost())


def moving_parts():
    for name, radius, draw in (
        ("CarWheel", train.CAR_RADIUS, train.car_wheel),
        ("DriveWheel", engine.DRIVE_RADIUS, engine.drive_wheel),
        ("PonyWheel", engine.PONY_RADIUS, engine.pony_wheel),
    ):
        yield centred(f"Train/{name}", 2 * radius, 2 * radius, draw())
    yield centred("Train/Rod", 248, 24, engine.rod())
    for kind in range(len(engine.CLOUDS)):
        yield centred(f"Train/Puff{kind + 1}", 128, 128, engine.puff(kind))
    yield Picture("Train/Headlight", 900, train.HEIGHT, engine.night_lights())


def ring(x, y, radius):
    return circle(x, y, radius, "none", stroke=BRASS, stroke_width=7)


def locomotive_icon():
    lines = ("M10 24H56M16 24V80M50 24V72M16 50H100Q110 50 110 62V78H58"
             "M86 50L81 26H103L98 50M62 50Q62 39 68 39T74 50M106 78L120 104H106")
    return [stroke(lines, BRASS, 7), ring(36, 88, 19), circle(36, 88, 5, BRASS), ring(82, 96, 11)]


def wagon_icon():
    lines = ("M12 48H116L106 84H22ZM48 48V84M80 48V84M6 76H19M109 76H122"
             "M26 48L40 30L54 35L68 22L86 30L102 48")
    return [stroke(lines, BRASS, 7), ring(38, 97, 11), ring(90, 97, 11)]


def pictures():
    yield from vehicles()
    yield from moving_parts()
    yield Picture("StoreIcons/Locomotive", 128, 128, locomotive_icon())
    yield Picture("StoreIcons/Wagon", 128, 128, wagon_icon())

"""The four scrolling backgrounds and the track. Layers are drawn in canvas coordinates."""

from random import Random

from shapes import landscape_things as things
from shapes.landscape import (
    WIDTH, afloat, far_water, hazed, land, mountains, near_water, place, ridge, ripples, slope,
    spread, treeline)
from svg import WHITE, Picture, darker, ellipse, group, lighter, linear, path, rect, stroke

# Top and bottom on the canvas, from the farthest layer to the nearest.
LAYERS = {"Peaks": (420, 1100), "Hills": (700, 1320), "Trees": (900, 1400),
          "Verge": (970, 1410), "Ground": (1470, 1620)}
AUTUMN = ("#E0913C", "#C9623C", "#E8B84E", "#B5523F", "#D97B3A", "#A5A04A")
POND = "#6FA5B0"
SEA = "#58A3BE"


def scattered(rng, count, line, draw, sizes, depth=0, span=(0, WIDTH)):
    """Things standing on or up to depth below a ridge, the farthest drawn first."""
    spots = sorted((line(x) + 6 + rng.uniform(0, depth), x) for x in spread(rng, count, *span))
    return [place(draw(), x, y, rng.uniform(*sizes), reach=95) for y, x in spots]


def forest_peaks(rng):
    yield mountains(rng, "far", 960, ("#B4C3D6", "#8CA0C4", "#C9D3D6"),
                    [(100, 330, 420, 2), (820, 380, 460, 2), (1560, 400, 440, 3)])
    yield mountains(rng, "near", 980, ("#8FA6C4", "#35599C", "#B2C6CE"),
                    [(700, 330, 380, 0), (1880, 310, 400, 0), (420, 530, 520, 3),
                     (1420, 350, 380, 2), (1160, 460, 470, 3)])
    foothills = ridge(890, (2, 22, 1), (5, 14, 0))
    yield treeline(rng, foothills, 210, 26, "#88A9B4")
    yield slope("foot", foothills, 1100, "#88A9B4", "#ADC6C4")


def forest_hills(rng):
    back, front = ridge(940, (2, 40, 3), (3, 20, 1)), ridge(1040, (1, 26, 1), (3, 26, 4))
    yield treeline(rng, back, 150, 50, "#648F97")
    yield slope("back", back, 1320, "#648F97", "#9BBDB2", 200)
    yield treeline(rng, back, 120, 48, "#6A9798", 48)
    yield slope("woods", lambda x: back(x) + 48, 1320, "#6A9798", "#9BBDB2", 200)
    yield place(hazed(things.lookout(), "#7FA5A5", 0.25), 1010, front(1010) - 6, 1.25)
    yield slope("front", front, 1320, "#86AE7E", "#6E9C82", 220)
    for span, count in (((-260, 400), 52), ((760, 1420), 56)):
        yield scattered(rng, count, front, lambda: things.fir("#62968A"), (0.55, 0.95), 110, span)
    yield place(hazed(things.cabin("#B98555", "#9C4F42"), "#8FB2A8", 0.2), 570, 1060, 0.62)


def forest_trees(rng):
    back, front = ridge(1200, (2, 24, 0), (5, 10, 2)), ridge(1290, (3, 10, 1))
    yield treeline(rng, back, 70, 125, "#679786")
    yield slope("back", back, 1400, "#679786", "#8AB195")
    yield slope("glade", front, 1400, "#86B074", "#659562", 110)

    def spruce():
        return hazed(things.spruce(rng.choice(("#35695A", "#3B725C", "#32625A"))), "#8FB8A8", 0.24)

    for span, count, sizes in (((0, 420), 7, (1.2, 1.85)), ((460, 900), 5, (0.7, 1.1)),
                               ((930, 1480), 9, (1.1, 1.8)), ((1520, 1900), 4, (0.7, 1.2))):
        yield scattered(rng, count, front, spruce, sizes, 36, span)


def tundra_peaks(rng):
    yield mountains(rng, "far", 960, ("#CBDBEA", "#9BB4D8", "#DDE6EC"),
                    [(40, 400, 340, 4), (640, 370, 360, 4), (1300, 420, 350, 4)])
    yield mountains(rng, "near", 990, ("#A6C4DE", "#3F6FAE", "#D5E4EE"),
                    [(130, 320, 280, 4), (1130, 370, 300, 5), (900, 555, 400, 5),
                     (1790, 350, 290, 4), (390, 450, 340, 5), (1560, 490, 370, 5)])
    yield slope("field", ridge(925, (3, 14, 1), (5, 8, 0)), 1100, "#F2F6F8", "#C4D7E8", 110)


def tundra_hills(rng):
    back, front = ridge(985, (2, 26, 2), (3, 16, 0)), ridge(1050, (2, 30, 4.6), (3, 12, 2))
    yield slope("back", back, 1320, "#DCE8F2", "#A9C3DC", 170)
    for span in ((80, 420), (820, 1120), (1400, 1760)):
        yield scattered(rng, 20, back, lambda: things.fir("#84A6B8"), (0.3, 0.6), 36, span)
    yield slope("front", front, 1320, "#FAFBFA", "#B5CCE1", 230)
    for x, size in ((850, 0.6), (895, 0.78), (1120, 0.66), (1165, 0.45), (1800, 0.5),
                    (1850, 0.62)):
        yield place(things.spruce("#5B8791", snowy=True), x, front(x) + 22, size)
    yield ellipse(1030, 1044, 120, 9, "#C5D8E8")
    yield place(things.cabin("#B9573F", "#EDF3F8"), 1000, 1040, 0.95)
    for x, size in ((110, 0.8), (200, 0.7), (262, 0.48)):
        yield place(things.reindeer("#94765F"), x, front(x) + 16, size)
    yield ripples(rng, 22, 1100, 1220, WHITE, 150, 5, opacity=0.35)


def tundra_trees(rng):
    back, front = ridge(1215, (3, 16, 0), (2, 14, 2)), ridge(1280, (4, 10, 1))
    yield treeline(rng, back, 44, 84, "#94B2C6")
    yield slope("back", back, 1400, "#D8E5F0", "#A9C2D9", 110)
    yield slope("drift", front, 1400, "#E9F0F5", "#AFC6DB", 110)
    for span in ((330, 640), (1330, 1560)):
        yield scattered(rng, 4, front, lambda: things.spruce("#4F7F88", True), (0.9, 1.6), 30, span)
    for span in ((20, 300), (760, 1040), (1620, 1800)):
        yield scattered(rng, 3, front, lambda: things.birch(rng), (0.85, 1.25), 30, span)


def autumn_peaks(rng):
    shore = ridge(888, (3, 6, 0))
    downs = ridge(826, (2, 22, 1), (5, 12, 3))
    scenery = [
        mountains(rng, "far", 900, ("#C9BDCE", "#9E97BE", "#E0D2C6"),
                  [(260, 300, 480, 0), (1240, 330, 480, 2)]),
        mountains(rng, "near", 900, ("#B79FAE", "#5E578C", "#DBC4B4"),
                  [(1000, 270, 400, 0), (700, 410, 520, 2), (1700, 360, 500, 2)]),
        treeline(rng, downs, 130, 24, "#B99A8A"),
        slope("downs", downs, 900, "#C5A083", "#D8BC98", 100),
        hazed(scattered(rng, 100, shore, lambda: things.copse(rng.choice(AUTUMN)), (0.55, 1.0)),
              "#D5BCA4", 0.42)]
    return far_water(rng, scenery, 896, 1100, "#B9D2CE", POND)


def wooded_point(rng, half):
    """A spit of autumn woodland, tallest in the middle."""
    for count, lift, haze in ((half // 26, 30, 0.28), (half // 19, 10, 0.1)):
        for x in spread(rng, count, -half + 24, half - 24):
            swell = 1 - (x / half) ** 2
            conifer = rng.random() < 0.25
            tree = things.fir("#4F7A68") if conifer else things.copse(rng.choice(AUTUMN))
            size = round((0.6 + swell * 0.7) * rng.uniform(0.85, 1.15), 2)
            yield group(hazed(tree, "#D5BCA4", haze), x=x, y=-round(lift * swell) - 4, scale=size)
    yield path(f"M{-half - 24},0Q0,-36 {half + 24},0z", "#A39A58")
    yield stroke(f"M{-half - 30},0H{half + 30}", "#E9DDB8", 4)


def autumn_hills(rng):
    yield near_water(1030, 1320, POND, "#558C9C")
    yield place(afloat(wooded_point(rng, 270), POND), 240, 1000, reach=320)
    village = [group(things.chapel(), x=-150, y=-12, scale=0.95),
               group(wooded_point(rng, 170), x=70), path("M-250,0Q-120,-32 0,0z", "#A39A58")]
    yield place(afloat(village, POND), 1240, 985, reach=320)
    yield place(afloat(things.rowing_boat(), POND), 760, 1010, 0.85)
    yield ripples(rng, 90, 1004, 1080, POND, 70, 3, opacity=0.8)
    yield ripples(rng, 50, 1020, 1270, "#D5E8E2", 100, 4, opacity=0.35)


def autumn_trees(rng):
    bank = ridge(1272, (2, 14, 0), (5, 7, 1))
    yield land(lambda x: bank(x) - 9, 1400, "#CDBB8A")
    yield slope("bank", bank, 1400, "#9C9A55", "#757A46", 130)

    def maple():
        return hazed(things.maple(rng, rng.choice(AUTUMN)), "#B5A583", 0.24)

    for x, size in ((60, 1.6), (520, 1.25), (1380, 1.7), (1640, 1.3)):
        yield place(things.spruce("#4C7360"), x, bank(x) + 14, size)
    for span, count in (((80, 520), 4), ((1340, 1700), 3)):
        yield scattered(rng, count, bank, maple, (1.0, 1.6), 40, span)
    yield scattered(rng, 5, bank, lambda: things.reeds(rng, "#B5A35C"), (0.5, 0.7), 6, (640, 1260))


def lake_peaks(rng):
    coast = ridge(856, (2, 14, 1), (5, 9, 0))
    scenery = [
        mountains(rng, "far", 884, ("#B7CBD8", "#8CA6C6", "#D3DEDA"),
                  [(620, 190, 400, 0), (280, 290, 480, 2), (1480, 230, 460, 0)]),
        mountains(rng, "near", 884, ("#94B6B6", "#4A7894", "#B9D2CC"),
                  [(40, 140, 320, 0), (1230, 170, 340, 0)]),
        treeline(rng, coast, 150, 16, "#88B0A8"),
        slope("coast", coast, 884, "#88B0A8", "#A5C6B4", 50)]
    yield far_water(rng, scenery, 880, 1100, "#B2DADA", SEA)
    for x, y in ((520, 912), (940, 902), (1700, 918)):
        boat = hazed(things.sailing_boat("#44607A", "#FFFAEE"), "#B2DADA", 0.25)
        yield place(afloat(boat, "#9CCAD2"), x, y, 0.32)


def lighthouse_island():
    return [group(things.fir("#4F8872"), x=-112, y=-50, scale=0.6),
            things.islet(200, 62, "#82B068"),
            group(things.cabin("#F6EAD4", "#C4523F"), x=52, y=-54, scale=0.56),
            group(things.lighthouse(), x=-46, y=-52, scale=0.96)]


def pine_island(rng):
    pines = [group(things.spruce("#4F8872"), x=x, y=-30, scale=round(rng.uniform(0.34, 0.62), 2))
             for x in spread(rng, 6, -90, 80)]
    return [things.islet(150, 36, "#82B068"), pines]


def lake_hills(rng):
    yield near_water(1030, 1320, SEA, "#3F88A8")
    yield place(afloat(lighthouse_island(), SEA), 820, 1010, reach=240)
    yield place(afloat(pine_island(rng), SEA), 1560, 975, reach=180)
    yield place(afloat(things.boulder("#B5AA9A"), SEA), 1080, 1016, 0.6)
    for x, y, size, jib in ((330, 1020, 1.0, "#E8875A"), (1260, 985, 0.68, "#F0C45E"),
                            (1870, 1000, 0.75, "#FFFAEE")):
        yield place(afloat(things.sailing_boat("#3D5872", jib), SEA), x, y, size)
    yield ripples(rng, 80, 1018, 1100, SEA, 70, 3, opacity=0.8)
    yield ripples(rng, 70, 1024, 1290, "#D9F0EE", 100, 4, opacity=0.35)


def lake_trees(rng):
    beach = ridge(1296, (2, 10, 2), (5, 6, 0))
    yield land(lambda x: beach(x) - 14 + (beach(x * 3) - 1296) * 0.4, 1400, "#D9F0EE", opacity=0.6)
    yield slope("sand", beach, 1400, "#E6D5A6", "#BFAE80", 100)
    for span in ((40, 420), (760, 1000), (1380, 1720)):
        yield scattered(rng, 5, beach, lambda: hazed(things.reeds(rng, "#7AA56A"), SEA, 0.15),
                        (0.7, 1.2), 14, span)
    yield scattered(rng, 5, beach, lambda: things.boulder("#B0A99E"), (0.5, 1.0), 24)
    for x, size in ((1150, 1.55), (1250, 1.1)):
        yield place(things.maple(rng, "#84B274"), x, beach(x) + 24, size)


def telegraph_line(snowy):
    for x in range(-480, WIDTH + 1, 960):
        wires = f"M{x + 30},1003q450,64 900,0M{x + 22},1037q458,64 916,0"
        yield stroke(wires, "#3C4850", 2, opacity=0.4)
    yield [place(things.telegraph_pole(snowy), x, 1400) for x in (480, 1440)]


def verge(rng, turf, timber, plant, small, snowy=False):
    line = ridge(1372, (5, 4, 0), (8, 3, 1))
    yield telegraph_line(snowy)
    yield scattered(rng, 9, line, plant, (0.65, 1.15))
    for x, posts in ((90, 6), (930, 8)):
        yield group(things.fence(posts, timber, snowy), x=x, y=1380)
    yield slope("turf", line, 1410, turf, darker(turf, 0.16), 40)
    yield scattered(rng, 34, line, small, (0.6, 1.0), 14)


def forest_verge(rng):
    return verge(rng, "#5E9150", "#A5815A", lambda: things.bush(rng, "#548C54"),
                 lambda: rng.choice((things.tuft("#6FA35A"), things.tuft("#4F8049"),
                                     things.flowers("#F3E6C0"))))


def tundra_verge(rng):
    return verge(rng, "#E4EDF4", "#8A7262", lambda: things.boulder("#8F9DAE", things.SNOW),
                 lambda: hazed(things.tuft("#B09A78"), "#E4EDF4", rng.uniform(0, 0.6)), snowy=True)


def autumn_verge(rng):
    return verge(rng, "#8C8A48", "#8A6647",
                 lambda: things.bush(rng, rng.choice(("#B0733C", "#A05A3E", "#8F8F48"))),
                 lambda: things.tuft(rng.choice(("#B5A35C", "#C28F45", "#777A40"))))


def lake_verge(rng):
    return verge(rng, "#7CA560", "#EFE6D2", lambda: things.bush(rng, "#6A9E68"),
                 lambda: rng.choice((things.tuft("#93B56C"), things.tuft("#68935A"),
                                     things.flowers("#EBA9B0"))))


def ground(colour, lip, litter):
    """The strip behind the price plates, kept low in contrast."""
    def draw(rng):
        edge, lower = ridge(1476, (13, 2, 0), (29, 2, 1)), ridge(1560, (2, 12, 0), (5, 6, 1))
        yield land(edge, 1620, lip)
        yield slope("soil", ridge(1492, (7, 4, 2), (17, 2, 0)), 1620, colour, darker(colour), 130)
        yield land(lower, 1620, darker(colour, 0.5), opacity=0.22)
        yield scattered(rng, 30, lambda x: 1514, lambda: things.tuft(lighter(colour, 0.06)),
                        (0.5, 0.9), 90)
        stone = hazed(things.boulder("#8F969A"), colour, 0.7)
        yield scattered(rng, 7, lambda x: 1530, lambda: stone, (0.25, 0.5), 70)
        yield ripples(rng, 46, 1500, 1610, litter, 11, 5, opacity=0.35)
    return draw


def track():
    rng = Random("track")
    yield linear("ballast", 0, 16, 0, 80, (0, "#6A645E"), (0.4, "#857C72"), (1, "#625B55"))
    yield rect(-8, 12, 976, 68, "url(#ballast)")
    for x in spread(rng, 230, 0, 960):
        stone = path("M-6,2l2,-5 6,-1 4,4 -3,4z", rng.choice(("#9C9387", "#57514C", "#8F877E")))
        yield place(stone, x, rng.randint(26, 76), rng.uniform(0.6, 1.2), reach=8, width=960)
    for x in range(10, 960, 60):
        yield rect(x + 3, 22, 42, 22, "#3F3833", 3, opacity=0.5), rect(x, 18, 40, 22, "#5E4230", 2)
        yield rect(x, 18, 40, 7, "#85613F", 2), stroke(f"M{x + 7},32h16", "#4A3326", 2)
    yield rect(-8, 0, 976, 18, "#5E6B73"), rect(-8, 0, 976, 6, "#D8E0E0")
    yield rect(-8, 6, 976, 3, "#424D55"), rect(-8, 15, 976, 4, "#8E9BA1")
    yield [rect(x + 13, 13, 14, 8, "#39434A", 2) for x in range(10, 960, 60)]
    for x in (240, 720):
        yield rect(x - 22, 7, 44, 8, "#8E9BA1", 2)
        yield things.discs([(x + dx, 11, 2) for dx in (-15, -6, 6, 15)], "#39434A")


SETS = {
    "Forest": (forest_peaks, forest_hills, forest_trees, forest_verge,
               ground("#34553C", "#4A7546", "#7FA565")),
    "Tundra": (tundra_peaks, tundra_hills, tundra_trees, tundra_verge,
               ground("#5F7A96", "#B9CDDF", "#C9DAE8")),
    "LakeForest": (autumn_peaks, autumn_hills, autumn_trees, autumn_verge,
                   ground("#504B2F", "#74713D", "#D9853C")),
    "Lake": (lake_peaks, lake_hills, lake_trees, lake_verge,
             ground("#3B5E4A", "#5C8655", "#C9C08F")),
}


def pictures():
    for name, drawings in SETS.items():
        for (layer, (top, bottom)), draw in zip(LAYERS.items(), drawings):
            body = group(draw(Random(name + layer)), y=-top)
            yield Picture(f"Images/Parallax/sets/{name}/{layer}", WIDTH, bottom - top, body)
    yield Picture("Images/World/Track", 960, 80, track())

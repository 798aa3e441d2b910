"""The CEO at his desk, on the road and in meetings."""

from random import Random

from shapes import people_rooms as rooms
from shapes import people_travel as travel
from shapes.people import Arm, arms, figure, fist, open_hand, thumb_up
from shapes.people_cast import BANKER, CEO
from shapes.people_faces import both, shade
from shapes.people_rooms import PAPER, VELVET
from svg import BRASS, Picture, circle, darker, ellipse, group, path, rect, stroke

LEFT_RESTS = Arm((-126, 232), (-66, 256), fist)
RIGHT_RESTS = Arm((126, 232), (66, 256), fist)
TELEPHONE = "#5FC0B6"


def at_desk(*shapes):
    return group(*shapes, x=640, y=240, scale=1.2)


def receiver():
    return [stroke("M-34 4Q0 -20 34 4", TELEPHONE, 15), both(ellipse(36, 10, 17, 12, TELEPHONE))]


def desk(receiver_down=True):
    telephone = [
        path("M-48 0Q-44 -52 -18 -56H18Q44 -52 48 0Z", darker(TELEPHONE, 0.12)),
        circle(0, -26, 19, PAPER),
        circle(0, -26, 8, BRASS),
        group(receiver(), y=-66) if receiver_down else None,
    ]
    return [
        rooms.table(180, 1100, 520),
        path("M490 528H790L812 568H468Z", "#3F7458"),
        group(rooms.lamp(), x=310, y=552),
        group(telephone, x=880, y=556),
        group(rooms.books(), x=1004, y=560, scale=0.85),
    ]


def office():
    return [
        rooms.room("#3F6A6C"),
        rooms.window(90, 80, 300, 330, rooms.city_view(300, 330)),
        group(rooms.wall_map(), x=870, y=90),
        group(rooms.clock(42), x=640, y=62),
        group(rooms.plant(), x=1176, y=690, scale=0.95),
        at_desk(rooms.armchair("#8E3F38")),
        desk(receiver_down=False),  # The idle pictures add it, as one of them lifts it.
    ]


def seated(mood, poses, held=None, receiver_down=True, **look):
    """The desk is drawn again so that it hides the CEO's waist and carries his arms."""
    body = at_desk(figure(CEO, mood, (), **look))
    return [body, desk(receiver_down), at_desk(held, arms(CEO, poses))]


def reading():
    columns = "".join(f"M16 {y}L104 {y - 12}" for y in range(206, 250, 14))
    paper = [
        path("M0 116L-128 96V250L0 268Z", PAPER),
        path("M0 116L128 96V250L0 268Z", darker(PAPER, 0.1)),
        both(stroke(columns, "#B5A88E", 5)),
        stroke("M-108 122L-18 136", "#4A4650", 14),
        path("M-106 142L-16 156V192L-106 180Z", "#8FB8C0"),
        stroke("M20 184L48 156L66 168L102 122M84 124L102 122L103 140", rooms.LEAF, 7),
    ]
    poses = (Arm((-144, 244), (-136, 204)), Arm((144, 244), (136, 204)))
    hands = both(group(fist(CEO.skin), x=-134, y=200, angle=30))
    return [seated("reading", poses, tilt=-3), at_desk(paper, hands)]


def telephoning():
    poses = (LEFT_RESTS, Arm((136, 220), (98, 74), fist, -34))
    held = [
        stroke("M56 84C60 190 130 160 150 210S160 250 170 246", "#3A3038", 4),
        group(receiver(), x=66, y=44, angle=122, scale=1.3),
    ]
    ring = stroke("M112 -14Q124 0 120 18M130 -26Q148 -4 142 24", PAPER, 5)
    return [seated("grin", poses, held, False, tilt=6, turn=-4), at_desk(ring)]


def drinking_tea():
    poses = (Arm((-140, 226), (-100, 140), fist, 50), Arm((126, 232), (70, 216), open_hand, -86))
    held = group(rooms.teacup(), x=-26, y=132)
    return [seated("content", poses, held, tilt=-4), at_desk(group(rooms.saucer(), x=30, y=190))]


def dozing():
    poses = (LEFT_RESTS, Arm((122, 232), (88, 104), fist, -16))
    breaths = [
        group(stroke("M-12 -12H12L-12 12H12", PAPER, 6), x=x, y=y, scale=size, angle=-10)
        for x, y, size in ((-76, -78, 0.6), (-104, -110, 0.9), (-140, -150, 1.2))
    ]
    return [seated("asleep", poses, tilt=16), at_desk(breaths)]


def boardroom(weather=rooms.DAY):
    return [
        rooms.room("#BFA97E" if weather == rooms.DAY else "#8C8878", "#3C5A52"),
        rooms.window(450, 70, 380, 330, rooms.city_view(380, 330, weather), panes=3),
        group(rooms.chart(weather == rooms.DAY), x=50, y=56, scale=0.8),
    ]


def meeting():
    offer = (LEFT_RESTS, Arm((130, 226), (204, 180), open_hand, 70))
    ponder = (Arm((-116, 232), (-44, 124), fist), RIGHT_RESTS)
    left, right = {"x": 290, "y": 262, "scale": 1.1}, {"x": 990, "y": 262, "scale": 1.1}
    return [
        boardroom(),
        group(rooms.clock(), x=1170, y=110),
        group(rooms.armchair("#8E3F38"), figure(CEO, "grin", (), 8, 3), **left),
        group(rooms.armchair("#35665C"), figure(BANKER, "smile", (), -8, -4), **right),
        rooms.table(50, 1230, 520),
        path("M560 528H690L716 568H548Z", PAPER),
        stroke("M576 538H676M574 548H684M572 558H640", "#B5A88E", 4),
        group(rooms.saucer(), rooms.teacup(), x=790, y=556, scale=0.8),
        group(arms(CEO, offer), **left),
        group(arms(BANKER, ponder), **right),
    ]


def confetti():
    chance = Random(7)
    colours = ("#F2C23E", "#E8705F", "#7FD0C8", PAPER, "#9AD06A")
    for index in range(130):
        x, y, angle = 30 + chance.random() * 1220, 24 + chance.random() * 560, index * 47
        over_a_face = 150 < y < 390 and 120 < abs(x - 640) < 330
        if not over_a_face:
            curl = stroke("M-16 0q8 -14 16 0t16 0", colours[index % 5], 5)
            scrap = rect(-9, -5, 18, 10, colours[index % 5], 2)
            yield group(scrap if index % 4 else curl, x=x, y=y, angle=angle % 360)


def clasped_hands():
    fingers = [stroke(f"M{x} 6l-8 20", CEO.skin, 12) for x in (-4, 9, 22, 34)]
    return [
        path("M-52 -22L-10 -28L40 -8L36 18L-52 18Z", shade(CEO.skin, 0.08)),
        path("M52 -22L6 -28Q-26 -22 -30 4Q-20 30 10 26L52 18Z", shade(BANKER.skin, 0.2)),
        fingers,
        stroke("M-36 -16Q-8 -36 16 -18", CEO.skin, 15),
    ]


def deal_done():
    ceo = (Arm((-140, 230), (-160, 130), thumb_up, -6), Arm((104, 232), (138, 240)))
    client = (Arm((-104, 232), (-138, 240)), Arm((146, 210), (176, 120), fist))
    return [
        boardroom(),
        group(rooms.plant(), x=1170, y=690),
        group(figure(CEO, "laugh", ceo, 6, -4), x=410, y=280, scale=1.25),
        group(figure(BANKER, "laugh", client, -6, 4), group(rooms.sheet(), x=190, y=36, angle=12),
              x=870, y=280, scale=1.25),
        group(clasped_hands(), x=640, y=582, scale=1.15),
        rooms.floor(668, "#B87A48"),
        rooms.floor(696, "#9C6238"),
        confetti(),
    ]  # fmt: skip


def striding_client():
    poses = (Arm((-130, 230), (-150, 320), fist), Arm((124, 226), (190, 200), fist))
    return [
        stroke("M-44 350L-70 470L-140 560M44 350L104 450L116 572", "#5A4038", 72),
        stroke("M-156 580L-116 614M106 606H168", "#2F2A30", 40),
        group(travel.suitcase(160, 110, "#C98C4A"), x=-236, y=474),
        figure(BANKER, "stern", poses, 10, -8),
    ]


def deal_failed():
    slump = (Arm((-122, 232), (-88, 104), fist, 16), RIGHT_RESTS)
    seat = {"x": 290, "y": 280, "scale": 1.1}
    half = [path("M-50 -18H4L-6 -6L6 4L-4 18H-60Z", PAPER), stroke("M-44 -6H-18", "#B5A88E", 4)]
    return [
        boardroom(rooms.RAIN),
        rect(1010, 130, 236, 514, rooms.WOOD, 6),
        rect(1028, 148, 200, 496, "#F3D9A0"),
        path("M1228 148L1176 176V640L1228 644Z", darker(rooms.WOOD)),
        path("M1028 644H1228L1190 720H900Z", "#F3D9A0", opacity=0.25),
        group(striding_client(), x=1010, y=250, scale=0.7),
        group(rooms.armchair("#8E3F38"), figure(CEO, "sad", (), 0, -13), **seat),
        rooms.table(40, 760, 536),
        group(half, x=550, y=564, angle=-6),
        group(half, circle(-34, 6, 8, VELVET), x=590, y=564, angle=190),
        group(arms(CEO, slump), path("M70 -84Q52 -52 70 -50Q88 -52 70 -84Z", "#9FD6EE"), **seat),
    ]


SCENES = {
    "Wall": office,
    "Idle1": reading,
    "Idle2": telephoning,
    "Idle3": drinking_tea,
    "Idle4": dozing,
    "onWay1": travel.carriage,
    "onWay2": travel.city_drive,
    "Meeting": meeting,
    "DealDoneImage": deal_done,
    "DealFailImage": deal_failed,
}


def pictures():
    for name, draw in SCENES.items():
        yield Picture(f"Images/CeoPanel/{name}", 1280, 720, draw())

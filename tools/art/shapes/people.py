"""Puts a person together from a face, hair, clothes and a pose."""

from dataclasses import dataclass
from math import atan2, degrees

from shapes import people_faces as faces
from shapes.people_clothes import LINEN
from svg import darker, ellipse, group, lighter, path, rect, stroke


@dataclass(frozen=True)
class Person:
    skin: str
    jaw: str
    hair: object
    hair_colour: str
    clothes: object
    coat: str
    accent: str
    hat: object = None
    beard: object = None
    moustache: str = None
    glasses: object = None
    lips: str = None
    eyes: str = "#6B4226"
    nose: int = 10
    old: bool = False
    freckles: bool = False
    earrings: bool = False


@dataclass(frozen=True)
class Arm:
    """The hand follows the forearm unless it is given an angle of its own."""

    elbow: tuple
    wrist: tuple
    hand: object = None
    angle: int = None


def open_hand(skin):
    return [
        stroke("M12 -12L28 -28", faces.shade(skin, 0.12), 13),
        path("M-16 2Q-22 -24 -18 -50Q-14 -62 -2 -62Q16 -60 18 -46Q22 -20 16 2Z", skin),
        stroke("M-9 -54V-36M0 -58V-36M9 -54V-36", faces.shade(skin, 0.3), 2),
    ]


def fist(skin):
    knuckles = stroke("M-10 -40V-28M0 -41V-28M10 -40V-28", faces.shade(skin, 0.3), 2.2)
    return [rect(-21, -43, 42, 46, skin, 15), knuckles]


def thumb_up(skin):
    edge = faces.shade(skin, 0.3)
    return [
        path("M-16 2Q-32 -14 -24 -40Q-14 -54 -15 -72C-12 -86 6 -82 6 -66L4 -48H20V2Z", skin),
        path("M-16 2Q-26 -8 -27 -20Q-14 -4 20 -8V2Z", faces.shade(skin, 0.14)),
        [
            rect(-2, y, wide, 13, skin, 6.5, stroke=edge, stroke_width=1.6)
            for y, wide in ((-13, 27), (-25, 31), (-37, 33), (-49, 31))
        ],
    ]


HANGING = (Arm((-108, 240), (-106, 322), fist), Arm((108, 240), (106, 322), fist))
SALUTE = (Arm((-136, 72), (-106, 4), open_hand, 48), HANGING[1])
THUMBS_UP = (Arm((-120, 240), (-114, 128), thumb_up, -4), HANGING[1])


def arm(person, pose, side):
    (elbow_x, elbow_y), (x, y) = pose.elbow, pose.wrist
    along = degrees(atan2(x - elbow_x, elbow_y - y))
    cloth = darker(person.coat, 0.16 if side > 0 else 0.07)
    hand = pose.hand and pose.hand(person.skin)
    return [
        stroke([(side * 88, 136), pose.elbow], cloth, 48),
        stroke([pose.elbow, pose.wrist], darker(cloth, 0.15), 45),
        stroke([pose.elbow, pose.wrist], lighter(cloth, 0.1), 39),
        group(hand, x=x, y=y - 4, angle=along if pose.angle is None else pose.angle, flip=side > 0),
        group(rect(-22, -5, 44, 13, LINEN, 5), x=x, y=y, angle=along),
    ]


def arms(person, poses):
    return [arm(person, pose, side) for pose, side in zip(poses, (-1, 1)) if pose]


def torso(person):
    return [
        path("M-30 90L-88 112Q-102 122 -98 160L-90 340H90L98 160Q102 122 88 112L30 90Z",
             person.coat),
        path("M88 112Q102 122 98 160L90 340H62Q82 200 66 104Z", darker(person.coat, 0.12)),
        path("M-25 50V94Q0 132 25 94V50Z", faces.shade(person.skin, 0.1)),
        ellipse(0, 74, 25, 22, faces.shade(person.skin, 0.3)),
        person.clothes(person),
    ]  # fmt: skip


def face(person, mood, turn):
    """Shifting the features sideways by `turn` makes the head look that way."""
    return [
        faces.head(person),
        person.beard and person.beard(person),
        group(
            faces.complexion(person),
            faces.eyes(person, mood, turn / 2.5),
            faces.mouth(person, mood),
            person.moustache and faces.moustache(person),
            faces.nose(person),
            person.glasses and person.glasses(),
            x=turn,
        ),
    ]


def _tilted(shapes, tilt):
    return group(group(shapes, y=-70), y=70, angle=tilt)


def figure(person, mood="smile", poses=HANGING, turn=0, tilt=0):
    """A person down to the waist, with the origin between the eyes."""
    behind, fringe = person.hair(person.hair_colour)
    front = [face(person, mood, turn), fringe, person.hat]
    return [_tilted(behind, tilt), torso(person), _tilted(front, tilt), arms(person, poses)]

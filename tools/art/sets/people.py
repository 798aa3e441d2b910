"""Portraits of the foremen, the clients, the staff and the owner."""

from shapes import people_cast as cast
from shapes.people import SALUTE, THUMBS_UP, figure
from svg import Picture, group

SALUTING = ("Otto", "Ingrid", "Mateo", "Yuki")


def portrait(name, person, size=320, **pose):
    bust = group(figure(person, **pose), x=size // 2, y=size * 0.47, scale=size / 320)
    return Picture(name, size, size, bust)


def foremen():
    for name, person in cast.FOREMEN.items():
        yield portrait(f"ManagerImages/{name}_First", person)
        mood, poses = ("grin", SALUTE) if name in SALUTING else ("laugh", THUMBS_UP)
        yield portrait(f"ManagerImages/{name}_Second", person, mood=mood, poses=poses, tilt=4)


def clients():
    for index, person in enumerate(cast.CLIENTS):
        mood = "grin" if person in (cast.CHEF, cast.PUBLISHER, cast.MINE_OWNER) else "smile"
        tilt = (-3, 3, 0)[index % 3]
        yield portrait(f"Images/Clients/Client{index + 1}", person, mood=mood, turn=2, tilt=tilt)


def pictures():
    yield from foremen()
    yield from clients()
    yield portrait("Images/ManagerAvatar", cast.CEO, mood="grin", tilt=3)
    yield portrait("Images/PlayerAvatar", cast.OWNER)
    yield portrait("Images/CharacterImages/CEO", cast.CEO, 400)
    yield portrait("Images/CharacterImages/FleetDirector", cast.FLEET_DIRECTOR, 400)
    yield portrait("Images/CharacterImages/StaffDirector", cast.STAFF_DIRECTOR, 400, tilt=-3)

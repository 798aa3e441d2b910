"""White line icons, which the game tints. Most are a single stroked path on a 96 unit square."""

from shapes.goods import bolt, cog_points, star_points
from svg import WHITE, Picture, circle, path, polygon, rect, stroke

WEIGHT = 7
SOLID = {"stroke": WHITE, "stroke_width": WEIGHT, "stroke_linejoin": "round"}


def ring(x, y, radius):
    arc = f"a{radius} {radius} 0 1 0"
    return f"M{x - radius} {y}{arc} {2 * radius} 0{arc} {-2 * radius} 0Z"


def box(x, y, width, height, radius=7):
    arc = f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}H{x + width - radius}{arc} {radius} {radius}"
        f"V{y + height - radius}{arc} {-radius} {radius}"
        f"H{x + radius}{arc} {-radius} {-radius}V{y + radius}{arc} {radius} {-radius}Z"
    )


FACE = ring(48, 48, 38)

LINES = {
    "close": "M23 23 73 73M73 23 23 73",
    "menu": "M17 26H79M17 48H79M17 70H79",
    "check": "M17 51 38 72 79 26",
    "plus": "M48 18V78M18 48H78",
    "left": "M61 18 31 48 61 78",
    "right": "M35 18 65 48 35 78",
    "up": "M18 61 48 31 78 61",
    "down": "M18 35 48 65 78 35",
    "coin": FACE + "M59 36C53 29 37 30 37 40S59 46 59 56 42 67 36 60M48 24V31M48 65V72",
    "lock": box(19, 42, 58, 43) + "M31 42V28a17 17 0 0 1 34 0V42M48 60V71",
    "clock": FACE + "M48 26V49L63 59",
    "refresh": "M15 42A34 34 0 0 1 78 33M80 14V34H60M81 54A34 34 0 0 1 18 63M16 82V62H36",
    "help": FACE + "M36 38C36 24 60 24 60 38 60 47 48 46 48 55",
    "info": FACE + "M48 45V68",
    "warning": "M48 12 88 81H8ZM48 39V56",
    "save": "M14 20Q14 14 20 14H66L82 30V76Q82 82 76 82H20Q14 82 14 76Z"
            "M31 14V33H57V14M29 82V54H67V82",
    "cloud": "M27 74A18 18 0 0 1 25 38 23 23 0 0 1 70 40 17 17 0 0 1 71 74Z",
    "signin": "M54 14H74Q82 14 82 22V74Q82 82 74 82H54M12 48H60M43 30 61 48 43 66",
    "terms": "M48 25Q32 14 10 19V74Q32 69 48 80 64 69 86 74V19Q64 14 48 25V80"
             "M23 37 35 39M23 54 35 56M61 39 73 37M61 56 73 54",
    "reset": "M16 58A34 34 0 1 0 19 32M15 13V35H37",
    "quit": "M29 24A34 34 0 1 0 67 24M48 10V47",
    "stocks": "M48 10 83 28V68L48 87 13 68V28ZM13 28 48 46 83 28M48 46V87",
    "factory": "M12 82V44L33 31V44L54 31V44H65V14H82V82ZM30 61V67M47 61V67M64 61V67",
    "contract": "M19 10H60L78 28V86H19ZM33 35H53M33 51H64M33 67H55",
    "fleet": box(20, 10, 56, 59, 13) + "M20 41H76M42 23H54M34 70 23 87M62 70 73 87",
    "company": "M12 34 48 11 84 34ZM24 47V70M48 47V70M72 47V70M12 83H84",
    "manager": ring(48, 29, 17) + "M16 84C16 50 80 50 80 84Z",
    "upgrade": "M21 45 48 18 75 45M21 77 48 50 75 77",
    "ceo": box(10, 29, 76, 52) + "M33 29V15H63V29M10 52H86M48 48V60",
    "swap": "M15 30H80M63 13 80 30 63 47M81 66H16M33 49 16 66 33 83",
    "gift": box(12, 32, 72, 18, 3) + "M19 50V85H77V50M48 32V85"
            "M48 32C42 2 14 14 31 31M48 32C54 2 82 14 65 31",
    "video": box(9, 19, 78, 58, 11),
    "depart": "M18 19H70L85 34 70 49H18ZM45 9V19M45 49V86M28 86H62",
    "market": "M20 13H76L87 36a13 12 0 0 1-26 0 13 12 0 0 1-26 0 13 12 0 0 1-26 0Z"
              "M19 49V84H77V49M19 67H77",
    "station": "M9 84H87M14 84V52H30V27L48 10 66 27V52H82V84M39 84V70a9 9 0 0 1 18 0V84"
               + ring(48, 38, 7),
    "office": "M9 85H87M18 85V11H60V85M60 40H79V85M32 27H46M32 42H46M32 57H46M39 73V85",
    "bag": "M19 44Q19 23 40 23H56Q77 23 77 44V78Q77 86 69 86H27Q19 86 19 78Z"
           "M37 23V20a11 11 0 0 1 22 0V23M33 86V59H63V86M39 42H57",
    "ticket": "M9 23H87V38a10 10 0 0 0 0 20V73H9V58a10 10 0 0 0 0-20ZM60 24V32M60 45V51M60 64V72",
    "trophy": "M28 12H68V38a20 20 0 0 1-40 0ZM28 21H11Q10 45 29 46M68 21H85Q86 45 67 46"
              "M48 58V72M30 85 35 72H61L66 85Z",
    "shares": "M42 20A33 33 0 1 0 76 54H42ZM56 10A31 31 0 0 1 86 40H56Z",
    "chart": "M12 13V83H85M27 63 44 43 57 55 81 26M65 24H82V41",
    "pin": "M48 87C32 70 19 55 19 39a29 29 0 0 1 58 0C77 55 64 70 48 87Z" + ring(48, 39, 10),
    "route": ring(20, 76, 9) + ring(76, 20, 9)
             + "M30 76H65a14 14 0 0 0 0-28H31a14 14 0 0 1 0-28H66",
    "swipe": "M40 66V40a7 7 0 0 1 14 0V55L71 59Q78 61 77 69L73 87H42L25 68Q30 58 40 66"
             "M15 18H81M24 9 15 18 24 27M72 9 81 18 72 27",
    "calendar": box(13, 19, 70, 66) + "M13 40H83M32 10V26M64 10V26",
    "trash": "M13 25H83M36 25V11H60V25M22 25 27 85H69L74 25M40 42V68M56 42V68",
}

DOTS = {
    "help": [(48, 69)],
    "info": [(48, 30)],
    "warning": [(48, 69)],
    "lock": [(48, 59)],
    "fleet": [(34, 55), (62, 55)],
    "calendar": [(31, 55), (48, 55), (65, 55), (31, 70), (48, 70)],
}

SHAPES = {
    "play": path("M30 19 78 48 30 77Z", WHITE, **SOLID),
    "pause": [rect(x, 17, 17, 62, WHITE, 5) for x in (23, 56)],
    "skip": [path("M21 22 60 48 21 74Z", WHITE, **SOLID), rect(68, 18, 10, 60, WHITE, 5)],
    "bolt": bolt(WHITE, **SOLID),
    "star": polygon(star_points(48, 51, 39, 18), WHITE, **SOLID),
    "video": path("M41 37 59 48 41 59Z", WHITE, **SOLID),
    "gear": [
        polygon(cog_points(48, 48, 39, 29, 7), "none", **SOLID),
        stroke(ring(48, 48, 11), WHITE, WEIGHT),
    ],
}


def pictures():
    for name in {**LINES, **SHAPES}:
        line = stroke(LINES[name], WHITE, WEIGHT) if name in LINES else None
        dots = [circle(x, y, 5, WHITE) for x, y in DOTS.get(name, ())]
        yield Picture(f"Icons/{name}", 96, 96, [line, dots, SHAPES.get(name)])

"""The 24 trade goods, each drawn on a 192 unit square."""

from shapes.goods import (
    BLUE, CORAL, GLOW, GOLD, IRON, LEAF, NIGHT, ORANGE, PEARL, PINK, STEEL, TEAL,
    VIOLET, ball, block, cog, sparkle, tube,
)
from svg import (
    BRASS, CREAM, WHITE, circle, darker, ellipse, group, lighter, path, rect, stroke,
)


def steel():
    return [
        path("M14 150 102 90H180L92 151Z", "#B8C8D1"),
        path("M62 92 150 32V102L62 150Z", "#647987"),
        path("M62 112V90L150 32V60Z", "#4B5D69"),
        path("M92 150 180 90V108L92 170Z", "#7D93A1"),
        path("M14 76 102 22H180L92 77Z", "#E3EDF1"),
        path("M92 76 180 22V40L92 95Z", "#8CA2B0"),
        path("M14 76H92V95H64V150H92V170H14V150H42V95H14Z", STEEL),
        stroke("M46 66 106 29", WHITE, 6),
    ]


def log(x, y):
    return group(
        stroke("M0 0 38-26", "#7E4E2A", 62), stroke("M-6-14 34-41", "#A06836", 20),
        stroke("M30 5 54-12", "#5F3A20", 4),
        circle(0, 0, 32, "#6B4124"), circle(0, 0, 27, "#F0C587"),
        circle(0, 0, 16, "none", stroke="#C9914F", stroke_width=4), circle(0, 0, 5, "#C9914F"),
        x=x, y=y,
    )


def wood():
    return [log(44, 140), log(110, 140), log(77, 84)]


def lump(x, y, scale, flip=False):
    return group(
        path("M-50 12-36-32 4-50 42-28 52 18 26 44-28 44Z", "#414B59", stroke="#8795A8",
             stroke_width=3, stroke_linejoin="round"),
        path("M-36-32 4-50 42-28 12-8-18-10Z", "#9CAABD"),
        path("M-50 12-36-32-18-10-12 22-28 44Z", "#6B788B"),
        path("M12-8 42-28 52 18 26 44 20 18Z", "#29313C"),
        x=x, y=y, scale=scale, angle=-14 if flip else 0,
    )


def coal():
    return [lump(98, 82, 1.15), lump(50, 138, 0.76, True), lump(138, 140, 0.8), sparkle(64, 42, 15)]


def drop(colour):
    return [
        path("M96 12C116 48 156 82 156 120a60 60 0 0 1-120 0C36 82 76 48 96 12Z",
             darker(colour, 0.18)),
        path("M96 12C112 48 142 82 142 116a53 51 0 0 1-106 2C36 82 76 48 96 12Z", colour),
        stroke("M56 124Q54 104 68 84", lighter(colour, 0.75), 11),
        circle(64, 143, 6, lighter(colour, 0.75)),
    ]


def oil():
    return [
        ellipse(96, 164, 56, 16, "#AD4A39"), tube(40, 30, 112, 134, "#D4553F"),
        path("M40 66Q96 88 152 66V132Q96 156 40 132Z", GOLD),
        path("M119 75Q136 72 152 66V132Q136 139 119 142Z", darker(GOLD, 0.2)),
        stroke("M39 64Q96 86 153 64M39 134Q96 158 153 134", "#F08A6E", 7),
        ellipse(96, 30, 58, 17, "#F59C80"), ellipse(96, 30, 48, 11, "#A83F31"),
        ellipse(116, 28, 10, 5, PEARL), group(drop("#22272F"), x=64, y=77, scale=0.33),
    ]


def water():
    return drop("#55B4F0")


def cotton():
    puffs = ((96, 50, 36), (52, 84, 35), (140, 84, 35), (96, 94, 38))
    return [
        stroke("M96 140Q98 166 84 180", "#8E5F36", 11),
        [[circle(x, y, r, "#CBD2DC"), circle(x - 4, y - 5, r - 5, "#FFFCF4")] for x, y, r in puffs],
        path("M96 154Q42 156 20 112 56 114 76 130 80 110 96 96 112 110 116 130 "
             "136 114 172 112 150 156 96 154Z", "#B07C44"),
        path("M96 154V96Q112 110 116 130 136 114 172 112 150 156 96 154Z", "#8A5B31"),
    ]


def stone(x, y, width, colour):
    return [
        block(x, y, width, 52, 26, colour),
        stroke(f"M{x + 3} {y + 17}q{width / 4} -7 {width / 2} 0t{width / 2 - 6} 0",
               darker(colour, 0.16), 5),
        stroke(f"M{x + 3} {y + 36}q{width / 4} 6 {width / 2} 0t{width / 2 - 6} 0",
               lighter(colour, 0.35), 6),
    ]


def sandstone():
    return [stone(10, 114, 70, "#DB9F68"), stone(85, 114, 72, "#D28C58"),
            stone(44, 56, 82, "#E8B982")]


def ingot(x, y):
    return group(
        path("M0 42 10 0 34-26H82L94 14 70 42Z", "#B97F1F"),
        path("M10 0 34-26H82L60 0Z", "#FFE895"), path("M0 42 10 0H60L70 42Z", "#F7C238"),
        path("M16 36 30 6H41L27 36Z", "#FFDD70"), x=x, y=y,
    )


def gold():
    return [ingot(10, 120), ingot(88, 120), ingot(48, 72), sparkle(150, 44, 22),
            sparkle(32, 66, 13)]


def plastics():
    return [
        rect(48, 14, 34, 24, CORAL, 5),
        path("M50 36H80V48H112Q136 48 136 74V160Q136 174 122 174H38Q24 174 24 160V88Q24 66 50 52Z"
             "M100 64Q92 64 92 72V92Q92 100 100 100H112Q120 100 120 92V72Q120 64 112 64Z",
             "#5CCBC0", fill_rule="evenodd"),
        stroke("M38 100V90Q38 76 54 66", "#CFF6EC", 8), rect(24, 114, 112, 36, PEARL),
        [tube(x, 114, 20, 16, GOLD, 3) for x in (100, 130)], block(90, 130, 72, 48, 16, GOLD),
        [tube(x, 112, 20, 14, ORANGE, 3) for x in (104, 138)],
    ]


def spanner(colour=STEEL):
    return [
        stroke("M0-44V76", colour, 22), stroke("M0-24V58", darker(colour, 0.25), 7),
        path("M-12-92A32 32 0 1 0 12-92V-66L0-58-12-66Z", lighter(colour, 0.35)),
        circle(0, 74, 5, NIGHT),
    ]


def hammer():
    return [
        tube(-10, -60, 20, 146, "#DDA05A", 7), tube(-12, 30, 24, 58, CORAL, 8),
        path("M-42-82H12Q42-80 52-50 32-62 16-58V-46H-42Z", "#D5E0E5"),
        rect(-42, -56, 58, 10, "#8497A3"), rect(-48, -86, 18, 44, STEEL, 4),
    ]


def tools():
    return [group(spanner(), x=96, y=98, angle=-42), group(hammer(), x=94, y=100, angle=42)]


def fabric():
    return [
        path("M30 66H150Q146 120 180 156L160 158 152 172 134 164 120 176 104 166 88 176 "
             "72 166 54 172Q26 130 30 66Z", "#C84A5C"),
        stroke("M62 80Q60 126 84 162M112 80Q112 126 138 156", CREAM, 9, opacity=0.75),
        stroke("M38 116H152M50 144H164", CREAM, 7, opacity=0.5),
        rect(28, 80, 124, 14, "#8F3044", 6), rect(12, 26, 146, 60, "#E5687A", 22),
        stroke("M34 40H136", "#F6A3A8", 8),
        stroke("M62 28Q48 56 62 84M112 28Q98 56 112 84", CREAM, 8, stroke_linecap="butt"),
        ellipse(154, 56, 22, 30, "#F6A3A8"),
        stroke("M154 56c8 8-8 18-11 2s22-30 23-2", "#A63A50", 5),
    ]


def pane(x, y, colour):
    return group(
        path("M0 22 88 0 96 4V126L8 148 0 144Z", "#E8FBFF"),
        path("M8 27 96 5V126L8 148Z", colour),
        path("M8 92 62 14 86 8 8 122ZM28 143 96 46V60L41 140Z", WHITE, opacity=0.55), x=x, y=y,
    )


def glass():
    return [pane(22, 10, "#57AFC4"), pane(72, 34, "#96DBEA"), sparkle(164, 38, 20)]


def optics():
    half = [
        tube(16, 26, 36, 26, IRON, 6), path("M16 48H54L76 128H6Z", BRASS),
        path("M42 48H54L76 128H56Z", darker(BRASS)), stroke("M24 58 21 92", CREAM, 6),
    ]
    lenses = [
        [circle(x, 130, 40, "#E9C77F"), circle(x, 130, 32, NIGHT), ball(x, 130, 27, "#62C4F2")]
        for x in (52, 140)
    ]
    return [rect(76, 60, 40, 48, IRON), tube(87, 46, 18, 32, STEEL, 5), group(half, x=96),
            group(half, x=96, flip=True), lenses]


def yarn():
    dark = "#A84674"
    return [
        stroke("M60 120 164 20M84 130 180 58", CREAM, 7), ball(164, 20, 9, BRASS),
        ball(178, 59, 9, BRASS), stroke("M90 166Q130 184 150 164T180 168", PINK, 8),
        circle(82, 104, 68, "#C95C8A"), circle(77, 99, 61, PINK),
        stroke("M52 46Q108 72 126 152M76 39Q124 66 141 132M104 43Q134 64 147 104", dark, 5),
        stroke("M18 96Q40 74 72 60M18 120Q48 92 90 78M30 144Q60 112 104 98M50 161Q78 132 115 120",
               dark, 5),
        stroke("M30 74Q36 62 48 58", "#FFD0DE", 6),
    ]


def mechanics():
    return [cog(70, 112, 62, BRASS, 10), cog(142, 54, 42, STEEL, 8),
            cog(154, 148, 29, "#D47F52", 7)]


def electronics():
    pins = [stroke(f"M{n} 46V146M46 {n}H146", GOLD, 8) for n in (74, 96, 118)]
    pads = ((34, 52), (158, 140), (140, 34), (52, 158))
    return [
        rect(18, 20, 160, 160, "#276B42", 16), rect(14, 14, 160, 160, "#3F9E5E", 16),
        stroke("M46 74H34V52M146 118H158V140M118 46V34H140M74 146V158H52", "#A7E3A0", 5),
        [circle(x, y, 8, CREAM) for x, y in pads], pins, rect(58, 58, 76, 76, NIGHT, 8),
        rect(74, 74, 44, 44, STEEL, 5), path("M76 76H116L76 116Z", "#D5E0E5"),
    ]


def clothing():
    return [
        path("M70 22 36 36 8 84 40 102 52 82V172H140V82L152 102 184 84 156 36 122 22Z", BLUE),
        path("M122 172V76L140 56V172ZM140 82V56L166 94 152 102Z", darker(BLUE, 0.2)),
        stroke("M14 82 40 96M178 82 152 96", PEARL, 9), path("M70 22H122L96 54Z", "#27547D"),
        stroke("M96 56V168", lighter(BLUE, 0.3), 12, stroke_linecap="butt"),
        path("M72 16 96 50 76 66 58 28ZM120 16 96 50 116 66 134 28Z", PEARL),
        [circle(96, y, 4.5, WHITE) for y in (78, 110, 142)],
        path("M60 84H82V104L71 111 60 104Z", darker(BLUE, 0.25)),
    ]


def computers():
    keys = [stroke(f"M{x} {y}H{192 - x}", IRON, 6, stroke_dasharray="12 5", stroke_linecap="butt")
            for x, y in ((30, 155), (23, 166))]
    return [
        rect(76, 120, 40, 28, "#8497A3"), rect(20, 18, 152, 112, "#DAD9CC", 12),
        rect(31, 29, 130, 84, "#246CA6", 5), path("M33 31H120L66 111H33Z", "#3584C2"),
        stroke("M48 94 76 68 98 84 142 48", GLOW, 8), circle(152, 121, 4, LEAF),
        path("M24 146H168L184 174H8Z", PEARL), rect(8, 173, 176, 7, "#9EA8A8", 3), keys,
    ]


def synthetics():
    return [
        path("M76 24H116V72L166 156Q174 178 150 178H42Q18 178 26 156L76 72Z", "#CDEBF0"),
        path("M66 104Q82 96 98 104T128 106L157 157Q162 170 148 170H44Q30 170 35 157Z", VIOLET),
        path("M110 108 128 106 157 157Q162 170 148 170H124Z", darker(VIOLET, 0.2)),
        rect(68, 14, 56, 15, WHITE, 7), stroke("M86 40V74", WHITE, 6),
        stroke("M66 150 90 128 116 150", WHITE, 5),
        [circle(x, y, 9, WHITE) for x, y in ((66, 150), (90, 128), (116, 150))],
        ball(146, 56, 13, PINK), ball(162, 26, 9, VIOLET), circle(102, 82, 7, VIOLET),
    ]


def tech_tools():
    return [
        stroke("M150 58H184", "#D5E0E5", 9), path("M128 38 158 46V70L128 78Z", STEEL),
        rect(84, 86, 22, 24, CORAL, 6), path("M50 80H94L82 150H36Z", darker(GOLD, 0.15)),
        path("M48 92H68L57 146H37Z", IRON), rect(12, 26, 122, 64, darker(GOLD, 0.2), 22),
        rect(12, 26, 122, 52, GOLD, 22), rect(66, 44, 50, 22, NIGHT, 8),
        stroke("M76 55H106", GLOW, 8), stroke("M30 46V66M44 46V66", darker(GOLD, 0.5), 6),
        rect(24, 144, 88, 32, "#7A8E9B", 9), stroke("M42 161H48M64 161H70M86 161H92", GLOW, 9),
    ]


def mechatronics():
    return [
        stroke("M66 146 38 76 108 32", darker(ORANGE, 0.22), 32),
        stroke("M63 144 35 74 106 29", ORANGE, 24), stroke("M108 32 138 66", STEEL, 18),
        stroke("M120 114 116 86 138 66 166 72 178 98", "#D5E0E5", 11),
        [[ball(x, y, r, STEEL), circle(x, y, r * 0.42, NIGHT)]
         for x, y, r in ((38, 76, 21), (108, 32, 19), (138, 66, 12))],
        path("M36 164a32 34 0 0 1 64 0Z", ORANGE), circle(68, 150, 7, GLOW),
        rect(18, 162, 100, 18, "#8497A3", 5), cog(152, 120, 23, GOLD, 7),
    ]


def robots():
    return [
        stroke("M96 22V44", STEEL, 7), ball(96, 18, 11, CORAL),
        stroke("M56 136 26 146V168M136 136 166 146V168", "#8497A3", 15),
        rect(80, 112, 32, 20, IRON), rect(52, 126, 88, 54, CORAL, 10),
        rect(72, 140, 48, 26, CREAM, 5), circle(86, 153, 6, TEAL), circle(106, 153, 6, GOLD),
        rect(24, 62, 144, 32, CORAL, 8), rect(38, 38, 116, 82, "#8497A3", 16),
        rect(38, 38, 106, 76, "#C5D3DA", 16),
        [[circle(x, 70, 18, NIGHT), ball(x, 70, 12, "#FFD84F")] for x in (70, 120)],
        rect(68, 95, 56, 13, NIGHT, 4), stroke("M82 97V106M96 97V106M110 97V106", PEARL, 4),
    ]


def future_wear():
    half = [
        path("M0 36H30L64 50 86 146 62 152 46 98 40 174H0Z", "#7458D0"),
        path("M0 56H40L34 98 0 122Z", PEARL), path("M28 36Q72 30 78 72L42 66Z", "#C7CDEE"),
        path("M0 40 22 12 36 20 30 46 0 62Z", PEARL),
        stroke("M62 84 72 132M28 118 16 134V152", GLOW, 6), stroke("M64 150 84 145", PINK, 10),
        rect(0, 160, 42, 16, "#C7CDEE"),
    ]
    return [
        rect(74, 16, 44, 34, "#3C2F78"), group(half, x=95.5), group(half, x=96.5, flip=True),
        circle(96, 86, 18, "#3C2F78"), circle(96, 86, 12, GLOW), rect(84, 157, 24, 22, PINK, 5),
    ]


def androids():
    return [
        rect(78, 118, 36, 40, IRON), stroke("M88 130V154M104 130V154", GLOW, 4),
        path("M22 182Q26 150 72 146L96 164 120 146Q166 150 170 182Z", PEARL),
        path("M96 164 120 146Q166 150 170 182H96Z", "#B9C9D6"),
        rect(42, 56, 108, 36, BLUE, 12),
        path("M96 8C160 8 150 84 134 110Q114 138 96 138T58 110C42 84 32 8 96 8Z", PEARL),
        path("M96 8C160 8 150 84 134 110Q114 138 96 138 144 84 96 8Z", "#B9C9D6"),
        [[ellipse(x, 73, 15, 11, NIGHT), circle(x, 73, 7.5, GLOW)] for x in (75, 117)],
        stroke("M76 14V36L86 46H106L116 36V14M62 94 72 104V122M130 94 120 104V122", "#8CA2B4", 3),
        stroke("M84 108Q96 119 108 108", IRON, 5), circle(96, 32, 6, BLUE),
    ]


WARES = (
    steel, wood, coal, oil, water, cotton, sandstone, gold, plastics, tools, fabric, glass, optics,
    yarn, mechanics, electronics, clothing, computers, synthetics, tech_tools, mechatronics, robots,
    future_wear, androids,
)

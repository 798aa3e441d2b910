"""Everyone who appears in the game."""

from shapes import people_clothes as wear
from shapes import people_faces as face
from shapes import people_hair as hair
from shapes.people import Person

PALE, FAIR, GOLDEN, TAN = "#F8D5BA", "#F2BF9B", "#EFC494", "#D99F6E"
BROWN, DEEP = "#B87B4F", "#A06843"
RAVEN, COCOA, CHESTNUT, GINGER = "#474562", "#5A4038", "#80502F", "#CF6A32"
BLOND, SILVER = "#E9C26A", "#D9DCE0"
BLUE_EYES, GREEN_EYES = "#4C8DB8", "#5C9460"
ROSE, WINE, SCARLET, GOLD = "#C9575A", "#8E3040", "#C9493F", "#E8B54E"

# fmt: off
FOREMEN = {
    "Otto": Person(FAIR, "round", hair.balding, SILVER, wear.overalls, "#E4D6B8", SCARLET,
                   hat=hair.driver_cap("#4F7BA8"), moustache="walrus", nose=13, old=True,
                   eyes=BLUE_EYES),
    "Greta": Person(PALE, "round", hair.ponytail, GINGER, wear.apron, "#5F9260", GOLD,
                    hat=hair.goggles("#6B4630"), lips=ROSE, freckles=True, eyes=GREEN_EYES, nose=8),
    "Mateo": Person(TAN, "square", hair.cropped, COCOA, wear.plaid, "#C5553F", GOLD,
                    hat=hair.flat_cap("#94805E"), beard=face.stubble, moustache="neat"),
    "Ingrid": Person(PALE, "heart", hair.plaits, BLOND, wear.uniform, "#41699E", SCARLET,
                     hat=hair.peaked_cap("#C24A42"), lips=ROSE, eyes=BLUE_EYES, nose=8),
    "Kwame": Person(DEEP, "square", hair.cropped, "#52403F", wear.safety_vest, "#4D7C8A", "#EE8434",
                    hat=hair.hard_hat("#F2C23E"), beard=face.short_beard, nose=13),
    "Yuki": Person(GOLDEN, "heart", hair.bob, RAVEN, wear.neckerchief, "#3E9A94", wear.LINEN,
                   glasses=face.round_glasses, lips=ROSE, nose=7),
    "Pavel": Person(FAIR, "long", hair.cropped, CHESTNUT, wear.roll_neck, "#6A7748", "#D8C9A6",
                    hat=hair.fur_hat("#A8937C"), beard=face.full_beard, moustache="walrus", nose=12,
                    eyes=GREEN_EYES),
    "Amara": Person(DEEP, "oval", hair.cropped, COCOA, wear.beads, "#96508E", "#4FB8AE",
                    hat=hair.head_wrap("#F0B23C"), lips=WINE, earrings=True, nose=11),
}

BANKER = Person(FAIR, "round", hair.balding, "#94623C", wear.suit, "#B75D3E", "#3F6A6A",
                beard=face.side_whiskers, nose=13, old=True)
FARMER = Person(FAIR, "round", hair.waves, CHESTNUT, wear.overalls, "#E3A85A", "#6BA35A",
                hat=hair.sun_hat("#EBCB7E"), lips=ROSE, freckles=True, eyes=GREEN_EYES, nose=8)
CHEF = Person(TAN, "round", hair.cropped, COCOA, wear.neckerchief, "#EFE9DC", SCARLET,
              hat=hair.chef_hat("#FFFBF2"), moustache="handlebar", nose=12)
PUBLISHER = Person(BROWN, "heart", hair.afro, "#654238", wear.pearls, "#E0A93F", "#2F7F7C",
                   lips=WINE, earrings=True)
SEA_CAPTAIN = Person("#E8AE8A", "square", hair.cropped, SILVER, wear.roll_neck, "#38598A",
                     "#EDE3CC", hat=hair.peaked_cap("#F4F0E6"), beard=face.full_beard,
                     moustache="neat", old=True, eyes=BLUE_EYES, nose=12)
CHEMIST = Person(TAN, "oval", hair.cropped, COCOA, wear.pearls, "#EEF0EC", "#2C6668",
                 hat=hair.headscarf("#3F9A98"), lips=ROSE, nose=8)
RANCHER = Person(BROWN, "long", hair.cropped, "#4D3A36", wear.neckerchief, "#5B88B0", GOLD,
                 hat=hair.rancher_hat("#B98650"), beard=face.stubble, moustache="walrus")
JEWELLER = Person(PALE, "heart", hair.bun, "#D5CFE0", wear.pearls, "#9A4A72", "#5E3050",
                  glasses=face.winged_glasses, lips=SCARLET, old=True, earrings=True, nose=8)
MINE_OWNER = Person(PALE, "square", hair.cropped, GINGER, wear.apron, "#6F7F88", "#4F9A94",
                    hat=hair.miner_helmet("#C9D0D2"), beard=face.short_beard, freckles=True,
                    moustache="neat", nose=12, eyes=GREEN_EYES)
DESIGNER = Person(GOLDEN, "oval", hair.curls, RAVEN, wear.roll_neck, "#4F8A62", GOLD,
                  hat=hair.beret("#C24A4A"), beard=face.goatee, glasses=face.square_glasses, nose=9)
CLIENTS = (BANKER, FARMER, CHEF, PUBLISHER, SEA_CAPTAIN, CHEMIST, RANCHER, JEWELLER, MINE_OWNER,
           DESIGNER)

CEO = Person("#EDB68E", "square", hair.quiff, "#CDD1DA", wear.suit, "#6C66A6", GOLD,
             moustache="neat", glasses=face.round_glasses, eyes=BLUE_EYES, nose=11)
OWNER = Person(FAIR, "oval", hair.cropped, CHESTNUT, wear.bow_tie, "#2F7A74", SCARLET,
               hat=hair.top_hat("#4C566C"), moustache="handlebar", glasses=face.monocle)
FLEET_DIRECTOR = Person(BROWN, "square", hair.cropped, "#BDBDC2", wear.uniform, "#34755C", GOLD,
                        hat=hair.peaked_cap("#3C8468"), beard=face.goatee, moustache="neat",
                        old=True, nose=12)
STAFF_DIRECTOR = Person(GOLDEN, "heart", hair.waves, "#A5482F", wear.pearls, "#4A82B4", "#2C4A6E",
                        lips=SCARLET, earrings=True, eyes=GREEN_EYES, nose=8)
CONDUCTOR = Person(FAIR, "round", hair.cropped, "#ECE6DC", wear.uniform, "#3E6096", SCARLET,
                   hat=hair.peaked_cap("#3E6096"), beard=face.side_whiskers, moustache="handlebar",
                   old=True, nose=13)
CHAUFFEUR = Person(BROWN, "oval", hair.cropped, COCOA, wear.uniform, "#66737E", SCARLET,
                   hat=hair.peaked_cap("#66737E"))
# fmt: on

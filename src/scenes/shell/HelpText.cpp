#include "scenes/shell/HelpText.h"

namespace rv {
namespace {

const HelpTopic kTopics[] = {
    {"Your train",
     {"SelectedCarImages/Car_wood", "SelectedCarImages/Car_coal", "SelectedCarImages/Car_GoldNew"},
     {{{"Images/Coins", "Cars earn on the move",
        "Each car pays whenever its bar runs through. At a station all work rests, so keep "
        "rolling: the train earns even while you are away."},
       {"SelectedCarImages/Car_steel", "Tap a car to level it up",
        "Levels raise its pay and shorten its cycle. The x1 button sets how many one tap buys. "
        "The dark car at the end is the next to buy."},
       {"ManagerImages/Greta_Second", "Managers and upgrades",
        "Upgrades cost money, and manager levels cost energy. Both multiply what a car earns."}}}},
    {"The journey",
     {"Stations/Paris"},
     {{{"Images/OfficeImages/Barcelona_Unlocked", "Thirteen cities",
        "At a station, tap Depart and choose where to go. Near cities pay the best station bonus; "
        "far ones keep the train earning for days."},
       {"Images/EnergyCell", "Energy and the throttle",
        "Fill the tank from your energy bank, then open the throttle. The train runs faster and "
        "earns more, until the tank is dry."},
       {"Images/Coins", "Every arrival pays",
        "Distance, car levels and stocked goods are added up and multiplied. The stronger the "
        "train, the bigger the reward."}}}},
    {"Goods and factories",
     {"Images/FactoryImages/Plastics", "Images/FactoryImages/Robots"},
     {{{"Images/Crates", "Stock what you carry",
        "Under Stocks, each car has a slider. It turns that share of the car's pay into goods for "
        "your depots."},
       {"Trade_Images/robots", "Refine it",
        "A factory makes a dearer good out of two others while the train is under way. The chain "
        "leads all the way to androids."},
       {"Trade_Images/gold", "Sell at the market",
        "Prices change with every stop. A station that you have bought, for 100 energy, offers "
        "better ones."}}},
     false},
    {"Contracts",
     {"Images/Clients/Client2", "Images/Clients/Client5", "Images/Clients/Client8"},
     {{{"Images/Clients/Client1", "Take an order",
        "A client wants certain goods in a certain city. You can hold three contracts at a time."},
       {"Images/Crates", "Bring the goods",
        "Stock or make what is asked for, travel there and deliver. A green tick on the Contracts "
        "button says that you can."},
       {"Images/EnergyCell", "Earn money and energy",
        "Contracts fill your energy bank. So do the daily bonus, fleet chests and the video button "
        "beside the train."}}}},
    {"Fleet and staff",
     {"Images/FleetPanel/TrainFleet1", "Images/FleetPanel/TrainFleet4"},
     {{{"Images/FleetPanel/GoldenTicket", "Send trains out",
        "One ticket sends a fleet train on a trip. Longer trips bring more chests, and golden "
        "tickets better ones."},
       {"Images/FleetPanel/Chest3Open", "Open the chests",
        "Their cards hold money, energy and equipment, from normal to legendary."},
       {"Images/CharacterImages/FleetDirector", "Dress your staff",
        "Equipment counts once one of your three directors wears it. Sell spare items for "
        "energy."}}}},
    {"The CEO",
     {"Images/CeoPanel/Meeting"},
     {{{"Images/CharacterImages/CEO", "Off to a meeting",
        "Send your CEO to meet a client. The way there and back takes a while."},
       {"Images/Skills/Cunning", "A contest of skills",
        "Tactics, cunning, persuasion, barter and morale decide the deal. Levels and equipment "
        "raise them."},
       {"Images/CeoPanel/thumbUp", "Deals last",
        "Every deal that is won raises the income of all your cars."}}},
     false},
    {"The company",
     {"Images/OfficeImages/Rome_Unlocked", "Images/OfficeImages/Moscow_Unlocked"},
     {{{"Images/OfficeImages/Office_Unlocked", "Offices lift the limit",
        "Cars can rise only so far. Each office that you buy under Company allows more levels."},
       {"Images/Emblem", "Company value",
        "Train, factories, offices, stations and staff all add to it. Sign in to see how you "
        "rank."},
       {"Images/PlayerAvatar", "Sell shares, start stronger",
        "A sale takes your money, cars and offices, and multiplies your income for good. Wait for "
        "a bonus of x2 or more."}}},
     false},
};

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

}  // namespace rv

/*
 * Holds the hub's fixed tables of prices, limits and rewards, and the methods that add to and
 * search its lists. Two of the tables are computed by helpers, the others are written out. The Add
 * methods append in call order, and that order matters: the first store and the first factory get
 * the starting count, and the lookups search from the end.
 */
#include <limits>

#include "core/Factory.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/Character.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

// This order differs from that of CraftItemCostsList, for instance in the places of "tools" and
// "fabric", so a position in one list must not be used in the other. The names are in lower case,
// and a lookup has to lower its key to match.
constexpr const char* kGoodsInStockOrder[] = {
    "steel",      "wood",       "coal",         "oil",         "water",       "cotton",
    "sandstone",  "gold",       "plastics",     "tools",       "fabric",      "glass",
    "optics",     "yarn",       "mechanics",    "electronics", "clothing",    "computers",
    "synthetics", "tech tools", "mechatronics", "robots",      "future wear", "androids"};

std::map<std::string, float> UpgradeMultipliers() {
  std::map<std::string, float> multipliers;
  for (int level = 1; level <= 50; ++level) {
    // The integer division is intended: each full five levels count 10, each level beyond them 1.
    // Levels 4, 5, 6 and 9 give 4, 10, 11 and 14, and level 50 gives 100.
    multipliers[Format("lvl_{}", level)] = static_cast<float>(10 * (level / 5) + level % 5);
  }
  return multipliers;
}

// Each office adds 50 to the limit: 50 with none, 100 with one, 650 with twelve. The thirteenth
// removes it, for which the largest double stands; the loop stops short of that entry.
std::map<int, double> LevelLimits() {
  constexpr int kAllOffices = 13;
  std::map<int, double> limits{{kAllOffices, std::numeric_limits<double>::max()}};
  for (int offices = 0; offices < kAllOffices; ++offices) limits[offices] = 50 * (offices + 1);
  return limits;
}

}  // namespace

// Contracts draw their goods from this list by position, so its order is part of the rules.
const OrderedMap<std::string, double> gamemanager::CraftItemCostsList = {
    {"steel", 25'000},
    {"wood", 20'000},
    {"coal", 20'000},
    {"oil", 40'000},
    {"water", 10'000},
    {"cotton", 30'000},
    {"sandstone", 15'000},
    {"gold", 50'000},
    {"plastics", 200'000},
    {"glass", 560'000},
    {"optics", 6'800'000},
    {"fabric", 280'000},
    {"yarn", 2'960'000},
    {"tools", 260'000},
    {"mechanics", 1'860'000},
    {"electronics", 2'700'000},
    {"clothing", 38'880'000},
    {"computers", 54'200'000},
    {"synthetics", 28'440'000},
    {"tech tools", 125'520'000},
    {"mechatronics", 83'760'000},
    {"robots", 3'537'680'000},
    {"future wear", 3'065'760'000},
    {"androids", 78'625'280'000}};

const std::map<std::string, float> gamemanager::upgradeMultiplayerList = UpgradeMultipliers();

// The keys run from 0 to 12, one for each count below the thirteen at which storesBuyLimit lifts
// its limit. There is no entry for 13.
const std::map<int, double> gamemanager::officeCostList = {
    {0, 1e7},  {1, 1e8},  {2, 1e12}, {3, 1e14},  {4, 1e16},  {5, 1e18}, {6, 1e20},
    {7, 1e22}, {8, 1e25}, {9, 1e30}, {10, 1e35}, {11, 1e45}, {12, 1e50}};

const std::map<int, double> gamemanager::storesBuyLimit = LevelLimits();

const std::map<std::string, float> gamemanager::randeomMaterialQuantityLimit = {
    {"office_0", 50},      {"office_1", 250},     {"office_2", 2'500},   {"office_3", 25'000},
    {"office_4", 100'000}, {"office_5", 250'000}, {"office_6", 500'000}, {"office_7", 1e6f},
    {"office_8", 2.5e6f},  {"office_9", 5e6f},    {"office_10", 1e7f},   {"office_11", 5e7f},
    {"office_12", 1e8f},   {"office_13", 1e9f}};

const std::map<int, int> gamemanager::fleetChestCardRewardsCount = {{1, 3}, {2, 4}, {3, 5}, {4, 6}};

// Every good is entered with a stock of zero, so a good that the player has never owned is still
// found in the pool.
OrderedMap<std::string, double> gamemanager::EmptyCraftingPool() {
  OrderedMap<std::string, double> pool;
  for (const char* good : kGoodsInStockOrder) pool[good] = 0;
  return pool;
}

void gamemanager::AddStore(Ref<store> NewStore) {
  storeList.push_back(NewStore);
  // Tested after the push, so it holds for the first store added. Later stores keep the count they
  // came with.
  if (storeList.front() != NewStore) return;
  NewStore->storeCount = firstStoreCount;
  if (firstStoreCount > 0) NewStore->storeUnlocked = true;
}

void gamemanager::AddFactory(Ref<Factory> NewFactory) {
  factoryList.push_back(NewFactory);
  if (factoryList.front() == NewFactory) {
    NewFactory->factoryCount = firstStoreCount;
    // A starting count of zero leaves the lock as it was, so the first factory then still has to
    // be bought.
    if (firstStoreCount > 0) NewFactory->factoryUnlocked = true;
  }
  // Called for every factory, not just the first, and after it has joined the list and got its
  // count.
  NewFactory->SetProductStores();
}

void gamemanager::AddSeller(Ref<ProductSeller> NewSeller) { sellerList.push_back(NewSeller); }

void gamemanager::AddCar(Ref<Car> NewCar) { CarList.push_back(NewCar); }

void gamemanager::AddFleetTrain(Ref<FleetTrain> NewFleetTrain) {
  fleetTrainsList.push_back(NewFleetTrain);
}

void gamemanager::AddCharacter(std::shared_ptr<Character> NewCharacter) {
  characterList.push_back(std::move(NewCharacter));
}

void gamemanager::AddAcceptedContract(Ref<Contracts> NewContract) {
  AcceptedContractList.push_back(NewContract);
}

// Either name may contain the other, so a shortened or a lengthened name finds its store as well.
// If several match, the one added last wins; if none does, the result is an empty reference, which
// the caller must test.
Ref<store> gamemanager::FetchStore(const std::string& storename) {
  const auto found = std::find_if(storeList.rbegin(), storeList.rend(), [&](Ref<store> car) {
    return Contains(car->storeName, storename) || Contains(storename, car->storeName);
  });
  return found == storeList.rend() ? Ref<store>() : *found;
}

std::shared_ptr<Character> gamemanager::GetCharacter(CharacterRankLevel characterRank) {
  const auto found = std::find_if(characterList.rbegin(), characterList.rend(),
                                  [=](auto& each) { return each->characterRank == characterRank; });
  // Without a match the caller gets a new default Character, never null. It is not in
  // characterList, so changes made to it do not reach the hub's list.
  return found == characterList.rend() ? std::make_shared<Character>() : *found;
}

}  // namespace rv

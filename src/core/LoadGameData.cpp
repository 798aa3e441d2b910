/*
 * Takes the game scene from its start to a playable state. OnStarted reads the save, builds the
 * objects from the game-data document, then has the save applied and the rewards set up. The
 * building runs in a fixed order, because later elements look up earlier ones in the lists that
 * gamemanager holds. Broken game data surfaces as GameDataError and ends in ReportProblem, which
 * stops the game and blocks saving; any other exception goes to SaveSystem.
 */
#include "core/LoadGameData.h"

#include "core/gamemanager.h"
#include "core/store.h"
#include "core/utils.h"
#include "fleet/Character.h"
#include "journey/CalculationScript.h"
#include "persistence/EncryptionDES.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"
#include "platform/widgets/Label.h"
#include "services/DailyRewards.h"
#include "services/TimedRewards.h"

namespace rv {
namespace {

/// The tutorial and the car changer know these two by name.
constexpr const char* kRequiredCars[] = {"Zeradu Rodo", "Rorovavoviv Avuvi"};

std::string RequireText(const std::string& path) {
  std::optional<std::string> text = Resources::Current().FindText(path);
  if (!text) throw GameDataError(Format("The file \"{}\" is missing.", path));
  return std::move(*text);
}

// Turns the parser's error into a GameDataError, the only kind that OnStarted shows on the problem
// panel.
XmlElement ParseDocument(const std::string& text) try {
  return XmlElement::Parse(text);
} catch (const std::runtime_error& error) {
  throw GameDataError(Format("The document is not well-formed, at {}.", error.what()));
}

// The pointers lead into `document`, so it must outlive them.
std::vector<const XmlElement*> RequireAll(const XmlElement& document, const char* tag) {
  auto elements = document.FindAll(tag);
  if (elements.empty()) throw GameDataError(Format("The document has no \"{}\".", tag));
  return elements;
}

void RequireNamedCars() {
  for (const char* name : kRequiredCars) {
    const Ref<store> car = gamemanager::FetchStore(name);
    // FetchStore also finds a car by a part of its name, so the full name is compared as well: a
    // car called "Zeradu Rodo Express" would be found but does not count.
    if (car && car->storeName == name) continue;
    throw GameDataError(Format("No \"store\" is named \"{}\".", name));
  }
}

void RequireEveryRank() {
  using enum CharacterRankLevel;
  for (const CharacterRankLevel rank : {FleetDirector, StaffDirector, CEO}) {
    // Looks for GetCharacter's answer in the list itself, so an answer that is not one of the
    // loaded characters does not satisfy the rank.
    if (std::ranges::count(gamemanager::characterList, gamemanager::GetCharacter(rank))) continue;
    throw GameDataError("Each of the three ranks needs a \"Character\".");
  }
}

}  // namespace

// Left to the frame, an error from here on would be logged and no more: the game would go on
// with whatever was restored by then, perhaps nothing, and nobody would learn why.
void LoadGameData::OnStarted() try {
  // The encryption needs its password and salt before LoadEncryptedData reads the save below.
  EncryptionDES::Initialize(Settings::Text("textPassword"), Settings::Text("textSalt"));
  gamemanager::currentState = gamemanager::State::Loading;
  storesUpgradePanel = utils::FindInactiveObjects("StoreUpgradesListPanel");
  if (!storePanel || !storesUpgradePanel) {
    Log::Error(
        "Could not find critical references to load game data: storePanel={}, UpgradePanel={}",
        storePanel ? storePanel->name : "", storesUpgradePanel ? storesUpgradePanel->name : "");
  }
  SaveManager::LoadEncryptedData();
  // This inner block catches only broken game data. Other exceptions pass on to the handler at the
  // end of the function.
  try {
    LoadGameDataFromXML();
  } catch (const GameDataError& error) {
    return ReportProblem(error.what());
  }
  // Works on the objects just built, so it must come after them. With broken game data the return
  // above skips it, along with the rewards.
  SaveManager::LoadGameDataEncrypted();
  LoadDailyRewards();
  LoadTimedRewards();
} catch (const std::exception& error) {
  SaveSystem::RefuseFailedLoad(error);
}

void LoadGameData::LoadGameDataFromXML() {
  gameData = RequireText("GameData/" + Settings::Text("gameDataFile"));
  LoadCurrencyData();
  // The parsed document is a temporary that lives until BuildObjects returns, so nothing may keep
  // a pointer to one of its elements beyond that.
  BuildObjects(ParseDocument(gameData));
  OnLoadDataComplete.Raise();
}

void LoadGameData::BuildObjects(const XmlElement& document) {
  // The first car takes its level from the scalars, factories link to cars, and sellers to both.
  LoadGameManagerData(document);
  LoadStores(document);
  RequireNamedCars();
  LoadFactories(document);
  LoadCharacters(document);
  RequireEveryRank();
  LoadAvailableContracts(document);
  LoadCars(document);
  LoadSellers(document);
  LoadOffices();
  LoadStations();
  LoadFleetTrains(document);
}

// Gives each line of "BigNumbers" a power of ten in steps of a thousand: the first line names 1e6,
// the second 1e9, the third 1e12. The loop ends once ParseDouble gives no value, and names left
// over are ignored; 1e306 is the last such power a double can hold. Clearing first keeps a second
// call from listing the names twice.
void LoadGameData::LoadCurrencyData() {
  gamemanager::currencyArray.clear();
  int exponent = 6;
  for (std::string& name : Split(RequireText("BigNumbers"), '\n')) {
    const std::optional<double> value = ParseDouble(Format("1e{}", exponent));
    if (!value) break;
    gamemanager::currencyArray.push_back({exponent, *value, std::move(name)});
    exponent += 3;
  }
}

void LoadGameData::LoadGameManagerData(const XmlElement& document) {
  gamemanager::companyName = utils::LoadGameDataElement("CompanyName", document);
  gamemanager::gameName = utils::LoadGameDataElement("GameName", document);
  gamemanager::firstStoreCount = utils::LoadGameDataElementInt("FirstStoreCount", document);
  gamemanager::ShareholderMultiplier =
      utils::LoadGameDataElementFloat("ShareHolderBonusPercent", document);
  // Zero is allowed for both: it means a first car without levels and shareholders without a
  // bonus.
  if (gamemanager::firstStoreCount < 0 || gamemanager::ShareholderMultiplier < 0) {
    throw GameDataError("\"FirstStoreCount\" and \"ShareHolderBonusPercent\" cannot be below 0.");
  }
  Log::Info("fleet train count is : {}", gamemanager::fleetTrainsList.size());
}

void LoadGameData::LoadStores(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "store")) LoadStoreNodes(*element);
}

void LoadGameData::LoadFactories(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "Factory")) LoadFactoryNodes(*element);
}

void LoadGameData::LoadCharacters(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "Character")) LoadCharacterNodes(*element);
}

void LoadGameData::LoadAvailableContracts(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "AvailableContract"))
    LoadAvailableContractNode(*element);
}

void LoadGameData::LoadCars(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "Car")) LoadCarNodes(*element);
}

void LoadGameData::LoadSellers(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "ProductSeller")) LoadSellerNodes(*element);
}

void LoadGameData::LoadFleetTrains(const XmlElement& document) {
  for (const XmlElement* element : RequireAll(document, "FleetTrain")) LoadFleetNodes(*element);
}

// Walks the same names in the same order as LoadStations, so an office and a station at the same
// index belong to the same city if both lists started empty.
void LoadGameData::LoadOffices() {
  for (const std::string& city : gamemanager::Calculations->StationNames) {
    gamemanager::officeList.push_back({.OfficeName = city});
  }
}

void LoadGameData::LoadStations() {
  for (const std::string& city : gamemanager::Calculations->StationNames) {
    gamemanager::stationList.push_back({.StationName = city});
  }
}

void LoadGameData::LoadDailyRewards() {
  DailyRewards& daily = *gamemanager::DailyRewardsObj;
  // Resizing keeps entries already present and fills new ones with zero. Only the first day is
  // then marked as available.
  daily.availableRewardList.resize(DailyRewards::kDays);
  daily.claimedRewardList.resize(DailyRewards::kDays);
  daily.availableRewardList.front() = 1;
}

void LoadGameData::LoadTimedRewards() { gamemanager::TimedRewardsObj->AddRewards(); }

// Leaves the scene frozen with only the message on show. It returns normally, so OnStarted must
// leave right after calling it.
void LoadGameData::ReportProblem(const std::string& problem) {
  Log::Error("The game data is broken. {}", problem);
  // A save of the half-built game would erase the player's progress.
  gamemanager::dontSave = true;
  Time::scale = 0;
  for (const Ref<Object>& object : Scene::Current().Root().Children()) object->SetActive(false);
  problemText->text = problem;
  // Comes after the loop, which would switch the panel off again if it is one of the root's
  // children.
  problemPanel->SetActive(true);
}

}  // namespace rv

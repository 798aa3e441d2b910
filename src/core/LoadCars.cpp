// The game data's freight cars, and the car types that they can be given.

#include "core/Car.h"
#include "core/LoadGameData.h"
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "core/utils.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using namespace utils;

// A car may bring its own prefab by naming it in "StorePrefab"; without that child it is built
// from the common one. Either way the prefab must carry a store component, as the callers work on
// the reference returned here.
store& InstantiateCar(const XmlElement& element) {
  if (element.Child("StorePrefab"))
    return InstantiateNamed<store>(element, "StorePrefab", "Prefabs/");
  return *Instantiate("Prefabs/StorePrefab", element).Get<store>();
}

// Refuses an empty name and one that FetchStore already answers to, then gives the name to the
// component, its object and the label. The car itself joins the list only later, in
// LoadStoreNodes, so the lookup cannot find it and report a clash with itself.
void NameCar(store& car, const XmlElement& name) {
  // Cars are looked up by a part of their name.
  if (name.text.empty() || gamemanager::FetchStore(name.text)) {
    throw GameDataError(name, "must neither contain another car's name nor be contained in one");
  }
  car.storeName = car.Owner().name = name.text;
  if (const auto label = car.Owner().Find<Label>("StoreNameText")) label->text = name.text;
}

void SetIcon(store& car, const XmlElement& image) {
  car.storeImage = image.text;
  // A prefab without this image is accepted: the name is still kept in storeImage, and no picture
  // is loaded.
  if (const auto icon = car.Owner().Find<Image>("ImageButtonClick")) {
    icon->Load("StoreIcons/" + image.text);
  }
}

void CreateManager(store& car, const XmlElement& element) {
  float cost = 0;
  std::string name;
  bool unlocked = false;
  // In spite of its tag, "ManagerLocked" says whether the manager is at work from the start.
  ReadChildren(element, {{"ManagerCost", Into(cost)},
                         {"ManagerName", Into(name)},
                         {"ManagerLocked", Into(unlocked)}});
  // An unnamed manager gets no portraits. A manager named "Ann" would get ManagerImages/Ann_First
  // and ManagerImages/Ann_Second.
  const auto portrait = [&name](const char* pose) {
    return name.empty() ? nullptr : LoadPicture("ManagerImages/" + name + pose);
  };
  car.CreateStoreManager(cost, name, portrait("_First"), portrait("_Second"), unlocked);
}

Object& CreateStoreHolder(const XmlElement& element) {
  return Instantiate("Prefabs/ParentHolder", element);
}

// Needs the car's final name, so it runs after SetStoreObj. The storeupgrade component sits on the
// car's own object, not on the holder, and the two point at each other. The holder goes into
// upgradesHolder, one for each car in loading order.
void CreateStoreUpgrades(store& car, const XmlElement& element) {
  Object& holder = CreateStoreHolder(element);
  holder.name = "ParentHolder_ " + car.storeName;
  car.StoreUpgrade = &car.Owner().Add<storeupgrade>();
  car.StoreUpgrade->store = &car;
  gamemanager::upgradesHolder.emplace_back(&holder);
}

void SetStoreObj(store& car, const XmlElement& element) {
  ReadChildren(element, {{"CurrentMultiplier", Into(car.currentMultiplier)},
                         {"BaseStoreProfit", Into(car.baseStoreProfit)},
                         {"BaseStoreCost", Into(car.baseStoreCost)},
                         {"CustomStoreCost", WidenedInto(car.customStoreCost)},
                         {"FinalProduct", Into(car.FinalProductName)},
                         {"DefaultProduct", Into(car.DefaultProductName)},
                         {"StoreTimer", Into(car.baseTimer)},
                         {"StoreMultiplier", Into(car.storeMultiplier)},
                         {"StoreTimerDivision", Into(car.storeTimerDivision)},
                         {"StoreCount", Into(car.storeCount)},
                         {"id", Into(car.Storeid)},
                         {"SellingMultiplier", Into(car.SellingMultiplier)}});
  // Copied only once the children are read, or the timer would start from the value held before.
  // CalculateEPS divides by storeTimer, which is why CheckCar insists on a base timer above 0.
  car.storeTimer = car.baseTimer;
  NameCar(car, RequireChild(element, "name"));
  if (const XmlElement* image = element.Child("image")) SetIcon(car, *image);
}

// Looks at the fields that SetStoreObj filled, so it must follow it. The conditions are written as
// what must hold, so a NaN fails them too: each comparison with it is false.
void CheckCar(const store& car, const XmlElement& element) {
  RequireGood(element, "FinalProduct");
  Require(car.baseTimer > 0, element, "StoreTimer", "must be above 0");
  Require(car.baseStoreCost > 0, element, "BaseStoreCost", "must be above 0");
  Require(car.baseStoreProfit >= 0, element, "BaseStoreProfit", "cannot be below 0");
  Require(car.storeCount >= 0, element, "StoreCount", "cannot be below 0");
  Require(car.storeMultiplier > 1, element, "StoreMultiplier", "must be above 1");
  Require(car.storeTimerDivision >= 1, element, "StoreTimerDivision", "must be 1 or more");
}

// Files the car's starting look, product, cost and product name under storeName, which must
// therefore be set by now. Products are stored in lower case, so lookups by value have to use
// lower case as well.
void RecordDefaults(const store& car) {
  UIManager& ui = *gamemanager::uiManagerObj;
  const std::string& name = car.storeName;
  // One car takes a fixed picture; the others take whatever their buy button shows at this moment,
  // so the icon must have been set before.
  ui.DefaultCarImages[name] = name == "Zeradu Rodo"
                                  ? LoadPicture("SelectedCarImages/StorePrefab_Gold")
                                  : car.StoreUI->BuyButtonImage->picture;
  ui.AvailableCar_Names.push_back(name);
  ui.DefaultCarProducts[name] = ToLower(car.FinalProductName);
  ui.DefaultCarCost[name] = car.customStoreCost;
  ui.DefaultCarNames[name] = car.DefaultProductName;
}

void SetCarObj(Car& type, const XmlElement& element) {
  ReadChildren(element, {{"PrefabImageName", Into(type.PrefabImageName)},
                         {"FinalProduct", Into(type.FinalProductName)},
                         {"CraftItemCost", Into(type.CraftItemCost)},
                         {"CarName", Into(type.CarName)}});
  RequireGood(element, "FinalProduct");
}

}  // namespace

// Fills and checks the car before AddStore, so a car with a bad element never enters the list. Any
// step may throw GameDataError, which passes through here and ends the whole load in OnStarted.
void LoadGameData::LoadStoreNodes(const XmlElement& element) {
  store& car = InstantiateCar(element);
  // The object's name is still the one it was instantiated with. SetStoreObj overwrites it with
  // the car's name, so this test has to come first.
  const double scale = Contains(car.Owner().name, "cargo") ? 0.83 : 0.825;
  car.Owner().scale = car.PrefabScale = {scale, scale};
  SetStoreObj(car, element);
  CheckCar(car, element);
  CreateManager(car, RequireChild(element, "Manager"));
  CreateStoreUpgrades(car, RequireChild(element, "Upgrades"));
  // Only the presence of the child counts; its content is not read here.
  if (element.Child("carChanger")) car.CreateCarChanger();
  gamemanager::AddStore(&car);
  RecordDefaults(car);
}

// Builds one selectable tile. The tile's name comes from the product, so SetCarObj must run before
// it, and the prefab needs a Button at or below its root to receive the click handler.
void LoadGameData::LoadCarNodes(const XmlElement& element) {
  Car& type = InstantiateNamed<Car>(element, "CarPrefab", "Prefabs/CarSelector/");
  SetCarObj(type, element);
  Object& tile = type.Owner();
  tile.name = "Tile_" + type.FinalProductName;
  tile.SetParent(CarSelectorPanel);
  tile.GetInChildren<Button>()->onClick.Add<UIManager>(gamemanager::uiManagerObj,
                                                       &UIManager::SelectCar);
  gamemanager::AddCar(&type);
}

}  // namespace rv

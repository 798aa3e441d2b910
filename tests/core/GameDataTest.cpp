/*
 * Launches the whole game and checks what it takes from its game data document: the chain of
 * recipes, what starts unlocked, the precision of numbers and the report of a faulty document.
 * EditGameData leaves a hook that runs during a launch, so a test calls it before the launch it
 * should affect. Results are then read from gamemanager's static lists or, for a fault, from the
 * problem text on the screen.
 */
#include <gmock/gmock.h>

#include "core/Factory.h"
#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetTrain.h"
#include "platform/base/Strings.h"
#include "support/TestGame.h"

namespace rv {
namespace {

using testing::HasSubstr;

constexpr const char* kDocument = "GameData/Railvault";

/// From the next launch on, the game data has `to` in place of every `from`.
void EditGameData(TestGame& game, const std::string& from, const std::string& to) {
  // Both strings are captured by value because the hook runs later, inside Launch, when the
  // caller's temporaries are gone.
  game.prepare = [=](Engine& engine) {
    const std::string text = engine.resources.FindText(kDocument).value();
    // Without this check, a pattern that has left the document would silently turn the edit into
    // no change.
    ASSERT_THAT(text, HasSubstr(from));
    engine.resources.ReplaceText(kDocument, ReplaceAll(text, from, to));
  };
}

TEST(GameData, RecipesLeadFromTheRawGoodsToEveryGoodAndEachCanBeSold) {
  TestGame game;
  game.Launch();
  std::set<std::string> made;
  for (const Ref<store>& car : gamemanager::storeList) made.insert(car->FinalProductName);
  for (const Ref<Factory>& factory : gamemanager::factoryList) {
    SCOPED_TRACE(factory->storeName);
    EXPECT_TRUE(made.contains(factory->RawProductOne) && made.contains(factory->RawProductTwo));
    EXPECT_TRUE(factory->ProductOneStore && factory->ProductTwoStore);
    // Added only after its inputs were checked, so a factory may use the goods of cars and earlier
    // factories but not its own or a later one's.
    made.insert(factory->FinalProductName);
  }
  std::set<std::string> sold;
  for (const Ref<ProductSeller>& seller : gamemanager::sellerList) sold.insert(seller->ProductName);
  EXPECT_EQ(made.size(), gamemanager::craftingPool.size());
  EXPECT_EQ(sold, made);
}

TEST(GameData, OnlyTheFirstOfEachKindStartsUnlocked) {
  TestGame game;
  game.Launch();
  EXPECT_EQ(gamemanager::CountUnlockedStores(), 1);
  EXPECT_EQ(std::ranges::count(gamemanager::factoryList, true, &Factory::factoryUnlocked), 1);
  EXPECT_EQ(std::ranges::count(gamemanager::fleetTrainsList, false, &FleetTrain::trainLocked), 1);
}

TEST(GameData, ValuesKeepTheirPrecisionAndTheLastOfTwoHolds) {
  TestGame game;
  EditGameData(game, "<FactoryTimer>",
               "<BaseFactoyCost> 0.1 </BaseFactoyCost><Unknown/><FactoryTimer>");
  game.Launch();
  // The text is read as a float and then widened, which gives 0.10000000149011612 and not the
  // double 0.1.
  EXPECT_EQ(gamemanager::factoryList[0]->baseStoreCost, static_cast<double>(0.1f));
  EXPECT_EQ(gamemanager::ShareholderMultiplier, 0.0001f);
}

TEST(GameData, AFaultIsNamedAndTheSaveIsLeftAlone) {
  // A pattern such as "FleetTrain>" matches the opening and the closing tag alike, so the document
  // stays well-formed and just the element is missing.
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"</Railvault>", "", "not well-formed"},
      {"FleetTrain>", "Other>", "has no \"FleetTrain\""},
      {"<FirstStoreCount>", "<FirstStoreCount>x", "Line 6: \"FirstStoreCount\" is not a whole"},
      {"<StoreMultiplier>", "<StoreMultiplier>1,", "\"StoreMultiplier\" is not a number"},
      {"<StoreTimerDivision>", "<StoreTimerDivision>-", "\"StoreTimerDivision\" must be 1 or more"},
      {"Manager>", "Other>", "\"store\" has no \"Manager\""},
      {"Timber Baron", "Zeradu", "\"name\" must neither contain"},
      {"Rorovavoviv Avuvi", "Other", "No \"store\" is named \"Rorovavoviv Avuvi\""},
      {"<RawProductTwo>", "<RawProductTwo>x", "\"RawProductTwo\" is not one of the goods"},
      {"<ProductOneStartingAmount>", "<ProductOneStartingAmount>9", "Amount\" must lie between"},
      {">CEO<", ">Boss<", "\"CharacterRank\" is not"},
      {"<ProductSourceID>", "<ProductSourceID>9", "\"ProductSourceID\" is not the id"},
      {"<TrainLocked>", "<TrainLocked>Un", "\"TrainLocked\" is neither True nor False"},
  };
  TestGame game;
  game.PutSave("middle", 0);
  // Taken after PutSave, so the comparison below covers the existing save as well as new files.
  const auto files = game.storage->files;
  for (const auto& [from, to, message] : cases) {
    EditGameData(game, from, to);
    game.Launch();
    // Passing time, a pause and a resume give the game its chances to write a save before the
    // files are compared.
    game.Do("wait 2\npause\nresume");
    EXPECT_THAT(game.Read("ProblemText"), HasSubstr(message));
    game.Tap("ProblemQuitButton");
    EXPECT_TRUE(game.engine().HasQuit());
    EXPECT_EQ(game.storage->files, files) << message;
  }
}

}  // namespace
}  // namespace rv

/*
 * The tests here pin down the save file from its bytes to its handling: the members and their
 * spelling, the cipher, which contents are refused, and what becomes of the file when loading,
 * writing or the process itself fails. Most put a file into the storage, launch a TestGame over it
 * and look at the balance, the labels on screen and the files left behind. Storage in memory
 * serves where errors are staged, and a real folder where links, file times or kills matter. Since
 * gamemanager keeps its state in static members, a test can change the running game directly
 * before it saves.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <stdexcept>

#include "core/gamemanager.h"
#include "persistence/SaveGameData.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Strings.h"
#include "support/Paths.h"
#include "support/Saves.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFile = "saveData.dat";

// Joining the keys into one text makes the comparison cover their order as well as their presence,
// so a member that moves within its record fails the test too.
std::string Names(const Json& record) {
  std::string names;
  for (const auto& member : record.items()) names += member.key() + " ";
  return std::string(Trim(names));
}

Json Embedded(const Json& text) { return Json::parse(text.get<std::string>()); }

/// The names in it, in order.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // A directory iterator gives its entries in no set order, while ElementsAre compares by
  // position. Folders and links are listed along with plain files.
  std::ranges::sort(names);
  return names;
}

bool ReminderSays(TestGame& game, const std::string& words) {
  const auto says = [&](const Seen<Label>& seen) { return Contains(seen.widget->text, words); };
  return std::ranges::any_of(game.finger().Labels(), says);
}

TEST(SaveFile, HasExactlyTheMembersOfItsFormat) {
  TestGame game;
  game.LaunchFrom("late");
  const Json file = SaveNow(game);
  // Each row pairs a JSON pointer with the members expected there, in file order. For a list the
  // first element stands for the rest, so the late save has to fill each of these lists.
  const std::pair<const char*, const char*> records[] = {
      {"",
       "HasSignedIn Energy EnergyPoolStorage EnergyMultiplierValue DecreasingRate TimeRemaining "
       "Multi TrainSpeedDecreasingRate TrainSpeedMultiplier SelectedStation TrainTimeRemaining "
       "ContractRefreshTime TrainIsOnStation SelectedStationBonus SelectedStationTrainDistance "
       "FinalTotalDistance TrainTotalDistance TempTotalDistance CurrentStation EnergySpent "
       "ticketKeys StoreList FactoryList FactoryUpgrades OfficeList StationList CraftingPool "
       "SavedDateTime CurrentBalance LifeTimeEarnings ActiveShareholders TotalShareholders "
       "BoughtStationCount BoughtOfficesCount StoreSlotAllocated StationSellerMultiplier "
       "UpgradeClick RewardStocks FleetTrainSlotAllocated CompanyValue TutorialHasEnded "
       "CurrentTutorialPosition PhaseHasEnded TutorialPhaseIndex TutorialMessageIndex TicketPool "
       "FleetRewardCardBonusNameList InventoryRewardItemList FleetTrainsList "
       "TimedRewardsObjRewards availableRewardList claimedRewardList AvailableContractsList "
       "CeoManager FleetDirector CharacterList"},
      {"/StoreList/0",
       "StoreName StoreCount CurrentMultiplier LastCurrentStoreTimer StoreTimer _profitSliderPerc "
       "CurrentUpgradeLevel UpgradeCost CraftingPoolAmount FinalProductName CarHasModified "
       "ProcessorStopped BuyButtonNormalImageName StartTimer ManagerUnlocked StoreUnlocked "
       "CurrentUpgradeMultiplier CurrentManagerLevel EnergyConsumption"},
      {"/FactoryList/0",
       "FactoryName FinalProductName FactoryCount StartTimer CurrentMultiplier "
       "LastCurrentFactoryTimer FactoryTimer _profitSliderPerc ProcessorStopped FactoryPaused "
       "CurrentUpgradeMultiplier ProductOneAmount ProductTwoAmount FactoryUnlocked"},
      {"/FactoryUpgrades/0",
       "FactoryName UpgradeFillerCost UpgradeFactoryCost FactoryLevel FillerLevel"},
      {"/OfficeList/0", "OfficeName OfficeBought"},
      {"/StationList/0", "StationName StationBought"},
      {"/InventoryRewardItemList/0",
       "RewardItemID RewardItemName ItemLevel RewardBonusName RewardBonusValue ItemType "
       "ItemLocation ItemCollected ItemSkills CardIsOpened"},
      {"/FleetTrainsList/0",
       "TrainID TrainLocked TrainRewardsCount ChestCollected ChestSpawned "
       "RewardTimerHasBeenStarted TrainRewardTime RewardIsReady CurrentTicketType RewardChestList"},
      {"/FleetTrainsList/0/RewardChestList/0",
       "ChestID ChestTier RewardCollected ChestOpened RewardsCollectedCount RewardsCount "
       "RewardsList"},
      {"/TimedRewardsObjRewards/0", "unit reward R_type materialName spriteName"},
      {"/AvailableContractsList/0",
       "ContractID DestinationStation ContractAccepted TierLevel contractAvatar contractStory "
       "IsCancelledOrAborted RewardList ProductList"},
      {"/AvailableContractsList/0/RewardList/0", "MoneyReward EnergyReward"},
      {"/AvailableContractsList/0/ProductList/0", "MaterialName MaterialQuantity"},
      {"/CeoManager",
       "MeetingTimeRemaining BaseMeetingTime MeetingHasStarted ReturnTimeRemaining IsReturning "
       "HasReturned MeetingHasFinished ComparisonHasStarted ComparisonHasEnded CeoLevelProgress "
       "CeoLevel CeoIncomeBonus NumOfClients"},
      {"/FleetDirector", "FMLevelProgress FMLevel"},
      {"/CharacterList/0",
       "CharacterId CharacterRank CharacterBonusList CharacterSkillsList IsEquippedItemSlotFull "
       "IsEquippedAccessoriesSlotFull CharacterEquippedItemListString "
       "CharacterEquippedAccessoriesList"},
  };
  for (const auto& [path, names] : records) {
    // A path that leads nowhere throws here, so an empty list cannot pass unnoticed.
    EXPECT_EQ(Names(file.at(Json::json_pointer(path))), names) << path;
  }
  EXPECT_EQ(file["FleetTrainsList"][0]["RewardChestList"][0]["RewardsList"][0]["ItemLocation"], "");
}

TEST(SaveFile, SpellsDatesEmbeddedTextsAndEmptySlotsExactly) {
  TestGame game;
  game.Launch();
  const Json file = SaveNow(game);
  EXPECT_EQ(file["SavedDateTime"], "-8584028452854775808");
  EXPECT_EQ(file["TicketPool"], R"({"golden":0,"normal":0})");
  EXPECT_THAT(file["FleetRewardCardBonusNameList"].get<std::string>(),
              testing::StartsWith(R"({"Total Income Bonus":1.0,"Station Reward Bonus":1.0,)"));
  const Json& character = file["CharacterList"][0];
  EXPECT_EQ(character["IsEquippedAccessoriesSlotFull"], "[false,false]");
  // The dumped text is compared, not the values, so 0.0 against 0 and null against an empty text
  // count as differences. The two kinds of empty slot do differ: an item slot has null names and
  // keeps its ItemType, an accessory slot has empty texts.
  EXPECT_EQ(Embedded(character["CharacterEquippedItemListString"])["Torso"].dump(),
            R"({"RewardItemID":0,"RewardItemName":null,"ItemLevel":null,"RewardBonusName":null,)"
            R"("RewardBonusValue":0.0,"ItemType":"Torso","ItemLocation":"placeHolder",)"
            R"("ItemCollected":false,"ItemSkills":null,"CardIsOpened":false})");
  EXPECT_EQ(character["CharacterEquippedAccessoriesList"][0].dump(),
            R"({"RewardItemID":0,"RewardItemName":"","ItemLevel":"","RewardBonusName":"",)"
            R"("RewardBonusValue":0.0,"ItemType":"","ItemLocation":"placeHolder",)"
            R"("ItemCollected":false,"ItemSkills":"","CardIsOpened":false})");
  // The bytes written last also stay in memory for the cloud, and must be the very bytes of the
  // file.
  EXPECT_EQ(SaveSystem::encryptedDataToSaveToCloud, game.storage->files[kFile]);
  EXPECT_EQ(Preferences::Current().GetInt("GameSaved"), 1);
}

TEST(SaveFile, OpensslReadsItAndWritesOneThatLoads) {
  TemporaryFolder folder;
  TestGame game;
  game.host.storage = std::make_shared<DiskStorage>(folder.path);
  game.Launch();
  game.Quit();
  // openssl takes the key and the iv in hexadecimal, so the shell converts the configured texts.
  // printf is used because it adds no newline, which would become one more byte of the key.
  const auto hex = [&](const char* key) {
    return Format("$(printf %s {} | od -An -tx1 | tr -d ' \\n')", game.host.settings.values[key]);
  };
  // With the key and the iv given outright, openssl derives nothing from a password and puts no
  // salt header before the data, so the file has to be bare AES-256-CBC output with standard
  // padding.
  const auto cipher =
      Format("openssl enc -aes-256-cbc -K {} -iv {}", hex("saveKey"), hex("saveIv"));
  // The steps are chained with &&, so a failed decryption leaves saveData.dat alone. The sed
  // pattern relies on the balance of a new game being spelled 1000.0; were it spelled otherwise,
  // nothing would be replaced and the last check would still find 1000.
  const auto result = RunCommand(Format(
      "cd {0} && {1} -d -in saveData.dat -out text && cat text && "
      "sed 's/\"CurrentBalance\":1000.0/\"CurrentBalance\":4321/' text | {1} -out saveData.dat",
      folder.path, cipher));
  EXPECT_THAT(result.output, testing::StartsWith(R"({"HasSignedIn":false,"Energy":0.0,)"));
  game.Launch();
  EXPECT_EQ(gamemanager::currentBalance, 4321);
}

TEST(SaveFile, EveryKindOfDamageIsRefused) {
  TestGame game;
  game.Launch();
  const Json late = StoredSave("late");
  const auto loads = [&](const std::string& text) {
    return SaveSystem::GetDataFromEncryptedByte(game.Encrypted(text)) != nullptr;
  };
  // Without this check the refusals below would prove nothing, as a late save that never loads
  // would pass them all.
  ASSERT_TRUE(loads(late.dump()));
  // Each row spoils one member of a sound save. Some values have the right type but not the right
  // range: 1e39 is beyond the largest float, about 3.4e38, and 1LL << 32 would become 0 if it were
  // cut to 32 bits. Members that hold JSON as text are spoiled inside that text, where the outer
  // parse sees just a string.
  const std::pair<const char*, Json> damages[] = {
      {"/CurrentBalance", "rich"},
      {"/Energy", 1e39},
      {"/StoreList", nullptr},
      {"/StoreList/0/StoreCount", 1.5},
      {"/StoreList/0/StoreCount", -1},
      {"/StoreList/0/StoreCount", 1LL << 32},
      {"/StoreList/0/StoreTimer", 0},
      {"/StoreList/0/FinalProductName", "cheese"},
      {"/CeoManager", Json::object()},
      {"/CraftingPool", "{"},
      {"/CraftingPool", ""},
      {"/CraftingPool", R"({"cheese":1.0})"},
      {"/FleetRewardCardBonusNameList", "{}"},
      {"/TicketPool", R"({"golden":0,"normal":"many"})"},
      {"/BoughtOfficesCount", 14},
      {"/TrainTimeRemaining", 3e38},
      {"/ActiveShareholders", -1e6},
      {"/TutorialPhaseIndex", -1},
      {"/CurrentTutorialPosition", "Sideways"},
      {"/InventoryRewardItemList/0/ItemLevel", "mythic"},
      {"/InventoryRewardItemList/0/RewardBonusName", "Luck"},
      {"/InventoryRewardItemList/0/ItemSkills", R"({"Juggling":1.0})"},
      {"/FleetTrainsList/0/TrainRewardsCount", 2'000'000'000},
      {"/FleetTrainsList/0/RewardChestList/0/ChestTier", 5},
      {"/AvailableContractsList/0/TierLevel", 1'000'000},
      {"/AvailableContractsList/0/ProductList/0/MaterialName", "cheese"},
      {"/CharacterList", Json::array()},
      {"/CharacterList/0/IsEquippedAccessoriesSlotFull", "[true]"},
      {"/CharacterList/0/CharacterEquippedItemListString", "{}"},
  };
  for (const auto& [path, value] : damages) {
    Json damaged = late;
    // Using at keeps the rows honest: a path that does not exist throws, where operator[] could
    // add a new member and leave the real one sound.
    damaged.at(Json::json_pointer(path)) = value;
    EXPECT_FALSE(loads(damaged.dump())) << path << " = " << value;
  }
  // These fail as a whole: a text cut in the middle, a root that is no object, and 100,000 nested
  // arrays, which a reader that recurses for each level would pay for with its stack.
  for (const std::string& text : {late.dump().substr(0, 5000), std::string("[]"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(loads(text)) << text.substr(0, 20);
  }
}

TEST(SaveFile, AnAmountBelowZeroIsRefusedAndZeroIsNot) {
  TestGame game;
  game.Launch();
  const Json late = StoredSave("late");
  const auto loads = [&](const Json& snapshot) {
    return SaveSystem::GetDataFromEncryptedByte(game.Encrypted(snapshot.dump())) != nullptr;
  };
  const std::string train = "/FleetTrainsList/0/RewardChestList/0/RewardsList/0";
  // For these members 0 is an ordinary value, unlike StoreTimer, whose 0 counts as damage in the
  // test above. A limit written as "greater than 0" would refuse sound games.
  const std::string paths[] = {"/LifeTimeEarnings",
                               "/StationSellerMultiplier",
                               "/StoreList/0/CurrentMultiplier",
                               "/StoreList/0/LastCurrentStoreTimer",
                               "/StoreList/0/_profitSliderPerc",
                               "/StoreList/0/UpgradeCost",
                               "/StoreList/0/CurrentUpgradeMultiplier",
                               "/StoreList/0/EnergyConsumption",
                               "/FactoryList/1/CurrentMultiplier",
                               "/FactoryList/1/LastCurrentFactoryTimer",
                               "/FactoryList/1/_profitSliderPerc",
                               "/FactoryList/1/ProductOneAmount",
                               "/FactoryList/1/ProductTwoAmount",
                               "/FactoryUpgrades/1/UpgradeFillerCost",
                               "/FactoryUpgrades/1/UpgradeFactoryCost",
                               "/InventoryRewardItemList/0/RewardBonusValue",
                               train + "/RewardBonusValue",
                               "/AvailableContractsList/0/RewardList/0/MoneyReward",
                               "/AvailableContractsList/0/RewardList/0/EnergyReward",
                               "/AvailableContractsList/0/ProductList/0/MaterialQuantity",
                               "/CeoManager/CeoIncomeBonus",
                               "/CeoManager/BaseMeetingTime"};
  for (const std::string& path : paths) {
    for (const double amount : {-0.5, 0.0}) {
      Json saved = late;
      saved.at(Json::json_pointer(path)) = amount;
      // The expectation is worked out from the amount: -0.5 must be refused and 0.0 must load.
      EXPECT_EQ(loads(saved), amount == 0) << path << " = " << amount;
    }
  }
  Json lessThanNothing = late;
  EditEmbedded(lessThanNothing["CraftingPool"], [](Json& pool) { pool["gold"] = -1.0; });
  EXPECT_FALSE(loads(lessThanNothing));
  // Spending the whole balance may round to a crumb below 0, which is kept.
  const double earned = late["LifeTimeEarnings"];
  // The tolerance grows with the lifetime earnings, since rounding errors do. With earnings of
  // 1e12 the two balances would be -1e9, which is refused, and -0.001, which is kept. They lie far
  // on either side of the limit, so its exact place is not tested.
  for (const double balance : {-1e-3 * earned, -1e-15 * earned}) {
    Json saved = late;
    saved["CurrentBalance"] = balance;
    EXPECT_EQ(loads(saved), balance > -1e-9 * earned) << balance;
  }
}

TEST(SaveFile, ADamagedFileIsKeptAsideAndANewGameBegins) {
  TestGame game;
  Json halfGood = StoredSave("late");
  // The damage sits in the third character, so much of the file reads well before it is met. None
  // of that may show in the new game.
  halfGood["CharacterList"][2]["CharacterRank"] = "Emperor";
  Json inDebt = StoredSave("late");
  inDebt["CurrentBalance"] = -1e45;
  const std::string whole = game.Encrypted(StoredSave("late").dump());
  // AES works in blocks of 16 bytes. 1000 is no multiple of 16, so the cipher itself fails, while
  // 1024 is 64 whole blocks, and the cut has to be noticed from the padding or the text.
  const std::string files[] = {"", whole.substr(0, 1000), whole.substr(0, 1024),
                               game.Encrypted(halfGood.dump()), game.Encrypted(inDebt.dump())};
  // One TestGame goes through all five files, so the copies set aside pile up in its storage. The
  // number rises with each round, which shows that a later copy takes a new name and does not
  // replace an earlier one.
  for (int number = 1; const std::string& bytes : files) {
    game.storage->files[kFile] = bytes;
    game.Launch();
    game.Wait(3);
    EXPECT_EQ(gamemanager::currentBalance, 1000);
    EXPECT_TRUE(ReminderSays(game, "damaged"));
    EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
    game.Quit();
    EXPECT_EQ(game.storage->files.at(Format("saveData.dat.damaged-{}", number++)), bytes);
    // The quit saved the new game under the usual name, which is free again once the damaged file
    // has been renamed.
    EXPECT_EQ(SaveFileOf(game)["CurrentBalance"], 1000);
  }
}

// Another account's file, an I/O error or no descriptors left: the file may well hold a sound game.
TEST(SaveFile, AFileThatCannotBeReadEndsTheGameAndIsLeftAsItWas) {
  for (const int error : {EACCES, EIO, EMFILE}) {
    TestGame game;
    game.storage->files[kFile] = game.Encrypted(StoredSave("late").dump());
    game.storage->unreadable[kFile] = error;
    // The whole map is copied, so the last comparison notices a file that was added, removed or
    // changed, whatever its name.
    const auto before = game.storage->files;
    game.Launch();
    // The wait goes on after the failed launch, so that a save made by a timer would have its
    // chance to do harm.
    game.Wait(20);
    EXPECT_TRUE(game.engine().HasQuit()) << error;
    const std::string why =
        Format("cannot read the saved game {}: {}.", kFile, std::strerror(error));
    EXPECT_EQ(game.engine().Failure(), why + " It is left as it was.");
    game.Quit();
    EXPECT_EQ(game.storage->files, before) << "nothing was written";
  }
}

/// Files whose read of the save, or whose renames, fail with an error that escapes the storage.
class FaultyStorage : public MemoryStorage {
 public:
  std::optional<std::string> Read(const std::string& name) const override {
    // Calling rethrow_exception with a null pointer is undefined, so an unset fault has to be
    // tested for first. Reads of other files go through, and the fault strikes at the save alone.
    if (name == kFile && readFault) std::rethrow_exception(readFault);
    return MemoryStorage::Read(name);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (renameFault) std::rethrow_exception(renameFault);
    return MemoryStorage::Rename(from, to);
  }

  std::exception_ptr readFault;
  std::exception_ptr renameFault;
};

// Played on, the game would be empty or half restored, and no save of it would ever be written.
TEST(SaveFile, AnErrorThatEscapesTheLoadEndsTheGameAndLeavesTheFileAsItWas) {
  struct Case {
    bool sound;
    // A pointer to a member tells which of the two faults the case sets, so a single loop can
    // stage a failure at the read or at the rename.
    std::exception_ptr FaultyStorage::*fault;
    std::exception_ptr error;
    const char* cause;
  };
  const Case cases[] = {
      // As a save too large for the memory left would.
      {true, &FaultyStorage::readFault, std::make_exception_ptr(std::bad_alloc()),
       "Cannot allocate memory"},
      // While a damaged file is set aside, later in the load.
      {false, &FaultyStorage::renameFault, std::make_exception_ptr(std::runtime_error("no disk")),
       "no disk"},
  };
  for (const auto& [sound, fault, error, cause] : cases) {
    TestGame game;
    const auto faulty = std::make_shared<FaultyStorage>();
    // Both pointers must name the same object: the game works through the host's storage, while
    // helpers and checks go through the one of the TestGame.
    game.host.storage = game.storage = faulty;
    // The rename is reached only when a damaged file is set aside, so the second case needs
    // contents that do not load.
    faulty->files[kFile] = sound ? game.Encrypted(StoredSave("late").dump()) : "damaged";
    (*faulty).*fault = error;
    const auto before = faulty->files;
    game.Launch();
    game.Wait(20);
    EXPECT_TRUE(game.engine().HasQuit()) << cause;
    EXPECT_EQ(game.engine().Failure(),
              Format("cannot load the saved game {}: {}. It is left as it was.", kFile, cause));
    game.Quit();
    EXPECT_EQ(faulty->files, before) << "nothing was written";
  }
}

TEST(SaveFile, ADamagedFileThatCannotBeSetAsideIsNeverOverwritten) {
  TestGame game;
  game.storage->files[kFile] = "damaged";
  game.storage->readOnly = true;
  game.Launch();
  // The storage accepts writes again before the wait and the quit. What keeps the file from here
  // on is the game's own decision not to save, no longer a disk that refuses.
  game.storage->readOnly = false;
  game.Wait(2);
  EXPECT_TRUE(ReminderSays(game, "will not be saved"));
  game.Quit();
  EXPECT_EQ(game.storage->files[kFile], "damaged");
}

TEST(SaveFile, AFailedWriteKeepsTheOldFileAndIsToldOnce) {
  TestGame game;
  game.LaunchFrom("middle");
  const std::string before = game.storage->files[kFile];
  game.storage->readOnly = true;
  game.Wait(2);
  EXPECT_TRUE(ReminderSays(game, "could not be saved"));
  // The wait is long enough for further attempts while the storage still refuses, and none of them
  // may bring the notice back.
  game.Do("tap ReminderCloseButton\nwait 16");
  EXPECT_FALSE(ReminderSays(game, "could not be saved"));
  EXPECT_EQ(game.storage->files[kFile], before);
  // The mark that a save exists must not be set by an attempt that failed.
  EXPECT_FALSE(Preferences::Current().HasKey("GameSaved"));

  game.storage->readOnly = false;
  EXPECT_TRUE(SaveGameData::Save());
  EXPECT_NE(game.storage->files[kFile], before);
}

TEST(SaveFile, AGameThatTheNextStartWouldRefuseIsNotWritten) {
  TestGame game;
  game.LaunchFrom("middle");
  gamemanager::BoughtOfficesCount = -1;
  EXPECT_FALSE(SaveGameData::Save());
  // The count is still that of the stored game, so the refusal came before the file was touched.
  EXPECT_EQ(SaveFileOf(game)["BoughtOfficesCount"], 3);
}

TEST(SaveFile, AnOverflowedBalanceComesBackAsTheLargestNumber) {
  TestGame game;
  game.LaunchFrom("middle");
  // JSON has no spelling for infinity. Written as it is, the balance would come back as something
  // other than a number and the whole save would count as damaged.
  gamemanager::currentBalance = std::numeric_limits<double>::infinity();
  game.Relaunch();
  EXPECT_EQ(gamemanager::currentBalance, std::numeric_limits<double>::max());
}

TEST(SaveFile, ACrumbOfBalanceBelowZeroComesBackAsNothing) {
  TestGame game;
  Json saved = StoredSave("late");
  // This is the crumb that the loader accepts in AnAmountBelowZeroIsRefusedAndZeroIsNot. Accepting
  // it is not enough, as the running game must start from 0 and not from a debt.
  saved["CurrentBalance"] = -1e-15 * saved["LifeTimeEarnings"].get<double>();
  LaunchWith(game, saved);
  EXPECT_EQ(gamemanager::currentBalance, 0);
}

TEST(SaveFile, AStartUpThatDidNotCompleteSavesNothing) {
  const std::function<void(Engine&)> breakages[] = {
      [](Engine& engine) { engine.resources.ReplaceText("GameData/Railvault", "<broken"); },
      [](Engine& engine) {
        // The return type has to be spelled out, because a lambda that does nothing but throw
        // would be deduced to return void.
        engine.resources.AddTemplate("Prefabs/Fleet/InventoryTile",
                                     []() -> Object& { throw std::runtime_error("no tile"); });
      },
  };
  for (const auto& breakage : breakages) {
    TestGame game;
    // The breakage is set before the launch, since it has to be in the engine's resources by the
    // time the game starts up.
    game.prepare = breakage;
    game.LaunchFrom("late");
    const std::string before = game.storage->files[kFile];
    // The wait, the pause and the quit are three occasions to save. A half-built game written at
    // one of them would replace the late game.
    game.Wait(2);
    game.engine().Pause();
    game.engine().Quit();
    game.engine().faults.clear();
    EXPECT_EQ(game.storage->files[kFile], before);
  }
}

TEST(SaveFile, APauseCostsOneWrite) {
  struct CountingStorage : MemoryStorage {
    bool Write(const std::string& name, std::string_view bytes) override {
      // The comparison adds 1 for the save file and 0 for others, so writing the preferences does
      // not count.
      saves += name == kFile;
      return MemoryStorage::Write(name, bytes);
    }
    int saves = 0;
  };
  const auto storage = std::make_shared<CountingStorage>();
  TestGame game;
  game.host.storage = game.storage = storage;
  game.LaunchFrom("late");
  game.engine().Pause();
  // The counter is not reset after the launch, so the 1 covers both: starting from a save writes
  // nothing, and the pause writes once.
  EXPECT_EQ(storage->saves, 1);
  gamemanager::currentBalance = 7;
  EXPECT_EQ(SaveNow(game)["CurrentBalance"], 7) << "a change within the frame is still written";
}

// A signal or a lost display quits between two frames, in the wake of the last frame's save; the
// file may have been removed since.
TEST(SaveFile, TheQuitIsSavedEvenRightAfterASaveOfTheSameGame) {
  TestGame game;
  game.LaunchFrom("late");
  game.Wait(1);
  ASSERT_TRUE(SaveGameData::Save());
  // With the file gone, only a real write at the quit can bring it back. A quit that skipped the
  // write because nothing had changed since the last save would leave the player without one.
  game.storage->files.erase(kFile);
  game.engine().Quit();
  EXPECT_TRUE(game.storage->files.contains(kFile));
}

TEST(SaveFile, PausingAndResumingEachSaveTheProgress) {
  TestGame game;
  game.LaunchFrom("late");
  for (const char* notification : {"pause", "resume"}) {
    // Time has to pass before each notification. The same game saved at the same moment would give
    // the same bytes, and the comparison could not tell a new write from none.
    game.Wait(1);
    const std::string before = game.storage->files[kFile];
    game.Do(notification);
    // The plain != inside EXPECT_TRUE keeps a failure from printing two whole encrypted files.
    EXPECT_TRUE(game.storage->files[kFile] != before) << notification;
  }
}

TEST(SaveFile, SurvivesAKillAtAnyInstant) {
  TemporaryFolder folder;
  const auto disk = std::make_shared<DiskStorage>(folder.path);
  TestGame game;
  ASSERT_TRUE(disk->Write(kFile, game.Encrypted(StoredSave("late").dump())));
  game.host.storage = disk;
  game.Launch();
  // The fixed seed gives the same series of delays in each run; where in a write the kill lands
  // still depends on the machine.
  std::mt19937 random(1);
  for (int round = 1; round <= 200; ++round) {
    int saving[2];
    // The pipe carries no data. The child closes its end after its first save, and the end of file
    // that the parent then reads tells it that this round's save is on the disk.
    ASSERT_EQ(pipe(saving), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The child has its own copy of the game's memory, so the balances it sets do not reach the
      // parent. They start at round * 1000 and rise by 1 with each further save.
      gamemanager::currentBalance = round * 1000;
      SaveGameData::Save();
      close(saving[1]);
      while (SaveGameData::Save()) ++gamemanager::currentBalance;
      // This is reached only when a save fails, and the parent then sees an exit instead of a
      // signal and fails the test. _exit also skips the exit handlers and buffers that the child
      // shares with the test program.
      _exit(1);
    }
    // The parent has to close its own copy of the writing end first; while that is open, the read
    // below would never see the end of file.
    close(saving[1]);
    char nothing;
    EXPECT_EQ(read(saving[0], &nothing, 1), 0);
    close(saving[0]);
    usleep(random() % 20'000);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto saved = SaveSystem::GetDataFromEncryptedByte(disk->Read(kFile).value_or(""));
    ASSERT_TRUE(saved) << "round " << round;
    // Round 7 must find 7000 or more. Less would mean that a save which had been reported as done
    // was lost to the kill.
    ASSERT_GE(saved->CurrentBalance, round * 1000);
  }
  // The kills left the files that their writes were making; the next start removes them.
  ASSERT_THAT(FilesIn(folder.path), testing::Contains(testing::StartsWith("saveData.dat.new-")));
  // The parent's game still holds the balance it was launched with, so it is killed, not quit: a
  // save of its own would replace the children's last one.
  game.Kill();
  game.Launch();
  EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre(kFile));
  EXPECT_GE(gamemanager::currentBalance, 200'000);
}

// Only a name that a write gives is a write's; a kept damaged file and the save are the player's.
TEST(SaveFile, OnlyWhatWritesCutOffLeftIsRemovedAtTheStart) {
  TemporaryFolder folder;
  TestGame game;
  const Json late = UndatedLateGame();
  const std::string whole = game.Encrypted(late.dump());
  // Each of these names misses the form of a write's file by one thing: three characters instead
  // of six, something after them, an underscore, or a base name that the game does not write. The
  // last two have the right form, but are a folder and a link.
  const std::vector<std::string> kept = {kFile,
                                         "saveData.dat.damaged-1",
                                         "saveData.dat.new-abc",
                                         "saveData.dat.new-Ab12Cd.txt",
                                         "saveData.dat.new-Ab_2Cd",
                                         "notes.dat.new-Ab12Cd",
                                         "saveData.dat.new-Folder",
                                         "saveData.dat.new-LinkTo"};
  for (const std::string& name : kept) {
    if (name.ends_with("Folder")) {
      fs::create_directory(folder.path + "/" + name);
    } else if (name.ends_with("LinkTo")) {
      // The link leads to a whole, regular file, so looking through it would make it seem like
      // something a write had left. It has to be judged as the link it is.
      fs::create_symlink("notes.dat.new-Ab12Cd", folder.path + "/" + name);
    } else {
      std::ofstream(folder.path + "/" + name) << whole;
    }
  }
  // Six letters or digits after the name of a file that the game writes make a leftover, for the
  // preferences as well as for the save.
  for (const char* cutOff :
       {"saveData.dat.new-Ab12Cd", "saveData.dat.new-000000", "preferences.json.new-zZ9aQ1"}) {
    std::ofstream(folder.path + "/" + cutOff) << whole.substr(0, 1000);
  }
  game.host.storage = std::make_shared<DiskStorage>(folder.path);
  game.Launch();
  EXPECT_EQ(gamemanager::currentBalance, late["CurrentBalance"]);
  game.Kill();
  EXPECT_THAT(FilesIn(folder.path), testing::UnorderedElementsAreArray(kept));
}

// The folder was deleted, and a kill landed in the first save made in it again: the whole game lies
// in a file that a write cut off.
TEST(SaveFile, WithNoSaveTheNewestWholeGameThatAWriteCutOffIsPlayedOn) {
  TestGame game;
  const auto withBalance = [&](double balance) {
    Json saved = StoredSave("late");
    saved["SavedDateTime"] = "";
    saved["CurrentBalance"] = balance;
    return game.Encrypted(saved.dump());
  };
  Json wrong = StoredSave("late");
  wrong["SavedDateTime"] = "";
  wrong["CharacterList"][2]["CharacterRank"] = "Emperor";
  // From the oldest to the newest.
  const std::vector<std::pair<std::string, double>> cases[] = {
      {{withBalance(111), 0}, {withBalance(222), 222}, {withBalance(333).substr(0, 1024), 0}},
      {{withBalance(111), 111}, {game.Encrypted(wrong.dump()), 0}, {"", 0}},
      {{withBalance(111).substr(0, 2000), 0}},
  };
  for (const auto& files : cases) {
    TemporaryFolder folder;
    auto written = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::string takenUp;
    double expected = 1000;
    for (int number = 0; const auto& [bytes, balance] : files) {
      // The padding to six digits gives the names the form of a write's, without which the start
      // would ignore the files.
      const std::string file = Format("{}/saveData.dat.new-{:06}", folder.path, number++);
      std::ofstream(file) << bytes;
      // The times are set by hand, 15 s apart, because files made right after one another might
      // not differ in time, and newest is decided by it.
      fs::last_write_time(file, written += std::chrono::seconds(15));
      if (balance) {
        takenUp = bytes;
        expected = balance;
      }
    }
    game.host.storage = std::make_shared<DiskStorage>(folder.path);
    game.Launch();
    EXPECT_EQ(gamemanager::currentBalance, expected) << files.size();
    // The file taken up must be in the save's place byte for byte, right after the launch. In the
    // last row both sides are empty, as no save has been written yet.
    EXPECT_EQ(ReadWholeFile(folder.path + "/" + kFile).value_or(""), takenUp);
    game.Wait(3);
    EXPECT_FALSE(ReminderSays(game, "damaged"));
    game.Kill();
    EXPECT_THAT(FilesIn(folder.path), testing::Not(testing::Contains(testing::HasSubstr(".new-"))));
  }
}

// What writes left may be all of the game. A start that refuses the save, or finds a link that
// leads nowhere, leaves it for the player, and never puts it in the link's place; once a damaged
// save is set aside, it is played on.
TEST(SaveFile, WhatWritesLeftStaysBesideASaveThatIsNotPlayed) {
  TestGame game;
  const Json late = UndatedLateGame();
  const std::string whole = game.Encrypted(late.dump());
  const std::string cutOff = "saveData.dat.new-Kept01";
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    fs::file_type left;
  } saves[] = {
      {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       fs::file_type::fifo},
      {"a link that leads nowhere",
       [](const std::string& path) { fs::create_symlink("elsewhere/saveData.dat", path); },
       fs::file_type::symlink},
  };
  for (const auto& [what, make, left] : saves) {
    TemporaryFolder folder;
    make(folder.path + "/" + kFile);
    std::ofstream(folder.path + "/" + cutOff) << whole;
    game.host.storage = std::make_shared<DiskStorage>(folder.path);
    game.Launch();
    game.Kill();
    EXPECT_EQ(ReadWholeFile(folder.path + "/" + cutOff), whole) << what;
    // symlink_status looks at the link itself; status would follow it and report that nothing is
    // there.
    EXPECT_EQ(fs::symlink_status(folder.path + "/" + kFile).type(), left) << what;
  }

  TemporaryFolder folder;
  std::ofstream(folder.path + "/" + kFile) << "not a game at all";
  std::ofstream(folder.path + "/" + cutOff) << whole;
  game.host.storage = std::make_shared<DiskStorage>(folder.path);
  game.Launch();
  // Here the damaged save can be set aside, which frees its place, and the game that was cut off
  // is played instead of a new one.
  EXPECT_EQ(gamemanager::currentBalance, late["CurrentBalance"]);
  game.Wait(3);
  EXPECT_TRUE(ReminderSays(game, "cut off"));
  game.Kill();
  // A superset is enough, since the game may write files of its own, such as its preferences,
  // during the wait.
  EXPECT_THAT(FilesIn(folder.path), testing::IsSupersetOf({kFile, "saveData.dat.damaged-1"}));
  EXPECT_THAT(FilesIn(folder.path), testing::Not(testing::Contains(testing::HasSubstr(".new-"))));
}

/// A data folder that will not read what writes left, or will not rename, for a reason.
class RefusingDisk : public DiskStorage {
 public:
  using DiskStorage::DiskStorage;
  std::optional<std::string> Read(const std::string& name) const override {
    // An error of 0 means that reading works as usual. The refusal is for the files that writes
    // left, so looking for the save itself still finds plainly that there is none.
    if (!Contains(name, ".new-") || readError == 0) return DiskStorage::Read(name);
    lastError_ = readError;
    return std::nullopt;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (renameError == 0) return DiskStorage::Rename(from, to);
    // The reason is left in lastError_, from where the game takes the words for its complaint.
    lastError_ = renameError;
    return false;
  }

  int readError = 0;
  int renameError = 0;
};

// With no save, what a write left may be the only copy of the game. One that cannot be read, say
// it is another account's or the disk fails, or that cannot be put in place, say the disk is full,
// is left as it is for the next start, which plays on it.
TEST(SaveFile, TheOnlyWholeGameThatAWriteLeftIsKeptWhenItCannotBeReadOrPutInPlace) {
  TestGame game;
  const Json late = UndatedLateGame();
  const std::string whole = game.Encrypted(late.dump());
  const std::string cutOff = "saveData.dat.new-Kept01";
  // The complaint is a pattern in which {0} is the folder and {1} the file. The third names the
  // folder twice, which is why the places are numbered.
  const struct {
    int readError;
    int renameError;
    const char* complaint;
  } cases[] = {
      {EACCES, 0, "cannot read the saved game {0}/{1}: Permission denied."},
      {EIO, 0, "cannot read the saved game {0}/{1}: Input/output error."},
      {0, ENOSPC,
       "cannot put the saved game {0}/{1} in the place of {0}/saveData.dat: No space left on "
       "device."},
  };
  for (const auto& [readError, renameError, complaint] : cases) {
    TemporaryFolder folder;
    std::ofstream(folder.path + "/" + cutOff) << whole;
    const auto refusing = std::make_shared<RefusingDisk>(folder.path);
    refusing->readError = readError;
    refusing->renameError = renameError;
    game.host.storage = refusing;
    game.Launch();
    game.Wait(20);
    EXPECT_TRUE(game.engine().HasQuit()) << complaint;
    // The pattern comes from a table and not from a literal, so fmt has to be told with runtime to
    // check it while running.
    EXPECT_EQ(game.engine().Failure(),
              fmt::format(fmt::runtime(complaint), folder.path, cutOff) + " It is left as it was.");
    game.Quit();
    // Nothing may stand beside the file, above all no new save: with one in place, the next start
    // would play that instead of the game left here.
    EXPECT_THAT(FilesIn(folder.path), testing::ElementsAre(cutOff)) << complaint;
    EXPECT_TRUE(ReadWholeFile(folder.path + "/" + cutOff) == whole) << complaint;

    // The second start, on a disk that refuses nothing, shows that what was left is still complete
    // and is found again.
    game.host.storage = std::make_shared<DiskStorage>(folder.path);
    game.Launch();
    EXPECT_EQ(gamemanager::currentBalance, late["CurrentBalance"]) << complaint;
    game.Kill();
  }
}

TEST(CloudAdoption, GivesWhatAFreshStartFromTheCopyGives) {
  Json cloud = StoredSave("late");
  cloud["HasSignedIn"] = true;
  TestGame game;
  LaunchWith(game, cloud);
  // This is the yardstick: the same copy loaded by an ordinary start, with no earlier game in
  // memory.
  const Json expected = Lasting(SaveNow(game));

  // Over a game that has items, chests and contracts of its own, and stands at a station.
  Json device = cloud;
  device["TrainTimeRemaining"] = 0;
  device["CurrentBalance"] = 5;
  LaunchWith(game, device);
  game.Wait(0.5);
  // AdoptCloudCopy takes no argument and reads the copy from this static member, so it has to be
  // set after the launch, whose own saves would replace it.
  SaveSystem::encryptedDataToSaveToCloud = game.Encrypted(cloud.dump());
  ASSERT_TRUE(SaveSystem::AdoptCloudCopy());
  EXPECT_FALSE(SaveGameData::Save()) << "the game being left must not write over the copy";
  // The change of games happens in the next frame. Advancing by 0 runs that frame without letting
  // time pass, so the figures stay comparable with the expected ones.
  game.engine().Advance(0);
  EXPECT_EQ(Json::diff(expected, Lasting(SaveNow(game))), Json::array());
  // Both games hold the same contracts, so a list that was added to instead of being built anew
  // would have 4 entries.
  EXPECT_EQ(gamemanager::AcceptedContractList.size(), 2U);
  EXPECT_FALSE(gamemanager::ProcessorsStopped);
}

TEST(CloudAdoption, ChangesNothingWhenTheCopyIsDamagedOrCannotBeWritten) {
  TestGame game;
  game.LaunchFrom("middle");
  // An empty object deciphers and parses without error, but has none of the members of a save, so
  // it must be refused before the running game is touched.
  SaveSystem::encryptedDataToSaveToCloud = game.Encrypted("{}");
  EXPECT_FALSE(SaveSystem::AdoptCloudCopy());
  SaveSystem::encryptedDataToSaveToCloud = game.Encrypted(StoredSave("late").dump());
  // This copy is sound, and the write is what fails. Adopting it in memory alone would leave the
  // disk with another game than the one being played.
  game.storage->readOnly = true;
  EXPECT_FALSE(SaveSystem::AdoptCloudCopy());
  game.storage->readOnly = false;
  // The frames in between give a change of games that was wrongly asked for the time to happen;
  // the balance must still be that of the middle save.
  game.Wait(0.1);
  EXPECT_EQ(SaveNow(game)["CurrentBalance"], 1e12);
}

}  // namespace
}  // namespace rv

/*
 * Checks that the pictures, templates and sounds the game names can be found among its resources.
 * The names come from three places: the game data's XML, the enums and station list of the running
 * game, and string literals picked out of the sources by regular expression. Each test joins them
 * to folder prefixes and suffixes and looks the paths up, mostly discarding the results. The
 * verdict falls after the test body, when the fixture requires the index's list of missing paths
 * to be empty.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/gamemanager.h"
#include "fleet/FleetEnums.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/storage/Xml.h"
#include "support/TestGame.h"

namespace rv {
namespace {

using Names = std::vector<std::string>;

/// Looks paths up in a running game, whose index notes each one that finds nothing.
class ResourcePaths : public testing::Test {
 protected:
  void SetUp() override {
    game.LaunchFrom("fresh");
    data = XmlElement::Parse(resources().FindText("GameData/Railvault").value());
  }
  // One failure here lists all the paths the test missed, since a failed lookup doesn't stop the
  // test body.
  void TearDown() override { EXPECT_THAT(resources().Missing(), testing::IsEmpty()); }

  Resources& resources() { return game.engine().resources; }

  /// The texts of the `tag` elements inside the game data's `parent` elements.
  Names InData(const char* parent, const char* tag) const {
    Names names;
    for (const XmlElement* each : data.FindAll(parent)) {
      for (const XmlElement* element : each->FindAll(tag)) names.push_back(element->text);
    }
    return names;
  }

  // Looks up each name with each suffix, so 2 names and 2 suffixes make 4 paths. An empty list of
  // names fails at once: a misspelt tag would otherwise check nothing and pass.
  void Pictures(const std::string& prefix, const Names& names, const Names& suffixes = {""}) {
    EXPECT_FALSE(names.empty()) << prefix;
    for (const std::string& name : names) {
      for (const std::string& suffix : suffixes) resources().FindPicture(prefix + name + suffix);
    }
  }

  void Templates(const std::string& prefix, const Names& names) {
    EXPECT_FALSE(names.empty()) << prefix;
    for (const std::string& name : names) resources().FindTemplate(prefix + name);
  }

  TestGame game;
  XmlElement data;
};

// Both ends are included, and without `first` the range starts at the value 0. The values between
// must be contiguous, as each integer is cast to the enum and named.
template <class Enum>
Names NamesUpTo(Enum last, Enum first = {}) {
  Names names;
  for (int i = int(first); i <= int(last); ++i) names.push_back(NameOf(Enum(i)));
  return names;
}

/// The first group of every match in the game's sources.
Names InSources(const std::regex& pattern) {
  Names found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestFile("../src"))) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      // A line holding `//` anywhere is passed over whole, so a path with a comment behind it goes
      // unchecked.
      if (line.find('"') == std::string::npos || line.find("//") != std::string::npos) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) {
        found.push_back((*it)[1]);
      }
    }
  }
  return found;
}

TEST_F(ResourcePaths, EverythingInTheGameDataHasItsPicturesAndTemplates) {
  for (const char* tag : {"FinalProduct", "RawProductOne", "RawProductTwo", "ProductName"}) {
    Pictures("Trade_Images/", InData("Railvault", tag));
  }
  for (const char* car : {"store", "Car"}) {
    Pictures("SelectedCarImages/Car_", InData(car, "FinalProduct"));
    Pictures("BlankImages/BLANK_", InData(car, "FinalProduct"));
  }
  for (const Names& bodies : {InData("store", "StorePrefab"), InData("Car", "PrefabImageName")}) {
    Pictures("SelectedCarImages/", bodies);
    Pictures("BlankImages/BLANK_", bodies);
  }
  Pictures("StoreIcons/", InData("store", "image"));
  Pictures("ManagerImages/", InData("store", "ManagerName"), {"_First", "_Second"});
  Pictures("Images/FactoryImages/", InData("Factory", "name"), {"", "_Masked"});
  Pictures("Images/FleetPanel/", InData("FleetTrain", "TrainSpriteName"));
  Templates("Prefabs/", InData("store", "StorePrefab"));
  Templates("Prefabs/CarSelector/", InData("Car", "CarPrefab"));
  Templates("Prefabs/ProductSeller/", InData("ProductSeller", "SellerPrefab"));
  Templates("Prefabs/Fleet/", InData("FleetTrain", "FleetPrefab"));
}

TEST_F(ResourcePaths, EveryCityAndLandscapeIsDrawn) {
  Names cities;
  for (const auto& [city, routes] : gamemanager::Calculations->StationList) cities.push_back(city);
  EXPECT_EQ(cities.size(), 13u);
  Pictures("Stations/", cities);
  // Added only after the station pictures are looked up, so no `Stations/Office` is asked for.
  cities.push_back("Office");
  Pictures("Images/OfficeImages/", cities, {"_Locked", "_Unlocked"});
  // Four sets of five layers, 20 pictures in all, such as `sets/Forest/Peaks`.
  Pictures("Images/Parallax/sets/", {"Forest", "Tundra", "LakeForest", "Lake"},
           {"/Peaks", "/Hills", "/Trees", "/Ground", "/Verge"});
}

TEST_F(ResourcePaths, EveryChestItemAndMeetingIsDrawn) {
  const std::string fleet = "Images/FleetPanel/";
  Pictures(fleet + "Chest", {"1", "2", "3", "4"}, {"Open", "Close"});
  Pictures(fleet, {"NormalTicket", "GoldenTicket"}, {"", "Rewards"});
  Pictures(fleet + "Tile_", NamesUpTo(RewardItemLevel::legendary));
  Pictures(fleet + "RewardItemLevel/", NamesUpTo(RewardItemLevel::legendary));
  Pictures(fleet + "RewardItemType/",
           {"gold", "energy", "card_gold", "card_energy", "placeHolder"});
  // The slot's name is only the start of a lookup that may give several pictures; one is enough,
  // which is asserted here directly.
  for (const std::string& slot : NamesUpTo(RewardItemType::Accessorries, RewardItemType::Head)) {
    EXPECT_FALSE(resources().FindPictures(fleet + "RewardItemType/" + slot).empty()) << slot;
  }
  Pictures("Images/CharacterImages/", NamesUpTo(CharacterRankLevel::CEO));
  Pictures("Images/Skills/", NamesUpTo(SkillType::Morale));
  Pictures("Images/CeoPanel/", {"Idle1", "Idle2", "Idle3", "Idle4", "onWay1", "onWay2", "Meeting"});
}

TEST_F(ResourcePaths, EveryPathAndSoundThatTheCodeSpellsOutExists) {
  // Takes only literals that are whole paths. An ending in `/` or `_`, a `{` or a `+` behind the
  // literal on the same line marks a path completed at run time, so `"Stations/" + city` is left
  // out.
  const Names paths = InSources(
      std::regex(R"re("((?:Prefabs|Icons|Train|Stations|\w*Images)/[\w /]*[^/_"{])"(?! *\+))re"));
  // Guards against a pattern that no longer matches the sources and so would check next to
  // nothing.
  EXPECT_GT(paths.size(), 50u);
  for (const std::string& path : paths) {
    // Prefabs are templates and the rest pictures, except a path that names a folder of the
    // assets, which is not looked up.
    if (path.starts_with("Prefabs/")) {
      resources().FindTemplate(path);
    } else if (!std::filesystem::is_directory(TestFile("../assets/" + path))) {
      resources().FindPicture(path);
    }
  }
  // Catches a literal that directly follows an `Audio::` call's bracket, a call ending in `Sound`,
  // or an assignment to such a name. It must begin with a word character, so an empty string is no
  // sound.
  const Names sounds =
      InSources(std::regex(R"re((?:Audio::\w+\(|Sound>?\(|Sound = )"(\w[^"]*)")re"));
  EXPECT_GT(sounds.size(), 20u);
  for (const std::string& sound : sounds) resources().FindFile("Sounds/" + sound);
}

}  // namespace
}  // namespace rv

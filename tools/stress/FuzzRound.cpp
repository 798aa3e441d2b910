/*
 * Feeds the game one damaged input per round and checks that it either refuses the input without
 * harm or goes on playing and saving. FuzzRound picks the kind of input from the seed and calls
 * one of four Fuzzer methods, which puts the input in place before the launch and counts the
 * outcome. Accepted input leads to PlayOn, where a Monkey acts and the game is saved and
 * restarted. The game's state is global, so the checks read it straight from SaveManager and
 * gamemanager.
 */
#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "driver/Headless.h"
#include "persistence/SaveGameData.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Strings.h"
#include "stress/Monkey.h"
#include "stress/Mutations.h"
#include "stress/Recovery.h"
#include "stress/Rounds.h"

namespace rv {
namespace {

constexpr int kActions = 30;
// A repeated name doubles its chance, so late is picked half the time.
constexpr const char* kSaves[] = {"late", "late", "middle", "fresh"};
constexpr const char* kPreferences =
    R"({"GameSaved": 1, "Multiplier": 1.0, "ContractRefreshTimeRemaining": 60.0,
        "TimedRewardClaimedAt": "2026-12-31T23:00:00Z"})";

/// An odd input may give odd figures or name a picture that does not exist, but the game must
/// either refuse it and harm nothing, or go on without a fault and still be able to save.
class Fuzzer {
 public:
  Fuzzer(std::uint64_t seed, Tally& tally) : device_(seed), dice_(seed), tally_(tally) {}

  void SaveFile();
  void CloudCopy();
  void GameData();
  void PreferenceFile();

  const std::string& Notes() const { return mutator_.notes; }

 private:
  std::string Encrypted(const std::string& text) const { return EncryptedSave(device_.host, text); }
  std::string MutatedSave(const std::string& name);
  void PlayOn();
  void DepartAndQuit();

  Device device_;
  Dice dice_;
  // Draws from the same stream of chance as the rest of the round and keeps a reference to it, so
  // dice_ is declared first.
  Mutator mutator_{dice_};
  Tally& tally_;
};

// Most damage is done before encryption, so that it gets past decryption and reaches the reading
// of the save: 1 in 12 saves is damaged as encrypted bytes, and of the rest 1 in 8 as raw text and
// the others value by value in the JSON.
std::string Fuzzer::MutatedSave(const std::string& name) {
  mutator_.notes = name;
  // Half of the games have been away for up to a day.
  const DateTime saved = device_.host.clock->Now().Plus(-dice_.Magnitude(1, 86400));
  const std::string date = dice_.OneIn(2) ? "" : std::to_string(saved.ToBinary());
  const std::string text = ReplaceAll(StoredSaveText(name), R"("SavedDateTime": "")",
                                      Format(R"("SavedDateTime": "{}")", date));
  if (dice_.OneIn(12)) return mutator_.Bytes(Encrypted(text));
  return Encrypted(dice_.OneIn(8) ? mutator_.Bytes(text) : mutator_.Json(text));
}

// Leaves the game running after the restart, so the caller still has to quit.
void Fuzzer::PlayOn() {
  device_.Run(3);
  // The monkey counts into a tally that is dropped, so its actions stay out of the report.
  Tally actions;
  Monkey monkey(device_, dice_, actions);
  for (int action = 0; action < kActions; ++action) monkey.Act();
  ReturnToMainScreen(device_);
  Demand(SaveGameData::Save(), "the game cannot be saved");
  device_.Restart(0);
}

void Fuzzer::DepartAndQuit() {
  DepartAgain(device_);
  device_.Quit();
}

void Fuzzer::SaveFile() {
  const std::string bytes = MutatedSave(dice_.Pick(kSaves));
  device_.PutSaveFile(bytes);
  device_.Launch();
  if (SaveManager::SavedDataHasLoaded) {
    ++tally_["save files accepted"];
    PlayOn();
    return DepartAndQuit();
  }
  ++tally_["save files refused"];
  device_.Run(2);
  device_.Quit();
  // An absent copy compares unequal to the bytes, so it fails the check as well.
  const auto kept = device_.storage->Read(Format("{}.damaged-1", SaveSystem::JsonfileName));
  Demand(kept == bytes, "the refused save was not kept as it was");
}

void Fuzzer::CloudCopy() {
  device_.PutInCloud(MutatedSave("late"));
  device_.PutSaveFile(Encrypted(StoredSaveText("middle")));
  device_.Launch();
  // Noted before signing in, as the figure to find again if no copy is adopted.
  const int offices = gamemanager::BoughtOfficesCount;
  Hand hand = device_.hand();
  device_.Run(0.5);
  hand.Open("MenuButton");
  hand.Tap("SignInButton");
  device_.Run(3);
  if (hand.TryTap("YesBtn")) {
    ++tally_["cloud copies adopted"];
    Demand(SaveManager::SavedDataHasLoaded, "the adopted cloud copy was refused");
    PlayOn();
    return DepartAndQuit();
  }
  ++tally_["cloud copies passed over"];
  ReturnToMainScreen(device_);
  device_.Restart(0);
  Demand(gamemanager::BoughtOfficesCount == offices, "the device's own game was lost");
  device_.Quit();
}

/// It does not depart, since sound data may still ask a price that nobody can pay.
void Fuzzer::GameData() {
  const Host& host = device_.host;
  const std::string text = *ReadWholeFile(
      Format("{}/GameData/{}.xml", host.assets, host.settings.values.at("gameDataFile")));
  if (!dice_.OneIn(5)) device_.PutSaveFile(Encrypted(StoredSaveText(dice_.Pick(kSaves))));
  // Empty when the round starts without a save; the last check then demands that a refusal has
  // written none.
  const auto save = device_.SaveFile();
  device_.gameData = dice_.OneIn(6) ? mutator_.Bytes(text) : mutator_.Xml(text);
  device_.Launch();
  const bool refused = device_.finger().Sees("ProblemQuitButton");
  ++tally_[refused ? "game data refused" : "game data accepted"];
  refused ? device_.Run(2) : PlayOn();
  device_.Quit();
  Demand(!refused || device_.SaveFile() == save, "broken game data changed the save file");
}

void Fuzzer::PreferenceFile() {
  device_.storage->files["preferences.json"] =
      dice_.OneIn(3) ? mutator_.Bytes(kPreferences) : mutator_.Json(kPreferences);
  // The save itself is whole, so a failure to load can be blamed on the preferences.
  device_.PutSaveFile(Encrypted(StoredSaveText(dice_.Pick(kSaves))));
  device_.Launch();
  ++tally_["preference files"];
  Demand(SaveManager::SavedDataHasLoaded, "the preferences kept the save from loading");
  PlayOn();
  DepartAndQuit();
}

}  // namespace

void FuzzRound(std::uint64_t seed, Tally& tally) {
  // Half of the seeds go to save files and a quarter to game data. Seed 11 gives 11 % 8 = 3, the
  // cloud copy.
  constexpr void (Fuzzer::*kTargets[])() = {
      &Fuzzer::SaveFile, &Fuzzer::GameData, &Fuzzer::SaveFile, &Fuzzer::CloudCopy,
      &Fuzzer::SaveFile, &Fuzzer::GameData, &Fuzzer::SaveFile, &Fuzzer::PreferenceFile};
  // Lives outside the try block, so that the handler can still read its notes.
  Fuzzer fuzzer(seed, tally);
  try {
    (fuzzer.*kTargets[seed % std::size(kTargets)])();
  } catch (const std::exception& error) {
    throw std::runtime_error(Format("{} [{}]", error.what(), Trim(fuzzer.Notes())));
  }
}

}  // namespace rv

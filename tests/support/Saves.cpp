/*
 * Puts snapshots into a test game's in-memory storage as encrypted save files, and reads them
 * back. PutSave and LaunchWith kill the running game, date the snapshot by the host's clock and
 * store it under the save's name; LaunchWith then launches from it. SaveFileOf goes the other way,
 * and throws when there is no save yet.
 */
#include "support/Saves.h"

#include "driver/Headless.h"
#include "persistence/SaveGameData.h"
#include "persistence/SaveSystem.h"
#include "platform/data/Cipher.h"
#include "support/Paths.h"

namespace rv {
namespace {

/// With no date a snapshot gives no time away, however late the game is launched.
std::string Dated(Json snapshot, DateTime now, double secondsAway) {
  const std::string date = std::to_string(now.Plus(-secondsAway).ToBinary());
  // The snapshot's own date is always replaced: 3600 gives one an hour before the clock, 0 an
  // empty text.
  snapshot["SavedDateTime"] = secondsAway == 0 ? "" : date;
  return snapshot.dump();
}

}  // namespace

std::string TestGame::Encrypted(const std::string& text) const { return EncryptedSave(host, text); }

void TestGame::PutSave(const std::string& name, double secondsAway) {
  Kill();
  storage->files[SaveSystem::JsonfileName] =
      Encrypted(Dated(StoredSave(name), host.clock->Now(), secondsAway));
}

void TestGame::LaunchFrom(const std::string& name, double secondsAway) {
  LaunchWith(*this, StoredSave(name), secondsAway);
}

Json StoredSave(const std::string& name) {
  return Json::parse(ReadWholeFile(TestFile("saves/" + name + ".json")).value());
}

Json UndatedLateGame() {
  Json late = StoredSave("late");
  late["SavedDateTime"] = "";
  return late;
}

Json SaveFileOf(const TestGame& game) {
  const auto& settings = game.host.settings.values;
  return Json::parse(Cipher::Decrypt(Cipher::Kind::Aes256,
                                     game.storage->files.at(SaveSystem::JsonfileName),
                                     settings.at("saveKey"), settings.at("saveIv")));
}

Json SaveNow(TestGame& game) {
  // Save() is not told which game to save, so `game` must be the running one: it only chooses the
  // storage to read.
  if (!SaveGameData::Save()) throw std::runtime_error("the game was not saved");
  return SaveFileOf(game);
}

void LaunchWith(TestGame& game, const Json& snapshot, double secondsAway) {
  game.Kill();
  game.storage->files[SaveSystem::JsonfileName] =
      game.Encrypted(Dated(snapshot, game.host.clock->Now(), secondsAway));
  game.Launch();
  if (!SaveManager::SavedDataHasLoaded) throw std::runtime_error("the game refused the save");
}

Json Lasting(Json snapshot) {
  snapshot.erase("SavedDateTime");
  snapshot.erase("TimedRewardsObjRewards");
  return snapshot;
}

void EditEmbedded(Json& text, const std::function<void(Json&)>& edit) {
  // The value is a JSON string whose text is itself JSON, such as "[1,2]", so it has to go back as
  // a string and not as a list.
  Json document = Json::parse(text.get<std::string>());
  edit(document);
  text = document.dump();
}

}  // namespace rv

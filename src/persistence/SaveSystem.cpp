#include "persistence/SaveSystem.h"

#include <cerrno>
#include <cstring>

#include "core/gamemanager.h"
#include "core/store.h"
#include "persistence/EncryptionRijndael.h"
#include "persistence/SaveGameData.h"
#include "persistence/SnapshotText.h"
#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "ui/ReminderManager.h"

namespace rv {
namespace {

constexpr const char* kFile = SaveSystem::JsonfileName;

struct Written {
  long long frame = -1;
  DateTime at;
  std::string bytes;
};

auto& restored = PerScene<bool>();
/// The file holds progress that this game must not write over.
auto& fileIsProtected = PerScene<bool>();
auto& startUpNotice = PerScene<std::string>();
/// The outlook that the player was last given since the last save that worked: whether the game
/// keeps trying or will never save again.
auto& outlookTold = PerScene<std::string>();
/// A failure to tell once no question is open.
auto& untold = PerScene<std::string>();
/// What stopped the last save; empty when it worked.
auto& lastFailure = PerScene<std::string>();
auto& quitWasCalledOff = PerScene<bool>();
auto& lastWritten = PerScene<Written>();

void TellPlayer(const std::string& message) {
  ReminderManager::instance->OpenReminder(ReminderType::inventoryFull, message, "", 650, 325);
}

/// A write that the system refused; `error` is its errno.
struct WriteRefused : SaveError {
  WriteRefused(const std::string& what, int error) : SaveError(what), error(error) {}
  int error;
};

/// Ends the sentence "Your progress could not be saved: ".
std::string CauseOf(const SaveError& failure) {
  const auto* refused = dynamic_cast<const WriteRefused*>(&failure);
  switch (refused ? refused->error : 0) {
    case 0: return "the game found a fault in it.";
    case ENOSPC:
    case EDQUOT: return "the device is full. Free some space on it.";
    case EACCES:
    case EPERM:
    case EROFS: return "the game may not write to its folder.";
    case ENOENT:
    case ENOTDIR: return "its folder is gone and cannot be made again.";
    case EWOULDBLOCK:
      return "another Railvault took over its folder, and keeps its own saves there.";
    default: return Format("the device says \"{}\".", std::strerror(refused->error));
  }
}

/// Once another game has held the folder, this one never writes there again.
std::string Outlook(const SaveError& failure) {
  const auto* refused = dynamic_cast<const WriteRefused*>(&failure);
  return refused && refused->error == EWOULDBLOCK ? " This game will not save again."
                                                  : " The game will keep trying.";
}

/// Only a file that is still there is safe; a folder deleted under the game took it along.
std::string SafetyOfLastSave() {
  return Storage::Current().Exists(kFile) ? " Your last save is safe." : "";
}

std::string Encode(SaveManager snapshot) {
  return EncryptionRijndael::Encrypt(WriteSnapshot(std::move(snapshot)), Settings::Text("saveKey"));
}

bool Write(const std::string& bytes) {
  return !bytes.empty() && Storage::Current().Write(kFile, bytes);
}

/// A pause asks for one save for each factory. With the same stamp they come to the same bytes.
DateTime StampForNow() {
  const DateTime now = Clock::Now();
  const bool sameMoment =
      lastWritten.frame == Time::FrameCount() && std::abs(now.SecondsSince(lastWritten.at)) < 1;
  if (!sameMoment) lastWritten = {Time::FrameCount(), now, ""};
  return lastWritten.at;
}

void WriteLiveGame() {
  for (const Ref<store>& car : gamemanager::storeList) car->SettleOfflineCrafts();
  SaveManager snapshot;
  snapshot.SavedDateTime = std::to_string(StampForNow().ToBinary());
  // The older file is worth more than a new one that the next start would refuse.
  CheckSnapshot(snapshot);
  const std::string& bytes = SaveSystem::encryptedDataToSaveToCloud = Encode(std::move(snapshot));
  // The quit's save is the last chance: whatever became of the file since this frame's save, it
  // must hold the game when the game ends.
  const bool last = gamemanager::currentState == gamemanager::State::Quitting;
  if (!bytes.empty() && bytes == lastWritten.bytes && !last) return;
  if (bytes.empty()) throw SaveError("the snapshot cannot be encrypted");
  Storage& storage = Storage::Current();
  if (!storage.Write(kFile, bytes)) {
    const int error = storage.LastError();
    throw WriteRefused(Format("cannot write {}: {}", storage.PathOf(kFile), std::strerror(error)),
                       error);
  }
  lastWritten.bytes = bytes;
}

/// The name it is kept under, once set aside.
std::optional<std::string> SetDamagedFileAside() {
  Storage& storage = Storage::Current();
  constexpr int kMostKept = 1000;
  for (int number = 1; number <= kMostKept; ++number) {
    const std::string name = Format("{}.damaged-{}", kFile, number);
    if (storage.Exists(name)) continue;
    if (!storage.Rename(kFile, name)) break;
    Log::Error("The save file is damaged, and is kept as {}", storage.PathOf(name));
    startUpNotice = Format(
        "Your saved game is damaged, so a new game has begun. The old file is kept as {}.", name);
    return name;
  }
  Log::Error("The save file is damaged and cannot be set aside; nothing will be saved");
  fileIsProtected = true;
  startUpNotice =
      "Your saved game is damaged and could not be set aside. It is left untouched, so this new "
      "game will not be saved.";
  return std::nullopt;
}

/// Ends the game with `why`, and writes nothing more: neither the save nor the preferences.
void EndTheStart(const std::string& why) {
  Log::Error("The game ends: {}", why);
  fileIsProtected = true;
  Application::Abandon(why);
}

/// Bytes that were never read say nothing of the file, which may well hold a sound game: it is left
/// alone, and no new game is played over it.
void RefuseUnreadableFile(const Storage& storage, const std::string& name = kFile) {
  EndTheStart(Format("cannot read the saved game {}: {}. It is left as it was.",
                     storage.PathOf(name), ErrorText(storage.LastError())));
}

/// A write cut off by a kill leaves its file beside the save. With no save, as when the folder was
/// deleted and the kill landed in the first save made in it again, the newest of them that holds a
/// whole game is what that write would have put in place. Only what was read and found cut off,
/// and, once there is a save, the older ones, are removed: one that cannot be read or put in place
/// may be the only copy of the game, so the start ends and leaves it for the next. Says whether the
/// start goes on.
bool TakeUpUnfinishedWrites(Storage& storage) {
  // A link that leads nowhere is the player's, and stays one.
  bool missing = storage.Absent(kFile);
  for (const std::string& unfinished : storage.Unfinished(kFile)) {
    if (!missing) {
      storage.Delete(unfinished);
      continue;
    }
    const auto bytes = storage.Read(unfinished);
    if (!bytes && storage.LastError() == ENOENT) continue;
    if (!bytes) {
      RefuseUnreadableFile(storage, unfinished);
      return false;
    }
    if (!SaveSystem::GetDataFromEncryptedByte(*bytes)) {
      storage.Delete(unfinished);
      continue;
    }
    if (!storage.Rename(unfinished, kFile)) {
      EndTheStart(Format(
          "cannot put the saved game {} in the place of {}: {}. It is left as it was.",
          storage.PathOf(unfinished), storage.PathOf(kFile), ErrorText(storage.LastError())));
      return false;
    }
    Log::Warning("The save file was missing; {}, written whole by a save cut off, takes its place",
                 storage.PathOf(unfinished));
    missing = false;
  }
  return true;
}

/// Told in the place of a question, the question would be lost with its answers: the failure waits
/// until the question is closed.
void TellUntold() {
  if (untold.empty()) return;
  ReminderManager& reminders = *ReminderManager::instance;
  if (!reminders.AsksQuestion()) return TellPlayer(std::exchange(untold, ""));
  reminders.onClosed.Remove(&reminders);
  // A frame later, as the list of actions that closed it may go on to open another.
  reminders.onClosed.Add(&reminders, [] {
    ReminderManager::instance->CallAfter("TellUntoldSaveFailure", 0, TellUntold);
  });
}

}  // namespace

bool SaveGameData::Save() {
  if (!SaveSystem::SaveGameJson()) return false;
  Preferences::Current().SetInt("GameSaved", 1);
  return true;
}

bool SaveSystem::SaveGameJson() {
  if (!restored || fileIsProtected || gamemanager::dontSave) return false;
  Log::Debug("TRYING TO SAVE THE GAME THROUGH Json File");
  try {
    WriteLiveGame();
    lastFailure.clear();
    outlookTold.clear();
    untold.clear();
    quitWasCalledOff = false;
    return true;
  } catch (const SaveError& error) {
    Log::Error("The game was not saved: {}", error.what());
    lastFailure = "Your progress could not be saved: " + CauseOf(error);
    // Each failure is told once while it keeps failing, but a change of outlook, above all to
    // never saving again, is told at once.
    const std::string outlook = Outlook(error);
    if (outlook != outlookTold || !untold.empty()) {
      outlookTold = outlook;
      untold = lastFailure + SafetyOfLastSave() + outlook;
      TellUntold();
    }
    return false;
  }
}

bool SaveSystem::CallOffQuitAfterFailure() {
  if (lastFailure.empty() || quitWasCalledOff || !Application::CallOffQuit()) return false;
  quitWasCalledOff = true;
  TellPlayer(lastFailure + " Quit again to leave anyway, and lose what was not saved.");
  return true;
}

std::shared_ptr<SaveManager> SaveSystem::LoadGameJson() {
  Log::Info("TRYING TO LOAD THE GMAE THROUGH FILE");
  Storage& storage = Storage::Current();
  if (storage.Absent(kFile) && !TakeUpUnfinishedWrites(storage)) return nullptr;
  if (!storage.Exists(kFile)) {
    Log::Error("save file not found on:{}", storage.PathOf(kFile));
    return nullptr;
  }
  const auto bytes = storage.Read(kFile);
  if (!bytes && storage.LastError() == ENOENT) return nullptr;
  if (!bytes) {
    RefuseUnreadableFile(storage);
    return nullptr;
  }
  if (auto snapshot = GetDataFromEncryptedByte(*bytes)) {
    TakeUpUnfinishedWrites(storage);
    return snapshot;
  }
  // Beside a save that is refused, what writes left is kept: it may be all of the game. Once the
  // damaged file is set aside, a whole game that a write cut off takes its place, as the newest.
  const std::optional<std::string> keptAs = SetDamagedFileAside();
  if (!keptAs || !storage.Absent(kFile) || !TakeUpUnfinishedWrites(storage)) return nullptr;
  const auto taken = storage.Read(kFile);
  // What took the damaged file's place may be the only copy of the game.
  if (!taken && storage.LastError() != ENOENT) RefuseUnreadableFile(storage);
  auto snapshot = taken ? GetDataFromEncryptedByte(*taken) : nullptr;
  if (snapshot) {
    startUpNotice = Format(
        "Your saved game is damaged, and is kept as {}. The game goes on from a save that was "
        "cut off.",
        *keptAs);
  }
  return snapshot;
}

void SaveSystem::RefuseFailedLoad(const std::exception& error) {
  const std::string cause = ErrorText(error);
  const Storage& storage = Storage::Current();
  const std::string file = storage.PathOf(kFile);
  // A damaged file has been set aside by now, and a new game was to begin.
  EndTheStart(storage.Exists(kFile)
                  ? Format("cannot load the saved game {}: {}. It is left as it was.", file, cause)
                  : Format("cannot start a new game: {}. Nothing is saved to {}.", cause, file));
}

std::shared_ptr<SaveManager> SaveSystem::LoadGameJsonFromCloud() {
  return GetDataFromEncryptedByte(encryptedDataToSaveToCloud);
}

std::shared_ptr<SaveManager> SaveSystem::GetDataFromEncryptedByte(std::string_view bytes) {
  const std::string text = EncryptionRijndael::Decrypt(bytes, Settings::Text("saveKey"));
  if (text.empty()) return nullptr;
  try {
    return std::make_shared<SaveManager>(ReadSnapshot(text));
  } catch (const SaveError& error) {
    Log::Error("The saved game cannot be used: {}", error.what());
    return nullptr;
  }
}

bool SaveSystem::AdoptCloudCopy() {
  const auto snapshot = LoadGameJsonFromCloud();
  if (!snapshot || fileIsProtected) return false;
  // The copy may have been saved just before its sign-in; this player is signed in for certain.
  snapshot->HasSignedIn = true;
  if (!Write(Encode(*snapshot))) {
    Log::Error("The cloud copy cannot be written to {}", Storage::Current().PathOf(kFile));
    return false;
  }
  fileIsProtected = true;
  Application::LoadScene("Railvault");
  return true;
}

void SaveSystem::RestoreCompleted() {
  restored = true;
  if (!startUpNotice.empty()) TellPlayer(std::exchange(startUpNotice, ""));
}

}  // namespace rv

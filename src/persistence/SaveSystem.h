#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/SaveManager.h"

namespace rv {

/// The save file: a snapshot's JSON text, encrypted. Whatever is decoded here has been checked
/// whole, so it can be restored; anything else gives null.
class SaveSystem {
 public:
  static constexpr const char* JsonfileName = "saveData.dat";

  /// The bytes last saved or downloaded; empty before either.
  static inline auto& encryptedDataToSaveToCloud = PerScene<std::string>();

  /// Replaces the file with a snapshot of the live game, and says whether the file now holds it.
  static bool SaveGameJson();
  /// A file that cannot be used is set aside as "saveData.dat.damaged-N". One that cannot be read
  /// ends the game, untouched.
  static std::shared_ptr<SaveManager> LoadGameJson();
  /// For an error that escaped the load: the game it leaves is half restored, or empty, and must
  /// not be played, nor saved over the file. Ends the game saying why.
  static void RefuseFailedLoad(const std::exception& error);
  static std::shared_ptr<SaveManager> LoadGameJsonFromCloud();
  static std::shared_ptr<SaveManager> GetDataFromEncryptedByte(std::string_view bytes);

  /// Makes `encryptedDataToSaveToCloud` the save file and starts the game scene afresh from it at
  /// the end of the frame; the game being left is not saved again. False, with nothing changed,
  /// when the bytes are no sound save or cannot be written.
  static bool AdoptCloudCopy();

  /// At a quit that the player asked for, after a save that failed: tells the player so and calls
  /// the quit off, once, so that the next request leaves whatever happens. Says whether it did.
  static bool CallOffQuitAfterFailure();

  /// Lets saves through, and tells the player of a file that could not be used.
  static void RestoreCompleted();
};

}  // namespace rv

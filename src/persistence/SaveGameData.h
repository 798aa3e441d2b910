#pragma once

namespace rv {

class SaveGameData {
 public:
  /// The one save operation; says whether the progress is now stored. It writes nothing until the
  /// start-up has completed, nor while gamemanager::dontSave is set. Saving an unchanged game again
  /// in the same frame costs no second write.
  static bool Save();
};

}  // namespace rv

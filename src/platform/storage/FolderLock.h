#pragma once

#include <string>

namespace rv {

/// Keeps a data folder to one running game. The kernel drops the lock when the process ends, in
/// whatever way, so a crash never stands in the way of the next start.
class FolderLock {
 public:
  /// Throws when another process holds the folder, or when the lock cannot be taken.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  /// Takes the lock again when the folder was deleted or moved away and made anew, since another
  /// game could start on the new folder. False, with errno set, when another game holds it by now.
  bool Renew();

 private:
  std::string folder_;
  int descriptor_;
};

}  // namespace rv

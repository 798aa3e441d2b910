#pragma once

#include <sys/file.h>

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
  /// game could start on the new folder; where a file in it holds the folder, also when that file
  /// was deleted or replaced. False, with errno set, when another game holds it by now, and from
  /// then on, with EWOULDBLOCK, even once that game has ended.
  bool Renew();
  /// Renews the lock where a file in the folder holds it, which anyone may delete or replace at
  /// any moment; the engine does so twice a second. A folder stays held until it goes.
  void Watch();

  /// The system's flock. A test may put in one that fails as it does on a network file system.
  static inline int (*lockCall)(int descriptor, int operation) = ::flock;

 private:
  std::string folder_;
  /// The folder, or the file in it that holds it where the folder itself cannot be locked.
  std::string held_;
  int descriptor_ = -1;
  /// Another game took the folder while this one ran.
  bool lost_ = false;
};

}  // namespace rv

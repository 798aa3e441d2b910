#pragma once

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/storage/FolderLock.h"

namespace rv {

/// While it lives, the folder lock's flock answers as a network file system's does: it refuses
/// an exclusive lock to a descriptor open only for reading, as a folder's always is, with
/// `answer`, and locks any other for real.
class NetworkLocks {
 public:
  explicit NetworkLocks(int answer = EBADF) {
    answer_ = answer;
    FolderLock::lockCall = Lock;
  }
  NetworkLocks(const NetworkLocks&) = delete;
  ~NetworkLocks() { FolderLock::lockCall = ::flock; }

  /// The flock that it puts in, for a test's own to go on to.
  static int Lock(int descriptor, int operation) {
    if ((fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY) return ::flock(descriptor, operation);
    errno = answer_;
    return -1;
  }

 private:
  static inline int answer_ = EBADF;
};

}  // namespace rv

#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace rv {
namespace {

// The folder itself is locked, not a file in it: a file could be deleted or replaced while the game
// runs, and the next game would lock the new one. Not inherited by a browser that the game starts,
// which could otherwise outlive it and keep the folder locked.
int OpenFolder(const std::string& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// 0, or the errno that stopped it; EWOULDBLOCK when another process holds the lock.
int LockAlone(int descriptor) {
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder)
    : folder_(folder), descriptor_(OpenFolder(folder)) {
  if (descriptor_ < 0) {
    throw std::runtime_error("cannot lock the data folder " + folder + ": " + std::strerror(errno));
  }
  if (const int cause = LockAlone(descriptor_)) {
    close(descriptor_);
    if (cause == EWOULDBLOCK) {
      throw std::runtime_error("another Railvault is already running on the data folder " + folder);
    }
    throw std::runtime_error("cannot lock the data folder " + folder + ": " + std::strerror(cause));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

bool FolderLock::Renew() {
  struct stat held {};
  struct stat named {};
  if (fstat(descriptor_, &held) == 0 && stat(folder_.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    return true;
  }
  const int renewed = OpenFolder(folder_);
  if (renewed < 0) return false;
  if (const int cause = LockAlone(renewed)) {
    close(renewed);
    errno = cause;
    return false;
  }
  // The old lock stays with the folder that was moved away; nothing saves there any more.
  close(descriptor_);
  descriptor_ = renewed;
  return true;
}

}  // namespace rv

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

// Not inherited by a browser that the game starts, which could otherwise outlive it and keep the
// folder locked.
int OpenLockFile(const std::string& file) {
  return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
    : file_(folder + "/railvault.lock"), descriptor_(OpenLockFile(file_)) {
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
  if (fstat(descriptor_, &held) == 0 && stat(file_.c_str(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    return true;
  }
  const int renewed = OpenLockFile(file_);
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

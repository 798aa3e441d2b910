#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace rv {
namespace {

/// Where the folder itself cannot be locked, this file in it is; an older game locked it too.
constexpr const char* kLockFile = "/railvault.lock";

// The folder itself is locked where it can be, not a file in it: a file could be deleted or
// replaced while the game runs, and the next game would lock the new one. Not inherited by a
// browser that the game starts, which could otherwise outlive it and keep the folder locked.
int OpenFolder(const std::string& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Open for writing: a network file system locks a byte range, which only a writer may do.
int OpenLockFile(const std::string& file) {
  return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

/// 0, or the errno that stopped it; EWOULDBLOCK when another process holds the lock.
int LockAlone(int descriptor) {
  while (FolderLock::lockCall(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

/// The answers of a file system that cannot lock a folder, as NFS, and SMB since Linux 5.5.
bool FolderCannotBeLocked(int cause) {
  return cause == EBADF || cause == ENOLCK || cause == EOPNOTSUPP || cause == EINVAL;
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether two descriptors are open on one file.
bool SameFile(int one, int other) {
  struct stat first {};
  struct stat second {};
  return one >= 0 && other >= 0 && fstat(one, &first) == 0 && fstat(other, &second) == 0 &&
         SameFile(first, second);
}

bool StillNamed(int descriptor, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && SameFile(held, named);
}

/// Opens and locks what `path` names, the folder or the lock file; `locked` is its descriptor then.
/// Where it names what `held` holds already, that is `locked`. 0, or the errno that stopped it.
int Take(const std::string& path, bool file, int& locked, int held = -1) {
  // A file deleted or replaced between its opening and its lock would be held by nobody else.
  constexpr int kTries = 8;
  for (int attempt = 1;; ++attempt) {
    const int descriptor = file ? OpenLockFile(path) : OpenFolder(path);
    if (descriptor < 0) return errno;
    if (const int cause = LockAlone(descriptor)) {
      // A second opening of what this game holds is refused its lock, as another game's would be.
      const bool ours = cause == EWOULDBLOCK && SameFile(descriptor, held);
      close(descriptor);
      if (!ours) return cause;
      locked = held;
      return 0;
    }
    if (!file || StillNamed(descriptor, path) || attempt == kTries) {
      locked = descriptor;
      return 0;
    }
    close(descriptor);
  }
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : folder_(folder), held_(folder) {
  int cause = Take(held_, false, descriptor_);
  if (FolderCannotBeLocked(cause)) {
    held_ = folder + kLockFile;
    cause = Take(held_, true, descriptor_);
  }
  if (cause == EWOULDBLOCK) {
    throw std::runtime_error("another Railvault is already running on the data folder " + folder);
  }
  if (cause != 0) {
    throw std::runtime_error("cannot lock the data folder " + folder + ": " + std::strerror(cause));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

bool FolderLock::Renew() {
  // Once another game held the folder, what it saved there is newer than anything of this one's.
  if (lost_) {
    errno = EWOULDBLOCK;
    return false;
  }
  if (StillNamed(descriptor_, held_)) return true;
  int renewed = -1;
  if (const int cause = Take(held_, held_ != folder_, renewed, descriptor_)) {
    lost_ = cause == EWOULDBLOCK;
    errno = cause;
    return false;
  }
  if (renewed == descriptor_) return true;
  // The old lock stays with what was moved away or deleted; nothing saves there any more.
  close(descriptor_);
  descriptor_ = renewed;
  return true;
}

void FolderLock::Watch() {
  if (held_ != folder_) Renew();
}

}  // namespace rv

#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace rv {

// Not inherited by a browser that the game starts, which could otherwise outlive it and keep the
// folder locked.
FolderLock::FolderLock(const std::string& folder)
    : descriptor_(open((folder + "/railvault.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (descriptor_ < 0) {
    throw std::runtime_error("cannot lock the data folder " + folder + ": " + std::strerror(errno));
  }
  while (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int cause = errno;
    close(descriptor_);
    if (cause == EWOULDBLOCK) {
      throw std::runtime_error("another Railvault is already running on the data folder " + folder);
    }
    throw std::runtime_error("cannot lock the data folder " + folder + ": " + std::strerror(cause));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace rv

#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace rv {
namespace {

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  operator int() const { return number_; }

 private:
  int number_;
};

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file) == 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (file < 0) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 15> block;
  while (const ssize_t count = read(file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

DiskStorage::DiskStorage(std::string folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
  const std::string probe = folder_ + "/.writable";
  if (Descriptor(probe, O_WRONLY | O_CREAT) < 0) {
    throw std::runtime_error("cannot write to the data folder " + folder_);
  }
  unlink(probe.c_str());
}

// When in doubt the answer is yes, so that nobody takes an unreadable file for a missing one.
bool DiskStorage::Exists(const std::string& name) const {
  return access(PathOf(name).c_str(), F_OK) == 0 || errno != ENOENT;
}

std::optional<std::string> DiskStorage::Read(const std::string& name) const {
  return ReadWholeFile(PathOf(name));
}

bool DiskStorage::Write(const std::string& name, std::string_view bytes) {
  const std::string beside = name + ".new";
  if (WriteAndFlush(PathOf(beside), bytes) && Rename(beside, name)) return true;
  Delete(beside);
  return false;
}

bool DiskStorage::Rename(const std::string& from, const std::string& to) {
  if (std::rename(PathOf(from).c_str(), PathOf(to).c_str()) != 0) return false;
  // The new name survives a power cut only once the folder is on disk too.
  const Descriptor folder(folder_, O_RDONLY | O_DIRECTORY);
  if (folder >= 0) fsync(folder);
  return true;
}

void DiskStorage::Delete(const std::string& name) { unlink(PathOf(name).c_str()); }

std::optional<std::string> MemoryStorage::Read(const std::string& name) const {
  const auto file = files.find(name);
  return file == files.end() ? std::nullopt : std::optional(file->second);
}

bool MemoryStorage::Write(const std::string& name, std::string_view bytes) {
  if (!readOnly) files[name] = bytes;
  return !readOnly;
}

bool MemoryStorage::Rename(const std::string& from, const std::string& to) {
  if (readOnly || !Exists(from)) return false;
  std::string bytes = std::move(files.extract(from).mapped());
  files[to] = std::move(bytes);
  return true;
}

}  // namespace rv

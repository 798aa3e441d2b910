#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/storage/FolderLock.h"

namespace rv {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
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

/// 0, or the errno of the step that failed.
int WriteAndFlush(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file) == 0 ? 0 : errno;
}

/// What a new file beside another is named: its name, this, and six letters or digits.
constexpr std::string_view kBeside = ".new-";
constexpr std::size_t kUniqueLetters = 6;

/// Writes the bytes to a new file beside `file`, named for this writer alone: the save files of
/// two data folders may lead to one file, and two games must not write into each other's. `beside`
/// names it as soon as it exists. 0, or the errno of the step that failed.
int WriteBeside(const std::string& file, std::string_view bytes, std::string& beside) {
  std::string name = file + std::string(kBeside) + std::string(kUniqueLetters, 'X');
  const Descriptor written(mkostemp(name.data(), O_CLOEXEC));
  if (written < 0) return errno;
  beside = std::move(name);
  return WriteAndFlush(written, bytes);
}

/// Whether `entry` is a name that WriteBeside gives a new file beside `file`.
bool IsBeside(std::string_view entry, const std::string& file) {
  if (!entry.starts_with(file) || !entry.substr(file.size()).starts_with(kBeside)) return false;
  const std::string_view letters = entry.substr(file.size() + kBeside.size());
  const auto unique = [](char letter) {
    return ('a' <= letter && letter <= 'z') || ('A' <= letter && letter <= 'Z') ||
           ('0' <= letter && letter <= '9');
  };
  return letters.size() == kUniqueLetters && std::ranges::all_of(letters, unique);
}

int RenameAndFlush(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return errno;
  // The new name survives a power cut only once the folder is on disk too.
  const std::string folder = std::filesystem::path(to).parent_path();
  const Descriptor entries(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  if (entries >= 0) fsync(entries);
  return 0;
}

/// The file that a chain of symbolic links ends at; the path itself when it is no link.
std::string FollowLinks(std::filesystem::path path) {
  // A link named with a slash at its end reads as the folder it leads to, not as a link.
  if (!path.has_filename()) path = path.parent_path();
  constexpr int kMostLinks = 40;
  for (int link = 0; link < kMostLinks; ++link) {
    std::error_code notALink;
    const std::filesystem::path target = std::filesystem::read_symlink(path, notALink);
    if (notALink) break;
    path = path.parent_path() / target;
  }
  return path;
}

/// Says whether it had to make it. A symbolic link leading nowhere, be it the folder or one above
/// it, would count as a file in the way, so the folder that it leads to is made. `depth` bounds
/// links that lead back down into themselves.
bool MakeFolder(const std::filesystem::path& folder, std::error_code& error, int depth = 0) {
  constexpr int kDeepest = 64;
  const std::filesystem::path real = FollowLinks(folder);
  if (std::filesystem::is_directory(real, error)) return false;
  error.clear();
  const std::filesystem::path above = real.parent_path();
  if (depth < kDeepest && !above.empty() && above != real) MakeFolder(above, error, depth + 1);
  return !error && std::filesystem::create_directory(real, error);
}

}  // namespace

std::string ErrorText(int error) {
  return error == kNotAPlainFile ? "Not a plain file" : std::strerror(error);
}

std::string ErrorText(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) ? ErrorText(ENOMEM) : error.what();
}

std::optional<std::string> ReadWholeFile(const std::string& path, int* error) {
  const auto failed = [error](int cause) {
    if (error) *error = cause;
    return std::nullopt;
  };
  // Opening a pipe waits for a writer unless it is told not to; a regular file ignores the flag.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  struct stat kind {};
  // A socket, or a device with no driver, cannot even be opened.
  if (file < 0 && errno == ENXIO) return failed(kNotAPlainFile);
  if (file < 0 || fstat(file, &kind) != 0) return failed(errno);
  // A folder is left to fail as it reads, with its own errno.
  if (!S_ISREG(kind.st_mode) && !S_ISDIR(kind.st_mode)) return failed(kNotAPlainFile);
  std::string bytes;
  std::array<char, 1 << 15> block;
  while (const ssize_t count = read(file, block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return failed(errno);
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  if (error) *error = 0;
  return bytes;
}

DiskStorage::DiskStorage(std::string folder) : folder_(std::move(folder)) {
  std::error_code ignored;
  MakeFolder(folder_, ignored);
  // Under a name of its own, made anew: whatever the folder holds, a pipe, a link or a file of the
  // player's, is never opened, followed or removed.
  std::string probe = folder_ + "/.writable-XXXXXX";
  if (Descriptor(mkostemp(probe.data(), O_CLOEXEC)) < 0) {
    throw std::runtime_error("cannot write to the data folder " + folder_);
  }
  unlink(probe.c_str());
}

// When in doubt the answer is yes, so that nobody takes an unreadable file for a missing one.
bool DiskStorage::Exists(const std::string& name) const {
  return access(PathOf(name).c_str(), F_OK) == 0 || errno != ENOENT;
}

bool DiskStorage::Absent(const std::string& name) const {
  struct stat found {};
  return lstat(PathOf(name).c_str(), &found) != 0 && errno == ENOENT;
}

std::optional<std::string> DiskStorage::Read(const std::string& name) const {
  return ReadWholeFile(PathOf(name), &lastError_);
}

bool DiskStorage::Write(const std::string& name, std::string_view bytes) {
  // Someone may have deleted or moved the folder while the game ran.
  std::error_code folderMissing;
  if (MakeFolder(folder_, folderMissing)) {
    ++foldersMade_;
    // At once, so that the lines that follow this write, the last ones of a quit among them, land
    // in the folder made again and not in the file that went with the old one.
    Log::Reopen();
  }
  if (folderMissing) {
    lastError_ = folderMissing.value();
    return false;
  }
  if (lock_ && !lock_->Renew()) {
    lastError_ = errno;
    return false;
  }
  // A link may lead into another folder, a synced one say; the new file must be made there.
  const std::string file = FollowLinks(PathOf(name));
  std::string beside;
  lastError_ = WriteBeside(file, bytes, beside);
  if (lastError_ == 0) lastError_ = RenameAndFlush(beside, file);
  if (lastError_ != 0 && !beside.empty()) unlink(beside.c_str());
  return lastError_ == 0;
}

bool DiskStorage::Rename(const std::string& from, const std::string& to) {
  lastError_ = RenameAndFlush(PathOf(from), PathOf(to));
  return lastError_ == 0;
}

void DiskStorage::Delete(const std::string& name) { unlink(PathOf(name).c_str()); }

std::vector<std::string> DiskStorage::Unfinished(const std::string& name) const {
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
  std::error_code unlisted;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, unlisted)) {
    const std::string entryName = entry.path().filename();
    std::error_code gone;
    // Never a link, whatever it leads to, nor anything else that a write does not make.
    if (!IsBeside(entryName, name) || !entry.is_regular_file(gone) || entry.is_symlink(gone)) {
      continue;
    }
    found.emplace_back(entry.last_write_time(gone), entryName);
  }
  std::ranges::sort(found, std::greater());
  std::vector<std::string> names;
  for (auto& [time, entryName] : found) names.push_back(std::move(entryName));
  return names;
}

std::optional<std::string> MemoryStorage::Read(const std::string& name) const {
  const auto refused = unreadable.find(name);
  const auto file = files.find(name);
  lastError_ = refused != unreadable.end() ? refused->second : file == files.end() ? ENOENT : 0;
  return lastError_ != 0 ? std::nullopt : std::optional(file->second);
}

bool MemoryStorage::Write(const std::string& name, std::string_view bytes) {
  lastError_ = readOnly ? refusal : 0;
  if (!readOnly) files[name] = bytes;
  return !readOnly;
}

bool MemoryStorage::Rename(const std::string& from, const std::string& to) {
  lastError_ = readOnly ? refusal : Exists(from) ? 0 : ENOENT;
  if (lastError_ != 0) return false;
  std::string bytes = std::move(files.extract(from).mapped());
  files[to] = std::move(bytes);
  return true;
}

}  // namespace rv

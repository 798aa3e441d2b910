#pragma once

#include <cerrno>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

class FolderLock;

/// The files of the data folder, by plain name. A file's bytes are held in a string.
class Storage {
 public:
  virtual ~Storage() = default;

  /// The running engine's.
  static Storage& Current();

  virtual bool Exists(const std::string& name) const = 0;
  /// Nothing at all stands at `name`, not even a link that leads nowhere.
  virtual bool Absent(const std::string& name) const { return !Exists(name); }
  /// Nothing when it is missing or cannot be read; `LastError` then tells which.
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  /// All or nothing: after a failure, or a kill at any instant, the old file is still whole.
  [[nodiscard]] virtual bool Write(const std::string& name, std::string_view bytes) = 0;
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual void Delete(const std::string& name) = 0;
  /// The files that writes of `name` were making beside it when a kill cut them off, the newest
  /// first. Only the running game writes in its folder, so none of them is being written.
  virtual std::vector<std::string> Unfinished(const std::string& /*name*/) const { return {}; }
  /// For messages.
  virtual std::string PathOf(const std::string& name) const { return name; }
  /// Why the last read, write or rename failed, as an errno value (ENOENT for a missing file) or
  /// kNotAPlainFile; 0 when it succeeded.
  int LastError() const { return lastError_; }
  /// How many times a write found the folder gone and made it again, without what it held.
  int FoldersMade() const { return foldersMade_; }

 protected:
  mutable int lastError_ = 0;
  int foldersMade_ = 0;
};

class DiskStorage : public Storage {
 public:
  /// Makes the folder. Throws when it cannot be written.
  explicit DiskStorage(std::string folder);

  bool Exists(const std::string& name) const override;
  std::optional<std::string> Read(const std::string& name) const override;
  /// Makes the folder again when it has gone; a folder that is a symbolic link stays one, and the
  /// folder it leads to is made. A file that is a link stays one too: the file it leads to is
  /// replaced, beside itself.
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  void Delete(const std::string& name) override;
  bool Absent(const std::string& name) const override;
  /// Only those in the folder itself: where a file is a link, its writes are made beside the file
  /// it leads to, which another game may be writing at the time.
  std::vector<std::string> Unfinished(const std::string& name) const override;
  std::string PathOf(const std::string& name) const override { return folder_ + "/" + name; }
  /// A folder made again by a write is locked again first, so that it stays this game's alone.
  void KeepLocked(std::shared_ptr<FolderLock> lock) { lock_ = std::move(lock); }

 private:
  std::string folder_;
  std::shared_ptr<FolderLock> lock_;
};

/// For runs that should leave nothing on disk.
class MemoryStorage : public Storage {
 public:
  bool Exists(const std::string& name) const override { return files.contains(name); }
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, std::string_view bytes) override;
  bool Rename(const std::string& from, const std::string& to) override;
  void Delete(const std::string& name) override { files.erase(name); }

  std::map<std::string, std::string> files;
  /// Reading these files fails, for these reasons.
  std::map<std::string, int> unreadable;
  /// Every write and rename fails while this is set, for this reason.
  bool readOnly = false;
  int refusal = EROFS;
};

/// The error of a read of a pipe, a socket or a device, which could wait or go on for ever: such a
/// path is refused at once. No errno has this value.
inline constexpr int kNotAPlainFile = -1;

/// The words for an errno or kNotAPlainFile, for messages.
std::string ErrorText(int error);
/// The words for an error that was thrown; a want of memory reads as ENOMEM does.
std::string ErrorText(const std::exception& error);

/// Nothing when it cannot be read or is no plain file nor folder; `error`, when given, then holds
/// the errno or kNotAPlainFile.
std::optional<std::string> ReadWholeFile(const std::string& path, int* error = nullptr);

}  // namespace rv

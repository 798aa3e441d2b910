#include "platform/host/Host.h"

#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/storage/FolderLock.h"

namespace rv {
namespace {

/// The log is appended to; a pipe in its place would keep the start waiting for a reader, and a
/// device would take the lines nowhere.
void RefuseUnplainLog(const std::string& path) {
  struct stat kind {};
  if (stat(path.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode)) {
    throw std::runtime_error("cannot write the log " + path + ": " + ErrorText(kNotAPlainFile));
  }
}

}  // namespace

Host Host::Open(const Options& options) {
  Host host;
  host.assets = options.assets;
  host.settings = Settings::Load(options.assets + "/settings.json");
  host.view = options.size.value_or(View());
  auto storage = std::make_shared<DiskStorage>(options.dataDir);
  // Two games on one folder would overwrite each other's saves in turn.
  host.folderLock = std::make_shared<FolderLock>(options.dataDir);
  storage->KeepLocked(host.folderLock);
  host.storage = std::move(storage);
  // A data folder is a device, by whichever path it is reached.
  host.services = std::make_shared<LocalGameServices>(
      options.servicesFile, options.player, std::filesystem::weakly_canonical(options.dataDir));
  const std::string log = host.storage->PathOf("railvault.log");
  RefuseUnplainLog(log);
  Log::Open(log);
  return host;
}

}  // namespace rv

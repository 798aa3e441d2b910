#include "platform/host/Host.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/storage/FolderLock.h"

namespace rv {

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
  Log::Open(host.storage->PathOf("railvault.log"));
  return host;
}

}  // namespace rv

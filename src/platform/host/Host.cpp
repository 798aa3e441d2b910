#include "platform/host/Host.h"

#include "platform/base/Log.h"

namespace rv {

Host Host::Open(const Options& options) {
  Host host;
  host.assets = options.assets;
  host.settings = Settings::Load(options.assets + "/settings.json");
  host.view = options.size.value_or(View());
  host.storage = std::make_shared<DiskStorage>(options.dataDir);
  Log::Open(host.storage->PathOf("railvault.log"));
  return host;
}

}  // namespace rv

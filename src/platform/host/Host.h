#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Random.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/View.h"
#include "platform/host/Options.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalVideos.h"
#include "platform/sound/SoundDevice.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "platform/time/Clock.h"

namespace rv {

class FolderLock;

/// Everything from outside that an engine is handed. As made, it is silent, draws nowhere and
/// keeps its files in memory.
struct Host {
  /// Reads the settings, opens and locks the data folder, and opens its log. Throws when it
  /// cannot.
  static Host Open(const Options& options);

  std::string assets;
  Settings settings;
  View view;
  std::shared_ptr<ClockSource> clock = std::make_shared<SystemClock>();
  std::shared_ptr<RandomSource> random = std::make_shared<RandomSource>();
  std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
  /// Held for as long as the game runs on a data folder on disk.
  std::shared_ptr<FolderLock> folderLock;
  std::shared_ptr<SoundDevice> sound = std::make_shared<SoundDevice>();
  std::shared_ptr<Surface> surface = std::make_shared<Surface>();
  std::shared_ptr<GameServices> services =
      std::make_shared<LocalGameServices>(":memory:", "Player", "");
  std::shared_ptr<VideoService> videos = std::make_shared<LocalVideos>();
  std::function<void(const std::string& address)> browser = [](const std::string&) {};
};

}  // namespace rv

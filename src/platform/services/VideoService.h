#pragma once

#include <optional>
#include <string>

#include "platform/scene/Event.h"

namespace rv {

enum class VideoResult { Failed, Skipped, Finished };

/// Rewarded videos. A placement names the kind of place in the game that shows one.
class VideoService {
 public:
  /// Seconds.
  struct Playback {
    double elapsed = 0;
    double length = 0;
  };

  virtual ~VideoService() = default;

  /// The running engine's.
  static VideoService& Current();

  /// Videos are ready a moment later. Asking again changes nothing.
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  /// Ends in onFinished, in a later frame. While another video is on it only raises onError.
  virtual void Show(const std::string& placement) = 0;

  // For the screen that plays the video.
  virtual std::optional<Playback> Playing() const = 0;
  virtual void Skip() = 0;

  // For the engine.
  virtual void Advance(double realSeconds) = 0;
  /// A video that is on fails, since nobody can watch it any more.
  virtual void Interrupt() = 0;

  // Every listener hears of every placement.
  BasicEvent<const std::string&> onStarted;
  BasicEvent<const std::string&, VideoResult> onFinished;
  /// With a message.
  BasicEvent<const std::string&> onError;
};

}  // namespace rv

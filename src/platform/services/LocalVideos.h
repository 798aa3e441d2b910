#pragma once

#include "platform/services/VideoService.h"

namespace rv {

/// Times the game's own spot, which the game draws; every placement shows the same one.
class LocalVideos : public VideoService {
 public:
  void Initialize(const std::string& gameId) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement) override;
  std::optional<Playback> Playing() const override;
  void Skip() override { End(VideoResult::Skipped); }
  void Advance(double realSeconds) override;
  void Interrupt() override { End(VideoResult::Failed); }

 private:
  struct Showing {
    std::string placement;
    double elapsed = 0;
    /// Set once it is over; the listeners hear of it in the next frame.
    std::optional<VideoResult> result;
  };

  void End(VideoResult result);

  /// Seconds until videos are ready; nothing before Initialize.
  std::optional<double> preparing_;
  std::optional<Showing> showing_;
};

}  // namespace rv

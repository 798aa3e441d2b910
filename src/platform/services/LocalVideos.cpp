/*
 * Plays a pretend video by counting time: Initialize starts a preparation countdown, Show begins a
 * spot, and Advance moves both on. End only records a result; the next Advance raises onFinished,
 * even for a spot that failed to start.
 */
#include "platform/services/LocalVideos.h"

namespace rv {
namespace {

// Seconds.
constexpr double kPreparation = 0.25;
constexpr double kSpotLength = 6;

}  // namespace

void LocalVideos::Initialize(const std::string& gameId) {
  if (gameId.empty()) return onError.Raise("The video service was given no game identifier.");
  if (!preparing_) preparing_ = kPreparation;
}

bool LocalVideos::IsReady(const std::string& placement) const {
  // The countdown stays set after it runs out, so an empty one means never initialised.
  return preparing_ && *preparing_ <= 0 && !placement.empty() && !showing_;
}

void LocalVideos::Show(const std::string& placement) {
  if (showing_) return onError.Raise("Another video is playing.");
  // Asked before `showing_` is set, which would make the answer false.
  const bool ready = IsReady(placement);
  showing_ = Showing{placement, 0, std::nullopt};
  if (ready) return onStarted.Raise(placement);
  End(VideoResult::Failed);
  onError.Raise("No video is ready.");
}

std::optional<VideoService::Playback> LocalVideos::Playing() const {
  if (!showing_ || showing_->result) return std::nullopt;
  return Playback{showing_->elapsed, kSpotLength};
}

void LocalVideos::End(VideoResult result) {
  // The first result stands; later ones are ignored.
  if (showing_ && !showing_->result) showing_->result = result;
}

void LocalVideos::Advance(double realSeconds) {
  if (preparing_) *preparing_ -= realSeconds;
  if (!showing_) return;
  showing_->elapsed += realSeconds;
  if (showing_->elapsed >= kSpotLength) End(VideoResult::Finished);
  if (!showing_->result) return;
  // Cleared before the event, so that a handler may show the next video.
  const Showing over = *std::exchange(showing_, std::nullopt);
  onFinished.Raise(over.placement, *over.result);
}

}  // namespace rv

/*
 * Turns sound names into voices on the current SoundDevice, where voice 0 means nothing was
 * started. A source keeps the voice of its last Play and uses it to adjust, query or stop that
 * sound. The playlist builds on this: in each frame it moves its volume along a fade, may start
 * the next track, and then lets the source pass the result to the device.
 */
#include "platform/sound/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/SoundDevice.h"
#include "platform/storage/Resources.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

SoundDevice::Voice Begin(std::string_view name, float volume, float pitch, bool loops) {
  if (name.empty()) return 0;
  const std::string* file = Resources::Current().FindFile("Sounds/" + std::string(name));
  return file ? SoundDevice::Current().Play(*file, volume, pitch, loops) : 0;
}

}  // namespace

void Audio::Play(std::string_view name, float volume, float pitch) {
  Begin(name, volume, pitch, false);
}

float AudioMixer::GetFloat(const std::string& name) const {
  const auto entry = parameters_.find(name);
  return entry == parameters_.end() ? 1 : entry->second;
}

void AudioSource::Play() {
  // Without this the old voice would play on, with nothing left that could stop it.
  Stop();
  voice_ = Begin(clip, volume, MixedPitch(), loops);
}

void AudioSource::Stop() { SoundDevice::Current().Stop(std::exchange(voice_, 0)); }

bool AudioSource::IsPlaying() const { return SoundDevice::Current().IsPlaying(voice_); }

float AudioSource::MixedPitch() const {
  return mixer ? pitch * mixer->GetFloat(AudioMixer::kPitch) : pitch;
}

void AudioSource::OnEnabled() {
  if (playsWhenEnabled) Play();
}

void AudioSource::OnFrame() {
  if (voice_ != 0) SoundDevice::Current().Adjust(voice_, volume, MixedPitch());
}

void PlaylistController::FadeToVolume(float target, float seconds) {
  if (rate_ > 0 && target == target_) return;
  target_ = target;
  // From volume 1 to 0.25 in 3 seconds gives 0.25 a second; the lower bound keeps 0 seconds from
  // dividing by zero.
  rate_ = std::abs(target - volume) / std::max(seconds, 0.001f);
}

void PlaylistController::OnFrame() {
  if (rate_ > 0) {
    const float step = rate_ * Time::FrameTime();
    // Clamping the target to one step around the volume makes the last step land on it exactly, so
    // the equality below ends the fade.
    volume = std::clamp(target_, volume - step, volume + step);
    if (volume == target_) rate_ = 0;
  }
  if (!tracks.empty() && Time::SinceStart() >= nextCheck_ && !IsPlaying()) {
    // A silent device never plays, and need not be asked on every frame.
    nextCheck_ = Time::SinceStart() + 10;
    clip = tracks[nextTrack_++ % tracks.size()];
    Play();
  }
  AudioSource::OnFrame();
}

}  // namespace rv

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

// A sound's name is its resource path under "Sounds/". The empty name is silence.
namespace rv {

namespace Audio {
/// Plays it once, over whatever else is playing.
void Play(std::string_view name, float volume = 1, float pitch = 1);
}  // namespace Audio

/// Named parameters shared by the sources that are routed through it.
class AudioMixer : public Component {
 public:
  /// The parameter that multiplies the pitch of those sources.
  static constexpr const char* kPitch = "pitcher";

  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  /// 1 until it is set.
  float GetFloat(const std::string& name) const;

 private:
  std::map<std::string, float> parameters_;
};

/// Plays one clip at a time, and follows its members while it does. Disabling it stops it.
class AudioSource : public Component {
 public:
  /// From the start, in place of what it was playing.
  void Play();
  void Stop();
  bool IsPlaying() const;

  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loops = false;
  /// It starts by itself whenever it is enabled.
  bool playsWhenEnabled = false;
  Ref<AudioMixer> mixer;

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnFrame() override;

 private:
  float MixedPitch() const;

  unsigned voice_ = 0;
};

/// The music: its tracks in turn, for ever.
class PlaylistController : public AudioSource {
 public:
  /// Asking again for the same target does not prolong a fade that is under way.
  void FadeToVolume(float target, float seconds);

  std::vector<std::string> tracks;

 private:
  void OnFrame() override;

  std::size_t nextTrack_ = 0;
  double nextCheck_ = 0;
  float target_ = 1;
  /// Volume a second; 0 when no fade is under way.
  float rate_ = 0;
};

}  // namespace rv

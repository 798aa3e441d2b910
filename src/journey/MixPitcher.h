#pragma once

#include "platform/sound/Audio.h"

namespace rv {

/// Sets the pitch of the sounds that go through the train's mixer.
class MixPitcher : public Component {
 public:
  /// The pitch at which the train's own sounds are meant to be heard.
  static constexpr float kTrainPitch = 0.6f;

  void SetSfxLvl(float sfxLvl) { masterMixer->SetFloat(AudioMixer::kPitch, sfxLvl); }

  Ref<AudioMixer> masterMixer;

 private:
  void OnStarted() override;
};

}  // namespace rv
